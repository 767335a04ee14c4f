/*
 * Holds the chart items as a fixed table and opens the window that belongs to one. An entry
 * carries all that differs between items, so opening needs no case for a single item, only the
 * choice between the monthly and the top ten window.
 */
#include "reports/charts/chartitems.h"

#include "kit/statustext.h"
#include "reports/charts/monthlychartwindow.h"
#include "reports/charts/toptenchartwindow.h"

namespace velto::reports {

namespace {

// The kinds of the monthly entries must match the tags that MonthlyChartWindow compares on
// drawing; an unmatched one opens a window that draws nothing. Customers have no quantity entry,
// in keeping with that window, which refuses the pair.
const ChartItem chartItemTable[] = {
    { "Graf_art_god_kolicina", " Grafikon prodaje po artiklima", SalesSubject::Articles, false,
        "GRAFIKON_MJESECI_KOLICINA", "Grafikon prodaje po artiklima" },
    { "Graf_art_god_zarada", " Grafikon prodaje po artiklima", SalesSubject::Articles, false, "GRAFIKON_MJESECI_ZARADA",
        "Grafikon prodaje po artiklima" },
    { "Graf_art_god_promet", " Grafikon prodaje po artiklima", SalesSubject::Articles, false, "GRAFIKON_MJESECI_PROMET",
        "Grafikon prodaje po artiklima" },
    { "Graf_kup_god_zarada", " Grafikon prodaje po kupcima", SalesSubject::Customers, false, "GRAFIKON_MJESECI_ZARADA",
        "Grafikon prodaje po kupcima" },
    { "Graf_kup_god_promet", " Grafikon prodaje po kupcima", SalesSubject::Customers, false, "GRAFIKON_MJESECI_PROMET",
        "Grafikon prodaje po kupcima" },
    { "Graf_10_naj_art_kolicina", " Grafikon prodaje 10 najboljih artikala po količini", SalesSubject::Articles, true,
        "10_ART_KOLICINA", "Grafikon prodaje 10 najboljih artikala po količini" },
    { "Graf_10_naj_art_zarada", " Grafikon prodaje 10 najboljih artikala po zaradi", SalesSubject::Articles, true,
        "10_ART_ZARADA", "Grafikon prodaje 10 najboljih artikala po zaradi" },
    { "Graf_10_naj_art_promet", " Grafikon prodaje 10 najboljih artikala po prometu", SalesSubject::Articles, true,
        "10_ART_PROMET", "Grafikon prodaje 10 najboljih artikala po prometu" },
    { "Graf_10_naj_kup_zarada", " Grafikon prodaje 10 najboljih kupaca po zaradi", SalesSubject::Customers, true,
        "10_KUP_ZARADA", "Grafikon prodaje 10 najboljih kupaca po zaradi" },
    { "Graf_10_naj_kup_promet", " Grafikon prodaje 10 najboljih kupaca po prometu", SalesSubject::Customers, true,
        "10_KUP_PROMET", "Grafikon prodaje 10 najboljih kupaca po prometu" },
};

} // namespace

// The span views a table of static storage, so it and references to its entries stay valid
// throughout the program.
std::span<const ChartItem> chartItems()
{
    return chartItemTable;
}

void openChartItem(const ChartItem &item)
{
    // The table holds UTF-8 bytes, some of them Croatian letters, hence the explicit conversion
    // here and below.
    kit::setStatusText(QString::fromUtf8(item.status));
    const QString kind = QString::fromUtf8(item.kind);
    const QString caption = QString::fromUtf8(item.caption);
    if (item.topTen)
        TopTenChartWindow::open(item.subject, kind, caption);
    else
        MonthlyChartWindow::open(item.subject, kind, caption);
}

} // namespace velto::reports
