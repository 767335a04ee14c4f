/*
 * Prints a bill of materials through the report control and a work-order preparation through the
 * report viewer. Both do their work as steps inside runPrintSteps, which hands a failure back as a
 * value, and both pass that value to endPrint, so the callers need no error handling of their own.
 * The bill report is given the database and a selection, while the preparation report is given
 * finished rows.
 */
#include "production/billprint.h"

#include "production/preparation.h"
#include "reports/running/reportviewerwindow.h"

#include "reports/engine/selection.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"

namespace velto::production {

void IspisSastavnice(int sastavnica, const QString &nazivArtikla)
{
    reports::ReportControl &control = reports::reportControl();
    // Declared outside the steps so that endPrint still has the window when a later step fails. A
    // QPointer turns null when its window is destroyed, so it does not dangle if the preview is
    // closed meanwhile.
    QPointer<reports::ReportPreviewWindow> preview;
    const std::optional<reports::ReportError> failure = reports::runPrintSteps([&] {
        reports::handOverDatabase(control);
        control.setSelectionFormula(
            reports::keySelection(QStringLiteral("SASTAVNICE"), { { "SIFRA_SASTAVNICE", sastavnica } }));
        preview = reports::openPreview(control, QStringLiteral("Izvještaj : Sastavnica za ") + nazivArtikla);
        control.setReportFileName(reports::reportFile(QStringLiteral("sastavn.rpt")));
        control.setDestination(reports::PreviewDestination);
        // The subreport gets its own selection on the same bill number; the one set above names
        // SASTAVNICE, not the table of the cost lines.
        reports::setSubreport(control, QStringLiteral("sastavn_trosk"),
            reports::keySelection(
                QStringLiteral("STAVKE_SASTAVNICA_TROSKOVI"), { { "SIFRA_SASTAVNICE", sastavnica } }));
        reports::runReport(control);
    });
    reports::endPrint(failure, preview, reports::FailedPreview::ClosesUnlessStopped);
}

namespace {

// Values follow the headings by position, so a column has to be added in both places. An empty
// list still gives the headings.
reports::Recordset rowsOf(const QList<PripremaRed> &rows)
{
    reports::Recordset set { { QStringLiteral("Šifra"), QStringLiteral("Naziv"), QStringLiteral("Količina") }, {} };
    for (const PripremaRed &row : rows)
        set.rows.append({ row.sifra, row.naziv, row.kolicina });
    return set;
}

} // namespace

void IspisPripremeZaRadniNalog(const PripremaZaRadniNalog &priprema)
{
    const std::optional<reports::ReportError> failure = reports::runPrintSteps([&] {
        reports::ReportViewerWindow *window = reports::ReportViewerWindow::create();
        reports::ViewerReport &report = window->openReport(QStringLiteral("r_nalog_priprema.rpt"));
        report.setData(rowsOf(priprema.materijali));
        report.setSubreportData(QStringLiteral("r_nalog_priprema1.rpt"), rowsOf(priprema.proizvodi));
        window->setWindowTitle(QStringLiteral("Ispis pripreme za radni nalog"));
        window->showReport();
    });
    // The viewer window was created inside the steps and is not handed over, hence the null; after
    // a failure it is left open.
    reports::endPrint(failure, nullptr, reports::FailedPreview::Stays);
}

} // namespace velto::production
