/*
 * Provokes failures of the engine and checks the text of the DbError that comes back. The first
 * test breaks files and reads from them; the next two work on a live PostgreSQL session, which a
 * second connection ends; the last hands ready-made engine text to engineMessage and needs no
 * connection. A statement that succeeds where it should fail reaches ADD_FAILURE, so a missing
 * error counts as much as a wrongly worded one.
 */
#include "db/companylocation.h"
#include "db/database.h"
#include "db/enginetext.h"
#include "db/error.h"
#include "db/transaction.h"
#include "support/filedamage.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>

namespace velto {
namespace {

// What the engine says in English reaches the user in Croatian, with the
// name of the file it concerns; opening a file that is no database leaves
// it as it was.
TEST(EngineText, FailuresOfAFileAreSaidInCroatianWithItsName)
{
    VELTO_FILE_COMPANY_ONLY();
    struct Case
    {
        const char *fault;
        // Gets a fresh company and returns the path to open, which need not be the company's own
        // file: the first two cases put another file beside it.
        std::function<QString(test::TempCompany &)> make;
        const char *query;
        // A part of the message, not the whole of it; the file's name is checked apart.
        const char *says;
    };
    const Case cases[] = {
        {"a text file",
         [](test::TempCompany &c) {
             const QString path = c.dir() + QStringLiteral("/cjenik.mdb");
             QFile file(path);
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             // 23 bytes 200 times make 4600, well past the 100-byte header by which SQLite knows
             // its files. The QFile closes as the lambda returns, so the text is on disk before
             // the test reads the bytes.
             file.write(QByteArray("Cjenik za 2026. godinu\n").repeated(200));
             return path;
         },
         "SELECT COUNT(*) FROM sqlite_master", "nije baza podataka"},
        {"zero bytes",
         [](test::TempCompany &c) {
             const QString path = c.dir() + QStringLiteral("/nova.mdb");
             QFile file(path);
             // Opening for writing is enough to create the file with no bytes in it. SQLite by
             // itself takes such a file for a new, empty database and would count 0 tables, so the
             // refusal has to come from the layer above it.
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             return path;
         },
         "SELECT COUNT(*) FROM sqlite_master", "je prazna"},
        {"broken table pages",
         [](test::TempCompany &c) {
             test::fillArticles(c.path(), 300);
             // Done after the articles are filled in, so that the table has rows to lose. The
             // query sums the lengths of the names because that makes the engine read the rows; a
             // plain count could be answered from an index.
             test::overwritePages(c.path(), QStringLiteral("ARTIKLI"), 3);
             return c.path();
         },
         "SELECT SUM(LENGTH(NAZIV)) FROM ARTIKLI", "je oštećena"},
        {"a table missing",
         [](test::TempCompany &c) {
             // The unnamed Database is destroyed at the end of this statement, so its connection
             // is gone before the file is opened for the check.
             db::Database(c.path()).exec(QStringLiteral("DROP TABLE SKLADISTA"));
             return c.path();
         },
         "SELECT COUNT(*) FROM SKLADISTA", "nema tablice SKLADISTA"},
        {"a column missing",
         [](test::TempCompany &c) { return c.path(); }, "SELECT STARI_NAZIV FROM ARTIKLI", "nema stupca STARI_NAZIV"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fault);
        // A company for each case, so that the damage of one does not reach the next.
        test::TempCompany company;
        const QString path = c.make(company);
        const QString name = path.section(u'/', -1);
        // Taken after the damage is done and before the file is opened: the comparison at the end
        // covers the opening and the query alone.
        const QByteArray before = test::fileBytes(path);
        try {
            // The error may come from the opening or from the query, so both stand in the try.
            // Leaving the block destroys db, and the file is closed when its bytes are compared.
            db::Database db(path, db::Database::Kind::Standalone);
            db.scalar(QString::fromUtf8(c.query));
            ADD_FAILURE() << "read";
        } catch (const db::DbError &error) {
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(name)) << error.message().toStdString();
            // SQLite's own sentences, such as "file is not a database", hold this word, the
            // Croatian ones do not: finding it means that English text came through.
            EXPECT_FALSE(error.message().contains(QStringLiteral("database"))) << error.message().toStdString();
        }
        EXPECT_EQ(test::fileBytes(path), before) << "opening changes nothing, an empty file stays empty";
    }
}

// On a server the same failures, and a connection lost in the middle of
// work, are said in Croatian with the database's name or the server's.
TEST(EngineText, FailuresOfAServerCompanyAreSaidInCroatian)
{
    test::TempCompany company;
    // The skip also keeps the dereference of serverAddress() below to a company that has a server.
    if (!company.db().onServer())
        GTEST_SKIP() << "a server company's own behaviour";
    const db::ServerAddress address = *company.location().serverAddress();
    const QString database = address.database;
    const struct
    {
        const char *query;
        // The names are in small letters because PostgreSQL folds unquoted names: STARI_ARTIKLI in
        // the query is stari_artikli to the server.
        QString says;
    } cases[] = {
        {"SELECT COUNT(*) FROM STARI_ARTIKLI", QStringLiteral("U bazi podataka %1 nema tablice stari_artikli.").arg(database)},
        {"SELECT STARI_NAZIV FROM ARTIKLI", QStringLiteral("U bazi podataka %1 nema stupca stari_naziv.").arg(database)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        try {
            company.db().scalar(QString::fromUtf8(c.query));
            ADD_FAILURE() << "read";
        } catch (const db::DbError &error) {
            EXPECT_TRUE(error.message().endsWith(c.says)) << error.message().toStdString();
        }
    }

    // Another session ends this one, as a server restarting would.
    const QVariant session = company.db().scalar(QStringLiteral("SELECT pg_backend_pid()"));
    // The session's number had to be asked over the session itself, the ending goes over another
    // connection. The company's own connection meets the cut with its next statement.
    company.openAnother()->scalar(QStringLiteral("SELECT pg_terminate_backend(?)"), {session});
    try {
        company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI"));
        ADD_FAILURE() << "read after the connection was lost";
    } catch (const db::DbError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("Veza s poslužiteljem %1 je prekinuta").arg(address.host)))
            << error.message().toStdString();
    }
}

// Once the server has ended the connection, every later statement, of
// whatever kind, still says that the connection is cut: never an empty
// engine text.
TEST(EngineText, EveryFailureAfterACutConnectionNamesTheCut)
{
    test::TempCompany company;
    if (!company.db().onServer())
        GTEST_SKIP() << "a server company's own behaviour";
    const QString host = company.location().serverAddress()->host;
    db::Database &db = company.db();
    const QVariant session = db.scalar(QStringLiteral("SELECT pg_backend_pid()"));
    company.openAnother()->scalar(QStringLiteral("SELECT pg_terminate_backend(?)"), {session});
    const struct
    {
        const char *statement;
        // A function and not a text, because the cases go through different calls of Database, and
        // one merely begins a Transaction.
        std::function<void()> run;
    } statements[] = {
        {"a read", [&] { db.scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI")); }},
        {"a read with values", [&] { db.scalar(QStringLiteral("SELECT NAZIV FROM ARTIKLI WHERE SIFRA = ?"), {1}); }},
        {"the same read again", [&] { db.scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI")); }},
        {"a lone write", [&] { db.exec(QStringLiteral("DELETE FROM ARTIKLI WHERE SIFRA = ?"), {1}); }},
        {"a new row", [&] { db.insert(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {QStringLiteral("X")}); }},
        {"a transaction", [&] { db::Transaction transaction(db); }},
        {"a scrolling read", [&] { db.select(QStringLiteral("SELECT * FROM SKLADISTA WHERE SIFRA > ?"), {0}); }},
    };
    // All run on the one cut connection, in this order: the first read meets the fresh cut, those
    // after it a connection that has already failed.
    for (const auto &s : statements) {
        SCOPED_TRACE(s.statement);
        try {
            s.run();
            ADD_FAILURE() << "ran through a cut connection";
        } catch (const db::DbError &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("Veza s poslužiteljem %1 je prekinuta").arg(host)))
                << error.message().toStdString() << " / " << error.detail().toStdString();
            EXPECT_EQ(error.cause(), db::DbError::Cause::ConnectionLost);
        }
    }
}

// A server set to speak another language is still understood by the code
// its driver gives after the text.
TEST(EngineText, AServerIsUnderstoodByItsCodeInAnyLanguage)
{
    const db::CompanyLocation company
        = db::CompanyLocation::fromText(QStringLiteral("postgresql://ana@db.lan:5432/firma"));
    const struct
    {
        // The text as the driver gives it: the server's sentence, a line break, then the
        // five-character SQLSTATE in brackets. 42P01, an undefined table, must lead to "nema
        // tablice" although the sentence is French.
        const char *engineText;
        QString says;
    } cases[] = {
        {"FEHLER:  Anweisung wegen Sperrzeitüberschreitung abgebrochen\n(55P03)", QStringLiteral("Baza je u upotrebi: ")},
        {"FATAL:  Verbindung wird abgebrochen\n(57P01)", QStringLiteral("Veza s poslužiteljem db.lan je prekinuta")},
        {"ERREUR:  la relation « stari » n'existe pas\n(42P01)", QStringLiteral("U bazi podataka firma nema tablice")},
        {"ERROR:  deadlock detected\n(40P01)", QStringLiteral("Drugi korisnik istodobno je mijenjao iste podatke na "
                                                             "poslužitelju db.lan")},
    };
    for (const auto &c : cases)
        EXPECT_TRUE(db::engineMessage(QString::fromUtf8(c.engineText), company).startsWith(c.says)) << c.engineText;
}

} // namespace
} // namespace velto
