#pragma once

#include "db/error.h"

#include <QSqlQuery>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// What the payments of customers and those to suppliers share: the
// partners they are typed for, how a payment is refused, and what a later
// closing of an invoice by an earlier payment keeps to.
namespace velto::ledgers {

inline const QString noCustomerMessage = QStringLiteral("Nije izabran kupac !");
inline const QString zeroAmountMessage = QStringLiteral("Iznos nesmije biti nula !");
inline const QString noKindMessage = QStringLiteral("Tip plaćanja mora biti izabran !");
inline const QString closingOverpaidMessage
    = QStringLiteral("S ovim iznosom račun bi bio preplaćen. Nije dozovljeno knjiženje.");
inline const QString noPaymentMessage = QStringLiteral("Nema uplata !");
inline const QString notCoveredMessage = QStringLiteral("Nema pokrića za ovaj iznos zatvaranja !");

// A payment refused for one of these reasons, with the window's text; the
// reason leads the focus to the field the refusal is about.
class RefusedPayment : public Error
{
public:
    enum class Reason { NoPartner, NoInvoice, NoPayment, NotCovered, Zero, NoKind, NoCardType, Overpaid, Cancelled };
    RefusedPayment(Reason reason, const QString &message)
        : Error(message)
        , reason(reason)
    { }
    const Reason reason;
};

// The partners a payment may come from or go to, customers and suppliers
// alike (SIFRA, NAZIV), by name.
QSqlQuery partneriZaUplatu(db::Database &db);

// The partner's name; a partner not in PARTNERI (none chosen) is refused
// with the window's text (RefusedPayment).
QString nazivPartnera(db::Database &db, int partner, const QString &refusal);

// Whether what an invoice is paid, the new amount with it, passes its
// total: both in cents, a half cent going to the even one.
bool preplacuje(double ukupnoRacuna, double placenoSIznosom);

// What is still open of an invoice of that total of which placeno is paid:
// in cents as the overpayment check counts them, and 0 for an invoice paid
// up or past its total. The payment dialogs propose it, the refusal of an
// overpayment names it.
double otvorenoRacuna(double ukupnoRacuna, double placeno);

// The refusal of an amount that would take the invoice past its total,
// of which placeno is paid already: the window's text, then what is still
// open of the invoice, so that the clerk can type it.
RefusedPayment preplata(const QString &poruka, double ukupnoRacuna, double placeno);

// An earlier payment as a later closing draws on it: its amount and what
// its closings took already.
struct OstatakUplate
{
    double iznos = 0;
    double zatvoreno = 0;
};

// The payment's figures from the row the query stands before at these
// columns (its amount, what its closings took); none without a row.
std::optional<OstatakUplate> ostatakIzReda(QSqlQuery &q, int iznos, int zatvoreno);

// Checks a later closing of an invoice by a part of an earlier payment, in
// this order: the payment is there (none: NoPayment), its open part (its
// amount less its closings, each in cents as they are shown) covers the
// amount (NotCovered), the amount is not 0 (Zero), and the invoice, what
// is paid of it with the amount, stays within its total (Overpaid).
// Throws RefusedPayment.
void provjeriZatvaranje(
    const std::optional<OstatakUplate> &uplata, double ukupnoRacuna, double placenoRacuna, double iznos);

} // namespace velto::ledgers
