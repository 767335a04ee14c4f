#pragma once

class QWidget;

namespace velto::reports {

// "Ispis računa od - do" of the wholesale recapitulations: asks the range
// in "Određivanje ograničenja", prefilled with the first and the last
// wholesale invoice of the warehouse in the year being posted (0 when
// there is none), then prints every number of it from book 1 straight to
// the printer. A number without an invoice is told by its print, and the
// range goes on; a cancel prints nothing.
void IspisVeleprodajnihRacunaOdDo(QWidget *parent = nullptr);

} // namespace velto::reports
