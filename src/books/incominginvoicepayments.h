#pragma once

#include "books/kpibook.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace velto::db {
class Database;
}

// The payments of entries of the books of incoming invoices: the money paid
// to the supplier (UPLATE_URA) and the part of it applied to the entry
// (PLACANJA), written together.
namespace velto::books {

// The kinds of payment, in the order the lists offer them.
inline const QStringList tipoviPlacanja { QStringLiteral("žiro račun"), QStringLiteral("gotovina"),
    QStringLiteral("u naravi") };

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

// The refusals every payment of an invoice shares (velto::Error): no kind
// of payment or an amount of 0; an amount that with what is paid already
// (both in cents, a half cent to the even one) passes the invoice's total.
void provjeriPlacanje(const QString &tip, double iznos);
void provjeriPreplatu(double ukupno, double placeno, double iznos);

// Writes the supplier payment and its part on the entry in one transaction
// under the company's write lock, so that two users paying the same entry
// at once never pay past its total. Refused with velto::Error and nothing
// written: no kind of payment, an amount of 0, an entry that is not there,
// an amount that with what is paid already (both in cents, a half cent to
// the even one) passes the entry's total. Gives the part's key in PLACANJA.
int UpisiPlacanjeUlaznogRacuna(db::Database &db, const PlacanjeUlaznogRacuna &placanje);

// Whether the company is taxed on what it collects ("R-2"): its supplier
// payments then go to the book of receipts and expenditures.
bool tvrtkaR2(db::Database &db);

// The expenditure a payment of the entry makes in the book of receipts and
// expenditures: the amount by its kind, the entry's deductible VAT in its
// share of the amount, the non-deductible part under article 19, and the
// allowed expenditure left. The net share is the amount over the entry's
// total with tax against its bases, shown as the company's number format
// rounds it; an entry whose bases sum to 0 carries its whole amount.
StavkaKpi pripremiPlacanjeZaKpi(db::Database &db, const PlacanjeUlaznogRacuna &placanje, const QString &formatBrojeva);

// Deletes the payment part of that key in one transaction. With
// iUplatuDobavljacu the supplier payment behind it goes too when it was
// made for this part alone (its amount the part's); one that also paid
// other invoices stays with them. Without it only the part goes, and its
// money stays open with the supplier. A part that is not there is no error.
void ObrisiPlacanjeUlaznogRacuna(db::Database &db, int sifra, bool iUplatuDobavljacu);

} // namespace velto::books
