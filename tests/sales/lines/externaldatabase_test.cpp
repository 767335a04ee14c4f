/*
 * Opens another database as an article source and checks the password dialogue, the read-only
 * access and the failure on a missing file. The fixture points the program state at a temporary
 * company's database, and each opening goes through a callback that records the question and
 * replies from a prepared list. The list of recorded questions also serves as the index into the
 * answers, so it has to be emptied before a second opening in one test. The password held in the
 * program state is read by the opening and changed by it, which is why its value afterwards is
 * checked too.
 */
#include "core/databasepassword.h"
#include "db/database.h"
#include "db/error.h"
#include "sales/lines/externaldatabase.h"
#include "state/programstate.h"
#include "support/tempcompany.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace velto;

namespace {

enum class Outcome { Opens, NoPassword, Refused };

struct PasswordCase
{
    const char *name;
    const char *stored; // the source's database password; empty: none
    const char *held; // VanjskiIzvorArtikalaPassword before the opening
    // A list that runs out also yields a null text, so an unexpected extra prompt acts as Cancel
    // instead of looping on.
    QStringList answers; // to the prompts in turn; a null text is Cancel
    int prompts;
    Outcome outcome;
    const char *heldAfter;
};

class ExternalDatabaseTest : public ::testing::TestWithParam<PasswordCase>
{
protected:
    void SetUp() override { s.VanjskiIzvorArtikalaPutanja = source.path(); }

    // Opens the source with the answers given in turn; the questions asked
    // are kept.
    std::unique_ptr<db::Database> open(const QStringList &answers)
    {
        return sales::openExternalArticleSource(s, [this, answers](const QString &question) {
            // Recorded before the answer is looked up: at the first question the size is 1, which
            // gives answer 0.
            questions << question;
            const QString answer = answers.value(questions.size() - 1);
            // Only a null text turns into no answer. An empty but non-null text is passed on as
            // typed, and EmptyAnswerEndsIt depends on that difference.
            return answer.isNull() ? std::nullopt : std::optional<QString>(answer);
        });
    }

    test::TempCompany source;
    ProgramState s;
    QStringList questions;
};

TEST_P(ExternalDatabaseTest, AsksForThePasswordUntilItIsRightOrGivenUp)
{
    const PasswordCase &c = GetParam();
    core::postaviPasswordBaze(source.db(), QString::fromUtf8(c.stored));
    s.VanjskiIzvorArtikalaPassword = QString::fromUtf8(c.held);

    std::unique_ptr<db::Database> opened;
    QString refusal;
    bool accessRefused = false;
    try {
        opened = open(c.answers);
    } catch (const sales::ExternalAccessRefused &error) {
        // Giving up and running out of attempts both end in an exception, so the type is noted
        // here along with the text.
        accessRefused = true;
        refusal = error.message();
    } catch (const Error &error) {
        refusal = error.message();
    }

    EXPECT_EQ(questions.size(), c.prompts);
    for (const QString &question : questions)
        EXPECT_EQ(question, sales::vanjskiPasswordUpit);
    EXPECT_EQ(s.VanjskiIzvorArtikalaPassword, QString::fromUtf8(c.heldAfter));
    switch (c.outcome) {
    case Outcome::Opens:
        // Stops the test when nothing was opened, since the next check dereferences the pointer;
        // the caught message is printed as the reason.
        ASSERT_TRUE(opened) << refusal.toStdString();
        EXPECT_TRUE(opened->readOnly());
        break;
    case Outcome::NoPassword:
        EXPECT_FALSE(opened);
        EXPECT_FALSE(accessRefused);
        EXPECT_EQ(refusal, QStringLiteral("Nije upisan točan password."));
        break;
    case Outcome::Refused:
        EXPECT_FALSE(opened);
        EXPECT_TRUE(accessRefused);
        EXPECT_EQ(refusal, sales::vanjskiPristupOdbijen);
        break;
    }
}

// In ThirdAnswerStillTried the held "staro" fails first, then "a" and "b", and the third answer
// opens the source and replaces the held password. The case names become test names, so they must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Passwords, ExternalDatabaseTest,
    ::testing::Values(PasswordCase { "WithoutPasswordAtOnce", "", "", {}, 0, Outcome::Opens, "" },
        PasswordCase { "HeldPasswordWithoutPrompt", "Tajna", "Tajna", {}, 0, Outcome::Opens, "Tajna" },
        PasswordCase { "RightSecondAnswer", "Tajna", "", { "krivo", "Tajna" }, 2, Outcome::Opens, "Tajna" },
        PasswordCase { "ThirdAnswerStillTried", "Tajna", "staro", { "a", "b", "Tajna" }, 3, Outcome::Opens, "Tajna" },
        // The fourth answer is kept untried, even when it is right.
        PasswordCase { "FourthAnswerEndsIt", "Tajna", "", { "a", "b", "c", "Tajna" }, 4, Outcome::Refused, "Tajna" },
        PasswordCase { "CancelEndsIt", "Tajna", "krivo", { QString() }, 1, Outcome::NoPassword, "" },
        PasswordCase { "EmptyAnswerEndsIt", "Tajna", "", { "krivo", "" }, 2, Outcome::NoPassword, "" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ExternalDatabaseTest, TheKeptFourthAnswerOpensTheNextTime)
{
    core::postaviPasswordBaze(source.db(), QStringLiteral("Tajna"));
    EXPECT_THROW(open({ "a", "b", "c", "Tajna" }), sales::ExternalAccessRefused);
    // Without this the answer index would start at 4 and the emptiness check below would see the
    // earlier prompts.
    questions.clear();
    EXPECT_TRUE(open({}));
    EXPECT_TRUE(questions.isEmpty());
}

TEST_F(ExternalDatabaseTest, ReadsButRefusesEveryWrite)
{
    const int currencies = source.db().scalar(QStringLiteral("SELECT COUNT(*) FROM VALUTE")).toInt();
    std::unique_ptr<db::Database> opened = open({});
    EXPECT_EQ(opened->scalar(QStringLiteral("SELECT COUNT(*) FROM VALUTE")).toInt(), currencies);
    for (const char *write :
        { "INSERT INTO VALUTE (NAZIV) VALUES ('USD')", "UPDATE VALUTE SET NAZIV = 'X'", "DELETE FROM VALUTE" }) {
        try {
            opened->exec(QLatin1String(write));
            ADD_FAILURE() << write << " went through";
        } catch (const db::DbError &error) {
            // The cause is compared so that a statement failing for another reason, such as a
            // wrong column name, does not pass as a refused write.
            EXPECT_EQ(error.cause(), db::DbError::Cause::ReadOnly) << write << ": " << error.what();
        }
    }
    // Read through the source's own connection: EUR still being there rules out the update and the
    // delete, the unchanged count rules out the insert.
    EXPECT_EQ(source.db().scalar(QStringLiteral("SELECT COUNT(*) FROM VALUTE WHERE NAZIV = 'EUR'")).toInt(), 1);
    EXPECT_EQ(source.db().scalar(QStringLiteral("SELECT COUNT(*) FROM VALUTE")).toInt(), currencies);
}

TEST_F(ExternalDatabaseTest, MissingSourceIsADatabaseError)
{
    s.VanjskiIzvorArtikalaPutanja = source.dir() + QStringLiteral("/nema.mdb");
    EXPECT_THROW(open({}), db::DbError);
    // A missing file must not be mistaken for a wrong password, which would start the prompts.
    EXPECT_TRUE(questions.isEmpty());
}

} // namespace
