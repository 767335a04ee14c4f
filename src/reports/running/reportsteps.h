#pragma once

#include "reports/engine/reporterror.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// The steps every document print runs on the report control, in order:
// the company database and its password, the formulas and selection
// emptied, the preview window, the run with the page zoom, and telling the
// user of a failure.
namespace velto::reports {

class ReportControl;
class ReportPreviewWindow;

// Print destination: 0 = a new preview window; any other value is handed
// to the report control (1 = the printer).
constexpr int PreviewDestination = 0;

// The path of a report file of the program folder ("racun.rpt").
QString reportFile(const QString &name);
bool reportFileExists(const QString &name);

// The open company database, its password after a line feed, formula
// entry 0 and the selection formula emptied.
void handOverDatabase(ReportControl &control);

// A new preview window with this caption, shown beside the others and
// handed to the control as the window the report is drawn in.
ReportPreviewWindow *openPreview(ReportControl &control, const QString &caption);

// Runs the report to the destination, then sets the page zoom.
void runReport(ReportControl &control);

// Runs a print's steps under the hourglass and gives back what failed, as
// the report engine numbers it; the pointer is back when it returns.
std::optional<ReportError> runPrintSteps(const std::function<void()> &steps);

// Tells the user: "Izrada izvještaja je prekinuta." for a stopped run,
// else the error's description.
void tellReportFailure(const ReportError &error);

} // namespace velto::reports
