#include "production/billprint.h"

#include "reports/printparts.h"
#include "reports/reportcontrol.h"
#include "reports/reportpreviewwindow.h"
#include "reports/reportsteps.h"
#include "reports/selection.h"

namespace velto::production {

void IspisSastavnice(int sastavnica, const QString &nazivArtikla)
{
    reports::ReportControl &control = reports::reportControl();
    QPointer<reports::ReportPreviewWindow> preview;
    const std::optional<reports::ReportError> failure = reports::runPrintSteps([&] {
        reports::handOverDatabase(control);
        control.setSelectionFormula(
            reports::keySelection(QStringLiteral("SASTAVNICE"), { { "SIFRA_SASTAVNICE", sastavnica } }));
        preview = reports::openPreview(control, QStringLiteral("Izvještaj : Sastavnica za ") + nazivArtikla);
        control.setReportFileName(reports::reportFile(QStringLiteral("sastavn.rpt")));
        control.setDestination(reports::PreviewDestination);
        reports::setSubreport(control, QStringLiteral("sastavn_trosk"),
            reports::keySelection(
                QStringLiteral("STAVKE_SASTAVNICA_TROSKOVI"), { { "SIFRA_SASTAVNICE", sastavnica } }));
        reports::runReport(control);
    });
    reports::endPrint(failure, preview, reports::FailedPreview::ClosesUnlessStopped);
}

} // namespace velto::production
