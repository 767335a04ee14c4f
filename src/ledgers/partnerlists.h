#pragma once

#include "ledgers/partnerside.h"
#include "reports/engine/recordset.h"

#include <QDate>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <optional>

namespace velto::db {
class Database;
}

// What the customer and supplier cards list beside the cards: the payments
// of the year, the opening balances and the analytic report of the
// partners' card rows over a period, each for the customers or for the
// suppliers.
namespace velto::ledgers {

// The year's payments (UPLATE or UPLATE_URA) of the partners that are in
// PARTNERI, of every warehouse: Partner, Datum, Opis, Iznos, Sifra, in the
// order of a list column: 0 the partner's name, 1 the date, 2 the
// description, 3 the amount, largest first.
inline constexpr int stupciUplata = 4;
QSqlQuery uplateGodine(db::Database &db, Partneri partneri, int godina, int stupac);

// Deletes a payment of the list with everything drawn from it
// (ObrisiUplatu, ObrisiUplatuDobavljacu).
void ObrisiUplatuPartnera(db::Database &db, Partneri partneri, qint64 sifraUplate, const QString &formatBrojeva);

// The payments dated in the period, whatever their year: Datum, Partner,
// Opis, Tip, Iznos by date and partner.
reports::Recordset uplateRazdoblja(db::Database &db, Partneri partneri, const QDate &od, const QDate &doDana);

// The same summed per day: Datum, Broj (how many payments), Iznos.
reports::Recordset uplateRazdobljaPoDanima(db::Database &db, Partneri partneri, const QDate &od, const QDate &doDana);

// The opening balances of the year: for customers Skladiste (the
// warehouse's name), then Partner, Datum, Opis, Duguje, Potrazuje and Red
// (the row's identity for deleting it). In the order of a list column:
// customers 0 warehouse, partner
// and date, 1 partner, 2 date, 3 description, 4 owed and 5 claimed, the
// largest first; suppliers the same without the warehouse.
int stupciPocetnihStanja(Partneri partneri);
// The column the list opens in: customers by warehouse, suppliers by date.
int pocetniStupacPocetnihStanja(Partneri partneri);
QSqlQuery pocetnaStanja(db::Database &db, Partneri partneri, int godina, int stupac);

inline const QString openingBalanceGoneMessage = QStringLiteral("Početno stanje je u međuvremenu obrisano.");

// Deletes the opening balance the list showed (its row of pocetnaStanja):
// found by its Red, and only while that row still holds the date,
// description and amounts shown. One that is no longer there (another user
// deleted it, and a new row may have taken its Red) is refused with
// openingBalanceGoneMessage.
void ObrisiPocetnoStanje(db::Database &db, Partneri partneri, const QSqlRecord &shown);

// The opening balances as printed, in the list's opening order without
// Red: the customers' of the year, the suppliers' of every year.
reports::Recordset pocetnaStanjaZaIspis(db::Database &db, Partneri partneri, int godina);

// The analytic report: each partner's card rows dated in the period
// summed into Sifra, Naziv, Duguje, Potrazuje and Saldo (owed less
// claimed). Customers' of one warehouse when it is given, else of all;
// suppliers' of all. By balance (customers who owe most first, suppliers
// owed most first) or by name.
struct AnalitikaPartnera
{
    Partneri partneri = Partneri::Kupci;
    QDate od;
    QDate doDana;
    std::optional<int> skladiste;
    bool poSaldima = true;
};
reports::Recordset analitikaPartnera(db::Database &db, const AnalitikaPartnera &analitika);

} // namespace velto::ledgers
