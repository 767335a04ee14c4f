#include "core/money.h"

#include <cmath>
#include <limits>

namespace velto::core {

namespace {

// The value in units of the last decimal kept. A value typed as x.xx5 is
// stored a hair above or below the half; within a few ulps it is the half
// its decimal text says.
double inUnits(double value, double scale)
{
    const double scaled = value * scale;
    if (std::abs(scaled) >= 1e15)
        return scaled;
    const double half = std::floor(scaled) + 0.5;
    const double ulp = std::nextafter(std::abs(half), std::numeric_limits<double>::infinity()) - std::abs(half);
    return std::abs(scaled - half) <= 2 * ulp ? half : scaled;
}

} // namespace

double roundTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(inUnits(value, scale)) / scale;
}

double roundToEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double units = inUnits(value, scale);
    const double below = std::floor(units);
    if (units - below != 0.5)
        return std::round(units) / scale;
    return (std::fmod(below, 2.0) == 0 ? below : below + 1) / scale;
}

bool samePrice(double a, double b)
{
    return round10(a) == round10(b);
}

bool sameAmount(double a, double b)
{
    return round2(a) == round2(b);
}

} // namespace velto::core
