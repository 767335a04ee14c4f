#pragma once

#include "reports/limits/reportpicks.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
class BoundList;
class ChoiceList;
struct PagedList;
}

namespace velto::reports {

// What a choice list of a picker has chosen.
Izbor izborListe(const kit::ChoiceList &list);

// What the customer-and-article picker offers: customers and articles,
// customers and services, or the suppliers of receiving notes and
// articles.
enum class PickerLists { KupciArtikli, KupciUsluge, DobavljaciArtikli };

// What a picker of partners and items chose: the period, the name of the
// one partner (item) chosen, null for several or none, and the marks of
// both lists.
struct PartnerItemChoice
{
    Razdoblje razdoblje;
    QString partner;
    QString stavka;
    QList<Oznaka> oznake;
};

// "Izbor kupca i artikla" (Form56): customers (or the suppliers of
// receiving notes) and articles or services, every one chosen as it opens,
// and a period; "Prihvati" hands the choice on and closes once its report
// is made. Not modal; it closes when another window of the program takes
// the activation.
class CustomerArticlePicker : public QDialog
{
    Q_OBJECT
public:
    // Makes the report of the choice, telling its failure over the picker;
    // whether it was made.
    using Accept = std::function<bool(QWidget *picker, const PartnerItemChoice &choice)>;

    CustomerArticlePicker(PickerLists lists, Accept accept, QWidget *parent = nullptr);
    ~CustomerArticlePicker() override;

    // Opens the picker over the main window, in place of one still open.
    static CustomerArticlePicker *open(PickerLists lists, Accept accept);

    kit::ChoiceList *const partnerList;
    kit::ChoiceList *const itemList;
    QLineEdit *const fromEdit;
    QLineEdit *const toEdit;
    QPushButton *const acceptButton;
    QPushButton *const cancelButton;

private:
    void prihvati();

    PickerLists m_lists;
    Accept m_accept;
    std::unique_ptr<db::Database> m_db;
};

// The period both date fields of a picker hold; none after telling the
// user which of the two is not a date.
std::optional<Razdoblje> razdobljePolja(QWidget *window, const QLineEdit *fromEdit, const QLineEdit *toEdit);

// "Izbor kupca" (Form66): the unpaid invoices by invoice date or due date
// of the customer chosen, or of all while none is, over a period; not
// modal, printed into a new preview by "Prihvati".
class UnpaidInvoicesPicker : public QDialog
{
    Q_OBJECT
public:
    explicit UnpaidInvoicesPicker(DatumNeplacenih datum, QWidget *parent = nullptr);
    ~UnpaidInvoicesPicker() override;

    kit::BoundList *const customerList;
    QLineEdit *const fromEdit;
    QLineEdit *const toEdit;
    QPushButton *const acceptButton;
    QPushButton *const cancelButton;

private:
    void prihvati();

    DatumNeplacenih m_datum;
    std::unique_ptr<db::Database> m_db;
};

// "Izbor dužnika" (Form93, with a period) and "Izbor partnera" (Form140):
// the partners of a list, every one chosen as it opens; "Ispis kuverti"
// (Form162): every partner, none chosen as it opens, and "..." for a new
// partner, who joins the list. "Prihvati" accepts the choice (and the
// period); "Odustani", Esc and the window's close box reject.
class PartnerPicker : public QDialog
{
    Q_OBJECT
public:
    enum class Vrsta { Duznici, Partneri, Kuverte };
    // Adds a partner in its entry dialog over the picker.
    using NewPartner = std::function<void(QWidget *picker)>;
    // The list's columns are SIFRA and NAZIV; the database stays open while
    // the picker is. Throws velto::Error.
    PartnerPicker(Vrsta vrsta, db::Database &db, const kit::PagedList &partneri, QWidget *parent = nullptr,
                  NewPartner newPartner = {});
    ~PartnerPicker() override;

    const Izbor &izbor() const { return m_izbor; }
    // The period accepted (Form93 only).
    const Razdoblje &razdoblje() const { return m_razdoblje; }

    kit::ChoiceList *const partnerList;
    QLineEdit *const fromEdit; // Form93 only
    QLineEdit *const toEdit;
    QPushButton *const acceptButton;
    QPushButton *const cancelButton; // not in Form162
    QPushButton *const newPartnerButton; // Form162 only

private:
    void addPartner();
    void prihvati();

    Vrsta m_vrsta;
    NewPartner m_newPartner;
    Izbor m_izbor;
    Razdoblje m_razdoblje;
};

// The partners of the debt query "Query dužnici", the suppliers of "Query
// UFA dugovi" and every partner, as the pickers offer them.
kit::PagedList popisDuznika();
kit::PagedList popisDobavljacaDuznika();
kit::PagedList popisPartnera();

// The marks of a debtors' choice. Every debtor chosen (but those left out)
// marks every partner of the list before its debt: the debt reports keep
// only the partners who owe themselves, and asking each partner's debt a
// second time, for the marks, cost a server a third of the report.
Izbor izborDuznika(Izbor izbor);

// The debtors by sales condition: the period and the debtors of the
// debtor picker, and one sales condition (its code and name) or all (a
// null name).
struct DebtorConditionChoice
{
    Razdoblje razdoblje;
    int sifraUvjeta = 0;
    QString uvjet;
    QList<Oznaka> oznake;
};

// "Izbor uvjeta prodaje" (Form130): after the debtor picker, one sales
// condition or (an empty text) all; "Prihvati" hands the choice on, with
// the debtors and the period chosen before, and closes once its report is
// made.
class SalesConditionPicker : public QDialog
{
    Q_OBJECT
public:
    using Accept = std::function<bool(QWidget *picker, const DebtorConditionChoice &choice)>;

    SalesConditionPicker(Izbor duznici, Razdoblje razdoblje, Accept accept, QWidget *parent = nullptr);
    ~SalesConditionPicker() override;

    kit::BoundCombo *const conditionCombo;
    QPushButton *const acceptButton;

private:
    void prihvati();

    Izbor m_duznici;
    Razdoblje m_razdoblje;
    Accept m_accept;
    std::unique_ptr<db::Database> m_db;
};

// The debts by sales condition: the debtor picker, then the
// sales-condition picker, which hands its choice on.
void DuzniciPoUvjetimaProdaje(const SalesConditionPicker::Accept &accept);

} // namespace velto::reports
