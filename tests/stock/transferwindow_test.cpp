/*
 * Enters and posts a warehouse transfer through the real window and line dialog, using keystrokes
 * alone, and checks the stock that results. The fixture logs on to a temporary company, fills the
 * program state the windows read and posts one receiving note, which gives the transfer a lot to
 * draw on. Keys go to whichever widget has the window's focus, so each step depends on where the
 * one before left it. A second test checks how the Pause key switches the article list.
 */
#include "app/state/programstate.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "stock/receivingnoterecords.h"
#include "stock/stocklots.h"
#include "stock/tradebook.h"
#include "stock/transferlinedialog.h"
#include "stock/transferopening.h"
#include "stock/transferwindow.h"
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
#include <QTest>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace {

// Code of the receiving warehouse, distinct from lotWarehouse so that the stock of the two can be
// queried apart.
constexpr int windowShop = 2;

// Warehouse 1 with a receiving note of chocolate (10 at 2, selling 3),
// posted as the posting does it, and a shop to send it to.
class TransferWindowKeys : public ::testing::Test
{
protected:
    // Fills the program state before any window opens, then posts the note in one transaction:
    // temporary lines, header, book row, note lines and finally the lot.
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
        // Ties the temporary lines to the posting calls, which find them by this code; the DELETE
        // before the commit removes them by it too.
        const int owner = 99;
        const QDate day(2026, 3, 5);
        db::Transaction transaction(db());
        test::addTemporaryLines(db(), owner, 1, { { a.cokolada, 10, 2, 3, 20 } });
        stock::ReceivingNoteHeader h;
        h.skladiste = lotWarehouse;
        h.godina = lotYear;
        h.brojPrimke = 1;
        h.datum = day;
        h.skladisnaMetoda = stock::metodaFifo;
        h.datumValute = day;
        h.tipPrimke = stock::PrimkaNabave;
        stock::KnjiziZaglavljePrimke(db(), h);
        stock::KnjiziPrimkuUKnjiguVeleprodaje(db(), lotWarehouse, lotYear, 1, day, QStringLiteral("Kraš"), owner);
        stock::KnjiziStavkePrimke(db(), 1, owner);
        // Creates the lot in NABAVE, with the 10 pieces that the transfer test later reduces to 6.
        stock::KnjiziNabave(db(), owner, day, lotYear, stock::metodaFifo);
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { owner });
        transaction.commit();
    }
    // Comes before the company member is destroyed, so no window outlives its database.
    void TearDown() override { test::closeDocumentWindows(); }

    db::Database &db() { return company.db(); }

    // Keys go where the window's focus is, active or not, as offscreen
    // windows are.
    static QWidget *focused(QWidget *window) { return window->focusWidget() ? window->focusWidget() : window; }
    static void key(QWidget *window, Qt::Key k) { QTest::keyClick(focused(window), k); }
    static void type(QWidget *window, const QString &text)
    {
        // The field selects its text once it has the focus.
        QApplication::processEvents();
        // Sent after the pending events, so the field's old content is selected and gets
        // overwritten.
        QTest::keyClicks(focused(window), text);
    }

    test::TempCompany company;
    test::StockArticles a;
};

TEST_F(TransferWindowKeys, ATransferIsEnteredAndPostedByKeysAlone)
{
    // An empty list means the window opened without showing a message.
    EXPECT_EQ(test::messagesDuring([] { stock::ZapocniMeduskladisnicu(); }), QStringList());
    QWidget *window = test::documentWindow(QStringLiteral("Form13"));
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(window->focusWidget(), test::child<QLineEdit>(window, QStringLiteral("Text1")));
    EXPECT_FALSE(test::child<QPushButton>(window, QStringLiteral("Command1"))->isEnabled());

    // Date, target warehouse, "Upis".
    key(window, Qt::Key_Return);
    // Picks "Dućan", the shop from SetUp, by its first letter.
    type(window, QStringLiteral("D"));
    key(window, Qt::Key_Return);
    ASSERT_EQ(window->focusWidget(), test::child<QPushButton>(window, QStringLiteral("Command2")));
    QStringList told;
    QStringList messages;
    // Registered before the Enter that opens the dialog: that call blocks while the dialog is
    // open, so the entry has to run from this handler.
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
        // The Enters from here complete the line and return to the article field, which is why
        // DBCombo2 is the expected name below.
        key(dialog, Qt::Key_Return);
        key(dialog, Qt::Key_Return);
        key(dialog, Qt::Key_Return);
        told << dialog->focusWidget()->objectName();
        });
        // Closes the dialog and so lets the blocked Enter return to the test.
        key(dialog, Qt::Key_Escape);
    });
    key(window, Qt::Key_Return);
    EXPECT_EQ(messages, QStringList());
    EXPECT_EQ(told, QStringList({ QStringLiteral("Form21"), QStringLiteral("DBCombo2") }));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO")).toDouble(), 4);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ODREDISNA_CIJENA FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO")).toDouble(),
        3.5);
    QPushButton *post = test::child<QPushButton>(window, QStringLiteral("Command1"));
    // It was disabled at the start; the first line written makes the transfer ready to post.
    EXPECT_TRUE(post->isEnabled());

    // From "Upis" the next field is "Proknjiži".
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    key(window, Qt::Key_Tab);
    ASSERT_EQ(window->focusWidget(), post);
    EXPECT_EQ(test::messagesDuring([&] { key(window, Qt::Key_Return); }), QStringList());

    // The window closes itself once posting succeeds.
    EXPECT_EQ(test::documentWindow(QStringLiteral("Form13")), nullptr);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT BROJ_ODREDISNE_PRIMKE FROM MEDUSKLADISNICE")).toInt(), 100001);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND BROJ_PRIMKE = 100001"),
                      { windowShop })
                  .toDouble(),
        4);
    // The 4 pieces now in the shop came out of the lot of note 1: 10 - 4 = 6.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND BROJ_PRIMKE = 1"),
                      { lotWarehouse })
                  .toDouble(),
        6);
    // Posting clears the temporary lines, so nothing is left over for the next transfer.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO")).toInt(), 0);
}

TEST_F(TransferWindowKeys, PauseListsTheArticlesByNameThenByCode)
{
    // Gives the article a description that differs from its name, so each order puts a different
    // text first.
    db().exec(QStringLiteral("UPDATE ARTIKLI SET OPIS = 'B' WHERE SIFRA = ?"), { a.cokolada });
    stock::ZapocniMeduskladisnicu();
    auto *window = qobject_cast<stock::TransferWindow *>(test::documentWindow(QStringLiteral("Form13")));
    ASSERT_NE(window, nullptr);
    stock::TransferLineDialog dialog(*window);
    dialog.show();
    auto *articles = test::child<kit::BoundCombo>(&dialog, QStringLiteral("DBCombo2"));
    QStringList firstShown;
    // The first press lists by name and the second by description; the top entry is noted after
    // each.
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(articles->lineEdit(), Qt::Key_Pause);
        firstShown << articles->itemText(0);
    }
    EXPECT_EQ(firstShown, QStringList({ QStringLiteral("Čokolada - B"), QStringLiteral("B - Čokolada") }));
}

} // namespace
