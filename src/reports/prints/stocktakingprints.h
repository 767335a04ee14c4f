#pragma once

#include <QString>

// The papers of a stock-taking: the posted stock-taking with its tax
// recapitulation, the count of this program instance still in progress and
// the count list, each on the printer (Odrediste 1) or in a new preview
// window (0). The year is always the year being posted. A print tells the
// user of its own failure and returns normally, so a stock-taking posted
// before its print stays posted.
namespace velto::reports {

// The lines of a posted stock-taking whose book or counted quantity is not 0.
QString stocktakingSelection(int skladiste, int godina, int broj);
// This instance's lines being counted in the warehouse and year whose book
// or counted quantity is not 0.
QString stocktakingInProgressSelection(int skladiste, int godina, int multiuserSifra);
// The stock lots of the warehouse and year that the count list lists.
QString countListSelection(int skladiste, int godina);

void IspisInventure(int skladiste, int broj, int odrediste);
void IspisInventureURadu(int skladiste, int odrediste);
void IspisInventurneListe(int skladiste, int odrediste);

} // namespace velto::reports
