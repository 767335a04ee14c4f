/*
 * Exercises the administration window, and the function behind its free SQL, against a company
 * database made for the test. The fixture puts that company and the administrator into the shared
 * program state, and the tests then change the user there to see what is refused. The check and
 * the levelling reach the window as callables, so recording lambdas take their place and the real
 * work does not run. Outcomes are judged by the count of partners, the rows of the grid and the
 * text of the message boxes.
 */
#include "admin/administrationwindow.h"
#include "db/error.h"
#include "kit/boundgrid.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <QProgressDialog>

using namespace velto;

namespace {

class Administracija : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state().PutanjaBaze = company.location();
        state().Korisnik = admin::administratorName;
    }
    // The state outlives the fixture, so the user is signed out here and the next test does not
    // inherit the administrator.
    void TearDown() override { state().Korisnik.clear(); }

    // Tests compare this with a count taken at their start, so they do not depend on how many
    // partners a new company holds.
    int partners() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI")).toInt(); }

    test::TempCompany company;
};

const QString insertPartner = QStringLiteral("INSERT INTO PARTNERI (SIFRA, NAZIV) VALUES (70, 'Ručno d.o.o.')");

TEST_F(Administracija, OnlyTheAdministratorRunsStatementsTypedByHand)
{
    const int before = partners();
    // "Admin" differs from the administrator's name by one capital letter and is refused too, so
    // the comparison minds letter case. The empty name is the state with no user signed in.
    for (const QString &korisnik : {QStringLiteral("ana"), QStringLiteral("Admin"), QString()}) {
        SCOPED_TRACE(korisnik.toStdString());
        try {
            admin::IzvrsiSlobodniSql(company.db(), korisnik, insertPartner);
            ADD_FAILURE() << "ran for another user";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QStringLiteral("Slobodni SQL smije izvršavati samo korisnik admin."));
        }
        // Checked after the exception has been handled: a refusal must come before the statement
        // has any effect.
        EXPECT_EQ(partners(), before);
    }
    admin::IzvrsiSlobodniSql(company.db(), admin::administratorName, insertPartner);
    EXPECT_EQ(partners(), before + 1);
}

TEST_F(Administracija, TheWindowReportsEachStatementAndShowsTheQuerysRows)
{
    const int before = partners();
    admin::AdministrationWindow window({});
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Administracija"));

    const struct
    {
        const char *why;
        QString user;
        QString sql;
        int added;
        QString message; // beginning of the message shown
    } cases[] = {
        {"another user", QStringLiteral("ana"), insertPartner, 0,
         QStringLiteral("Velto|Slobodni SQL smije izvršavati samo korisnik admin.")},
        {"refused by the engine", admin::administratorName, QStringLiteral("INSERT INTO NEPOSTOJECA VALUES (1)"), 0, QString()},
        {"an empty statement", admin::administratorName, QString(), 0, QString()},
        {"the administrator", admin::administratorName, insertPartner, 1, QStringLiteral("Velto|SQL izvršen uspješno.")},
    };
    // One window serves all the cases while the user changes under it, so the right has to be read
    // at each click and not when the window is built.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        state().Korisnik = c.user;
        window.statementEdit->setPlainText(c.sql);
        QString message;
        // The answer is arranged before the click, because click() does not return until the modal
        // box is closed.
        test::answerMessage(QStringLiteral("U redu"), &message);
        window.executeButton->click();
        // An empty expected text asks only that some message appears, as the wording of the
        // engine's own refusal is not fixed here.
        if (!c.message.isEmpty())
            EXPECT_EQ(message, c.message);
        else
            EXPECT_FALSE(message.isEmpty());
        // Counted from before the loop, so `added` is cumulative: a second successful insert would
        // have to say 2.
        EXPECT_EQ(partners(), before + c.added);
    }

    // Finds the partner that the last case inserted while the administrator was signed in, so that
    // case has to stay last.
    window.queryEdit->setPlainText(QStringLiteral("SELECT NAZIV FROM PARTNERI WHERE SIFRA = 70"));
    window.queryButton->click();
    ASSERT_EQ(window.grid->model()->rowCount(), 1);
    EXPECT_EQ(window.grid->model()->index(0, 0).data().toString(), QStringLiteral("Ručno d.o.o."));
}

// "Provjera" and "Naknadne izmjene cijena" start what the program gives the
// window: the check over it, the levelling on the working warehouse and
// year, a partner gone told as "STOP"; a refusal of the levelling is shown.
TEST_F(Administracija, TheButtonsStartWhatTheProgramGivesTheWindow)
{
    state().SifraSkladista = 3;
    state().GodinaKnjizenja = 2025;
    QWidget *checkedOver = nullptr;
    QList<int> levelled; // warehouse, year of each levelling
    bool refuse = false;
    QStringList shownSteps;
    // The lambdas capture the window while it is still being built; that holds because they run
    // only at the clicks further down.
    admin::AdministrationWindow window({
        [&](QWidget *parent) { checkedOver = parent; },
        [&](db::Database &, int skladiste, int godina, const std::function<void(int, int)> &bezPartnera,
            db::Progress &napredak) {
            // Recorded before the possible throw, so the refused run counts too and the list ends
            // as 3, 2025, 3, 2025.
            levelled << skladiste << godina;
            // The walk reports to the dialog the window shows over itself.
            napredak.step(QStringLiteral("Naknadne izmjene cijena računa"));
            const auto *shown = window.findChild<QProgressDialog *>(QStringLiteral("Napredak"));
            // A missing or hidden dialog adds an empty text, which fails the comparison with the
            // two labels at the end.
            shownSteps << (shown && shown->isVisible() ? shown->labelText() : QString());
            if (refuse)
                throw Error(QStringLiteral("Greška kod knjiženja izmijene cijena vezane za račun"));
            bezPartnera(1, 12);
        },
    });
    window.show();

    window.checkButton->click();
    EXPECT_EQ(checkedOver, &window);

    QString told;
    test::answerMessage(QStringLiteral("U redu"), &told);
    window.levellingButton->click();
    EXPECT_EQ(told, QStringLiteral("Velto|STOP"));

    refuse = true;
    test::answerMessage(QStringLiteral("U redu"), &told);
    window.levellingButton->click();
    EXPECT_TRUE(told.contains(QStringLiteral("Greška kod knjiženja izmijene cijena vezane za račun"))) << told.toStdString();
    EXPECT_EQ(levelled, (QList<int>{3, 2025, 3, 2025}));
    EXPECT_EQ(shownSteps, QStringList(2, QStringLiteral("Naknadne izmjene cijena računa")));
}

// The levelling posts price changes for posted invoices: it runs only for
// a user with the right to post invoices; one without it, or one the
// company does not know, is told so and nothing runs.
TEST_F(Administracija, TheLevellingRunsOnlyForAUserWhoMayPostInvoices)
{
    // "Pregled" holds two other rights but not Racun, and "Fakturist" holds Racun alone, so the
    // outcomes show that Racun decides. "nitko" gets no row at all.
    company.db().exec(
        QStringLiteral("INSERT INTO KORISNICI (Username, Promjene, Knjizenje) VALUES ('Pregled', -1, -1)"));
    company.db().exec(QStringLiteral("INSERT INTO KORISNICI (Username, Racun) VALUES ('Fakturist', -1)"));
    int levelled = 0;
    admin::AdministrationWindow window(
        { [](QWidget *) {},
            [&](db::Database &, int, int, const std::function<void(int, int)> &, db::Progress &) { ++levelled; } });
    window.show();
    const struct
    {
        const char *user;
        bool runs;
    } cases[] = { { "Pregled", false }, { "nitko", false }, { "Fakturist", true } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.user);
        state().Korisnik = QString::fromUtf8(c.user);
        levelled = 0;
        const QStringList told = test::messagesDuring([&] { window.levellingButton->click(); });
        EXPECT_EQ(levelled, c.runs ? 1 : 0);
        EXPECT_EQ(told,
            c.runs ? QStringList()
                   : QStringList { QStringLiteral(
                       "Naknadne izmjene cijena smije raditi samo korisnik s pravom knjiženja računa.") });
    }
}

} // namespace
