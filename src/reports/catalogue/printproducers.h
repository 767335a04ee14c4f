#pragma once

// The producers of the reports' own prints made in code.
namespace velto::reports {

// "veleprodajni_racuni_od_do": the wholesale invoices of a range, each to
// the printer (reports/prints/wholesaleinvoicerange.h);
// "rekapitulacija_artikala": the recapitulation of the articles sold on
// invoices over the limits of its kind, its rows in the row's layout in a
// new report viewer window under the row's title.
void registerPrintProducers();

} // namespace velto::reports
