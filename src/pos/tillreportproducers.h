#pragma once

// The reports of the till that the report catalogue names.
namespace velto::pos {

// "maloprodajni_racuni_od_do": the range of retail invoices reprinted,
// asked in its own dialog (pos/receiptreprint.h).
void registerTillReportProducers();

} // namespace velto::pos
