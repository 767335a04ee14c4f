// Stock documents in a new company: transfers, retail transfers,
// stock-takings, write-offs, stock removals, issue and return notes,
// purchase orders and returns to suppliers. The keys that refuse a second
// document number or a line entered twice (and the repeats they must let
// through), the lines that go with a deleted header, the empty values the
// tax fill looks for, the copies that rely on column order, and the grid
// fields the windows read by place.
#include "db/error.h"
#include "db/storedqueries.h"
#include "db/transaction.h"
#include "support/keycases.h"
#include "support/sqltext.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <vector>

using velto::db::DbError;

namespace {

using velto::test::text;
using velto::test::count;

// A posted document kind: its header, its lines and the number column they
// share with the header; `fromLots` when a line names the stock lot it
// takes from (a purchase order moves no stock).
struct DocumentKind
{
    const char *header;
    const char *lines;
    const char *number;
    bool fromLots;
};

const DocumentKind documentKinds[] = {
    { "MEDUSKLADISNICE", "STAVKE_MEDUSKLADISNICA", "BROJ_MEDUSKLADISNICE", true },
    { "INVENTURE", "STAVKE_INVENTURA", "BROJ_INVENTURE", true },
    { "RASHODI", "STAVKE_RASHODA", "BROJ_RASHODA", true },
    { "ODJAVE", "STAVKE_ODJAVA", "BROJ_ODJAVE", true },
    { "IZDATNICE", "STAVKE_IZDATNICA", "BROJ", true },
    { "POVRATNICE", "STAVKE_POVRATNICA", "BROJ", true },
    { "NARUDZBENICE", "STAVKE_NARUDZBENICE", "BROJ_NARUDZBENICE", false },
    { "POVRATNICE_DOBAVLJACIMA", "STAVKE_POVRATNICA_DOBAVLJACIMA", "BROJ_POVRATNICE_DOBAVLJACU", true },
};

QString headerInsert(const DocumentKind &kind, int warehouse, int year, int number)
{
    return QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, %2) VALUES (%3, %4, %5)")
        .arg(QLatin1String(kind.header), QLatin1String(kind.number))
        .arg(warehouse)
        .arg(year)
        .arg(number);
}

// A line of document `number` of warehouse 1 and year 2026 with article 7
// (from lot `lot` where lines name lots).
QString lineInsert(const DocumentKind &kind, int number, int lot)
{
    if (!kind.fromLots)
        return QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, %2, SIFRA_ARTIKLA) VALUES (1, 2026, %3, 7)")
            .arg(QLatin1String(kind.lines), QLatin1String(kind.number))
            .arg(number);
    return QStringLiteral(
        "INSERT INTO %1 (SKLADISTE, GODINA, %2, SIFRA_ARTIKLA, BROJ_PRIMKE) VALUES (1, 2026, %3, 7, %4)")
        .arg(QLatin1String(kind.lines), QLatin1String(kind.number))
        .arg(number)
        .arg(lot);
}

TEST(KeysStockdocs, NewCompanyStartsWithoutStockDocuments)
{
    velto::test::TempCompany company;
    for (const char *table : { "MEDUSKLADISNICE", "STAVKE_MEDUSKLADISNICA", "STAVKE_MEDUSKLADISNICA_PRIVREMENO",
             "MALOPRODAJNE_MEDUSKLADISNICE", "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE",
             "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE_PRIVREMENO", "INVENTURE", "STAVKE_INVENTURA",
             "STAVKE_INVENTURA_PRIVREMENO", "RASHODI", "STAVKE_RASHODA", "STAVKE_RASHODA_PRIVREMENO", "ODJAVE",
             "STAVKE_ODJAVA", "STAVKE_ODJAVA_PRIVREMENO", "IZDATNICE", "STAVKE_IZDATNICA",
             "STAVKE_IZDATNICA_PRIVREMENO", "POVRATNICE", "STAVKE_POVRATNICA", "STAVKE_POVRATNICA_PRIVREMENO",
             "NARUDZBENICE", "STAVKE_NARUDZBENICE", "STAVKE_NARUDZBENICE_PRIVREMENO", "POVRATNICE_DOBAVLJACIMA",
             "STAVKE_POVRATNICA_DOBAVLJACIMA", "STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO" })
        EXPECT_EQ(count(company.db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))), 0) << table;
}

// A case writes the statements of `setup`, then `attempt`, in a new
// company; `refused` says whether the design must refuse the attempt.
TEST(KeysStockdocs, KeysRefuseWhatTheDocumentsRefuse)
{
    std::vector<velto::test::KeyCase> cases;

    // Every document is numbered per warehouse and year; a number that
    // another user posted meanwhile is refused by the header's key.
    for (const DocumentKind &kind : documentKinds) {
        const QString name = QLatin1String(kind.header);
        const QString first = headerInsert(kind, 1, 2026, 5);
        cases.push_back(
            { name + ": second document with the same number", { first }, headerInsert(kind, 1, 2026, 5), true });
        cases.push_back(
            { name + ": the same number in another warehouse", { first }, headerInsert(kind, 2, 2026, 5), false });
        cases.push_back(
            { name + ": the same number in another year", { first }, headerInsert(kind, 1, 2027, 5), false });
        cases.push_back({ name + ": posted line without its header", {}, lineInsert(kind, 5, 3), true });
    }

    const QString transfer = headerInsert(documentKinds[0], 1, 2026, 1);
    const QString transferLine = QStringLiteral(
        "INSERT INTO STAVKE_MEDUSKLADISNICA (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, SIFRA_ARTIKLA, BROJ_PRIMKE, "
        "KOLICINA) VALUES (1, 2026, %1, 7, %2, 2)");
    cases.push_back({ "transfer: second line of one article and lot", { transfer, transferLine.arg(1).arg(3) },
        transferLine.arg(1).arg(3), true });
    cases.push_back({ "transfer: second line of one article and lot 0", { transfer, transferLine.arg(1).arg(0) },
        transferLine.arg(1).arg(0), true });
    cases.push_back({ "transfer: the same article from another lot", { transfer, transferLine.arg(1).arg(3) },
        transferLine.arg(1).arg(4), false });
    cases.push_back({ "transfer: the same article and lot in another transfer",
        { transfer, headerInsert(documentKinds[0], 1, 2026, 2), transferLine.arg(1).arg(3) },
        transferLine.arg(2).arg(3), false });

    const QString transferEntry = QStringLiteral(
        "INSERT INTO STAVKE_MEDUSKLADISNICA_PRIVREMENO (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, SIFRA_ARTIKLA, "
        "BROJ_PRIMKE, KOLICINA, Multiuser_sifra) VALUES (1, 2026, 1, 7, %1, 2, %2)");
    cases.push_back({ "transfer being entered: one article and lot again under one code",
        { transferEntry.arg(3).arg(9) }, transferEntry.arg(3).arg(9), true });
    cases.push_back({ "transfer being entered: the same article and lot under another code",
        { transferEntry.arg(3).arg(9) }, transferEntry.arg(3).arg(10), false });
    cases.push_back({ "transfer being entered: the same article from another lot", { transferEntry.arg(3).arg(9) },
        transferEntry.arg(4).arg(9), false });

    const QString order = headerInsert(documentKinds[6], 1, 2026, 1);
    const QString orderLine = QStringLiteral(
        "INSERT INTO STAVKE_NARUDZBENICE (SKLADISTE, GODINA, BROJ_NARUDZBENICE, SIFRA_ARTIKLA, KOLICINA) "
        "VALUES (1, 2026, 1, %1, 2)");
    cases.push_back({ "order: second line of one article", { order, orderLine.arg(7) }, orderLine.arg(7), true });
    cases.push_back({ "order: another article", { order, orderLine.arg(7) }, orderLine.arg(8), false });

    const QString orderEntry = QStringLiteral(
        "INSERT INTO STAVKE_NARUDZBENICE_PRIVREMENO (SKLADISTE, GODINA, BROJ_NARUDZBENICE, SIFRA_ARTIKLA, KOLICINA, "
        "Multiuser_sifra) VALUES (1, 2026, %1, 7, -2, %2)");
    cases.push_back({ "order being written: one article again under one code", { orderEntry.arg(4).arg(9) },
        orderEntry.arg(4).arg(9), true });
    // A copied order's lines keep the old number until the posting.
    cases.push_back({ "order being written: an article typed again after copying an order",
        { orderEntry.arg(3).arg(9) }, orderEntry.arg(4).arg(9), true });
    cases.push_back({ "order being written: the same article under another code", { orderEntry.arg(4).arg(9) },
        orderEntry.arg(4).arg(10), false });

    // Every acceptance adds a line, also for a lot that is already on the
    // document; the posting takes the lines from the lot one after another.
    for (const char *twin : { "STAVKE_RASHODA_PRIVREMENO", "STAVKE_ODJAVA_PRIVREMENO", "STAVKE_IZDATNICA_PRIVREMENO",
             "STAVKE_POVRATNICA_PRIVREMENO", "STAVKE_POVRATNICA_DOBAVLJACIMA_PRIVREMENO" }) {
        const QString line
            = QStringLiteral("INSERT INTO %1 (SKLADISTE, GODINA, SIFRA_ARTIKLA, BROJ_PRIMKE, Multiuser_sifra) "
                             "VALUES (1, 2026, 7, 3, 9)")
                  .arg(QLatin1String(twin));
        cases.push_back({ QLatin1String(twin) + ": the same lot on two lines", { line }, line, false });
    }
    for (const char *header : { "RASHODI", "ODJAVE", "IZDATNICE", "POVRATNICE", "POVRATNICE_DOBAVLJACIMA" }) {
        for (const DocumentKind &kind : documentKinds) {
            if (QLatin1String(kind.header) != QLatin1String(header))
                continue;
            cases.push_back({ QLatin1String(kind.lines) + ": the same lot on two posted lines",
                { headerInsert(kind, 1, 2026, 5), lineInsert(kind, 5, 3) }, lineInsert(kind, 5, 3), false });
        }
    }
    cases.push_back({ "retail transfer: second note with the same number",
        { "INSERT INTO MALOPRODAJNE_MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE) "
          "VALUES (1, 2026, 1)" },
        "INSERT INTO MALOPRODAJNE_MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE) "
        "VALUES (1, 2026, 1)",
        true });

    velto::test::expectKeyCases(cases);
}

// Deleting a posted header (cancelling a transfer, deleting a stock-taking,
// write-off, removal, issue or return note, order or supplier return, or
// merging a day's transfers) deletes the header row alone: its lines must go
// with it, since the next document may take the freed number again.
TEST(KeysStockdocs, DeletedHeaderTakesItsLinesWithIt)
{
    for (const DocumentKind &kind : documentKinds) {
        velto::test::TempCompany company;
        auto &db = company.db();
        const QString lines = QLatin1String(kind.lines);
        {
            // The posting may write the lines before their header: the
            // relation is checked when the posting commits.
            velto::db::Transaction tx(db);
            for (int number : { 1, 2 }) {
                db.exec(lineInsert(kind, number, 3));
                db.exec(headerInsert(kind, 1, 2026, number));
            }
            ASSERT_NO_THROW(tx.commit()) << kind.header;
        }

        db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = 1 AND GODINA = 2026 AND %2 = 1")
                    .arg(QLatin1String(kind.header), QLatin1String(kind.number)));
        const QString linesOf
            = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3").arg(lines, QLatin1String(kind.number));
        EXPECT_EQ(count(db, linesOf.arg(1)), 0) << kind.lines << ": line of the deleted document left behind";
        EXPECT_EQ(count(db, linesOf.arg(2)), 1) << kind.lines << ": line of another document deleted";

        // The next document may take the freed number and starts without lines.
        db.exec(headerInsert(kind, 1, 2026, 1));
        EXPECT_EQ(count(db, linesOf.arg(1)), 0) << kind.header;
    }
}

using velto::test::EmptyValue;

TEST(KeysStockdocs, ValuesLeftEmptyAreWhatTheReadersTestFor)
{
    std::vector<EmptyValue> values = {
        { "write-off outside any situation",
            "INSERT INTO RASHODI (SKLADISTE, GODINA, BROJ_RASHODA) VALUES (1, 2026, 2)",
            "SELECT SITUACIJA FROM RASHODI WHERE BROJ_RASHODA = 2", 0 },
        { "issue note outside any situation", "INSERT INTO IZDATNICE (SKLADISTE, GODINA, BROJ) VALUES (1, 2026, 2)",
            "SELECT SITUACIJA FROM IZDATNICE WHERE BROJ = 2", 0 },
        { "return note outside any situation", "INSERT INTO POVRATNICE (SKLADISTE, GODINA, BROJ) VALUES (1, 2026, 2)",
            "SELECT SITUACIJA FROM POVRATNICE WHERE BROJ = 2", 0 },
        { "transfer line taken over from a receiving note has no line number",
            "INSERT INTO STAVKE_MEDUSKLADISNICA_PRIVREMENO (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, SIFRA_ARTIKLA, "
            "BROJ_PRIMKE, Multiuser_sifra) VALUES (1, 2026, 1, 7, 3, 9)",
            "SELECT RBR_STAVKE FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO", QVariant() },
    };
    // The tax fill of every posted line table takes the rows whose
    // GRUPA_POREZA IS NULL.
    std::vector<std::string> fills;
    for (const DocumentKind &kind : documentKinds) {
        if (QLatin1String(kind.lines) == QLatin1String("STAVKE_NARUDZBENICE"))
            continue;
        fills.push_back(std::string("SELECT COUNT(*) FROM ") + kind.lines + " WHERE GRUPA_POREZA IS NULL");
    }
    fills.push_back("SELECT COUNT(*) FROM STAVKE_MALOPRODAJNE_MEDUSKLADISNICE WHERE GRUPA_POREZA IS NULL");

    velto::test::TempCompany company;
    auto &db = company.db();
    db.exec(
        QStringLiteral("INSERT INTO MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE) VALUES (1, 2026, 1)"));
    db.exec(QStringLiteral(
        "INSERT INTO MALOPRODAJNE_MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE) VALUES (1, 2026, 1)"));
    db.exec(QStringLiteral("INSERT INTO STAVKE_MALOPRODAJNE_MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                           "SIFRA_ARTIKLA, BROJ_PRIMKE) VALUES (1, 2026, 1, 7, 3)"));
    for (const DocumentKind &kind : documentKinds) {
        if (QLatin1String(kind.header) != QLatin1String("MEDUSKLADISNICE"))
            db.exec(headerInsert(kind, 1, 2026, 1));
        db.exec(lineInsert(kind, 1, 3));
    }
    for (const std::string &fill : fills)
        EXPECT_EQ(count(db, QString::fromStdString(fill)), 1) << fill;
    EXPECT_TRUE(db.scalar(QStringLiteral("SELECT \"POREZ_%\" FROM STAVKE_RASHODA")).isNull());

    for (const EmptyValue &v : values) {
        ASSERT_NO_THROW(db.exec(text(v.insert))) << v.what;
        const QVariant value = db.scalar(text(v.read));
        if (v.expected.isNull())
            EXPECT_TRUE(value.isNull()) << v.what;
        else
            EXPECT_EQ(value.toInt(), v.expected.toInt()) << v.what;
    }
}

// Two statements copy rows without naming the target columns, so the
// columns of the tables stand in the order the statements give them.
TEST(KeysStockdocs, CopiesWithoutColumnListLandInTheirColumns)
{
    velto::test::TempCompany company;
    auto &db = company.db();

    // Preparing a stock-taking: one row per lot, counted quantity preset.
    db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                           "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") VALUES (1, 2026, 3, 7, 4, 2.5, 10)"));
    db.exec(QStringLiteral(
                "INSERT INTO STAVKE_INVENTURA_PRIVREMENO SELECT 1 AS SKLADISTE, 2026 AS GODINA, 8 AS BROJ_INVENTURE, "
                "BROJ_PRIMKE AS BROJ_PRIMKE, SIFRA_ARTIKLA AS SIFRA_ARTIKLA, \"NABAVNA CIJENA\" AS N_CIJENA, "
                "\"VELEPRODAJNA CIJENA\" AS V_CIJENA, KOLICINA AS KNJIZNO_KOLICINA, "
                "\"VELEPRODAJNA CIJENA\"*KOLICINA AS KNJIZNO_VRIJEDNOST, ? AS STVARNO_KOLICINA, "
                "\"VELEPRODAJNA CIJENA\"*? AS STVARNO_VRIJEDNOST, ? AS Multiuser_sifra "
                "FROM NABAVE WHERE SKLADISTE = 1 AND GODINA = 2026"),
        { 5, 5, 9 });
    QSqlQuery counted = db.exec(QStringLiteral(
        "SELECT BROJ_INVENTURE, BROJ_PRIMKE, SIFRA_ARTIKLA, N_CIJENA, V_CIJENA, KNJIZNO_KOLICINA, KNJIZNO_VRIJEDNOST, "
        "STVARNO_KOLICINA, STVARNO_VRIJEDNOST, Multiuser_sifra FROM STAVKE_INVENTURA_PRIVREMENO"));
    ASSERT_TRUE(counted.next());
    const double expected[] = { 8, 3, 7, 2.5, 10, 4, 40, 5, 50, 9 };
    for (int i = 0; i < 10; ++i)
        EXPECT_DOUBLE_EQ(counted.value(i).toDouble(), expected[i]) << counted.record().fieldName(i).toStdString();

    // Copying a posted order into a new one: its lines and the owner's code.
    db.exec(QStringLiteral("INSERT INTO NARUDZBENICE (SKLADISTE, GODINA, BROJ_NARUDZBENICE) VALUES (1, 2026, 4)"));
    db.exec(QStringLiteral("INSERT INTO STAVKE_NARUDZBENICE (SKLADISTE, GODINA, BROJ_NARUDZBENICE, SIFRA_ARTIKLA, "
                           "KOLICINA) VALUES (1, 2026, 4, 7, 2.5)"));
    db.exec(QStringLiteral("INSERT INTO STAVKE_NARUDZBENICE_PRIVREMENO SELECT *, ? AS Multiuser_sifra "
                           "FROM STAVKE_NARUDZBENICE WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_NARUDZBENICE = 4"),
        { 9 });
    QSqlQuery copied = db.exec(QStringLiteral("SELECT SKLADISTE, GODINA, BROJ_NARUDZBENICE, SIFRA_ARTIKLA, KOLICINA, "
                                              "Multiuser_sifra FROM STAVKE_NARUDZBENICE_PRIVREMENO"));
    ASSERT_TRUE(copied.next());
    const double order[] = { 1, 2026, 4, 7, 2.5, 9 };
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(copied.value(i).toDouble(), order[i]) << copied.record().fieldName(i).toStdString();
}

// The transfer window reads its grids by place: field 0 is the line number,
// 4 and 5 the purchase price and value (hidden without the right to see
// them); the correction reads the article, lot and quantity by name. The
// number comes as the text of the window's number field.
TEST(KeysStockdocs, TransferGridsKeepTheirFieldPlaces)
{
    velto::test::TempCompany company;
    auto &db = company.db();
    db.exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV) VALUES (7, 'Vijak')"));
    db.exec(QStringLiteral(
        "INSERT INTO MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE) VALUES (1, 2026, 11), (1, 2026, 12)"));
    const QString columns = QStringLiteral(
        "(SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
        "NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, RBR_STAVKE");
    // A posted line of transfer 12 and one of transfer 11.
    const QString posted
        = QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA %1) VALUES (1, 2026, ?, 7, 3, 4, 2.5, 10, 5, 20, 1)")
              .arg(columns);
    db.exec(posted, { 12 });
    db.exec(posted, { 11 });
    // A line being entered under code 9 and one under code 10.
    const QString entered = QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA_PRIVREMENO %1, Multiuser_sifra) "
                                           "VALUES (1, 2026, 13, 7, 3, 4, 2.5, 10, 5, 20, 2, ?)")
                                .arg(columns);
    db.exec(entered, { 9 });
    db.exec(entered, { 10 });

    struct Grid
    {
        const char *query;
        QVariantMap parameters;
        int lineNumber;
    };
    const Grid grids[] = {
        { "STAVKE_MEDUSKLADISNICE",
            { { QStringLiteral("SIFRA_SKLADISTA"), 1 }, { QStringLiteral("QGodina"), 2026 },
                { QStringLiteral("BROJ_MEDUSKLADISNICE"), QStringLiteral("12") } },
            1 },
        { "STAVKE_MEDUSKLADISNICE_PRIVREMENO", { { QStringLiteral("MULTISIFRA"), 9 } }, 2 },
    };
    for (const Grid &grid : grids) {
        QSqlQuery rows = db.execNamed(velto::db::storedQuery(QLatin1String(grid.query)), grid.parameters);
        ASSERT_TRUE(rows.next()) << grid.query;
        EXPECT_EQ(rows.value(0).toInt(), grid.lineNumber) << grid.query;
        EXPECT_DOUBLE_EQ(rows.value(4).toDouble(), 2.5) << grid.query;
        EXPECT_DOUBLE_EQ(rows.value(5).toDouble(), 10) << grid.query;
        const QSqlRecord record = rows.record();
        EXPECT_EQ(rows.value(record.indexOf(QStringLiteral("artikal"))).toString(), QStringLiteral("Vijak"))
            << grid.query;
        EXPECT_EQ(rows.value(record.indexOf(QStringLiteral("broj primke"))).toInt(), 3) << grid.query;
        EXPECT_DOUBLE_EQ(rows.value(record.indexOf(text("količina"))).toDouble(), 4) << grid.query;
        EXPECT_FALSE(rows.next()) << grid.query << ": lines of another transfer or code";
    }
}

// The recapitulations list every document of the kind with the values of
// its lines; a document without lines still has its row.
TEST(KeysStockdocs, RecapsSumTheLinesOfEachDocument)
{
    velto::test::TempCompany company;
    auto &db = company.db();
    db.exec(QStringLiteral("INSERT INTO RASHODI (SKLADISTE, GODINA, BROJ_RASHODA, DATUM) VALUES (1, 2026, 1, "
                           "'2026-03-02'), (1, 2026, 2, '2026-03-03')"));
    const QString line = QStringLiteral("INSERT INTO STAVKE_RASHODA (SKLADISTE, GODINA, BROJ_RASHODA, SIFRA_ARTIKLA, "
                                        "BROJ_PRIMKE, KOLICINA, NABAVNA_VRIJEDNOST, VRIJEDNOST) VALUES (1, 2026, 1, 7, "
                                        "3, 1, ?, ?)");
    db.exec(line, { 2.0, 3.0 });
    db.exec(line, { 4.0, 5.0 });
    QSqlQuery rows = db.exec(QStringLiteral("SELECT BROJ_RASHODA, NABAVNA_VRIJEDNOST, VRIJEDNOST FROM "
                                            "\"Rekapitulacija rashoda\" WHERE SKLADISTE = 1 AND Godina = 2026 "
                                            "ORDER BY BROJ_RASHODA"));
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toInt(), 1);
    EXPECT_DOUBLE_EQ(rows.value(1).toDouble(), 6);
    EXPECT_DOUBLE_EQ(rows.value(2).toDouble(), 8);
    ASSERT_TRUE(rows.next());
    EXPECT_EQ(rows.value(0).toInt(), 2);
    EXPECT_DOUBLE_EQ(rows.value(2).toDouble(), 0);
    EXPECT_FALSE(rows.next());
}

} // namespace
