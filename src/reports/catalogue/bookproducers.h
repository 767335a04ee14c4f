#pragma once

// The producers of the books of invoices and of the fixed assets:
// "knjiga_racuna" prints the row's layout, or its twin of the rates before
// 1 March 2012 when the period ends earlier, under the title and the
// currency of the year being posted (the formula VALUTA); and
// "popis_dugotrajne_imovine" the year's list of fixed assets from the table
// in use.
namespace velto::reports {

void registerBookProducers();

} // namespace velto::reports
