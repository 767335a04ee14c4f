#pragma once

#include "ledgers/partnerside.h"
#include "reports/engine/recordset.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// The cards of customers and suppliers: every partner's dated debit and
// credit entries with the balance after each, read once and balanced in
// memory, a partner's card cut out of them, the closing balance on its
// side, and the statements of the lists around the cards. A positive
// balance means the debit side is the larger (a customer owes).
namespace velto::ledgers {

struct StavkaKartice
{
    int partner = 0;
    QString naziv;
    QDate datum;
    QString opis;
    // None where the entry has no amount on that side.
    std::optional<double> duguje;
    std::optional<double> potrazuje;
    double saldo = 0;
};

// The card rows of every partner with their running balances. Customers'
// rows come by code, date and document number, of one warehouse when it is
// given; suppliers' in the order their saved query gives them (no
// warehouse). Throws db::DbError.
QList<StavkaKartice> UcitajKartice(db::Database &db, Partneri kartice, std::optional<int> skladiste = {});

// Runs each partner's balance from 0 at the partner's first row, a row of
// another partner starting again; a row without both amounts keeps the
// balance before it. Unrounded.
void IzracunajSalda(QList<StavkaKartice> &stavke);

// The rows of one partner, in order.
QList<StavkaKartice> KarticaPartnera(const QList<StavkaKartice> &stavke, int partner);

// The closing balance of a card (its last row's) on the side it stands:
// debit when above 0, credit (without its sign) when below; an empty card
// stands at 0 on both.
struct ZavrsnoStanje
{
    double duguje = 0;
    double potrazuje = 0;
};
ZavrsnoStanje zavrsnoStanje(const QList<StavkaKartice> &kartica);

// The order of the analytics list, by the column whose header is clicked:
// the name in Croatian order, the amounts largest first.
enum class RedAnalitike { PoNazivu, PoDuguje, PoPotrazuje, PoSaldu };

// The analytics: one row per partner with the code, the name and the
// totals "Duguje:", "Potražuje:", "Saldo:" as numbers; for one warehouse
// (customers only) it takes the warehouse as its one value.
QString analitikaSql(Partneri kartice, bool jednoSkladiste, RedAnalitike red);

// The partners of the analytics as SIFRA and NAZIV, by name.
QString partneriKarticaSql(Partneri kartice, bool jednoSkladiste);

// A customer's posted invoices of every year, cancelled ones too: the
// warehouse and book codes (hidden), year, warehouse, book, number and
// date. Values: the customer, then the warehouse when limited to one.
QString racuniKupcaSql(bool jednoSkladiste);

// An invoice's article and service lines with the price with tax of one
// piece. Values: warehouse, book, year, number, for the articles and
// again for the services.
QString stavkeRacunaKupcaSql();

// A partner's contacts by date. Value: the partner.
QString kontaktiPartneraSql();

// The rows a card print is given: the entries dated within the period,
// each with the balance run from the partner's first row. With the partner
// the rows carry its code and name first ("Šifra kupca", "Kupac" or
// "Šifra dobavljača", "Dobavljač"), then "Datum", "Opis", "Duguje :",
// "Potražuje :", "Saldo :".
reports::Recordset recordsetKartica(
    const QList<StavkaKartice> &stavke, Partneri kartice, bool sPartnerom, const QDate &od, const QDate &doDana);

} // namespace velto::ledgers
