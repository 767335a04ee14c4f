#pragma once

#include "reports/catalogue/cataloguerow.h"

#include <QString>

#include <optional>

namespace velto::reports {

// What keeps a row of the catalogue from running, as the user is told it:
// its problem as written, a kind of limits or a producer not known, no
// layout and no producer, a subreport without its layout, a template its
// kind's limits cannot fill, a limit its producer reads that its kind
// does not always give. None when it can run.
std::optional<QString> rowProblem(const CatalogueRow &row);

} // namespace velto::reports
