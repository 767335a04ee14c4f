#include "core/money.h"
#include "db/error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <cmath>
#include <iomanip>
#include <limits>
#include <optional>

using namespace velto::core;

namespace {

struct RoundCase
{
    double value;
    int decimals;
    double expected;
};

// Results are compared exactly: a rounded value is the double nearest to
// its decimal, not one a few bits away.
void expectRounded(double (*round)(double, int), const RoundCase &c)
{
    const double rounded = round(c.value, c.decimals);
    EXPECT_EQ(rounded, c.expected) << std::setprecision(17) << c.value << " to " << c.decimals << " gave " << rounded;
    EXPECT_EQ(std::signbit(rounded), std::signbit(c.expected)) << c.value << " to " << c.decimals;
}

const double infinity = std::numeric_limits<double>::infinity();

TEST(Money, RoundsHalfAwayFromZeroAsTheDecimalTextSays)
{
    const RoundCase cases[] = {
        // Halves as typed and as computed: a cashier's 1.005 lies a hair
        // below in binary, 1.15 * 0.7 comes out as 0.8049999999999999.
        {1.005, 2, 1.01}, {2.675, 2, 2.68}, {0.125, 2, 0.13}, {-0.125, 2, -0.13}, {-1.005, 2, -1.01},
        {1234.565, 2, 1234.57}, {0.5, 0, 1.0}, {-0.5, 0, -1.0}, {2.5, 0, 3.0}, {99.995, 2, 100.0},
        {1.15 * 0.7, 2, 0.81}, {1.005 * 3, 2, 3.02}, {-1.15 * 0.7, 2, -0.81},
        // Not halves.
        {1.0049, 2, 1.0}, {0.1 + 0.2, 10, 0.3}, {1.1 * 1.1, 10, 1.21}, {170.38891305694989, 10, 170.3889130569},
        {9.99999999999, 10, 10.0},
        // Large values keep every digit their decimal text has: 238461.261 as a
        // sum must come back as 238461.261, not 238461.2610000001.
        {238461.246 + 0.015, 10, 238461.261}, {-(238461.246 + 0.015), 10, -238461.261},
        {274119.21900000004, 10, 274119.219}, {238461.26149999999, 10, 238461.2615},
        {123456789.12345679, 10, 123456789.12345679}, {123456789012.34568, 2, 123456789012.35},
        {999999999999999.4, 0, 999999999999999.0}, {1000000000000000.5, 0, 1000000000000001.0},
        {-1000000000000000.5, 0, -1000000000000001.0}, {4503599627370497.0, 2, 4503599627370497.0},
        {1.5e300, 10, 1.5e300},
        // Tiny values and zeros: a result of zero is never -0.
        {5e-11, 10, 1e-10}, {-5e-11, 10, -1e-10}, {4.9e-11, 10, 0.0}, {8.7e-11, 10, 1e-10}, {1e-300, 10, 0.0},
        {5e-324, 2, 0.0}, {-4e-11, 10, 0.0}, {-0.004, 2, 0.0}, {0.0, 2, 0.0}, {-0.0, 2, 0.0},
    };
    for (const RoundCase &c : cases)
        expectRounded(roundTo, c);
}

TEST(Money, RoundsAnExactHalfToTheEvenDigitAsTheDecimalTextSays)
{
    const RoundCase cases[] = {
        {0.125, 2, 0.12}, {0.135, 2, 0.14}, {-0.125, 2, -0.12}, {1.005, 2, 1.0}, {2.675, 2, 2.68},
        {1.0051, 2, 1.01}, {0.1251, 2, 0.13}, {2.5, 0, 2.0}, {3.5, 0, 4.0}, {-2.5, 0, -2.0},
        {1.15 * 0.7, 2, 0.8}, {1.005 * 3, 2, 3.02}, {0.1 + 0.2, 10, 0.3}, {99.995, 2, 100.0},
        {238461.246 + 0.015, 10, 238461.261}, {238461.26149999999, 10, 238461.2615},
        {1000000000000000.5, 0, 1000000000000000.0}, {1000000000000001.5, 0, 1000000000000002.0},
        {5e-11, 10, 0.0}, {1.5e-10, 10, 2e-10}, {-5e-11, 10, 0.0}, {-0.0, 2, 0.0},
    };
    for (const RoundCase &c : cases)
        expectRounded(roundToEven, c);
    EXPECT_EQ(roundToEvenCent(10.125), 10.12);
}

TEST(Money, ComparesAndAddsQuantitiesToTenDecimals)
{
    EXPECT_TRUE(coversQuantity(0.1 + 0.2, 0.3));
    EXPECT_TRUE(coversQuantity(4.99999999995, 5));
    EXPECT_FALSE(coversQuantity(4.9999999999, 5));
    EXPECT_FALSE(coversQuantity(-1e-10, 0));
    EXPECT_EQ(sumQuantities(0.1 + 0.2 + 3.3, -3.6), 0);
    EXPECT_EQ(sumQuantities(4.99999999995, -5), 0);
    EXPECT_FALSE(std::signbit(sumQuantities(4.99999999995, -5)));
    EXPECT_EQ(sumQuantities(238461.265, -238461.261 - 0.004), 0);
    EXPECT_EQ(round10(sumQuantities(5, -4.9999999999)), 1e-10);

    // A lot of 852 956,611 sold in two halves is empty, though a double
    // near a million is a tenth of a ten-billionth coarse.
    EXPECT_EQ(sumQuantities(sumQuantities(852956.611, -426478.306), -426478.305), 0);
    EXPECT_EQ(sumQuantities(sumQuantities(992028.185, -496014.093), -496014.092), 0);
    // What is left beside a large lot is the decimal the two make, not the
    // double difference, whose noise near a million reaches the tenth
    // decimal (0,0003333334 here).
    EXPECT_EQ(sumQuantities(943010.2393333333, -943010.239), 0.0003333333);
    // A third beside a large lot takes the large lot's precision: no double
    // holds 636 938,38533333333, and a hair of the third stays.
    EXPECT_LT(std::abs(sumQuantities(sumQuantities(sumQuantities(3.33333333333, 636935.052), -636935.052),
                  -3.33333333333)),
        1e-10);

    // A sixth sold twice and a third given back leave the lot as it was.
    double lot = 4.17;
    for (const double q : { -1.0 / 6, -1.0 / 6, 1.0 / 3 })
        lot = sumQuantities(lot, q);
    EXPECT_TRUE(coversQuantity(lot, 4.17)) << std::setprecision(17) << lot;
    EXPECT_EQ(sumQuantities(lot, -4.17), 0);
}

TEST(Money, ComparesPricesToTenDecimalsAndAmountsToCents)
{
    EXPECT_TRUE(samePrice(0.1 + 0.2, 0.3));
    EXPECT_FALSE(samePrice(1.0, 1.0 + 1e-9));
    EXPECT_TRUE(samePrice(238461.246 + 0.015, 238461.261));
    EXPECT_TRUE(sameAmount(10.004, 10.0));
    EXPECT_FALSE(sameAmount(10.005, 10.0));
    EXPECT_TRUE(sameAmount(100.0 / 3 * 3, 100.0));
}

TEST(Money, RefusesAFigureThatIsNoFiniteNumber)
{
    // A quantity divided by nothing reaches the helpers as NaN or infinity;
    // it is refused with the message of a number out of range, never read
    // as digits it does not have.
    const struct
    {
        const char *helper;
        std::function<void(double)> call;
    } helpers[] = {
        {"roundTo", [](double v) { roundTo(v, 2); }},
        {"roundToEven", [](double v) { roundToEven(v, 2); }},
        {"round10", [](double v) { round10(v); }},
        {"round2", [](double v) { round2(v); }},
        {"roundToEvenCent", [](double v) { roundToEvenCent(v); }},
        {"samePrice", [](double v) { samePrice(v, 1); }},
        {"samePrice of the second", [](double v) { samePrice(1, v); }},
        {"sameAmount", [](double v) { sameAmount(1, v); }},
        {"unchanged", [](double v) { unchanged(v, v); }},
        {"coversQuantity", [](double v) { coversQuantity(v, 1); }},
        {"coversQuantity of the need", [](double v) { coversQuantity(1, v); }},
        {"sumQuantities", [](double v) { sumQuantities(v, 1); }},
        {"sumQuantities of the second", [](double v) { sumQuantities(2.5, v); }},
        {"shareOf", [](double v) { shareOf(v, 4); }},
        {"shareOf over nothing", [](double v) { shareOf(v, 0); }},
        {"shareOf of the whole", [](double v) { shareOf(3, v); }},
    };
    const double values[] = {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
                             infinity, -infinity};
    for (const auto &helper : helpers)
        for (const double value : values) {
            try {
                helper.call(value);
                ADD_FAILURE() << helper.helper << " took " << value;
            } catch (const velto::Error &e) {
                EXPECT_TRUE(e.message().startsWith(QStringLiteral("Upisani broj nije u dopuštenom rasponu")))
                    << helper.helper << ": " << e.message().toStdString();
            }
        }

    // Finite figures whose sum or share passes every number.
    EXPECT_THROW(sumQuantities(1.5e308, 1.5e308), velto::Error);
    EXPECT_THROW(shareOf(1e300, 1e-300), velto::Error);
    // Figures at the ends of what a double holds are still rounded.
    EXPECT_EQ(roundTo(std::numeric_limits<double>::max(), 2), std::numeric_limits<double>::max());
    EXPECT_EQ(roundTo(-std::numeric_limits<double>::denorm_min(), 2), 0.0);
    EXPECT_EQ(shareOf(-3, 0), 0.0);
    EXPECT_FALSE(std::signbit(shareOf(-3, 0)));
}

// The quantity helpers take what a column keeps, up to 10 000 000 000 000
// either way, and refuse past it with the message that names that range:
// a quantity of 1e300 is no goods, even when what it is added to cancels it.
TEST(Money, QuantityHelpersRefuseWhatNoColumnKeeps)
{
    const double edge = 1e13;
    const double past = std::nextafter(edge, 2 * edge);
    const struct
    {
        const char *call;
        std::function<double()> helper;
        std::optional<double> result; // none: refused
    } cases[] = {
        {"sumQuantities(1e300, 1)", [] { return sumQuantities(1e300, 1); }, std::nullopt},
        {"sumQuantities(1, -1e300)", [] { return sumQuantities(1, -1e300); }, std::nullopt},
        {"sumQuantities(1e300, -1e300)", [] { return sumQuantities(1e300, -1e300); }, std::nullopt},
        {"sumQuantities(max, -max)",
            [] { return sumQuantities(std::numeric_limits<double>::max(), -std::numeric_limits<double>::max()); },
            std::nullopt},
        {"sumQuantities(1e13, 0)", [&] { return sumQuantities(edge, 0); }, edge},
        {"sumQuantities(-1e13, 0)", [&] { return sumQuantities(-edge, 0); }, -edge},
        {"sumQuantities(1e13, -1e13)", [&] { return sumQuantities(edge, -edge); }, 0.0},
        {"sumQuantities(9999999999999, 1)", [] { return sumQuantities(9999999999999, 1); }, 1e13},
        {"sumQuantities(past 1e13, 0)", [&] { return sumQuantities(past, 0); }, std::nullopt},
        {"sumQuantities(0, past -1e13)", [&] { return sumQuantities(0, -past); }, std::nullopt},
        {"sumQuantities(1e13, 1)", [&] { return sumQuantities(edge, 1); }, std::nullopt},
        {"sumQuantities(-1e13, -1)", [&] { return sumQuantities(-edge, -1); }, std::nullopt},
        {"coversQuantity(1e13, 1e13)", [&] { return double(coversQuantity(edge, edge)); }, 1.0},
        {"coversQuantity(-1e13, 1)", [&] { return double(coversQuantity(-edge, 1)); }, 0.0},
        {"coversQuantity(1e300, 1)", [] { return double(coversQuantity(1e300, 1)); }, std::nullopt},
        {"coversQuantity(1, -1e300)", [] { return double(coversQuantity(1, -1e300)); }, std::nullopt},
        {"coversQuantity(past 1e13, 1)", [&] { return double(coversQuantity(past, 1)); }, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.call);
        try {
            const double result = c.helper();
            ASSERT_TRUE(c.result) << "took it and gave " << result;
            EXPECT_EQ(result, *c.result);
        } catch (const velto::Error &e) {
            EXPECT_FALSE(c.result) << e.message().toStdString();
            EXPECT_EQ(e.message(),
                QStringLiteral("Upisani broj nije u dopuštenom rasponu od -10.000.000.000.000 do 10.000.000.000.000."));
        }
    }
}

} // namespace
