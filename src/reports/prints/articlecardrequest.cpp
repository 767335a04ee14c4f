#include "reports/prints/articlecardrequest.h"

#include "reports/limits/reportlimits.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"

#include <QPointer>

namespace velto::reports {

QString articleCardSelection(int godina, int skladiste, int artikal, const QDate &od, const QDate &doDana)
{
    return QStringLiteral("{KARTICA_ARTIKLA.GODINA}=%1 AND {KARTICA_ARTIKLA.SKLADISTE}=%2 AND "
                          "{KARTICA_ARTIKLA.ARTIKAL}=%3 AND {KARTICA_ARTIKLA.DATUM}>=DATE(%4) AND "
                          "{KARTICA_ARTIKLA.DATUM}<=DATE(%5)")
        .arg(godina)
        .arg(skladiste)
        .arg(artikal)
        .arg(datumCR(od), datumCR(doDana));
}

ReportRequest articleCardRequest(int godina, int skladiste, int artikal, const QString &artikalTekst,
    const QDate &od, const QString &odTekst, const QDate &doDana, const QString &doTekst)
{
    ReportRequest request;
    request.name = QStringLiteral("kart_art.rpt");
    // A quote in the article's name is doubled, as the formula's text
    // keeps it.
    QString naziv = artikalTekst;
    naziv.replace(QStringLiteral("'"), QStringLiteral("''"));
    request.formulas << QStringLiteral("NASLOV= 'Kartica artikla %1 od %2 do %3'").arg(naziv, odTekst, doTekst);
    request.selection = articleCardSelection(godina, skladiste, artikal, od, doDana);
    return request;
}

void IspisKarticeArtikla(const ReportRequest &request, int odrediste)
{
    ReportControl &control = reportControl();
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        control.setFormula(0, request.formulas.value(0));
        control.setSelectionFormula(request.selection);
        if (odrediste == PreviewDestination)
            preview = openPreview(control, QStringLiteral("Kartica artikla"));
        control.setReportFileName(reportFile(request.name));
        control.setDestination(odrediste);
        runReport(control);
    });
    endPrint(failure, preview, FailedPreview::ClosesUnlessStopped);
}

} // namespace velto::reports
