#pragma once

#include "kit/documentwindow.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::sales {

// "Rezervacija": goods held for a customer. A new one (the single default
// instance the menu opens) shows the lines this program instance entered
// under its multiuser code, deletes them and posts them; a posted one (a
// window of its own for each, opened from the reservation list) shows its
// posted lines, takes another date and prints.
class ReservationWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    explicit ReservationWindow(QWidget *parent = nullptr);

    // The grid shows the lines being entered under the multiuser code; the
    // lists offer the customers and the sales conditions; the date can be
    // typed and nothing can be posted until a line is entered.
    void bindNew();
    // The window shows the posted reservation, in correction mode, with
    // the date, customer and condition as the list showed them.
    void showPostedReservation(int broj, const QString &datum, const QString &kupac, const QString &uvjetProdaje);

    // The number the lines are entered under and the reservation's sales
    // condition, which the line dialog is opened with.
    QLineEdit *const numberEdit;
    kit::BoundCombo *const conditionCombo;
    kit::BoundGrid *grid() const { return linesGrid; }

public Q_SLOTS:
    // After the line dialog wrote a line: the grid reads the lines again,
    // keeping its column widths, and the posting is offered.
    void linesAdded();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Throws velto::Error; the grid then keeps its rows.
    void readLines();
    void dateLeft();
    void enterLines();
    void deleteCurrentLine();
    void post();
    void print();
    void newCustomer();
    void newCondition();
    void bindLists(const QString &customerSql, const QString &conditionSql);

    QSqlQueryModel *const lineRows;
    QSqlQueryModel *const customers;
    QSqlQueryModel *const conditions;
    kit::BoundGrid *const linesGrid;
    QLineEdit *const dateEdit;
    kit::BoundCombo *const customerCombo;
    QPushButton *const newCustomerButton;
    QPushButton *const newConditionButton;
    QCheckBox *const printAfterPosting;
    QPushButton *const printButton;
    QPushButton *const deleteButton;
    QPushButton *const lineButton;
    QPushButton *const postButton;
};

// The main menu's "Rezervacija": this instance's lines are thrown away
// and the one default window shows a new reservation under the next number
// and today's date.
void ZapocniRezervaciju();

} // namespace velto::sales
