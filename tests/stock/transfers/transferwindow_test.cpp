/*
 * Plays a user's keystrokes into the warehouse transfer window and its line dialog and checks the
 * results in a temporary company's database. The base fixture sets the shared program state and
 * posts a receiving note, so there is a lot to send; its tests enter and post a transfer and
 * switch the order of the article list. A derived fixture adds a second lot and two transfer
 * lines, then runs its grid tests twice: on a new transfer, whose lines lie in the temporary
 * table, and on a posted one reopened for correction. Data has to be committed before a window is
 * asked to show it, and windows are closed before the database goes.
 */
#include "core/numberformat.h"
#include "db/transaction.h"
#include "kit/boundcolumns.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "state/programstate.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "stock/transfers/transfercorrection.h"
#include "stock/transfers/transferlinedialog.h"
#include "stock/transfers/transferlines.h"
#include "stock/transfers/transferopening.h"
#include "stock/transfers/transferwindow.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace {

// Has to differ from lotWarehouse: the stock checks tell source from target by this code.
constexpr int windowShop = 2;

// Warehouse 1 with a receiving note of chocolate (10 at 2, selling 3) and
// a shop to send it to.
class TransferWindowKeys : public ::testing::Test
{
protected:
    // The windows get their warehouse, year and stock method through state(), not as arguments, so
    // these are set before a test opens one.
    void SetUp() override
    {
        test::logOn(company.path());
        state().SifraSkladista = lotWarehouse;
        state().GodinaKnjizenja = lotYear;
        state().SkladisnaMetoda = stock::metodaFifo;
        state().DebugMode = true;
        a = test::addStockArticles(db(), test::pdv);
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Dućan')"), { windowShop });
        db().exec(QStringLiteral("UPDATE ARTIKLI SET BARKOD = '3850001' WHERE SIFRA = ?"), { a.cokolada });
        postChocolateNote(1);
    }
    // Runs before the fixture's members are destroyed, so windows are gone while the company's
    // database still exists.
    void TearDown() override { test::closeDocumentWindows(); }

    db::Database &db() { return company.db(); }

    // A receiving note of 10 chocolates at 2, selling 3, posted as the
    // posting does it: a lot of its own.
    void postChocolateNote(int brojPrimke)
    {
        // Temporary lines are kept per owner code. The calls below share this one, so they find
        // the lines just added and the final DELETE clears them.
        const int owner = 99;
        const QDate day(2026, 3, 5);
        db::Transaction transaction(db());
        test::addTemporaryLines(db(), owner, brojPrimke, { { a.cokolada, 10, 2, 3, 20 } });
        stock::ReceivingNoteHeader h;
        h.skladiste = lotWarehouse;
        h.godina = lotYear;
        h.brojPrimke = brojPrimke;
        h.datum = day;
        h.skladisnaMetoda = stock::metodaFifo;
        h.datumValute = day;
        h.tipPrimke = stock::PrimkaNabave;
        stock::KnjiziZaglavljePrimke(db(), h);
        stock::KnjiziPrimkuUKnjiguVeleprodaje(
            db(), lotWarehouse, lotYear, brojPrimke, day, QStringLiteral("Kraš"), owner);
        stock::KnjiziStavkePrimke(db(), brojPrimke, owner);
        // Puts the goods into NABAVE under the note's number. That is the lot a transfer draws on:
        // 10 here, 6 after 4 have been sent.
        stock::KnjiziNabave(db(), owner, day, lotYear, stock::metodaFifo);
        // A second call uses the same owner, so lines left from note 1 would still be lying there
        // when note 2 is posted.
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { owner });
        transaction.commit();
    }

    // Keys go where the window's focus is.
    static void key(QWidget *window, Qt::Key k) { QTest::keyClick(test::focused(window), k); }
    static void type(QWidget *window, const QString &text)
    {
        // The field selects its text once it has the focus.
        QApplication::processEvents();
        // With the pending events handled, the text typed here replaces the selected content
        // instead of being added to it.
        QTest::keyClicks(test::focused(window), text);
    }

    // Google Test builds a new fixture object per test, so each test has its own company; queries
    // without a WHERE, such as the count of temporary lines, rely on that.
    test::TempCompany company;
    test::StockArticles a;
};

TEST_F(TransferWindowKeys, ATransferIsEnteredAndPostedByKeysAlone)
{
    EXPECT_EQ(test::messagesDuring([] { stock::ZapocniMeduskladisnicu(); }), QStringList());
    QWidget *window = test::documentWindow(QStringLiteral("Form13"));
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    // Every later key goes to the focus widget, so the whole sequence depends on starting in the
    // date field.
    EXPECT_EQ(window->focusWidget(), test::child<QLineEdit>(window, QStringLiteral("Text1")));
    // Posting is barred while the transfer has no lines; the same button is checked again after
    // the dialog has written one.
    EXPECT_FALSE(test::child<QPushButton>(window, QStringLiteral("Command1"))->isEnabled());

    // Date, target warehouse, "Upis".
    key(window, Qt::Key_Return);
    // One letter is enough to choose "Dućan", the shop that SetUp added.
    type(window, QStringLiteral("D"));
    key(window, Qt::Key_Return);
    ASSERT_EQ(window->focusWidget(), test::child<QPushButton>(window, QStringLiteral("Command2")));
    QStringList told;
    QStringList messages;
    // The handler has to be in place before Enter opens the dialog, because that key press does
    // not return until the modal dialog closes. The typing happens inside it, and what it collects
    // is compared afterwards.
    test::whenModalShown([&](QWidget *dialog) {
        told << dialog->objectName();
        dialog->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
        messages << test::messagesDuring([&] {
        // The article by its scanned barcode, its first lot, 4 of its 10,
        // 3,5 in the shop.
        type(dialog, QStringLiteral("3850001"));
        key(dialog, Qt::Key_Return);
        key(dialog, Qt::Key_Return);
        type(dialog, QStringLiteral("4"));
        key(dialog, Qt::Key_Return);
        type(dialog, QStringLiteral("3,5"));
        // Three Enters from the price finish the line and lead back to the article field, ready
        // for the next one; the widget name noted below shows it.
        key(dialog, Qt::Key_Return);
        key(dialog, Qt::Key_Return);
        key(dialog, Qt::Key_Return);
        told << dialog->focusWidget()->objectName();
        });
        // Ends the modal dialog; without it the Enter that opened it would never return and the
        // test would hang.
        key(dialog, Qt::Key_Escape);
    });
    key(window, Qt::Key_Return);
    EXPECT_EQ(messages, QStringList());
    EXPECT_EQ(told, QStringList({ QStringLiteral("Form21"), QStringLiteral("DBCombo2") }));
    // The line waits in the temporary table until the transfer is posted; the price typed with a
    // decimal comma, 3,5, is stored as 3.5.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO")).toDouble(), 4);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ODREDISNA_CIJENA FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO")).toDouble(),
        3.5);
    QPushButton *post = test::child<QPushButton>(window, QStringLiteral("Command1"));
    EXPECT_TRUE(post->isEnabled());

    // From "Upis" the next field is "Proknjiži".
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    key(window, Qt::Key_Tab);
    ASSERT_EQ(window->focusWidget(), post);
    EXPECT_EQ(test::messagesDuring([&] { key(window, Qt::Key_Return); }), QStringList());

    // A successful posting closes the window, so the lookup by name finds nothing.
    EXPECT_EQ(test::documentWindow(QStringLiteral("Form13")), nullptr);
    // The transfer names the receiving note made for it in the shop, and the shop's lot is looked
    // up under that same number.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT BROJ_ODREDISNE_PRIMKE FROM MEDUSKLADISNICE")).toInt(), 100001);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND BROJ_PRIMKE = 100001"),
                      { windowShop })
                  .toDouble(),
        4);
    // The source lot keeps its own note number and loses what was sent: 10 - 4 = 6.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND BROJ_PRIMKE = 1"),
                      { lotWarehouse })
                  .toDouble(),
        6);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO")).toInt(), 0);
}

TEST_F(TransferWindowKeys, PauseListsTheArticlesByNameThenByCode)
{
    // A description unlike the name makes the two orders distinguishable: "Čokolada - B" against
    // "B - Čokolada".
    db().exec(QStringLiteral("UPDATE ARTIKLI SET OPIS = 'B' WHERE SIFRA = ?"), { a.cokolada });
    stock::ZapocniMeduskladisnicu();
    auto *window = qobject_cast<stock::TransferWindow *>(test::documentWindow(QStringLiteral("Form13")));
    ASSERT_NE(window, nullptr);
    // Built directly and opened with show(), which returns at once, so the keys can be sent from
    // here without a modal handler.
    stock::TransferLineDialog dialog(*window);
    dialog.show();
    auto *articles = test::child<kit::BoundCombo>(&dialog, QStringLiteral("DBCombo2"));
    QStringList firstShown;
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(articles->lineEdit(), Qt::Key_Pause);
        firstShown << articles->itemText(0);
    }
    EXPECT_EQ(firstShown, QStringList({ QStringLiteral("Čokolada - B"), QStringLiteral("B - Čokolada") }));
}

// Two lines of one article from two lots: numbered 1 and 2, in a new
// transfer under the instance's code or posted and open for correction.
enum class Transfer { New, Posted };

class TransferGridKeys : public TransferWindowKeys, public ::testing::WithParamInterface<Transfer>
{
protected:
    // Runs the base SetUp first, since it needs the logon and lot 1. Both modes begin as a new
    // transfer with two lines; the posted mode then posts it and reopens it.
    void SetUp() override
    {
        TransferWindowKeys::SetUp();
        postChocolateNote(2);
        // Set before the window opens; the tests expect grid columns 4 and 5 to stay hidden even
        // after the grid's data has changed.
        state().VidljiveNabavneCijene = false;
        stock::ZapocniMeduskladisnicu();
        window = qobject_cast<stock::TransferWindow *>(test::documentWindow(QStringLiteral("Form13")));
        ASSERT_NE(window, nullptr);
        const stock::OpenTransfer transfer { lotWarehouse, lotYear, state().MultiuserSifra, 1 };
        db::Transaction transaction(db());
        // The quantity follows from the lot, so the lines can be told apart: 3 from lot 1 and 4
        // from lot 2, both at 3.5 in the shop.
        for (int lot : { 1, 2 })
            stock::UpisiStavkuMeduskladisnice(db(), transfer, { a.cokolada, lot, double(lot + 2), 3.5 });
        if (GetParam() == Transfer::Posted) {
            stock::TransferPosting posting;
            posting.transfer = transfer;
            posting.odrediste = windowShop;
            // A day after the receiving notes of 5 March, so the goods are in stock when they
            // leave.
            posting.datum = QDate(2026, 3, 6);
            posting.skladisnaMetoda = stock::metodaFifo;
            stock::KnjiziNovuMeduskladisnicu(db(), posting);
        }
        transaction.commit();
        if (GetParam() == Transfer::Posted) {
            // Both modes use the name Form13, so the entry window has to go first or the lookup
            // below could return it instead of the correction window.
            test::closeDocumentWindows();
            stock::OtvoriMeduskladisnicuZaIspravak(lotWarehouse, lotYear, 1);
            window = qobject_cast<stock::TransferWindow *>(test::documentWindow(QStringLiteral("Form13")));
            ASSERT_NE(window, nullptr);
        } else {
            // The lines were written straight to the database, past the window, so it has to be
            // told to show them.
            window->stavkeUpisane();
        }
        grid = test::child<kit::BoundGrid>(window, QStringLiteral("DBGrid1"));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Posting moves the lines from the temporary table to the permanent one, so the same checks
    // read a different table in each mode.
    QString table() const
    {
        return GetParam() == Transfer::New ? QStringLiteral("STAVKE_MEDUSKLADISNICA_PRIVREMENO")
                                           : QStringLiteral("STAVKE_MEDUSKLADISNICA");
    }

    // Every column of the lines, by lot.
    QList<QVariantList> lines()
    {
        // Ordered by lot, not by ordinal: index 0 stays lot 1 and index 1 lot 2 even when a test
        // renumbers a line.
        QList<QVariantList> rows;
        QSqlQuery q = db().exec(QStringLiteral("SELECT * FROM %1 ORDER BY BROJ_PRIMKE").arg(table()));
        while (q.next()) {
            QVariantList row;
            for (int c = 0; c < q.record().count(); ++c)
                row << q.value(c);
            rows << row;
        }
        return rows;
    }

    // The grid row of the lot's line.
    int rowOfLot(int lot) const
    {
        // Looked up anew for each use, because a changed ordinal can move the line to another row.
        const QAbstractItemModel *m = grid->model();
        for (int row = 0; row < m->rowCount(); ++row)
            if (m->index(row, kit::columnNamed(m, QStringLiteral("BROJ_PRIMKE"))).data(Qt::EditRole).toInt() == lot)
                return row;
        return -1;
    }

    // Types into a cell by keys: the first key opens its editor, Enter
    // ends it.
    QStringList typeInto(int row, int column, const QString &text)
    {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(row, column));
        return test::messagesDuring([&] {
            // The focus is asked for again at every character: the first goes to the grid and
            // opens the editor, the rest go to that editor.
            for (const QChar c : text)
                QTest::keyClicks(test::focused(window), QString(c));
            key(window, Qt::Key_Return);
            // The editor hands its text over once the key is done.
            QApplication::processEvents();
        });
    }

    stock::TransferWindow *window = nullptr;
    kit::BoundGrid *grid = nullptr;
};

TEST_P(TransferGridKeys, OnlyTheOrdinalNumberIsTypedAndOnlyIntoItsOwnLine)
{
    // Another instance's change to the same line meanwhile stays.
    db().exec(QStringLiteral("UPDATE %1 SET ODREDISNA_CIJENA = 9 WHERE BROJ_PRIMKE = 2").arg(table()));
    // The position within SELECT * matches the columns of lines(), so it can index the rows read
    // there.
    const int rbr = db().exec(QStringLiteral("SELECT * FROM %1").arg(table())).record().indexOf(QStringLiteral("RBR_STAVKE"));
    const QString onlyOrdinal = QStringLiteral("Mijenjati možete samo redni broj.");
    const QString noNumber = QStringLiteral("Nije ispravno upisan broj !");
    struct Case
    {
        int column;
        const char *typed;
        QStringList told;
        int ordinal; // of the second lot's line afterwards
    };
    // The cases build on one another. "1.200" has a thousands point and gives 1200; the refused
    // entries after it must leave that 1200 in place, and a negative whole number is accepted.
    const QList<Case> cases {
        { 0, "1.200", {}, 1200 },
        { 0, "2,5", { noNumber }, 1200 },
        { 0, "x", { noNumber }, 1200 },
        { 1, "x", { onlyOrdinal }, 1200 },
        { 3, "7", { onlyOrdinal }, 1200 },
        { 0, "-3", {}, -3 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Read again for each case, so it includes the 9 written above; saving the whole row with
        // the old 3.5 would show up as a difference.
        QList<QVariantList> expected = lines();
        expected[1][rbr] = c.ordinal;
        EXPECT_EQ(typeInto(rowOfLot(2), c.column, QString::fromLatin1(c.typed)), c.told);
        const QList<QVariantList> written = lines();
        ASSERT_EQ(written.size(), 2);
        for (int lot = 0; lot < 2; ++lot)
            for (int column = 0; column < written[lot].size(); ++column)
                EXPECT_EQ(written[lot][column].toString(), expected[lot][column].toString()) << lot << " " << column;
        EXPECT_FALSE(grid->isColumnVisible(4));
        EXPECT_FALSE(grid->isColumnVisible(5));
        // With -3 the line moves ahead of the other one, numbered 1, from row 1 to row 0, and the
        // cursor has to move with it.
        EXPECT_EQ(grid->currentIndex().row(), rowOfLot(2)) << "the cursor stays on the line";
    }
    // The grid orders the lines by their numbers.
    EXPECT_EQ(rowOfLot(2), 0);
}

TEST_P(TransferGridKeys, TheGridDeletesRowsOfANewTransferOnlyAfterAYes)
{
    auto *total = test::child<QLabel>(window, QStringLiteral("Label6"));
    const QString before = total->text();
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(rowOfLot(2), 0));
    // In a posted transfer the Delete key does nothing, without even a question: both lines and
    // the total stay.
    if (GetParam() == Transfer::Posted) {
        EXPECT_EQ(test::messagesDuring([&] { key(window, Qt::Key_Delete); }), QStringList());
        EXPECT_EQ(lines().size(), 2);
        EXPECT_EQ(total->text(), before);
        return;
    }
    // No answer is arranged for this first press, so the question is recorded but not agreed to,
    // and both lines must remain.
    EXPECT_EQ(test::messagesDuring([&] { key(window, Qt::Key_Delete); }),
        QStringList { QStringLiteral("Želite li izbrisati stavku ?") });
    EXPECT_EQ(lines().size(), 2);
    // Arranged before the key press, since the question is modal and holds up the test until it is
    // answered.
    test::answerMessage(QStringLiteral("Da"));
    key(window, Qt::Key_Delete);
    ASSERT_EQ(lines().size(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT BROJ_PRIMKE FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO")).toInt(), 1);
    // What is left: 3 of the first lot at 3 each.
    EXPECT_EQ(total->text(), core::formatCurrency(9));
    EXPECT_FALSE(grid->isColumnVisible(4));
    EXPECT_FALSE(grid->isColumnVisible(5));
}

INSTANTIATE_TEST_SUITE_P(BothModes, TransferGridKeys, ::testing::Values(Transfer::New, Transfer::Posted),
    [](const ::testing::TestParamInfo<Transfer> &info) {
        // The result becomes the suffix of the test name, so a failure shows which mode it came
        // from; suffixes must be unique within the suite.
        return info.param == Transfer::New ? std::string("New") : std::string("Posted");
    });

} // namespace
