#pragma once

// The producers of every area that the report catalogue names, registered
// once before the menu items are bound to it.
namespace velto::menus {

// Registers them the first time only: those of the reports, the books,
// the articles, the till and the shelf's prints.
void registerReportProducers();

} // namespace velto::menus
