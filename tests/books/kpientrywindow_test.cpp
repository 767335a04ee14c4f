/*
 * Drives the KPI entry window and the book window through their widgets: text is typed and left by
 * Tab, buttons are clicked, header signals are sent and message boxes are answered. Results are
 * then read from the fields, the grid and the stored entries. The first fixture sets up the tax
 * rate and the shared program state and resets that state afterwards; the second builds on it with
 * entries that carry a receipt and a reader of grid columns. Answers to message boxes and modal
 * windows have to be arranged before the click or call that brings them up.
 */
#include "books/kpibook.h"
#include "books/kpibookwindow.h"
#include "books/kpientrywindow.h"
#include "core/numberformat.h"
#include "kit/boundcolumns.h"
#include "kit/boundgrid.h"
#include "kit/numbercells.h"
#include "kit/boundcombo.h"
#include "state/programstate.h"
#include "bookwindows.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <vector>

using namespace velto;
using books::KpiIznos;

namespace {

constexpr int godinaUpisa = 2024;
// The pattern is written with a comma for thousands and a point for decimals, but the windows show
// the Croatian separators: 1234.5 reads 1.234,50.
const QString formatUpisa = QStringLiteral("#,##0.00");

class KpiEntry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The general rate is 25 %: the VAT in an amount with VAT is 0,2 of it.
        db().exec(QStringLiteral("DELETE FROM GRUPE_POREZA WHERE STOPA > 25"));
        // With the higher rates deleted, this leaves 25 as the highest rate, and adds it only if
        // the table lacks it. An amount of 125 then holds 125 × 25 / 125 = 25 of VAT.
        db().exec(QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) SELECT 'PDV 25', 25 WHERE NOT EXISTS "
                                 "(SELECT 1 FROM GRUPE_POREZA WHERE STOPA = 25)"));
        state().PutanjaBaze = company.location();
        state().GodinaKnjizenja = godinaUpisa;
        state().FormatBrojeva = formatUpisa;
    }
    // The state outlives the fixture, so without this reset the path of this test's company would
    // still be set when the next test begins.
    void TearDown() override { state() = ProgramState(); }

    db::Database &db() { return company.db(); }

    // The caller owns the window. It comes back filled and active, because moving the focus
    // between fields takes effect only in an active window.
    std::unique_ptr<books::KpiEntryWindow> newEntry(int redniBroj = 1)
    {
        auto window = std::make_unique<books::KpiEntryWindow>(db(), godinaUpisa, formatUpisa);
        window->startNew(redniBroj);
        test::activate(window.get());
        return window;
    }

    // Types the text into the field and leaves it by Tab, answering the
    // messages it brings; their texts come back.
    static QStringList typeAndLeave(QWidget *window, QLineEdit *field, const QString &text)
    {
        // Everything runs inside the captured call: a field is checked as it loses the focus, and
        // the message box it may bring would wait there for an answer.
        return test::messagesDuring([&] {
            test::activate(window);
            field->setFocus();
            // Replaces the whole content, whatever the field held before; the Tab that follows
            // then takes the focus away.
            field->setText(text);
            QTest::keyClick(field, Qt::Key_Tab);
        });
    }

    int entries() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS")).toInt(); }

    test::TempCompany company;
};

TEST_F(KpiEntry, ANewEntryOpensWithItsNumberTodayTypeOneAndZeroAmounts)
{
    auto window = newEntry(42);
    EXPECT_EQ(window->objectName(), QStringLiteral("Form129"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Upis primitaka i izdataka"));
    EXPECT_EQ(window->numberEdit->text(), QStringLiteral("42"));
    EXPECT_EQ(window->dateEdit->text(), core::formatDate(QDate::currentDate()));
    EXPECT_EQ(window->voucherEdit->text(), QString());
    EXPECT_EQ(window->typeCombo->boundValue().toInt(), 1);
    // Follows from the rate prepared in SetUp: 25 / (100 + 25) = 0.2.
    EXPECT_DOUBLE_EQ(window->faktorPdv(), 0.2);
    // The loop turns an index into a KpiIznos, which relies on the amounts being numbered from 0
    // to kpiIznosa - 1.
    for (int i = 0; i < books::kpiIznosa; ++i)
        EXPECT_EQ(window->amountField(static_cast<KpiIznos>(i))->text(), QStringLiteral("0,00")) << i;
}

// Leaving an amount works out its frame's VAT at the general rate and the
// total without VAT; the VAT subtracted is the VAT shown, and a VAT or
// total typed over stays until an amount of its frame is left again.
TEST_F(KpiEntry, LeavingAnAmountWorksOutItsFramesVatAndTotal)
{
    using enum KpiIznos;
    // Receipts of 100, 20 and 5 make 125, with 25 of VAT and 100 left. For 0,03 the VAT is 0,006,
    // shown as 0,01, and 0,03 - 0,01 gives 0,02. In the expenditures the article 19 amount lowers
    // the total but not the VAT: 125 - 25 - 10 = 90.
    const struct
    {
        const char *name;
        // The order matters: a VAT of 30 typed after the 125 stays and the total becomes 125 - 30
        // = 95, but a receipt left after that puts the VAT back to 25.
        std::vector<std::pair<KpiIznos, const char *>> typed; // in turn
        // Compared as text, so the form counts as well as the value: an amount the window worked
        // out reads "25,00", while a VAT typed over still reads "30". A case lists only the fields
        // it is about.
        std::vector<std::pair<KpiIznos, const char *>> shown;
    } cases[] = {
        { "receipts in cash", { { PrimiciUGotovini, "125" } },
            { { PrimiciUGotovini, "125,00" }, { PdvUPrimicima, "25,00" }, { UkupniPrimici, "100,00" } } },
        { "the three receipts", { { PrimiciUGotovini, "100" }, { PrimiciNaZiroRacun, "20" }, { PrimiciUNaravi, "5" } },
            { { PdvUPrimicima, "25,00" }, { UkupniPrimici, "100,00" } } },
        { "the VAT shown is subtracted", { { PrimiciUGotovini, "0,03" } },
            { { PdvUPrimicima, "0,01" }, { UkupniPrimici, "0,02" } } },
        { "a negative receipt", { { PrimiciUGotovini, "-125" } },
            { { PdvUPrimicima, "-25,00" }, { UkupniPrimici, "-100,00" } } },
        { "VAT typed over", { { PrimiciUGotovini, "125" }, { PdvUPrimicima, "30" } },
            { { PdvUPrimicima, "30" }, { UkupniPrimici, "95,00" } } },
        { "an amount left again recomputes the VAT",
            { { PrimiciUGotovini, "125" }, { PdvUPrimicima, "30" }, { PrimiciNaZiroRacun, "0" } },
            { { PdvUPrimicima, "25,00" }, { UkupniPrimici, "100,00" } } },
        { "expenditures less article 19", { { IzdaciUGotovini, "125" }, { IzdaciIzCl19, "10" } },
            { { PdvUIzdacima, "25,00" }, { UkupnoDopustenIzdaci, "90,00" } } },
        { "a total typed over stays", { { IzdaciUGotovini, "125" }, { UkupnoDopustenIzdaci, "7" } },
            { { PdvUIzdacima, "25,00" }, { UkupnoDopustenIzdaci, "7" } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so that no amount carries over into the next one's sums.
        auto window = newEntry();
        // The empty list says that leaving the field brought no message.
        for (const auto &[iznos, text] : c.typed)
            EXPECT_EQ(typeAndLeave(window.get(), window->amountField(iznos), QString::fromUtf8(text)), QStringList());
        for (const auto &[iznos, text] : c.shown)
            EXPECT_EQ(window->amountField(iznos)->text(), QString::fromUtf8(text)) << static_cast<int>(iznos);
    }
}

// A text that is no number becomes 0 after the message, and its frame's
// VAT and total follow the 0.
TEST_F(KpiEntry, AnAmountThatIsNoNumberBecomesZeroAndItsFrameFollows)
{
    // An empty field and a lone minus sign count as no number too, just as letters do.
    for (const char *text : { "abc", "", "-" }) {
        SCOPED_TRACE(text);
        auto window = newEntry();
        // The 125 first brings the VAT to 25,00 and the total to 100,00. The zeros expected below
        // therefore come from a new calculation and are not the values the window opened with.
        typeAndLeave(window.get(), window->amountField(KpiIznos::PrimiciUGotovini), QStringLiteral("125"));
        const QStringList messages
            = typeAndLeave(window.get(), window->amountField(KpiIznos::PrimiciUGotovini), QString::fromUtf8(text));
        // Stops the test when the count is wrong, because messages[0] is read next.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu.")));
        EXPECT_EQ(window->amountField(KpiIznos::PrimiciUGotovini)->text(), QStringLiteral("0,00"));
        EXPECT_EQ(window->amountField(KpiIznos::PdvUPrimicima)->text(), QStringLiteral("0,00"));
        EXPECT_EQ(window->amountField(KpiIznos::UkupniPrimici)->text(), QStringLiteral("0,00"));
    }
}

// A payment's entry keeps its receipts, VAT and totals as given; its
// expenditures' allowed part still follows what is left.
TEST_F(KpiEntry, APaymentsEntryKeepsItsVatAndReceipts)
{
    books::StavkaKpi prepared;
    prepared.datum = QDate(2024, 3, 5);
    prepared.brojTemeljnice = QStringLiteral("-");
    prepared.opis = QStringLiteral("Kupac d.o.o. - račun 7");
    prepared.iznos(KpiIznos::PrimiciNaZiroRacun) = 125;
    // A fifth of 125 would be 25, so the given 24, with its total of 101, makes a recalculation
    // visible.
    prepared.iznos(KpiIznos::PdvUPrimicima) = 24;
    prepared.iznos(KpiIznos::UkupniPrimici) = 101;
    books::StavkaKpi held;
    // Number 2 is the highest in the book, so the payment is offered 3; the free number 1 is not
    // filled.
    held.redniBroj = 2;
    held.datum = QDate(2024, 3, 1);
    books::UpisiStavkuKPI(db(), godinaUpisa, held);
    // Has to be set up before upisiPlacanjeUKpi is called, since that call shows the window
    // modally and returns once it is closed.
    test::whenModalShown([](QWidget *dialog) {
        auto &window = *qobject_cast<books::KpiEntryWindow *>(dialog);
        EXPECT_EQ(window.numberEdit->text(), QStringLiteral("3"));
        typeAndLeave(&window, window.amountField(KpiIznos::PrimiciNaZiroRacun), QStringLiteral("130"));
        // The receipt keeps the text as typed, without decimals, and the VAT stays at 24,00
        // although a fifth of 130 would be 26,00.
        EXPECT_EQ(window.amountField(KpiIznos::PrimiciNaZiroRacun)->text(), QStringLiteral("130"));
        EXPECT_EQ(window.amountField(KpiIznos::PdvUPrimicima)->text(), QStringLiteral("24,00"));
        typeAndLeave(&window, window.amountField(KpiIznos::IzdaciUGotovini), QStringLiteral("50"));
        // No VAT is worked out for the expenditure either: it stays 0,00 where a fifth of 50 would
        // be 10,00, so the whole 50,00 is allowed.
        EXPECT_EQ(window.amountField(KpiIznos::PdvUIzdacima)->text(), QStringLiteral("0,00"));
        EXPECT_EQ(window.amountField(KpiIznos::UkupnoDopustenIzdaci)->text(), QStringLiteral("50,00"));
        window.acceptButton->click();
    });
    EXPECT_TRUE(books::upisiPlacanjeUKpi(db(), godinaUpisa, formatUpisa, prepared));
    const books::StavkaKpi stored = books::StavkaKpiBroja(db(), godinaUpisa, 3);
    EXPECT_EQ(stored.opis, prepared.opis);
    // The entry is stored with the amounts that stood in the window, 130 beside 24 and 101, even
    // though these no longer add up.
    EXPECT_DOUBLE_EQ(stored.iznos(KpiIznos::PrimiciNaZiroRacun), 130);
    EXPECT_DOUBLE_EQ(stored.iznos(KpiIznos::PdvUPrimicima), 24);
    EXPECT_DOUBLE_EQ(stored.iznos(KpiIznos::UkupniPrimici), 101);
    EXPECT_EQ(stored.tipUpisa, 1);
}

TEST_F(KpiEntry, TheNumberIsCheckedAsItIsLeft)
{
    books::StavkaKpi held;
    held.redniBroj = 7;
    held.datum = QDate(2024, 1, 1);
    books::UpisiStavkuKPI(db(), godinaUpisa, held);
    const struct
    {
        // True opens the window for a change of an entry numbered 5, false for a new entry
        // numbered 8. The held number 7 is refused on leaving the field of a new entry, but brings
        // no message there in a change.
        bool change;
        const char *typed;
        const char *message; // empty: none
        // After a taken number the field shows 8, which is both the number the window started with
        // and the one following the held 7. After a text that is no number it shows 0.
        const char *after;
    } cases[] = {
        { false, "7", "Stavka pod ovim rednim brojem je već upisana !", "8" },
        { false, "12a", "Nije ispravno upisan broj !", "0" },
        { false, "9", "", "9" },
        { true, "7", "", "7" },
        { true, "12a", "Nije ispravno upisan broj !", "0" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        books::KpiEntryWindow window(db(), godinaUpisa, formatUpisa);
        if (c.change) {
            books::StavkaKpi other = held;
            // Number 5 is never written to the book; the window gets it only through this struct.
            other.redniBroj = 5;
            window.startChange(other);
        } else {
            window.startNew(8);
        }
        test::activate(&window);
        const QStringList messages = typeAndLeave(&window, window.numberEdit, QString::fromUtf8(c.typed));
        // An empty message begins with its terminating zero, so this expects no message for it and
        // one for the others.
        EXPECT_EQ(messages.size(), *c.message ? 1 : 0);
        if (*c.message && !messages.isEmpty()) {
            EXPECT_TRUE(messages[0].endsWith(QString::fromUtf8(c.message))) << messages[0].toStdString();
        }
        EXPECT_EQ(window.numberEdit->text(), QString::fromUtf8(c.after));
    }
}

// Another user took the number after it was checked: the entry is not
// written, and what was typed stays on screen to be given another.
TEST_F(KpiEntry, ANumberTakenMeanwhileKeepsTheWindowOpenWithWhatWasTyped)
{
    auto window = newEntry(1);
    window->descriptionEdit->setText(QStringLiteral("Najam"));
    typeAndLeave(window.get(), window->amountField(KpiIznos::IzdaciUGotovini), QStringLiteral("125"));
    books::StavkaKpi other;
    other.redniBroj = 1;
    other.datum = QDate(2024, 1, 1);
    // Written through a second connection to the same company while the window is already open
    // with number 1, so the window can learn of it only when it tries to save.
    books::UpisiStavkuKPI(*company.openAnother(), godinaUpisa, other);

    const QStringList messages = test::messagesDuring([&] { window->acceptButton->click(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Stavka pod ovim rednim brojem je već upisana !")));
    EXPECT_FALSE(window->isSaved());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->descriptionEdit->text(), QStringLiteral("Najam"));
    // The one entry in the book is the other user's.
    EXPECT_EQ(entries(), 1);

    // Set without leaving the field, so accepting has to work from the text that stands in it.
    window->numberEdit->setText(QStringLiteral("2"));
    window->acceptButton->click();
    EXPECT_TRUE(window->isSaved());
    const books::StavkaKpi stored = books::StavkaKpiBroja(db(), godinaUpisa, 2);
    EXPECT_EQ(stored.opis, QStringLiteral("Najam"));
    // 125 less 25 of VAT. The total worked out before the refused attempt was kept and is stored
    // with the new number.
    EXPECT_DOUBLE_EQ(stored.iznos(KpiIznos::UkupnoDopustenIzdaci), 100);
}

TEST_F(KpiEntry, AcceptRefusesTheFirstTextTooLongWithTheFocusInIt)
{
    auto window = newEntry();
    // Both texts are one character past their limits of 10 and 255, so the first message shows
    // which is checked first. The description's turn comes once the voucher number is cut to 10.
    window->voucherEdit->setText(QString(11, QLatin1Char('1')));
    window->descriptionEdit->setText(QString(256, QLatin1Char('a')));
    QStringList messages = test::messagesDuring([&] { window->acceptButton->click(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Broj temeljnice je duži od 10 znakova !")));
    // The focus goes to the field at fault, which lets the user correct it straight away.
    EXPECT_EQ(test::focused(window.get()), window->voucherEdit);
    window->voucherEdit->setText(QString(10, QLatin1Char('1')));
    messages = test::messagesDuring([&] { window->acceptButton->click(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Opis je duži od 255 znakova !")));
    EXPECT_EQ(test::focused(window.get()), window->descriptionEdit);
    // Neither refused attempt wrote anything.
    EXPECT_EQ(entries(), 0);
}

} // namespace

namespace {

// Takes over the fixture's rate, company and program state. The book window is built without
// arguments, so the state has to be set before a test creates one.
class KpiBookWindowTest : public KpiEntry
{
protected:
    // Stores the receipt alone; no VAT or total is worked out from it, because these entries do
    // not pass through the entry window.
    void entry(int redniBroj, const QDate &datum, double primici = 0)
    {
        books::StavkaKpi s;
        s.redniBroj = redniBroj;
        s.datum = datum;
        s.opis = QStringLiteral("Stavka %1").arg(redniBroj);
        s.iznos(KpiIznos::PrimiciUGotovini) = primici;
        books::UpisiStavkuKPI(db(), godinaUpisa, s);
    }

    // What the grid shows in this column, row by row.
    static QStringList shown(const books::KpiBookWindow &window, const char *column)
    {
        QStringList texts;
        const QAbstractItemModel *rows = window.grid->model();
        // Looked up by name, so the tests do not depend on the order of the columns.
        const int c = kit::columnNamed(rows, QString::fromUtf8(column));
        // The text comes from the grid's number cells and not from the model's raw value, so an
        // amount of 1234.5 is returned as 1.234,50.
        for (int row = 0; row < rows->rowCount(); ++row)
            texts << kit::NumberCells::of(window.grid)->text(rows->index(row, c));
        return texts;
    }
};

TEST_F(KpiBookWindowTest, TheBookListsTheYearSortedByAHeaderInTheCroatianFormat)
{
    entry(5, QDate(2024, 1, 2), 1234.5);
    entry(9, QDate(2024, 1, 1));
    entry(12, QDate(2024, 1, 1), 10);
    books::StavkaKpi nextYear;
    nextYear.datum = QDate(2025, 1, 1);
    // Posted to the following year, so it must be missing from all the lists below.
    books::UpisiStavkuKPI(db(), godinaUpisa + 1, nextYear);
    books::KpiBookWindow window;
    test::activate(&window);
    // The book opens in number order, although 5 has a later date than 9 and 12.
    EXPECT_EQ(shown(window, "REDNI BROJ"), (QStringList { "5", "9", "12" }));
    EXPECT_EQ(shown(window, "NADNEVAK PRIMITKA / IZDATKA"), (QStringList { "02.01.2024", "01.01.2024", "01.01.2024" }));
    EXPECT_EQ(shown(window, "PRIMICI U GOTOVINI"), (QStringList { "1.234,50", "0,00", "10,00" }));
    EXPECT_FALSE(window.grid->isColumnVisible(kit::columnNamed(window.grid->model(), QStringLiteral("GODINA"))));
    EXPECT_FALSE(window.grid->isColumnVisible(kit::columnNamed(window.grid->model(), QStringLiteral("TIP_UPISA"))));

    // Sends the signal a click on the header would send. By date, 9 and 12 of 1 January come
    // before 5 of 2 January.
    Q_EMIT window.grid->headerClicked(kit::columnNamed(window.grid->model(), QStringLiteral("NADNEVAK PRIMITKA / IZDATKA")));
    EXPECT_EQ(shown(window, "REDNI BROJ"), (QStringList { "9", "12", "5" }));
    // Sorted by value: 0, 10, 1234.5. Sorting the texts shown would put 1.234,50 before 10,00 and
    // give 9, 5, 12.
    Q_EMIT window.grid->headerClicked(kit::columnNamed(window.grid->model(), QStringLiteral("PRIMICI U GOTOVINI")));
    EXPECT_EQ(shown(window, "REDNI BROJ"), (QStringList { "9", "12", "5" }));
}

TEST_F(KpiBookWindowTest, OnlyTheFirstFourColumnsAreChangedInPlace)
{
    entry(1, QDate(2024, 1, 2), 100);
    books::KpiBookWindow window;
    test::activate(&window);
    // Types into row 0, which holds the book's one entry, and passes on the messages this brings.
    const auto edit = [&](const char *column, const char *typed) {
        return test::typeInCell(&window, window.grid, 0, column, typed);
    };
    const QStringList messages = edit("PRIMICI U GOTOVINI", "5");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Mijenjati možete samo prva četiri stupca.")));
    EXPECT_EQ(edit("OPIS ISPRAVA", "Najam"), QStringList());
    // The day comes first and needs no leading zeros: 5.2.2024 is stored as 5 February.
    EXPECT_EQ(edit("NADNEVAK PRIMITKA / IZDATKA", "5.2.2024"), QStringList());
    const books::StavkaKpi stored = books::StavkaKpiBroja(db(), godinaUpisa, 1);
    EXPECT_EQ(stored.opis, QStringLiteral("Najam"));
    EXPECT_EQ(stored.datum, QDate(2024, 2, 5));
    // The 5 typed into the refused column did not reach the entry.
    EXPECT_DOUBLE_EQ(stored.iznos(KpiIznos::PrimiciUGotovini), 100);
}

TEST_F(KpiBookWindowTest, UpisProposesTheNextNumberAndTheListShowsTheSavedEntry)
{
    entry(57, QDate(2024, 1, 2));
    entry(2, QDate(2024, 1, 3));
    books::KpiBookWindow window;
    test::activate(&window);
    // Arranged before the click on the new button, because the entry window opens during that
    // click and has to be filled and accepted from within it.
    test::whenModalShown([](QWidget *dialog) {
        auto *entryWindow = qobject_cast<books::KpiEntryWindow *>(dialog);
        // Leaves only this function when the dialog is of another type, before the null pointer
        // would be used.
        ASSERT_TRUE(entryWindow);
        // One past the highest number, 57, although 2 was entered last.
        EXPECT_EQ(entryWindow->numberEdit->text(), QStringLiteral("58"));
        entryWindow->descriptionEdit->setText(QStringLiteral("Nova"));
        entryWindow->acceptButton->click();
    });
    window.newButton->click();
    // The list was read again after the save, and the new entry stands in number order.
    EXPECT_EQ(shown(window, "REDNI BROJ"), (QStringList { "2", "57", "58" }));
}

TEST_F(KpiBookWindowTest, RenumberingAnsweredYesNumbersTheBookByDate)
{
    entry(5, QDate(2024, 1, 2));
    entry(9, QDate(2024, 1, 1));
    entry(12, QDate(2024, 1, 1));
    books::KpiBookWindow window;
    test::activate(&window);
    // No to the takings, then Yes to the renumbering.
    int asked = 0;
    const QStringList messages = test::messagesDuring([&] { window.renumberButton->click(); },
        [&asked](const QMessageBox &) { return ++asked == 2 ? QStringLiteral("Da") : QStringLiteral("Ne"); });
    // The two questions and the report that follows the second one's Yes.
    ASSERT_EQ(messages.size(), 3);
    EXPECT_TRUE(messages[2].endsWith(QStringLiteral("Renumeracija napravljena uspješno.")));
    // The rows now follow the new numbers. 9 and 12 share a date and keep their order, and 5 is a
    // day later.
    EXPECT_EQ(shown(window, "OPIS ISPRAVA"), (QStringList { "Stavka 9", "Stavka 12", "Stavka 5" }));
    EXPECT_EQ(shown(window, "REDNI BROJ"), (QStringList { "1", "2", "3" }));

    // No twice changes nothing and says nothing more.
    EXPECT_EQ(test::messagesDuring([&] { window.renumberButton->click(); }).size(), 2);
    EXPECT_EQ(shown(window, "REDNI BROJ"), (QStringList { "1", "2", "3" }));
}

TEST_F(KpiBookWindowTest, BrisanjeDeletesTheCurrentEntryAtOnce)
{
    entry(1, QDate(2024, 1, 2));
    entry(2, QDate(2024, 1, 3));
    books::KpiBookWindow window;
    test::activate(&window);
    // The button deletes the current row, so the row has to be chosen first; row 0 is entry 1.
    window.grid->setCurrentIndex(window.grid->model()->index(0, 1));
    // The empty list shows that the button, unlike the Delete key below, asks nothing.
    EXPECT_EQ(test::messagesDuring([&] { window.deleteButton->click(); }), QStringList());
    EXPECT_EQ(shown(window, "REDNI BROJ"), (QStringList { "2" }));
    EXPECT_EQ(entries(), 1);

    // The Delete key asks first; No keeps the entry, Yes deletes it and
    // leaves no empty row behind.
    entry(3, QDate(2024, 1, 4));
    window.newButton->setFocus(); // the list read again with the new entry
    // Puts the rows in number order, so that row 0 is entry 2 and row 1 the new entry 3.
    Q_EMIT window.grid->headerClicked(kit::columnNamed(window.grid->model(), QStringLiteral("REDNI BROJ")));
    // No has to come first: it leaves entry 2 in row 0, where the second pass finds it again and
    // deletes it.
    for (const char *answer : { "Ne", "Da" }) {
        // The key is sent to the grid, so the focus is put back there on each pass.
        window.grid->setFocus();
        window.grid->selectRow(0);
        const QStringList asked = test::messagesDuring([&] { QTest::keyClick(window.grid, Qt::Key_Delete); },
            [answer](const QMessageBox &) { return QString::fromUtf8(answer); });
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].endsWith(QStringLiteral("Želite li obrisati stavku?")));
    }
    // A single row, so the deleted entry's row is gone from the grid as well as from the table.
    EXPECT_EQ(shown(window, "REDNI BROJ"), (QStringList { "3" }));
    EXPECT_EQ(entries(), 1);

    // An empty book: nothing to delete, nothing said.
    books::ObrisiStavkuKPI(db(), godinaUpisa, 3);
    // A second window, built once the last entry is gone, so its grid has no row to delete from
    // the start.
    books::KpiBookWindow empty;
    test::activate(&empty);
    EXPECT_EQ(test::messagesDuring([&] { empty.deleteButton->click(); }), QStringList());
}

} // namespace
