#include "reports/paymentorderprint.h"

#include "reports/reportcontrol.h"
#include "reports/reportsteps.h"

namespace velto::reports {

void IspisVirmana(int sifra)
{
    ReportControl &control = reportControl();
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        control.setSelectionFormula(QStringLiteral("{PLACANJA.Sifra}=%1").arg(sifra));
        control.setReportFileName(reportFile(QStringLiteral("ura_virman.rpt")));
        control.setDestination(1);
        runReport(control);
    });
    if (failure)
        tellReportFailure(*failure);
}

} // namespace velto::reports
