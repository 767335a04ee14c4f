#include "reports/paymentorderprint.h"

#include "reports/reportcontrol.h"
#include "reports/reportsteps.h"
#include "reports/selection.h"

namespace velto::reports {

void IspisVirmana(int sifra)
{
    ReportControl &control = reportControl();
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        control.setSelectionFormula(keySelection(QStringLiteral("PLACANJA"), {{"Sifra", sifra}}));
        control.setReportFileName(reportFile(QStringLiteral("ura_virman.rpt")));
        control.setDestination(1);
        runReport(control);
    });
    if (failure)
        tellReportFailure(*failure);
}

} // namespace velto::reports
