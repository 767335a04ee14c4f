#pragma once

// Amounts and quantities are doubles, as stored. These are the one place
// where they are rounded and compared.
namespace velto::core {

// Rounds half away from zero to the given decimals, as a cashier would:
// 0.125 gives 0.13 even though its binary value lies a hair below.
double roundTo(double value, int decimals);

// Prices and quantities are equal when they agree to 10 decimals.
inline double round10(double value) { return roundTo(value, 10); }
bool samePrice(double a, double b);

// Payments are compared with totals in cents.
inline double round2(double value) { return roundTo(value, 2); }
bool sameAmount(double a, double b);

} // namespace velto::core
