#include "core/money.h"

#include "db/columnlimits.h"
#include "db/error.h"

#include <QVariant>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

namespace velto::core {

namespace {

// A figure that is no number, or past every number, has no decimal text to
// round or add: it comes of a division by nothing or of a broken import and
// is refused before it reaches a lot or a book.
double finite(double value)
{
    if (!std::isfinite(value))
        throw Error(db::valueRefusal(QVariant(value), {}, {}));
    return value;
}

// A quantity past what any column keeps, either way: refused with the
// message that names that range, before it is added or compared as if it
// were goods.
double storedQuantity(double value)
{
    db::checkNumber({}, {}, value);
    return value;
}

// A finite value's shortest decimal text that reads back as the same double:
// its significant digits and the power of ten of the first one.
struct DecimalText
{
    bool negative = false;
    char digits[20] = {};
    int count = 0;
    int exponent = 0;
};

DecimalText decimalText(double value)
{
    finite(value);
    char text[32];
    const char *end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
    DecimalText d;
    const char *p = text;
    if (p < end && *p == '-') {
        d.negative = true;
        ++p;
    }
    // A double's shortest text has at most 17 digits; the bounds are kept
    // all the same, as the digits are written into a fixed array.
    for (; p < end && *p != 'e'; ++p)
        if (*p != '.' && d.count < int(sizeof d.digits))
            d.digits[d.count++] = *p;
    if (p < end)
        ++p;
    if (p < end && *p == '+')
        ++p;
    std::from_chars(p, end, d.exponent);
    return d;
}

// How the digits past the kept ones compare with half a unit of the last
// kept one.
enum class Rest { BelowHalf, Half, AboveHalf };

bool allZero(const char *digits, int count)
{
    for (int i = 0; i < count; ++i)
        if (digits[i] != '0')
            return false;
    return true;
}

// The double nearest to the decimal sign, digits and power of ten.
double readDecimal(bool negative, std::uint64_t digits, int exponent)
{
    // Sign and 20 digits, then 'e' and the power's sign and digits.
    char text[32];
    char *p = text;
    if (negative)
        *p++ = '-';
    p = std::to_chars(p, text + 21, digits).ptr;
    *p++ = 'e';
    p = std::to_chars(p, text + sizeof text, exponent).ptr;
    double value = 0;
    std::from_chars(text, p, value);
    return value;
}

std::uint64_t leadingDigits(const DecimalText &d, int count)
{
    std::uint64_t digits = 0;
    for (int i = 0; i < count; ++i)
        digits = digits * 10 + std::uint64_t(d.digits[i] - '0');
    return digits;
}

// A value typed or computed as x.xx5 may come out a few units of its last
// bit off the half (0.805 as 0.8049999999999999): within two of them it is
// the half. Only a half among the first 15 significant digits, which every
// double holds apart; past them the digits are the value's own.
bool noisyHalf(const DecimalText &d, int kept, double value)
{
    if (kept < 0 || kept >= 15 || (d.digits[kept] != '4' && d.digits[kept] != '5'))
        return false;
    const double half = readDecimal(d.negative, leadingDigits(d, kept) * 10 + 5, d.exponent - kept);
    const double ulp = std::abs(std::nextafter(half, 2 * half) - half);
    return std::abs(value - half) <= 2 * ulp;
}

Rest restOf(const DecimalText &d, int kept, double value)
{
    if (kept < 0)
        return Rest::BelowHalf;
    if (noisyHalf(d, kept, value))
        return Rest::Half;
    const char first = d.digits[kept];
    if (first != '5')
        return first < '5' ? Rest::BelowHalf : Rest::AboveHalf;
    return allZero(d.digits + kept + 1, d.count - kept - 1) ? Rest::Half : Rest::AboveHalf;
}

// The decimals of the value's shortest decimal text: 3 for 426478.305.
int decimalPlaces(double value)
{
    if (value == 0)
        return 0;
    const DecimalText d = decimalText(value);
    return std::max(0, d.count - 1 - d.exponent);
}

// The value in units of its given decimal (238461.261 at 3 decimals is
// 238461261), when its shortest text has no more decimals and the units
// fit in 18 digits.
std::optional<std::int64_t> unitsOf(double value, int decimals)
{
    if (value == 0)
        return 0;
    const DecimalText d = decimalText(value);
    const int zeros = decimals - (d.count - 1 - d.exponent);
    if (zeros < 0 || d.count + zeros > 18)
        return std::nullopt;
    std::int64_t units = std::int64_t(leadingDigits(d, d.count));
    for (int i = 0; i < zeros; ++i)
        units *= 10;
    return d.negative ? -units : units;
}

enum class HalfRule { AwayFromZero, ToEven };

// Rounds the decimal text of the value, not its binary value times a power of
// ten, which loses digits of large values: the result is the double nearest
// to the rounded decimal.
double roundDecimal(double value, int decimals, HalfRule rule)
{
    if (finite(value) == 0)
        return 0.0;
    const DecimalText d = decimalText(value);
    // The digits down to the last decimal kept.
    const int kept = d.exponent + decimals + 1;
    if (kept >= d.count)
        return value;
    std::uint64_t units = leadingDigits(d, kept);
    const Rest rest = restOf(d, kept, value);
    if (rest == Rest::AboveHalf || (rest == Rest::Half && (rule == HalfRule::AwayFromZero || units % 2 == 1)))
        ++units;
    return units == 0 ? 0.0 : readDecimal(d.negative, units, -decimals);
}

} // namespace

std::optional<RoundedUnits> roundedUnits(double value, int decimals)
{
    constexpr std::uint64_t limit = 1'000'000'000'000'000ULL; // 10^15
    if (finite(value) == 0 || decimals < 0 || decimals > 15)
        return decimals >= 0 && decimals <= 15 ? std::optional(RoundedUnits{}) : std::nullopt;
    const DecimalText d = decimalText(value);
    const int kept = d.exponent + decimals + 1;
    if (kept > 15)
        return std::nullopt;
    std::uint64_t units = 0;
    if (kept >= d.count) {
        // Nothing to round: the value's own digits, padded with zeros.
        units = leadingDigits(d, d.count);
        for (int i = d.count; i < kept; ++i)
            units *= 10;
    } else {
        units = leadingDigits(d, kept);
        if (restOf(d, kept, value) != Rest::BelowHalf)
            ++units;
    }
    if (units >= limit)
        return std::nullopt;
    return RoundedUnits{d.negative && units != 0, units};
}

double roundTo(double value, int decimals)
{
    return roundDecimal(value, decimals, HalfRule::AwayFromZero);
}

double roundToEven(double value, int decimals)
{
    return roundDecimal(value, decimals, HalfRule::ToEven);
}

bool samePrice(double a, double b)
{
    return round10(a) == round10(b);
}

bool unchanged(double before, double now)
{
    return finite(before) == finite(now);
}

bool coversQuantity(double onHand, double needed)
{
    return round10(storedQuantity(onHand)) >= round10(storedQuantity(needed));
}

double sumQuantities(double a, double b)
{
    storedQuantity(a);
    storedQuantity(b);
    // Two quantities a column keeps may still add up past what it keeps.
    storedQuantity(a + b);
    if (round10(round10(a) + round10(b)) == 0)
        return 0.0;
    // Quantities written with at most 10 decimals add up to one with no more
    // decimals than they have: the sum is kept as that decimal, not as the
    // arithmetic leaves it, which near a million is a last digit off and
    // rounds the wrong way at the tenth decimal.
    const int decimals = std::max(decimalPlaces(a), decimalPlaces(b));
    if (decimals <= 10) {
        // Added as whole units of the last decimal: the double sum of two
        // that nearly cancel carries the larger one's last-bit error, which
        // near a million is most of the tenth decimal of what is left.
        const std::optional<std::int64_t> x = unitsOf(a, decimals);
        const std::optional<std::int64_t> y = unitsOf(b, decimals);
        if (!x || !y)
            return roundTo(a + b, decimals);
        const std::int64_t units = *x + *y;
        return units == 0 ? 0.0 : readDecimal(units < 0, std::uint64_t(units < 0 ? -units : units), -decimals);
    }
    // Past its 15th significant digit a double's digits are noise: a sum
    // with five whole digits or more keeps its 10 decimals and no more.
    return std::max(std::abs(a), std::abs(b)) >= 1e4 ? round10(a + b) : a + b;
}

double shareOf(double part, double whole)
{
    finite(part);
    if (finite(whole) == 0)
        return 0;
    return finite(part / whole);
}

bool sameAmount(double a, double b)
{
    return round2(a) == round2(b);
}

} // namespace velto::core
