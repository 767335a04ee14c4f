/*
 * Exercises the upkeep of a company database: compaction, the program's and the database's
 * passwords, and packing a copy into a cabinet archive. Compaction and archiving run on real
 * temporary companies, held in a file or on a server, and the results are read back through fresh
 * queries or the gcab tool. The password changes take their questions and their storage as
 * callables, so scripted answers and small stores stand in for dialogs and settings. Refusals
 * arrive as Error with an exact text, while a cancelled question changes nothing and raises no
 * error.
 */
#include "admin/maintenance.h"
#include "core/passwordhash.h"
#include "db/companylocation.h"
#include "db/database.h"
#include "db/error.h"
#include "state/programstate.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>

#include <deque>

using namespace velto;

namespace {

// Compaction for one instance removes the lines tagged with other codes from these tables and
// keeps its own.
const QStringList otherInstancesTables = {
    "STAVKE_INVENTURA_PRIVREMENO",      "STAVKE_IZMJENA_CIJENA_PRIVREMENO",
    "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE_PRIVREMENO", "STAVKE_MALOPRODAJNE_PRIMKE_PRIVREMENO",
    "STAVKE_MEDUSKLADISNICA_PRIVREMENO", "STAVKE_NARUDZBENICE_PRIVREMENO",
    "STAVKE_PRIMKE_PRIVREMENO",         "STAVKE_RACUNA_PRIVREMENO",
    "STAVKE_RADNIH_NALOGA_PRIVREMENO",  "STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO",
    "STAVKE_REZERVACIJA_PRIVREMENO",    "STAVKE_SPECIFIKACIJA_PRIVREMENO",
    "INVENTURE_PRIVREMENO",
};
// A temporary table outside the cleanup: its lines stay.
const QString untouchedTable = QStringLiteral("STAVKE_RASHODA_PRIVREMENO");

// A line of the table tagged with the code: every required column gets 1.
void addTemporaryLine(db::Database &db, const QString &table, int code)
{
    // The tag goes in first with its real code; the loop then adds whatever else the table insists
    // on.
    QStringList columns{QStringLiteral("Multiuser_sifra")};
    QVariantList values{code};
    // Each row describes one column: field 1 is its name and field 3 its NOT NULL flag.
    QSqlQuery info = db.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (info.next()) {
        const QString column = info.value(1).toString();
        // The tag column is already in the list, and naming it twice would spoil the INSERT.
        // SQLite ignores case in column names, so the comparison does too.
        if (info.value(3).toBool() && column.compare(u"Multiuser_sifra", Qt::CaseInsensitive) != 0) {
            columns << column;
            values << 1;
        }
    }
    // One placeholder for each column, so three columns give "?,?,?". Table and column names
    // cannot be bound and are put into the text.
    const QString marks = QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(','));
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QLatin1Char(',')), marks), values);
}

int count(db::Database &db, const QString &table, const QString &where = QStringLiteral("1"))
{
    // In SQLite the default condition 1 is true for every row, so leaving it out counts the whole
    // table.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where)).toInt();
}

// Answers the password questions in turn and records them; nullopt cancels.
struct ScriptedAnswers
{
    // Must hold at least as many answers as there will be questions, because front() on an empty
    // deque is undefined.
    std::deque<std::optional<QString>> answers;
    QStringList asked;

    // The returned callable keeps a pointer to this object, so the object must outlive it and must
    // not be moved meanwhile.
    admin::PasswordPrompt prompt()
    {
        return [this](const QString &question) {
            // Recorded before the answer is taken, so a question that gets cancelled still counts
            // as asked.
            asked << question;
            std::optional<QString> answer = answers.front();
            answers.pop_front();
            return answer;
        };
    }
};

const QString oldQuestion = QStringLiteral("Upišite stari password");
const QString newQuestion = QStringLiteral("Upišite novi password");
const QString wrongOld = QStringLiteral("Neispravan stari password! Nije Vam omogućeno mijenjanje passworda.");

} // namespace

TEST(KompaktirajBazu, KeepsOnlyThisInstancesTemporaryLinesAndTheData)
{
    VELTO_FILE_COMPANY_ONLY();
    test::TempCompany company;
    {
        // The connection lives in this block so that it is closed before compaction, which refuses
        // a file that is open elsewhere.
        auto db = company.openAnother();
        for (int code : {1, 2, 3})
            db->exec(QStringLiteral("INSERT INTO Multiuser (SIFRA) VALUES (?)"), {code});
        // Every table gets a line of instance 2 and one of instance 3. After compaction for 2, the
        // listed tables must be down to one line and the untouched one must still have both.
        for (const QString &table : otherInstancesTables + QStringList{untouchedTable})
            for (int code : {2, 3})
                addTemporaryLine(*db, table, code);
        db->exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = ?"), {QStringLiteral("Zadržana d.o.o.")});
    }

    // The second argument is the code of the instance whose lines stay.
    admin::KompaktirajBazu(company.location(), 2);

    EXPECT_FALSE(QFile::exists(QFileInfo(company.path()).dir().filePath(QStringLiteral("COMPACT.MDB"))));
    db::Database &db = company.db();
    EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    for (const QString &table : otherInstancesTables) {
        // One line tagged 2 and one line in all: together they show that ours stayed and that of
        // instance 3 went.
        EXPECT_EQ(count(db, table, QStringLiteral("Multiuser_sifra = 2")), 1) << table.toStdString();
        EXPECT_EQ(count(db, table), 1) << table.toStdString();
    }
    EXPECT_EQ(count(db, untouchedTable), 2);
    // Instances 1 and 3 are dropped from Multiuser too, leaving the single code 2.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT group_concat(SIFRA) FROM Multiuser")).toString(), QStringLiteral("2"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT NAZIV FROM PODACI_FIRME")).toString(), QStringLiteral("Zadržana d.o.o."));
}

TEST(KompaktirajBazu, RefusesAFileThatAnotherInstanceHasOpen)
{
    VELTO_FILE_COMPANY_ONLY();
    test::TempCompany company;
    // Held open to the end of the test; this connection is what makes the file count as in use.
    auto other = company.openAnother();
    // Tagged 7 while compaction runs for 1, so cleaning up before the check for other users would
    // lose this line.
    addTemporaryLine(*other, otherInstancesTables.first(), 7);
    // The QFile closes when the lambda returns, so reading the bytes does not itself keep the file
    // open during compaction.
    const QByteArray before = [&] {
        QFile f(company.path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    try {
        admin::KompaktirajBazu(company.location(), 1);
        FAIL() << "compacted a file in use";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Baza je u upotrebi. Trenutno nije moguće pakiranje."));
    }
    EXPECT_FALSE(QFile::exists(QFileInfo(company.path()).dir().filePath(QStringLiteral("COMPACT.MDB"))));
    EXPECT_EQ(count(*other, otherInstancesTables.first()), 1) << "the other instance keeps its lines";
    QFile f(company.path());
    f.open(QIODevice::ReadOnly);
    // Byte for byte the same: a refused compaction must not have written to the file at all.
    EXPECT_EQ(f.readAll(), before);
}

// A server keeps its own databases in order; the instances working on one
// keep their rows while the user is told whose business compaction is.
TEST(KompaktirajBazu, ServerCompanyIsLeftToTheServer)
{
    if (!test::onTestServer())
        GTEST_SKIP() << "a company on a server";
    test::TempCompany company;
    for (int code : {1, 2, 3})
        company.db().exec(QStringLiteral("INSERT INTO Multiuser (SIFRA) VALUES (?)"), {code});
    // An empty reason means that compaction is possible, which is the answer for a company kept in
    // a file.
    EXPECT_EQ(
        admin::ZastoBezPakiranja(db::CompanyLocation::file(company.dir() + QStringLiteral("/firma.mdb"))), QString());
    const QString why = admin::ZastoBezPakiranja(company.location());
    EXPECT_TRUE(why.contains(QStringLiteral("poslužitelj"))) << why.toStdString();
    try {
        admin::KompaktirajBazu(company.location(), 2);
        FAIL() << "compacted a server company";
    } catch (const Error &error) {
        // The refusal carries the same text that ZastoBezPakiranja gives beforehand, so a caller
        // can show either one.
        EXPECT_EQ(error.message(), why);
    }
    // Compacting a file for instance 2 would have dropped codes 1 and 3; here all three must
    // remain.
    EXPECT_EQ(count(company.db(), QStringLiteral("Multiuser"), QStringLiteral("SIFRA IN (1, 2, 3)")), 3);
    // Hidden files are listed as well, so a working copy under a dotted name would be noticed.
    EXPECT_TRUE(QDir(company.dir()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(KompaktirajBazu, MissingFileIsAnError)
{
    test::TempCompany company;
    EXPECT_THROW(
        admin::KompaktirajBazu(db::CompanyLocation::file(company.dir() + QStringLiteral("/nema.mdb")), 1), Error);
    // Opening a missing file with SQLite normally creates it, so the error alone does not prove
    // that nothing was left behind.
    EXPECT_FALSE(QFile::exists(company.dir() + QStringLiteral("/nema.mdb")));
}

TEST(PromijeniPasswordPrograma, AsksTheOldOneOnlyWhenSetAndRefusesAWrongOne)
{
    struct Case
    {
        const char *name;
        QString stored;
        std::deque<std::optional<QString>> answers;
        QStringList asked;
        QString storedAfter;
        // A cancelled question gives false here without a refusal, while a wrong old password
        // gives false with one, so the two flags are kept apart.
        bool changed;
        bool refused;
    };
    // In the third case "stara" matches the stored hash, the empty answer is saved and clears it,
    // and the call returns true: removing a password counts as a change.
    const std::vector<Case> cases = {
        {"first password", "", {"tajna"}, {newQuestion}, "tajna", true, false},
        {"right old one", "stara", {"stara", "nova"}, {oldQuestion, newQuestion}, "nova", true, false},
        {"empty new one removes it", "stara", {"stara", ""}, {oldQuestion, newQuestion}, "", true, false},
        {"wrong old one", "stara", {"krivo"}, {oldQuestion}, "stara", false, true},
        {"cancelled old one", "stara", {std::nullopt}, {oldQuestion}, "stara", false, false},
        {"cancelled new one", "stara", {"stara", std::nullopt}, {oldQuestion, newQuestion}, "stara", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An in-memory store keeping only the hash, as the installation does.
        QString hash = c.stored.isEmpty() ? QString() : core::hashPassword(c.stored);
        // In order: whether a password is set, whether a typed one matches, and how a new one is
        // saved. All three work on hash by reference, so the checks below see what the call
        // stored.
        const admin::LozinkaPrograma store{
            [&] { return !hash.isEmpty(); },
            [&](const QString &typed) { return hash.isEmpty() || core::verifyPassword(typed, hash); },
            [&](const QString &password) { hash = password.isEmpty() ? QString() : core::hashPassword(password); },
        };
        // The answers are copied, because the prompt removes them as it goes and the case is
        // const.
        ScriptedAnswers user{c.answers, {}};
        // Keeps this value when the call throws, which is what the refused case expects.
        bool changed = false;
        try {
            changed = admin::PromijeniPasswordPrograma(store, user.prompt());
            EXPECT_FALSE(c.refused);
        } catch (const Error &error) {
            EXPECT_TRUE(c.refused);
            EXPECT_EQ(error.message(), wrongOld);
        }
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(user.asked, c.asked);
        // The stored value is a hash, so it is checked for being there and then by verifying the
        // password, not by comparing texts.
        EXPECT_EQ(hash.isEmpty(), c.storedAfter.isEmpty());
        if (!c.storedAfter.isEmpty()) {
            EXPECT_TRUE(core::verifyPassword(c.storedAfter, hash));
        }
    }
}

// The program state is global, so it is reset on both sides of each test; a password or path left
// in it would reach the next one.
class PasswordBazeTest : public ::testing::Test
{
protected:
    void SetUp() override { state() = ProgramState(); }
    void TearDown() override { state() = ProgramState(); }

    // Stands in for the start-up's store of the database password.
    admin::PostaviPasswordBaze postavi()
    {
        // Works through a connection of its own. The old row is deleted before the new one goes
        // in, so the table holds one hash at most, and an empty password leaves it with none.
        return [](const db::CompanyLocation &company, const QString &password) {
            db::Database db(company, db::Database::Kind::Standalone);
            db.exec(QStringLiteral("DELETE FROM ZASTITA_BAZE"));
            if (!password.isEmpty())
                db.exec(QStringLiteral("INSERT INTO ZASTITA_BAZE (PASSWORD) VALUES (?)"), {core::hashPassword(password)});
        };
    }
    // Gives an empty string when the table has no row, which the tests read as no password.
    QString stored() { return company.db().scalar(QStringLiteral("SELECT PASSWORD FROM ZASTITA_BAZE")).toString(); }

    test::TempCompany company;
};

// The database's own password is asked only when it keeps one, and an
// empty or wrong answer changes nothing; the new password may be at most
// 14 characters long, and an empty one removes it.
TEST_F(PasswordBazeTest, ChangesThePasswordOnlyForWhoKnowsTheCurrentOne)
{
    const QString current = QStringLiteral("Upišite password za izabranu bazu podataka.");
    const QString fresh = QStringLiteral("Upišite novi password:");
    const QString wrong = QStringLiteral("Nije upisan točan password");
    const QString tooLong = QStringLiteral("Password je predugačak (najviše 14 znakova)!");
    // Exactly at the limit. The last letter takes two bytes in UTF-8, so a check that counted
    // bytes would see 15 and refuse it.
    const QString fourteen = QStringLiteral("abcdefghijklmč");
    struct Case
    {
        const char *name;
        QString stored;
        std::deque<std::optional<QString>> answers;
        QStringList asked;
        // No value means that nothing was changed, while an empty string means that the password
        // was removed.
        std::optional<QString> result;
        QString refusal;
        QString storedAfter;
    };
    // The case with 15 characters asks both questions, so the length is checked after the new
    // password is typed, and the old one must still be valid afterwards.
    const std::vector<Case> cases = {
        {"first password", "", {"prva"}, {fresh}, "prva", {}, "prva"},
        {"right current one", "prva", {"prva", fourteen}, {current, fresh}, fourteen, {}, fourteen},
        {"empty new one removes it", "prva", {"prva", ""}, {current, fresh}, "", {}, ""},
        {"wrong current one", "prva", {"krivo"}, {current}, std::nullopt, wrong, "prva"},
        {"empty current one", "prva", {""}, {current}, std::nullopt, wrong, "prva"},
        {"15 characters", "prva", {"prva", fourteen + u'x'}, {current, fresh}, std::nullopt, tooLong, "prva"},
        {"cancelled current one", "prva", {std::nullopt}, {current}, std::nullopt, {}, "prva"},
        {"cancelled new one", "prva", {"prva", std::nullopt}, {current, fresh}, std::nullopt, {}, "prva"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the starting password for each case, so no case depends on what the one before it
        // stored.
        postavi()(company.location(), c.stored);
        ScriptedAnswers user{c.answers, {}};
        // Both stay empty unless the call fills them: a return sets the result, a throw sets the
        // refusal, and a cancelled question leaves neither.
        std::optional<QString> result;
        QString refusal;
        try {
            result = admin::PromijeniPasswordBaze(company.location(), user.prompt(), postavi());
        } catch (const Error &error) {
            refusal = error.message();
        }
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(user.asked, c.asked);
        EXPECT_EQ(stored().isEmpty(), c.storedAfter.isEmpty());
        if (!c.storedAfter.isEmpty()) {
            EXPECT_TRUE(core::verifyPassword(c.storedAfter, stored()));
        }
    }
}

TEST_F(PasswordBazeTest, OnlyTheOpenDatabasesPasswordFollowsIntoTheState)
{
    test::TempCompany other;
    // Makes company the open one; other exists as well but is not what the state points to.
    state().PutanjaBaze = company.location();
    state().PasswordBaze = QStringLiteral("stara");
    state().ConnectBaze = QStringLiteral(";pwd=stara");

    admin::PrimijeniPasswordBaze(state(), other.location(), QStringLiteral("tuda"));
    EXPECT_EQ(state().ConnectBaze, QStringLiteral(";pwd=stara"));

    // The open company under another spelling of its path is still the open one.
    const db::CompanyLocation sameCompany = test::onTestServer()
        ? company.location()
        : db::CompanyLocation::file(company.dir() + QStringLiteral("/./firma.mdb"));
    // The path differs from the stored one by "/./", so comparing the texts would take it for
    // another company. A server company is passed with its own location.
    admin::PrimijeniPasswordBaze(state(), sameCompany, QStringLiteral("nova"));
    EXPECT_EQ(state().PasswordBaze, QStringLiteral("nova"));
    EXPECT_EQ(state().ConnectBaze, QStringLiteral(";pwd=nova"));

    // Without a password the whole connection addition goes, rather than staying behind as ";pwd="
    // with nothing after it.
    admin::PrimijeniPasswordBaze(state(), company.location(), QString());
    EXPECT_EQ(state().PasswordBaze, QString());
    EXPECT_EQ(state().ConnectBaze, QString());
}

namespace {

// What gcab reads back from an archive: its entries, or its extraction.
QString gcab(const QStringList &arguments)
{
    // Waits at most a minute. The checks do not stop the caller, so a failed run still returns
    // whatever output there was.
    QProcess tool;
    tool.start(QStringLiteral("gcab"), arguments);
    EXPECT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    // Trimming removes the line break after the last entry, so a listing can be compared with
    // plain names.
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

} // namespace

TEST(PredlozenaArhiva, TakesTheCompanysNameWithCab)
{
    // Companies in files keep their own folder and separators and change just the extension. A
    // server company has no folder, so the one passed as the second argument is used with the
    // database's name.
    const struct
    {
        const char *location;
        const char *archive;
    } cases[] = {
        {"D:\\Podaci\\Trgovina.mdb", "D:\\Podaci\\Trgovina.cab"},
        {"/srv/firme/trgovina.mdb", "/srv/firme/trgovina.cab"},
        {"postgresql://blagajna@localhost:5432/trgovina", "/home/kopije/trgovina.cab"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(admin::PredlozenaArhiva(db::CompanyLocation::fromText(QString::fromUtf8(c.location)),
                                          QStringLiteral("/home/kopije")),
                  QString::fromUtf8(c.archive))
            << c.location;
}

// The archive lists back with the cabinet tool and holds the company as it
// was written: a file's copy and its detail database's under their own
// names, a server's dump.
TEST(KopijaBazeUArhivu, PacksACopyThatReadsBack)
{
    test::TempCompany company;
    company.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = ?"), {QStringLiteral("Arhivirana d.o.o.")});
    const QString archive = company.dir() + QStringLiteral("/kopija.cab");

    admin::KopijaBazeUArhivu(company.location(), archive);

    const std::optional<db::ServerAddress> &server = company.location().serverAddress();
    // A server company is packed as a dump named after its database, a file company as firma.mdb
    // with firma.det next to it.
    const QString packed = server ? server->database + QStringLiteral(".dump") : QStringLiteral("firma.mdb");
    EXPECT_EQ(gcab({QStringLiteral("--list"), archive}),
              server ? packed : packed + QStringLiteral("\nfirma.det"));
    // No unfinished archive may remain beside the finished one.
    EXPECT_FALSE(QFile::exists(archive + QStringLiteral(".partial")));
    const QString out = company.dir() + QStringLiteral("/izvadak");
    ASSERT_TRUE(QDir().mkpath(out));
    gcab({QStringLiteral("--extract"), QStringLiteral("--directory"), out, archive});
    const QString extracted = out + u'/' + packed;
    if (server) {
        QFile dump(extracted);
        ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
        EXPECT_TRUE(dump.read(5) == "PGDMP") << "pg_restore's custom format";
        // Masks the two read permissions for group and others; an empty result means that neither
        // is set on the archive of a server company.
        EXPECT_EQ(QFileInfo(archive).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    } else {
        // The extracted file is opened as a database by itself, so the name and the integrity
        // check speak for the packed copy and not for the original.
        db::Database copy(extracted, db::Database::Kind::Standalone);
        EXPECT_EQ(copy.scalar(QStringLiteral("SELECT NAZIV FROM PODACI_FIRME")).toString(),
                  QStringLiteral("Arhivirana d.o.o."));
        EXPECT_EQ(copy.scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    }
}

TEST(KopijaBazeUArhivu, RefusesAnArchiveThatIsThereAndLeavesIt)
{
    test::TempCompany company;
    const QString archive = company.dir() + QStringLiteral("/kopija.cab");
    {
        // The block closes the file, so its content is on disk before the archive call looks at
        // it.
        QFile old(archive);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("prošlotjedna");
    }
    try {
        admin::KopijaBazeUArhivu(company.location(), archive);
        FAIL() << "an archive of that name was replaced";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Datoteka sa ovim imenom već postoji! Izaberite drugo ime."));
    }
    QFile old(archive);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    // Opening the file for writing would already have emptied it, so the old content shows that
    // the refusal came first.
    EXPECT_EQ(QString::fromUtf8(old.readAll()), QStringLiteral("prošlotjedna"));
}
