#pragma once

#include "reports/catalogue/cataloguerow.h"
#include "reports/catalogue/limitkinds.h"
#include "reports/catalogue/reportproducers.h"
#include "reports/engine/report.h"

// The one runner of the catalogue's reports.
namespace velto::reports {

// The row's texts filled from its limits (the caption is the title when
// the row has none). Throws velto::Error for a template the limits cannot
// fill.
ReportRun prepareRun(const CatalogueRow &row, const LimitValues &limits);

// What the report engine is asked: the layout, the title as NASLOV and the
// selection.
ReportRequest reportRequest(const ReportRun &run);

// Makes the row's report over the limits given, as its menu item does once
// they are asked, the warehouse and the year being posted added: the
// producer's, or the layout in a new preview window; a failure is told
// over the asking window. Whether it was made.
bool runOverLimits(const CatalogueRow &row, QWidget *asking, LimitValues limits);

// Runs the row as its menu item: shows its status text of asking, asks the
// limits of its kind, then, with
// the warehouse and the year being posted among them, shows the status
// text and makes the report: the producer's, or the layout in a new
// preview window. Limits that mark a choice are written in the
// transaction in which the report reads them. A row that cannot run is
// told with its problem, and nothing is asked.
void runCatalogueRow(const CatalogueRow &row, const LimitHooks &hooks = {});

} // namespace velto::reports
