#pragma once

#include "reports/engine/recordset.h"

#include <QString>

#include <functional>

// The reports of the partners' lists and cards, laid out from rows the
// caller reads.
namespace velto::ledgers {

// The rows laid out by the layout file in a new report window under the
// caption, the title in NASLOV. A failure is told, and takes the window
// away unless the run was stopped.
void prikaziIzvjestajPartnera(const QString &file, const QString &caption, const QString &naslov,
    const std::function<reports::Recordset()> &rows);

} // namespace velto::ledgers
