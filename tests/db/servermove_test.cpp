#include "db/companylocation.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/documenttaxsumkeeping.h"
#include "db/error.h"
#include "db/serveraddress.h"
#include "db/servercompany.h"
#include "db/servermove.h"
#include "db/stagedcompany.h"
#include "db/transaction.h"
#include "support/helperprocess.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>

#include <atomic>

using velto::db::Database;
using velto::test::TempCompany;

namespace {

// A company file with rows in several tables, moved to a database of the
// tests' server that the fixture drops again.
class MoveToServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("VELTO_TEST_SERVER"))
            GTEST_SKIP() << "no test server";
        static std::atomic<int> counter{0};
        address = *velto::db::CompanyLocation::fromText(velto::test::testServerAddress(
            QStringLiteral("velto_move_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter))).serverAddress();
        velto::db::rememberServerPassword(address, qEnvironmentVariable("VELTO_TEST_PASSWORD"));
        fillFile();
    }

    void TearDown() override
    {
        if (!address.database.isEmpty())
            velto::db::dropServerCompany(address);
    }

    void fillFile()
    {
        Database &db = file.db();
        velto::db::Transaction tx(db);
        for (const char *name : {"Šećerana Županja d.d.", "Čakovečki mlinovi", "Đuro Đaković", "Ljubičić i sinovi"})
            db.exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, MJESTO) VALUES (?, ?)"),
                    {QString::fromUtf8(name), QStringLiteral("Osijek")});
        // A number given away and its row deleted since: the file numbers on past it.
        db.exec(QStringLiteral("INSERT INTO PARTNERI (SIFRA, NAZIV) VALUES (500, 'Obrisani')"));
        db.exec(QStringLiteral("DELETE FROM PARTNERI WHERE SIFRA = 500"));
        db.exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV, CIJENA_U_VALUTI) VALUES (?, ?, ?)"),
                {41, QStringLiteral("Džem od šljiva"), 12.34});
        db.exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, CIJENA_U_VALUTI) VALUES (?, ?)"),
                {QStringLiteral("Ćevapi"), 0.1 + 0.2});
        db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\") "
                               "VALUES (1, 1, 2026, 7, '2026-12-17', 1)"));
        for (int article : {41, 42})
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                   "BROJ_PRIMKE, KOLICINA) VALUES (1, 1, 2026, 7, 'ART', ?, 0, 2.5)"),
                    {article});
        db.exec(QStringLiteral("INSERT INTO RACUNI_DETALJNO_LINKED (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", "
                               "\"VEC PLACENO\") VALUES (1, 1, 2026, 7, 12.5)"));
        db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DETALJNO_LINKED (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                               "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA) VALUES (1, 1, 2026, 7, 'ART', 41, 0, 2.5)"));
        tx.commit();
    }

    // Every table of one file with its count of rows.
    static QList<QPair<QString, qint64>> counts(const QString &path)
    {
        Database db(path, Database::Kind::Standalone);
        QList<QPair<QString, qint64>> result;
        QSqlQuery tables = db.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                  "AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"));
        while (tables.next()) {
            const QString table = tables.value(0).toString();
            result.append({table, db.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toLongLong()});
        }
        return result;
    }

    TempCompany file{TempCompany::Place::File};
    velto::db::ServerAddress address;
};

TEST_F(MoveToServer, EveryRowArrivesAndNumberingGoesOn)
{
    const auto companyCounts = counts(file.path());
    const auto detailCounts = counts(file.detailPath());
    // Each table is told as its copy begins, with the tables done before it.
    struct Told final : velto::db::Progress
    {
        void step(const QString &what) override { steps << what; }
        void count(qint64 done, qint64 total) override
        {
            EXPECT_EQ(done, counts.size());
            EXPECT_EQ(total, qint64(companyTables + detailTables));
            counts << done;
        }
        std::size_t companyTables = 0, detailTables = 0;
        QStringList steps;
        QList<qint64> counts;
    } told;
    // The kept sums by tax group are summed anew on the server, not copied:
    // a file's that went wrong do not go with it.
    told.companyTables = companyCounts.size() - 1;
    told.detailTables = detailCounts.size();
    file.db().exec(QStringLiteral("UPDATE DOKUMENTI_PO_GRUPAMA_POREZA SET NABAVNA = 99"));
    velto::db::moveCompanyToServer(file.path(), address, told);
    ASSERT_EQ(told.steps.size(), companyCounts.size() - 1 + detailCounts.size());
    EXPECT_FALSE(told.steps.contains(QStringLiteral("Premještanje baze na poslužitelj: DOKUMENTI_PO_GRUPAMA_POREZA")));
    EXPECT_TRUE(told.steps.contains(QStringLiteral("Premještanje baze na poslužitelj: PARTNERI")));
    EXPECT_EQ(told.counts.last(), qint64(told.steps.size()));

    Database server(address.toString());
    for (const auto &[table, rows] : companyCounts)
        EXPECT_EQ(server.scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toLongLong(), rows) << qPrintable(table);
    for (const auto &[table, rows] : detailCounts)
        EXPECT_EQ(server.scalar(QStringLiteral("SELECT COUNT(*) FROM %1_LINKED").arg(table)).toLongLong(), rows) << qPrintable(table);

    EXPECT_EQ(server.scalar(QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE NAZIV = ?"),
                            {QStringLiteral("Đuro Đaković")}).toInt(),
              file.db().scalar(QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE NAZIV = ?"),
                               {QStringLiteral("Đuro Đaković")}).toInt());
    // Croatian names are found regardless of case, as in the file.
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI WHERE ") + croatianKey(QStringLiteral("NAZIV"))
                                + QStringLiteral(" = ") + croatianKey(QStringLiteral("?")),
                            {QStringLiteral("ŠEĆERANA ŽUPANJA D.D.")}).toInt(), 1);
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT CIJENA_U_VALUTI FROM ARTIKLI WHERE NAZIV = ?"),
                            {QStringLiteral("Ćevapi")}).toDouble(), 0.1 + 0.2);
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT SIFRA FROM ARTIKLI WHERE NAZIV = ?"),
                            {QStringLiteral("Džem od šljiva")}).toInt(), 41);
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT \"VEC PLACENO\" FROM RACUNI_DETALJNO_LINKED")).toDouble(), 12.5);
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM STAVKE_RACUNA")).toDouble(), 5.0);
    EXPECT_TRUE(velto::db::documentTaxSumsApart(server).isEmpty());
    EXPECT_FALSE(velto::db::keepDocumentTaxSums(server)) << "the server's own stamp came with the sums";
    server.exec(QStringLiteral("DELETE FROM STAVKE_RACUNA WHERE SIFRA = 41"));
    EXPECT_TRUE(velto::db::documentTaxSumsApart(server).isEmpty()) << "the server's triggers are on again";

    // The file is left as it was.
    EXPECT_EQ(counts(file.path()), companyCounts);
    EXPECT_EQ(counts(file.detailPath()), detailCounts);

    // New rows are numbered past every number the file gave, as the file
    // itself numbers them.
    for (const char *table : {"PARTNERI", "ARTIKLI"}) {
        const QString insert = QStringLiteral("INSERT INTO %1 (NAZIV) VALUES ('Novi')").arg(QLatin1String(table));
        const qint64 onServer = server.insert(insert);
        EXPECT_EQ(onServer, file.db().insert(insert)) << table;
        EXPECT_GE(onServer, 42) << table;
    }
}

// A text an old program wrote into a number column: the server refuses
// it, the user learns which row and column, and nothing is left behind.
TEST_F(MoveToServer, RefusedValueIsToldAndNoDatabaseIsLeft)
{
    file.db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_A = 'dvanaest' WHERE SIFRA = 41"));
    try {
        velto::db::moveCompanyToServer(file.path(), address);
        FAIL() << "moved";
    } catch (const velto::db::DbError &error) {
        for (const char *part : {"ARTIKLI", "SIFRA = 41", "GRUPA_A", "dvanaest"})
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(part))) << part << " " << error.message().toStdString();
    }
    EXPECT_FALSE(velto::db::serverCompanyExists(address));
    EXPECT_EQ(file.db().scalar(QStringLiteral("SELECT GRUPA_A FROM ARTIKLI WHERE SIFRA = 41")).toString(),
              QStringLiteral("dvanaest"));
}

// The rows go in one stream, each value as the file holds it: texts with
// tabs, line ends and backslashes, nulls, bytes, a fraction in a whole-
// number column rounded as a bound value is. A table large enough for its
// keys, links and indexes to be built after its rows has every one of them
// again, as a company made on the server has.
TEST_F(MoveToServer, ValuesArriveAsTheyAreAndALargeTableKeepsItsStructure)
{
    Database &db = file.db();
    const QStringList texts { QStringLiteral("Tab\tu nazivu"), QStringLiteral("Dva\nretka\r"),
                              QStringLiteral("Kosa \\ crta \\N") };
    for (const QString &text : texts)
        db.exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV, MJESTO) VALUES (?, NULL)"), {text});
    const QByteArray logo("\x00\x01\\\t\xff", 5);
    db.exec(QStringLiteral("UPDATE PODACI_FIRME SET Logo = ?"), {logo});
    db.exec(QStringLiteral("INSERT INTO RASHODI (SKLADISTE, GODINA, BROJ_RASHODA) VALUES (1, 2026, 1), (1, 2026, 2)"));
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12000) "
                           "INSERT INTO STAVKE_RASHODA (SKLADISTE, GODINA, BROJ_RASHODA, SIFRA_ARTIKLA, KOLICINA) "
                           "SELECT 1, 2026, 1 + i % 2, i, i * 0.5 FROM n"));
    db.exec(QStringLiteral("UPDATE STAVKE_RASHODA SET SIFRA_ARTIKLA = 2.5 WHERE SIFRA_ARTIKLA = 2"));

    // The structure of the same tables in a company made on the server.
    const auto structure = [](const velto::db::ServerAddress &where) {
        Database server(where.toString(), Database::Kind::Standalone);
        QStringList parts;
        QSqlQuery q = server.exec(QStringLiteral(
            "SELECT pg_get_indexdef(indexrelid) FROM pg_index WHERE indrelid IN "
            "(CAST('stavke_rashoda' AS regclass), CAST('rashodi' AS regclass)) UNION ALL "
            "SELECT conname || ' ' || pg_get_constraintdef(oid) FROM pg_constraint WHERE conrelid IN "
            "(CAST('stavke_rashoda' AS regclass), CAST('rashodi' AS regclass)) ORDER BY 1"));
        while (q.next())
            parts << q.value(0).toString();
        return parts;
    };
    velto::db::ServerAddress made = address;
    made.database += QStringLiteral("_made");
    velto::db::createServerCompany(made);
    const QStringList expected = structure(made);
    velto::db::dropServerCompany(made);

    velto::db::moveCompanyToServer(file.path(), address);
    Database server(address.toString());
    for (const QString &text : texts)
        EXPECT_EQ(server.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI WHERE NAZIV = ? AND MJESTO IS NULL"), {text})
                      .toInt(),
                  1)
            << text.toStdString();
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT Logo FROM PODACI_FIRME")).toByteArray(), logo);
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RASHODA")).toInt(), 12000);
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM STAVKE_RASHODA")).toDouble(), 12000 * 12001 / 4.0);
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RASHODA WHERE SIFRA_ARTIKLA = 3")).toInt(), 2);
    EXPECT_FALSE(expected.isEmpty());
    EXPECT_EQ(structure(address), expected);
}

// A line of a large table whose document is not in the file (an old
// program checked no links): the link, checked once every row is there,
// refuses it and nothing is left behind.
TEST_F(MoveToServer, ALargeTablesLineWithoutItsDocumentIsRefused)
{
    Database &db = file.db();
    db.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    db.exec(QStringLiteral("INSERT INTO RASHODI (SKLADISTE, GODINA, BROJ_RASHODA) VALUES (1, 2026, 1)"));
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12000) "
                           "INSERT INTO STAVKE_RASHODA (SKLADISTE, GODINA, BROJ_RASHODA, SIFRA_ARTIKLA) "
                           "SELECT 1, 2026, CASE WHEN i = 7000 THEN 9 ELSE 1 END, i FROM n"));
    EXPECT_THROW(velto::db::moveCompanyToServer(file.path(), address), velto::db::DbError);
    EXPECT_FALSE(velto::db::serverCompanyExists(address));
}

// A move killed halfway leaves nothing under the database's name, and the
// file as it was; the next move into that name clears what the killed one
// left and succeeds.
TEST_F(MoveToServer, AKilledMoveLeavesTheNameFree)
{
    const QString stepOfPartners = QStringLiteral("Premještanje baze na poslužitelj: PARTNERI");
    for (const QString &killAt : {stepOfPartners, QStringLiteral("Premještanje baze na poslužitelj: RACUNI")}) {
        SCOPED_TRACE(killAt.toStdString());
        QFile company(file.path());
        ASSERT_TRUE(company.open(QIODevice::ReadOnly));
        const QByteArray before = company.readAll();
        company.close();
        velto::test::HelperProcess helper(QStringLiteral(VELTO_COMPANY_HELPER),
                                          {QStringLiteral("move"), file.path(), address.toString(), killAt});
        ASSERT_TRUE(helper.process().waitForFinished(60000));
        EXPECT_EQ(helper.process().exitStatus(), QProcess::CrashExit) << helper.process().readAll().toStdString();
        EXPECT_FALSE(velto::db::serverCompanyExists(address));
        ASSERT_TRUE(company.open(QIODevice::ReadOnly));
        EXPECT_EQ(company.readAll(), before);
        company.close();
    }
    velto::db::moveCompanyToServer(file.path(), address);
    Database server(address.toString());
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI")).toInt(),
              file.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI")).toInt());
    EXPECT_FALSE(velto::db::serverCompanyExists(
        *velto::db::buildingLocation(velto::db::CompanyLocation::server(address)).serverAddress()));
}

// A company whose detail file is gone still moves; the user is told that
// its detail tables stay empty.
TEST_F(MoveToServer, MissingDetailFileIsToldAndItsTablesStayEmpty)
{
    const int partners = file.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI")).toInt();
    ASSERT_TRUE(QFile::remove(file.detailPath()));
    const QStringList notes = velto::db::moveCompanyToServer(file.path(), address);
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes.first().contains(QStringLiteral("firma.det"))) << notes.first().toStdString();
    Database server(address.toString());
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI")).toInt(), partners);
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI_DETALJNO_LINKED")).toInt(), 0);
}

// A name already taken on the server is somebody's company: it is refused
// and kept as it is.
TEST_F(MoveToServer, TakenNameIsRefusedAndTheDatabaseThereKept)
{
    if (!velto::test::onTestServer())
        GTEST_SKIP() << "the other company lives on the server run's server";
    TempCompany other;
    other.db().exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES ('Drugo')"));
    const velto::db::ServerAddress taken = *other.location().serverAddress();
    EXPECT_THROW(velto::db::moveCompanyToServer(file.path(), taken), velto::db::DbError);
    EXPECT_EQ(other.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV = 'Drugo'")).toInt(), 1);
}

} // namespace

namespace {

TEST(ServerDatabaseName, FileNameInPlainSmallLetters)
{
    const struct
    {
        const char *file;
        const char *name;
    } cases[] = {
        {"/firme/firma.mdb", "firma"},
        {"/firme/Čakovec 2026.mdb", "cakovec_2026"},
        {"/firme/Đurđevac--ŽUPA.mdb", "durdevac_zupa"},
        {"/firme/#.mdb", "velto"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(velto::db::serverDatabaseNameFor(QString::fromUtf8(c.file)), QString::fromUtf8(c.name)) << c.file;
}

} // namespace
