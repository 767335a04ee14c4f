#pragma once

#include "reports/running/viewerreport.h"

#include <QWidget>

#include <optional>

class QScrollArea;

namespace velto::reports {

class ReportView;

// "FormReport": the window of a report that its caller feeds with
// recordsets it built itself. A child window of the main window, one per
// report, filled by its viewer; it stays open until the user closes it.
// The caller opens the layout (openReport), sets the report up through
// crReport, sets the caption and hands the report to the viewer
// (showReport).
class ReportViewerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ReportViewerWindow(QWidget *parent = nullptr);

    // A new window, shown as a child of the main window over its whole
    // inner area.
    static ReportViewerWindow *create();

    // Opens the layout file of the program folder into crReport; throws
    // ReportError.
    ViewerReport &openReport(const QString &fileName, int option = 1);

    // Shows crReport in the viewer; throws ReportError.
    void showReport();

    std::optional<ViewerReport> crReport;
    ReportView *const CRViewer1;

private:
    QScrollArea *m_scroll;
};

} // namespace velto::reports
