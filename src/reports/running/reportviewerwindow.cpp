/*
 * Shows a report its caller prepares in crReport: openReport fills it, the caller sets it up, and
 * showReport makes the pages and passes them to the view. The view fills the window without
 * margins.
 */
#include "reports/running/reportviewerwindow.h"

#include "reports/engine/reporterror.h"
#include "reports/running/reportview.h"
#include "state/childwindows.h"

#include <QBoxLayout>
#include <QScrollArea>

namespace velto::reports {

ReportViewerWindow::ReportViewerWindow(QWidget *parent)
    : QWidget(parent)
    , CRViewer1(new ReportView)
    , m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("FormReport"));
    setWindowTitle(QStringLiteral("FormReport"));
    CRViewer1->setObjectName(QStringLiteral("CRViewer1"));
    m_scroll->setWidget(CRViewer1);
    m_scroll->setAlignment(Qt::AlignHCenter);
    // The viewer fills the window whatever its size.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

ReportViewerWindow *ReportViewerWindow::create()
{
    auto *window = new ReportViewerWindow;
    showChildWindow(window);
    return window;
}

ViewerReport &ReportViewerWindow::openReport(const QString &fileName, int option)
{
    // Replaces a report opened earlier, so references returned by previous calls are no longer
    // valid.
    crReport.emplace(ViewerReport::open(fileName, option));
    return *crReport;
}

void ReportViewerWindow::showReport()
{
    // Without openReport there is nothing to make, which is reported as an error instead of
    // reading an empty optional.
    if (!crReport)
        throw ReportError(ReportError::BadSetting, QStringLiteral("Prozoru izvještaja nije zadan izvještaj."));
    CRViewer1->setReport(crReport->make());
}

} // namespace velto::reports
