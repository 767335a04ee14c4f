#pragma once

// The shelf's reports that the report catalogue names.
namespace velto::reports {

// "cjenik_artikala", the price list dialog, and "ispis_deklaracija", the
// declarations menu.
void registerShelfReportProducers();

} // namespace velto::reports
