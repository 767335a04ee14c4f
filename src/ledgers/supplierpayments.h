#pragma once

#include "books/kpibook.h"
#include "ledgers/partnerpayments.h"

#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <optional>

namespace velto::db {
class Database;
}

// The payments to suppliers: the money paid (UPLATE_URA), the part of it
// applied to an entry of a book of incoming invoices (PLACANJA), written
// together or later, and the suppliers' opening balances.
namespace velto::ledgers {

// The kinds of payment, in the order the lists offer them.
inline const QStringList tipoviPlacanja { QStringLiteral("žiro račun"), QStringLiteral("gotovina"),
    QStringLiteral("u naravi") };

// How a window refuses a payment of an entry: an amount of 0, no kind, an
// entry paid past its total, an entry that is not there (empty: the
// entry's number is told).
struct PorukePlacanja
{
    QString nula;
    QString bezVrste;
    QString preplaceno;
    QString bezRacuna;
};
inline const PorukePlacanja porukePlacanjaRacuna { QStringLiteral("Iznos plaćanja nije upisan."),
    QStringLiteral("Izaberite model plaćanja."),
    QStringLiteral("S ovim iznosom račun bi bio preplaćen. Nije dozvoljeno knjiženje."), {} };
inline const PorukePlacanja porukeZatvaranjaUlaznogRacuna { zeroAmountMessage, noKindMessage,
    closingOverpaidMessage, QStringLiteral("Nije izabran račun !") };
inline const QString noSupplierMessage = QStringLiteral("Nije izabran dobavljač !");

// One payment of one entry as its dialog holds it.
struct PlacanjeUlaznogRacuna
{
    int ura = 0;
    int godina = 0;
    int redniBroj = 0; // the entry's ordinal in its book
    QString tip;
    QDate datum;
    QString dokument;
    double iznos = 0;
    QString svrhaDoznake;
};

// The refusals every payment of an invoice shares (RefusedPayment
// with the messages given): no kind
// of payment or an amount of 0; an amount that with what is paid already
// (both in cents, a half cent to the even one) passes the invoice's total.
void provjeriPlacanje(const QString &tip, double iznos, const PorukePlacanja &poruke = porukePlacanjaRacuna);
void provjeriPreplatu(
    double ukupno, double placeno, double iznos, const PorukePlacanja &poruke = porukePlacanjaRacuna);

// What is still owed of the entry: its total less what is paid of it
// (otvorenoRacuna), as its payment dialog proposes it; 0 for an entry
// that is not there.
double dugUlaznogRacuna(db::Database &db, int ura, int godina, int redniBroj);

// Writes the supplier payment and its part on the entry in one transaction
// under the company's write lock, so that two users paying the same entry
// at once never pay past its total. Refused (RefusedPayment with the
// window's text) and nothing written: no kind of payment, an amount of 0,
// an entry that is not there, an amount that with what is paid already
// (both in cents, a half cent to the even one) passes the entry's total.
// The money is the entry's supplier's, of the entry's year. Gives the
// part's key in PLACANJA.
int UpisiPlacanjeUlaznogRacuna(
    db::Database &db, const PlacanjeUlaznogRacuna &placanje, const PorukePlacanja &poruke = porukePlacanjaRacuna);

// A payment of an entry chosen among the supplier's open ones, refused as
// the closing windows refuse; in an "R-2" company it comes back as the
// book's entry prepared in the same transaction, so that a failure there
// leaves no payment behind for a second "Prihvati" to repeat.
std::optional<books::StavkaKpi> PlatiIZatvoriUlazniRacun(
    db::Database &db, const PlacanjeUlaznogRacuna &placanje, const QString &formatBrojeva);

// A supplier's entry to pay: its key, shown as its invoice number, " - Rbr."
// and its ordinal (1234 - Rbr.15), with its total and what is paid of it.
struct UlazniRacunZaPlacanje
{
    int ura = 0;
    int godina = 0;
    int redniBroj = 0;
    QString opis;
    double ukupno = 0;
    double placeno = 0;
};

// The supplier's entries of every book and year (Godina, URA, "Redni
// broj", Broj, Datum, "Ukupno:", "Plaćeno:", "Dug:"), by invoice number.
QSqlQuery ulazniRacuniDobavljaca(db::Database &db, int partner);

// Of them those still open: paid below their total in cents, or not at
// all; by book and ordinal.
QList<UlazniRacunZaPlacanje> otvoreniUlazniRacuniDobavljaca(db::Database &db, int partner);

// A payment to a supplier as the clerk typed it.
struct UpisanaUplata
{
    QString tip;
    QDate datum;
    QString dokument;
    double iznos = 0;
};

// A payment to the supplier applied to no entry, of the year given.
// Refused (RefusedPayment): a partner not in PARTNERI ("Nije izabran
// kupac !"), an amount of 0, no kind. In an "R-2" company it comes back as
// the book's expenditure prepared for the clerk, its VAT taken out at the
// general rate.
std::optional<books::StavkaKpi> UpisiUplatuDobavljacu(
    db::Database &db, int godina, int partner, const UpisanaUplata &uplata, const QString &formatBrojeva);

// A supplier's opening balance of the year, owed (duguje) or claimed; its
// amount as typed, the other side 0; a second one of the same supplier and
// year is a row of its own. A partner not in PARTNERI and an amount of 0
// are refused as the payment is.
void UpisiPocetnoStanjeDobavljaca(db::Database &db, int godina, int partner, const QDate &datum,
    const QString &opis, double iznos, bool duguje);

// The supplier's payments of every year (Datum, Opis, "Iznos:",
// "Zatvoreno:" as their closings sum, Sifra, Tip), by date.
QSqlQuery uplateDobavljaca(db::Database &db, int partner);

// Closes the entry later by a part of an earlier payment: one PLACANJA row
// with the payment's kind, date and description, in one transaction.
// Refused (RefusedPayment), in this order, when the entry is not
// there, then as provjeriZatvaranje refuses, all checked under the
// company's write lock.
void ZatvoriUlazniRacunUplatom(db::Database &db, int ura, int godina, int redniBroj, qint64 sifraUplate, double iznos);

inline const QString supplierPaymentGoneMessage = QStringLiteral("Plaćanje je u međuvremenu obrisano.");

// Deletes the supplier payment with its parts on the entries (PLACANJA) in
// one transaction, so that no entry keeps a part of money no longer paid.
// A payment that is not there (another user deleted it) is refused with
// supplierPaymentGoneMessage (velto::Error).
void ObrisiUplatuDobavljacu(db::Database &db, qint64 sifraUplate);

// Whether the company is taxed on what it collects ("R-2"): its supplier
// payments then go to the book of receipts and expenditures.
bool tvrtkaR2(db::Database &db);

// The expenditure a payment of the entry makes in the book of receipts and
// expenditures: the amount by its kind, the entry's deductible VAT in its
// share of the amount, the non-deductible part under article 19, and the
// allowed expenditure left. The net share is the amount over the entry's
// total with tax against its bases, shown as the company's number format
// rounds it; an entry whose bases sum to 0 carries its whole amount.
books::StavkaKpi pripremiPlacanjeZaKpi(db::Database &db, const PlacanjeUlaznogRacuna &placanje, const QString &formatBrojeva);

// Deletes the payment part of that key in one transaction. With
// iUplatuDobavljacu the supplier payment behind it goes too when it was
// made for this part alone (its amount the part's); one that also paid
// other invoices stays with them. Without it only the part goes, and its
// money stays open with the supplier. A part that is not there is no error.
void ObrisiPlacanjeUlaznogRacuna(db::Database &db, int sifra, bool iUplatuDobavljacu);

} // namespace velto::ledgers
