/*
 * Fills in the fields of a price calculation one after another and checks how the other rows
 * follow. The table cases share one body: start values go in with set, typed ones with left, which
 * recalculates, and then the listed fields are compared. The single tests at the end cover zero
 * divisors, where left throws part of the way through, and check which rows had changed by then.
 * Each case has its own calculation, but inside a case every field left works on what the earlier
 * ones produced, so the order of the typed fields is part of the case.
 */
#include "purchasing/pricecalculation.h"

#include "db/error.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace velto;
using purchasing::CalculationContext;
using purchasing::Polje;
using purchasing::PriceCalculation;
using P = Polje;

namespace {

// A field and the value it holds.
using Values = std::vector<std::pair<Polje, double>>;

struct Case
{
    // Becomes the suffix of the test's name, so it has to be unique in the table and may hold only
    // letters, digits and underscores.
    const char *name;
    CalculationContext context;
    // Mostly percentages, which turn into amounts once a typed field starts the recalculation. A
    // case for a changed posted item also puts its fixed price without tax here.
    Values start; // set as loading code sets them
    // Order and repetition count. With tax at 25 % and invoice price 10, leaving a price with tax
    // of 12.345 gives 12.345 / 1.25 = 9.876 without tax and shows 12.35; leaving that 12.35 once
    // more gives 9.88, and the margin moves from -1.24 % to -1.2 %.
    Values typed; // fields left in this order with these values
    // Only the fields listed here are compared. A row that a case leaves out may hold anything
    // without failing it, so a new rule needs its field added.
    Values expected;
};

// The defaults stand for a note at rate 1, without packaging, whose item is not a change of a
// posted one. The last value is the price format, and its two decimals decide the rounding:
// purchase price 10.123 with a 20 % margin gives 12.1476, which becomes 12.15, and the margin is
// then restated as 2.027 / 10.123, about 20.02 %.
CalculationContext context(double kolicina, double tecaj = 1, double ambalaza = 0, bool promjena = false)
{
    return { kolicina, tecaj, ambalaza, promjena, QStringLiteral("#,##0.00") };
}

// Goes on after a mismatch, so one run reports each wrong field by its number in the enum. Within
// 1e-9, 9.99999999999999 and 10 count as equal, so the long decimals in the table show the
// expected result but do not pin its last digit.
void expectValues(const PriceCalculation &calc, const Values &expected)
{
    for (const auto &[field, value] : expected)
        EXPECT_NEAR(calc[field], value, 1e-9) << "field " << int(field);
}

class PriceCalculationTable : public testing::TestWithParam<Case>
{
};

// The context stays the same for the whole case; quantity, rate and packaging can't change between
// two typed fields.
TEST_P(PriceCalculationTable, EveryRowFollowsTheTypedFields)
{
    const Case &c = GetParam();
    PriceCalculation calc;
    for (const auto &[field, value] : c.start)
        calc.set(field, value, c.context);
    // The price currently in the calculation decides the direction. With an invoice price present,
    // a typed selling price changes the margin: 11 with 25 % tax is 8.8 without, which over 10 is
    // -12 %. Without one, the invoice price is sought instead.
    for (const auto &[field, value] : c.typed)
        calc.left(field, value, c.context);
    expectValues(calc, c.expected);
}

// Worked by hand: rate 7.5, 10 units, currency price 10, discount 10 %,
// customs 5 %, forwarding 2 %, other costs 1 %, margin 20 %.
const Values currencyStart { { P::RabatPosto, 10 }, { P::CarinaPosto, 5 }, { P::SpedicijaPosto, 2 }, { P::ZtrPosto, 1 },
    { P::MarzaPosto, 20 }, { P::PorezPosto, 25 } };

// Amounts typed per unit or as a value become percentages of the net invoice price: over 20 for 10
// units, 3 per unit is 15 % and a value of 50 is 25 %. A selling price typed without an invoice
// price is divided by tax and margin only, and the rows are then worked forward with the discount.
// So 12 with tax gives 12 / 1.25 / 1.2 = 8, less 10 % is 7.2, and the price with tax ends at 10.8,
// not at the 12 typed. A changed posted item keeps its price and adjusts the margin: 12 over 8 is
// 50 %.
INSTANTIATE_TEST_SUITE_P(HandChecked, PriceCalculationTable,
    testing::Values(
        Case { "CurrencyDiscountAndCostsAsPercent25", context(10, 7.5), currencyStart, { { P::CijenaUValuti, 10 } },
            { { P::VrijednostUValuti, 100 }, { P::FakturnaCijena, 75 }, { P::FakturnaVrijednost, 750 },
                { P::RabatCijena, 7.5 }, { P::RabatVrijednost, 75 }, { P::NettoFakturnaCijena, 67.5 },
                { P::NettoFakturnaVrijednost, 675 }, { P::CarinaCijena, 3.375 }, { P::CarinaVrijednost, 33.75 },
                { P::SpedicijaCijena, 1.35 }, { P::SpedicijaVrijednost, 13.5 }, { P::ZtrCijena, 0.675 },
                { P::ZtrVrijednost, 6.75 }, { P::NabavnaCijena, 72.9 }, { P::NabavnaVrijednost, 729 },
                { P::MarzaIznos, 14.58 }, { P::CijenaBezPoreza, 87.48 }, { P::PorezIznos, 21.87 },
                { P::CijenaSPorezom, 109.35 }, { P::CijenaSPorezomIAmbalazom, 109.35 }, { P::MarzaPosto, 20 } } },
        Case { "CostsAsPriceAndValueAmounts13", context(10), { { P::PorezPosto, 13 }, { P::MarzaPosto, 10 } },
            { { P::FakturnaCijena, 20 }, { P::CarinaPosto, 10 }, { P::SpedicijaCijena, 3 }, { P::ZtrVrijednost, 50 } },
            { { P::CijenaUValuti, 20 }, { P::NettoFakturnaVrijednost, 200 }, { P::CarinaCijena, 2 },
                { P::CarinaVrijednost, 20 }, { P::SpedicijaPosto, 15 }, { P::SpedicijaVrijednost, 30 },
                { P::ZtrPosto, 25 }, { P::ZtrCijena, 5 }, { P::NabavnaCijena, 30 }, { P::NabavnaVrijednost, 300 },
                { P::MarzaIznos, 3 }, { P::CijenaBezPoreza, 33 }, { P::PorezIznos, 4.29 },
                { P::CijenaSPorezom, 37.29 } } },
        Case { "DiscountTypedAsAmountBecomesItsPercent", context(4), { { P::PorezPosto, 0 } },
            { { P::FakturnaCijena, 50 }, { P::RabatVrijednost, 20 } },
            { { P::RabatPosto, 10 }, { P::RabatCijena, 5 }, { P::NettoFakturnaCijena, 45 }, { P::CijenaBezPoreza, 45 },
                { P::CijenaSPorezom, 45 } } },
        Case { "MarginTypedAsAmount5", context(1), { { P::PorezPosto, 5 } },
            { { P::FakturnaCijena, 80 }, { P::MarzaIznos, 20 } },
            { { P::MarzaPosto, 25 }, { P::CijenaBezPoreza, 100 }, { P::PorezIznos, 5 }, { P::CijenaSPorezom, 105 } } },
        Case { "PriceWithoutTaxTypedGivesTheMargin", context(1), { { P::PorezPosto, 25 } },
            { { P::FakturnaCijena, 80 }, { P::CijenaBezPoreza, 100.004 } },
            { { P::CijenaBezPoreza, 100 }, { P::MarzaPosto, 25 }, { P::MarzaIznos, 20 }, { P::CijenaSPorezom, 125 } } },
        Case { "PriceWithoutTaxTypedWithoutInvoicePriceFindsIt", context(4),
            { { P::MarzaPosto, 25 }, { P::PorezPosto, 0 } }, { { P::CijenaBezPoreza, 125 } },
            { { P::FakturnaCijena, 100 }, { P::FakturnaVrijednost, 400 }, { P::CijenaUValuti, 100 },
                { P::VrijednostUValuti, 400 }, { P::CijenaBezPoreza, 125 } } },
        Case { "PriceWithoutTaxTypedWithoutInvoicePriceIgnoresTheDiscount", context(4),
            { { P::MarzaPosto, 25 }, { P::RabatPosto, 10 }, { P::PorezPosto, 0 } }, { { P::CijenaBezPoreza, 125 } },
            { { P::FakturnaCijena, 100 }, { P::NabavnaCijena, 90 }, { P::CijenaBezPoreza, 112.5 } } },
        Case { "PriceWithTaxWorkedBackIntoANegativeMargin", context(1), { { P::PorezPosto, 25 } },
            { { P::FakturnaCijena, 10 }, { P::CijenaSPorezom, 11 } },
            { { P::CijenaBezPoreza, 8.8 }, { P::MarzaIznos, -1.2 }, { P::MarzaPosto, -12 },
                { P::CijenaSPorezom, 11 } } },
        Case { "PriceWithTaxBeyondTheFormatKeepsThePriceWithoutTaxUnrounded", context(1), { { P::PorezPosto, 25 } },
            { { P::FakturnaCijena, 10 }, { P::CijenaSPorezom, 12.345 } },
            { { P::CijenaBezPoreza, 9.876 }, { P::MarzaPosto, -1.24000000000001 }, { P::CijenaSPorezom, 12.35 } } },
        Case { "PriceWithTaxLeftAgainRoundsTheMargin", context(1), { { P::PorezPosto, 25 } },
            { { P::FakturnaCijena, 10 }, { P::CijenaSPorezom, 12.345 }, { P::CijenaSPorezom, 12.35 } },
            { { P::CijenaBezPoreza, 9.88 }, { P::MarzaPosto, -1.19999999999999 }, { P::CijenaSPorezom, 12.35 } } },
        Case { "PriceWithTaxWorkedBackIntoTheInvoicePrice", context(5),
            { { P::RabatPosto, 10 }, { P::MarzaPosto, 20 }, { P::PorezPosto, 25 } }, { { P::CijenaSPorezom, 12 } },
            { { P::FakturnaCijena, 8 }, { P::FakturnaVrijednost, 40 }, { P::CijenaUValuti, 8 },
                { P::NettoFakturnaCijena, 7.2 }, { P::NabavnaCijena, 7.2 }, { P::CijenaBezPoreza, 8.64 },
                { P::CijenaSPorezom, 10.8 } } },
        Case { "PriceWithTaxAtRateZero", context(2), { { P::PorezPosto, 0 } },
            { { P::FakturnaCijena, 40 }, { P::CijenaSPorezom, 50 } },
            { { P::PorezIznos, 0 }, { P::CijenaBezPoreza, 50 }, { P::MarzaPosto, 25 }, { P::CijenaSPorezom, 50 } } },
        Case { "PriceWithTaxAndPackagingHandsOverToTheBackCalculation", context(1, 1, 0.5), { { P::PorezPosto, 5 } },
            { { P::FakturnaCijena, 100 }, { P::CijenaSPorezomIAmbalazom, 125.5 } },
            { { P::CijenaSPorezom, 125 }, { P::CijenaSPorezomIAmbalazom, 125.5 },
                { P::CijenaBezPoreza, 119.047619047619 }, { P::CijenaSAmbalazom, 100.5 } } },
        Case { "PackagingRowFollowsTheCurrencyRow", context(10, 1, 0.5), {}, { { P::CijenaUValuti, 10 } },
            { { P::VrijednostUValuti, 100 }, { P::CijenaSAmbalazom, 10.5 }, { P::VrijednostSAmbalazom, 105 } } },
        Case { "PriceWithPackagingTyped", context(4, 2, 0.5), {}, { { P::CijenaSAmbalazom, 10.5 } },
            { { P::CijenaUValuti, 10 }, { P::VrijednostUValuti, 40 }, { P::VrijednostSAmbalazom, 42 },
                { P::FakturnaCijena, 20 }, { P::FakturnaVrijednost, 80 } } },
        Case { "CurrencyValueTypedIsRebuiltFromItsPrice", context(3), {}, { { P::VrijednostUValuti, 10 } },
            { { P::CijenaUValuti, 3.33333333333333 }, { P::VrijednostUValuti, 9.99999999999999 },
                { P::FakturnaVrijednost, 9.99999999999999 } } },
        Case { "InvoicePriceTypedComesBackThroughTheRate", context(1, 7.5), {}, { { P::FakturnaCijena, 10 } },
            { { P::CijenaUValuti, 1.33333333333333 }, { P::FakturnaCijena, 9.99999999999998 } } },
        Case { "ChangeOfAPostedItemKeepsItsPriceWithoutTax", context(5, 1, 0, true),
            { { P::CijenaBezPoreza, 12 }, { P::PorezPosto, 25 } }, { { P::FakturnaCijena, 8 } },
            { { P::CijenaBezPoreza, 12 }, { P::MarzaPosto, 50 }, { P::MarzaIznos, 4 }, { P::CijenaSPorezom, 15 } } },
        Case { "RoundedPriceGivesTheEffectiveMarginAndTheRetailRows", context(1, 1, 0.5),
            { { P::MarzaPosto, 20 }, { P::PorezPosto, 25 }, { P::MaloprodajnaMarza, 30 } },
            { { P::FakturnaCijena, 10.123 } },
            { { P::NabavnaCijena, 10.123 }, { P::CijenaBezPoreza, 12.15 }, { P::MarzaPosto, 20.0237083868418 },
                { P::MarzaIznos, 2.027 }, { P::PorezIznos, 3.0375 }, { P::CijenaSPorezom, 15.19 },
                { P::CijenaSPorezomIAmbalazom, 15.69 }, { P::MaloprodajnaMarzaIznos, 3.645 },
                { P::MaloprodajnaCijena, 19.74 } } },
        Case { "RecalculatingTheEffectiveMarginKeepsTheRoundedPrice", context(1),
            { { P::MarzaPosto, 20 }, { P::PorezPosto, 25 } }, { { P::FakturnaCijena, 10.123 }, { P::ZtrPosto, 0 } },
            { { P::CijenaBezPoreza, 12.15 }, { P::MarzaPosto, 20.0237083868418 }, { P::CijenaSPorezom, 15.19 } } },
        Case { "QuantityZeroEmptiesTheValuesOnly", context(0), { { P::CarinaPosto, 10 }, { P::ZtrPosto, 5 } },
            { { P::FakturnaCijena, 10 } },
            { { P::NettoFakturnaCijena, 10 }, { P::NettoFakturnaVrijednost, 0 }, { P::CarinaCijena, 1 },
                { P::CarinaVrijednost, 0 }, { P::ZtrCijena, 0.5 }, { P::ZtrVrijednost, 0 }, { P::NabavnaCijena, 11.5 },
                { P::NabavnaVrijednost, 0 } } },
        Case { "OtherCostsTypedPerUnitBecomeTheirPercent", context(3), {},
            { { P::FakturnaCijena, 30 }, { P::ZtrCijena, 1.5 } },
            { { P::NettoFakturnaVrijednost, 90 }, { P::ZtrPosto, 5 }, { P::ZtrVrijednost, 4.5 }, { P::ZtrCijena, 1.5 },
                { P::NabavnaCijena, 31.5 } } },
        Case { "NoPurchasePriceKeepsTheTypedMargin", context(1), { { P::MarzaPosto, 20 } }, { { P::CarinaPosto, 0 } },
            { { P::CijenaBezPoreza, 0 }, { P::MarzaPosto, 20 }, { P::MarzaIznos, 0 }, { P::MaloprodajnaCijena, 0 } } },
        Case { "ChangeOfAPostedItemGivesTheMarginOfItsPrice", context(1, 1, 0, true),
            { { P::CijenaBezPoreza, 50 }, { P::PorezPosto, 10 }, { P::MaloprodajnaMarza, 10 } },
            { { P::FakturnaCijena, 40 } },
            { { P::CijenaBezPoreza, 50 }, { P::MarzaPosto, 25 }, { P::MarzaIznos, 10 }, { P::CijenaSPorezom, 55 },
                { P::MaloprodajnaMarzaIznos, 5 }, { P::MaloprodajnaCijena, 60.5 } } },
        Case { "NewCalculationLeftEverywhereStaysZero", context(1), {},
            { { P::CarinaCijena, 0 }, { P::MarzaIznos, 0 }, { P::CijenaBezPoreza, 0 }, { P::CijenaSPorezom, 0 } },
            { { P::CarinaPosto, 0 }, { P::MarzaPosto, 0 }, { P::CijenaSPorezom, 0 }, { P::FakturnaCijena, 0 } } }),
    [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(PriceCalculation, AmountAgainstAZeroBaseStopsBeforeTheRecalculation)
{
    const CalculationContext c = context(1);
    PriceCalculation calc;
    calc.set(P::CarinaPosto, 7, c);
    // The net invoice price is still 0, so 5 cannot be expressed as a percentage of it and left
    // throws.
    EXPECT_THROW(calc.left(P::CarinaCijena, 5, c), Error);
    // The typed amount is stored before the division, so it stays visible after the error while
    // the percent keeps its old value.
    EXPECT_EQ(calc[P::CarinaCijena], 5);
    EXPECT_EQ(calc[P::CarinaPosto], 7);
    // Any other field left sets the row back from its unchanged percent.
    calc.left(P::MarzaPosto, 0, c);
    EXPECT_EQ(calc[P::CarinaCijena], 0);
    // The percent is what carries over from one recalculation to the next. The amount is worked
    // out from it again, here 7 % of 0, which is why the failed 5 disappears.
    EXPECT_EQ(calc[P::CarinaPosto], 7);
}

TEST(PriceCalculation, ZeroAmountAgainstAZeroBaseKeepsThePercent)
{
    // Net price 20, net value 0 (quantity 0): a forwarding value of 10
    // divides by zero, one of 0 keeps the percent.
    const CalculationContext c = context(0);
    // A quantity of 0 empties the value but not the unit price, so the two bases differ: amounts
    // per unit still have 20 to relate to, while typed values have 0.
    PriceCalculation calc;
    calc.set(P::SpedicijaPosto, 4, c);
    calc.left(P::FakturnaCijena, 20, c);
    EXPECT_THROW(calc.left(P::SpedicijaVrijednost, 10, c), Error);
    // Zero over zero is let through as no change instead of an error. Without that, merely passing
    // through an empty value field would stop the entry or wipe the percent.
    calc.left(P::SpedicijaVrijednost, 0, c);
    EXPECT_EQ(calc[P::SpedicijaPosto], 4);
    // 4 % of the net price 20, still worked out per unit although there is no quantity.
    EXPECT_NEAR(calc[P::SpedicijaCijena], 0.8, 1e-12);
}

TEST(PriceCalculation, ChangedPostedPriceOverNoPurchasePriceKeepsTheSellingRows)
{
    // The true marks a change of a posted item, so the price without tax is held and the margin
    // has to be found by dividing by the purchase price.
    const CalculationContext c = context(1, 1, 0.5, true);
    PriceCalculation calc;
    calc.set(P::PorezPosto, 25, c);
    calc.set(P::MaloprodajnaMarza, 10, c);
    calc.left(P::FakturnaCijena, 40, c);
    // The price goes in after the first pass, and the invoice price is then left a second time, so
    // the selling rows are worked out from 50 over a purchase price of 40: margin 25 %, tax 12.5.
    calc.set(P::CijenaBezPoreza, 50, c);
    calc.left(P::FakturnaCijena, 40, c);
    // A copy taken while the rows are consistent, for comparison after the failed step.
    const PriceCalculation before = calc;
    EXPECT_THROW(calc.left(P::FakturnaCijena, 0, c), Error);
    // The purchase rows are already recalculated when the division by their new zero price throws,
    // so the calculation is left half updated: purchase side new, selling side old.
    EXPECT_EQ(calc[P::NabavnaCijena], 0);
    for (const Polje p : { P::MarzaPosto, P::MarzaIznos, P::PorezIznos, P::CijenaSPorezom, P::CijenaSPorezomIAmbalazom,
             P::MaloprodajnaMarzaIznos, P::MaloprodajnaCijena })
        EXPECT_EQ(calc[p], before[p]) << "field " << int(p);
    // 50 plus 25 % tax. This shows that the loop above compared worked-out amounts and not rows
    // that were still zero.
    EXPECT_EQ(calc[P::CijenaSPorezom], 62.5);
}

TEST(PriceCalculation, RateZeroStopsTheInvoicePriceBeforeTheCurrencyRow)
{
    const CalculationContext c = context(2, 0);
    PriceCalculation calc;
    // The invoice row is filled first, 2 units at 10, and only then is the price divided by the
    // rate to get the currency price. At rate 0 that division throws.
    EXPECT_THROW(calc.left(P::FakturnaCijena, 10, c), Error);
    EXPECT_EQ(calc[P::FakturnaVrijednost], 20);
    // The currency price was never assigned, so it keeps its starting zero.
    EXPECT_EQ(calc[P::CijenaUValuti], 0);
}

} // namespace
