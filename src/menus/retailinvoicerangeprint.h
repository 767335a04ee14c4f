#pragma once

// The reprint of a range of retail invoices as the main menu's "Ispis
// računa od - do" starts it, with the receipts on the POS printer when the
// workstation prints on one.
namespace velto::menus {

// One posted invoice of book 1 again as a POS receipt: the ordinary
// tables, the cash drawer left shut. Tells the user of its own failures.
void reprintPosReceipt(int skladiste, int godina, int broj);

void IspisMaloprodajnihRacunaOdDo();

} // namespace velto::menus
