#include "core/numberformat.h"

#include <gtest/gtest.h>

using namespace velto::core;

namespace {

struct FormatCase
{
    double value;
    const char *format;
    const char *expected;
};

TEST(NumberFormat, CompanyFormats)
{
    const FormatCase cases[] = {
        {1234.56, "#,##0.00", "1.234,56"},
        {1234567.891, "#,##0.00", "1.234.567,89"},
        {0.5, "#,##0.00", "0,50"},
        {-1234.5, "#,##0.00", "-1.234,50"},
        {-0.001, "#,##0.00", "0,00"},
        {1.005, "0.00", "1,01"},
        {1234.5, "0.000", "1234,500"},
        {12.3456, "#,##0.0###", "12,3456"},
        {12.3, "#,##0.0###", "12,3"},
        {999.995, "#,##0.00", "1.000,00"},
        {7, "0", "7"},
        {0.5, "#.##", ",5"},
        {25, "0.00 kn", "25,00 kn"},
    };
    for (const FormatCase &c : cases)
        EXPECT_EQ(formatNumber(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected))
            << c.value << " " << c.format;
}

TEST(NumberFormat, CurrencyTotals)
{
    EXPECT_EQ(formatCurrency(1234.56), QStringLiteral("1.234,56"));
    EXPECT_EQ(formatCurrency(0), QStringLiteral("0,00"));
    EXPECT_EQ(formatCurrency(-5.5), QStringLiteral("-5,50"));
    EXPECT_EQ(formatCurrency(1000000), QStringLiteral("1.000.000,00"));
}

TEST(NumberFormat, PercentOfARatio)
{
    EXPECT_EQ(formatPercent(0.2), QStringLiteral("20,00%"));
    EXPECT_EQ(formatPercent(0.12345), QStringLiteral("12,35%"));
    EXPECT_EQ(formatPercent(-0.5), QStringLiteral("-50,00%"));
    EXPECT_EQ(formatPercent(12.5), QStringLiteral("1250,00%"));
    EXPECT_EQ(formatPercent(0), QStringLiteral("0,00%"));
}

TEST(NumberFormat, ParsesTypedNumbers)
{
    struct Case
    {
        const char *text;
        double value;
        bool ok;
    };
    const Case cases[] = {
        {"1.234,56", 1234.56, true}, {"12,5", 12.5, true}, {"12.5", 12.5, true},
        {"1.234.567", 1234567, true}, {" 3 ", 3, true},    {"abc", 0, false},
        {"", 0, false},
    };
    for (const Case &c : cases) {
        bool ok = false;
        EXPECT_DOUBLE_EQ(parseNumber(QString::fromUtf8(c.text), &ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

TEST(NumberFormat, DatesShownDayFirst)
{
    EXPECT_EQ(formatDate(QDate(2026, 3, 1)), QStringLiteral("01.03.2026"));
    EXPECT_EQ(formatDate(QDate()), QString());
    EXPECT_EQ(parseDate(QStringLiteral("1.3.2026")), QDate(2026, 3, 1));
    EXPECT_EQ(parseDate(QStringLiteral("01.03.2026.")), QDate(2026, 3, 1));
    EXPECT_EQ(parseDate(QStringLiteral("01.03.26")), QDate(2026, 3, 1));
    EXPECT_FALSE(parseDate(QStringLiteral("31.02.2026")).isValid());
    EXPECT_FALSE(parseDate(QStringLiteral("2026-03-01")).isValid());
}

} // namespace
