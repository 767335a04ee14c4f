/*
 * Drives the dialog that chooses a warehouse when a company is opened, and checks what it leaves
 * in the program state, the database, the settings and the main window's hooks. The dialog tests
 * share a fixture: it prepares a temporary company with two warehouses, and a test may alter that
 * company before it builds the dialog. The test then works the controls, found by object name, and
 * reads the results afterwards. Modal boxes are answered by a handler registered before the click
 * that brings them up. The last test needs no dialog and loads the company's settings straight
 * into a program state.
 */
#include "app/companydatabase.h"
#include "app/endprogram.h"
#include "app/recentdatabases.h"
#include "app/startofwork.h"
#include "app/warehousechoicedialog.h"
#include "db/catalog.h"
#include "db/companylock.h"
#include "kit/boundcombo.h"
#include "masterdata/newwarehousedialog.h"
#include "state/mainwindowhooks.h"
#include "state/programstate.h"
#include "state/userrights.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace velto;

namespace {

using velto::test::EndedAtOnce;

// The hooks write into this object: items keeps the last visibility given to each menu item, while
// captions and refills count calls, so a test can tell one call from none or two. The end of the
// program becomes an EndedAtOnce exception that a test can expect.
class WarehouseChoiceDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        // The insertion order matters: the tests count on Veleprodaja having code 1 and Trgovina
        // code 2. Trgovina also carries the consignment and retail flags, stored as -1 for true,
        // which the first test sees again as state and menu items.
        company.db().exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV, KOMISIJSKO_SKLADISTE, MALOPRODAJA, "
                                         "SKLADISTE_ZALIHA) VALUES ('Veleprodaja', 0, 0, 1), ('Trgovina', -1, -1, 1)"));
        mainWindowHooks() = MainWindowHooks();
        mainWindowHooks().setMenuItemVisible = [this](const QString &item, bool visible) { items[item] = visible; };
        mainWindowHooks().setCaption = [this] { ++captions; };
        mainWindowHooks().refillWarehouses = [this] { ++refills; };
        app::setEndProgramHook([] { throw EndedAtOnce(); });
        // Settings outlive a test, so a warehouse remembered by an earlier one could be proposed
        // here. Removing a key in QSettings also removes the keys below it.
        QSettings().remove(QStringLiteral("ZadnjeSkladiste"));
    }
    void TearDown() override
    {
        app::setEndProgramHook({});
        // The hooks' lambdas capture this fixture, which is destroyed after TearDown, so they must
        // not stay in the global hooks.
        mainWindowHooks() = MainWindowHooks();
    }

    test::TempCompany company;
    QHash<QString, bool> items;
    int captions = 0;
    int refills = 0;
};

TEST_F(WarehouseChoiceDialogTest, AcceptingAWarehouseStartsWork)
{
    app::WarehouseChoiceDialog dialog;
    dialog.show();
    auto *combo = test::child<kit::BoundCombo>(&dialog, QStringLiteral("DBCombo1"));
    combo->setShownText(QStringLiteral("Trgovina"));
    // Choosing by the shown text must also set the code behind it. Work would start in the wrong
    // warehouse otherwise, so the test stops here and prints the number of rows in the list.
    ASSERT_EQ(combo->boundText(), QStringLiteral("2")) << combo->count();
    QTest::mouseClick(test::child<QPushButton>(&dialog, QStringLiteral("Command1")), Qt::LeftButton);

    const ProgramState &s = state();
    EXPECT_EQ(s.NazivSkladista, QStringLiteral("Trgovina"));
    EXPECT_EQ(s.SifraSkladista, 2);
    EXPECT_TRUE(s.MaloprodajnoSkladiste);
    EXPECT_GT(s.MultiuserSifra, 0);
    // The three codes are consecutive: if the first is 10, production has 11 and transfers have
    // 12.
    EXPECT_EQ(s.MultiuserSifraProizvodnje, s.MultiuserSifra + 1);
    EXPECT_EQ(s.MultiuserSifraMeduskladisnice, s.MultiuserSifra + 2);
    EXPECT_EQ(s.SkladisnaMetoda, QStringLiteral("FIFO"));
    EXPECT_FALSE(s.FormatBrojeva.isEmpty());
    EXPECT_TRUE(items.value(QStringLiteral("Knjizenje_odjava"))) << "a consignment warehouse shows them";
    // The default of true makes a missing entry fail: the item passes if the hook was called for
    // it with false, not if it was never mentioned.
    EXPECT_FALSE(items.value(QStringLiteral("KPI"), true));
    EXPECT_EQ(captions, 1);
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The domestic currency's rate for today is there without a question.
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM VALUTE_TECAJ WHERE SIFRA = 1")).toInt(), 1);
}

// "..." adds a warehouse: the one just added is chosen, ready for
// "Prihvati"; one cancelled leaves the choice as it was.
TEST_F(WarehouseChoiceDialogTest, AWarehouseJustAddedIsTheOneChosen)
{
    const struct
    {
        const char *how;
        bool added;
        const char *chosen;
    } cases[] = {
        { "added", true, "Skladište Zagreb" },
        { "cancelled", false, "Trgovina" },
    };
    // Both cases begin with Trgovina chosen, so the first proves that the choice moves to the new
    // warehouse and the second that cancelling keeps it. The warehouse added in the first case is
    // still in the company during the second.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        app::WarehouseChoiceDialog dialog;
        dialog.show();
        auto *combo = test::child<kit::BoundCombo>(&dialog, QStringLiteral("DBCombo1"));
        combo->setShownText(QStringLiteral("Trgovina"));
        // Registered before the click, because the entry dialog is filled in or cancelled while
        // the click is still being handled; the checks after the click rely on that being over.
        test::whenModalShown([&c](QWidget *shown) {
            auto *entry = qobject_cast<masterdata::NewWarehouseDialog *>(shown);
            ASSERT_NE(entry, nullptr);
            if (!c.added) {
                entry->cancelButton->click();
                return;
            }
            entry->nameEdit->setText(QStringLiteral("Skladište Zagreb"));
            entry->addressEdit->setText(QStringLiteral("Ilica 1"));
            entry->phoneEdit->setText(QStringLiteral("01 111 222"));
            entry->acceptButton->click();
        });
        test::child<QPushButton>(&dialog, QStringLiteral("Command2"))->click();
        EXPECT_EQ(combo->currentText(), QString::fromUtf8(c.chosen));
        // The code is looked up by name, since the database numbers the new warehouse. Comparing
        // it with the bound text shows that the list holds the new row's code and not merely its
        // name.
        const QVariant code = company.db().scalar(
            QStringLiteral("SELECT SIFRA FROM SKLADISTA WHERE NAZIV = ?"), { QString::fromUtf8(c.chosen) });
        EXPECT_EQ(combo->boundText(), code.toString());
    }
}

TEST_F(WarehouseChoiceDialogTest, ACompanyMadeBeforeAnIndexGetsItWhenItIsOpened)
{
    // Dropping the index imitates an older company; accepting the warehouse must put it back.
    company.db().exec(QStringLiteral("DROP INDEX NABAVE_ZALIHA"));
    app::WarehouseChoiceDialog dialog;
    dialog.show();
    test::child<kit::BoundCombo>(&dialog, QStringLiteral("DBCombo1"))->setShownText(QStringLiteral("Trgovina"));
    QTest::mouseClick(test::child<QPushButton>(&dialog, QStringLiteral("Command1")), Qt::LeftButton);

    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(db::indexNames(company.db()).contains(QStringLiteral("NABAVE_ZALIHA"), Qt::CaseInsensitive));
}

// A company made before a right column was designed gets the column when
// it is opened, as a right only "admin" holds; the rights it had stay.
TEST_F(WarehouseChoiceDialogTest, ACompanyMadeBeforeARightGetsItGivenToTheAdministratorAlone)
{
    const QStringList missing { QStringLiteral("Knjiga popisa"), QStringLiteral("Brisanje racuna") };
    // The user is added while the table is still whole, with one right granted. That right shows
    // later whether adding the columns disturbed what was already stored.
    company.db().exec(QStringLiteral("INSERT INTO KORISNICI (Username, \"Prijenos\") VALUES ('blagajnik', -1)"));
    for (const QString &column : missing)
        company.db().exec(QStringLiteral("ALTER TABLE KORISNICI DROP COLUMN \"%1\"").arg(column));
    app::WarehouseChoiceDialog dialog;
    dialog.show();
    test::child<kit::BoundCombo>(&dialog, QStringLiteral("DBCombo1"))->setShownText(QStringLiteral("Trgovina"));
    QTest::mouseClick(test::child<QPushButton>(&dialog, QStringLiteral("Command1")), Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);

    QStringList columns;
    for (const db::CatalogColumn &column : db::columnsOf(company.db(), QStringLiteral("KORISNICI")))
        columns << column.name.toLower();
    // Both records are read after the dialog was accepted, so they include the restored columns.
    // Each is an optional and has to be checked before it is dereferenced.
    const std::optional<QSqlRecord> admin = redKorisnika(company.db(), administrator);
    const std::optional<QSqlRecord> user = redKorisnika(company.db(), QStringLiteral("blagajnik"));
    ASSERT_TRUE(admin);
    ASSERT_TRUE(user);
    for (const QString &column : stupciPrava()) {
        EXPECT_TRUE(columns.contains(column.toLower())) << column.toStdString();
        EXPECT_TRUE(imaPravo(*admin, column)) << column.toStdString();
        // One comparison covers both sides: for "Prijenos" the user must hold the right, and for
        // each other column, the two restored ones included, must not.
        EXPECT_EQ(imaPravo(*user, column), column == QLatin1String("Prijenos")) << column.toStdString();
    }
}

TEST_F(WarehouseChoiceDialogTest, AMissingRateOfTheDayIsAskedWhenTheWarehouseIsChosen)
{
    // A second currency without a rate for today is what brings up the question; the first test
    // shows that the domestic currency, code 1, needs none.
    company.db().exec(QStringLiteral("INSERT INTO VALUTE (SIFRA, NAZIV) VALUES (2, 'GBP')"));
    app::WarehouseChoiceDialog dialog;
    dialog.show();
    test::child<kit::BoundCombo>(&dialog, QStringLiteral("DBCombo1"))->setShownText(QStringLiteral("Trgovina"));
    QString asked;
    test::whenModalShown([&asked](QWidget *box) {
        auto *input = qobject_cast<QInputDialog *>(box);
        ASSERT_TRUE(input);
        asked = input->labelText();
        // The rate is typed as any number, the keypad's decimal key giving the comma.
        auto *field = input->findChild<QLineEdit *>();
        ASSERT_TRUE(field);
        QTest::keyClicks(field, QStringLiteral("7"));
        QTest::keyClick(field, Qt::Key_Period, Qt::KeypadModifier);
        QTest::keyClicks(field, QStringLiteral("5345"));
        // Accepting the box lets the click that opened it return. The typed 7,5345 must then be
        // stored as the number 7.5345 under today's date.
        input->accept();
    });
    QTest::mouseClick(test::child<QPushButton>(&dialog, QStringLiteral("Command1")), Qt::LeftButton);

    EXPECT_TRUE(asked.contains(QStringLiteral("GBP"))) << qPrintable(asked);
    EXPECT_DOUBLE_EQ(company.db()
                         .scalar(QStringLiteral("SELECT TECAJ FROM VALUTE_TECAJ WHERE SIFRA = 2 AND DATUM = ?"),
                                 {QDate::currentDate().toString(Qt::ISODate)})
                         .toDouble(),
                     7.5345);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The dialog opens with the warehouse this computer last worked in in the
// company, while the company has it, or else with the company's only one;
// with several and none used here, nothing is chosen.
TEST_F(WarehouseChoiceDialogTest, ItProposesTheWarehouseLastUsedHereOrTheOnlyOne)
{
    // This company is never opened; its location serves to remember a warehouse under another
    // company.
    const db::CompanyLocation other = db::CompanyLocation::fromText(QStringLiteral("/drugo/poduzece.vlt"));
    const struct
    {
        const char *how;
        bool onlyTrgovina;
        std::optional<int> zadnje;
        bool ofAnotherCompany;
        const char *proposed;
    } cases[] = {
        { "several, none used here", false, std::nullopt, false, "" },
        { "the last used", false, 2, false, "Trgovina" },
        { "the last used since deleted", false, 99, false, "" },
        { "used in another company only", false, 2, true, "" },
        // Veleprodaja deleted from here on.
        { "the only one", true, std::nullopt, false, "Trgovina" },
        { "the only one, the last used deleted", true, 1, false, "Trgovina" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.how);
        // Each case starts with nothing remembered, or the value from the case before would still
        // count.
        QSettings().remove(QStringLiteral("ZadnjeSkladiste"));
        if (c.zadnje)
            app::ZapamtiZadnjeSkladiste(c.ofAnotherCompany ? other : company.location(), *c.zadnje);
        // The deletion lasts for the rest of the loop, so the cases with one warehouse must come
        // last. In the final case the remembered code 1 belonged to Veleprodaja, now deleted, and
        // Trgovina is proposed as the one left.
        if (c.onlyTrgovina)
            company.db().exec(QStringLiteral("DELETE FROM SKLADISTA WHERE NAZIV = 'Veleprodaja'"));
        app::WarehouseChoiceDialog dialog;
        dialog.show();
        EXPECT_EQ(test::child<kit::BoundCombo>(&dialog, QStringLiteral("DBCombo1"))->currentText(),
            QString::fromUtf8(c.proposed));
    }
}

// On a computer new to a company of one warehouse, Enter and Enter start
// work in it; the warehouse accepted is the one proposed next time.
TEST_F(WarehouseChoiceDialogTest, TheProposedWarehouseIsAcceptedAndRememberedHere)
{
    company.db().exec(QStringLiteral("DELETE FROM SKLADISTA WHERE NAZIV = 'Veleprodaja'"));
    {
        app::WarehouseChoiceDialog dialog;
        // The dialog is activated and not just shown, because the keys below go to whichever
        // control has the focus. The focus is asked for again before the second Enter, as the
        // first may have moved it.
        test::activate(&dialog);
        const QStringList told = test::messagesDuring([&] {
            QTest::keyClick(test::focused(), Qt::Key_Return);
            QTest::keyClick(test::focused(), Qt::Key_Return);
        });
        EXPECT_EQ(told.join(u'|').toStdString(), "");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(state().NazivSkladista, QStringLiteral("Trgovina"));
    }
    // With a second warehouse the company no longer has a single one to propose, so Trgovina can
    // come up below only because it was remembered.
    company.db().exec(QStringLiteral("INSERT INTO SKLADISTA (NAZIV, KOMISIJSKO_SKLADISTE, MALOPRODAJA, "
                                     "SKLADISTE_ZALIHA) VALUES ('Novo', 0, 0, 1)"));
    app::WarehouseChoiceDialog dialog;
    dialog.show();
    EXPECT_EQ(test::child<kit::BoundCombo>(&dialog, QStringLiteral("DBCombo1"))->currentText(),
        QStringLiteral("Trgovina"));
}

TEST_F(WarehouseChoiceDialogTest, NothingChosenIsToldAndTheDialogStays)
{
    // With two warehouses and none remembered, the dialog opens with an empty choice, which is
    // what this test needs.
    app::WarehouseChoiceDialog dialog;
    dialog.show();
    QString told;
    test::whenModalShown([&told](QWidget *box) {
        told = static_cast<QMessageBox *>(box)->text();
        // Enter closes the message box, and only then does the click on the dialog's button
        // return.
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::mouseClick(test::child<QPushButton>(&dialog, QStringLiteral("Command1")), Qt::LeftButton);
    EXPECT_EQ(told, QStringLiteral("Nije izabrano skladište."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(state().SifraSkladista, 0);
    EXPECT_GT(state().MultiuserSifra, 0) << "the codes are taken before the check";
}

// Esc on the list with no warehouse chosen ends the program, the company
// left in the recent list and its lock file gone, as a new company's first
// choice meets it.
TEST_F(WarehouseChoiceDialogTest, ClosingWithoutAWarehouseEndsTheProgramAndGivesTheCompanyBack)
{
    app::zadrziBazu(company.location());
    // A company on a server has no file and so no lock path; the empty string then skips both lock
    // checks.
    const QString lock = company.location().isFile() ? db::lockPathFor(company.path()) : QString();
    if (!lock.isEmpty()) {
        ASSERT_TRUE(QFile::exists(lock));
    }
    app::WarehouseChoiceDialog dialog;
    test::activate(&dialog);
    // The exception thrown by the end hook travels out through the key press, which shows that Esc
    // reached the end of the program.
    EXPECT_THROW(QTest::keyClick(test::child<kit::BoundCombo>(&dialog, QStringLiteral("DBCombo1")), Qt::Key_Escape),
                 EndedAtOnce);
    EXPECT_EQ(app::zadnjeBaze().value(0).text(), company.location().text());
    if (!lock.isEmpty()) {
        EXPECT_FALSE(QFile::exists(lock)) << "no instance has it open";
    }
}

TEST(PodaciFirme, PickListsFollowTheCompanysChoice)
{
    test::TempCompany company;
    const struct
    {
        const char *choice;
        const char *fields;
    } cases[] = {
        {"po nazivu", "*, NAZIV, NAZIV AS NAZIV1"},
        {"po nazivu i šifri", "*, NAZIV || ' - ' || COALESCE(OPIS, '') AS NAZIV1"},
        {"po šifri i nazivu", "*, COALESCE(OPIS, '') || ' - ' || NAZIV AS NAZIV1"},
        {"nešto drugo", "*, COALESCE(OPIS, '') || ' - ' || NAZIV AS NAZIV1"}, // unknown: left as it was
    };
    // One state serves all the cases, and their order counts: the unknown choice comes last and
    // must leave the fields set by the case before it. A fresh state for each case would have
    // nothing to keep.
    ProgramState s;
    for (const auto &c : cases) {
        company.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET ARTIKLI = ?, OZNAKA_NA_RACUNU = 'R-2'"),
                          {QString::fromUtf8(c.choice)});
        EXPECT_TRUE(app::UcitajPodatkeFirme(company.db(), s));
        EXPECT_EQ(s.PrikazArtikalaPolja, QString::fromUtf8(c.fields)) << c.choice;
    }
}

} // namespace
