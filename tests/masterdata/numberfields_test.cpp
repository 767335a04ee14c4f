/*
 * Opens six windows, presses the keypad decimal key in their numeric fields through a shared
 * helper and expects the text "1,". The table pairs a function that builds the window with the
 * object names of its fields, so covering one more field means adding its name. The global state
 * has to point at the temporary company before a window is built.
 */
#include "masterdata/newpartnerdialog.h"
#include "masterdata/newsalesconditiondialog.h"
#include "masterdata/newtaxgroupdialog.h"
#include "masterdata/partnerlistwindow.h"
#include "masterdata/salesconditionlistwindow.h"
#include "masterdata/taxgrouplistwindow.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace velto;

namespace {

// Every field of the company's code lists and their entry dialogs that
// takes a number types the decimal comma from the keypad.
TEST(MasterdataNumberFields, KeypadDecimalKeyTypesACommaInEveryNumberField)
{
    test::TempCompany company;
    state() = ProgramState();
    state().PutanjaBaze = company.location();
    const struct
    {
        const char *window;
        // Held as a function so that the window is built inside the loop, after PutanjaBaze is
        // set, and destroyed before the next one opens.
        std::function<std::unique_ptr<QWidget>()> open;
        QStringList fields;
    } cases[] = {
        {"partners", [] { return std::make_unique<masterdata::PartnerListWindow>(); }, {"Text8", "Text9"}},
        {"new partner", [] { return std::make_unique<masterdata::NewPartnerDialog>(); }, {"Text8", "Text9"}},
        {"tax groups", [] { return std::make_unique<masterdata::TaxGroupListWindow>(); }, {"Text2"}},
        {"new tax group", [] { return std::make_unique<masterdata::NewTaxGroupDialog>(); }, {"Text2"}},
        {"sales conditions", [] { return std::make_unique<masterdata::SalesConditionListWindow>(); }, {"Text2"}},
        {"new sales condition", [] { return std::make_unique<masterdata::NewSalesConditionDialog>(); }, {"Text2"}},
    };
    for (const auto &c : cases) {
        const std::unique_ptr<QWidget> window = c.open();
        for (const QString &field : c.fields)
            EXPECT_EQ(test::typedWithKeypadDecimal(window.get(), field), QStringLiteral("1,")) << c.window << " "
                                                                                               << field.toStdString();
    }
    // The state outlives this test, while the company it points at ends here.
    state() = ProgramState();
}

} // namespace
