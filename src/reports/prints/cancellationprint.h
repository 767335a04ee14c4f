#pragma once

#include <QString>

namespace velto::db {
class Database;
}

// The cancellation document of a cancelled outgoing invoice: the invoice's
// own lines on a cancellation layout, on the printer (Odrediste 1) or in a
// new preview window (0).
namespace velto::reports {

// "racun_m_storno.rpt" for terms of sale 1 (retail), else
// "racun_storno.rpt"; the book's own file ("2_racun_storno.rpt") when the
// program folder holds it. Throws velto::Error when the invoice is not in
// RACUNI.
QString cancellationReportName(db::Database &db, int skladiste, int ira, int godina, int broj);

// Tells the user of its own failure and returns.
void IspisStornaRacuna(int skladiste, int ira, int godina, int broj, int odrediste);

} // namespace velto::reports
