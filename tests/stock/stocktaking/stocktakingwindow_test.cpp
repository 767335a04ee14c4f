#include "core/numberformat.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/numbercells.h"
#include "kit/pagedrows.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/engine/stockcheck.h"
#include "stock/stocktaking/postedstocktakingswindow.h"
#include "stock/stocktaking/stocktaking.h"
#include "stock/stocktaking/stocktakinglinedialog.h"
#include "stock/stocktaking/stocktakingwindow.h"
#include "stocktakingcompany.h"
#include "support/gui.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlRecord>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace {

// A count driven as the user drives it: barcodes typed (a scanner types
// them and presses Enter), Enter from field to field, Esc to close.
class StocktakingByKeys : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = s.company.location();
        state().SifraSkladista = lotWarehouse;
        state().GodinaKnjizenja = lotYear;
        state().MultiuserSifra = 21;
        state().DebugMode = true;
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        s.db().exec(QStringLiteral("UPDATE ARTIKLI SET BARKOD = '385' || SIFRA"));
    }
    void TearDown() override
    {
        // A posted count closed its window; the others close now. Child
        // windows are deleted when closed.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("Form47") && w->isVisible())
                w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state() = ProgramState();
    }

    stock::StocktakingWindow *start(bool fromZero)
    {
        test::whenModalShown([fromZero](QWidget *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            EXPECT_EQ(box->text(), QStringLiteral("Želite li prikaz stvarnog stanja nula?"));
            if (fromZero) {
                // The quantity proposed, 0, taken with Enter.
                test::pressOnModal(Qt::Key_Return);
                test::answer(box, QStringLiteral("Da"));
            } else {
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        stock::StocktakingWindow::ZapocniInventuru();
        return qobject_cast<stock::StocktakingWindow *>(findChildWindow(QStringLiteral("Form47")));
    }

    // One scan: the barcode and Enter, Enter on the lot, the quantity and
    // Enter, Enter on "Prihvati" (and on the question of adding, when
    // counting adds to a lot counted before).
    static void scan(stock::StocktakingLineDialog *d, int artikal, const char *quantity, bool adds)
    {
        // A message box answered before leaves the dialog inactive
        // offscreen; the focus is where "Prihvati" left it.
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        ASSERT_TRUE(QApplication::focusWidget() == d->articleCombo
            || QApplication::focusWidget() == d->articleCombo->lineEdit());
        QTest::keyClicks(d->articleCombo, QStringLiteral("385%1").arg(artikal));
        QTest::keyClick(d->articleCombo, Qt::Key_Return);
        QTest::keyClick(d->lotList, Qt::Key_Return);
        ASSERT_EQ(QApplication::focusWidget(), d->quantityEdit);
        QTest::keyClicks(d->quantityEdit, QString::fromUtf8(quantity));
        QTest::keyClick(d->quantityEdit, Qt::Key_Return);
        if (adds)
            test::pressOnModal(Qt::Key_Return);
        QTest::keyClick(d->acceptButton, Qt::Key_Return);
    }

    void countByKeys(stock::StocktakingWindow *w, const std::function<void(stock::StocktakingLineDialog *)> &scans)
    {
        test::whenModalShown([scans](QWidget *dialog) {
            auto *d = qobject_cast<stock::StocktakingLineDialog *>(dialog);
            auto *box = qobject_cast<QMessageBox *>(dialog);
            ASSERT_TRUE(d) << dialog->metaObject()->className() << " " << (box ? box->text().toStdString() : "");
            scans(d);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        w->entryButton()->setFocus();
        QTest::keyClick(w->entryButton(), Qt::Key_Space);
    }

    // The text the grid shows in the row of the lot, under the caption.
    static QString shown(stock::StocktakingWindow *w, int brojPrimke, int artikal, const char *caption)
    {
        QAbstractItemModel *lines = w->grid()->model();
        int column = -1;
        for (int c = 0; c < lines->columnCount(); ++c)
            if (lines->headerData(c, Qt::Horizontal).toString() == QString::fromUtf8(caption))
                column = c;
        if (column < 0 || !w->grid()->isColumnVisible(column))
            return QStringLiteral("no column %1").arg(QString::fromUtf8(caption));
        int row = -1;
        for (int r = 0; r < w->lines()->rowCount(); ++r) {
            const QSqlRecord lot = w->lines()->record(r);
            if (lot.value(QStringLiteral("BROJ_PRIMKE")).toInt() == brojPrimke
                && lot.value(QStringLiteral("SIFRA_ARTIKLA")).toInt() == artikal)
                row = r;
        }
        return kit::NumberCells::of(w->grid())->text(lines->index(row, column));
    }

    test::StocktakingCompany s { stock::metodaFifo };
};

// A count with lots counted already starts anew only when the user agrees
// (No is the default answer); No keeps the count as it was and asks
// nothing more. A count with nothing counted yet starts anew unasked.
TEST_F(StocktakingByKeys, StartingOverACountedCountAsksFirst)
{
    const int code = state().MultiuserSifra;
    const auto counted = [&] {
        return s.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_INVENTURA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                {code})
            .toInt();
    };
    const QString question = QStringLiteral(
        "Inventura u radu ima prebrojane artikle koji će se izgubiti. Želite li započeti novu inventuru?");
    const QString zero = QStringLiteral("Želite li prikaz stvarnog stanja nula?");
    stock::PripremiInventuru(s.db(), lotWarehouse, lotYear, 1, code, std::nullopt);
    stock::UpisiPrebrojanuKolicinu(s.db(), lotWarehouse, lotYear, 1, code, {s.lotOfNote2(), s.a.secer}, 4,
        stock::Brojanje::Zamijeni);
    ASSERT_EQ(counted(), 1);

    EXPECT_EQ(test::messagesDuring([] { stock::StocktakingWindow::ZapocniInventuru(); },
                  [](const QMessageBox &box) { return box.defaultButton()->text().remove(u'&'); }),
        QStringList{question});
    EXPECT_EQ(counted(), 1);
    EXPECT_EQ(findChildWindow(QStringLiteral("Form47")), nullptr);

    EXPECT_EQ(test::messagesDuring([] { stock::StocktakingWindow::ZapocniInventuru(); },
                  [&](const QMessageBox &box) { return box.text() == question ? QStringLiteral("Da") : QString(); }),
        (QStringList{question, zero}));
    EXPECT_EQ(counted(), 0);
    ASSERT_TRUE(findChildWindow(QStringLiteral("Form47")));

    EXPECT_EQ(test::messagesDuring([] { stock::StocktakingWindow::ZapocniInventuru(); }), QStringList{zero});
}

// Each row counted shows at once its article and what was counted, as
// every other row shows its own.
TEST_F(StocktakingByKeys, EveryCountedRowShowsItsArticleAndCount)
{
    stock::StocktakingWindow *w = start(true);
    ASSERT_TRUE(w);
    countByKeys(w, [&](stock::StocktakingLineDialog *d) {
        scan(d, s.a.cokolada, "1234,5", false); // note 1's lot, at 8, counted first
        scan(d, s.a.secer, "2,25", false); // at 3
    });
    const struct
    {
        int brojPrimke;
        int artikal;
        const char *naziv;
        const char *kolicina;
        const char *vrijednost;
    } rows[] = {
        { 1, s.a.cokolada, "Čokolada", "1.234,50", "9.876,00" },
        { 2, s.a.cokolada, "Čokolada", "0,00", "0,00" },
        { 2, s.a.secer, "Šećer", "2,25", "6,75" },
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.naziv);
        EXPECT_EQ(shown(w, r.brojPrimke, r.artikal, "Naziv").toStdString(), r.naziv);
        EXPECT_EQ(shown(w, r.brojPrimke, r.artikal, "Stvarna količina").toStdString(), r.kolicina);
        EXPECT_EQ(shown(w, r.brojPrimke, r.artikal, "Stvarna vrijednost").toStdString(), r.vrijednost);
    }
}

// A warehouse of many lots opens on its first page alone, and the posting
// still counts every lot.
TEST_F(StocktakingByKeys, ManyLotsShowAPageAndAllArePosted)
{
    state().DebugMode = false; // the lots below have no cards
    db::Transaction transaction(s.db());
    for (int broj = 100; broj < 350; ++broj)
        s.db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                   "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                   "VALUES (?, ?, ?, ?, 1, 1, 2, 3)"),
            { lotWarehouse, lotYear, broj, s.a.secer });
    transaction.commit();
    stock::StocktakingWindow *w = start(true);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lines()->rowCount(), kit::PagedRows::pageSize);
    w->postButton()->setEnabled(true);
    w->postButton()->click();
    EXPECT_EQ(s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_INVENTURA")).toInt(), 253);
    EXPECT_DOUBLE_EQ(s.db().scalar(QStringLiteral("SELECT SUM(ABS(KOLICINA)) FROM NABAVE")).toDouble(), 0);
}

TEST_F(StocktakingByKeys, ReplacingCountsPostWithTheKeysAlone)
{
    stock::StocktakingWindow *w = start(false);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->lines()->rowCount(), 3);
    countByKeys(w, [&](stock::StocktakingLineDialog *d) {
        scan(d, s.a.cokolada, "25", false); // the first lot, note 1's, counted 25 instead of 10
        scan(d, s.a.secer, "7", false);
        scan(d, s.a.secer, "4", false); // counted again: the last count stands
    });
    // The totals followed each scan.
    const double sale = 25 * 8 + 30 * 12 + 4 * 3;
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("Label6"))->text(), core::formatCurrency(sale));
    w->postButton()->setFocus();
    QTest::keyClick(w->postButton(), Qt::Key_Space);
    EXPECT_DOUBLE_EQ(s.lotQuantity(1, s.a.cokolada), 25);
    EXPECT_DOUBLE_EQ(s.lotQuantity(2, s.a.cokolada), 30);
    EXPECT_DOUBLE_EQ(s.lotQuantity(2, s.a.secer), 4);
    EXPECT_EQ(test::wholesaleBook(s.db()).last(), QStringLiteral("3 INVENTURA 1 %1 %2").arg(15 * 8 - 3).arg(sale));
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(s.db(), true));
}

TEST_F(StocktakingByKeys, CountingFromZeroAddsEveryScan)
{
    stock::StocktakingWindow *w = start(true);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->PrikazStanjaNula);
    QStringList asked;
    countByKeys(w, [&](stock::StocktakingLineDialog *d) {
        asked = test::messagesDuring(
            [&] {
                scan(d, s.a.secer, "2", false);
                scan(d, s.a.secer, "3", false);
            },
            [](const QMessageBox &) { return QStringLiteral("Da"); });
    });
    // The first count has nothing to add to: only the second asks.
    EXPECT_EQ(asked, QStringList { QStringLiteral("Želite li dodati na već upisanu količinu : 2,00 ?") });
    w->postButton()->setFocus();
    QTest::keyClick(w->postButton(), Qt::Key_Space);
    EXPECT_DOUBLE_EQ(s.lotQuantity(2, s.a.secer), 5);
    EXPECT_DOUBLE_EQ(s.lotQuantity(1, s.a.cokolada), 0);
    EXPECT_DOUBLE_EQ(s.lotQuantity(2, s.a.cokolada), 0);
}

TEST_F(StocktakingByKeys, PauseListsTheArticlesByNameThenByCode)
{
    s.db().exec(QStringLiteral("UPDATE ARTIKLI SET OPIS = 'B' WHERE SIFRA = ?"), { s.a.cokolada });
    s.db().exec(QStringLiteral("UPDATE ARTIKLI SET OPIS = 'A' WHERE SIFRA = ?"), { s.a.secer });
    stock::StocktakingWindow *w = start(false);
    ASSERT_TRUE(w);
    QStringList firstShown;
    countByKeys(w, [&](stock::StocktakingLineDialog *d) {
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        for (int press = 0; press < 2; ++press) {
            QTest::keyClick(d->articleCombo->lineEdit(), Qt::Key_Pause);
            firstShown << d->articleCombo->itemText(0);
        }
    });
    EXPECT_EQ(firstShown, QStringList({ QStringLiteral("Čokolada - B"), QStringLiteral("A - Šećer") }));
}

// Deleting from the list of posted stock-takings brings the lots back.
TEST_F(StocktakingByKeys, TheListDeletesAPostedStocktaking)
{
    s.prepare();
    s.count(2, s.a.secer, 1);
    s.postCount();
    stock::PostedStocktakingsWindow list;
    QTest::keyClicks(list.numberEdit, QStringLiteral("1"));
    EXPECT_EQ(list.dateLabel->text(), QStringLiteral("30.06.2026"));
    test::answerMessage(QStringLiteral("Da"));
    list.deleteButton->click();
    EXPECT_DOUBLE_EQ(s.lotQuantity(2, s.a.secer), 5);
    EXPECT_EQ(list.numberList->count(), 0);
    EXPECT_TRUE(list.dateLabel->text().isEmpty());
}

} // namespace
