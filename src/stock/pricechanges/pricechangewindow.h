#pragma once

#include "kit/documentwindow.h"
#include "stock/pricechanges/pricechangelines.h"

class QCheckBox;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundGrid;
}

namespace velto::stock {

// "Izmjena cijena": the price change document. A new one (the single
// default instance the menu opens) collects the lines of this program
// instance's multiuser code line by line, by percentage, or filled for
// every lot, and posts them; a posted one (a window of its own for each,
// opened from the list of posted changes) can only be given another date
// and printed.
class PriceChangeWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    explicit PriceChangeWindow(QWidget *parent = nullptr);

    // The grid shows the lines being entered under the multiuser code.
    void bindNew();
    // The window shows the posted change, in correction mode.
    void showPostedChange(int broj, const QString &datum);

    // The document the dialogs add lines to: the number in the number field.
    PriceChangeDraft draft() const;
    // After lines were added: the grid reads them again, keeping its column
    // widths, and the posting is offered.
    void linesAdded();

    kit::BoundGrid *grid() const { return linesGrid; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void numberLeft();
    void dateLeft();
    void enterLine();
    void enterByPercentage();
    void fill(int (*fillLines)(db::Database &, const PriceChangeDraft &));
    void equalise();
    void deleteCurrentLine();
    void postChange();
    void printChange();

    QSqlQueryModel *lineRows;
    kit::BoundGrid *linesGrid;
    QLineEdit *numberEdit;
    QLineEdit *dateEdit;
    QPushButton *printButton;
    QCheckBox *printAfterPosting;
    QPushButton *deleteButton;
    QPushButton *roundRetailButton;
    QPushButton *equaliseButton;
    QPushButton *purchasePriceButton;
    QPushButton *percentageButton;
    QPushButton *lineButton;
    QPushButton *postButton;
};

// The main menu's "Izmjena cijena": this instance's lines are thrown away
// and the one default window shows a new document under the next number
// and today's date.
void ZapocniIzmjenuCijena();

} // namespace velto::stock
