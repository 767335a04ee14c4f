/*
 * Drives the dialog for a new article through its widgets and checks what reaches the ARTIKLI
 * table of a temporary company. The dialog hands its result back in the shared program state, as
 * the name and key of the new article, so the fixture puts known values there first and the tests
 * look whether they changed. Message boxes and further dialogs block the click that opens them, so
 * their answers are arranged before that click. The tests cover the defaults, storing, refusals,
 * the ways to cancel, hidden price fields and the choice of a tax group.
 */
#include "kit/boundcombo.h"
#include "masterdata/codelisttesting.h"
#include "state/programstate.h"
#include "stock/articles/articlegroups.h"
#include "stock/articles/newarticledialog.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

using velto::test::pdv;

// Each test gets a fixture of its own and with it a new company, while state() outlives the test;
// what a test depends on there is set again in SetUp.
class NewArticleDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog's constructor takes no arguments, so the company's location and the settings
        // have to be in the state before a dialog is built.
        state().PutanjaBaze = company.location();
        state().PrikazCijenaUValuti = true;
        // Marker values: a refused or cancelled entry must leave "Zadnji" and 77 as they are, an
        // accepted one replaces them.
        state().NoviArtikalNaziv = QStringLiteral("Zadnji");
        state().NoviArtikalSifra = 77;
        // Alati is entered without margins and Boje with them, so the margins read back later can
        // only come from the group chosen. No article is entered here, and count() starts at 0.
        company.db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Alati')"));
        company.db().insert(QStringLiteral(
            "INSERT INTO GRUPE_A (NAZIV, VELEPRODAJNA_MARZA, MALOPRODAJNA_MARZA) VALUES ('Boje', 30, 12.5)"));
    }

    void TearDown() override { state().PrikazCijenaUValuti = false; }

    int count() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI")).toInt(); }
    int grupa(const char *naziv)
    {
        return company.db()
            .scalar(QStringLiteral("SELECT SIFRA FROM GRUPE_A WHERE NAZIV = ?"), { QLatin1String(naziv) })
            .toInt();
    }
    // The ASSERT leaves this helper but not the calling test, which then goes on with nothing
    // chosen and fails at a later check.
    static void choose(kit::BoundCombo *combo, const QString &text)
    {
        const int row = combo->findText(text);
        ASSERT_GE(row, 0) << qPrintable(text);
        combo->setCurrentIndex(row);
    }

    test::TempCompany company;
};

// SetUp has switched foreign prices on, which is why the price field and the currency button are
// expected to be visible here.
TEST_F(NewArticleDialogTest, OpensWithTheDefaultsAndTheThreeLists)
{
    stock::NewArticleDialog dialog;
    // A widget counts as visible only once its window is shown, and the focus check below needs
    // that window to be active.
    test::showActive(dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Upis novog artikla"));
    EXPECT_EQ(QApplication::focusWidget(), dialog.nameEdit);
    const QStringList texts { dialog.nameEdit->text(), dialog.descriptionEdit->text(), dialog.barcodeEdit->text(), dialog.unitEdit->text(),
        dialog.minimumStockEdit->text(), dialog.packageEdit->text(), dialog.noteEdit->text(), dialog.dutyEdit->text(), dialog.priceEdit->text() };
    // In the order of texts above: unit "kom", minimum stock 0, package 1, duty 0 and price 0, the
    // rest empty. One comparison of whole lists shows all the fields at once when it fails.
    EXPECT_EQ(texts, QStringList({ "", "", "", "kom", "0", "1", "", "0", "0" }));
    EXPECT_EQ(dialog.groupCombo->count(), 2);
    // Both groups are listed but none is chosen, so the user has to pick one; a save without a
    // group is refused in a later test.
    EXPECT_EQ(dialog.groupCombo->currentIndex(), -1);
    EXPECT_EQ(dialog.taxGroupCombo->boundValue().toInt(), pdv);
    EXPECT_EQ(dialog.taxGroupCombo->currentText(), QStringLiteral("PDV"));
    EXPECT_EQ(dialog.currencyCombo->boundValue().toInt(), 1);
    EXPECT_TRUE(dialog.priceEdit->isVisible());
    EXPECT_TRUE(dialog.newCurrencyButton->isVisible());
}

// The dialog is shown and not run with exec(), so the click returns after the save and the closed
// dialog can still be asked for its result.
TEST_F(NewArticleDialogTest, PrihvatiStoresTheArticleHandsItBackAndCloses)
{
    stock::NewArticleDialog dialog;
    test::showActive(dialog);
    dialog.nameEdit->setText(QStringLiteral("Čekić 500 g"));
    dialog.descriptionEdit->setText(QStringLiteral("CEK-500"));
    dialog.barcodeEdit->setText(QStringLiteral("3850001"));
    dialog.minimumStockEdit->setText(QStringLiteral("4"));
    dialog.packageEdit->setText(QStringLiteral("6"));
    dialog.noteEdit->setText(QStringLiteral("drvena drška"));
    // Numbers are typed with the decimal comma and must arrive as numbers: "2,5" is stored as 2.5
    // and "9,99" as 9.99.
    dialog.dutyEdit->setText(QStringLiteral("2,5"));
    dialog.priceEdit->setText(QStringLiteral("9,99"));
    choose(dialog.groupCombo, QStringLiteral("Boje"));
    dialog.acceptButton->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(state().NoviArtikalNaziv, QStringLiteral("Čekić 500 g"));
    // The row is looked up by the key handed back, which proves that the key belongs to the stored
    // article. With the marker 77 still in place no row would be found and the test would stop at
    // the next line.
    QSqlQuery q = company.db().exec(QStringLiteral("SELECT * FROM ARTIKLI WHERE SIFRA = ?"), { state().NoviArtikalSifra });
    ASSERT_TRUE(q.next());
    const QSqlRecord r = q.record();
    EXPECT_EQ(r.value("OPIS").toString(), QStringLiteral("CEK-500"));
    EXPECT_EQ(r.value("BARKOD").toString(), QStringLiteral("3850001"));
    // Only the presence of this text is checked here, not its content.
    EXPECT_FALSE(r.value("BarCodeString").toString().isEmpty());
    EXPECT_EQ(r.value("JED_M").toString(), QStringLiteral("kom"));
    EXPECT_DOUBLE_EQ(r.value("MIN_ZAL").toDouble(), 4);
    EXPECT_DOUBLE_EQ(r.value("PAKOVANJE").toDouble(), 6);
    EXPECT_EQ(r.value("NAPOMENA").toString(), QStringLiteral("drvena drška"));
    EXPECT_DOUBLE_EQ(r.value("CARINA%").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(r.value("CIJENA_U_VALUTI").toDouble(), 9.99);
    EXPECT_EQ(r.value("GRUPA_A").toInt(), grupa("Boje"));
    EXPECT_EQ(r.value("GRUPA_P").toInt(), pdv);
    // The currency was not touched in the dialog, so the default from its opening must have been
    // stored.
    EXPECT_EQ(r.value("VALUTA").toInt(), 1);

    // The group's margins are the ones the price calculation proposes.
    const std::optional<stock::MarzeGrupe> marze = stock::marzeArtikla(company.db(), state().NoviArtikalSifra);
    // Ends the test when there are no margins, since the lines below dereference the optional.
    ASSERT_TRUE(marze);
    EXPECT_DOUBLE_EQ(marze->veleprodajna, 30);
    EXPECT_DOUBLE_EQ(marze->maloprodajna, 12.5);
}

TEST_F(NewArticleDialogTest, ARefusedEntryIsNamedAndGetsTheFocusWhileADuplicateLeavesItWhereItWas)
{
    // The one article present beforehand. It serves as the duplicate, and count() must still be 1
    // after each refusal.
    company.db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A) VALUES ('Pila', ?)"), { grupa("Alati") });
    // A group of nullptr leaves the list without a choice. "PILA" differs from the stored "Pila"
    // by case alone and is still refused as a duplicate.
    const struct
    {
        const char *name;
        const char *group;
        const char *field; // the one that gets the focus
        const char *message;
    } cases[] = {
        { "", "Alati", "Text2", "Naziv je duži od 255 znakova ili nije upisan" },
        { "Turpija", nullptr, "DBCombo1", "Grupa artikla nije ispravno upisana" },
        { "PILA", "Alati", "Text6", "Artikal sa nazivom 'PILA' je već upisan." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        stock::NewArticleDialog dialog;
        test::showActive(dialog);
        dialog.nameEdit->setText(QString::fromUtf8(c.name));
        if (c.group)
            choose(dialog.groupCombo, QLatin1String(c.group));
        // Puts the focus on a field that is neither the name nor the group. A move to Text2 or
        // DBCombo1 is then visible, and for the duplicate Text6 means that the focus stayed.
        dialog.packageEdit->setFocus();

        QString message;
        // Has to come before the click, which does not return until the message box is answered.
        // The text is recorded as title|message.
        test::answerMessage(QStringLiteral("U redu"), &message);
        dialog.acceptButton->click();
        EXPECT_EQ(message, QStringLiteral("Velto|") + QString::fromUtf8(c.message));
        // Asks the dialog for its own focus widget, which it remembers even while another window
        // is active.
        EXPECT_EQ(dialog.focusWidget(), test::child<QWidget>(&dialog, QLatin1String(c.field)));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.nameEdit->text(), QString::fromUtf8(c.name));
        EXPECT_EQ(count(), 1);
        EXPECT_EQ(state().NoviArtikalNaziv, QStringLiteral("Zadnji"));
        EXPECT_EQ(state().NoviArtikalSifra, 77);
    }
}

TEST_F(NewArticleDialogTest, OdustaniOrTheCloseBoxWritesNothingAndLeavesTheHandBack)
{
    // Neither way out has an answer prepared for a message box: the button and the close box drop
    // typed text without the question that Esc asks.
    for (const bool closeBox : { false, true }) {
        stock::NewArticleDialog dialog;
        dialog.show();
        dialog.nameEdit->setText(QStringLiteral("Brusilica"));
        choose(dialog.groupCombo, QStringLiteral("Alati"));
        if (closeBox)
            dialog.close();
        else
            dialog.cancelButton->click();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(count(), 0);
        EXPECT_EQ(state().NoviArtikalNaziv, QStringLiteral("Zadnji"));
        EXPECT_EQ(state().NoviArtikalSifra, 77);
    }
}

// Esc, pressed to step back as at the till, throws away nothing typed
// unasked: "Ne" keeps the entry with the focus where it was, "Da" cancels.
// Nothing typed, Esc cancels at once.
TEST_F(NewArticleDialogTest, EscAsksBeforeItThrowsAwayWhatWasTyped)
{
    // messagesDuring returns the bare message text, without the "Velto|" title that answerMessage
    // records.
    const QString question = QStringLiteral("Želite li odustati od upisa novog artikla ?");
    const struct
    {
        const char *typed;
        const char *answer;
        // An empty list means that no question may appear at all, which is the case when nothing
        // was typed.
        QStringList asked;
        bool stays;
    } cases[] = {
        { "", "", {}, false },
        { "Brusilica", "Ne", { question }, true },
        { "Brusilica", "Da", { question }, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.answer);
        stock::NewArticleDialog dialog;
        test::showActive(dialog);
        // Real key presses are used, because setText would reset the modified state of a
        // QLineEdit. An empty string presses no key.
        QTest::keyClicks(dialog.nameEdit, QString::fromUtf8(c.typed));
        // Esc goes to the widget with the focus, as it would from the keyboard. The second
        // function gives the answer to a box that opens meanwhile.
        const QStringList asked = test::messagesDuring(
            [&] { QTest::keyClick(test::focused(), Qt::Key_Escape); },
            [&c](const QMessageBox &) { return QString::fromUtf8(c.answer); });
        EXPECT_EQ(asked, c.asked);
        EXPECT_EQ(dialog.isVisible(), c.stays);
        if (c.stays) {
            EXPECT_EQ(dialog.nameEdit->text(), QString::fromUtf8(c.typed));
            EXPECT_EQ(test::focused(), dialog.nameEdit);
        }
        EXPECT_EQ(count(), 0);
    }
}

TEST_F(NewArticleDialogTest, WithoutForeignPricesTheirEntriesAreHiddenYetStoredWithTheDefaults)
{
    // Set before the dialog is built; TearDown leaves the same value behind.
    state().PrikazCijenaUValuti = false;
    stock::NewArticleDialog dialog;
    test::showActive(dialog);
    // The labels and the button must disappear with their fields, so they are looked up by object
    // name.
    for (const char *name : { "Text7", "DBCombo3", "Command5", "Label7", "Label12" })
        EXPECT_FALSE(test::child<QWidget>(&dialog, QLatin1String(name))->isVisible()) << name;
    dialog.nameEdit->setText(QStringLiteral("Brusilica"));
    choose(dialog.groupCombo, QStringLiteral("Alati"));
    dialog.acceptButton->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const int sifra = state().NoviArtikalSifra;
    EXPECT_DOUBLE_EQ(
        company.db().scalar(QStringLiteral("SELECT CIJENA_U_VALUTI FROM ARTIKLI WHERE SIFRA = ?"), { sifra }).toDouble(), 0);
    // The hidden currency list still supplies its default of 1, and the hidden price its 0.
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT VALUTA FROM ARTIKLI WHERE SIFRA = ?"), { sifra }).toInt(), 1);
}

TEST_F(NewArticleDialogTest, ATaxGroupAddedThroughItsButtonIsChosenAtOnceAndACancelKeepsTheChoice)
{
    stock::NewArticleDialog dialog;
    dialog.show();
    // Registered before the click, which blocks while the inner dialog is open; the function fills
    // that dialog in and closes it from inside.
    test::whenModalShown([](QWidget *form28) {
        test::child<QLineEdit>(form28, QStringLiteral("Text1"))->setText(QStringLiteral("PDV 13"));
        test::child<QLineEdit>(form28, QStringLiteral("Text2"))->setText(QStringLiteral("13"));
        test::child<QPushButton>(form28, QStringLiteral("Command1"))->click();
    });
    dialog.newTaxGroupButton->click();
    EXPECT_EQ(dialog.taxGroupCombo->currentText(), QStringLiteral("PDV 13"));
    test::clickOnModal(QStringLiteral("Odustani"));
    dialog.newTaxGroupButton->click();
    // The second click opens the inner dialog again and cancels it, and the group added before
    // must still be the one chosen.
    EXPECT_EQ(dialog.taxGroupCombo->currentText(), QStringLiteral("PDV 13"));
    dialog.nameEdit->setText(QStringLiteral("Knjiga"));
    choose(dialog.groupCombo, QStringLiteral("Alati"));
    dialog.acceptButton->click();
    // The join reads the name through the stored key, so it proves that the new group was saved
    // with the article and not merely displayed.
    EXPECT_EQ(company.db()
                  .scalar(QStringLiteral("SELECT G.NAZIV FROM ARTIKLI A JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P "
                                         "WHERE A.SIFRA = ?"),
                      { state().NoviArtikalSifra })
                  .toString(),
        QStringLiteral("PDV 13"));
}

// A new company has the Croatian rates, each chosen in the tax-group list
// by typing its name as far as the rate; typing "PDV" again over the preset
// "PDV" keeps the general rate, though "PDV 0%" follows it in the list.
TEST_F(NewArticleDialogTest, TypingAGroupsNameAsFarAsItsRateChoosesThatTaxGroup)
{
    stock::NewArticleDialog dialog;
    test::showActive(dialog);
    kit::BoundCombo *combo = dialog.taxGroupCombo;
    combo->setFocus();
    // The cases run on one list in this order, each starting from the choice before it. The second
    // "PDV" therefore has to find its way back from "PDV 0%" to the 25 percent group.
    const struct
    {
        const char *typed;
        const char *group;
        double rate;
    } cases[] = {
        { "PDV", "PDV", 25 },
        { "PDV 13", "PDV 13%", 13 },
        { "PDV 5", "PDV 5%", 5 },
        { "PDV 0", "PDV 0%", 0 },
        { "PDV", "PDV", 25 },
        { "PDV 13%", "PDV 13%", 13 },
        { "N", "Neoporezivo", 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // A pause longer than the typing interval starts a new search.
        QTest::qWait(QApplication::keyboardInputInterval() + 100);
        QTest::keyClicks(combo, QString::fromLatin1(c.typed));
        EXPECT_EQ(combo->currentText(), QString::fromLatin1(c.group));
        // The rate is read by the bound key, so the key must belong to the name shown. "PDV 0%"
        // and "Neoporezivo" both have the rate 0, and the name check above tells them apart.
        EXPECT_DOUBLE_EQ(
            company.db().scalar(QStringLiteral("SELECT STOPA FROM GRUPE_POREZA WHERE SIFRA = ?"), { combo->boundValue() })
                .toDouble(),
            c.rate);
    }
}

} // namespace
