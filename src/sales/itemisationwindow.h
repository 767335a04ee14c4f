#pragma once

#include "kit/documentwindow.h"

class QLabel;
class QLineEdit;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::sales {

// "Specifikacija": the specifikacija window; one default instance for a
// new specifikacija, a window of its own for a posted one under
// correction.
class ItemisationWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    explicit ItemisationWindow(QWidget *parent = nullptr);

    // A new specifikacija: the lines being entered under the multiuser
    // code, the books whose invoices take goods off stock with book 1
    // chosen, and the uncancelled invoices of that book in the warehouse
    // and year, lowest number first.
    void bindNew(int multiuserSifra, int skladiste, int godina);

    // A posted specifikacija under correction: its lines again, and its
    // purchase value and value beneath them. The grid keeps its rows
    // when they cannot be read, the error shown; totals that cannot be
    // summed show zero.
    void PrikaziStavkeSpecifikacije(int skladiste, int godina, int broj);
    void ZbrojSpecifikacije(int skladiste, int godina, int broj);

private:
    QSqlQueryModel *m_lines;
    QSqlQueryModel *m_invoices;
    QSqlQueryModel *m_books;
    QLineEdit *m_numberEdit;
    QLineEdit *m_dateEdit;
    kit::BoundCombo *m_bookCombo;
    kit::BoundCombo *m_invoiceCombo; // the invoice it goes with
    kit::BoundGrid *m_lineGrid;
    QLabel *m_purchaseValueLabel;
    QLabel *m_valueLabel;
};

} // namespace velto::sales
