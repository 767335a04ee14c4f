#pragma once

#include "books/incominginvoices.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
}

namespace velto::books {

// An entry just written that the clerk asked to pay at once.
struct PlacanjeUpisanogRacuna
{
    int ura = 0;
    int godina = 0;
    int redniBroj = 0;
    QString brojRacuna;
};

// Shows the payment dialog for the entry and waits. The dialog lives with
// the ledgers, which are built on the books, so the program sets this when
// it starts; unset, no payment is asked.
std::function<void(QWidget *parent, db::Database &db, const PlacanjeUpisanogRacuna &racun)> &placanjeUpisanogRacuna();

// "Upis ulaznog računa": a new or a changed entry of a book of incoming
// invoices. It opens with today's dates, the type "R-1", the suppliers by
// name, the captions of the reduced and the general rate in force and zero
// amounts; an opener sets the book and year and may fill any field before
// it shows the window modally. Leaving a base works out its input tax, all
// of it deductible, and the total; a typed input tax must agree with the
// base to a tenth (outside books 4 and 5), a part of it must lie within
// it. "Prihvati" checks the entry, saves it on its own (no transaction of
// the opener's), opens the payment with "upis plaćanja" ticked and
// closes; a refused field or save keeps the window open. "Odustani" and
// Esc save nothing.
class IncomingInvoiceEntryWindow : public QDialog
{
    Q_OBJECT
public:
    IncomingInvoiceEntryWindow(db::Database &db, const QString &formatBrojeva, QWidget *parent = nullptr);
    ~IncomingInvoiceEntryWindow() override;

    // The fields of one rate above 0: its base and its input tax.
    struct RateFields
    {
        double stopa = 0;
        QLineEdit *osnovica = nullptr;
        QLineEdit *pretporezUkupno = nullptr;
        QLineEdit *pretporezOdbiti = nullptr;
        QLineEdit *pretporezNeOdbiti = nullptr;
    };

    void setUra(int ura) { m_ura = ura; }
    void setGodina(int godina) { m_godina = godina; }
    // The stored entry, to be changed: its fields as stored. An entry with
    // amounts at a rate the window has no fields for throws velto::Error
    // rather than lose them at the save.
    void startChange(const UlazniRacun &stored);
    // Whether "Prihvati" saved the entry.
    bool isSaved() const { return m_saved; }
    // The rates the window stands for, in percent, as read when it opened.
    double snizenaStopa() const { return m_snizenaStopa; }
    double opcaStopa() const { return m_opcaStopa; }
    // The fields of every rate of the company's tax groups, lowest first:
    // the reduced rate's (TextOsnovica10, Frame1), then each rate between
    // under its own number (TextOsnovica13, Frame13), then the general
    // rate's (TextOsnovica23, Frame2). With one rate only, the general
    // fields stand for it and the reduced ones are hidden.
    const QList<RateFields> &rateFields() const { return m_rateFields; }

    QLineEdit *const rbrEdit; // TextRbr
    QLineEdit *const brojEdit; // TextBroj
    QLineEdit *const datumEdit; // TextDatum
    kit::BoundCombo *const supplierCombo; // DBCombo1
    QComboBox *const typeCombo; // Combo1
    QLineEdit *const osnovica0Edit; // TextOsnovica0
    QLabel *const osnovica10Label; // LabelOsnovica10
    QLineEdit *const osnovica10Edit; // TextOsnovica10
    QLineEdit *const pretporezUkupno10Edit;
    QLineEdit *const pretporezOdbiti10Edit;
    QLineEdit *const pretporezNeOdbiti10Edit;
    QGroupBox *const pretporez10Frame; // Frame1
    QLabel *const osnovica23Label; // LabelOsnovica23
    QLineEdit *const osnovica23Edit; // TextOsnovica23
    QLineEdit *const pretporezUkupno23Edit;
    QLineEdit *const pretporezOdbiti23Edit;
    QLineEdit *const pretporezNeOdbiti23Edit;
    QGroupBox *const pretporez23Frame; // Frame2
    // The tax group of the general rate's fields: none chosen stands for
    // the general rate in force; a group chosen puts its rate there.
    kit::BoundCombo *const taxGroupCombo; // DBCombo2
    QLineEdit *const ukupnoEdit; // TextUkupno, shown only
    QLineEdit *const dospijeceEdit; // TextDospijece
    QCheckBox *const paymentCheck; // Check1 "upis plaćanja"
    QPushButton *const newPartnerButton; // Command3 "..."
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"

private:
    // Reads the company's rates and lays the fields out for them.
    void layOut();
    void load();
    void prihvati();
    void checkNumber();
    void addPartner();
    void readSuppliers();
    // What leaving the amounts of one rate does.
    void connectRate(qsizetype i);
    void chooseGeneralRate();
    void baseLeft(const RateFields &f);
    void inputTaxLeft(const RateFields &f);
    void partLeft(QLineEdit *part, QLineEdit *other, QLineEdit *whole);
    double amountOf(QLineEdit *field) const;
    void setAmount(QLineEdit *field, double value) const;
    void recomputeTotal();
    // The due date follows the invoice's date and the supplier's days of
    // payment as either is chosen; typed afterwards, it stays as typed.
    void dueDateFollows();
    // The fields as an entry; a field that holds no number or no date is
    // named, gets the focus back and gives none.
    std::optional<UlazniRacun> readEntry();

    db::Database &m_db;
    QString m_formatBrojeva;
    QSqlQueryModel *m_suppliers;
    QSqlQueryModel *m_taxGroups;
    int m_ura = 1;
    int m_godina = 0;
    bool m_editMode = false;
    QDate m_datumShown; // the invoice's date the due date last followed
    int m_redniBrojPrije = 0;
    bool m_saved = false;
    double m_snizenaStopa = 0;
    double m_opcaStopa = 0;
    QList<RateFields> m_rateFields;
};

} // namespace velto::books
