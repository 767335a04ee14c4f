// The return note's line dialog ("Upis artikla", Form193) by keys: it
// opens in the article list, typed letters choose an article by its name,
// and a scan (Ctrl+B or the scanner's code 2, the barcode, Enter) chooses
// the article with its lots, after which letters choose by name again.
#include "kit/boundcombo.h"
#include "state/programstate.h"
#include "stock/notes/stocknotelinedialog.h"
#include "stock/notes/stocknoteopening.h"
#include "stock/notes/stocknotewindow.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace {

// Three articles are stocked with different first letters, and only Šećer has a barcode and more
// than one lot. A letter and a scan therefore lead to different articles, and the list of lots
// shows which of them was chosen.
class ReturnNoteLineDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::logOn(company.path());
        state().SifraSkladista = lotWarehouse;
        state().GodinaKnjizenja = lotYear;
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        state().PrikazArtikalaPolja = QStringLiteral("SIFRA, NAZIV, NAZIV AS NAZIV1");
        state().PrikazArtikalaRaspored = QStringLiteral("NAZIV");
        a = test::addStockArticles(company.db(), test::pdv);
        company.db().exec(QStringLiteral("UPDATE ARTIKLI SET BARKOD = '3850002' WHERE SIFRA = ?"), { a.secer });
        // Šećer on lots 6 and 9, the others on lot 4.
        for (const auto &[lot, artikal] : { std::pair { 4, a.cokolada }, { 4, a.dzem }, { 6, a.secer }, { 9, a.secer } })
            company.db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, "
                                             "KOLICINA, KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", "
                                             "\"VELEPRODAJNA CIJENA\") VALUES (?, ?, ?, ?, 5, 5, 8, 10)"),
                { lotWarehouse, lotYear, lot, artikal });
        stock::ZapocniPovratnicu();
        // The cast gives null when no such window is open or it is of another type; the test
        // asserts on it before the window is dereferenced.
        window = qobject_cast<stock::StockNoteWindow *>(test::documentWindow(QStringLiteral("Form192")));
    }

    // This runs before the members are destroyed, so the document windows are closed while the
    // company's database still exists.
    void TearDown() override { test::closeDocumentWindows(); }

    static QStringList lots(const stock::StockNoteLineDialog &dialog)
    {
        QStringList shown;
        for (int row = 0; row < dialog.lotList->model()->rowCount(); ++row)
            shown << dialog.lotList->model()->index(row, 0).data().toString();
        return shown;
    }

    test::TempCompany company;
    test::StockArticles a;
    stock::StockNoteWindow *window = nullptr;
};

TEST_F(ReturnNoteLineDialog, LettersAndAScanChooseTheArticle)
{
    const struct
    {
        const char *prefix;
        std::function<void(QWidget *)> press;
    } scanners[] = {
        { "Ctrl+B", [](QWidget *w) { QTest::keyClick(w, Qt::Key_B, Qt::ControlModifier); } },
        { "code 2",
            [](QWidget *w) {
                // The key itself says nothing here: the event carries only the text, character 2,
                // so the dialog has to recognise the scan by that text.
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(QChar(2)), Qt::NoModifier);
            } },
    };
    ASSERT_TRUE(window);
    for (const auto &scanner : scanners) {
        SCOPED_TRACE(scanner.prefix);
        // Each scanner gets a dialog of its own, so no article or typed letter is left over from
        // the pass before.
        stock::StockNoteLineDialog dialog(*window);
        test::activate(&dialog);
        ASSERT_EQ(test::focused(), dialog.articleCombo);

        QTest::keyClicks(dialog.articleCombo, QStringLiteral("D"));
        // Of the three stocked articles only Džem begins with D, so one letter is enough.
        EXPECT_EQ(dialog.articleCombo->currentText(), QStringLiteral("Džem"));

        scanner.press(dialog.articleCombo);
        // The digits go to the same list as the letters did; the prefix sent just before is what
        // makes them a barcode and not the start of a name.
        QTest::keyClicks(dialog.articleCombo, QStringLiteral("3850002"));
        QTest::keyClick(dialog.articleCombo, Qt::Key_Return);
        EXPECT_EQ(dialog.articleCombo->boundValue().toInt(), a.secer);
        // Lot 4 must be missing, since it holds only Čokolada and Džem.
        EXPECT_EQ(lots(dialog), QStringList({ "6", "9" }));
        EXPECT_EQ(test::focused(), dialog.lotList);

        // After a pause a name is typed anew.
        dialog.articleCombo->setFocus();
        // Letters typed within Qt's keyboard input interval are joined into one search text.
        // Waiting 10 ms longer than that makes the next D begin a new search.
        QTest::qWait(QApplication::keyboardInputInterval() + 10);
        QTest::keyClicks(dialog.articleCombo, QStringLiteral("D"));
        EXPECT_EQ(dialog.articleCombo->currentText(), QStringLiteral("Džem"));
    }
}

} // namespace
