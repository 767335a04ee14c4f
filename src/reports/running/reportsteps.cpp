/*
 * Each helper carries out one stage of a print on the ReportControl it is given, and runPrintSteps
 * wraps the sequence so that a thrown error comes back as a value for tellReportFailure. The
 * database and the preview window have to be handed over before runReport, which starts the run at
 * once.
 */
#include "reports/running/reportsteps.h"

#include "kit/busycursor.h"
#include "kit/messages.h"
#include "reports/engine/layoutfolder.h"
#include "reports/engine/reporterror.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QFileInfo>

namespace velto::reports {

QString reportFile(const QString &name)
{
    return layoutFileIn(layoutFolder(), name);
}

bool reportFileExists(const QString &name)
{
    return QFileInfo(reportFile(name)).isFile();
}

void handOverDatabase(ReportControl &control)
{
    control.setDataFile(0, state().PutanjaBaze.text());
    control.setPassword(QChar(10) + state().PasswordBaze);
    control.setFormula(0, QString());
    control.setSelectionFormula(QString());
}

ReportPreviewWindow *openPreview(ReportControl &control, const QString &caption)
{
    auto *window = new ReportPreviewWindow;
    window->setWindowTitle(caption);
    control.setParentWindow(window);
    showChildWindow(window);
    control.setWindowLeft(0);
    control.setWindowTop(0);
    // Height and width are taken only after the window is shown, as showing it can change its
    // size.
    control.setWindowHeight(window->height());
    control.setWindowWidth(window->width());
    return window;
}

void runReport(ReportControl &control)
{
    control.setAction(1);
    control.pageZoom(state().ReportZoom > 0 ? state().ReportZoom : 100);
}

std::optional<ReportError> runPrintSteps(const std::function<void()> &steps)
{
    kit::BusyCursor busy;
    try {
        steps();
    } catch (const ReportError &error) {
        // Caught ahead of the general Error so that it keeps its own number; other errors are
        // numbered BadSetting, with message and detail kept.
        return error;
    } catch (const Error &error) {
        return ReportError(ReportError::BadSetting, error.message(), error.detail());
    }
    return std::nullopt;
}

void tellReportFailure(const ReportError &error)
{
    if (error.number() == ReportError::Stopped)
        kit::inform(nullptr, QStringLiteral("Izrada izvještaja je prekinuta."));
    else
        kit::inform(nullptr, error.description(), QMessageBox::Critical);
}

} // namespace velto::reports
