/*
 * Prints the invoice-delivery note and the delivery note of a posted invoice through one function,
 * with a DeliveryPrint record holding what differs. The sums are read first, then the report
 * control gets the database, the formulas, the line selection, the layout and the subreport, and
 * the report runs. A failure comes back from runPrintSteps as a value and goes to endPrint.
 */
#include "reports/prints/invoicedeliveryprints.h"

#include "db/database.h"
#include "reports/prints/invoicesums.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "state/programstate.h"

namespace velto::reports {

namespace {

// What tells the two prints apart: the caption, the subreport of the
// lines and the layout by whether some line has a discount.
struct DeliveryPrint
{
    // Ends in a blank, since the invoice number is appended directly.
    QString caption;
    QString linesSubreport;
    QString withDiscount;
    QString withoutDiscount;
};

void printInvoiceDelivery(const DeliveryPrint &print, int skladiste, int ira, int godina, int broj, int odrediste)
{
    ReportControl &control = reportControl();
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        db::Database db(state().PutanjaBaze);
        // An invoice that is not there stops the print before anything is
        // handed over or shown.
        const InvoiceSums sums = readInvoiceSums(db, skladiste, ira, godina, broj);
        handOverDatabase(control);
        control.setFormula(0, quotedFormula(QStringLiteral("DodatniTekst"), state().DodatniTekst));
        control.setFormula(1, quotedFormula(QStringLiteral("IznosSlovima"), amountInWords(sums.amountToPay)));
        // One selection serves both the main report and its lines subreport, so the two cannot
        // show different invoices.
        const QString lines = invoiceLineSelection(skladiste, ira, godina, broj);
        control.setSelectionFormula(lines);
        if (odrediste == PreviewDestination)
            preview = openPreview(control, print.caption + QString::number(broj));
        control.setReportFileName(reportFile(sums.discount ? print.withDiscount : print.withoutDiscount));
        control.setDestination(odrediste);
        setSubreport(control, print.linesSubreport, lines);
        runReport(control);
        // Empties slot 1 again, as later prints use the same control and this invoice's amount in
        // words must not reach them.
        control.setFormula(1, QString());
    });
    endPrint(failure, preview, FailedPreview::ClosesUnlessStopped);
}

} // namespace

void IspisRacunaOtpremnice(int skladiste, int ira, int godina, int broj, int odrediste)
{
    static const DeliveryPrint print{QStringLiteral("Ispis računa-otpremnice br. "), QStringLiteral("racun_p.rpt"),
                                     QStringLiteral("rac_otpr.rpt"), QStringLiteral("BezRabata_rac_otpr.rpt")};
    printInvoiceDelivery(print, skladiste, ira, godina, broj, odrediste);
}

void IspisOtpremnice(int skladiste, int ira, int godina, int broj, int odrediste)
{
    // Both layouts are the same file, so the discount has no effect on this print.
    static const DeliveryPrint print{QStringLiteral("Ispis otpremnice br. "), QStringLiteral("Racun_p.rpt"),
                                     QStringLiteral("otprem.rpt"), QStringLiteral("otprem.rpt")};
    printInvoiceDelivery(print, skladiste, ira, godina, broj, odrediste);
}

} // namespace velto::reports
