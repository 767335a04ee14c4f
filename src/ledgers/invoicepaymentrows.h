#pragma once

#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace velto::db {
class Database;
}

// The rows of what a customer paid for a posted outgoing invoice: the
// money received (UPLATE) and the closing that applies it to the invoice
// (NAPLATA). The till's receipts, the handed-over invoices, the clerk's
// payments and the register all write and remove them through these.
namespace velto::ledgers {

// The card types to choose from (SIFRA, NAZIV), by name.
QSqlQuery tipoviKartica(db::Database &db);

// How the amounts the cashier entered stand against the amount due, both
// rounded to cents, a half cent to the even one: more is refused, a different
// sum needs the payer's yes.
enum class PaymentCheck { Matches, Exceeds, Differs };
PaymentCheck provjeriIznosNaplate(double iznosRacuna, double upisaniIznos);

// One payment of a posted invoice: the money received (UPLATE) and the
// closing that applies all of it to the invoice (NAPLATA), both described
// by `opis`, or by opisNaplate when it is empty. A null card type leaves
// the column empty.
struct UplataRacuna
{
    int skladiste = 0;
    int godina = 0;
    int ira = 1;
    int brojRacuna = 0;
    int partner = 0;
    QString tip;
    QDate datum;
    double iznos = 0;
    QVariant tipKartice{};
    QString opis{}; // empty: "Račun m. br. " and the number
    int godinaRacuna = 0; // the closing's invoice year, when not the payment's
};

// "Račun m. br. " and the invoice's number: what payment rows say.
QString opisNaplate(int brojRacuna);

// Writes both rows inside the caller's transaction.
void upisiUplatuRacuna(db::Database &db, const UplataRacuna &uplata);

// Writes the payment row alone, applied to no invoice yet (the invoice
// fields unused); its Sifra.
qint64 upisiUplatu(db::Database &db, const UplataRacuna &uplata);

// Writes the closing row that applies the amount of the payment to the
// invoice.
void upisiZatvaranje(db::Database &db, const UplataRacuna &zatvaranje, qint64 sifraUplate);

// A closing row of a posted invoice, named by the engine's identity of the
// row (NAPLATA has no key of its own) and its payment, whose key is never
// used again as a row's identity may be.
struct ZatvaranjeZaBrisanje
{
    QVariant red;
    QVariant sifraUplate;
    int skladiste = 0;
    int ira = 0;
    int godina = 0;
    int brojRacuna = 0;
};

inline const QString closingGoneMessage = QStringLiteral("Stavka plaćanja više ne postoji.");

// Removes the closing row inside the caller's transaction and gives back
// its date. With `sUplatom` its payment goes too when the payment was made
// for this closing alone: of the closing's amount and drawn on by no other
// closing; a payment with other closings stays, its open part growing by
// the amount. A row that is no longer there (another user removed it) is
// refused (velto::Error, closingGoneMessage).
QDate obrisiZatvaranje(db::Database &db, const ZatvaranjeZaBrisanje &zatvaranje, bool sUplatom);

} // namespace velto::ledgers
