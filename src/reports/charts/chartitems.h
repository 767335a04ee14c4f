#pragma once

#include "reports/charts/salesfigures.h"

#include <span>

namespace velto::reports {

// A chart item of the menu "Grafikoni": its status text and the window it
// opens, with the chart kind and caption it gives it.
struct ChartItem
{
    const char *item;
    const char *status;
    SalesSubject subject;
    bool topTen;
    const char *kind;
    const char *caption;
};

// The ten items.
std::span<const ChartItem> chartItems();

// Writes the item's status text and opens one more chart window of it.
void openChartItem(const ChartItem &item);

} // namespace velto::reports
