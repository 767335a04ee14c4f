#pragma once

#include "books/incominginvoiceentrywindow.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace velto::db {
class Database;
}

namespace velto::ledgers {

struct PlacanjeUlaznogRacuna;

// "Upis plaćanja ulaznog računa": one payment of one entry of a book of
// incoming invoices. It proposes today, what is still owed of the entry
// (nothing for one paid up) and the purpose "Plaćanje po računu br.
// <invoice>"; "Prihvati" writes the payment (refusing one without a kind,
// of 0 or past the total), prints its payment
// order when "Virman" is ticked and, in a company taxed on what it collects,
// opens the entry of the book of receipts and expenditures prepared from it.
// A refusal or failure keeps the dialog open with what was typed.
class IncomingInvoicePaymentDialog : public QDialog
{
    Q_OBJECT
public:
    IncomingInvoicePaymentDialog(
        db::Database &db, int ura, int godina, int redniBroj, const QString &broj, QWidget *parent = nullptr);

    QLineEdit *const dateEdit; // Text1
    QComboBox *const typeCombo; // Combo1
    QLineEdit *const documentEdit; // Text3
    QLineEdit *const amountEdit; // Text2
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"
    QCheckBox *const orderCheck; // Check1 "Virman"
    QLineEdit *const purposeEdit; // Text4

protected:
    // The dialog of another kind of payment, under its own name and caption,
    // proposing the amount its invoice still owes.
    IncomingInvoicePaymentDialog(db::Database &db, const char *name, const char *caption, int ura, int godina,
        int redniBroj, double dug, const QString &broj, QWidget *parent);

    // Writes the payment the dialog holds, checked for its kind and number,
    // and gives its key; a refusal throws velto::Error with nothing written.
    virtual int write(const PlacanjeUlaznogRacuna &placanje);
    // The payment order of the payment of that key.
    virtual void printOrder(int sifra);
    // What follows a payment written, once the dialog has closed: in a
    // company taxed on what it collects, its entry in the book of receipts
    // and expenditures.
    virtual void afterSave(const PlacanjeUlaznogRacuna &placanje);

    db::Database &m_db;

private:
    void prihvati();
    void save(const PlacanjeUlaznogRacuna &placanje);

    const int m_ura;
    const int m_godina;
    const int m_redniBroj;
};

// Pays an entry at once from the entry window (books::placanjeUpisanogRacuna).
void platiUpisaniRacun(QWidget *parent, db::Database &db, const books::PlacanjeUpisanogRacuna &racun);

} // namespace velto::ledgers
