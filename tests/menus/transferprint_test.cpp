// A posted transfer printed from its window (after posting when asked, and
// from the correction's "Ispis" with prices or quantities only) and found
// in the list of transfers and its table; a new warehouse to send to.

#include "../reports/printfixture.h"

#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "masterdata/newwarehousedialog.h"
#include "reports/browser/documentbrowserwindow.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "stock/transfers/transfercorrection.h"
#include "stock/transfers/transferlines.h"
#include "stock/transfers/transferlist.h"
#include "stock/transfers/transferopening.h"
#include "stock/transfers/transferwindow.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/pdftext.h"
#include "support/receivingnotes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace {

// The warehouse the transfers go to. SetUp gives it the name "Dućan", which the tests look for in
// the list, the window title and the table.
constexpr int printShop = 2;

// Chocolate received into warehouse 1 (10 at 2, selling 3) and 4 of it
// transferred to the shop at 3,5.
class TransferPrint : public test::PrintFixture
{
protected:
    // Posts the receiving note first and the transfer second, because the transfer takes its 4
    // pieces from the stock the note brings in. Both are written in one transaction committed at
    // the end, so each test starts from a company with exactly one posted transfer and 6 pieces
    // left in warehouse 1.
    void SetUp() override
    {
        PrintFixture::SetUp();
        ProgramState &s = state();
        s.SifraSkladista = lotWarehouse;
        s.GodinaKnjizenja = lotYear;
        s.SkladisnaMetoda = stock::metodaFifo;
        // The same 7 stands in the key of every transfer line entered below and in the posting
        // test. A line entered under another number would not belong to this program's open
        // transfer.
        s.MultiuserSifra = 7;
        db::Database &db = company.db();
        a = test::addStockArticles(db, test::pdv);
        db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Dućan')"), { printShop });
        const QDate day(2026, 3, 5);
        db::Transaction transaction(db);
        // The note's lines wait under the number 99, which the three later posting calls are given
        // to pick them up by. It differs from the 7 of the program state, so the note's lines and
        // the open transfer's stay apart.
        test::addTemporaryLines(db, 99, 1, { { a.cokolada, 10, 2, 3, 20 } });
        stock::ReceivingNoteHeader h;
        h.skladiste = lotWarehouse;
        h.godina = lotYear;
        h.brojPrimke = 1;
        h.datum = day;
        h.skladisnaMetoda = stock::metodaFifo;
        h.datumValute = day;
        h.tipPrimke = stock::PrimkaNabave;
        stock::KnjiziZaglavljePrimke(db, h);
        stock::KnjiziPrimkuUKnjiguVeleprodaje(db, lotWarehouse, lotYear, 1, day, QStringLiteral("Kraš"), 99);
        stock::KnjiziStavkePrimke(db, 1, 99);
        stock::KnjiziNabave(db, 99, day, lotYear, stock::metodaFifo);
        // Done only after the last call that takes 99, since the waiting lines are what those
        // calls post from.
        db.exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = 99"));
        // The line below and the posting share this key of warehouse, year, user number and
        // transfer number. The posting finds the line by it, so both must be given the same one.
        const stock::OpenTransfer t { lotWarehouse, lotYear, 7, 5 };
        stock::UpisiStavkuMeduskladisnice(db, t, { a.cokolada, 1, 4, 3.5 });
        stock::TransferPosting p;
        p.transfer = t;
        p.odrediste = printShop;
        p.datum = day;
        p.skladisnaMetoda = stock::metodaFifo;
        // The number is taken from the posting's result and not from the 5 in the key, so the
        // titles and table cells checked later follow whatever number the transfer was posted
        // under.
        broj = stock::KnjiziNovuMeduskladisnicu(db, p).broj;
        transaction.commit();
    }

    void TearDown() override
    {
        // Windows opened by a test go first, while the base fixture they were opened under is
        // still set up.
        test::closeDocumentWindows();
        PrintFixture::TearDown();
    }

    // The correction's "Ispis" with the popup item of this text chosen.
    void printFromCorrection(const QString &item)
    {
        stock::OtvoriMeduskladisnicuZaIspravak(lotWarehouse, lotYear, broj);
        QWidget *window = test::documentWindow(QStringLiteral("Form13"));
        // An ASSERT leaves only this helper, not the test that called it. The test stops by itself
        // afterwards, when it finds no preview.
        ASSERT_NE(window, nullptr);
        // Queued before the click, because the click does not return while the popup is open: the
        // timer fires from the popup's own event loop. Set after the click, it would come too late
        // to choose anything.
        QTimer::singleShot(0, [item] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->objectName(), QStringLiteral("Ispis_meduskladisnice_menu"));
            // The item as it reads, without the mark of its letter.
            for (QAction *action : menu->actions())
                if (QString(action->text()).remove(u'&') == item)
                    menu->setActiveAction(action);
            // Return triggers whichever item was made active above, as a user's keyboard choice
            // would, and closes the popup so that the click can return.
            QTest::keyClick(menu, Qt::Key_Return);
        });
        test::child<QPushButton>(window, QStringLiteral("Command4"))->click();
    }

    test::StockArticles a;
    int broj = 0;
};

TEST_F(TransferPrint, TheCorrectionPrintsWithPricesOrQuantitiesOnly)
{
    // Both items print the same transfer, so the quantity 4,00 must be in each text and only the
    // value 12,00 tells them apart.
    const struct
    {
        const char *item;
        bool prices;
    } cases[] = { { "Sa nabavnim i prodajnim cijenama", true }, { "Samo količine", false } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.item);
        printFromCorrection(QString::fromUtf8(c.item));
        const QList<reports::ReportPreviewWindow *> shown = previews();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown.first()->windowTitle(), QStringLiteral("Ispis međuskladišnice br. %1").arg(broj));
        const QString text = test::pdfText(shown.first()->report(), folder.filePath(QStringLiteral("m.pdf")));
        ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
        EXPECT_TRUE(text.contains(QStringLiteral("Čokolada"))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("4,00"))) << text.toStdString();
        // The selling value of the 4 pieces at 3.
        EXPECT_EQ(text.contains(QStringLiteral("12,00")), c.prices) << text.toStdString();
        // The next round looks up "Form13" again and expects a single preview, so the window and
        // the preview of this round must both be gone by then.
        test::closeDocumentWindows();
        closePreviews();
    }
}

TEST_F(TransferPrint, ATransferAskedToPrintGoesToThePrinterOnceItIsPosted)
{
    stock::ZapocniMeduskladisnicu();
    auto *window = qobject_cast<stock::TransferWindow *>(test::documentWindow(QStringLiteral("Form13")));
    ASSERT_NE(window, nullptr);
    // The line has to be entered under the number the window proposes, because that is the
    // transfer the window will post. It is read from the window so that the test does not depend
    // on how numbers are given out.
    const int proposed = test::child<QLineEdit>(window, QStringLiteral("Text2"))->text().toInt();
    // Written straight to the database in place of typing it in the window. The 2 pieces fit in
    // the 6 that SetUp's transfer left.
    stock::UpisiStavkuMeduskladisnice(company.db(), { lotWarehouse, lotYear, 7, proposed }, { a.cokolada, 1, 2, 3.5 });
    test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->setBoundValue(printShop);
    test::child<QCheckBox>(window, QStringLiteral("Check1"))->setChecked(true);
    EXPECT_EQ(test::messagesDuring([&] { window->proknjizi(); }), QStringList());
    // The document is expected among those sent to the printer, with no preview looked at; one
    // posting must give exactly one.
    ASSERT_EQ(printed.size(), 1);
    const QString text = test::pdfText(printed.first(), folder.filePath(QStringLiteral("p.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("Čokolada"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("2,00"))) << text.toStdString();
    // SetUp's transfer and this one: printing must not take the place of posting, nor post twice.
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM MEDUSKLADISNICE")).toInt(), 2);
}

TEST_F(TransferPrint, TheListOpensATransferAndShowsThemAllAsATable)
{
    // Set before the list is opened, as the table is expected to have the purchase value column.
    state().VidljiveNabavneCijene = true;
    {
        // The block ends the first list's life before a second one is opened for the table below.
        stock::TransferListWindow list;
        ASSERT_EQ(list.numberList->count(), 1);
        list.numberList->setCurrentRow(0);
        EXPECT_EQ(list.targetLabel->text(), QStringLiteral("Dućan"));
        list.acceptButton->click();
    }
    QWidget *window = test::documentWindow(QStringLiteral("Form13"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Međuskladišnica br.%1 - Dućan").arg(broj));

    stock::TransferListWindow list;
    list.tableButton->click();
    reports::DocumentBrowserWindow *browser = nullptr;
    // The table opens as a top-level window of its own, to which the list gives no pointer here,
    // so it is searched for by type. Hidden windows are passed over.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *b = qobject_cast<reports::DocumentBrowserWindow *>(w); b && b->isVisible())
            browser = b;
    ASSERT_NE(browser, nullptr);
    EXPECT_EQ(browser->windowTitle(), QStringLiteral("Međuskladišnice"));
    EXPECT_EQ(browser->documentColumns(),
        QStringList({ QStringLiteral("Broj"), QStringLiteral("Odredišno skladište"), QStringLiteral("Broj odredišne primke"),
            QStringLiteral("Datum"), QStringLiteral("Nabavna vrijednost"), QStringLiteral("Vrijednost") }));
    QAbstractItemModel *rows = browser->grid->model();
    ASSERT_EQ(rows->rowCount(), 1);
    EXPECT_EQ(rows->index(0, 0).data().toInt(), broj);
    EXPECT_EQ(rows->index(0, 1).data().toString(), QStringLiteral("Dućan"));
    EXPECT_DOUBLE_EQ(rows->index(0, 4).data(Qt::EditRole).toDouble(), 8); // 4 at 2
    // The value follows the selling price 3 from the receiving note; at the transfer's 3,5 it
    // would be 14. The edit role gives the bare number, free of the display's formatting.
    EXPECT_DOUBLE_EQ(rows->index(0, 5).data(Qt::EditRole).toDouble(), 12); // 4 at 3
    browser->close();
}

TEST_F(TransferPrint, ANewWarehouseCanBeChosenAtOnce)
{
    stock::ZapocniMeduskladisnicu();
    QWidget *window = test::documentWindow(QStringLiteral("Form13"));
    ASSERT_NE(window, nullptr);
    QStringList told;
    // Set up before the button is clicked, since the click runs the modal dialog and returns only
    // when it is closed.
    test::whenModalShown([&told](QWidget *dialog) {
        auto *entry = qobject_cast<masterdata::NewWarehouseDialog *>(dialog);
        ASSERT_NE(entry, nullptr);
        entry->nameEdit->setText(QStringLiteral("Skladište Split"));
        entry->addressEdit->setText(QStringLiteral("Riva 1"));
        entry->phoneEdit->setText(QStringLiteral("021 123"));
        told = test::messagesDuring([entry] { entry->acceptButton->click(); });
        // A dialog that refused the entry would stay open and hold up the click below for good.
        // Rejecting it lets the test go on and fail on the messages in told.
        if (entry->isVisible())
            entry->reject();
    });
    test::child<QPushButton>(window, QStringLiteral("Command3"))->click();
    EXPECT_EQ(told, QStringList());
    auto *targets = test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"));
    QStringList offered;
    for (int row = 0; row < targets->count(); ++row)
        offered << targets->itemText(row);
    // The whole list is compared, so the new warehouse must be there without reopening the window,
    // once, and beside the shop alone.
    EXPECT_EQ(offered, QStringList({ QStringLiteral("Dućan"), QStringLiteral("Skladište Split") }));
}

} // namespace
