#pragma once

#include "books/kpibook.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

// What customers pay for posted outgoing invoices, typed by a clerk: the
// payment (UPLATE) with the closing that applies it to one invoice
// (NAPLATA), written through upisiUplatuRacuna, and, for a firm taxed on
// what it collects ("R-2"), its way into the book of receipts and
// expenditures.
namespace velto::pos {

inline const QString noPaymentKindMessage = QStringLiteral("Izaberite model plaćanja.");
inline const QString noCreditCardTypeMessage = QStringLiteral("Tip kreditne kartice mora biti izabran.");
inline const QString invoiceOverpaidMessage =
    QStringLiteral("S ovim iznosom račun bi bio preplaćen. Nije dozvoljeno knjiženje.");

// The kinds of payment in the order they are offered.
const QStringList &vrsteUplate();
inline const QString cardKind = QStringLiteral("kartica");

// A posted outgoing invoice by its key.
struct KljucRacuna
{
    int skladiste = 0;
    int ira = 0;
    int godina = 0;
    int broj = 0;
};

// The invoice's total with tax (its lines) and what its closings collected.
double ukupnoRacuna(db::Database &db, const KljucRacuna &racun);
double naplacenoRacuna(db::Database &db, const KljucRacuna &racun);

// One payment as the clerk typed it; the card type only for a card.
struct UplataKupca
{
    QString tip;
    QDate datum;
    QString dokument;
    double iznos = 0;
    QVariant tipKartice;
};

// Refuses a payment with no kind, or a card with no card type (velto::Error
// with the message).
void provjeriVrstuUplate(const UplataKupca &uplata);

// Records the payment and its closing of the invoice in one transaction,
// after checking under the company's write lock that the invoice's
// collections do not pass its total (invoiceOverpaidMessage): a payment
// another user recorded meanwhile counts. The payment belongs to the
// invoice's warehouse and year. In an "R-2" firm a retail invoice's day of
// takings is booked again inside the same transaction; any other
// invoice's payment comes back as the book's entry prepared for the clerk
// to confirm (books::upisiPlacanjeUKpi), its number left to the book.
// Throws velto::Error; nothing is written then.
std::optional<books::StavkaKpi> NaplatiRacun(
    db::Database &db, const KljucRacuna &racun, const UplataKupca &uplata, const QString &formatBrojeva);

// The receipt a payment makes in the book: its amount in the column of its
// kind, split into the receipts without VAT and their VAT by the factor of
// the amount with VAT to the amount without, the net as the format shows it.
books::StavkaKpi primitakUplate(const UplataKupca &uplata, const QString &opis, double faktor,
    const QString &formatBrojeva);

} // namespace velto::pos
