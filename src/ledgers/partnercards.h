#pragma once

#include "ledgers/partnerside.h"
#include "reports/engine/recordset.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

namespace velto::db {
class Database;
}

namespace velto::kit {
struct PagedList;
}

// The cards of customers and suppliers: a partner's dated debit and
// credit entries with the balance after each, read along the partner's
// indexes and balanced in memory, every partner's for the prints, the
// closing balance on its side, the partners' totals a page at a time, and
// the statements of the lists around the cards. A positive balance means
// the debit side is the larger (a customer owes).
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

// The card of one partner, the rows and balances as UcitajKartice gives
// them for the partner, read through the partner's indexes alone.
// Throws db::DbError.
QList<StavkaKartice> UcitajKarticu(
    db::Database &db, Partneri kartice, int partner, std::optional<int> skladiste = {});

// The statement of a card (of every partner without one) and its values.
struct UpitKartice
{
    QString sql;
    QVariantList values;
};
UpitKartice upitKartice(Partneri kartice, std::optional<int> partner, std::optional<int> skladiste);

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

// The analytics, read a page at a time: one row per partner with a card
// row, with the code (SIFRA), the name ("Kupac" or "Dobavljač") and the
// totals "Duguje:", "Potražuje:", "Saldo:" as numbers, each summed along
// the partner's indexes; of one warehouse when it is given (customers
// only).
kit::PagedList analitikaKartica(Partneri kartice, std::optional<int> skladiste, RedAnalitike red);

// The partners of the analytics as SIFRA and NAZIV, by name, a page at a
// time.
kit::PagedList partneriKartica(Partneri kartice, std::optional<int> skladiste);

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
