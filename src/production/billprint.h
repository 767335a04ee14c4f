#pragma once

#include <QString>

namespace velto::production {

// The bill with its parts and cost lines in a new preview window; a print
// tells the user of its own failure.
void IspisSastavnice(int sastavnica, const QString &nazivArtikla);

} // namespace velto::production
