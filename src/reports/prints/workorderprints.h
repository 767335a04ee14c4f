#pragma once

#include <QString>

// The prints of a work order: the posted work order with its cost lines,
// and the work order this program instance is still composing with its
// finished products, each on the printer (Odrediste 1) or in a new preview
// window (0). The year is always the year being posted. A print tells the
// user of its own failure and returns normally, so a work order posted
// before its print stays posted.
namespace velto::reports {

// The rows of a posted work order in a table of its lines
// (STAVKE_RADNIH_NALOGA, STAVKE_RADNIH_NALOGA_TROSKOVI).
QString workOrderSelection(const QString &table, int skladiste, int godina, int broj);

void IspisRadnogNaloga(int skladiste, int broj, int odrediste);
// Materials by this instance's multiuser code, products (temporary
// receiving-note lines) by its production code, whatever warehouse and year.
void IspisRadnogNalogaUIzradi(int odrediste);

} // namespace velto::reports
