/*
 * Checks the arithmetic that ties the figures of a sales line together: quantity, prices,
 * discount, value and tax. Every recomputation goes through sales::recomputed, which takes the
 * figures, the field the user has just left, the tax rate and the number format, and returns a new
 * set. The first test runs a table of fields and taxation types, and the following ones cover the
 * value with tax, inputs that must throw, and the purchase price warning. The expected numbers are
 * worked out by hand, so a change of rule shows up as a changed row.
 */
#include "db/error.h"
#include "sales/lines/articlelinefigures.h"
#include "stock/engine/taxationtypes.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;
using sales::LineField;
using sales::LineFigures;

namespace {

using test::formatBrojeva;

// The tax rate a line carries: the group's, unless the sales condition's
// taxation type taxes nothing.
double rateUnder(int tipOporezivanja, double groupRate)
{
    return stock::taxesNothing(tipOporezivanja) ? 0 : groupRate;
}

// A line worked out by hand: quantity 2, price 100, discount 10 %.
LineFigures typedLine()
{
    // The net price comes to 90, and the value, the discount amount and the figures with tax are
    // left unset. A case that expects 0 for one of them therefore shows that the field left did
    // not work it out.
    LineFigures f;
    f.kolicina = 2;
    f.nabavnaCijena = 80;
    f.cijena = 100;
    f.rabatPosto = 10;
    return f;
}

} // namespace

TEST(ArticleLineFigures, FiguresWorkEachOtherOutForEveryTaxationType)
{
    // At 10 % discount and 25 % tax, price 100 gives value 2 × 100 = 200, discount 20, price with
    // tax 100 × 0.9 × 1.25 = 112.5 and value with tax 225. Going backwards, 112.4999 / 1.125 is a
    // little under 100; the price is rounded to the format first, and the price with tax is then
    // worked out again from it as 112.5. The purchase value moves only in the quantity and
    // purchase price rows.
    const struct
    {
        const char *what;
        int tip; // the sales condition's taxation type
        LineField left;
        double typed; // the figure typed into the field left
        LineFigures expected; // Q, N, NV, P, D, V, R, C, W
    } cases[] = {
        { "price, taxable to traders", 10, LineField::Cijena, 100, { 2, 80, 0, 100, 10, 200, 20, 112.5, 225 } },
        { "price, taxable to consumers", 12, LineField::Cijena, 100, { 2, 80, 0, 100, 10, 200, 20, 112.5, 225 } },
        { "price, exported untaxed", 8, LineField::Cijena, 100, { 2, 80, 0, 100, 10, 200, 20, 90, 180 } },
        { "price, zero rate", 13, LineField::Cijena, 100, { 2, 80, 0, 100, 10, 200, 20, 90, 180 } },
        { "price with tax", 10, LineField::CijenaSPorezom, 112.5, { 2, 80, 0, 100, 10, 200, 20, 112.5, 225 } },
        { "price with tax, zero rated", 9, LineField::CijenaSPorezom, 90, { 2, 80, 0, 100, 10, 200, 20, 90, 180 } },
        { "price with tax past the format", 12, LineField::CijenaSPorezom, 112.4999,
            { 2, 80, 0, 100, 10, 200, 20, 112.5, 225 } },
        { "value", 10, LineField::Vrijednost, 300, { 2, 80, 0, 150, 10, 300, 30, 168.75, 337.5 } },
        { "discount percent keeps the value", 12, LineField::RabatPosto, 20, { 2, 80, 0, 100, 20, 0, 0, 100, 200 } },
        { "discount amount", 10, LineField::RabatIznos, 50, { 2, 80, 0, 100, 25, 200, 50, 93.75, 187.5 } },
        { "full discount", 10, LineField::RabatPosto, 100, { 2, 80, 0, 100, 100, 0, 0, 0, 0 } },
        { "quantity", 10, LineField::Kolicina, 3, { 3, 80, 240, 100, 10, 300, 30, 112.5, 337.5 } },
        { "purchase price alone", 10, LineField::NabavnaCijena, 70, { 2, 70, 140, 100, 10, 0, 0, 0, 0 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LineFigures f = typedLine();
        switch (c.left) {
        case LineField::Cijena:
            f.cijena = c.typed;
            break;
        case LineField::CijenaSPorezom:
            f.cijenaSPorezom = c.typed;
            break;
        case LineField::Vrijednost:
            f.vrijednost = c.typed;
            break;
        case LineField::RabatPosto:
            f.rabatPosto = c.typed;
            break;
        case LineField::RabatIznos:
            // The percent is the amount over the value, so the value has to be there first: 50 of
            // 200 gives 25 %. The other cases start without a value.
            f.vrijednost = 200;
            f.rabatIznos = c.typed;
            break;
        case LineField::Kolicina:
            f.kolicina = c.typed;
            break;
        case LineField::NabavnaCijena:
            f.nabavnaCijena = c.typed;
            break;
        // No row uses this field, because it needs a line already worked out; the next test covers
        // it.
        case LineField::VrijednostSPorezom:
            break;
        }
        const LineFigures r = sales::recomputed(f, c.left, rateUnder(c.tip, 25), formatBrojeva);
        EXPECT_DOUBLE_EQ(r.kolicina, c.expected.kolicina);
        EXPECT_DOUBLE_EQ(r.nabavnaCijena, c.expected.nabavnaCijena);
        EXPECT_DOUBLE_EQ(r.nabavnaVrijednost, c.expected.nabavnaVrijednost);
        EXPECT_DOUBLE_EQ(r.cijena, c.expected.cijena);
        EXPECT_DOUBLE_EQ(r.rabatPosto, c.expected.rabatPosto);
        EXPECT_DOUBLE_EQ(r.vrijednost, c.expected.vrijednost);
        EXPECT_DOUBLE_EQ(r.rabatIznos, c.expected.rabatIznos);
        // The two figures with tax are products of several factors, so they are compared with a
        // tolerance instead of to the last bits.
        EXPECT_NEAR(r.cijenaSPorezom, c.expected.cijenaSPorezom, 1e-9);
        EXPECT_NEAR(r.vrijednostSPorezom, c.expected.vrijednostSPorezom, 1e-9);
    }
}

TEST(ArticleLineFigures, ValueWithTaxKeepsTheDiscountAmountAndMovesThePercent)
{
    // The first pass fills in value 200 and discount amount 20. The second pass needs that amount,
    // since it is what stays fixed when the value with tax is typed.
    LineFigures f = sales::recomputed(typedLine(), LineField::Cijena, 25, formatBrojeva);
    f.vrijednostSPorezom = 250;
    const LineFigures r = sales::recomputed(f, LineField::VrijednostSPorezom, 25, formatBrojeva);
    // 250 with tax is 200 without it; adding back the discount of 20 gives value 220, and over
    // quantity 2 that is price 110. The percent falls from 10 to 20 / 220, about 9.09.
    EXPECT_DOUBLE_EQ(r.vrijednost, 220);
    EXPECT_DOUBLE_EQ(r.cijena, 110);
    EXPECT_NEAR(r.rabatPosto, 20.0 / 220 * 100, 1e-12);
    EXPECT_NEAR(sales::netoCijena(r), 100, 1e-9);
    EXPECT_NEAR(r.cijenaSPorezom, 125, 1e-9);
    EXPECT_NEAR(r.vrijednostSPorezom, 250, 1e-9);
    EXPECT_NEAR(r.rabatIznos, 20, 1e-9);
}

TEST(ArticleLineFigures, AFigureThatCannotBeWorkedOutIsRefused)
{
    // Each row would need a division by zero: the price from a value over quantity 0, the percent
    // from an amount over value 0, or the price from a net price when the discount leaves 0 % of
    // it.
    const struct
    {
        const char *what;
        LineField left;
        LineFigures f;
    } cases[] = {
        { "value without quantity", LineField::Vrijednost, { 0, 0, 0, 100, 0, 50, 0, 0, 0 } },
        { "value with tax without quantity", LineField::VrijednostSPorezom, { 0, 0, 0, 100, 0, 0, 0, 0, 50 } },
        { "discount amount without value", LineField::RabatIznos, { 2, 0, 0, 0, 0, 0, 5, 0, 0 } },
        { "price with tax under a full discount", LineField::CijenaSPorezom, { 2, 0, 0, 100, 100, 0, 0, 50, 0 } },
    };
    for (const auto &c : cases)
        EXPECT_THROW(sales::recomputed(c.f, c.left, 25, formatBrojeva), Error) << c.what;
}

TEST(ArticleLineFigures, PurchasePriceAboveTheNetPriceWarns)
{
    LineFigures f = typedLine();
    f.nabavnaCijena = 90; // equal to the net price: no warning
    // The comparison is strict: 100 less 10 % is 90, so 90 passes and 91 warns.
    EXPECT_FALSE(sales::belowPurchasePrice(f));
    f.nabavnaCijena = 91;
    EXPECT_TRUE(sales::belowPurchasePrice(f));
    // The warning depends on the field left as well: leaving the price asks for the check, while
    // leaving the quantity or the purchase price does not.
    EXPECT_TRUE(sales::checksPurchasePrice(LineField::Cijena));
    EXPECT_FALSE(sales::checksPurchasePrice(LineField::Kolicina));
    EXPECT_FALSE(sales::checksPurchasePrice(LineField::NabavnaCijena));
}
