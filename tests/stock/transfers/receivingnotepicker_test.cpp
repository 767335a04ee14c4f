/*
 * Drives the transfer window and its receiving note picker as real widgets over a temporary
 * company, and checks what the user is told and which rows are written. The fixture posts note 1
 * through the stock functions, then opens a new transfer. A test finds widgets by object name,
 * chooses the target shop and hands its action to inPicker, which presses the button, runs the
 * action inside the modal dialog and closes what is left open. Checks after that call see the
 * window as the picker left it. The correction test puts a window on a posted transfer in place of
 * the fixture's.
 */
#include "core/numberformat.h"
#include "db/transaction.h"
#include "db/values.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "stock/transfers/receivingnotepickerdialog.h"
#include "stock/transfers/transfercorrection.h"
#include "stock/transfers/transferwindow.h"
#include "support/documentwindows.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace {

constexpr int pickerShop = 2;
const QDate pickerNoteDate(2026, 3, 5);

// A new transfer of warehouse 1 in its window, and receiving note 1 of
// the warehouse: čokolada with the stock it came with, šećer partly sold.
class ReceivingNotePicker : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::logOn(company.path());
        state().GodinaKnjizenja = lotYear;
        a = test::addStockArticles(db(), test::pdv);
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Dućan')"), { pickerShop });
        postNote();
        // The shop and the note are in the tables before the window is made, so its warehouse list
        // and the picker can find them.
        window = new stock::TransferWindow;
        window->novaMeduskladisnica();
        window->show();
    }
    void TearDown() override
    {
        // Deleting null does nothing, so this also serves a test that ended without a window.
        delete window;
        test::closeDocumentWindows();
    }

    db::Database &db() { return company.db(); }

    void postNote()
    {
        const int owner = 99;
        db::Transaction transaction(db());
        // Ten čokolada bought at 2 and sold at 3, four šećer bought at 1 and sold at 2.
        test::addTemporaryLines(db(), owner, 1, { { a.cokolada, 10, 2, 3 }, { a.secer, 4, 1, 2 } });
        stock::ReceivingNoteHeader h;
        h.skladiste = lotWarehouse;
        h.godina = lotYear;
        h.brojPrimke = 1;
        h.datum = pickerNoteDate;
        h.dokumentDobavljaca = QStringLiteral("R-15");
        h.skladisnaMetoda = stock::metodaFifo;
        h.datumValute = pickerNoteDate;
        stock::KnjiziZaglavljePrimke(db(), h);
        stock::KnjiziPrimkuUKnjiguVeleprodaje(db(), lotWarehouse, lotYear, 1, pickerNoteDate, {}, owner);
        stock::KnjiziStavkePrimke(db(), 1, owner);
        stock::KnjiziNabave(db(), owner, pickerNoteDate, lotYear, stock::metodaFifo);
        // The steps above find the lines by their owner, so the temporary rows may go only after
        // the last of them. The company is this test's own, so the table can be emptied whole.
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO"));
        // The lot came with 4 of šećer and now has 3, fewer than the note's line, so taking the
        // note leaves šećer out. The update has to follow KnjiziNabave, which writes the lots.
        db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 3 WHERE SIFRA_ARTIKLA = ?"), { a.secer });
        transaction.commit();
    }

    template <typename T> T *control(const char *name) { return test::child<T>(window, QLatin1String(name)); }

    void chooseShop() { control<kit::BoundCombo>("DBCombo1")->setBoundValue(pickerShop); }

    // "Uč. primku", the action run in the picker once it is shown.
    void inPicker(const std::function<void(stock::ReceivingNotePickerDialog &)> &action)
    {
        bool shown = false;
        // Set before the click below, because the click opens the picker modally and returns once
        // it has closed. Until then the locals captured by reference stay alive.
        test::whenModalShown([&](QWidget *dialog) {
            auto *picker = qobject_cast<stock::ReceivingNotePickerDialog *>(dialog);
            // A failed ASSERT returns from the lambda alone and the test goes on; shown then stays
            // false and the last check fails too.
            ASSERT_TRUE(picker);
            shown = true;
            action(*picker);
            // Whatever the action left open goes now.
            if (picker->isVisible())
                picker->reject();
        });
        control<QPushButton>("Command5")->click();
        EXPECT_TRUE(shown);
    }

    int transferLines()
    {
        // Counts the lines held under the test user's code, whether or not the window has read
        // them into its grid.
        return db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO "
                                   "WHERE Multiuser_sifra = ?"),
                { test::multiuserSifra })
            .toInt();
    }

    test::TempCompany company;
    test::StockArticles a;
    stock::TransferWindow *window = nullptr;
};

TEST_F(ReceivingNotePicker, ANewTransferStartsEmptyUnderTheProposedNumber)
{
    EXPECT_EQ(control<QLineEdit>("Text2")->text(), QStringLiteral("1"));
    EXPECT_TRUE(control<QLineEdit>("Text2")->isEnabled());
    EXPECT_FALSE(control<QPushButton>("Command1")->isEnabled());
    EXPECT_EQ(control<QLabel>("Label6")->text(), core::formatCurrency(0));
    // The other warehouses only: the goods never go back where they are.
    EXPECT_EQ(control<kit::BoundCombo>("DBCombo1")->count(), 1);
    EXPECT_EQ(test::rows(window, "Data1"), 0);
}

TEST_F(ReceivingNotePicker, WithoutATargetWarehouseThePickerDoesNotOpen)
{
    EXPECT_EQ(test::messageOf([this] { control<QPushButton>("Command5")->click(); }),
        QStringLiteral("Nije izabrano odredišno skladište !"));
    // The proposed number 1 was good and was taken before the target was asked for, so its field
    // is locked although no picker opened. A bad number leaves the field enabled, as the next test
    // checks.
    EXPECT_FALSE(control<QLineEdit>("Text2")->isEnabled());
}

TEST_F(ReceivingNotePicker, AMissingTransferNumberIsToldAndLeftOpenToBeTyped)
{
    chooseShop();
    // Empty text, and a digit followed by a letter: a reading that stops at the first non-digit
    // would take "1x" for 1.
    for (const char *typed : { "", "1x" }) {
        SCOPED_TRACE(typed);
        control<QLineEdit>("Text2")->setText(QLatin1String(typed));
        EXPECT_EQ(test::messageOf([this] { control<QPushButton>("Command5")->click(); }),
            QStringLiteral("Broj međuskladišnice nije ispravno upisan."));
        EXPECT_TRUE(control<QLineEdit>("Text2")->isEnabled());
    }
    EXPECT_EQ(transferLines(), 0);
}

// The grid shows the lines in their numbers' order, those taken from a
// note (which have none) first, alike on every engine.
TEST_F(ReceivingNotePicker, LinesTakenFromANoteComeBeforeTheNumberedOnes)
{
    chooseShop();
    db().exec(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA_PRIVREMENO (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                             "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, VRIJEDNOST, RBR_STAVKE, Multiuser_sifra) "
                             "VALUES (?, ?, 1, ?, 0, 1, 5, 1, ?)"),
        { lotWarehouse, lotYear, a.dzem, test::multiuserSifra });
    inPicker([&](stock::ReceivingNotePickerDialog &picker) {
        QTest::keyClicks(picker.numberEdit, QStringLiteral("1"));
        test::answeredMessages({ QStringLiteral("U redu") }, [&] { picker.acceptButton->click(); });
    });

    QAbstractItemModel *lines = control<kit::BoundGrid>("DBGrid1")->model();
    // Džem and čokolada; šećer was refused. Engines differ on whether a plain ORDER BY puts NULL
    // first or last, so the place of the unnumbered line is checked here.
    ASSERT_EQ(lines->rowCount(), 2);
    EXPECT_EQ(lines->index(0, 1).data().toString(), QStringLiteral("Čokolada"));
    EXPECT_EQ(lines->index(1, 1).data().toString(), QStringLiteral("Džem"));
}

TEST_F(ReceivingNotePicker, PrihvatiTakesTheNoteIntoTheTransferAndRefreshesTheWindow)
{
    chooseShop();
    auto *grid = control<kit::BoundGrid>("DBGrid1");
    // A width to be recognised below: a refresh that set the columns up anew would lose it.
    grid->setColumnWidth(1, 222);
    QStringList told;
    inPicker([&](stock::ReceivingNotePickerDialog &picker) {
        EXPECT_EQ(picker.objectName(), QStringLiteral("Form159"));
        ASSERT_EQ(picker.numberList->count(), 1);
        // Nothing chosen: Prihvati does nothing.
        picker.acceptButton->click();
        EXPECT_TRUE(picker.isVisible());

        // Typing the number is enough to choose the note, without a click in the list. The
        // supplier stays empty because the note was posted without one.
        QTest::keyClicks(picker.numberEdit, QStringLiteral("1"));
        EXPECT_EQ(picker.dateLabel->text(), QStringLiteral("05.03.2026"));
        EXPECT_EQ(picker.documentLabel->text(), QStringLiteral("R-15"));
        EXPECT_EQ(picker.supplierLabel->text(), QString());
        // Čokolada still has its 10 and is taken; šećer has 3 against the note's 4 and is left out
        // whole, not cut down to 3. This counts as success, so the picker closes.
        told = test::answeredMessages({ QStringLiteral("U redu") }, [&] { picker.acceptButton->click(); });
        EXPECT_FALSE(picker.isVisible());
    });

    EXPECT_EQ(told,
        QStringList({ QStringLiteral(
            "Artikal Šećer nema dovoljnu količinu na skladištu i neće biti upisan u međuskladišnicu.") }));
    EXPECT_EQ(transferLines(), 1);
    EXPECT_EQ(test::rows(window, "Data1"), 1);
    // 10 × 3, čokolada at its selling price. Šećer would have added 4 × 2.
    EXPECT_EQ(control<QLabel>("Label6")->text(), core::formatCurrency(30));
    EXPECT_TRUE(control<QPushButton>("Command1")->isEnabled());
    EXPECT_FALSE(control<QLineEdit>("Text2")->isEnabled());
    EXPECT_EQ(grid->columnWidth(1), 222);
    EXPECT_FALSE(grid->isColumnVisible(4));
    EXPECT_FALSE(grid->isColumnVisible(5));
}

TEST_F(ReceivingNotePicker, AFailedAcceptanceIsToldAndThePickerStaysForAnotherChoice)
{
    chooseShop();
    // The note's čokolada is already on the transfer.
    db().exec(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA_PRIVREMENO (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                             "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, VRIJEDNOST, Multiuser_sifra) "
                             "VALUES (?, ?, 1, ?, 1, 1, 3, ?)"),
        { lotWarehouse, lotYear, a.cokolada, test::multiuserSifra });
    QStringList told;
    inPicker([&](stock::ReceivingNotePickerDialog &picker) {
        picker.numberList->setCurrentRow(0);
        // The first message refuses the line, the second tells that the whole transaction failed.
        // Nothing is said of šećer, since the refusal of čokolada ends the run before its turn.
        told = test::answeredMessages({ QStringLiteral("U redu"), QStringLiteral("U redu") },
            [&] { emit picker.numberList->itemDoubleClicked(picker.numberList->item(0)); });
        EXPECT_TRUE(picker.isVisible());
    });

    EXPECT_EQ(told, QStringList({ QStringLiteral("Ova stavka je već upisana."), db::failedTransactionMessage }));
    EXPECT_EQ(transferLines(), 1);
    // The one line was written behind the window's back, and a failed acceptance does not refresh
    // the window, so the button stays off.
    EXPECT_FALSE(control<QPushButton>("Command1")->isEnabled());
}

TEST_F(ReceivingNotePicker, AnotherWindowTakingTheActivationClosesThePickerWithNothingWritten)
{
    chooseShop();
    bool closed = false;
    inPicker([&](stock::ReceivingNotePickerDialog &picker) {
        picker.numberList->setCurrentRow(0);
        QApplication::setActiveWindow(window);
        // Recorded before inPicker rejects a picker still open, which would otherwise hide one
        // that had stayed. The wait keeps the event loop running, as the closing may come with a
        // later event.
        closed = QTest::qWaitFor([&] { return !picker.isVisible(); }, 2000);
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(transferLines(), 0);
    EXPECT_FALSE(control<QPushButton>("Command1")->isEnabled());
}

TEST_F(ReceivingNotePicker, UnderCorrectionTheLinesArePostedAndThePostedTotalShown)
{
    // Transfer 3 posted into the shop with one line already, and its
    // receiving note there.
    db().exec(QStringLiteral("INSERT INTO MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                             "ODREDISNO_SKLADISTE, BROJ_ODREDISNE_PRIMKE, DATUM) VALUES (?, ?, 3, ?, 100001, ?)"),
        { lotWarehouse, lotYear, pickerShop, db::isoDate(pickerNoteDate) });
    db().exec(QStringLiteral("INSERT INTO STAVKE_MEDUSKLADISNICA (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                             "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, VRIJEDNOST) VALUES (?, ?, 3, ?, 0, 1, 7.5)"),
        { lotWarehouse, lotYear, a.dzem });
    stock::ReceivingNoteHeader h;
    h.skladiste = pickerShop;
    h.godina = lotYear;
    // The same number as BROJ_ODREDISNE_PRIMKE of the transfer above, which is how the transfer
    // names its note in the shop.
    h.brojPrimke = 100001;
    h.datum = pickerNoteDate;
    h.skladisnaMetoda = stock::metodaFifo;
    h.tipPrimke = stock::PrimkaMeduskladisnice;
    stock::KnjiziZaglavljePrimke(db(), h);
    state().SkladisnaMetoda = stock::metodaFifo;
    // The fixture's window goes first. From here on window points to the correction's, so that
    // control() searches it and TearDown deletes it.
    delete window;
    stock::OtvoriMeduskladisnicuZaIspravak(lotWarehouse, lotYear, 3);
    window = qobject_cast<stock::TransferWindow *>(test::documentWindow(QStringLiteral("Form13")));
    ASSERT_TRUE(window);

    // No shop is chosen here: the target comes with the posted transfer. Return in the number
    // field accepts the note as the button does.
    inPicker([&](stock::ReceivingNotePickerDialog &picker) {
        QTest::keyClicks(picker.numberEdit, QStringLiteral("1"));
        test::answeredMessages(
            { QStringLiteral("U redu") }, [&] { QTest::keyClick(picker.numberEdit, Qt::Key_Return); });
        EXPECT_FALSE(picker.isVisible());
    });

    EXPECT_EQ(test::rows(window, "Data1"), 2);
    // The 7,5 of the line already posted and 10 × 3 for čokolada.
    EXPECT_EQ(control<QLabel>("Label6")->text(), core::formatCurrency(37.5));
    EXPECT_FALSE(control<QPushButton>("Command1")->isEnabled());
    // Under correction the goods reach the shop's lot at once, all 10 of them, instead of waiting
    // among the temporary lines.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND SIFRA_ARTIKLA = ?"),
                      { pickerShop, a.cokolada })
                  .toDouble(),
        10);
}

} // namespace
