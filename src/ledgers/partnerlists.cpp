/*
 * Builds the SQL behind the partners' payment lists, opening balances and reports, switching
 * table, view and column names on Partneri so that one function serves customers and suppliers.
 * The list queries hand back a QSqlQuery for a grid to show, the report functions a Recordset
 * already read. Names and orders are pasted into the text, while years, periods, warehouse codes
 * and row identities are bound as values. The list queries also carry Sifra or Red, by which the
 * deletions later find the row.
 */
#include "ledgers/partnerlists.h"

#include "core/money.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"
#include "ledgers/customerpayments.h"
#include "ledgers/supplierpayments.h"

#include <QStringList>

namespace velto::ledgers {

namespace {

QString paymentsTable(Partneri partneri)
{
    return partneri == Partneri::Kupci ? QStringLiteral("UPLATE") : QStringLiteral("UPLATE_URA");
}

// The payments joined to their partners; a payment of no partner is not
// listed.
QString paymentsOfPartners(Partneri partneri)
{
    return QStringLiteral(" FROM PARTNERI P INNER JOIN %1 U ON P.SIFRA = U.Partner ").arg(paymentsTable(partneri));
}

// Both ends of the period count. The two placeholders take their values from periodValues, od
// first, so they must stay the first ones in a query that uses it.
const QString inPeriod = QStringLiteral("WHERE U.Datum >= ? AND U.Datum <= ? ");

QVariantList periodValues(const QDate &od, const QDate &doDana)
{
    return { db::isoDate(od), db::isoDate(doDana) };
}

QString balancesTable(Partneri partneri)
{
    return partneri == Partneri::Kupci ? QStringLiteral("\"PARTNERI POCETNO STANJE\"")
                                       : QStringLiteral("\"DOBAVLJACI POCETNO STANJE\"");
}

// The opening balances with their partners (and the customers' with their
// warehouses), the shown columns and then Red when asked, under the
// condition given.
QString balancesSql(db::Database &db, Partneri partneri, bool red, const QString &where)
{
    const bool kupci = partneri == Partneri::Kupci;
    // The text ends in ORDER BY, so a caller has to append one of balanceOrders. The arg call with
    // five strings fills the places in a single pass, so an inserted text is not searched for
    // places again. The inner joins leave out a balance whose partner, or for customers whose
    // warehouse, is not in its table.
    return QStringLiteral("SELECT %1P.NAZIV AS Partner, PS.Datum, PS.Opis, PS.Duguje, PS.\"Potražuje\" AS Potrazuje%2 "
                          "FROM %3 PS INNER JOIN PARTNERI P ON P.SIFRA = PS.Partner %4%5 ORDER BY ")
        .arg(kupci ? QStringLiteral("S.NAZIV AS Skladiste, ") : QString(),
            red ? QStringLiteral(", PS.%1 AS Red").arg(db.rowIdentity()) : QString(), balancesTable(partneri),
            kupci ? QStringLiteral("INNER JOIN SKLADISTA S ON S.SIFRA = PS.Skladiste ") : QString(), where);
}

// The orders of the opening balances' columns, the customers' warehouse
// first.
QStringList balanceOrders(Partneri partneri)
{
    const QString partner = db::croatianOrder(QStringLiteral("P.NAZIV"));
    QStringList orders { partner + QStringLiteral(", PS.Datum"), QStringLiteral("PS.Datum, ") + partner,
        db::croatianOrder(QStringLiteral("PS.Opis")) + QStringLiteral(", PS.Datum"),
        QStringLiteral("PS.Duguje DESC, PS.Datum"), QStringLiteral("PS.\"Potražuje\" DESC, PS.Datum") };
    // Positions in the list are column numbers. For suppliers 0 is the partner and 3 is Duguje;
    // the warehouse put in front for customers moves each by one, so Duguje becomes 4.
    if (partneri == Partneri::Kupci)
        orders.prepend(db::croatianOrder(QStringLiteral("S.NAZIV")) + QStringLiteral(", ") + partner
            + QStringLiteral(", PS.Datum"));
    return orders;
}

} // namespace

QSqlQuery uplateGodine(db::Database &db, Partneri partneri, int godina, int stupac)
{
    // Indexed by stupac without a check, so it must be 0 to 3; the list window turns other columns
    // away through sortableColumns. The Sifra appended to the order below settles ties, so
    // payments of the same date or amount do not change places between readings.
    const QString orders[stupciUplata] { db::croatianOrder(QStringLiteral("P.NAZIV")) + QStringLiteral(", U.Datum"),
        QStringLiteral("U.Datum"), db::croatianOrder(QStringLiteral("U.Opis")) + QStringLiteral(", U.Datum"),
        QStringLiteral("U.Iznos DESC, U.Datum") };
    return db.select(QStringLiteral("SELECT P.NAZIV AS Partner, U.Datum, U.Opis, U.Iznos, U.Sifra")
            + paymentsOfPartners(partneri) + QStringLiteral("WHERE U.Godina = ? ORDER BY ") + orders[stupac]
            + QStringLiteral(", U.Sifra"),
        { godina });
}

// The number format matters to the customers' deletion alone; for suppliers it is ignored.
void ObrisiUplatuPartnera(db::Database &db, Partneri partneri, qint64 sifraUplate, const QString &formatBrojeva)
{
    if (partneri == Partneri::Kupci)
        ObrisiUplatu(db, sifraUplate, formatBrojeva);
    else
        ObrisiUplatuDobavljacu(db, sifraUplate);
}

reports::Recordset uplateRazdoblja(db::Database &db, Partneri partneri, const QDate &od, const QDate &doDana)
{
    QSqlQuery rows = db.exec(QStringLiteral("SELECT U.Datum, P.NAZIV AS Partner, U.Opis, U.Tip, U.Iznos")
            + paymentsOfPartners(partneri) + inPeriod + QStringLiteral("ORDER BY U.Datum, ")
            + db::croatianOrder(QStringLiteral("P.NAZIV")) + QStringLiteral(", U.Sifra"),
        periodValues(od, doDana));
    return reports::readRecordset(rows);
}

// Two payments of 100 and 50 on one day give one row with Broj 2 and Iznos 150. A day without
// payments gives no row, not a zero.
reports::Recordset uplateRazdobljaPoDanima(db::Database &db, Partneri partneri, const QDate &od, const QDate &doDana)
{
    QSqlQuery rows = db.exec(QStringLiteral("SELECT U.Datum, COUNT(*) AS Broj, SUM(U.Iznos) AS Iznos")
            + paymentsOfPartners(partneri) + inPeriod + QStringLiteral("GROUP BY U.Datum ORDER BY U.Datum"),
        periodValues(od, doDana));
    return reports::readRecordset(rows);
}

int stupciPocetnihStanja(Partneri partneri)
{
    // Counted from the orders themselves, so the limit follows when an order is added: 6 for
    // customers, 5 for suppliers.
    return int(balanceOrders(partneri).size());
}

int pocetniStupacPocetnihStanja(Partneri partneri)
{
    return partneri == Partneri::Kupci ? 0 : 1;
}

QSqlQuery pocetnaStanja(db::Database &db, Partneri partneri, int godina, int stupac)
{
    return db.select(balancesSql(db, partneri, true, QStringLiteral("WHERE PS.GODINA = ?"))
            + balanceOrders(partneri).at(stupac),
        { godina });
}

void ObrisiPocetnoStanje(db::Database &db, Partneri partneri, const QSqlRecord &shown)
{
    // The comparison and the DELETE belong to one transaction, and commit is reached after both
    // have gone through.
    db::Transaction transaction(db);
    const QString table = balancesTable(partneri);
    const QString row = QStringLiteral(" WHERE %1 = ?").arg(db.rowIdentity());
    const QVariant red = shown.value(QStringLiteral("Red"));
    QSqlQuery stored = db.exec(
        QStringLiteral("SELECT Datum, Opis, Duguje, \"Potražuje\" FROM ") + table + row, { red });
    // When no row has this Red, next() is false and no value is read. Amounts are compared with
    // sameAmount, not as exact doubles; the shown Potrazuje is the alias balancesSql gives to the
    // stored "Potražuje".
    const bool same = stored.next() && stored.value(0).toString() == shown.value(QStringLiteral("Datum")).toString()
        && stored.value(1).toString() == shown.value(QStringLiteral("Opis")).toString()
        && core::sameAmount(stored.value(2).toDouble(), shown.value(QStringLiteral("Duguje")).toDouble())
        && core::sameAmount(stored.value(3).toDouble(), shown.value(QStringLiteral("Potrazuje")).toDouble());
    // Thrown before the DELETE, so a row that took over the Red with other contents stays.
    if (!same)
        throw Error(openingBalanceGoneMessage);
    db.exec(QStringLiteral("DELETE FROM ") + table + row, { red });
    transaction.commit();
}

reports::Recordset pocetnaStanjaZaIspis(db::Database &db, Partneri partneri, int godina)
{
    const int order = pocetniStupacPocetnihStanja(partneri);
    // The suppliers' query has no condition and so no placeholder, which is why no value is passed
    // with it.
    QSqlQuery rows = partneri == Partneri::Kupci
        ? db.exec(balancesSql(db, partneri, false, QStringLiteral("WHERE PS.GODINA = ?")) + balanceOrders(partneri).at(order),
              { godina })
        : db.exec(balancesSql(db, partneri, false, QString()) + balanceOrders(partneri).at(order));
    return reports::readRecordset(rows);
}

reports::Recordset analitikaPartnera(db::Database &db, const AnalitikaPartnera &a)
{
    const bool kupci = a.partneri == Partneri::Kupci;
    const QString view = kupci ? QStringLiteral("\"Kartice kupaca\"") : QStringLiteral("\"Kartice dobavljača\"");
    const QString sifra = kupci ? QStringLiteral("K.\"Šifra kupca\"") : QStringLiteral("K.\"Šifra dobavljača\"");
    const QString naziv = kupci ? QStringLiteral("K.Kupac") : QStringLiteral("K.\"Dobavljač\"");
    QVariantList values = periodValues(a.od, a.doDana);
    QString where = QStringLiteral("K.Datum >= ? AND K.Datum <= ?");
    // The warehouse condition follows the period's and its value is appended last, so values and
    // placeholders stay in the same order. A warehouse given for suppliers is ignored.
    if (kupci && a.skladiste) {
        where += QStringLiteral(" AND K.\"Skladište\" = ?");
        values << *a.skladiste;
    }
    const QString byName = db::croatianOrder(naziv);
    // A customer's positive balance is owed to the firm, a supplier's
    // negative one owed by it: the largest debt comes first either way.
    const QString order = !a.poSaldima ? byName
        : QStringLiteral("SUM(K.\"Duguje :\") - SUM(K.\"Potražuje :\")") + (kupci ? QStringLiteral(" DESC, ") : QStringLiteral(", "))
            + byName;
    // Grouping by code as well as name keeps two partners of the same name apart. By balance, a
    // customer with 300 owed and 100 claimed has Saldo 200 and stands before one with 50; a
    // supplier with 100 and 400 has -300 and stands before one with -50.
    QSqlQuery rows = db.exec(QStringLiteral("SELECT %1 AS Sifra, %2 AS Naziv, SUM(K.\"Duguje :\") AS Duguje, "
                                            "SUM(K.\"Potražuje :\") AS Potrazuje, "
                                            "SUM(K.\"Duguje :\") - SUM(K.\"Potražuje :\") AS Saldo "
                                            "FROM %3 K WHERE %4 GROUP BY %1, %2 ORDER BY %5")
                                 .arg(sifra, naziv, view, where, order),
        values);
    return reports::readRecordset(rows);
}

} // namespace velto::ledgers
