/*
 * Supplies the reads and the one removal behind the register of outgoing invoice payments. The
 * invoices of a book come in two forms: a paged list in a fixed order, and a whole query that can
 * be sorted by the text redoslijedRacuna builds. An invoice is identified throughout by warehouse,
 * book, year and number.
 */
#include "ledgers/outgoinginvoicepayments.h"

#include "core/cashtakings.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/storedqueries.h"
#include "db/transaction.h"
#include "ledgers/invoicepaymentrows.h"
#include "kit/pagedrows.h"

#include <QSqlQuery>

namespace velto::ledgers {

QSqlQuery racuniKnjigeSIznosima(db::Database &db, int ira, const QString &redoslijed)
{
    const QString &sql = db::storedQuery(QStringLiteral("Query računi s iznosima"));
    const QVariantMap values { { QStringLiteral("SifraIRA"), ira } };
    if (redoslijed.isEmpty())
        return db.selectNamed(sql, values);
    // The order goes into the SQL as text, not as a bound value, so it must be a column list
    // qualified with Q, as redoslijedRacuna returns. Both texts are filled in by one arg call, so
    // a percent mark in the stored SQL is not taken for a place to fill.
    return db.selectNamed(QStringLiteral("SELECT * FROM (%1) Q ORDER BY %2").arg(sql, redoslijed), values);
}

kit::PagedList racuniKnjige(int ira)
{
    // Invoices come by year, warehouse code and number: the order of the
    // book's index, so that a page reads its own rows along it and no
    // year's invoices are read or sorted whole before the first.
    kit::PagedList list;
    list.columns = QStringLiteral(
        "Q.SifraSkladista, Q.Skladiste, Q.Godina, Q.Broj, Q.Kupac, Q.Datum, Q.\"Dospijeće\","
        " (SELECT SUM(L.UKUPNO_) FROM STAVKE_RACUNA L WHERE L.SKLADISTE = Q.SifraSkladista AND L.IRA = Q.IRA"
        " AND L.GODINA = Q.Godina AND L.BROJ_RACUNA = Q.Broj) AS Iznos");
    // The left join keeps an invoice whose partner is not found, with an empty Kupac. Lines of 10
    // and -10 still list their invoice, with an Iznos of 0; lines that are all null do not.
    list.table = QStringLiteral(
        "(SELECT R.SKLADISTE AS SifraSkladista, S.NAZIV AS Skladiste, R.GODINA AS Godina,"
        " R.\"BROJ RACUNA\" AS Broj, P.NAZIV AS Kupac, R.DATUM AS Datum, R.\"DOSPIJECE RACUNA\" AS \"Dospijeće\","
        " R.IRA AS IRA"
        " FROM RACUNI R INNER JOIN SKLADISTA S ON S.SIFRA = R.SKLADISTE"
        " LEFT JOIN PARTNERI P ON P.SIFRA = R.\"SIFRA PARTNERA\""
        " WHERE R.IRA = ? AND R.STORNO = 0"
        // An invoice without lines that sum to an amount is not listed.
        " AND EXISTS (SELECT 1 FROM STAVKE_RACUNA L WHERE L.SKLADISTE = R.SKLADISTE AND L.IRA = R.IRA"
        " AND L.GODINA = R.GODINA AND L.BROJ_RACUNA = R.\"BROJ RACUNA\" AND L.UKUPNO_ IS NOT NULL)) Q");
    list.values << ira;
    // Within one book these three columns identify an invoice, so the order leaves no ties.
    list.order = { QStringLiteral("Q.Godina"), QStringLiteral("Q.SifraSkladista"), QStringLiteral("Q.Broj") };
    return list;
}

// The numbers follow the columns of the list: Skladiste is 1, Kupac 4 and Iznos 7. Each order also
// runs through warehouse name, year and number, so invoices of the same Datum, for example, follow
// by Broj.
QString redoslijedRacuna(int stupac)
{
    const QString skladiste = db::croatianOrder(QStringLiteral("Q.Skladiste"));
    const QString kupac = db::croatianOrder(QStringLiteral("Q.Kupac"));
    switch (stupac) {
    case 1:
        return skladiste + QStringLiteral(", Q.Godina, Q.Broj");
    case 2:
        return QStringLiteral("Q.Godina, ") + skladiste + QStringLiteral(", Q.Broj");
    case 3:
        return QStringLiteral("Q.Broj, Q.Godina, ") + skladiste;
    case 4:
        return kupac + QStringLiteral(", ") + skladiste + QStringLiteral(", Q.Godina, Q.Broj");
    case 5:
        return QStringLiteral("Q.Datum, Q.Broj, Q.Godina, ") + skladiste;
    case 6:
        return QStringLiteral("Q.\"Dospijeće\", ") + skladiste + QStringLiteral(", Q.Godina, Q.Broj");
    case 7:
        return QStringLiteral("Q.Iznos, ") + skladiste + QStringLiteral(", Q.Godina, Q.Broj");
    default:
        return {};
    }
}

QSqlQuery zatvaranjaRacuna(db::Database &db, const KljucRacuna &racun)
{
    // Red and "Sifra uplate" are selected because ObrisiNaplatu needs both back to name the row.
    // The bound values must keep the order of the question marks.
    return db.select(QStringLiteral("SELECT \"Sifra uplate\", %1 AS Red, Datum, Iznos, Tip AS \"Vrsta plaćanja\", "
                                    "\"Opis dokumenta\" AS Dokument FROM NAPLATA WHERE \"Skladište\" = ? AND IRA = ? "
                                    "AND Godina = ? AND \"Broj računa\" = ? ORDER BY Datum")
                         .arg(db.rowIdentity()),
        { racun.skladiste, racun.ira, racun.godina, racun.broj });
}

void ObrisiNaplatu(db::Database &db, const KljucRacuna &racun, const QVariant &red, const QVariant &sifraUplate,
    bool sUplatom, int godina, const QString &formatBrojeva)
{
    db::Transaction transaction(db);
    // The date is taken from the removal because the takings of that day are booked afterwards,
    // when the closing no longer counts. An exception before commit leaves everything as it was.
    const QDate datum = obrisiZatvaranje(
        db, { red, sifraUplate, racun.skladiste, racun.ira, racun.godina, racun.broj }, sUplatom);
    core::KnjiziGotovinskiPrometUKpi(db, datum, godina, formatBrojeva);
    transaction.commit();
}

} // namespace velto::ledgers
