#pragma once

#include <QString>

namespace velto::reports {

// One report of the main menu as the catalogue lists it: the menu item
// that runs it, the kind of limits it asks, and the layout it runs with
// its title and selection filled from those limits, or the producer,
// registered by its area, that makes it in code (docs/reports.md, "The
// report catalogue").
struct CatalogueRow
{
    QString item; // the menu item's objectName
    int index = 1; // in an indexed group of items of one name, from 1
    QString limits; // the kind of limits; none asked when empty
    QString prefill; // the kind of documents whose first and last number the dialog offers
    QString layout; // the layout file
    QString subreport; // a subreport of the layout, selected as the report
    QString producer; // the producer's name; the layout is run when empty
    QString title; // the title formula NASLOV
    QString caption; // the window's caption; the title when empty
    QString selection; // the selection formula
    QString status; // the status text once the limits are given
    QString asking; // the status text while the limits are asked
    int line = 0; // where the row begins in the catalogue
    QString problem; // what is wrong with the row as written
};

} // namespace velto::reports
