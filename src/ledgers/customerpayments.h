#pragma once

#include "books/kpibook.h"
#include "ledgers/partnerpayments.h"

#include <QDate>
#include <QList>
#include <QSqlQuery>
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
namespace velto::ledgers {


// How each entry window refuses a payment: its texts for a missing kind, a
// card without its type and an invoice paid past its total, and whether an
// amount of 0 is refused before the kind is asked for or after.
struct PorukeUplate
{
    QString bezVrste;
    QString bezTipaKartice;
    QString preplaceno;
    bool nulaPrijeVrste = true;
};
inline const PorukeUplate porukeNaplateRacuna { QStringLiteral("Izaberite model plaćanja."),
    QStringLiteral("Tip kreditne kartice mora biti izabran."),
    QStringLiteral("S ovim iznosom račun bi bio preplaćen. Nije dozvoljeno knjiženje."), false };
inline const PorukeUplate porukeZatvaranjaRacuna { noKindMessage,
    QStringLiteral("Tip kreditne kartice mora biti izabran !"), closingOverpaidMessage };

inline const QString noInvoiceChosenMessage = QStringLiteral("Nije izabran račun !");
// A cancelled invoice owes nothing: its reversing rows already closed it.
inline const QString cancelledInvoiceMessage
    = QStringLiteral("Račun je storniran. Naplata storniranog računa nije dozvoljena.");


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
// What is still owed of it (otvorenoRacuna), as its payment dialog
// proposes it.
double dugRacuna(db::Database &db, const KljucRacuna &racun);


// The invoice's customer; an invoice that is not there is refused
// (velto::Error).
int kupacRacuna(db::Database &db, const KljucRacuna &racun);

// An invoice to choose for a payment, shown as its number, "/", its year,
// "-" and its warehouse's name (15/2026-Centrala).
struct RacunZaUplatu
{
    KljucRacuna kljuc;
    QString opis;
};

// Every posted invoice, cancelled and paid ones too, by year and number.
QList<RacunZaUplatu> sviRacuniZaUplatu(db::Database &db);

// The customer's invoices of the book still open: not cancelled, with
// lines, and collected below their total in cents or not at all; by year
// and number.
QList<RacunZaUplatu> otvoreniRacuniKupca(db::Database &db, int ira, int partner);

// One payment as the clerk typed it; the card type only for a card.
struct UplataKupca
{
    QString tip;
    QDate datum;
    QString dokument;
    double iznos = 0;
    QVariant tipKartice;
};

// Refuses an amount of 0 (zeroAmountMessage), a payment with no kind and a
// card with no card type (RefusedPayment); the amount first or last as the
// window's messages say.
void provjeriUplatu(const UplataKupca &uplata, const PorukeUplate &poruke);

// Records the payment and its closing of the invoice in one transaction,
// after checking under the company's write lock that the invoice is not
// cancelled and that its collections do not pass its total
// (RefusedPayment): a payment another
// user recorded meanwhile counts. The payment belongs to the invoice's
// warehouse and customer and to the year given. In an "R-2" firm a retail invoice's day of
// takings is booked again inside the same transaction; any other
// invoice's payment comes back as the book's entry prepared for the clerk
// to confirm (books::upisiPlacanjeUKpi), its number left to the book.
// Throws velto::Error; nothing is written then.
std::optional<books::StavkaKpi> NaplatiRacun(db::Database &db, const KljucRacuna &racun, int godinaUplate,
    const UplataKupca &uplata, const QString &formatBrojeva, const PorukeUplate &poruke);

// The receipt a payment makes in the book: its amount in the column of its
// kind, split into the receipts without VAT and their VAT by the factor of
// the amount with VAT to the amount without, the net as the format shows it.
books::StavkaKpi primitakUplate(const UplataKupca &uplata, const QString &opis, double faktor,
    const QString &formatBrojeva);

// A customer's opening balance in the warehouse and year, owed (duguje)
// or claimed; its amount as typed, the other side 0. A customer not in
// PARTNERI and an amount of 0 are refused (RefusedPayment).
void UpisiPocetnoStanjeKupca(db::Database &db, int skladiste, int godina, int partner, const QDate &datum,
    const QString &opis, double iznos, bool duguje);

// A customer's payment applied to no invoice yet, of the warehouse and
// year, refused as the closing dialog refuses (RefusedPayment) and for a
// customer not in PARTNERI. In an "R-2" firm it comes back as the book's
// entry prepared for the clerk, split at the general tax rate.
std::optional<books::StavkaKpi> UpisiUplatuKupca(db::Database &db, int skladiste, int godina, int partner,
    const UplataKupca &uplata, const QString &formatBrojeva);


// The customer's payments of every warehouse and year by date, with what
// their closings took: Datum, Opis, "Iznos:", "Zatvoreno:" (null while
// nothing is closed), Sifra, Tip and "Tip kartice".
QSqlQuery uplateKupca(db::Database &db, int partner);

// The customer's live invoices of the book with lines and a number above
// 0, of every warehouse and year, by number: SifraSkladista, Skladiste,
// Godina, Broj, Datum, "Ukupno:", "Naplaćeno:" and "Dugovanje:".
QSqlQuery racuniIDugoviKupca(db::Database &db, int ira, int partner);

// Closes the invoice later by a part of an earlier payment: one closing
// with the payment's kind, date, description and card type, in one
// transaction. Refused (RefusedPayment), in this order, for a cancelled
// invoice, when the payment is not there, when its open part (its amount less its closings, each in
// cents as they are shown) is below the amount, for an amount of 0, and
// when the invoice would be paid past its total; all checked under the
// company's write lock.
void ZatvoriRacunUplatom(db::Database &db, const KljucRacuna &racun, qint64 sifraUplate, double iznos);

inline const QString paymentGoneMessage = QStringLiteral("Uplata je u međuvremenu obrisana.");

// Deletes the customer's payment with every closing drawn from it, in one
// transaction: the invoices it closed are owed again. In an "R-2" firm
// the takings of each day on which it closed a retail invoice are booked
// again in the payment's year, inside the same transaction. A payment
// that is not there (another user deleted it) is refused with
// paymentGoneMessage (velto::Error); nothing is changed then, nor on any
// other failure.
void ObrisiUplatu(db::Database &db, qint64 sifraUplate, const QString &formatBrojeva);

} // namespace velto::ledgers
