#pragma once

#include "reports/engine/reportdata.h"

#include <QHash>
#include <QString>

namespace velto::reports {

// A document text with its marks filled: {NAME} is the named formula's
// value, else the field NAME of the first row (empty without rows);
// {NAME|format} shows the value in a column format ("date", "#,##0.00");
// {SUM(FIELD)|format} is the field summed over every row. Throws
// velto::Error for a field the data lacks.
QString fillPlaceholders(const QString &text, const QHash<QString, QString> &formulas, const ReportData &data);

} // namespace velto::reports
