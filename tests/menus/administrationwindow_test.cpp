/*
 * Checks the administration window, where SQL typed by hand runs only for the administrator, and
 * the check that compares the purchase value of lots with that of article cards. Both parts work
 * on a temporary company database named in the shared program state, and each calls the underlying
 * function directly before going through its window. Answers to message boxes are prepared before
 * the click that opens them, because that click does not return until the box is closed.
 */
#include "db/error.h"
#include "kit/boundgrid.h"
#include "menus/administrationwindow.h"
#include "menus/purchasevaluecheck.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class Administracija : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state().PutanjaBaze = company.location();
        state().Korisnik = menus::administratorName;
    }
    void TearDown() override { state().Korisnik.clear(); }

    int partners() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI")).toInt(); }

    test::TempCompany company;
};

// Code 70 is also what the window test queries for at its end.
const QString insertPartner = QStringLiteral("INSERT INTO PARTNERI (SIFRA, NAZIV) VALUES (70, 'Ručno d.o.o.')");

TEST_F(Administracija, OnlyTheAdministratorRunsStatementsTypedByHand)
{
    const int before = partners();
    // "Admin" differs from the right name only in case and must be refused too, as must an empty
    // user.
    for (const QString &korisnik : {QStringLiteral("ana"), QStringLiteral("Admin"), QString()}) {
        SCOPED_TRACE(korisnik.toStdString());
        try {
            menus::IzvrsiSlobodniSql(company.db(), korisnik, insertPartner);
            // Reached only if nothing was thrown. The count after the catch then shows that the
            // refusal came before the statement had any effect.
            ADD_FAILURE() << "ran for another user";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QStringLiteral("Slobodni SQL smije izvršavati samo korisnik admin."));
        }
        EXPECT_EQ(partners(), before);
    }
    menus::IzvrsiSlobodniSql(company.db(), menus::administratorName, insertPartner);
    EXPECT_EQ(partners(), before + 1);
}

TEST_F(Administracija, TheWindowReportsEachStatementAndShowsTheQuerysRows)
{
    const int before = partners();
    menus::AdministrationWindow window;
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
        {"refused by the engine", menus::administratorName, QStringLiteral("INSERT INTO NEPOSTOJECA VALUES (1)"), 0, QString()},
        {"an empty statement", menus::administratorName, QString(), 0, QString()},
        {"the administrator", menus::administratorName, insertPartner, 1, QStringLiteral("Velto|SQL izvršen uspješno.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // The user changes while the window stays open, so the window has to look at the current
        // user at each click and not once when it is built.
        state().Korisnik = c.user;
        window.statementEdit->setPlainText(c.sql);
        QString message;
        test::answerMessage(QStringLiteral("U redu"), &message);
        window.executeButton->click();
        // An empty expected text means that some message must appear, whatever its wording, as the
        // engine words its own errors.
        if (!c.message.isEmpty())
            EXPECT_EQ(message, c.message);
        else
            EXPECT_FALSE(message.isEmpty());
        EXPECT_EQ(partners(), before + c.added);
    }

    window.queryEdit->setPlainText(QStringLiteral("SELECT NAZIV FROM PARTNERI WHERE SIFRA = 70"));
    window.queryButton->click();
    ASSERT_EQ(window.grid->model()->rowCount(), 1);
    EXPECT_EQ(window.grid->model()->index(0, 0).data().toString(), QStringLiteral("Ručno d.o.o."));
}

} // namespace

namespace {

// Article 7's lot holds 60.00 of purchase value that its card never
// received; article 8's lot and card agree.
class Provjera : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state().PutanjaBaze = company.location();
        state().GodinaKnjizenja = 2024;
        for (int artikal : {7, 8})
            company.db().exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV) VALUES (?, ?)"),
                {artikal, QStringLiteral("Artikal %1").arg(artikal)});
        // Article 7 gets the same lot in both years: 10 pieces at 6 make 60 of purchase value, at
        // 10 they make 100 of wholesale value. A check that mixed the years would find 120 and
        // 200.
        for (int year : {2023, 2024})
            company.db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                             "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") VALUES (1, ?, 1, 7, 10, 6, 10)"),
                {year});
    }

    test::TempCompany company;
};

TEST_F(Provjera, ListsTheYearsArticlesLotsBesideCardsAndAsksBeforeRepairing)
{
    // Article 8 has neither lots nor card entries, so both its sides are 0 and it is not listed.
    // Article 7 has 60 against a card of 0.
    const QList<menus::PurchaseValueRow> rows = menus::ProvjeraNabavnihVrijednosti(company.db(), 2024);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].artikal, 7);
    EXPECT_EQ(rows[0].naziv, QStringLiteral("Artikal 7"));
    EXPECT_DOUBLE_EQ(rows[0].nabaveNIznos, 60);
    EXPECT_DOUBLE_EQ(rows[0].karticaNIznos, 0);
    EXPECT_DOUBLE_EQ(rows[0].nabaveIznos, 100);

    menus::PurchaseValueCheckWindow window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Provjera"));
    ASSERT_EQ(window.grid->model()->rowCount(), 1);

    QString question;
    // Answering "Ne" first shows that the repair asks before it acts; the second click then
    // agrees.
    test::answerMessage(QStringLiteral("Ne"), &question);
    window.repairButton->click();
    EXPECT_EQ(question, QStringLiteral("Administracija|Želite li srediti nabavne cijene artikla za aktualnu godinu ?"));

    QString closing;
    // Two boxes follow one another within a single click. The answer to the closing message is
    // prepared before "yes" is pressed, because that press lets the repair run on to it.
    test::whenModalShown([&](QWidget *dialog) {
        test::answerMessage(QStringLiteral("U redu"), &closing);
        test::child<QPushButton>(dialog, QStringLiteral("yes"))->click();
    });
    window.repairButton->click();
    EXPECT_TRUE(closing.startsWith(QStringLiteral("Velto|Sređivanje nabavnih cijena je završeno."))) << closing.toStdString();
}

} // namespace
