// The books of outgoing invoices and of their collections: where a line's
// base and tax go by its rate, each collection as a row of its own with its
// share of the invoice, and a day's retail collections summed into one row
// that totals as the collections do.

#include "../reports/printfixture.h"
#include "bookreportrow.h"

#include "books/vatreturn.h"
#include "core/money.h"
#include "db/database.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/engine/reportdata.h"
#include "reports/running/reportsteps.h"
#include "support/queryplans.h"

#include <QDate>
#include <QMap>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace velto;

namespace outgoinginvoicebooks {
namespace {

struct Line
{
    double osnovica;
    std::optional<double> stopa;
    // The tax as the line keeps it (a weighed article's, 0.1575); the
    // base's tax in cents when none is given.
    std::optional<double> porez = {};
};

struct Collection
{
    const char *datum;
    const char *tip;
    double iznos;
};

struct Invoice
{
    int broj, uvjet;
    const char *datum;
    std::vector<Line> lines;
    std::vector<Collection> collections;
    const char *storno = nullptr; // the day it was cancelled
};

// Warehouse 1, book 1 of 2026. The wholesale invoice 1 (100 at 25 %) is
// paid 25 twice on 10 March by two collections alike in every column, and
// the rest in April. The retail receipts 2 and 3 are paid on 10 March (2
// in cash and by card), the receipt 4 on 11 March.
const Invoice invoices[] = {
    { 1, 2, "2026-03-02", { { 100, 25 } },
        { { "2026-03-10", "gotovina", 25 }, { "2026-03-10", "gotovina", 25 }, { "2026-04-02", "gotovina", 75 } } },
    { 2, 1, "2026-03-10", { { 40, 25 }, { 20, 13 } },
        { { "2026-03-10", "gotovina", 50 }, { "2026-03-10", "kartica", 22.6 } } },
    { 3, 1, "2026-03-10", { { 10, 5 } }, { { "2026-03-10", "gotovina", 10.5 } } },
    { 4, 1, "2026-03-11", { { 8, 25 } }, { { "2026-03-11", "gotovina", 10 } } },
};

class OutgoingInvoiceBooks : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        kupac = db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Kupac Ivo')"));
        for (const Invoice &i : invoices)
            post(i);
    }

    db::Database &db() { return company.db(); }

    void post(const Invoice &i)
    {
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                                 " \"UVJET PRODAJE\", STORNO, DATUM_STORNA) VALUES (1, 1, 2026, ?, ?, ?, ?, ?, ?)"),
            { i.broj, QLatin1String(i.datum), kupac, i.uvjet, i.storno ? -1 : 0,
                i.storno ? QVariant(QLatin1String(i.storno)) : QVariant() });
        int rbr = 0;
        for (const Line &l : i.lines) {
            const double stopa = l.stopa.value_or(0);
            const double porez = l.porez.value_or(core::round2(l.osnovica * stopa / 100));
            // Domestic supplies taxed at their rate.
            db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA,"
                                     " BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, \"POREZ_%\", POREZ_IZNOS, UKUPNO_,"
                                     " TIP_OPOREZIVANJA, RBR_STAVKE) VALUES (1, 1, 2026, ?, 'ART', 1, 0, 1, ?, ?, ?, ?, 10, ?)"),
                { i.broj, l.osnovica, l.stopa ? QVariant(stopa) : QVariant(QMetaType::fromType<double>()), porez,
                    l.osnovica + porez, ++rbr });
        }
        for (const Collection &c : i.collections)
            db().exec(QStringLiteral("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum,"
                                     " \"Opis dokumenta\", Iznos) VALUES (1, 1, 2026, ?, ?, ?, 'Račun', ?)"),
                { i.broj, QLatin1String(c.tip), QLatin1String(c.datum), c.iznos });
    }

    // The row's report over March 2026 of warehouse 1 and book 1.
    static test::PreparedBookRow prepared(const char *item)
    {
        return test::preparedBookRow(item, QDate(2026, 3, 1), QDate(2026, 3, 31));
    }

    // The report's rows over March, each as the texts of the fields asked
    // for, amounts to two decimals.
    QStringList rows(const char *item, const QStringList &fields)
    {
        const auto [layout, selection] = prepared(item);
        const reports::ReportData data = reports::readReportData(db(), layout, selection);
        QStringList texts;
        for (const QVariantList &r : data.rows) {
            QStringList cells;
            for (const QString &field : fields) {
                const QVariant value = r[data.requiredField(field)];
                cells << (value.typeId() == QMetaType::Double ? QString::number(core::round2(value.toDouble()))
                                                                : value.toString());
            }
            texts << cells.join(u' ');
        }
        return texts;
    }

    // The report's totals over March of its money columns.
    QMap<QString, double> totals(const char *item)
    {
        const auto [layout, selection] = prepared(item);
        const reports::ReportData data = reports::readReportData(db(), layout, selection);
        QMap<QString, double> sums;
        for (const reports::ReportColumn &c : layout.columns) {
            if (!c.format.contains(QLatin1String(".00")))
                continue;
            double &sum = sums[c.field];
            for (const QVariantList &r : data.rows)
                sum += r[data.requiredField(c.field)].toDouble();
            sum = core::round2(sum);
        }
        return sums;
    }

    qint64 kupac = 0;
};

// A line counts under the rate it rounds to at two decimals, whatever the
// last digits its rate was stored with; any other rate, and none, under the
// other rates. Each line's base is a power of two, so that each column's
// sum names its lines.
TEST_F(OutgoingInvoiceBooks, ALineCountsUnderTheRateItRoundsTo)
{
    const std::vector<Line> lines = { { 1, 25 }, { 2, 24.9999999 }, { 4, 25.004 }, { 8, 24.994 }, { 16, 25.006 },
        { 32, 0 }, { 64, 0.004 }, { 128, std::nullopt }, { 256, 13.0000001 }, { 512, 10 } };
    post({ 9, 2, "2026-03-20", lines, {} });
    QSqlQuery q = db().exec(QStringLiteral("SELECT OSNOVICA25, OSNOVICA_OSTALO, OSNOVICA0, OSNOVICA13, OSNOVICA10,"
                                           " OSNOVICA5, OSNOVICA22, OSNOVICA23, OSNOVICA"
                                           " FROM \"Query knjiga izlaznih računa5\""
                                           " WHERE SKLADISTE = 1 AND IRA = 1 AND GODINA = 2026 AND BROJ = 9"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), 1 + 2 + 4);
    EXPECT_EQ(q.value(1).toDouble(), 8 + 16 + 128);
    EXPECT_EQ(q.value(2).toDouble(), 32 + 64);
    EXPECT_EQ(q.value(3).toDouble(), 256);
    EXPECT_EQ(q.value(4).toDouble(), 512);
    for (int column : { 5, 6, 7 })
        EXPECT_EQ(q.value(column).toDouble(), 0) << column;
    EXPECT_EQ(q.value(8).toDouble(), 1023);
    EXPECT_FALSE(q.next());
}

// Each collection of the period is a row with its share of the invoice's
// bases and taxes: the two collections alike of invoice 1 are two rows of
// a fifth each, not one, and neither counts the invoice twice.
TEST_F(OutgoingInvoiceBooks, EachCollectionIsARowWithItsShareOfTheInvoice)
{
    const QStringList fields = { QStringLiteral("DATUM_PLACANJA"), QStringLiteral("BROJ"), QStringLiteral("PLACENO"),
        QStringLiteral("OSNOVICA25"), QStringLiteral("PDV25"), QStringLiteral("OSNOVICA13"),
        QStringLiteral("PDV13"), QStringLiteral("OSNOVICA5") };
    QStringList paid = rows("IRA_DP", fields);
    paid.sort();
    EXPECT_EQ(paid, (QStringList {
                        QStringLiteral("2026-03-10 1 25 20 5 0 0 0"),
                        QStringLiteral("2026-03-10 1 25 20 5 0 0 0"),
                        QStringLiteral("2026-03-10 2 22.6 12.45 3.11 6.23 0.81 0"),
                        QStringLiteral("2026-03-10 2 50 27.55 6.89 13.77 1.79 0"),
                        QStringLiteral("2026-03-10 3 10.5 0 0 0 0 10"),
                        QStringLiteral("2026-03-11 4 10 8 2 0 0 0"),
                    }));
}

// The book by days sums a day's retail collections into one row named by
// its first and last receipt, keeps the wholesale ones apart, and totals
// every column as the book of each collection does.
TEST_F(OutgoingInvoiceBooks, ADaysRetailCollectionsTotalAsTheCollections)
{
    const QStringList fields = { QStringLiteral("DATUM_PLACANJA"), QStringLiteral("BROJEVI"),
        QStringLiteral("PLACENO"), QStringLiteral("OSNOVICA25"), QStringLiteral("OSNOVICA13") };
    QStringList byDays = rows("IRA_DP_po_danima", fields);
    byDays.sort();
    EXPECT_EQ(byDays, (QStringList {
                          QStringLiteral("2026-03-10 1 25 20 0"),
                          QStringLiteral("2026-03-10 1 25 20 0"),
                          QStringLiteral("2026-03-10 2-3 83.1 40 20"),
                          QStringLiteral("2026-03-11 4-4 10 8 0"),
                      }));
    EXPECT_EQ(totals("IRA_DP_po_danima"), totals("IRA_DP"));
}

// A December of weighed articles at 5 %, whose lines keep their tax
// unrounded: 0,45 kg at 7,00 is 3,15 and 0,1575 of tax, 0,35 kg at 6,70 is
// 2,345 and 0,11725. Receipts 11 to 13 are of one day, 16 is cancelled in
// the month, 14 paid in two payments alike. Each book prints its rows in
// cents, a day's row the sum of its receipts' rows, and totals those (the
// lines would make 14,14 and 0,71 of the books of invoices, 14,14 and 0,71
// of the books of collections), and the return of either kind takes the
// books' totals.
TEST_F(OutgoingInvoiceBooks, WeighedArticlesOfAMonthTotalAsTheirRowsAndTheReturnAsTheBook)
{
    const Line kg045 { 3.15, 5, 0.1575 };
    const Line kg035 { 2.345, 5, 0.11725 };
    const Invoice december[] = {
        { 11, 1, "2026-12-02", { kg045 }, { { "2026-12-02", "gotovina", 3.31 } } },
        { 12, 1, "2026-12-02", { kg045 }, { { "2026-12-02", "gotovina", 3.31 } } },
        { 13, 1, "2026-12-02", { kg045 }, { { "2026-12-02", "kartica", 3.31 } } },
        { 14, 1, "2026-12-05", { kg035 }, { { "2026-12-05", "gotovina", 1.23 }, { "2026-12-05", "gotovina", 1.23 } } },
        { 15, 1, "2026-12-06", { kg035 }, { { "2026-12-06", "kartica", 2.46 } } },
        { 16, 1, "2026-12-07", { kg035 }, {}, "2026-12-28" },
    };
    for (const Invoice &i : december)
        post(i);
    db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Obrt Marko', ADRESA = 'Ilica 1', MJESTO = 'Zagreb',"
                             " DJELATNOST = '4711', OIB = '12345678903'"));

    using Obracun = books::ObracunPdv (*)(db::Database &, books::ObrazacPdv, int, const QDate &, const QDate &);
    const struct
    {
        const char *item;
        const char *osnovica;
        const char *porez;
        Obracun obracun;
    } cases[] = {
        // 3 × 3,15 + 2 × 2,35, the cancelled one netted; 3 × 0,16 + 2 × 0,12.
        { "IRA_ukupno", "14,15", "0,72", &books::ObracunPdvPoRacunima },
        // The same, the first three receipts a day's row of 9,45 and 0,48.
        { "IRA_ukupno_po_danima", "14,15", "0,72", &books::ObracunPdvPoRacunima },
        // 3 × 3,15 + 2 × 1,17 + 2,34; 3 × 0,16 + 2 × 0,06 + 0,12.
        { "IRA_DP", "14,13", "0,72", &books::ObracunPdvPoNaplati },
        { "IRA_DP_po_danima", "14,13", "0,72", &books::ObracunPdvPoNaplati },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        const QMap<QString, test::PrintedSum> printed
            = test::printedTotals(db(), c.item, QDate(2026, 12, 1), QDate(2026, 12, 31));
        for (const auto &[caption, total] : { std::pair { "Osn. 5%", c.osnovica }, { "PDV 5%", c.porez } }) {
            const test::PrintedSum sum = printed.value(QLatin1String(caption));
            EXPECT_EQ(sum.total.toStdString(), total) << caption;
            EXPECT_EQ(test::asPrinted(sum.rows, sum.total), core::readNumber(sum.total)) << caption;
        }
        const books::ObracunPdv obracun = c.obracun(db(), books::obrazacZaRazdoblje(QDate(2026, 12, 31)), 2026,
                                                    QDate(2026, 12, 1), QDate(2026, 12, 31));
        EXPECT_EQ(obracun.iznosi.value(QStringLiteral("Text_II_1_O")), core::readNumber(QLatin1String(c.osnovica)));
        EXPECT_EQ(obracun.iznosi.value(QStringLiteral("Text_II_1_P")), core::readNumber(QLatin1String(c.porez)));
    }
}

// Both books of collections read the period's collections along their
// date index, and each invoice's lines along theirs, the first days read
// ahead too.
TEST_F(OutgoingInvoiceBooks, TheBooksOfCollectionsReadThePeriodAlongIndexes)
{
    for (const char *item : { "IRA_DP", "IRA_DP_po_danima" }) {
        SCOPED_TRACE(item);
        const auto [layout, selection] = prepared(item);
        // The whole reading, and the statement of its first days.
        for (const QString &statement :
             { layout.query, QString(layout.firstKeys.query).replace(QStringLiteral("{firstcount}"), QStringLiteral("10")) }) {
            const reports::ReportQuery query = reports::reportQuery(statement, selection, {});
            const QString sql = db().engineSql(query.sql);
            EXPECT_EQ(test::fullScans(db(), sql, query.values), "") << sql.toStdString();
        }
    }
}

// Both books of collections read their first days of collections ahead
// and give the same rows in the same order as read whole, wherever they
// are cut: each of a day's collections (two alike of one invoice among
// them) and its day of retail receipts come with their day, for the month
// and the whole year (10 and 11 March, 2 April).
TEST_F(OutgoingInvoiceBooks, TheBooksOfCollectionsReadTheirFirstDaysAheadAsWhole)
{
    const QStringList fields = { QStringLiteral("DATUM_PLACANJA"), QStringLiteral("KUPAC"), QStringLiteral("PLACENO"),
        QStringLiteral("OSNOVICA25"), QStringLiteral("PDV25"), QStringLiteral("OSNOVICA13"), QStringLiteral("OSNOVICA5") };
    const struct
    {
        const char *item, *number;
    } books[] = { { "IRA_DP", "BROJ" }, { "IRA_DP_po_danima", "BROJEVI" } };
    const struct
    {
        QDate od, doDana;
        QStringList firstDay;
    } periods[] = { { QDate(2026, 3, 1), QDate(2026, 3, 31), { QStringLiteral("2026-03-10") } },
        { QDate(2026, 1, 1), QDate(2026, 12, 31), { QStringLiteral("2026-03-10") } },
        { QDate(2026, 3, 11), QDate(2026, 12, 31), { QStringLiteral("2026-03-11") } } };
    const auto rowsOf = [&](const reports::ReportLayout &layout, const reports::SqlCondition &selection,
                            const char *number) {
        const reports::ReportData data = reports::readReportData(db(), layout, selection);
        QStringList texts;
        for (const QVariantList &r : data.rows) {
            QStringList cells { r[data.requiredField(QLatin1String(number))].toString() };
            for (const QString &field : fields)
                cells << r[data.requiredField(field)].toString();
            texts << cells.join(u'|');
        }
        return texts;
    };
    for (const auto &book : books)
        for (const auto &period : periods) {
            SCOPED_TRACE(std::string(book.item) + " " + period.od.toString(Qt::ISODate).toStdString());
            auto [layout, selection] = test::preparedBookRow(book.item, period.od, period.doDana);
            ASSERT_FALSE(layout.firstKeys.query.isEmpty());
            reports::ReportLayout whole = layout;
            whole.firstKeys = {};
            const QStringList rows = rowsOf(whole, selection, book.number);
            EXPECT_FALSE(rows.isEmpty());
            layout.firstKeys.count = 1;
            QStringList keys;
            for (const QVariant &key : reports::readFirstKeys(db(), layout, layout.queryOn(db().onServer()), selection, {}))
                keys << key.toDate().toString(Qt::ISODate);
            EXPECT_EQ(keys, period.firstDay);
            for (int ahead = 1; ahead <= rows.size(); ++ahead) {
                layout.firstKeys.count = ahead;
                EXPECT_EQ(rowsOf(layout, selection, book.number), rows) << ahead << " read ahead";
            }
        }
}

} // namespace
} // namespace outgoinginvoicebooks
