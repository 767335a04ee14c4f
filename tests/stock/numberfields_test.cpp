#include "app/state/programstate.h"
#include "stock/form10.h"
#include "stock/form13.h"
#include "stock/form185.h"
#include "stock/form197.h"
#include "stock/form3.h"
#include "stock/form4.h"
#include "stock/form5.h"
#include "stock/form6.h"
#include "stock/form9.h"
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
        state() = ProgramState();
        state().PutanjaBaze = company.path();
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
    stock::Form5 services;
    const struct
    {
        const char *window;
        std::function<std::unique_ptr<QWidget>()> open;
        QStringList fields;
    } cases[] = {
        {"articles", [] { return std::make_unique<stock::Form3>(); }, {"Text4", "Text7", "Text9", "Text8", "Text10"}},
        {"new article", [] { return std::make_unique<stock::Form4>(); }, {"Text5", "Text6", "Text8", "Text7"}},
        {"services", [] { return std::make_unique<stock::Form5>(); }, {"Text3", "Text4", "Text5"}},
        {"new service", [] { return std::make_unique<stock::Form6>(); }, {"Text4", "Text1", "Text5"}},
        {"article groups", [] { return std::make_unique<stock::Form9>(); }, {"Text3", "Text4"}},
        {"new article group", [] { return std::make_unique<stock::Form10>(); }, {"Text3", "Text4"}},
        {"packaging of an article", [] { return std::make_unique<stock::Form185>(); }, {"Text2"}},
        {"article of a service", [&] { return std::make_unique<stock::Form197>(services); }, {"Text1"}},
        {"transfer document number", [] { return std::make_unique<stock::Form13>(); }, {"Text2"}},
    };
    for (const auto &c : cases) {
        const std::unique_ptr<QWidget> window = c.open();
        for (const QString &field : c.fields)
            EXPECT_EQ(test::typedWithKeypadDecimal(window.get(), field), QStringLiteral("1,")) << c.window << " "
                                                                                               << field.toStdString();
    }
}

} // namespace
