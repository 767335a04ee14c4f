/*
 * Checks a freshly made company for its startup tables, for the linked names that reach a second
 * database file through the company's connection, and for the errors given when that file is
 * damaged. writeLinkedRows puts one row under each of three linked names; one test reads them back
 * through those names, another by opening the detail file on its own. Each test works on a
 * TempCompany of its own, or on a copied settings file, so rows written by one are not counted by
 * another.
 */
#include "db/catalog.h"
#include "db/detaillinks.h"
#include "db/error.h"
#include "db/transaction.h"
#include "support/filedamage.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>

#include <functional>

using velto::db::Database;

namespace {

using velto::db::hasTable;

// Rows written under the linked names of the detail tables.
void writeLinkedRows(Database &db)
{
    // One transaction spans the three inserts, so a failing one leaves none of the rows behind.
    // The rows share the values 1, 1, 2026 and 7, which the tests then look for.
    velto::db::Transaction tx(db);
    db.exec(QStringLiteral("INSERT INTO RACUNI_DETALJNO_LINKED (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"VEC PLACENO\") "
                           "VALUES (?, ?, ?, ?, ?)"),
            {1, 1, 2026, 7, 12.5});
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DETALJNO_LINKED (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                           "TIP_STAVKE, SIFRA, BROJ_PRIMKE) VALUES (?, ?, ?, ?, 'ART', 5, 0)"),
            {1, 1, 2026, 7});
    db.exec(QString::fromUtf8("INSERT INTO NAPLATA_DETALJNO_LINKED (\"Skladište\", IRA, Godina, \"Broj računa\", Tip) "
                              "VALUES (?, ?, ?, ?, ?)"),
            {1, 1, 2026, 7, QStringLiteral("G")});
    tx.commit();
}

TEST(CompanyTemplate, OpensWithStartupTables)
{
    velto::test::TempCompany company;
    for (const char *table : {"Konfiguracija", "KORISNICI", "SKLADISTA", "PODACI_FIRME", "Multiuser", "VALUTE"})
        EXPECT_TRUE(hasTable(company.db(), QString::fromLatin1(table))) << table;
}

TEST(CompanyTemplate, SettingsDatabaseHasUniqueNames)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VeltoConfig.cfg"));
    ASSERT_TRUE(QFile::copy(velto::test::programDir() + QStringLiteral("/VeltoConfig.cfg"), path));
    // QFile::copy carries the permissions of its source over to the copy. Without this step a
    // write-protected source would give a file the inserts below can't write to.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Database settings(path, Database::Kind::Standalone);
    const QString insert = QStringLiteral("INSERT INTO Konfiguracija (Naziv, Vrijednost) VALUES (?, ?)");
    settings.exec(insert, {QStringLiteral("Novi ključ"), QStringLiteral("True")});
    // The value differs from the first insert, so it is the repeated name alone that gets refused.
    EXPECT_THROW(settings.exec(insert, {QStringLiteral("Novi ključ"), QStringLiteral("False")}), velto::db::DbError);
}

// Rows written under the linked names land in the detail database file and
// are read back through the same names.
TEST(DetailDatabase, LinkedNamesReachDetailTables)
{
    velto::test::TempCompany company;
    Database &db = company.db();
    writeLinkedRows(db);
    // Defaults of the detail table hold for columns not given.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT KOLICINA FROM STAVKE_RACUNA_DETALJNO_LINKED")).toDouble(), 0.0);

    // The update and the delete go through the linked names too, so these names must accept
    // changes to existing rows as well as new ones: 12.5 becomes 20.0, and the one payment row
    // goes.
    db.exec(QStringLiteral("UPDATE RACUNI_DETALJNO_LINKED SET \"VEC PLACENO\" = ? WHERE \"BROJ RACUNA\" = ?"), {20.0, 7});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT \"VEC PLACENO\" FROM RACUNI_DETALJNO_LINKED")).toDouble(), 20.0);

    db.exec(QStringLiteral("DELETE FROM NAPLATA_DETALJNO_LINKED WHERE Tip = ?"), {QStringLiteral("G")});
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM NAPLATA_DETALJNO_LINKED")).toInt(), 0);
}

TEST(DetailDatabase, LinkedRowsLiveInTheDetailFile)
{
    VELTO_FILE_COMPANY_ONLY();
    velto::test::TempCompany company;
    writeLinkedRows(company.db());
    // The plain table name must be absent from the company's database, otherwise the rows could
    // have landed there and the test would prove nothing about the detail file.
    EXPECT_FALSE(hasTable(company.db(), QStringLiteral("RACUNI_DETALJNO")));
    Database detail(company.detailPath(), Database::Kind::Standalone);
    EXPECT_EQ(detail.scalar(QStringLiteral("SELECT \"VEC PLACENO\" FROM RACUNI_DETALJNO WHERE \"BROJ RACUNA\" = 7"))
                  .toDouble(),
              12.5);
    EXPECT_EQ(detail.scalar(QStringLiteral("SELECT COUNT(*) FROM NAPLATA_DETALJNO")).toInt(), 1);
}

TEST(DetailDatabase, KeyOfDetailTableStillRefusesDuplicates)
{
    velto::test::TempCompany company;
    const QString insert = QStringLiteral(
        "INSERT INTO RACUNI_DETALJNO_LINKED (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (1, 1, 2026, 1)");
    // The first insert stands outside EXPECT_THROW, so an error here fails the test and isn't
    // mistaken for the refusal of the duplicate.
    company.db().exec(insert);
    EXPECT_THROW(company.db().exec(insert), velto::db::DbError);
}

TEST(DetailDatabase, StoredLinkPointsElsewhere)
{
    VELTO_FILE_COMPANY_ONLY();
    velto::test::TempCompany company;
    const QString moved = company.dir() + QStringLiteral("/drugo.det");
    // The copy is taken before any row is written, so both files start with the same tables and
    // the insert below shows which of them the link reaches.
    ASSERT_TRUE(QFile::copy(company.detailPath(), moved));
    velto::db::linkDetailDatabase(company.db(), moved);
    company.db().exec(QStringLiteral(
        "INSERT INTO RACUNI_DETALJNO_LINKED (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (1, 1, 2026, 1)"));

    // A new connection follows the stored link.
    auto again = company.openAnother();
    EXPECT_EQ(again->scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI_DETALJNO_LINKED")).toInt(), 1);
    // Counting in the file linked at first shows that the row went to the new file alone: 1 row
    // there, 0 here.
    Database original(company.detailPath(), Database::Kind::Standalone);
    EXPECT_EQ(original.scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI_DETALJNO")).toInt(), 0);
}

// A damaged detail database is named, never taken for the company file,
// so that the user restores the file that is broken: when the company
// opens and when its pages are read.
TEST(DetailDatabase, DamageOfTheDetailFileIsToldOfIt)
{
    VELTO_FILE_COMPANY_ONLY();
    // ReadWrite keeps the rest of the file, where WriteOnly by itself would cut it to nothing. The
    // file closes as the lambda returns, so the bytes are written out before the database is
    // opened again. A failed ASSERT_TRUE leaves the lambda only, not the test.
    const auto overwrite = [](const QString &path, qint64 at, qint64 bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(at);
        file.write(QByteArray(bytes, 'x'));
    };
    // The first case covers bytes 0 to 99; the second starts at 100 and ends at 3099, leaving the
    // first 100 bytes as they were. The third picks its place by table name.
    const struct
    {
        const char *damage;
        std::function<void(const QString &)> make;
    } cases[] = {
        {"its header written over", [&](const QString &det) { overwrite(det, 0, 100); }},
        {"its first page broken", [&](const QString &det) { overwrite(det, 100, 3000); }},
        {"a page of a table broken",
         [](const QString &det) { velto::test::overwritePages(det, QStringLiteral("RACUNI_DETALJNO"), 1); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.damage);
        // Each case damages a company of its own, so the damage of one can't be the cause of
        // another's error.
        velto::test::TempCompany company(velto::test::TempCompany::Place::File);
        {
            // This connection closes at the end of the block, before the file is damaged. The read
            // further down has to open the company anew and can't be answered from pages this
            // connection still held.
            Database db(company.path());
            velto::db::Transaction transaction(db);
            // 200 rows with 100 characters each make some 20,000 characters of names, so the table
            // takes up far more than a few short rows would.
            for (int broj = 1; broj <= 200; ++broj)
                db.exec(QStringLiteral("INSERT INTO RACUNI_DETALJNO_LINKED (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", "
                                       "\"ISPORUKA NAZIV\") VALUES (1, 1, 2026, ?, ?)"),
                        {broj, QString(100, u'k')});
            transaction.commit();
        }
        c.make(company.detailPath());
        // Opening and reading share one try block, since the damage may show at either step. If
        // neither throws, ADD_FAILURE records it and the loop goes on to the next case.
        try {
            Database db(company.path());
            db.scalar(QStringLiteral("SELECT MAX(\"ISPORUKA NAZIV\") FROM RACUNI_DETALJNO_LINKED"));
            ADD_FAILURE() << "read";
        } catch (const velto::db::DbError &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("Datoteka stavki"))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QStringLiteral("firma.det"))) << error.message().toStdString();
            EXPECT_FALSE(error.message().contains(QStringLiteral("firma.mdb"))) << error.message().toStdString();
        }
    }
}

} // namespace
