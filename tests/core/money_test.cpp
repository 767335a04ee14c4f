#include "core/money.h"

#include <gtest/gtest.h>

using namespace velto::core;

namespace {

struct RoundCase
{
    double value;
    int decimals;
    double expected;
};

TEST(Money, RoundsHalfAwayFromZeroAsTheDecimalTextSays)
{
    const RoundCase cases[] = {
        {1.005, 2, 1.01},   {2.675, 2, 2.68},     {0.125, 2, 0.13},   {-0.125, 2, -0.13},
        {1.0049, 2, 1.0},   {-1.005, 2, -1.01},   {1234.565, 2, 1234.57}, {0.5, 0, 1.0},
        {-0.5, 0, -1.0},    {0.1 + 0.2, 10, 0.3}, {0.0, 2, 0.0},      {99.995, 2, 100.0},
    };
    for (const RoundCase &c : cases)
        EXPECT_DOUBLE_EQ(roundTo(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
}

TEST(Money, RoundsAnExactHalfToTheEvenDigitAsTheDecimalTextSays)
{
    const RoundCase cases[] = {
        {0.125, 2, 0.12},  {0.135, 2, 0.14},   {-0.125, 2, -0.12}, {1.005, 2, 1.0},
        {2.675, 2, 2.68},  {1.0051, 2, 1.01},  {0.1251, 2, 0.13},  {2.5, 0, 2.0},
        {3.5, 0, 4.0},     {-2.5, 0, -2.0},    {0.1 + 0.2, 10, 0.3}, {99.995, 2, 100.0},
    };
    for (const RoundCase &c : cases)
        EXPECT_DOUBLE_EQ(roundToEven(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
    EXPECT_DOUBLE_EQ(roundToEvenCent(10.125), 10.12);
}

TEST(Money, ComparesPricesToTenDecimalsAndAmountsToCents)
{
    EXPECT_TRUE(samePrice(0.1 + 0.2, 0.3));
    EXPECT_FALSE(samePrice(1.0, 1.0 + 1e-9));
    EXPECT_TRUE(sameAmount(10.004, 10.0));
    EXPECT_FALSE(sameAmount(10.005, 10.0));
    EXPECT_TRUE(sameAmount(100.0 / 3 * 3, 100.0));
}

} // namespace
