#pragma once

#include "kit/documentwindow.h"

class QLabel;
class QLineEdit;
class QSqlQueryModel;

namespace velto::kit {
class BoundGrid;
}

namespace velto::stock {

// The window of a stock document with one item grid: the number field
// Text2 with its label, the date field Text1 and the item grid DBGrid1
// over Data1. Write-offs, issue notes and return notes
// share it.
class StockDocumentWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    // Binds the grid to the lines being entered under the multiuser code,
    // through the kind's stored query.
    void bindNew(const QString &query, int multiuserSifra);

    kit::BoundGrid *grid() const { return DBGrid1; }

protected:
    StockDocumentWindow(
        const QString &objectName, const QString &caption, const QString &numberLabel, QWidget *parent = nullptr);

private:
    QSqlQueryModel *Data1;
    kit::BoundGrid *DBGrid1;
    QLabel *Label1;
    QLineEdit *Text2;
    QLabel *Label2;
    QLineEdit *Text1;
};

} // namespace velto::stock
