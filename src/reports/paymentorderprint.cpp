#include "reports/paymentorderprint.h"

#include "reports/invoicebooklimitsdialog.h"
#include "reports/printparts.h"
#include "reports/reportcontrol.h"
#include "reports/reportsteps.h"
#include "reports/selection.h"

namespace velto::reports {

namespace {

// The payment order of the one payment the selection picks, to the printer.
void printOrder(const char *layout, const QString &selection)
{
    ReportControl &control = reportControl();
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        control.setSelectionFormula(selection);
        control.setReportFileName(reportFile(QLatin1String(layout)));
        control.setDestination(1);
        runReport(control);
    });
    if (failure)
        tellReportFailure(*failure);
}

} // namespace

void IspisVirmana(int sifra)
{
    printOrder("ura_virman.rpt", keySelection(QStringLiteral("PLACANJA"), {{"Sifra", sifra}}));
}

void IspisVirmanaZaVlastituPotrosnju(int sifra)
{
    printOrder("ura_vp_virman.rpt", keySelection(QStringLiteral("PLACANJA_VP"), {{"Sifra", sifra}}));
}

void IspisVirmanaOdDo(const InvoiceBookLimits &limits)
{
    // The numbers name entries of the book chosen with them: another book's
    // entries of the same numbers are other invoices.
    printToPreview(QStringLiteral("ura_virman.rpt"), QString(),
                   QStringLiteral("{PLACANJA.URA}=%1 AND {PLACANJA.Redni broj knjige UFA}>=%2"
                                  " AND {PLACANJA.Redni broj knjige UFA}<=%3"
                                  " AND {PLACANJA.DATUM}>=DATE(%4) AND {PLACANJA.DATUM}<=DATE(%5)")
                       .arg(limits.knjiga)
                       .arg(limits.brojOd)
                       .arg(limits.brojDo)
                       .arg(limits.datumOdCR, limits.datumDoCR),
                   QStringLiteral("Ispis virmana za ulazne račune"));
}

} // namespace velto::reports
