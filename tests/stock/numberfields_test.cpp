/*
 * Opens each listed stock window in turn, types into its number fields with the keypad's decimal
 * key and expects a comma after the digit. The windows come from a table of factories paired with
 * field names, so a new number field is covered by adding its name there.
 */
#include "state/programstate.h"
#include "stock/articles/articlegrouplistwindow.h"
#include "stock/articles/articlelistwindow.h"
#include "stock/articles/newarticledialog.h"
#include "stock/articles/newarticlegroupdialog.h"
#include "stock/articles/newservicearticledialog.h"
#include "stock/articles/newservicedialog.h"
#include "stock/articles/servicelistwindow.h"
#include "stock/packaging/newarticlepackagingdialog.h"
#include "stock/transfers/transferwindow.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace velto;

namespace {

class StockNumberFields : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The state is filled by hand without a log-on, so it is emptied first to start from known
        // values.
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        state().SifraSkladista = 1;
        state().GodinaKnjizenja = 2026;
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        state().PrikazCijenaUValuti = true;
        state().DjelatniciITrajanjeUsluga = true;
    }
    void TearDown() override { state() = ProgramState(); }

    test::TempCompany company;
};

// Every field of the stock windows that takes a number types the decimal
// comma from the keypad.
TEST_F(StockNumberFields, KeypadDecimalKeyTypesACommaInEveryNumberField)
{
    // The dialog for an article of a service takes this window by reference, so it is declared
    // before the table and outlives every dialog made from it.
    stock::ServiceListWindow services;
    const struct
    {
        const char *window;
        // A factory and not a ready window, so that each window is built only on its turn and
        // destroyed before the next one opens.
        std::function<std::unique_ptr<QWidget>()> open;
        // The names are looked up inside one window only, so the same name may stand for different
        // fields in different rows.
        QStringList fields;
    } cases[] = {
        {"articles", [] { return std::make_unique<stock::ArticleListWindow>(); }, {"Text4", "Text7", "Text9", "Text8", "Text10"}},
        {"new article", [] { return std::make_unique<stock::NewArticleDialog>(); }, {"Text5", "Text6", "Text8", "Text7"}},
        {"services", [] { return std::make_unique<stock::ServiceListWindow>(); }, {"Text3", "Text4", "Text5"}},
        {"new service", [] { return std::make_unique<stock::NewServiceDialog>(); }, {"Text4", "Text1", "Text5"}},
        {"article groups", [] { return std::make_unique<stock::ArticleGroupListWindow>(); }, {"Text3", "Text4"}},
        {"new article group", [] { return std::make_unique<stock::NewArticleGroupDialog>(); }, {"Text3", "Text4"}},
        {"packaging of an article", [] { return std::make_unique<stock::NewArticlePackagingDialog>(); }, {"Text2"}},
        {"article of a service", [&] { return std::make_unique<stock::NewServiceArticleDialog>(services); }, {"Text1"}},
        {"transfer document number", [] { return std::make_unique<stock::TransferWindow>(); }, {"Text2"}},
    };
    for (const auto &c : cases) {
        const std::unique_ptr<QWidget> window = c.open();
        // A wrong field does not stop the loop; the window and field are added to the message
        // because the text alone would not tell which one failed.
        for (const QString &field : c.fields)
            EXPECT_EQ(test::typedWithKeypadDecimal(window.get(), field), QStringLiteral("1,")) << c.window << " "
                                                                                               << field.toStdString();
    }
}

} // namespace
