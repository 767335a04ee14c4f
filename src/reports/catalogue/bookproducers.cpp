/*
 * Prints two kinds of report through the report control, each as a run of steps inside
 * runPrintSteps. A failure comes back from there as a value, goes to endPrint together with the
 * preview window, and makes the producer return false. In both, the database is handed over first,
 * and the preview is opened before the destination is set to it and the report is run.
 */
#include "reports/catalogue/bookproducers.h"

#include "db/database.h"
#include "reports/catalogue/reportproducers.h"
#include "reports/prints/bookprints.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "state/programstate.h"

namespace velto::reports {

namespace {

// The currency goes into formula entry 1, emptied again after the run so
// that no later report reads it.
constexpr int valutaFormula = 1;

// Needs the limits "do" and "godina" in the run, as both lookups are dereferenced without a null
// test. The first is named again at registration, the second belongs to programLimits().
bool printBook(const ReportRun &run)
{
    const QString layout = izgledKnjige(run.row.layout, run.limits.find(QStringLiteral("do"))->value.toDate());
    const int godina = run.limits.find(QStringLiteral("godina"))->value.toInt();
    ReportControl &control = reportControl();
    // Declared outside the steps so that endPrint still reaches the window after a later step has
    // failed. A QPointer turns null by itself if the window is deleted meanwhile.
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        control.setFormula(0, quotedFormula(QStringLiteral("NASLOV"), run.title));
        control.setFormula(valutaFormula,
            quotedFormula(QStringLiteral("VALUTA"), valutaGodine(godina, state().DomacaValuta)));
        control.setSelectionFormula(run.selection);
        preview = openPreview(control, run.caption);
        control.setReportFileName(reportFile(layout));
        control.setDestination(PreviewDestination);
        runReport(control);
    });
    // Stands after the steps, not among them, so that a failure returned by them does not skip it.
    control.setFormula(valutaFormula, QString());
    endPrint(failure, preview, FailedPreview::ClosesUnlessStopped);
    return !failure;
}

bool printFixedAssets(const ReportRun &run)
{
    ReportControl &control = reportControl();
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        preview = openPreview(control, run.caption);
        db::Database db(state().PutanjaBaze);
        const PopisImovine popis = popisDugotrajneImovine(db, state().GodinaKnjizenja);
        // Selection and layout both come from the list found for the year; the row's own layout
        // and selection are not read here.
        control.setSelectionFormula(popis.selection);
        control.setReportFileName(reportFile(popis.layout));
        control.setDestination(PreviewDestination);
        runReport(control);
    });
    endPrint(failure, preview, FailedPreview::ClosesUnlessStopped);
    return !failure;
}

} // namespace

void registerBookProducers()
{
    registerReportProducer(QStringLiteral("knjiga_racuna"), &printBook, { QStringLiteral("do") });
    registerReportProducer(QStringLiteral("popis_dugotrajne_imovine"), &printFixedAssets);
}

} // namespace velto::reports
