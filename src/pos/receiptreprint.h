#pragma once

class QWidget;

// Posted retail invoices printed again: a range of them, as the main
// menu's "Ispis računa od - do" and the till's F3 ask it, as receipts on
// the POS printer when the workstation prints on one.
namespace velto::pos {

// One posted invoice of book 1 again as a POS receipt: the ordinary
// tables, the cash drawer left shut. Tells the user of its own failures.
void reprintPosReceipt(int skladiste, int godina, int broj);

// The range asked over `parent` and printed.
void IspisMaloprodajnihRacunaOdDo(QWidget *parent);

} // namespace velto::pos
