#include "core/money.h"

#include <cmath>

namespace velto::core {

double roundTo(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // A value typed as x.xx5 is stored a little above or below it; the
    // nudge of a few ulps decides for "above", as the decimal text says.
    const double nudged = std::nextafter(std::nextafter(scaled, scaled * 2), scaled * 2);
    const double rounded = std::round(std::abs(scaled) < 1e15 ? nudged : scaled);
    return rounded / scale;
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
