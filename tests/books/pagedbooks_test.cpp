// The books laid out in pages with carry rows: the cash book (40 entries a
// page, a running balance), the inventory book (40) and the book of
// receipts and expenditures (9, inside a number range and a period). Each
// build replaces every row of the last, and its rows read back page by
// page as the layouts read them.

#include "books/pagedbooks.h"
#include "cashentries.h"
#include "db/error.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// One row of a print table as the report reads it: page, entry number
// (0 on a carry row), text and amounts.
struct Row
{
    int page = 0;
    int rbr = 0;
    QString text;
    QList<double> amounts;
};

QList<Row> rowsOf(db::Database &db, const QString &numberColumn, const QString &textColumn,
                  const QString &table, const QStringList &amounts)
{
    QList<Row> rows;
    QSqlQuery q = db.select(QStringLiteral("SELECT BROJ_STRANICE, %1, %2, %3 FROM %4 ORDER BY BROJ_STRANICE,"
                                           " CASE WHEN %1 IS NOT NULL THEN 1 WHEN %2 LIKE 'DONOS%' THEN 0 ELSE 2 END, %1")
                                .arg(numberColumn, textColumn, amounts.join(QStringLiteral(", ")), table));
    while (q.next()) {
        Row row { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), {} };
        for (int i = 0; i < amounts.size(); ++i)
            row.amounts << q.value(3 + i).toDouble();
        rows << row;
    }
    return rows;
}

// Where the carry rows stand among the rows read, each with its page, text
// and first amount.
QStringList carriesOf(const QList<Row> &rows)
{
    QStringList carries;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (rows[i].rbr == 0)
            carries << QStringLiteral("%1: %2 %3 @%4").arg(rows[i].page).arg(rows[i].text).arg(rows[i].amounts.value(0)).arg(i);
    return carries;
}

class PagedBooks : public ::testing::Test
{
protected:
    db::Database &db() { return company.db(); }
    test::TempCompany company;
};

// Entry k of warehouse 1 in 2012 on its own day from 1 March: a receipt of
// 10 when k is odd, a payout of 4 when even. A receipt of warehouse 2 and
// one after the period stay out.
void addCashEntries(db::Database &db, int count)
{
    for (int k = 1; k <= count; ++k)
        test::addCashEntry(db, 2012, k, QDate(2012, 3, 1).addDays(k - 1));
    db.exec(QStringLiteral("INSERT INTO BLAGAJNA_UPLATNICE (SKLADISTE, GODINA, BROJ, Datum, \"Od koga\", Iznos)"
                           " VALUES (2, 2012, 1, '2012-03-05', 'Cvita', 1000), (1, 2012, 900, '2012-07-01', 'Dora', 1000)"));
}

TEST_F(PagedBooks, TheCashBookCarriesItsTotalsAndBalanceOverFortyEntriesAPage)
{
    const struct
    {
        int entries;
        int rows;
        QStringList carries;
        QList<double> last; // receipts, payouts and balance of the last row
    } cases[] = {
        { 0, 1, { "1: DONOS SA STRANE 0 0 @0" }, { 0, 0, 0 } },
        // 85: entries 1-40, the pair, 41-80, the pair, 81-85.
        { 85, 90,
            { "1: DONOS SA STRANE 0 0 @0", "1: PRIJENOS NA STRANICU 2 200 @41", "2: DONOS SA STRANE 1 200 @42",
                "2: PRIJENOS NA STRANICU 3 400 @83", "3: DONOS SA STRANE 2 400 @84" },
            { 10, 0, 262 } },
        // 80: page 3 holds its opening row alone, with the whole book's sums.
        { 80, 85,
            { "1: DONOS SA STRANE 0 0 @0", "1: PRIJENOS NA STRANICU 2 200 @41", "2: DONOS SA STRANE 1 200 @42",
                "2: PRIJENOS NA STRANICU 3 400 @83", "3: DONOS SA STRANE 2 400 @84" },
            { 400, 160, 240 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entries);
        db().exec(QStringLiteral("DELETE FROM BLAGAJNA_UPLATNICE"));
        db().exec(QStringLiteral("DELETE FROM BLAGAJNA_ISPLATNICE"));
        addCashEntries(db(), c.entries);
        books::BLAGAJNA_PRIJENOS(db(), 1, 2012, QDate(2012, 3, 1), QDate(2012, 6, 30));
        const QList<Row> rows = rowsOf(db(), QStringLiteral("RBR"), QStringLiteral("OPIS"),
            QStringLiteral("BLAGAJNICKI_IZVJESTAJ"), { "PRIMITAK", "IZDATAK", "SALDO" });
        ASSERT_EQ(rows.size(), c.rows);
        EXPECT_EQ(carriesOf(rows), c.carries);
        EXPECT_EQ(rows.last().amounts, c.last);
        // The numbers run on over the pages; a carry row's balance is its
        // receipts less its payouts.
        int rbr = 0;
        for (const Row &row : rows) {
            if (row.rbr)
                EXPECT_EQ(row.rbr, ++rbr);
            else
                EXPECT_DOUBLE_EQ(row.amounts[2], row.amounts[0] - row.amounts[1]);
        }
        EXPECT_EQ(rbr, c.entries);
    }
    // A build for another warehouse leaves nothing of the last.
    books::BLAGAJNA_PRIJENOS(db(), 2, 2012, QDate(2012, 3, 1), QDate(2012, 3, 31));
    const QList<Row> rows = rowsOf(db(), QStringLiteral("RBR"), QStringLiteral("OPIS"),
        QStringLiteral("BLAGAJNICKI_IZVJESTAJ"), { "PRIMITAK", "IZDATAK", "SALDO" });
    ASSERT_EQ(rows.size(), 2);
    EXPECT_TRUE(rows[1].text.contains(QStringLiteral("Cvita"))) << rows[1].text.toStdString();
    EXPECT_THROW(books::BLAGAJNA_PRIJENOS(db(), 1, 2012, QDate(), QDate(2012, 3, 31)), Error);
}

TEST_F(PagedBooks, TheInventoryBookTakesTheWholeYearOfItsWarehouseByTheTradeBook)
{
    // Entries RBR 1-41 of warehouse 1 in 2012, written out of order: RBR r
    // charges r; a row of 2011 and one of warehouse 2 stay out.
    for (int r = 41; r >= 1; --r)
        db().exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA,"
                                 " BROJ_DOKUMENTA, DATUM, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST)"
                                 " VALUES (1, 2012, ?, 'IZMJENA CIJENA', ?, '2012-05-01', ?, 1)"),
            { r, 100 + r, r });
    db().exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA,"
                             " BROJ_DOKUMENTA, NABAVA_VRIJEDNOST) VALUES (1, 2011, 1, 'PRIMKA', 1, 5000),"
                             " (2, 2012, 1, 'PRIMKA', 1, 5000)"));
    books::KP_PRIJENOS(db(), 1, 2012);
    const QList<Row> rows = rowsOf(db(), QStringLiteral("RBR"), QStringLiteral("ISPRAVA"),
        QStringLiteral("KNJIGA_POPISA"), { "\"ZADUŽENJE\"", "\"RAZDUŽENJE\"" });
    ASSERT_EQ(rows.size(), 44);
    // 1 + ... + 40 = 820 charged, 40 discharged, carried to page 2.
    EXPECT_EQ(carriesOf(rows), QStringList({ "1: DONOS SA STRANE 0 0 @0", "1: PRIJENOS NA STRANICU 2 820 @41",
                                   "2: DONOS SA STRANE 1 820 @42" }));
    EXPECT_EQ(rows[42].amounts, QList<double>({ 820, 40 }));
    EXPECT_EQ(rows[1].text, QStringLiteral("IZMJENA CIJENA 101"));
    EXPECT_EQ(rows[43].page, 2);
    EXPECT_EQ(rows[43].text, QStringLiteral("IZMJENA CIJENA 141"));

    books::KP_PRIJENOS(db(), 1, 2013);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM KNJIGA_POPISA")).toInt(), 1);
}

TEST_F(PagedBooks, TheKpiBookTakesTheEntriesInsideBothRangesNineAPage)
{
    // Entries 1-21 of 2012 dated from 1 March, entry k received k; limits
    // numbers 2-20 and dates up to 20 March take 2-20 (19 entries); entry 1
    // lies below the numbers, 21 after the dates; 2011 has its own 5.
    for (int k = 1; k <= 21; ++k)
        db().exec(QStringLiteral("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\","
                                 " \"NADNEVAK PRIMITKA / IZDATKA\", \"OPIS ISPRAVA\", \"UKUPNI PRIMICI\","
                                 " \"UKUPNO DOPUSTENI IZDACI\") VALUES (2012, ?, ?, ?, ?, 1)"),
            { k, QDate(2012, 3, 1).addDays(k == 21 ? 30 : k - 1).toString(Qt::ISODate),
                QStringLiteral("Stavka %1").arg(k), k });
    db().exec(QStringLiteral("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\","
                             " \"NADNEVAK PRIMITKA / IZDATKA\", \"UKUPNI PRIMICI\") VALUES (2011, 5, '2012-03-05', 900)"));
    books::KPI_PRIJENOS(db(), 2012, 2, 20, QDate(2012, 3, 1), QDate(2012, 3, 20));
    const QList<Row> rows = rowsOf(db(), QStringLiteral("REDNI_BROJ"), QStringLiteral("OPIS_ISPRAVA"),
        QStringLiteral("KNJIGA_PRIMITAKA_I_IZDATAKA"), { "UKUPNI_PRIMICI", "UKUPNO_DOPUSTENI_IZDACI" });
    ASSERT_EQ(rows.size(), 24);
    // 2 + ... + 10 = 54 after page 1, 2 + ... + 19 = 189 after page 2.
    EXPECT_EQ(carriesOf(rows),
        QStringList({ "1: DONOS SA STRANE 0 0 @0", "1: PRIJENOS NA STRANICU 2 54 @10", "2: DONOS SA STRANE 1 54 @11",
            "2: PRIJENOS NA STRANICU 3 189 @21", "3: DONOS SA STRANE 2 189 @22" }));
    EXPECT_EQ(rows[22].amounts, QList<double>({ 189, 18 }));
    EXPECT_EQ(rows[1].rbr, 2);
    EXPECT_EQ(rows[23].rbr, 20);
    EXPECT_EQ(rows[23].page, 3);

    // Nine entries: page 2 holds its opening row alone.
    books::KPI_PRIJENOS(db(), 2012, 1, 9, QDate(2012, 3, 1), QDate(2012, 3, 31));
    const QList<Row> nine = rowsOf(db(), QStringLiteral("REDNI_BROJ"), QStringLiteral("OPIS_ISPRAVA"),
        QStringLiteral("KNJIGA_PRIMITAKA_I_IZDATAKA"), { "UKUPNI_PRIMICI" });
    ASSERT_EQ(nine.size(), 12);
    EXPECT_EQ(nine.last().text, QStringLiteral("DONOS SA STRANE 1"));
    EXPECT_EQ(nine.last().amounts, QList<double>({ 45 }));
}

} // namespace
