/*
 * Tests how a company is checked and opened, how its file is repaired, how the company and program
 * passwords are kept, and how the first-start flag clears. Most cases work on a temporary company,
 * which is either a file or a database on the test server, and some hold for just one of the two.
 * The password of the last check stays in the program state and is tried again by the next, so the
 * fixture resets that state before each test. Repair tests compare the file before and after,
 * since a repair that fails or is refused must leave it untouched.
 */
#include "app/companydatabase.h"
#include "app/installation.h"
#include "db/error.h"
#include "db/rewrite.h"
#include "state/programstate.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdlib>

using namespace velto;
using app::OpenCheck;

namespace {

class OpenCheckTest : public ::testing::Test
{
protected:
    void SetUp() override { state() = ProgramState(); }

    // A prompt that gives the answers in turn and counts the questions.
    app::PasswordPrompt answers(QStringList list)
    {
        // The lambda owns its copy of the list and is mutable so that it can take answers from it;
        // the counter belongs to the fixture. When the list is used up it returns nullopt, which
        // stands for a cancelled prompt, so a check that keeps asking comes to an end.
        return [this, list]() mutable -> std::optional<QString> {
            ++asked;
            if (list.isEmpty())
                return std::nullopt;
            // A QString() in the list is an empty answer, which is not the same as the nullopt
            // above.
            return list.takeFirst();
        };
    }

    test::TempCompany company;
    int asked = 0;
};

TEST_F(OpenCheckTest, CompanyWithoutPasswordOpensWithoutAsking)
{
    EXPECT_EQ(app::ProvjeriBazu(company.location(), answers({})), OpenCheck::Ok);
    EXPECT_EQ(asked, 0);
}

TEST_F(OpenCheckTest, WrongPasswordIsAskedAgainUntilRight)
{
    app::postaviPasswordBaze(company.location(), QStringLiteral("Tajna"));
    // "krivo" is refused and asked again, "Tajna" opens: two questions.
    EXPECT_EQ(app::ProvjeriBazu(company.location(), answers({QStringLiteral("krivo"), QStringLiteral("Tajna")})),
              OpenCheck::Ok);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(state().PasswordBaze, QStringLiteral("Tajna"));
    EXPECT_EQ(state().ConnectBaze, QStringLiteral(";pwd=Tajna"));

    // The kept password opens it again without a question.
    asked = 0;
    // With no answers left a question would count as cancelled, so Ok shows that the kept password
    // was enough.
    EXPECT_EQ(app::ProvjeriBazu(company.location(), answers({})), OpenCheck::Ok);
    EXPECT_EQ(asked, 0);
}

TEST_F(OpenCheckTest, EmptyOrCancelledAnswerIsWrongPassword)
{
    app::postaviPasswordBaze(company.location(), QStringLiteral("Tajna"));
    // The empty answer ends the asking; it is not one more wrong try to be asked again.
    EXPECT_EQ(app::ProvjeriBazu(company.location(), answers({QStringLiteral("krivo"), QString()})),
              OpenCheck::WrongPassword);
    EXPECT_EQ(state().ConnectBaze, QStringLiteral(";pwd=krivo")) << "keeps its last value";
    // The kept "krivo" does not open the company either, and the prompt is cancelled at once.
    EXPECT_EQ(app::ProvjeriBazu(company.location(), answers({})), OpenCheck::WrongPassword);
}

TEST_F(OpenCheckTest, PasswordIsNeverStoredInTheClear)
{
    app::postaviPasswordBaze(company.location(), QStringLiteral("Tajna"));
    const QString stored = company.db().scalar(QStringLiteral("SELECT PASSWORD FROM ZASTITA_BAZE")).toString();
    EXPECT_FALSE(stored.isEmpty());
    EXPECT_FALSE(stored.contains(QStringLiteral("Tajna")));
    if (test::onTestServer())
        return;
    // Beyond the table's value, the raw bytes of the file are searched, so a clear copy elsewhere
    // in it would be found. A server company has no such file, hence the return above.
    QFile file(company.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Tajna"));
}

TEST_F(OpenCheckTest, NoPathNoFileOrNoCompanyFails)
{
    EXPECT_EQ(app::ProvjeriBazu(db::CompanyLocation(), answers({})), OpenCheck::Failed);
    EXPECT_EQ(
        app::ProvjeriBazu(db::CompanyLocation::fromText(company.dir() + QStringLiteral("/nema.mdb")), answers({})),
        OpenCheck::Failed);
    if (test::onTestServer()) {
        EXPECT_EQ(
            app::ProvjeriBazu(
                db::CompanyLocation::fromText(test::testServerAddress(QStringLiteral("velto_nema"))), answers({})),
            OpenCheck::Failed);
    }
    // Comes last because it spoils the company: the database can still be reached, but without one
    // of its tables it does not pass as a company.
    company.db().exec(QStringLiteral("DROP TABLE USLUGE"));
    EXPECT_EQ(app::ProvjeriBazu(company.location(), answers({})), OpenCheck::Failed);
}

TEST_F(OpenCheckTest, RepairKeepsTheDataAndReplacesTheFile)
{
    VELTO_FILE_COMPANY_ONLY();
    {
        // The block closes this connection before the repair, which refuses a file that another
        // connection holds.
        db::Database db(company.path());
        db.exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {QStringLiteral("Glavno")});
    }
    app::PopraviBazu(company.location());
    // The repair must not leave its .popravak file beside the company.
    EXPECT_FALSE(QFile::exists(company.path() + QStringLiteral(".popravak")));
    db::Database repaired(company.path());
    EXPECT_EQ(repaired.scalar(QStringLiteral("SELECT NAZIV FROM SKLADISTA")).toString(), QStringLiteral("Glavno"));
}

TEST_F(OpenCheckTest, RepairIsRefusedWhileAnotherInstanceHoldsTheFile)
{
    VELTO_FILE_COMPANY_ONLY();
    company.db(); // another instance's connection
    QFile before(company.path());
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    // The bytes are kept to show that the refusal came before anything was written.
    const QByteArray original = before.readAll();
    before.close();
    try {
        app::PopraviBazu(company.location());
        FAIL() << "the repair must not replace a file in use";
    } catch (const Error &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("u upotrebi")));
    }
    QFile after(company.path());
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), original);
}

TEST_F(OpenCheckTest, RepairOfAServerCompanyIsLeftToTheServer)
{
    if (!test::onTestServer())
        GTEST_SKIP() << "a company on a server";
    company.db().exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV) VALUES (?)"), {QStringLiteral("Glavno")});
    try {
        app::PopraviBazu(company.location());
        FAIL() << "repaired a server company";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), db::serverMaintenanceMessage(company.location()));
    }
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM SKLADISTA WHERE NAZIV = 'Glavno'")).toInt(), 1);
    // Hidden files are listed too, so a working file left by the refused repair would show up.
    EXPECT_TRUE(QDir(company.dir()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(OpenCheckTest, FailedRepairLeavesTheOriginalAlone)
{
    const QString path = company.dir() + QStringLiteral("/smece.mdb");
    QFile junk(path);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    // 3000 equal bytes are no database, so the repair has to fail on reading them.
    junk.write(QByteArray(3000, 'z'));
    junk.close();
    EXPECT_THROW(app::PopraviBazu(db::CompanyLocation::fromText(path)), Error);
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray(3000, 'z'));
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".popravak")));
}

TEST(ProgramPassword, StoredHashedAndCheckedExactly)
{
    // Setting an empty password means having none, and then the empty answer is the right one.
    app::postaviLozinkuPrograma(QString());
    EXPECT_FALSE(app::imaLozinkuPrograma());
    EXPECT_TRUE(app::provjeriLozinkuPrograma(QString()));

    app::postaviLozinkuPrograma(QStringLiteral("Ulaz1"));
    EXPECT_TRUE(app::imaLozinkuPrograma());
    EXPECT_TRUE(app::provjeriLozinkuPrograma(QStringLiteral("Ulaz1")));
    EXPECT_FALSE(app::provjeriLozinkuPrograma(QStringLiteral("ulaz1")));
    EXPECT_FALSE(app::provjeriLozinkuPrograma(QString()));
    // The password is kept outside this test, so it is cleared again for those that follow.
    app::postaviLozinkuPrograma(QString());
}

// The program ends by returning from main with its company still open,
// after a server company (which holds no file) was closed earlier: the
// company file is let go as the process ends, cleanly. Run in a process
// of its own, from its start, so that nothing else held a file before.
TEST(CompanyHeldAtTheEnd, IsLetGoCleanlyAsTheProgramEnds)
{
    // This style starts the test program anew for the child, where the default style forks the
    // running process with all it has already opened.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const test::TempCompany company(test::TempCompany::Place::File);
    // std::exit() runs the destructors of static objects but not of locals, as a return from main
    // would for a company still held. A crash on the way out ends by a signal, not with code 0,
    // and fails the test. The temporary company is left for the parent to remove.
    EXPECT_EXIT(
        {
            app::zatvoriBazu();
            app::zadrziBazu(company.location());
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(FirstStart, FlagClearsOnce)
{
    // As on a PC the program never started on, whatever test of this
    // program started it before.
    QSettings().remove(QStringLiteral("Instalacija/PrvoPokretanje"));
    // Asking does not clear the flag; only zavrsiPrvoPokretanje() does.
    EXPECT_TRUE(app::prvoPokretanje());
    app::zavrsiPrvoPokretanje();
    EXPECT_FALSE(app::prvoPokretanje());
}

} // namespace
