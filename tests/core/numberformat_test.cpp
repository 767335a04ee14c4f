/*
 * Pins down the Croatian way of writing numbers and dates, in both directions: values to text
 * through a pattern, and typed text back to a value or a refusal. Most tests are tables of cases
 * run through one function, with the failing case printed beside the result. The formatting tables
 * also tie the text to the figure behind it, since totals add what is shown. The reading tests
 * separate a finished entry, which must be a valid number, from one still being typed, which only
 * has to be able to become one.
 */
#include "core/money.h"
#include "core/numberformat.h"
#include "db/error.h"

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

using namespace velto::core;

namespace {

// The pattern is written with a comma for thousands and a dot for decimals, while the expected
// text has them the other way round.
struct FormatCase
{
    double value;
    const char *format;
    const char *expected;
};

TEST(NumberFormat, CompanyFormats)
{
    // Some cases hang on a detail. The double nearest 1.005 lies just below it, yet the text must
    // be 1,01; -0.001 rounds to zero and loses its minus; 999.995 carries into a new thousands
    // group; and "#.##" writes no zero before the comma, so 0.5 becomes ",5".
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

// Texts a company's reports have always shown, kept character for
// character: halves of the last decimal (and values a hair off one),
// figures near and past the 15 digits a double keeps apart, where the
// digits are the double's own, values that round to zero or across a
// thousand, and patterns with prefixes, suffixes, leading zeros and
// optional digits.
TEST(NumberFormat, ShownTextsStayAsTheyWere)
{
    // Halves go away from zero: 2.5 gives 3 and -0.5 gives -1. Near the limit of a double its own
    // digits show: 99999999999999.99 is stored in steps of 1/64, as ...,984375, hence ",98".
    // 999999999999.995 is stored a little below the half, as ten decimals reveal, but two decimals
    // still round it up. A second section after a semicolon is not applied: -1234.5 keeps the
    // first pattern and a minus. An empty pattern shows the plain number.
    const FormatCase cases[] = {
        {0.005, "#,##0.00", "0,01"},
        {0.015, "#,##0.00", "0,02"},
        {2.675, "#,##0.00", "2,68"},
        {0.805, "#,##0.00", "0,81"},
        {426478.305, "#,##0.00", "426.478,31"},
        {-0.005, "#,##0.00", "-0,01"},
        {-0.004999, "#,##0.00", "0,00"},
        {-0.0, "#,##0.00", "0,00"},
        {5e-324, "#,##0.00", "0,00"},
        {0.125, "0.00", "0,13"},
        {-0.125, "0.00", "-0,13"},
        {-2.0 / 3, "#,##0.00", "-0,67"},
        {999.9995, "#,##0.00", "1.000,00"},
        {9999999.999, "#,##0.00", "10.000.000,00"},
        {-1234567.891, "#,##0.00", "-1.234.567,89"},
        {9999999999999.99, "#,##0.00", "9.999.999.999.999,99"},
        {99999999999999.99, "#,##0.00", "99.999.999.999.999,98"},
        {999999999999.995, "#,##0.00", "1.000.000.000.000,00"},
        {999999999999.9995, "0.000", "1000000000000,000"},
        {999999999999999, "#,##0.00", "999.999.999.999.999,00"},
        {1e15, "#,##0.00", "1.000.000.000.000.000,00"},
        {1e15 + 0.5, "#,##0.00", "1.000.000.000.000.000,50"},
        {-1e15, "#,##0", "-1.000.000.000.000.000"},
        {1e20, "#,##0.###", "100.000.000.000.000.000.000"},
        {-0.004999, "#,##0.###", "-0,005"},
        {999.9995, "#,##0.###", "1.000"},
        {0.0005, "#,##0.###", "0,001"},
        {0.1 + 0.2, "#,##0.###", "0,3"},
        {999999999999.995, "#,##0.0000000000", "999.999.999.999,9949951172"},
        {9999999.999, "#,##0.0000000000", "9.999.999,9989999998"},
        {-2.0 / 3, "#,##0.0000000000", "-0,6666666667"},
        {-1234567.891, "0.###############", "-1234567,891000000061467"},
        {1.0 / 3, "0.###############", "0,333333333333333"},
        {1.0 / 3, "0.################", "0,3333333333333333"},
        {0.005, "#.##", ",01"},
        {-0.005, "#.##", "-,01"},
        {0.0, "#.##", ""},
        {999.9995, "#.##", "1000"},
        {0.5, "#", "1"},
        {-0.5, "#", "-1"},
        {2.5, "#,##0", "3"},
        {12.3, "000000.000", "000012,300"},
        {0.00005, "0.0000", "0,0001"},
        {1e-7, "0.0000", "0,0000"},
        {123456.7, "#,##0.0000", "123.456,7000"},
        {-7.5, "0.00 kn", "-7,50 kn"},
        {1234.5, "kn #,##0.00", "kn 1.234,50"},
        {-1234.5, "#,##0.00;(#,##0.00)", "-1.234,50"},
        {1250.5, "", "1250,5"},
    };
    for (const FormatCase &c : cases) {
        const QString format = QString::fromUtf8(c.format);
        EXPECT_EQ(formatNumber(c.value, format), QString::fromUtf8(c.expected)) << c.value << " " << c.format;
        // Beside the text, the figure it shows, as a total adds it.
        const ShownNumber shown = formatShownNumber(c.value, format);
        // Where the pattern gives no number of decimals, the figure must be the value itself,
        // unrounded.
        const std::optional<int> decimals = shownDecimals(format);
        const double rounded = decimals ? roundTo(c.value, *decimals) : c.value;
        EXPECT_EQ(shown.text, QString::fromUtf8(c.expected)) << c.value << " " << c.format;
        // Compared exactly, not within a tolerance: a total adding shown figures must get the very
        // double that roundTo gives.
        EXPECT_EQ(shown.shown, rounded) << c.value << " " << c.format;
        // The equality above holds for 0.0 and -0.0 alike, so the sign needs a check of its own;
        // -0.004999 at two decimals is such a case.
        EXPECT_EQ(std::signbit(shown.shown), std::signbit(rounded)) << c.value << " " << c.format;
    }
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
    // The ratio is multiplied by 100 before rounding: 0.12345 becomes 12.345 and then 12,35, with
    // the half rounded up.
    EXPECT_EQ(formatPercent(0.2), QStringLiteral("20,00%"));
    EXPECT_EQ(formatPercent(0.12345), QStringLiteral("12,35%"));
    EXPECT_EQ(formatPercent(-0.5), QStringLiteral("-50,00%"));
    EXPECT_EQ(formatPercent(12.5), QStringLiteral("1250,00%"));
    EXPECT_EQ(formatPercent(0), QStringLiteral("0,00%"));
}

// What each typed text gives: its value, or none when it is refused.
TEST(NumberFormat, ReadsTypedNumbersInCroatianFormat)
{
    struct Case
    {
        const char *text;
        std::optional<double> value;
    };
    // A dot is accepted only between thousands. "1.250" is therefore 1250, while "12.5" is refused
    // rather than read as 12.5 or 125. "0.250" is refused despite its full group of three, since
    // no grouped number begins with a lone zero. Spaces are ignored around the number but not
    // inside it, and the exponents, hexadecimal and words such as "inf" that C-style parsers
    // accept are refused.
    const Case cases[] = {
        {"1.250", 1250},
        {"1.234,56", 1234.56},
        {"1.250,5", 1250.5},
        {"1250,50", 1250.5},
        {"1.000.000", 1000000},
        {"12,5", 12.5},
        {",5", 0.5},
        {"-,5", -0.5},
        {"-0,5", -0.5},
        {"-1.250", -1250},
        {"+3", 3},
        {"5,", 5},
        {"0", 0},
        {"007", 7},
        {" 3 ", 3},
        {"\t-12,5 ", -12.5},
        {"12.5", std::nullopt},
        {"1.25.000", std::nullopt},
        {"1.2345", std::nullopt},
        {"1250.000", std::nullopt},
        {"0.250", std::nullopt},
        {".5", std::nullopt},
        {"1.250.", std::nullopt},
        {"1,250,5", std::nullopt},
        {",", std::nullopt},
        {"-", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1 250", std::nullopt},
        {"- 5", std::nullopt},
        {"--5", std::nullopt},
        {"1e5", std::nullopt},
        {"0x10", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"inf", std::nullopt},
        {"-INF", std::nullopt},
        {"infinity", std::nullopt},
        {"nan", std::nullopt},
        {"NaN", std::nullopt},
        // Within the range a user types, and beyond it (two barcodes
        // scanned into a quantity).
        {"1.000.000.000", 1e9},
        {"-1000000000,0", -1e9},
        {"1.000.000.000,01", std::nullopt},
        {"-1.000.000.001", std::nullopt},
        {"12345678901234567890", std::nullopt},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const std::optional<double> read = readNumber(text);
        // An ASSERT, because the value is dereferenced next; a mismatch ends the test here.
        ASSERT_EQ(read.has_value(), c.value.has_value()) << c.text;
        if (c.value) {
            EXPECT_DOUBLE_EQ(*read, *c.value) << c.text;
        }
    }
}

// A negative zero typed is zero: shown and stored without its sign.
TEST(NumberFormat, NegativeZeroReadsAsZero)
{
    for (const char *text : {"-0", "-0,000", "-,0", "-000"}) {
        const std::optional<double> read = readNumber(QString::fromUtf8(text));
        ASSERT_TRUE(read.has_value()) << text;
        // Comparing with 0 would let -0.0 pass, as the two are equal; only the sign bit tells them
        // apart.
        EXPECT_FALSE(std::signbit(*read)) << text;
    }
}

TEST(NumberFormat, ReadsDigitsBeyondWhatADoubleHolds)
{
    // A one followed by 400 zeros exceeds the largest double, about 1.8e308, so conversion cannot
    // give a finite value; it must end as a refusal.
    const QString huge = QStringLiteral("1") + QString(400, u'0');
    EXPECT_FALSE(readNumber(huge).has_value());
}

TEST(NumberFormat, ReadsAWholeNumberOnlyWhenAnIntHoldsIt)
{
    struct Case
    {
        const char *text;
        std::optional<int> value;
    };
    const Case cases[] = {
        {"12", 12},
        {" -3 ", -3},
        {"1.000", 1000},
        {"2,0", 2},
        {"2,5", std::nullopt},
        {"2.147.483.647", 2147483647},
        {"2.147.483.648", std::nullopt},
        {"-2.147.483.648", -2147483647 - 1},
        {"-2.147.483.649", std::nullopt},
        {"1.000.000.000.000", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readWholeNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(NumberFormat, RefusalSaysHowNumbersAreWritten)
{
    EXPECT_DOUBLE_EQ(requireNumber(QStringLiteral("1.250,5")), 1250.5);
    // When nothing is thrown the result is an empty text, which matches none of the expected
    // messages, so a missing refusal fails the test too.
    const auto messageOf = [](const char *text) {
        try {
            requireNumber(QString::fromUtf8(text));
        } catch (const velto::Error &error) {
            return error.message();
        }
        return QString();
    };
    // Three refusals are told apart: digits with a misplaced dot get the explanation of dot and
    // comma, text that is no number gets a plain message, and a number too large gets the
    // permitted range.
    EXPECT_EQ(messageOf("12.5"),
              QStringLiteral("Broj \"12.5\" nije ispravno upisan: točka odvaja tisuće, a decimale se odvajaju "
                             "zarezom (1.234,56)."));
    EXPECT_TRUE(messageOf("1.2345").contains(QStringLiteral("točka odvaja tisuće")));
    EXPECT_EQ(messageOf("abc"), QStringLiteral("Upisana vrijednost \"abc\" nije broj."));
    EXPECT_EQ(messageOf("nan"), QStringLiteral("Upisana vrijednost \"nan\" nije broj."));
    EXPECT_EQ(messageOf(""), QStringLiteral("Upisana vrijednost \"\" nije broj."));
    // The leading space typed by the user does not appear in the quoted number.
    EXPECT_EQ(messageOf(" 12345678901234567890"),
              QStringLiteral("Broj \"12345678901234567890\" je izvan dopuštenog raspona od -1.000.000.000 do "
                             "1.000.000.000."));
}

// A field checked at every change must let a number be typed key by key.
TEST(NumberFormat, BeginningsOfNumbersCanStillBeTyped)
{
    struct Case
    {
        const char *text;
        bool typing;
    };
    // "12.5" passes here though readNumber refuses it, because 12.500 may follow. "1.2345" cannot
    // be saved by further keys, and neither can "0.2", as "0.250" is no number either. The range
    // is not checked during typing: the twenty digits pass here and are refused only when read.
    const Case cases[] = {
        {"", true},      {" ", true},     {"-", true},     {",", true},      {"1.", true},
        {"1.2", true},   {"1.25", true},  {"1.250", true}, {"1.250,", true}, {"12.5", true},
        {"-0,5", true},  {"1.2345", false}, {"1..2", false}, {"abc", false},  {"1,2,", false},
        {"inf", false},  {"1e", false},  {"0.2", false}, {"12345678901234567890", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isNumberBeingTyped(QString::fromUtf8(c.text)), c.typing) << c.text;
}

// Numbers shown as they are read back: plain, comma, never an exponent.
TEST(NumberFormat, PlainNumbersReadBackAsShown)
{
    struct Case
    {
        double value;
        const char *shown;
    };
    const Case cases[] = {
        {12.5, "12,5"},          {1250, "1250"},          {-0.5, "-0,5"},
        {0.1 + 0.2, "0,3"},      {1e-5, "0,00001"},       {1e16, "10000000000000000"},
        {1234567.891, "1234567,891"},
    };
    for (const Case &c : cases) {
        // An empty pattern gives at most 15 significant digits, so 0.1 + 0.2 shows as 0,3. What is
        // read back is therefore compared with the value cut to 15 digits, not with the value
        // itself. The fallback of -1 stands for a refused text and equals none of the values.
        const QString shown = formatNumber(c.value, QString());
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.value;
        // Beyond what a user types it is shown, never taken back.
        if (std::abs(c.value) > maxTypedNumber)
            EXPECT_FALSE(readNumber(shown).has_value()) << c.value;
        else
            EXPECT_DOUBLE_EQ(readNumber(shown).value_or(-1), QString::number(c.value, 'g', 15).toDouble()) << c.value;
    }
}

TEST(NumberFormat, DatesShownDayFirst)
{
    EXPECT_EQ(formatDate(QDate(2026, 3, 1)), QStringLiteral("01.03.2026"));
    // An invalid date is shown as empty text, not as an error.
    EXPECT_EQ(formatDate(QDate()), QString());
    // Years of fewer or more than four digits, as they were always shown.
    const std::pair<QDate, const char *> dates[] = {
        {QDate(999, 1, 5), "05.01.0999"},   {QDate(1000, 1, 1), "01.01.1000"},
        {QDate(9999, 12, 31), "31.12.9999"}, {QDate(10000, 1, 1), "01.01.10000"},
        {QDate(2026, 12, 31), "31.12.2026"}, {QDate(-5, 2, 3), "03.02.-0005"},
    };
    // Years are padded to four digits, with a minus put before the padding: 999 gives 0999 and -5
    // gives -0005. Longer years are not cut.
    for (const auto &[date, shown] : dates)
        EXPECT_EQ(formatDate(date), QString::fromUtf8(shown)) << shown;
    // Day and month may have one digit, a full stop may follow the year, and a two-digit 26 means
    // 2026. The order with the year first is refused, not guessed at.
    EXPECT_EQ(parseDate(QStringLiteral("1.3.2026")), QDate(2026, 3, 1));
    EXPECT_EQ(parseDate(QStringLiteral("01.03.2026.")), QDate(2026, 3, 1));
    EXPECT_EQ(parseDate(QStringLiteral("01.03.26")), QDate(2026, 3, 1));
    EXPECT_FALSE(parseDate(QStringLiteral("31.02.2026")).isValid());
    EXPECT_FALSE(parseDate(QStringLiteral("2026-03-01")).isValid());
}

// A date is read only in the years a company's dates fall in: a year 1 or
// 9999 typed by a slip is no date, as a 31 February is none.
TEST(NumberFormat, DatesAreReadOnlyInTheCompanysYears)
{
    // The years 1990 and 2100 are both included. Two digits are judged after the century is added:
    // 90 becomes 1990, while 89 is refused although 2089 would lie in the range, so it is not
    // taken for that year.
    const std::pair<const char *, QDate> cases[] = {
        {"1.1.1", QDate()},
        {"1.1.0001", QDate()},
        {"31.12.1989", QDate()},
        {"31.12.89", QDate()},
        {"1.1.1990", QDate(1990, 1, 1)},
        {"1.1.90", QDate(1990, 1, 1)},
        {"31.12.2100", QDate(2100, 12, 31)},
        {"1.1.2101", QDate()},
        {"31.12.9999", QDate()},
    };
    // Two invalid dates compare equal, which lets QDate() stand for a refusal in the table.
    for (const auto &[text, date] : cases)
        EXPECT_EQ(parseDate(QString::fromUtf8(text)), date) << text;
}

} // namespace
