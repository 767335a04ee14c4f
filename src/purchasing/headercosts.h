#pragma once

#include "core/receivingnotecorrection.h"

#include <QString>

namespace velto::purchasing {

// The amounts of the header-costs dialog as the user typed them.
struct HeaderAmounts
{
    double fakturna = 0;
    double rabat = 0;
    double carina = 0;
    double spedicija = 0;
    double zavisni = 0;
};

// The amount typed in the box captioned `box`: an empty box is 0; a text
// that is no number throws velto::Error naming the box.
double amountOfBox(const QString &text, const QString &box);

// Turns the typed amounts into the window's header costs, starting from
// what the window holds: the amounts replace the window's; the discount is
// a percentage of the invoice value, customs, forwarding and other costs
// percentages of the net invoice value (the invoice value less the
// discount), all three 0 when that base is 0.
core::HeaderCosts acceptedHeaderCosts(const core::HeaderCosts &before, const HeaderAmounts &typed);

} // namespace velto::purchasing
