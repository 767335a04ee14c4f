/*
 * Tests the arithmetic behind the service line fields without any window. Each field has a shown
 * text, rounded to the number format, and a kept text that may hold more digits; which of the two
 * enters a calculation depends on the field that is left. A table of cases replays fields left in
 * turn on one set of values and compares all six fields afterwards. The remaining tests cover the
 * error messages, the CASSA SCONTO line and the amounts that belong to a line.
 */
#include "db/error.h"
#include "sales/lines/servicelinevalues.h"
#include "support/tempcompany.h"

#include <QString>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace velto;
using sales::ServiceField;
using sales::ServiceFieldText;
using sales::ServiceLineValues;

namespace {

using test::formatBrojeva;

// The order matters: fieldNames runs parallel to it, and the expected values in the table are
// written in the same order.
constexpr ServiceField fields[] = { ServiceField::Kolicina, ServiceField::Cijena, ServiceField::Vrijednost,
    ServiceField::Rabat, ServiceField::CijenaSPorezom, ServiceField::VrijednostSPorezom };
const char *const fieldNames[] = { "Q", "P", "V", "R", "PT", "VT" };

using Steps = std::vector<std::pair<ServiceField, QString>>;

// Every field as shown and as kept after the clerk has left the fields in
// turn; a kept text left empty is not checked.
struct ValuesCase
{
    const char *name;
    double stopa;
    // Fields in the order they are left, each with the text typed. Order is part of the case,
    // since a later step works on what the earlier ones stored.
    Steps steps;
    // When set, exactly the last step must throw; the expected values then describe what remains
    // after the failure.
    bool lastStepFails;
    ServiceLineValues expected;
};

ServiceFieldText f(const char *shown, const char *kept)
{
    return { QString::fromUtf8(shown), QString::fromUtf8(kept) };
}

// Has to stand before valuesCases, which copies it: objects of one source file are initialised in
// the order of their definition.
const ServiceFieldText zero = f("0,00", "0");

// Shown and kept texts part at a quantity of 1,235, shown as 1,24. Leaving the quantity gives 1,24
// × 10 = 12,40, but leaving the price afterwards gives 1,235 × 10 = 12,35. A value of 100 over 3
// units keeps 33,3333333333333 as the price, so the value with tax is 125,00 and not 3 × 41,67 =
// 125,01. In the failing cases the typed text stays in its field and the price is not lost. The
// lone minus fails only after the price was taken over as shown, hence its kept "0,00".
const ValuesCase valuesCases[] = {
    { "PriceThenQuantity: the quantity takes both prices as shown", 25,
        { { ServiceField::Rabat, "10" }, { ServiceField::Cijena, "100" }, { ServiceField::Kolicina, "2" } }, false,
        { f("2,00", "2"), f("100,00", "100,00"), f("200,00", "200"), f("10,00", "10"), f("112,50", "112,50"),
            f("225,00", "225") } },
    { "PriceWithTaxGivesThePriceBeforeDiscountAndTax", 25,
        { { ServiceField::Rabat, "10" }, { ServiceField::Kolicina, "2" }, { ServiceField::CijenaSPorezom, "112,5" } },
        false,
        { f("2,00", "2"), f("100,00", "100"), f("200,00", "200"), f("10,00", "10"), f("112,50", "112,5"),
            f("225,00", "225") } },
    { "PriceWithTaxWithoutDiscount", 25, { { ServiceField::Kolicina, "1" }, { ServiceField::CijenaSPorezom, "125" } },
        false, { f("1,00", "1"), f("100,00", "100"), f("100,00", "100"), zero, f("125,00", "125"), f("125,00", "125") } },
    { "QuantityLeftComputesFromTheQuantityAsShown", 0,
        { { ServiceField::Cijena, "10" }, { ServiceField::Kolicina, "1,235" } }, false,
        { f("1,24", "1,235"), f("10,00", "10,00"), f("12,40", "12,4"), zero, f("10,00", "10,00"),
            f("12,40", "12,4") } },
    { "PriceLeftAgainComputesFromTheQuantityAsKept", 0,
        { { ServiceField::Cijena, "10" }, { ServiceField::Kolicina, "1,235" }, { ServiceField::Cijena, "10,00" } },
        false,
        { f("1,24", "1,235"), f("10,00", "10,00"), f("12,35", "12,35"), zero, f("10,00", "10"),
            f("12,35", "12,35") } },
    { "DiscountLeavesTheValueBeforeDiscount", 25,
        { { ServiceField::Kolicina, "4" }, { ServiceField::Cijena, "50" }, { ServiceField::Rabat, "20" } }, false,
        { f("4,00", "4"), f("50,00", "50"), f("200,00", "200"), f("20,00", "20"), f("50,00", "50"),
            f("200,00", "200") } },
    { "ValueWithoutQuantityKeepsThePriceAsShown", 25,
        { { ServiceField::Cijena, "10" }, { ServiceField::Vrijednost, "50" } }, false,
        { zero, f("10,00", "10,00"), f("50,00", "50"), zero, f("12,50", "12,5"), f("0,00", "0") } },
    { "ValueDividedByTheQuantityKeeps15Digits", 25,
        { { ServiceField::Kolicina, "3" }, { ServiceField::Vrijednost, "100" } }, false,
        { f("3,00", "3"), f("33,33", "33,3333333333333"), f("100,00", "100"), zero, f("41,67", ""),
            f("125,00", "") } },
    { "ValueWithTaxKeepsWhatWasTyped", 25,
        { { ServiceField::Kolicina, "2" }, { ServiceField::VrijednostSPorezom, "250" } }, false,
        { f("2,00", "2"), f("100,00", "100"), f("200,00", "200"), zero, f("125,00", "125"), f("250,00", "250") } },
    { "ValueWithTaxWithoutQuantityFailsAndKeepsThePrice", 25,
        { { ServiceField::Cijena, "10" }, { ServiceField::VrijednostSPorezom, "50" } }, true,
        { zero, f("10,00", "10"), zero, zero, f("12,50", "12,5"), f("50,00", "50") } },
    { "PriceWithTaxAtAFullDiscountFailsAndKeepsThePrice", 25,
        { { ServiceField::Cijena, "10" }, { ServiceField::Rabat, "100" }, { ServiceField::CijenaSPorezom, "20" } },
        true, { zero, f("10,00", "10"), zero, f("100,00", "100"), f("20,00", "20"), zero } },
    { "ALoneMinusFailsWhenTheQuantityIsLeft", 25, { { ServiceField::Kolicina, "-" } }, true,
        { f("-", "-"), f("0,00", "0,00"), zero, zero, zero, zero } },
};

TEST(ServiceLineValues, FollowFromWhicheverFieldIsLeft)
{
    for (const ValuesCase &c : valuesCases) {
        SCOPED_TRACE(c.name);
        // Each case starts from zeros, so no case depends on the one before it.
        ServiceLineValues v = sales::zeroServiceValues(formatBrojeva);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const auto &[field, typed] = c.steps[i];
            const bool last = i + 1 == c.steps.size();
            if (last && c.lastStepFails) {
                // Only the last step may throw. An error in an earlier step leaves the loop and
                // fails the test.
                EXPECT_THROW(sales::serviceFieldLeft(v, field, typed, c.stopa, formatBrojeva), Error);
            } else {
                sales::serviceFieldLeft(v, field, typed, c.stopa, formatBrojeva);
            }
        }
        ServiceLineValues expected = c.expected;
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            SCOPED_TRACE(fieldNames[i]);
            // Compared after failed steps too, because a step that throws may already have changed
            // some of the fields.
            EXPECT_EQ(v[fields[i]].shown, expected[fields[i]].shown);
            if (!expected[fields[i]].kept.isEmpty()) {
                EXPECT_EQ(v[fields[i]].kept, expected[fields[i]].kept);
            }
        }
    }
}

// Going back from an amount with tax to the price divides by the quantity or by the share left
// after discount. Either can be zero, and each has its own message.
TEST(ServiceLineValues, DivisionsByZeroSayWhatIsMissing)
{
    ServiceLineValues v = sales::zeroServiceValues(formatBrojeva);
    try {
        sales::serviceFieldLeft(v, ServiceField::VrijednostSPorezom, QStringLiteral("50"), 25, formatBrojeva);
        // Reached only when nothing was thrown; FAIL() then ends the whole test.
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Iz vrijednosti s porezom ne može se izračunati cijena: količina je nula."));
    }
    // At a discount of 100 % the share left is 1 - 1 = 0, so no price before discount can be
    // derived from 50. The same values are used on after the first error.
    sales::serviceFieldLeft(v, ServiceField::Rabat, QStringLiteral("100"), 25, formatBrojeva);
    try {
        sales::serviceFieldLeft(v, ServiceField::CijenaSPorezom, QStringLiteral("50"), 25, formatBrojeva);
        FAIL() << "no error";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Iz cijene s porezom ne može se izračunati cijena: rabat je 100 %."));
    }
}

TEST(ServiceLineValues, CassaScontoIsOneUnitAtANegativeShareOfTheDocument)
{
    ServiceLineValues v = sales::zeroServiceValues(formatBrojeva);
    // A discount is set first to show that it stays out of the calculation: with it the price with
    // tax would be -20 × 0.95 × 1.25 = -23,75, not -25. The discount itself is left in its field.
    sales::serviceFieldLeft(v, ServiceField::Rabat, QStringLiteral("5"), 25, formatBrojeva);
    EXPECT_EQ(sales::cassaSconto(v, 10, 200, 25, formatBrojeva), QStringLiteral("10%"));
    // The quantity is shown as a bare "1", not in the number format as "1,00".
    EXPECT_EQ(v.kolicina, f("1", "1"));
    EXPECT_EQ(v.cijena, f("-20,00", "-20"));
    EXPECT_EQ(v.vrijednost, f("-20,00", "-20"));
    EXPECT_EQ(v.cijenaSPorezom, f("-25,00", "-25"));
    EXPECT_EQ(v.vrijednostSPorezom, f("-25,00", "-25"));
    EXPECT_EQ(v.rabat, f("5,00", "5"));
    // 2.5 % of 1000 is 25, and at rate 0 the price with tax equals the price. The returned text
    // uses the decimal comma.
    EXPECT_EQ(sales::cassaSconto(v, 2.5, 1000, 0, formatBrojeva), QStringLiteral("2,5%"));
    EXPECT_EQ(v.cijenaSPorezom, f("-25,00", "-25"));
}

TEST(ServiceLineValues, LineAmountsOfTheValueBeforeDiscount)
{
    // Price 50, value 100, discount 10 %, rate 25 %. No quantity is passed: the discount of 10,
    // the value of 90 and the tax of 22.5 come from the 100, while the 50 gives only the
    // discounted price, 50 × 0.9 = 45.
    const sales::ServiceLineAmounts a = sales::serviceLineAmounts(50, 100, 10, 25);
    EXPECT_DOUBLE_EQ(a.rabatIznos, 10);
    EXPECT_DOUBLE_EQ(a.vrijednost, 90);
    EXPECT_DOUBLE_EQ(a.cijena, 45);
    EXPECT_DOUBLE_EQ(a.porezIznos, 22.5);
    EXPECT_DOUBLE_EQ(a.ukupno, 112.5);
    // The price with tax follows the same sequence, discount before tax: 100 × 0.9 × 1.25 = 112.5.
    EXPECT_DOUBLE_EQ(sales::cijenaSPorezom(100, 10, 25), 112.5);
}

} // namespace
