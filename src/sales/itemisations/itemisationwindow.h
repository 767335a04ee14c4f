#pragma once

#include "kit/documentwindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlRecord;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::sales {

struct ItemisationLineEntry;
struct PostedItemisationHeader;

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

    // A posted specifikacija opened for correction ("ISPRAVAK"): its lines
    // and totals, its book and invoice shown and locked, its number
    // locked, its date written back as it changes; "Proknjiži" stays off
    // and "Ispis" shows.
    void ispravak(const PostedItemisationHeader &h);

    // A posted specifikacija under correction: its lines again, and its
    // purchase value and value beneath them. The grid keeps its rows
    // when they cannot be read, the error shown; totals that cannot be
    // summed show zero.
    void PrikaziStavkeSpecifikacije(int skladiste, int godina, int broj);
    void ZbrojSpecifikacije(int skladiste, int godina, int broj);

    // The line dialog's line: into the lines being entered, or straight
    // into the posted specifikacija under correction. Throws velto::Error.
    void addLine(const ItemisationLineEntry &line);
    // The lines and totals read again, as after a line; a failed line
    // shows what others changed meanwhile.
    void refreshLines();

    QPushButton *const entryButton; // Command2 "Upis"
    QPushButton *const postButton; // Command1 "Proknjiži"
    QPushButton *const deleteLineButton; // Command6 "Brisanje"
    QPushButton *const printButton; // Command4 "Ispis"
    QCheckBox *const printCheck; // Check1

    void enterLine();
    void post();
    void deleteLine();
    void print();

private:
    void leaveNumber();
    void leaveDate();
    // Deletes a line of a new specifikacija, its lot getting back what it
    // held, and shows the lines and totals again.
    void deleteOpenLine(const QSqlRecord &line);
    // The uncancelled invoices of the book, lowest number first.
    void bindInvoices(int skladiste, int ira, int godina);
    void bindBooks();
    void bindOpenLines(int multiuserSifra);
    int broj() const;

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
