#pragma once

#include "core/itemgridbinding.h"
#include "kit/documentwindow.h"

class QLabel;
class QLineEdit;
class QSqlQueryModel;

namespace velto::kit {
class BoundGrid;
}

namespace velto::stock {

// The window of a stock document with one item grid: the number field
// numberEdit with its label, the date field dateEdit and the item grid itemGrid
// over itemRows. Write-offs, issue notes and return notes
// share it.
class StockDocumentWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    // Binds the grid to the lines being entered under the multiuser code,
    // through the kind's stored query.
    void bindNew(const QString &query, int multiuserSifra);
    // Binds the grid to the lines the binding reads (a posted document's);
    // the grid keeps the width the user gave each column.
    void bindLines(const core::ItemBinding &binding);

    kit::BoundGrid *grid() const { return itemGrid; }
    QSqlQueryModel *lines() const { return itemRows; }

protected:
    // dateTip: the date field's tooltip (UTF-8), none when null.
    StockDocumentWindow(const QString &objectName, const QString &caption, const QString &numberLabel,
        const char *dateTip, QWidget *parent = nullptr);

private:
    QSqlQueryModel *itemRows;
    kit::BoundGrid *itemGrid;
    QLineEdit *numberEdit;
    QLineEdit *dateEdit;
};

} // namespace velto::stock
