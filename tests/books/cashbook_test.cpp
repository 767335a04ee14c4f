// Cash vouchers of both kinds: their numbers within warehouse and year, the
// entry window typed by keys with the amount in words, the cash book that
// lists, changes, deletes and previews them.

#include "../reports/printfixture.h"

#include "books/cashbookwindow.h"
#include "books/cashvouchers.h"
#include "books/cashvoucherwindow.h"
#include "core/amountinwords.h"
#include "core/numberformat.h"
#include "db/error.h"
#include "kit/boundcolumns.h"
#include "kit/boundgrid.h"
#include "kit/numbercells.h"
#include "bookwindows.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;
using books::VrstaBlagajne;

namespace {

// The warehouse and year that the fixture posts under, and the defaults of voucher(). stored()
// looks nowhere else. Tests reach a neighbouring warehouse or year by adding one, so the numbers
// next to these must stay free of other data.
constexpr int blagajnaSkladiste = 3;
constexpr int blagajnaGodina = 2024;

// Vouchers are written here straight through books::UpisiBlagajnickiDokument and read back by
// plain SQL, so a test can hold what a window shows against what the table really contains.
class CashBook : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        // The base goes first, so that nothing it sets can replace the values below.
        // CashBookWindow is given only a kind, and its tests expect it to list this warehouse and
        // year.
        PrintFixture::SetUp();
        state().SifraSkladista = blagajnaSkladiste;
        state().GodinaKnjizenja = blagajnaGodina;
        // With this pattern the tests expect 5 to show as "5,00" and 1234.5 as "1.234,50".
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        state().DomacaValuta = QStringLiteral("EUR");
    }

    db::Database &db() { return company.db(); }

    // Saves a voucher without any window, dated 1 February of the year it is posted under. Its
    // words are a fixed text that matches no amount, which shows later whether a window has worked
    // them out anew. A number already taken in the same kind, warehouse and year throws Error.
    void voucher(VrstaBlagajne vrsta, int broj, double iznos = 10, int skl = blagajnaSkladiste, int god = blagajnaGodina)
    {
        books::BlagajnickiDokument d;
        d.broj = broj;
        d.datum = QDate(god, 2, 1);
        d.osoba = QStringLiteral("Ivo Ivić");
        d.za = QStringLiteral("Voucher %1").arg(broj);
        d.iznos = iznos;
        d.slovima = QStringLiteral("ručno");
        books::UpisiBlagajnickiDokument(db(), vrsta, skl, god, d);
    }

    // Reads one column of the voucher with this number. The column and the kind's table go into
    // the SQL as text, because names cannot be bound; the values are bound. When there is no such
    // row the result is an invalid QVariant, which the deletion test relies on.
    QVariant stored(VrstaBlagajne vrsta, int broj, const char *column)
    {
        return db().scalar(QStringLiteral("SELECT \"%1\" FROM %2 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ = ?")
                               .arg(QLatin1String(column), QLatin1String(books::blagajnaVrste(vrsta).table)),
            { blagajnaSkladiste, blagajnaGodina, broj });
    }


};

TEST_F(CashBook, EachKindIsNumberedApartWithinItsWarehouseAndYear)
{
    // The second kind starts at 1 although the first already holds 1, 2 and 5 by then, which is
    // what shows that the kinds are numbered apart.
    for (VrstaBlagajne vrsta : { VrstaBlagajne::Uplatnice, VrstaBlagajne::Isplatnice }) {
        SCOPED_TRACE(books::blagajnaVrste(vrsta).tag);
        EXPECT_EQ(books::noviBrojBlagajne(db(), vrsta, blagajnaSkladiste, blagajnaGodina), 1);
        for (int broj : { 1, 2, 5 })
            voucher(vrsta, broj);
        // The next number is the highest plus one, not the first gap: after 1, 2 and 5 it is 6,
        // though 3 and 4 are free.
        EXPECT_EQ(books::noviBrojBlagajne(db(), vrsta, blagajnaSkladiste, blagajnaGodina), 6);
        // These two checks have to come before the vouchers saved next door below; after those,
        // the neighbours' next number would be 6 as well.
        EXPECT_EQ(books::noviBrojBlagajne(db(), vrsta, blagajnaSkladiste + 1, blagajnaGodina), 1);
        EXPECT_EQ(books::noviBrojBlagajne(db(), vrsta, blagajnaSkladiste, blagajnaGodina + 1), 1);
        // Another warehouse's or year's 5 is a voucher of its own.
        voucher(vrsta, 5, 1, blagajnaSkladiste + 1);
        voucher(vrsta, 5, 1, blagajnaSkladiste, blagajnaGodina + 1);
        // The amount 99 differs from the 10 already saved, so the check after the catch can tell a
        // refused write from one that replaced the row.
        try {
            voucher(vrsta, 2, 99);
            ADD_FAILURE() << "a number used twice";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(books::blagajnaVrste(vrsta).takenNumber));
        }
        EXPECT_DOUBLE_EQ(stored(vrsta, 2, "Iznos").toDouble(), 10);
    }
    // The functions for a single kind agree with the general one, and the 5s saved in the other
    // warehouse and year have not moved the result.
    EXPECT_EQ(books::NoviBrojUplatnice(db(), blagajnaSkladiste, blagajnaGodina), 6);
    EXPECT_EQ(books::NoviBrojIsplatnice(db(), blagajnaSkladiste, blagajnaGodina), 6);
}

// The words follow the voucher's date across the change to the euro,
// whichever of the two currencies the company keeps now.
TEST(CashVoucherWords, FollowTheCurrencyOfTheVouchersDate)
{
    // The change falls between 31 December 2022 and 1 January 2023: the day before gives kn even
    // for a company that keeps EUR, the day after gives euros even for one that keeps kn. Another
    // currency, such as Km, stays as it is. Without a valid date the company's currency decides,
    // and a zero amount has no words.
    const struct
    {
        QDate datum;
        const char *domaca;
        double iznos;
        const char *slovima;
    } cases[] = {
        { QDate(2022, 12, 31), "EUR", 2, "dvije kn" },
        { QDate(2022, 12, 31), "kn", 21.5, "dvadesetjedna kn i pedeset lp" },
        { QDate(2023, 1, 1), "kn", 2, "dva eura" },
        { QDate(2023, 1, 1), "EUR", 1.01, "jedan euro i jedan cent" },
        { QDate(2020, 5, 5), "Km", 2, "dvije Km" },
        { QDate(), "kn", 2, "dvije kn" },
        { QDate(2024, 1, 1), "EUR", 0, "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(books::slovimaBlagajne(c.iznos, c.datum, QString::fromUtf8(c.domaca)), QString::fromUtf8(c.slovima))
            << c.datum.toString(Qt::ISODate).toStdString() << " " << c.domaca;
}

TEST_F(CashBook, TheEntryWindowChecksItsFieldsAsTheyAreTypedAndLeft)
{
    // These leave 2 taken, 3 free in a gap and 6 as the next number, which the table of typed
    // numbers below depends on.
    for (int broj : { 1, 2, 5 })
        voucher(VrstaBlagajne::Uplatnice, broj);
    books::CashVoucherWindow window(db(), VrstaBlagajne::Uplatnice, blagajnaSkladiste, blagajnaGodina);
    test::activate(&window);
    EXPECT_EQ(window.objectName(), QStringLiteral("Form107"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Upis uplatnice"));
    EXPECT_EQ(window.partyLabel->text(), QStringLiteral("Od koga :"));
    EXPECT_EQ(window.numberEdit->text(), QStringLiteral("6"));
    EXPECT_EQ(window.dateEdit->text(), core::formatDate(QDate::currentDate()));
    EXPECT_EQ(test::focused(&window), window.numberEdit);

    // The rows run in order in the same window. A taken number or a text that is no number is
    // replaced by the next free number, 6, and not by the value typed before it: "abc" comes after
    // an accepted 3 and still gives 6. A free number is kept, whether it lies in a gap, like 3, or
    // beyond the highest, like 40.
    const struct
    {
        const char *typed;
        const char *message; // empty: none
        const char *after;
    } numbers[] = {
        { "2", "Blagajnička uplatnica pod ovim rednim brojem je već upisana !", "6" },
        { "3", "", "3" },
        { "abc", "Nije ispravno upisan broj !", "6" },
        { "40", "", "40" },
    };
    for (const auto &c : numbers) {
        SCOPED_TRACE(c.typed);
        const QStringList messages = test::typeAndLeave(&window, window.numberEdit, QString::fromUtf8(c.typed));
        // An empty expected message begins with the terminating zero, so the row expects no
        // message at all. This must be an ASSERT, because the first message is read next.
        ASSERT_EQ(messages.size(), *c.message ? 1 : 0);
        if (*c.message) {
            EXPECT_TRUE(messages[0].endsWith(QString::fromUtf8(c.message))) << messages[0].toStdString();
        }
        EXPECT_EQ(window.numberEdit->text(), QString::fromUtf8(c.after));
    }

    // There is no 32nd of January, so the field falls back to today and not to the date it held
    // before.
    QStringList messages = test::typeAndLeave(&window, window.dateEdit, QStringLiteral("32.1.2024"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Nije ispravno upisan datum. Biti će postavljen današnji datum.")));
    EXPECT_EQ(window.dateEdit->text(), core::formatDate(QDate::currentDate()));

    // The words follow every keystroke of the amount; an empty amount or a
    // lone sign leaves them as they were.
    EXPECT_EQ(test::typeAndLeave(&window, window.amountEdit, QStringLiteral("1221,21")), QStringList());
    // 1221,21 is split into 1221 whole euros and 21 cents. The currency is the euro because the
    // date field holds today's date.
    const QString words = QStringLiteral("jednatisućadvjestodvadesetjedan euro i dvadesetjedan cent");
    EXPECT_EQ(window.wordsEdit->text(), words);
    for (const char *passing : { "", "-" }) {
        SCOPED_TRACE(passing);
        EXPECT_EQ(test::typeAndLeave(&window, window.amountEdit, QString::fromUtf8(passing)), QStringList());
        EXPECT_EQ(window.wordsEdit->text(), words);
    }
    // Unlike an empty field or a lone sign, this is reported on leaving and sets the amount to
    // zero. Zero has no words, so the words are emptied too.
    messages = test::typeAndLeave(&window, window.amountEdit, QStringLiteral("12a"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu.")));
    EXPECT_EQ(window.amountEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(window.wordsEdit->text(), QString());
    test::typeAndLeave(&window, window.amountEdit, QStringLiteral("2"));
    EXPECT_EQ(window.wordsEdit->text(), QStringLiteral("dva eura"));
    // The date moves to before the euro, and the same 2 changes from "dva eura" to "dvije kn"
    // although the company keeps EUR. The amount is typed again before the words are read, so this
    // does not show what a change of date alone does to them.
    test::typeAndLeave(&window, window.dateEdit, QStringLiteral("30.12.2022"));
    test::typeAndLeave(&window, window.amountEdit, QStringLiteral("2"));
    EXPECT_EQ(window.wordsEdit->text(), QStringLiteral("dvije kn"));
}

// A voucher typed by keys from the cash book: Enter walks the fields to
// "Prihvati", words typed over are saved as typed, a date of another year
// is stored under the year being posted, and the list shows it by number.
TEST_F(CashBook, AVoucherTypedByKeysIsSavedAndListed)
{
    // Only the first of these belongs in the list opened below; the second is in another warehouse
    // and the third is of the other kind. The next number is therefore 2.
    voucher(VrstaBlagajne::Isplatnice, 1, 5);
    voucher(VrstaBlagajne::Isplatnice, 1, 7, blagajnaSkladiste + 1);
    voucher(VrstaBlagajne::Uplatnice, 2, 9);
    books::CashBookWindow window(VrstaBlagajne::Isplatnice);
    test::activate(&window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Isplatnice"));
    EXPECT_EQ(test::shownColumn(window.grid, "BROJ"), QStringList { QStringLiteral("1") });
    // The words are in the model, so columnNamed finds them, but the grid keeps their column
    // hidden.
    EXPECT_FALSE(window.grid->isColumnVisible(kit::columnNamed(window.grid->model(), QStringLiteral("Slovima"))));
    EXPECT_EQ(window.grid->model()->headerData(kit::columnNamed(window.grid->model(), QStringLiteral("Iznos")),
                  Qt::Horizontal),
        QStringLiteral("Iznos"));

    // This has to be set up before the button is clicked: the entry window is modal, so the click
    // returns only once that window has closed.
    test::whenModalShown([](QWidget *dialog) {
        auto &entry = *qobject_cast<books::CashVoucherWindow *>(dialog);
        EXPECT_EQ(entry.windowTitle(), QStringLiteral("Upis isplatnice"));
        EXPECT_EQ(entry.partyLabel->text(), QStringLiteral("Kome :"));
        EXPECT_EQ(entry.numberEdit->text(), QStringLiteral("2"));
        // The texts stand in the order in which Enter reaches the fields: number, date, party,
        // purpose, amount, words. The words come after the amount because typing an amount
        // rewrites them.
        const QStringList typed { QStringLiteral("2"), QStringLiteral("5.12.2023"), QStringLiteral("Ana Anic"),
            QStringLiteral("Predujam"), QStringLiteral("1234,5"), QStringLiteral("tisucu i nesto") };
        // QTest types ASCII keys only.
        for (const QString &text : typed) {
            // The field is taken from the focus, not by name, so a wrong step of Enter would put a
            // text into the wrong field and fail the checks below.
            QWidget *field = test::focused(&entry);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Return);
        }
        EXPECT_EQ(test::focused(&entry), entry.acceptButton);
        QTest::keyClick(entry.acceptButton, Qt::Key_Return);
    });
    window.newButton->click();
    EXPECT_EQ(test::shownColumn(window.grid, "BROJ"), (QStringList { "1", "2" }));
    EXPECT_EQ(test::shownColumn(window.grid, "Iznos"), (QStringList { "5,00", "1.234,50" }));
    // The second voucher is dated 2023 but appears in the list for 2024, and stored() finds it
    // under 2024 too.
    EXPECT_EQ(test::shownColumn(window.grid, "Datum"), (QStringList { "01.02.2024", "05.12.2023" }));
    EXPECT_EQ(stored(VrstaBlagajne::Isplatnice, 2, "Kome").toString(), QStringLiteral("Ana Anic"));
    EXPECT_EQ(stored(VrstaBlagajne::Isplatnice, 2, "Slovima").toString(), QStringLiteral("tisucu i nesto"));
}

TEST_F(CashBook, CancellingStillReadsTheListAgainAndSavesNothing)
{
    books::CashBookWindow window(VrstaBlagajne::Uplatnice);
    test::activate(&window);
    // Two ways of cancelling: the first pass sends Escape to the window, the second clicks its
    // cancel button and sends no key.
    for (Qt::Key key : { Qt::Key_Escape, Qt::Key_Space }) {
        SCOPED_TRACE(int(key));
        // Another user's voucher saved while the entry window is open.
        test::whenModalShown([this, key](QWidget *dialog) {
            auto &entry = *qobject_cast<books::CashVoucherWindow *>(dialog);
            // No other voucher has this amount, so a cancelled entry that was saved after all
            // would show as "50,00" in the list.
            entry.amountEdit->setText(QStringLiteral("50"));
            // The number is asked for over a second connection. It is 1 in the first pass and 2 in
            // the second, since the first pass left a voucher behind.
            const int broj = books::NoviBrojUplatnice(*company.openAnother(), blagajnaSkladiste, blagajnaGodina);
            voucher(VrstaBlagajne::Uplatnice, broj);
            if (key == Qt::Key_Escape)
                QTest::keyClick(&entry, key);
            else
                entry.cancelButton->click();
        });
        window.newButton->click();
    }
    // Both rows were saved while an entry window was open, so they can be listed only if the book
    // reads the table again after a cancelled entry.
    EXPECT_EQ(test::shownColumn(window.grid, "BROJ"), (QStringList { "1", "2" }));
    EXPECT_EQ(test::shownColumn(window.grid, "Iznos"), (QStringList { "10,00", "10,00" }));
}

// The number was free when it was left but another user saved it before
// "Prihvati": the save is refused in the kind's words, the window keeps
// what was typed, and leaving the number then offers the next free one.
TEST_F(CashBook, ANumberTakenMeanwhileKeepsTheWindowOpen)
{
    // The table is still empty, so the window offers number 1, the very number the other
    // connection takes below.
    books::CashVoucherWindow window(db(), VrstaBlagajne::Uplatnice, blagajnaSkladiste, blagajnaGodina);
    test::activate(&window);
    test::typeAndLeave(&window, window.purposeEdit, QStringLiteral("Polog"));
    test::typeAndLeave(&window, window.amountEdit, QStringLiteral("30"));
    books::BlagajnickiDokument other;
    other.broj = 1;
    other.datum = QDate(blagajnaGodina, 1, 1);
    other.iznos = 20;
    other.slovima = QStringLiteral("dvadeset eura");
    books::UpisiBlagajnickiDokument(*company.openAnother(), VrstaBlagajne::Uplatnice, blagajnaSkladiste, blagajnaGodina, other);

    QStringList messages = test::messagesDuring([&] { window.acceptButton->click(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Blagajnička uplatnica pod ovim rednim brojem je već upisana !")));
    EXPECT_FALSE(window.isSaved());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.purposeEdit->text(), QStringLiteral("Polog"));

    // Leaving the number checks it against the table again. 1 is now taken, so the field moves on
    // to 2 and the next "Prihvati" succeeds.
    messages = test::typeAndLeave(&window, window.numberEdit, QStringLiteral("1"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(window.numberEdit->text(), QStringLiteral("2"));
    window.acceptButton->click();
    EXPECT_TRUE(window.isSaved());
    // The purpose and amount typed before the refusal are what is saved, with nothing typed a
    // second time; 30 gives "trideset eura".
    EXPECT_EQ(stored(VrstaBlagajne::Uplatnice, 2, "Za").toString(), QStringLiteral("Polog"));
    EXPECT_EQ(stored(VrstaBlagajne::Uplatnice, 2, "Slovima").toString(), QStringLiteral("trideset eura"));
}

TEST_F(CashBook, AChangedRowTakesTheWordsOfItsAmountAndKeepsItsNumberUnique)
{
    voucher(VrstaBlagajne::Uplatnice, 1, 3);
    voucher(VrstaBlagajne::Uplatnice, 2, 4);
    books::CashBookWindow window(VrstaBlagajne::Uplatnice);
    test::activate(&window);
    const auto edit = [&](int row, const char *column, const char *typed) {
        return test::typeInCell(&window, window.grid, row, column, typed);
    };
    EXPECT_EQ(edit(0, "Za", "Najam"), QStringList());
    EXPECT_EQ(stored(VrstaBlagajne::Uplatnice, 1, "Za").toString(), QStringLiteral("Najam"));
    // Only the purpose was changed, yet the words saved by voucher() are replaced by those of the
    // amount 3.
    EXPECT_EQ(stored(VrstaBlagajne::Uplatnice, 1, "Slovima").toString(), QStringLiteral("tri eura"));
    EXPECT_EQ(edit(1, "Iznos", "21"), QStringList());
    EXPECT_EQ(stored(VrstaBlagajne::Uplatnice, 2, "Slovima").toString(), QStringLiteral("dvadesetjedan euro"));

    // Number 1 belongs to the other row, so the change brings one message. The amounts 3 and 21
    // checked next show that neither voucher has overwritten the other.
    EXPECT_EQ(edit(1, "BROJ", "1").size(), 1);
    EXPECT_DOUBLE_EQ(stored(VrstaBlagajne::Uplatnice, 1, "Iznos").toDouble(), 3);
    EXPECT_DOUBLE_EQ(stored(VrstaBlagajne::Uplatnice, 2, "Iznos").toDouble(), 21);
}

TEST_F(CashBook, BrisanjeDeletesAtOnceAndTheDeleteKeyAsksFirst)
{
    // This window is opened while the table is empty, so neither deleting nor printing has a row
    // to work on, and each click brings one message.
    books::CashBookWindow empty(VrstaBlagajne::Uplatnice);
    test::activate(&empty);
    QStringList messages = test::messagesDuring([&] { empty.deleteButton->click(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Nema označenog retka za brisanje.")));
    EXPECT_EQ(test::messagesDuring([&] { empty.printButton->click(); }).size(), 1);

    for (int broj : { 1, 2, 3 })
        voucher(VrstaBlagajne::Uplatnice, broj);
    books::CashBookWindow window(VrstaBlagajne::Uplatnice);
    test::activate(&window);
    // Rows count from zero and are listed by number, so row 1 is voucher 2.
    window.grid->setCurrentIndex(window.grid->model()->index(1, 0));
    EXPECT_EQ(test::messagesDuring([&] { window.deleteButton->click(); }), QStringList());
    EXPECT_EQ(test::shownColumn(window.grid, "BROJ"), (QStringList { "1", "3" }));

    window.grid->setFocus();
    window.grid->selectRow(0);
    // No answer is chosen here, and the list stays as it was: the key deletes only when the
    // question is answered with "Da", as the next call does.
    messages = test::messagesDuring([&] { QTest::keyClick(window.grid, Qt::Key_Delete); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith(QStringLiteral("Želite li obrisati stavku?")));
    EXPECT_EQ(test::shownColumn(window.grid, "BROJ"), (QStringList { "1", "3" }));
    test::messagesDuring([&] { QTest::keyClick(window.grid, Qt::Key_Delete); },
        [](const QMessageBox &) { return QStringLiteral("Da"); });
    EXPECT_EQ(test::shownColumn(window.grid, "BROJ"), QStringList { QStringLiteral("3") });
    // The row has gone from the table as well, not just from the grid.
    EXPECT_FALSE(stored(VrstaBlagajne::Uplatnice, 1, "BROJ").isValid());
}

TEST_F(CashBook, IspisPreviewsTheCurrentVoucherOfItsKind)
{
    const struct
    {
        VrstaBlagajne vrsta;
        const char *caption;
        const char *title;
    } cases[] = {
        { VrstaBlagajne::Uplatnice, "Ispis blagajničke uplatnice br. 7", "BLAGAJNIČKA UPLATNICA br. 7" },
        { VrstaBlagajne::Isplatnice, "Ispis blagajničke isplatnice br. 7", "BLAGAJNIČKA ISPLATNICA br. 7" },
    };
    // Both passes use number 7 in the same warehouse and year, which is allowed because the kinds
    // are numbered apart.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        books::BlagajnickiDokument d;
        d.broj = 7;
        d.datum = QDate(blagajnaGodina, 3, 4);
        d.osoba = QStringLiteral("Marko Marić");
        d.za = QStringLiteral("Gotovina");
        d.iznos = 1221.21;
        d.slovima = core::IznosSlovima(d.iznos, state().DomacaValuta);
        books::UpisiBlagajnickiDokument(db(), c.vrsta, blagajnaSkladiste, blagajnaGodina, d);
        books::CashBookWindow window(c.vrsta);
        test::activate(&window);
        // Printing takes the grid's current row, so one is made current before the click.
        window.grid->setCurrentIndex(window.grid->model()->index(0, 0));
        window.printButton->click();
        const QList<reports::ReportPreviewWindow *> shownPreviews = previews();
        ASSERT_EQ(shownPreviews.size(), 1);
        EXPECT_EQ(shownPreviews.first()->windowTitle(), QString::fromUtf8(c.caption));
        // The report is turned into a PDF and its text is read back, so the check covers what
        // would be printed. An empty text stops the test here, before the comparisons could fail
        // one by one.
        const QString text = test::pdfText(shownPreviews.first()->report(), folder.filePath(QStringLiteral("v.pdf")));
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
        for (const QString &part : { QString::fromUtf8(c.title), QStringLiteral("1.221,21"), d.slovima, d.osoba })
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
        // Each pass expects exactly one preview, so this one must be closed before the next kind
        // is printed.
        closePreviews();
    }
}

} // namespace
