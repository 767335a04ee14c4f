// The line dialogs that show a chosen lot's price with tax show it as it is
// charged: in cents, with two decimals.
#include "kit/boundcombo.h"
#include "state/programstate.h"
#include "stock/notes/returnnotewindow.h"
#include "stock/notes/stocknotelinedialog.h"
#include "stock/pricechanges/pricechangelinedialog.h"
#include "stock/pricechanges/pricechangewindow.h"
#include "stock/stocktaking/lotremovallinedialog.h"
#include "stock/stocktaking/writeoffwindow.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace {

// SetUp stocks Čokolada on lot 4 with 5 pieces at the wholesale price below, and each case then
// opens one line dialog, chooses that article and reads back the label of the price with tax.
class LotPriceWithTax : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The state is filled in after the log-on, so that these values stand whatever the log-on
        // itself puts there.
        test::logOn(company.path());
        state().SifraSkladista = lotWarehouse;
        state().GodinaKnjizenja = lotYear;
        state().FormatBrojeva = test::formatBrojeva;
        state().PrikazArtikalaPolja = QStringLiteral("SIFRA, NAZIV, NAZIV AS NAZIV1");
        state().PrikazArtikalaRaspored = QStringLiteral("NAZIV");
        a = test::addStockArticles(company.db(), test::pdv);
        company.db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, "
                                         "KOLICINA, KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", "
                                         "\"VELEPRODAJNA CIJENA\") VALUES (?, ?, 4, ?, 5, 5, 2, ?)"),
            { lotWarehouse, lotYear, a.cokolada, wholesale });
    }

    // The state is shared by the whole program, so it is emptied or the next test would start with
    // this warehouse, year and number format.
    void TearDown() override { state() = ProgramState(); }

    // The article chosen in the dialog's list as the user picks it there.
    void choose(kit::BoundCombo *articles)
    {
        // Qt sends activated only when the user picks a row, not when code sets one, so the signal
        // is emitted by hand after the value is set.
        articles->setBoundValue(a.cokolada);
        ASSERT_GE(articles->currentIndex(), 0);
        emit articles->activated(articles->currentIndex());
    }

    // With 25 % tax 2,37662 is 2,970775 with tax, charged as 2,97.
    static constexpr double wholesale = 2.37662;

    test::TempCompany company;
    test::StockArticles a;
};

TEST_F(LotPriceWithTax, TheLineDialogsShowTheChosenLotsPriceWithTaxInCents)
{
    const struct
    {
        const char *dialog;
        std::function<QString()> shown; // the price with tax once the article is chosen
    } cases[] = {
        { "Form193",
            [this] {
                // The dialog holds on to the window it was opened from, so the window is declared
                // first and goes away last.
                stock::ReturnNoteWindow note;
                stock::StockNoteLineDialog dialog(note);
                choose(dialog.articleCombo);
                return dialog.taxedPriceLabel->text();
            } },
        { "Form145",
            [this] {
                stock::WriteOffWindow writeOff;
                stock::LotRemovalLineDialog dialog(writeOff);
                choose(dialog.articleCombo);
                return dialog.taxedPriceLabel->text();
            } },
        { "Form19",
            [this] {
                stock::PriceChangeWindow change;
                stock::PriceChangeLineDialog dialog(&change);
                choose(dialog.articleCombo);
                return dialog.oldPriceWithTaxLabel->text();
            } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.dialog);
        QString shown;
        // The text is handed out through a captured variable because messagesDuring returns the
        // messages. A message box shown while the article is chosen fails the case.
        EXPECT_TRUE(test::messagesDuring([&] { shown = c.shown(); }).isEmpty());
        EXPECT_EQ(shown, QStringLiteral("2,97"));
    }
}

} // namespace
