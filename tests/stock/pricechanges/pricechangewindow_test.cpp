/*
 * Drives the price change window and its dialogs with key events and then reads the result back
 * from the tables of a temporary company. The fixture seeds one warehouse, one article, one posted
 * receiving note with its lot, and row 1 of the wholesale trade book, and the tests build on those
 * exact figures. A window is opened through ZapocniIzmjenuCijena or the list of posted changes and
 * then looked up by its object name. Handlers for modal dialogs and messages are set up before the
 * key or call that brings the dialog up, because they have to act while that call is still
 * running.
 */
#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/statustext.h"
#include "stock/pricechanges/postedpricechangesdialog.h"
#include "stock/pricechanges/pricechangewindow.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace velto;

namespace pricechangetests {

// A price change typed, posted, found, re-dated and deleted by keys alone,
// as a user at the keyboard does it.
class PriceChangeWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::logOn(company.path());
        state().ZatvaranjeProzoraNakonStavke = true;
        state().DebugMode = true;
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Veleprodaja')"), { test::skladiste });
        // The article is called Kava, whatever the member is named; the first test finds it by
        // typing "Kav". Its key is kept because the note's item and the lot both refer to it.
        cokolada = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, GRUPA_P) VALUES ('Kava', 'K1', ?)"),
            { test::pdv }));
        // Goods as a posted note leaves them: the lot and the note's item.
        db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, RBR_TK) "
                                 "VALUES (?, ?, 3, '2024-02-01', 1)"),
            { test::skladiste, test::godina });
        db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                 "KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST) "
                                 "VALUES (?, ?, 3, 'ART', ?, 10, 4, 40, 5, 50)"),
            { test::skladiste, test::godina, cokolada });
        // The lot repeats the item's warehouse, year, note number and article, and holds 10 pieces
        // at a selling price of 5.
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") VALUES (?, ?, 3, ?, 10, 4, 5)"),
            { test::skladiste, test::godina, cokolada });
        // Row 1 carries 10 * 5 = 50 both as value and as running balance, so the balance a posted
        // change leaves can be worked out from it.
        db().exec(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                                 "BROJ_DOKUMENTA, NABAVA_VRIJEDNOST, STANJE_ROBE) VALUES (?, ?, 1, 'PRIMKA', 3, 50, 50)"),
            { test::skladiste, test::godina });
        kit::setStatusLabel(&status);
    }
    // Runs before the fixture's members are destroyed, so the windows are closed while the
    // database and the status label still exist.
    void TearDown() override { test::closeDocumentWindows(); }

    db::Database &db() { return company.db(); }

    // Has no WHERE clause: it relies on NABAVE holding just the one lot from SetUp. A test that
    // adds a second lot needs a narrower query.
    double lotPrice()
    {
        return db().scalar(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\" FROM NABAVE")).toDouble();
    }

    // The target is looked up anew at each call, so when one Return moves the focus, the next key
    // goes to the field it moved to. This is what lets the tests check the tab order as well as
    // the values.
    static void press(QWidget *window, Qt::Key key) { QTest::keyClick(test::focused(window), key); }
    static void type(QWidget *window, const QString &text) { QTest::keyClicks(test::focused(window), text); }

    test::TempCompany company;
    QLabel status;
    int cokolada = 0;
};

// One change is taken through its whole life: the lot goes from 5 to 6 and the book from 50 to 60,
// the change is reopened and given another date, and deleting it brings back the price 5 and the
// single book row. Each stage starts from what the one before left in the tables.
TEST_F(PriceChangeWindowTest, ALineTypedByKeysIsPostedListedReDatedAndDeleted)
{
    stock::ZapocniIzmjenuCijena();
    kit::DocumentWindow *window = test::documentWindow(QStringLiteral("Form16"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(status.text(), QStringLiteral(" Knjiženje izmjene cijena"));
    auto *number = test::child<QLineEdit>(window, QStringLiteral("Text2"));
    auto *date = test::child<QLineEdit>(window, QStringLiteral("Text1"));
    auto *post = test::child<QPushButton>(window, QStringLiteral("Command1"));
    // No price change exists yet, so numbering starts at 1.
    EXPECT_EQ(number->text(), QStringLiteral("1"));
    EXPECT_EQ(date->text(), core::formatDate(QDate::currentDate()));
    // With no line entered there is nothing to post; the button is checked again once the line is
    // in.
    EXPECT_FALSE(post->isEnabled());

    // The line dialog: the article typed, Enter to its lot, the new price
    // with tax, Enter to "Prihvati".
    QString oldPrice;
    test::whenModalShown([&](QWidget *dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("Form19"));
        EXPECT_EQ(test::focused(dialog)->objectName(), QStringLiteral("DBCombo2")) << "the article comes first";
        type(dialog, QStringLiteral("Kav"));
        press(dialog, Qt::Key_Return);
        EXPECT_EQ(test::focused(dialog)->objectName(), QStringLiteral("DBList2"));
        // Copied out while the dialog exists and compared only after it has closed.
        oldPrice = test::child<QLabel>(dialog, QStringLiteral("Label4"))->text();
        press(dialog, Qt::Key_Return);
        type(dialog, QStringLiteral("1"));
        press(dialog, Qt::Key_Return);
        // Typed with a decimal comma. With 25 % tax in it, 7,5 / 1,25 gives the 6 read back from
        // Text1.
        type(dialog, QStringLiteral("7,5"));
        press(dialog, Qt::Key_Return);
        EXPECT_EQ(test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->text(), QStringLiteral("6"));
        press(dialog, Qt::Key_Return);
    });
    window->activateWindow();
    // Qt gives a widget the application's focus only in an active window, so without this wait the
    // focusWidget() check below could see another widget or none. ASSERT stops the test here,
    // since the later steps depend on that focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    date->setFocus();
    press(window, Qt::Key_Return); // on to "Upis"
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));
    press(window, Qt::Key_Return);
    EXPECT_EQ(oldPrice, QStringLiteral("5"));
    EXPECT_EQ(test::rows(window, "Data1"), 1);
    // The number is locked as soon as a line has been entered under it.
    EXPECT_FALSE(number->isEnabled());
    ASSERT_TRUE(post->isEnabled());

    // 7,50 with tax is 6 without it.
    const QStringList told = test::messagesDuring([&] { test::keyOn(window, post, Qt::Key_Return); });
    EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(lotPrice(), 6);
    // Posting adds row 2 with the gain on the stock held: 10 * (6 - 5) = 10 on top of 50.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE RBR = 2")).toDouble(),
        60);
    // Posting closes the window, so the Form16 looked up further down is the one opened from the
    // list.
    EXPECT_EQ(test::documentWindowCount(QStringLiteral("Form16")), 0);

    // The list: the number typed, Enter opens the posted change.
    test::whenModalShown([](QWidget *dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("Form31"));
        QWidget *numberField = test::child<QWidget>(dialog, QStringLiteral("DBList1Broj"));
        test::activate(dialog);
        numberField->setFocus();
        type(dialog, QStringLiteral("1x"));
        // The x is refused while the digit before it stays.
        EXPECT_EQ(test::child<QLineEdit>(dialog, QStringLiteral("DBList1Broj"))->text(), QStringLiteral("1"));
        press(dialog, Qt::Key_Return);
    });
    stock::PostedPriceChangesDialog::showList();
    kit::DocumentWindow *posted = test::documentWindow(QStringLiteral("Form16"));
    ASSERT_NE(posted, nullptr);
    EXPECT_TRUE(posted->isCorrection());
    EXPECT_EQ(test::rows(posted, "Data1"), 1);
    // A posted change takes no further lines, so the entry button is off although the window is
    // the same form.
    EXPECT_FALSE(test::child<QPushButton>(posted, QStringLiteral("Command2"))->isEnabled());
    // isVisibleTo asks whether the button would show along with its window, so the answer does not
    // depend on the window being on screen at this moment.
    EXPECT_TRUE(test::child<QPushButton>(posted, QStringLiteral("Command3"))->isVisibleTo(posted));
    EXPECT_TRUE(posted->windowTitle().startsWith(QStringLiteral("Izmjena cijena br.1 - ")));

    // Another date, typed and left by closing the window.
    QLineEdit *postedDate = test::child<QLineEdit>(posted, QStringLiteral("Text1"));
    test::activate(posted);
    postedDate->setFocus();
    postedDate->selectAll();
    type(posted, QStringLiteral("4.3.2024"));
    // Neither Return nor Tab follows the typed date, so closing alone has to store it. Day comes
    // first: 4.3.2024 is stored as 2024-03-04.
    posted->close();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DATUM FROM IZMJENE_CIJENA")).toString(), QStringLiteral("2024-03-04"));

    // Deleted from the list: the question answered Yes.
    QString question;
    test::whenModalShown([&](QWidget *dialog) {
        QWidget *numberField = test::child<QWidget>(dialog, QStringLiteral("DBList1Broj"));
        test::activate(dialog);
        numberField->setFocus();
        type(dialog, QStringLiteral("1"));
        // The list shows the new date, which proves it reads the stored change and not the day of
        // posting.
        EXPECT_EQ(test::child<QLabel>(dialog, QStringLiteral("Label3"))->text(), QStringLiteral("04.03.2024"));
        // Prepared before the Space below, because the question comes up while that key is being
        // handled.
        test::answerMessage(QStringLiteral("Da"), &question);
        auto *erase = test::child<QPushButton>(dialog, QStringLiteral("Command2"));
        erase->setFocus();
        QTest::keyClick(erase, Qt::Key_Space);
        EXPECT_EQ(test::child<QListWidget>(dialog, QStringLiteral("DBList1Lista"))->count(), 0);
        // The handler closes the list itself; the checks after showList() run once it has
        // returned.
        dialog->close();
    });
    stock::PostedPriceChangesDialog::showList();
    EXPECT_EQ(question, QStringLiteral("Brisanje|Želite li izbrisati izmjenu cijena!"));
    EXPECT_DOUBLE_EQ(lotPrice(), 5);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM IZMJENE_CIJENA")).toInt(), 0);
    // Only the receiving note's row is left: deleting the change took its own book row along.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE")).toInt(), 1);
}

TEST_F(PriceChangeWindowTest, TheNumberFieldRefusesTextAndTakenNumbers)
{
    // Number 4 is taken in the same warehouse and year, so the window proposes 5.
    db().exec(QStringLiteral("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA) VALUES (?, ?, 4)"),
        { test::skladiste, test::godina });
    stock::ZapocniIzmjenuCijena();
    kit::DocumentWindow *window = test::documentWindow(QStringLiteral("Form16"));
    ASSERT_NE(window, nullptr);
    test::activate(window);
    auto *number = test::child<QLineEdit>(window, QStringLiteral("Text2"));
    EXPECT_EQ(number->text(), QStringLiteral("5"));
    const std::pair<const char *, const char *> cases[] = {
        { "abc", "Nije ispravno upisan broj !" },
        { "4", "Izmjena cijena pod ovim brojem je već napravljena !" },
    };
    for (const auto &[typed, message] : cases) {
        // Activated again on each pass, because the message box of the pass before took the
        // activation away.
        test::activate(window);
        number->setFocus();
        number->selectAll();
        QTest::keyClicks(number, QString::fromUtf8(typed));
        // The number is checked when Tab leaves the field, not while it is being typed.
        const QString told = test::messageOf([&] { QTest::keyClick(number, Qt::Key_Tab); });
        EXPECT_EQ(told, QString::fromUtf8(message));
        // A refused entry falls back to the proposed number, so the second case starts from the
        // same state as the first.
        EXPECT_EQ(number->text(), QStringLiteral("5"));
    }
}

// Each case fills the window by one button, posts, and compares the lot's price; a posting that
// raises no message counts as passed.
TEST_F(PriceChangeWindowTest, EachFillPostsItsLotsAndTheCheckPasses)
{
    struct Case
    {
        const char *button;
        const char *percentage; // typed in the percentage dialog; none for the fills without one
        // The lot's price without tax after posting, starting from 5: 10 % up gives 5 * 1,10 =
        // 5,5, and 2,5 % down gives 5 * 0,975 = 4,875, kept to three decimals.
        double price;
    };
    // Purchase price 4, wholesale 5 with 25 % tax (6,25 needs no rounding).
    const Case cases[] = { { "Command5", nullptr, 4 }, { "Command4", "10", 5.5 }, { "Command4", "-2,5", 4.875 },
        { "Command8", nullptr, 5 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        // The goods as received, before the case's change.
        db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 5"));
        for (const char *table : { "IZMJENE_CIJENA", "STAVKE_IZMJENA_CIJENA" })
            db().exec(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        // Row 1 belongs to the receiving note and stays; the row posted by the case before goes,
        // together with its change and lines, so each case continues from the balance of 50.
        db().exec(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE RBR > 1"));
        stock::ZapocniIzmjenuCijena();
        kit::DocumentWindow *window = test::documentWindow(QStringLiteral("Form16"));
        ASSERT_NE(window, nullptr);
        test::activate(window);
        if (c.percentage) {
            test::whenModalShown([&](QWidget *dialog) {
                EXPECT_EQ(dialog->objectName(), QStringLiteral("Form89"));
                test::activate(dialog);
                auto *percentage = test::child<QLineEdit>(dialog, QStringLiteral("Text1"));
                percentage->setFocus();
                percentage->selectAll();
                type(dialog, QString::fromUtf8(c.percentage));
                press(dialog, Qt::Key_Return);
                // The first Return only moves from the percentage to the button; the second one
                // accepts.
                EXPECT_EQ(test::focused(dialog)->objectName(), QStringLiteral("Command1"));
                press(dialog, Qt::Key_Return);
            });
        }
        test::keyOn(window, test::child<QPushButton>(window, QLatin1String(c.button)), Qt::Key_Space);
        // One lot gives one line, even for Command8, where the new price equals the old 5.
        EXPECT_EQ(test::rows(window, "Data1"), 1);
        auto *post = test::child<QPushButton>(window, QStringLiteral("Command1"));
        const QStringList told = test::messagesDuring([&] { test::keyOn(window, post, Qt::Key_Space); });
        EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(lotPrice(), c.price);
    }
}

} // namespace
