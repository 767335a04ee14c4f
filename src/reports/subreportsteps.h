#pragma once

#include "reports/reporterror.h"

#include <QPointer>
#include <QString>

#include <optional>

// What the document prints with subreports add to the steps of the report
// call: a subreport handed its data, and the end of a print that failed.
namespace velto::reports {

class ReportControl;
class ReportPreviewWindow;

// Names the subreport, hands it the company database, its password and its
// selection (and empties its formula entry 0 when asked), then addresses
// the main report again.
void handOverSubreport(ReportControl &control, const QString &name, const QString &selection,
                       bool emptyFormula = false);

// Whether a failed print takes its preview window away.
enum class FailedPreview { Stays, ClosesUnlessStopped };

// After a failure: the main report is addressed again, so that a failure
// while a subreport was named does not reach the next print; the preview
// window goes as asked and the user is told. Nothing when nothing failed.
void endPrint(const std::optional<ReportError> &failure, const QPointer<ReportPreviewWindow> &preview,
              FailedPreview onFailure);

} // namespace velto::reports
