/*
 * Runs a partner report from row reading to display and handles its failure. The rows are read
 * before the window is created, so a failed read leaves no empty window behind.
 */
#include "ledgers/partnerreport.h"

#include "reports/running/printparts.h"
#include "reports/running/reportsteps.h"
#include "reports/running/reportviewerwindow.h"

#include <QPointer>

namespace velto::ledgers {

void prikaziIzvjestajPartnera(const QString &file, const QString &caption, const QString &naslov,
    const std::function<reports::Recordset()> &rows)
{
    QPointer<reports::ReportViewerWindow> window;
    const std::optional<reports::ReportError> failure = reports::runPrintSteps([&] {
        const reports::Recordset data = rows();
        window = reports::ReportViewerWindow::create();
        window->setWindowTitle(caption);
        reports::ViewerReport &report = window->openReport(file);
        report.setFormulaField(QStringLiteral("NASLOV"), reports::quotedText(naslov));
        report.setData(data);
        window->showReport();
    });
    if (!failure)
        return;
    // The pointer is null when rows() failed before the window existed, or when the window was
    // deleted during the run.
    if (window && failure->number() != reports::ReportError::Stopped)
        window->close();
    reports::tellReportFailure(*failure);
}

} // namespace velto::ledgers
