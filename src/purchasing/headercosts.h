#pragma once

#include "core/receivingnotecorrection.h"

#include <optional>

namespace velto::purchasing {

// The amounts of the header-costs dialog as the user typed them; none for
// a box that holds no number.
struct HeaderAmounts
{
    std::optional<double> fakturna;
    std::optional<double> rabat;
    std::optional<double> carina;
    std::optional<double> spedicija;
    std::optional<double> zavisni;
};

// Turns the typed amounts into the window's header costs, starting from
// what the window holds: each amount that is a number replaces the
// window's; the discount is a percentage of the invoice value, customs,
// forwarding and other costs percentages of the net invoice value (the
// invoice value less the discount), and all three are 0 when that base is
// 0 or an amount is no number.
core::HeaderCosts acceptedHeaderCosts(const core::HeaderCosts &before, const HeaderAmounts &typed);

} // namespace velto::purchasing
