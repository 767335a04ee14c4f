#pragma once

#include "reports/engine/layout.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/reportpages.h"

#include <QHash>
#include <QList>
#include <QString>

// Shelf labels and declarations: every row of the data one label, the
// labels in rows across the page from its top left, as many to a page as
// fit.
namespace velto::reports {

// Throws velto::Error when a text or the barcode names a field the data
// lack.
QList<ReportPage> layOutLabels(const ReportLayout &layout, const QHash<QString, QString> &formulas,
                               const ReportData &data);

} // namespace velto::reports
