#pragma once

// Amounts and quantities are doubles, as stored. These are the one place
// where they are rounded and compared. Rounding works on the shortest decimal
// text that reads back as the value (238461.26100000003), not on the value
// times a power of ten, so it is exact at any magnitude. A value within two
// units of its last bit of a half among its first 15 digits is that half
// (0.805 computed as 0.8049999999999999). A result of zero is 0, never -0.
#include <optional>

namespace velto::core {

// Rounds half away from zero to the given decimals, as a cashier would:
// 1.005 gives 1.01 even though its binary value lies a hair below.
double roundTo(double value, int decimals);

// The value rounded as roundTo rounds it, as whole units of its last
// decimal (1.005 at 2 decimals is 101 units), and whether it is below zero:
// what a figure shown with those decimals writes out. None when the units
// would have more than 15 digits, which a double does not keep apart.
struct RoundedUnits
{
    bool negative = false;
    unsigned long long units = 0;
};
std::optional<RoundedUnits> roundedUnits(double value, int decimals);

// Rounds an exact half to the even digit, as the checks of payments do:
// 0.125 gives 0.12, 0.135 gives 0.14.
double roundToEven(double value, int decimals);

// Prices and quantities are equal when they agree to 10 decimals.
inline double round10(double value) { return roundTo(value, 10); }
bool samePrice(double a, double b);

// A figure compared with the one it was copied from, or shown whole and
// handed back: any difference at all, past the 10th decimal too, is a
// change (goods that moved, an amount typed anew).
bool unchanged(double before, double now);

// The two quantity helpers below refuse a quantity, or a sum, past what
// a column keeps (db::maxStoredNumber either way), with the message that
// names that range.

// Goods on hand cover a need when they do to 10 decimals: what is left of
// a lot after a few sums is not a hair short.
bool coversQuantity(double onHand, double needed);

// Two quantities added: goods that empty a lot to 10 decimals leave exactly
// 0, not what the arithmetic leaves over; quantities written with at most 10
// decimals add up to the decimal they make; any other sum keeps every digit,
// so that thirds taken and given back do not drift a step at a time.
double sumQuantities(double a, double b);

// A figure over a divisor of 0 is 0: a line without quantity or purchase
// value has no price or margin to speak of.
double shareOf(double part, double whole);

// Amounts in cents as they are shown.
inline double round2(double value) { return roundTo(value, 2); }
bool sameAmount(double a, double b);

// Payments are checked against totals in cents, a half cent going to the
// even one.
inline double roundToEvenCent(double value) { return roundToEven(value, 2); }

} // namespace velto::core
