#pragma once

#include <QString>

namespace velto::production {

struct PripremaZaRadniNalog;

// The bill with its parts and cost lines in a new preview window; a print
// tells the user of its own failure.
void IspisSastavnice(int sastavnica, const QString &nazivArtikla);

// The preparation's materials, and its products in the subreport, in a new
// report window; the same.
void IspisPripremeZaRadniNalog(const PripremaZaRadniNalog &priprema);

} // namespace velto::production
