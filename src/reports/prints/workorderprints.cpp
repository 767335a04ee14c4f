/*
 * Sends work orders to the shared report control, either posted ones by warehouse, year and number
 * or the one in progress by multiuser codes. Both prints follow the same path: hand over the
 * database, set the main selection, open a preview if wanted, name the layout, set up the
 * subreport and run. The steps run inside runPrintSteps, whose failure goes to endPrint once they
 * have stopped.
 */
#include "reports/prints/workorderprints.h"

#include "reports/engine/selection.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "state/programstate.h"

namespace velto::reports {

// Main report and subreport share these three keys and differ only in the table name, so the cost
// lines printed belong to the same order as its items.
QString workOrderSelection(const QString &table, int skladiste, int godina, int broj)
{
    return keySelection(table, {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ_RADNOG_NALOGA", broj}});
}

void IspisRadnogNaloga(int skladiste, int broj, int odrediste)
{
    const int godina = state().GodinaKnjizenja;
    ReportControl &control = reportControl();
    // The steps fill this pointer by reference, and endPrint reads it afterwards. It stays null
    // for a printer, and turns null if the window is destroyed meanwhile.
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        // Has to come while no subreport is named, because the control stores a selection with
        // whichever report is being addressed.
        control.setSelectionFormula(
            workOrderSelection(QStringLiteral("STAVKE_RADNIH_NALOGA"), skladiste, godina, broj));
        // The window must exist before the run: the control refuses destination 0 when its parent
        // is not a preview window.
        if (odrediste == PreviewDestination)
            preview = openPreview(control, QStringLiteral("Ispis radnog naloga br. %1").arg(broj));
        control.setReportFileName(reportFile(QStringLiteral("r_nalog.rpt")));
        control.setDestination(odrediste);
        setSubreport(control, QStringLiteral("r_nalog_troskovi"),
                          workOrderSelection(QStringLiteral("STAVKE_RADNIH_NALOGA_TROSKOVI"), skladiste, godina, broj));
        runReport(control);
    });
    endPrint(failure, preview, FailedPreview::ClosesUnlessStopped);
}

void IspisRadnogNalogaUIzradi(int odrediste)
{
    ReportControl &control = reportControl();
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        control.setSelectionFormula(
            keySelection(QStringLiteral("STAVKE_RADNIH_NALOGA_PRIVREMENO"), {{"Multiuser_sifra", state().MultiuserSifra}}));
        // The work order gets its number only when it is posted.
        if (odrediste == PreviewDestination)
            preview = openPreview(control, QStringLiteral("Ispis radnog naloga u izradi"));
        control.setReportFileName(reportFile(QStringLiteral("r_nalog_p.rpt")));
        // The products are the temporary receiving-note lines under the
        // production code, apart from the instance's own receiving notes.
        setSubreport(control, QStringLiteral("r_nalog_p1.rpt"),
                          QStringLiteral("{STAVKE_PRIMKE_PRIVREMENO.Multiuser_sifra}=%1")
                              .arg(state().MultiuserSifraProizvodnje),
                          true);
        // setSubreport has already cleared the subreport name; the destination belongs to the
        // whole run in any case, not to one report.
        control.setDestination(odrediste);
        runReport(control);
    });
    endPrint(failure, preview, FailedPreview::ClosesUnlessStopped);
}

} // namespace velto::reports
