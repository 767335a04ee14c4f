/*
 * Registers two producers that print by other means than the catalogue's usual run of a layout.
 * One opens a viewer window on rows read from the database, and the other hands over to a print
 * function of its own.
 */
#include "reports/catalogue/printproducers.h"

#include "db/database.h"
#include "reports/catalogue/reportproducers.h"
#include "reports/prints/stockstateprints.h"
#include "reports/prints/wholesaleinvoicerange.h"
#include "reports/running/printparts.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "reports/running/reportviewerwindow.h"
#include "state/programstate.h"

#include <QApplication>

namespace velto::reports {

namespace {

// The goods sent away by the transfers of the period, in the row's layout
// in a new viewer window under the run's title and caption.
bool showTransferRemovals(const ReportRun &run)
{
    const LimitValues &limits = run.limits;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        db::Database db(state().PutanjaBaze);
        const Recordset rows = odjavaArtikalaPoMeduskladisnicama(db, limits.find(QStringLiteral("skladiste"))->value.toInt(),
            limits.find(QStringLiteral("godina"))->value.toInt(), limits.find(QStringLiteral("od"))->value.toDate(),
            limits.find(QStringLiteral("do"))->value.toDate());
        // Created only after the rows are read, so a failed query leaves no empty window behind.
        ReportViewerWindow *window = ReportViewerWindow::create();
        ViewerReport &report = window->openReport(run.row.layout);
        report.setFormulaField(QStringLiteral("{@NASLOV}"), quotedText(run.title));
        report.setData(rows);
        window->setWindowTitle(run.caption);
        window->showReport();
    });
    // There is no preview window to pass on here, hence the null.
    endPrint(failure, nullptr, FailedPreview::Stays);
    return !failure;
}

} // namespace

void registerPrintProducers()
{
    // Passes nothing of the run on and reports true once the call returns.
    registerReportProducer(QStringLiteral("veleprodajni_racuni_od_do"), [](const ReportRun &) {
        IspisVeleprodajnihRacunaOdDo(QApplication::activeWindow());
        return true;
    });
    // Names the two limits the producer dereferences untested; "skladiste" and "godina" come from
    // programLimits().
    registerReportProducer(QStringLiteral("odjava_artikala_po_meduskladisnicama"), &showTransferRemovals,
        { QStringLiteral("od"), QStringLiteral("do") });
}

} // namespace velto::reports
