#pragma once

// The producers of the reports' own prints made in code.
namespace velto::reports {

// "veleprodajni_racuni_od_do": the wholesale invoices of a range, each to
// the printer (reports/prints/wholesaleinvoicerange.h);
// "odjava_artikala_po_meduskladisnicama": the goods sent away by the
// transfers of a period, in the row's layout in a new report viewer window
// under the row's title.
void registerPrintProducers();

} // namespace velto::reports
