// Fixed assets: the year's write-off and end-of-year book value worked out
// as the entry window's fields are left, the checks before saving, and the
// list window over the current or the earlier list.

#include "books/fixedassetentrywindow.h"
#include "books/fixedassetlistwindow.h"
#include "books/fixedassets.h"
#include "db/error.h"
#include "kit/boundcolumns.h"
#include "kit/boundgrid.h"
#include "kit/numbercells.h"
#include "state/programstate.h"
#include "bookwindows.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Runs the write-off function and the two asset windows against a temporary company and checks the
// outcome in the fields' text, the messages shown and the stored rows. The fixture puts the
// company's location, the posting year and the number format into the shared program state before
// a test builds a window. The list window takes no arguments and works from that state, while the
// entry window is handed its database, year and ordinal. A handler for a modal dialog has to be
// registered before the click that opens it, because that click returns once the dialog is closed.
constexpr int godinaPopisa = 2024;

// GoogleTest builds a new fixture object for each test, so each one starts with its own company
// and an empty asset list. The row counts below rely on that.
class FixedAssets : public ::testing::Test
{
protected:
    // The company member is already constructed when this runs, so its location can be put into
    // the state here.
    void SetUp() override
    {
        state().PutanjaBaze = company.location();
        state().GodinaKnjizenja = godinaPopisa;
        // The pattern is written with a comma for thousands and a point for decimals, but the
        // fields show the Croatian form: 12000 appears as 12.000,00.
        state().FormatBrojeva = QStringLiteral("#,##0.00");
    }
    // The state outlives the fixture, so it is put back to its defaults; otherwise a later test
    // would start with the path of a company that is gone.
    void TearDown() override { state() = ProgramState(); }

    db::Database &db() { return company.db(); }

    // Stores an asset through the books' own routine, not by raw SQL. The fields not set here keep
    // the defaults of the structure. The purchase value of 1000 is what the list test later
    // expects as 1.000,00.
    void asset(int godina, int redniBroj, const char *naziv = "Stroj")
    {
        books::StavkaPDI s;
        s.redniBroj = redniBroj;
        s.nazivStvari = QString::fromUtf8(naziv);
        s.ispravaBrojNadnevak = QStringLiteral("R-1/2024");
        s.skupina = QStringLiteral("Oprema");
        s.nabavnaVrijednost = 1000;
        books::UpisiStavkuPDI(db(), godina, s);
    }

    // Counts the current list over all years and leaves out the earlier list, which is another
    // table. A test can therefore tell from this number which of the two a window wrote to or
    // deleted from.
    int assets() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM POPIS_DUGOTRAJNE_IMOVINE_REV1")).toInt(); }



    test::TempCompany company;
};

// The write-off is purchase value times rate times months over 1200, that is 100 percent times 12
// months: 12000 * 25 * 6 / 1200 = 1500. A zero rate or zero months gives 0, and a negative
// purchase value gives a negative write-off, -1200 * 10 * 12 / 1200 = -120.
TEST_F(FixedAssets, TheWriteOffIsTheMonthsShareOfTheYearlyRate)
{
    const struct
    {
        double nabavna, stopa;
        int mjeseci;
        double otpis;
    } cases[] = {
        { 12000, 25, 6, 1500 },
        { 12000, 0, 6, 0 },
        { 12000, 25, 0, 0 },
        { 8000, 100, 12, 8000 },
        { 1000, 20, 1, 1000 * 20 / 1200.0 },
        { -1200, 10, 12, -120 },
    };
    // The comparison allows a few units in the last binary place, which matters for 1000 * 20 /
    // 1200 = 16.666..., where the order of the operations may change the last bit.
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(books::SvotaOtpisa(c.nabavna, c.stopa, c.mjeseci), c.otpis)
            << c.nabavna << " " << c.stopa << " " << c.mjeseci;
}

// Leaving an input with a number formats it and works out both computed
// fields; what is no number becomes 0 and recomputes nothing; a value typed
// over the computed ones stays until an input is left again.
TEST_F(FixedAssets, LeavingAnInputWorksOutTheWriteOffAndTheYearEndValue)
{
    books::FixedAssetEntryWindow window(db(), godinaPopisa, 4);
    test::activate(&window);
    EXPECT_EQ(window.objectName(), QStringLiteral("Form160"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Upis dugotrajne imovine"));
    EXPECT_EQ(window.numberEdit->text(), QStringLiteral("4"));
    EXPECT_EQ(window.purchaseEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(window.monthsEdit->text(), QStringLiteral("0"));

    // The write-off is worked out from the purchase value and the year-end value from the book
    // value, so the two are given different amounts: 12000 * 25 * 6 / 1200 = 1500, then 10000 -
    // 1500 = 8500.
    test::typeAndLeave(&window, window.purchaseEdit, QStringLiteral("12000"));
    test::typeAndLeave(&window, window.bookValueEdit, QStringLiteral("10000"));
    test::typeAndLeave(&window, window.rateEdit, QStringLiteral("25"));
    EXPECT_EQ(test::typeAndLeave(&window, window.monthsEdit, QStringLiteral("6")), QStringList());
    EXPECT_EQ(window.purchaseEdit->text(), QStringLiteral("12.000,00"));
    EXPECT_EQ(window.writeOffEdit->text(), QStringLiteral("1.500,00"));
    EXPECT_EQ(window.yearEndEdit->text(), QStringLiteral("8.500,00"));

    // A write-off typed over leaves the year-end value as it was.
    test::typeAndLeave(&window, window.writeOffEdit, QStringLiteral("1000"));
    EXPECT_EQ(window.writeOffEdit->text(), QStringLiteral("1.000,00"));
    EXPECT_EQ(window.yearEndEdit->text(), QStringLiteral("8.500,00"));

    QStringList messages = test::typeAndLeave(&window, window.rateEdit, QStringLiteral("x"));
    ASSERT_EQ(messages.size(), 1);
    // Just the end of the message is compared, so any text in front of it does not matter to the
    // test.
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu.")));
    EXPECT_EQ(window.rateEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(window.writeOffEdit->text(), QStringLiteral("1.000,00"));

    // The book value left again, unchanged, recomputes from a rate of 0;
    // a write-off above the book value gives a negative year-end value.
    test::typeAndLeave(&window, window.bookValueEdit, QStringLiteral("10000"));
    EXPECT_EQ(window.writeOffEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(window.yearEndEdit->text(), QStringLiteral("10.000,00"));
    // Leaving the rate already recomputes with the 6 months typed before; leaving the months then
    // gives 12000 * 200 * 12 / 1200 = 24000 and 10000 - 24000 = -14000. A rate above 100 is taken
    // without a message.
    test::typeAndLeave(&window, window.rateEdit, QStringLiteral("200"));
    test::typeAndLeave(&window, window.monthsEdit, QStringLiteral("12"));
    EXPECT_EQ(window.writeOffEdit->text(), QStringLiteral("24.000,00"));
    EXPECT_EQ(window.yearEndEdit->text(), QStringLiteral("-14.000,00"));
}

// A fraction within the range is cut to its whole number, 6,4 to 6, which gives 1200 * 10 * 6 /
// 1200 = 60. But 12,5 is refused although its whole part is 12, so the range is not checked on the
// number already cut.
TEST_F(FixedAssets, TheMonthsAreAWholeNumberFromZeroToTwelve)
{
    const QString range = QStringLiteral("Broj mjeseci mora biti između 0 i 12. Broj mjeseci će biti postavljen na nulu.");
    const QString noNumber = QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu.");
    const struct
    {
        const char *typed;
        const QString *message; // none: accepted
        const char *shown;
        const char *writeOff; // of 1200 at 10 %
    } cases[] = {
        { "12", nullptr, "12", "120,00" },
        { "0", nullptr, "0", "0,00" },
        { "6,4", nullptr, "6", "60,00" },
        { "-1", &range, "0", "" },
        { "12,5", &range, "0", "" },
        { "abc", &noNumber, "0", "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // A new window for each case keeps the months and amounts of the previous case out of this
        // one. Nothing is saved, so ordinal 1 stays free throughout.
        books::FixedAssetEntryWindow window(db(), godinaPopisa, 1);
        test::typeAndLeave(&window, window.purchaseEdit, QStringLiteral("1200"));
        test::typeAndLeave(&window, window.rateEdit, QStringLiteral("10"));
        // The 7 is a marker: no case computes 7,00, so finding it after the months are left shows
        // that nothing was recomputed.
        test::typeAndLeave(&window, window.writeOffEdit, QStringLiteral("7"));
        const QStringList messages = test::typeAndLeave(&window, window.monthsEdit, QString::fromUtf8(c.typed));
        // This has to stop the test on a wrong count, because the next check reads the first
        // message.
        ASSERT_EQ(messages.size(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_TRUE(messages[0].endsWith(*c.message)) << messages[0].toStdString();
        }
        EXPECT_EQ(window.monthsEdit->text(), QString::fromUtf8(c.shown));
        // Refused months recompute nothing.
        EXPECT_EQ(window.writeOffEdit->text(), *c.writeOff ? QString::fromUtf8(c.writeOff) : QStringLiteral("7,00"));
    }
}

// The length is checked twice: on leaving the field, which warns but keeps the overlong text for
// correction, and again on Accept, which refuses the save and moves the focus to the field at
// fault.
TEST_F(FixedAssets, AcceptRefusesAnEmptyOrTooLongTextWithTheFocusInIt)
{
    books::FixedAssetEntryWindow window(db(), godinaPopisa, 1);
    test::activate(&window);
    QStringList messages = test::typeAndLeave(&window, window.nameEdit, QString(101, QLatin1Char('n')));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Naziv nesmije biti duži od 100 znakova.")));
    EXPECT_EQ(window.nameEdit->text().size(), 101);
    messages = test::typeAndLeave(&window, window.groupEdit, QString(51, QLatin1Char('s')));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Skupina nesmije biti duža od 50 znakova.")));

    const struct
    {
        QLineEdit *field;
        QString text; // what the field is given before Accept
        const char *message;
    } steps[] = {
        { window.nameEdit, QString(101, QLatin1Char('n')), "Naziv stvari je duži od 100 znakova ili nije upisan!" },
        { window.nameEdit, QString(), "Naziv stvari je duži od 100 znakova ili nije upisan!" },
        { window.documentEdit, QString(), "Isprava broj/nadnevak je duži od 50 znakova ili nije upisan!" },
        { window.groupEdit, QString(51, QLatin1Char('s')), "Skupina je duža od 50 znakova ili nije upisana!" },
    };
    // All three texts are made valid first, two of them at their limit of 50, so that each step
    // below breaks a single field and its message can come from that field alone.
    window.nameEdit->setText(QStringLiteral("Stroj"));
    window.documentEdit->setText(QString(50, QLatin1Char('d')));
    window.groupEdit->setText(QString(50, QLatin1Char('s')));
    for (const auto &step : steps) {
        SCOPED_TRACE(step.message);
        const QString kept = step.field->text();
        step.field->setText(step.text);
        messages = test::messagesDuring([&] { window.acceptButton->click(); });
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].endsWith(QString::fromUtf8(step.message))) << messages[0].toStdString();
        EXPECT_EQ(test::focused(&window), step.field);
        // The valid text is put back, or the next step would be refused for this field and not for
        // its own.
        step.field->setText(kept);
    }
    EXPECT_EQ(assets(), 0);
    // Exactly 100 and 50 characters, and a name of blanks, are kept.
    window.nameEdit->setText(QString(100, QLatin1Char(' ')));
    // The document and the group still hold 50 characters each from the steps above. A name of 100
    // blanks passes, so the emptiness check does not trim the text.
    window.acceptButton->click();
    EXPECT_TRUE(window.isSaved());
    EXPECT_EQ(assets(), 1);
}

TEST_F(FixedAssets, AnAssetTypedByKeysIsSavedUnderTheYearBeingPosted)
{
    asset(godinaPopisa, 1);
    books::FixedAssetEntryWindow window(db(), godinaPopisa, 2);
    test::activate(&window);
    // QTest types ASCII keys only.
    const QStringList typed { QStringLiteral("2"), QStringLiteral("Kombi vozilo"), QStringLiteral("R-7 / 3.4.2024"),
        QStringLiteral("12000"), QStringLiteral("10000"), QStringLiteral("Vozila"), QStringLiteral("25"),
        QStringLiteral("6"), QString(), QString() };
    // The texts follow the focus, not named fields, so their order has to match the order in which
    // Return moves on: ordinal, name, document, purchase value, book value, group, rate, months,
    // write-off, year-end value. The last two are passed without typing and keep what was
    // computed.
    for (const QString &text : typed) {
        QWidget *field = test::focused(&window);
        // The whole text is selected so that the typed keys replace it and are not added to a
        // default such as 0,00.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (!text.isEmpty())
            QTest::keyClicks(field, text);
        // Return leaves the field and may bring up a message box, which would block the test if
        // nobody answered it. The messages themselves are not checked here; a wrong value shows up
        // in the stored row.
        test::messagesDuring([&] { QTest::keyClick(field, Qt::Key_Return); });
    }
    EXPECT_EQ(test::focused(&window), window.acceptButton);
    QTest::keyClick(window.acceptButton, Qt::Key_Return);
    EXPECT_TRUE(window.isSaved());
    QSqlQuery row = db().select(QStringLiteral(
        "SELECT \"Naziv stvari\", \"Isprava broj/nadnevak\", \"Nabavna vrijednost\", \"Knjigovodstvena vrijednost\", "
        "Skupina, \"Stopa otpisa\", \"Svota otpisa\", \"Knjigovodstvena vrijednost na kraju godine\" "
        "FROM POPIS_DUGOTRAJNE_IMOVINE_REV1 WHERE Godina = ? AND \"Redni broj\" = 2"),
        { godinaPopisa });
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("Kombi vozilo"));
    EXPECT_EQ(row.value(1).toString(), QStringLiteral("R-7 / 3.4.2024"));
    // Entry i belongs to column 2 + i of the query. Entry 2 would be column 4, the group, which is
    // text: its 0 only holds the place and the loop skips it.
    const double amounts[] = { 12000, 10000, 0, 25, 1500, 8500 };
    for (int i = 0; i < 6; ++i)
        if (i != 2) {
            EXPECT_DOUBLE_EQ(row.value(2 + i).toDouble(), amounts[i]) << i;
        }
    EXPECT_EQ(row.value(4).toString(), QStringLiteral("Vozila"));
}

// A number another user saved meanwhile is refused and nothing is lost.
TEST_F(FixedAssets, ANumberTakenMeanwhileKeepsTheWindowOpen)
{
    books::FixedAssetEntryWindow window(db(), godinaPopisa, 1);
    test::activate(&window);
    window.nameEdit->setText(QStringLiteral("Blagajna"));
    window.documentEdit->setText(QStringLiteral("R-2"));
    window.groupEdit->setText(QStringLiteral("Oprema"));
    // The rival asset is stored after the window was opened with number 1, so the number was free
    // at the opening and is found taken at the save.
    asset(godinaPopisa, 1, "Drugo");
    const QStringList messages = test::messagesDuring([&] { window.acceptButton->click(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Stavka pod ovim rednim brojem je već upisana !")));
    EXPECT_FALSE(window.isSaved());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Blagajna"));
    EXPECT_EQ(assets(), 1);
    // Another year's number 1 is free.
    asset(godinaPopisa + 1, 2);
    // Number 2 now exists in the following year, and the save under this year's 2 still succeeds:
    // a number has to be unique within its year, not in the whole table.
    window.numberEdit->setText(QStringLiteral("2"));
    window.acceptButton->click();
    EXPECT_TRUE(window.isSaved());
}

TEST_F(FixedAssets, TheListShowsEveryYearAndUpisAddsUnderTheNextNumber)
{
    // The gap between 5 and 9 and last year's 20 are there for the numbering: the next number has
    // to be 10, the year's largest plus one, and neither the free 6 nor 21.
    for (int broj : { 1, 2, 3, 4, 5, 9 })
        asset(godinaPopisa, broj);
    asset(godinaPopisa - 1, 20);
    books::FixedAssetListWindow window;
    test::activate(&window);
    EXPECT_EQ(window.objectName(), QStringLiteral("Form111"));
    // The rows are ordered by year and then by ordinal, so last year's 20 stands before this
    // year's 1.
    EXPECT_EQ(test::shownColumn(window.grid, "Redni broj"), (QStringList { "20", "1", "2", "3", "4", "5", "9" }));
    EXPECT_EQ(test::shownColumn(window.grid, "Nabavna vrijednost").first(), QStringLiteral("1.000,00"));
    // Columns are looked up by their name in the data; the caption above the grid is a separate,
    // shorter text.
    EXPECT_EQ(window.grid->model()->headerData(kit::columnNamed(window.grid->model(), QStringLiteral("Redni broj")),
                  Qt::Horizontal),
        QStringLiteral("Rbr"));

    test::whenModalShown([](QWidget *dialog) {
        auto &entry = *qobject_cast<books::FixedAssetEntryWindow *>(dialog);
        EXPECT_EQ(entry.numberEdit->text(), QStringLiteral("10"));
        entry.nameEdit->setText(QStringLiteral("Vaga"));
        entry.documentEdit->setText(QStringLiteral("R-3"));
        entry.groupEdit->setText(QStringLiteral("Oprema"));
        entry.acceptButton->click();
    });
    window.newButton->click();
    EXPECT_EQ(test::shownColumn(window.grid, "Redni broj").last(), QStringLiteral("10"));
    EXPECT_EQ(test::shownColumn(window.grid, "Naziv stvari").last(), QStringLiteral("Vaga"));

    // "Brisanje" deletes at once; the Delete key asks first, No keeps.
    window.grid->setCurrentIndex(window.grid->model()->index(0, 1));
    // Row 0 is last year's 20, so the button also deletes an asset of a year that is not being
    // posted.
    EXPECT_EQ(test::messagesDuring([&] { window.deleteButton->click(); }), QStringList());
    EXPECT_EQ(test::shownColumn(window.grid, "Redni broj").first(), QStringLiteral("1"));
    window.grid->setFocus();
    window.grid->setCurrentIndex(window.grid->model()->index(0, 1));
    QStringList messages = test::messagesDuring([&] { QTest::keyClick(window.grid, Qt::Key_Delete); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Želite li obrisati stavku?")));
    EXPECT_EQ(test::shownColumn(window.grid, "Redni broj").first(), QStringLiteral("1"));
    // The second argument answers the question by the caption of the button to press, here the one
    // that confirms the deletion.
    test::messagesDuring([&] { QTest::keyClick(window.grid, Qt::Key_Delete); },
        [](const QMessageBox &) { return QStringLiteral("Da"); });
    EXPECT_EQ(test::shownColumn(window.grid, "Redni broj"), (QStringList { "2", "3", "4", "5", "9", "10" }));
    // Seven assets were stored at the start, one was added and two were deleted, which leaves six.
    EXPECT_EQ(assets(), 6);
}

TEST_F(FixedAssets, TheEarlierListIsShownWhenItHoldsRowsOfTheYear)
{
    asset(godinaPopisa, 1);
    // This row is of the year before, which is not enough to bring up the earlier list.
    db().exec(QStringLiteral("INSERT INTO POPIS_DUGOTRAJNE_IMOVINE (GODINA, \"REDNI BROJ\") VALUES (?, 7)"),
        { godinaPopisa - 1 });
    {
        // Rows of another year only: the current list.
        books::FixedAssetListWindow window;
        EXPECT_EQ(test::shownColumn(window.grid, "Redni broj"), QStringList { QStringLiteral("1") });
    }
    db().exec(QStringLiteral("INSERT INTO POPIS_DUGOTRAJNE_IMOVINE (GODINA, \"REDNI BROJ\") VALUES (?, 3)"),
        { godinaPopisa });
    books::FixedAssetListWindow window;
    test::activate(&window);
    // Once the earlier list is chosen it is shown whole, so 7 of the year before stands beside
    // this year's 3.
    EXPECT_EQ(test::shownColumn(window.grid, "Redni broj"), (QStringList { "7", "3" }));
    // The entry still numbers and writes the current list, which the grid
    // does not show.
    test::whenModalShown([](QWidget *dialog) {
        auto &entry = *qobject_cast<books::FixedAssetEntryWindow *>(dialog);
        // The current list holds number 1, so 2 is proposed. Numbering from the list on show would
        // have given 4.
        EXPECT_EQ(entry.numberEdit->text(), QStringLiteral("2"));
        entry.nameEdit->setText(QStringLiteral("Vaga"));
        entry.documentEdit->setText(QStringLiteral("R-3"));
        entry.groupEdit->setText(QStringLiteral("Oprema"));
        entry.acceptButton->click();
    });
    window.newButton->click();
    EXPECT_EQ(assets(), 2);
    EXPECT_EQ(test::shownColumn(window.grid, "Redni broj"), (QStringList { "7", "3" }));
    // Deleting there deletes from the earlier list.
    window.grid->setCurrentIndex(window.grid->model()->index(1, 0));
    window.deleteButton->click();
    // The remaining 7 is of the year before, and a window opened now would show the current list.
    // This one stays with the list it was opened on.
    EXPECT_EQ(test::shownColumn(window.grid, "Redni broj"), QStringList { QStringLiteral("7") });
    EXPECT_EQ(assets(), 2);
}

} // namespace

namespace {

// A row added below the last is of the year being posted under the next
// number, stored as its cell is written, with no recomputation.
TEST_F(FixedAssets, ARowAddedInTheGridIsOfTheYearUnderTheNextNumber)
{
    asset(godinaPopisa, 4);
    books::FixedAssetListWindow window;
    test::activate(&window);
    // The keys run inside the message collector, so a question or an error on storing the row
    // would be caught and fail the check below. A failed assertion in the lambda ends just the
    // lambda, not the test.
    const QStringList messages = test::messagesDuring([&] {
        window.grid->setFocus();
        QTest::keyClick(window.grid, Qt::Key_Insert);
        // The cell opened for the new row is edited in a widget placed on the grid, so the keys
        // have to go to that widget and not to the grid.
        QWidget *editor = window.grid->indexWidget(window.grid->currentIndex());
        ASSERT_TRUE(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("2024"));
        QTest::keyClick(editor, Qt::Key_Return);
        window.grid->setFocus(Qt::OtherFocusReason);
    });
    EXPECT_EQ(messages, QStringList());
    // The test types nothing but 2024. The ordinal 5 asked for here follows the stored 4 and has
    // to come from the grid itself.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM POPIS_DUGOTRAJNE_IMOVINE_REV1 "
                                         "WHERE Godina = ? AND \"Redni broj\" = 5"),
                  { godinaPopisa })
                  .toInt(),
        1);
}

} // namespace
