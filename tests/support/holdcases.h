#pragma once

#include <QList>

namespace velto::test {

// Holds of one lot far larger or finer than its goods: given back, a
// difference of doubles leaves a hair, or at 10^9 whole pieces, behind.
// The largest stay within what a clerk may type (core::maxTypedNumber).
struct HoldCase
{
    const char *name;
    QList<double> holds;
};

inline const QList<HoldCase> &holdCases()
{
    static const QList<HoldCase> cases {
        { "large and thirds", { 1e9, 1.0 / 3, 999999999 + 1.0 / 3, 2.0 / 3 } },
        { "tenths", { 0.1, 0.2, 0.3, 0.7 } },
        { "at the typed bound", { 1e9, 1e9 - 0.1, 1.0 / 3, 0.1 } },
    };
    return cases;
}

} // namespace velto::test
