#pragma once

// The producers of every area that the report catalogue names, registered
// once before the menu items are bound to it.
namespace velto::menus {

// Registers them the first time only: the menus' own ("cjenik_artikala",
// the price list dialog; "ispis_deklaracija", the declarations menu) and
// those of the reports, the till and the articles.
void registerReportProducers();

} // namespace velto::menus
