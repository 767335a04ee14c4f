#pragma once

#include "reports/engine/report.h"
#include "reports/running/reportcontrol.h"

#include <QMap>
#include <QString>

#include <functional>
#include <memory>

namespace velto::reports {

// The layout of a report file. Throws ReportError: NoReportFile when there
// is no such file, BadLayout when it cannot be read (also when it is no
// regular file or is larger than its bound).
ReportLayout reportLayoutOf(const QString &path);

// Makes the report of a layout file from what the report control was
// handed: the main report's data file, formulas and selection, and the
// same for each subreport the layout names (a subreport without a data
// file of its own reads the main report's). Settings of subreports the
// layout does not name are left aside. A data file of the path of the
// building connection given is read over it; a report read whole runs
// the hook once every row is read, before the pages are laid out. A list
// or a document of its own rows to be shown may come back still being
// read (Report::reading) over a connection of its own or the building
// one, which the reading keeps until it ends; any other is read whole.
// Throws ReportError.
enum class Shown { WhenRead, WhileRead };
Report makeSourcedReport(const QString &layoutFile, const ReportSource &main,
                         const QMap<QString, ReportSource> &subreports, std::shared_ptr<db::Database> building = {},
                         const std::function<void()> &read = {}, Shown shown = Shown::WhenRead);

} // namespace velto::reports
