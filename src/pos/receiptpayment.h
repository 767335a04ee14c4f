#pragma once

#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace velto::db {
class Database;
}

// The payment of a posted retail receipt or retail invoice: how much came
// in cash, by cheques and by card, saved as the document's payment rows.
namespace velto::pos {

// The posted document being paid, as its opener hands it over.
struct PaymentTarget
{
    int brojRacuna = 0;
    int ira = 1;           // book of outgoing invoices; the till's is 1
    QDate datumRacuna;
    int sifraPartnera = 0;
    double iznosRacuna = 0; // amount due, checked against the payment
    // What the cash field and "Kupac je dao :" start with: the till gives
    // its unrounded total, the sales header what was already paid.
    double pocetnaGotovina = 0;
};

// The amounts of one payment by kind. A card amount needs a card type
// (TIPOVI_KARTICA.SIFRA); none is null.
struct Payment
{
    double gotovina = 0;
    double cekovi = 0;
    double kartica = 0;
    QVariant tipKartice;
};

// Where the payment is booked: the current warehouse and the year being
// posted, whether till receipts are kept in the detailed tables, and the
// number format by which the book of receipts and expenditures keeps the
// day's takings.
struct PaymentBooks
{
    int skladiste = 0;
    int godina = 0;
    bool sumiranjeMaloprodajnihRacuna = false;
    QString formatBrojeva;
};

inline const QString paymentStep =
    QStringLiteral("Greška kod knjiženja naplate maloprodajnog računa. Naplata nije proknjižena");
inline const QString paymentExceedsMessage = QStringLiteral("Upisani iznosi premašuju ukupni iznos računa");
inline const QString paymentDiffersQuestion =
    QStringLiteral("Iznos plaćanja nije isti kao iznos računa. Želite li nastaviti ?");
inline const QString noCardTypeMessage = QStringLiteral("Tip kartice nije izabran.");
// The same refusal in a company that has no card type yet, with where the
// types are added.
inline const QString noCardTypesYetMessage
    = noCardTypeMessage
    + QStringLiteral("\nTipovi kartica još nisu upisani: upišite ih u izborniku Osnovni podaci → Tipovi kartica.");

// A card amount is paid with a card type; one chosen for no card amount
// is ignored.
bool nedostajeTipKartice(const Payment &payment);

// The change to give back: what the customer handed over for the cash part
// of the payment less that part, since cheques and card pay their parts
// exactly. In cents; negative while the customer has given too little.
double zaVratiti(double kupacJeDao, double gotovina);

// Writes the payment of the document inside the caller's transaction: for
// cash, cheques and card in that order, each when its amount is not zero
// (a refund's negative amount too), one UPLATE row and the NAPLATA row that
// applies it to the document; with the detailed tables one
// NAPLATA_DETALJNO row per kind and no UPLATE. Without the detailed
// tables the day's takings are booked again with the new rows
// (core::KnjiziGotovinskiPrometUKpi). The amounts are written
// unrounded, as given. A card amount without a card type is refused
// (noCardTypeMessage). Throws
// core::PostingError with the step paymentStep; nothing is kept then once
// the caller rolls back.
void KnjiziNaplatu(db::Database &db, const PaymentBooks &books, const PaymentTarget &target,
                   const Payment &payment);

} // namespace velto::pos
