/*
 * Prints an invoice in two stages: planInvoicePrint reads the database and settles layout, amount
 * and vehicle, then IspisRacuna hands the plan to the report control. invoiceReportFile may still
 * put another layout name into the plan, and the choice of the payment subreport afterwards reads
 * that name. Planning comes before the first setting on the control, so a missing invoice stops
 * the print with nothing handed over.
 */
#include "reports/prints/invoiceprint.h"

#include "db/database.h"
#include "reports/engine/selection.h"
#include "reports/prints/invoicelinedata.h"
#include "reports/prints/invoicesums.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "state/programstate.h"

#include <QPointer>

namespace velto::reports {

namespace {

const QString noDiscount = QStringLiteral("BezRabata_");

QString paymentSelection(int skladiste, int ira, int godina, int broj)
{
    return keySelection(QStringLiteral("NAPLATA"),
                        {{"Skladište", skladiste}, {"IRA", ira}, {"Godina", godina}, {"Broj računa", broj}});
}

} // namespace

InvoicePrintPlan planInvoicePrint(db::Database &db, const InvoiceLayouts &layouts, int skladiste, int ira,
                                  int godina, int broj)
{
    const QVariantList key{skladiste, ira, godina, broj};
    const InvoiceSums sums = readInvoiceSums(db, skladiste, ira, godina, broj);
    InvoicePrintPlan plan;
    // Only terms 1 lead to the retail layout; every other value takes the wholesale one.
    plan.termsReportName = sums.uvjetProdaje == 1 ? layouts.maloprodajni : layouts.veleprodajni;
    plan.reportName = plan.termsReportName;
    // Book 2 with the layout racun.rpt looks for 2_racun.rpt and uses it only if that file exists.
    // The name is tested without the BezRabata_ prefix.
    const QString bookOwn = QString::number(ira) + u'_' + plan.reportName;
    if (reportFileExists(bookOwn))
        plan.reportName = bookOwn;

    // The lines are sorted by number, so of several vehicles the first on the invoice counts;
    // without a vehicle the empty value becomes 0.
    plan.vehicle = db.scalar(QStringLiteral("SELECT ARTIKLI_VOZILA.SIFRA FROM STAVKE_RACUNA"
                                            " INNER JOIN ARTIKLI_VOZILA ON ARTIKLI_VOZILA.SIFRA = STAVKE_RACUNA.SIFRA"
                                            " WHERE STAVKE_RACUNA.TIP_STAVKE = 'ART' AND STAVKE_RACUNA.SKLADISTE = ?"
                                            " AND STAVKE_RACUNA.IRA = ? AND STAVKE_RACUNA.GODINA = ?"
                                            " AND STAVKE_RACUNA.BROJ_RACUNA = ? ORDER BY STAVKE_RACUNA.RBR_STAVKE"),
                             key)
                       .toInt();
    if (plan.vehicle != 0)
        plan.reportName = layouts.zaVozilo;

    plan.amountToPay = sums.amountToPay;
    plan.discount = sums.discount;
    return plan;
}

QString invoiceReportFile(InvoicePrintPlan &plan, bool preview)
{
    if (plan.discount)
        return reportFile(plan.reportName);
    // Without a discount 2_racun.rpt needs BezRabata_2_racun.rpt; if a preview does not find it,
    // the plan falls back to racun.rpt and BezRabata_racun.rpt is used. A print to the printer
    // keeps its name unchecked.
    if (preview && !reportFileExists(noDiscount + plan.reportName))
        plan.reportName = plan.termsReportName;
    return reportFile(noDiscount + plan.reportName);
}

void IspisRacuna(int skladiste, int ira, int godina, int broj, int odrediste)
{
    ReportControl &control = reportControl();
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        db::Database db(state().PutanjaBaze);
        const InvoiceLayouts layouts{state().ReportMaloprodajnogRacuna, state().ReportVeleprodajnogRacuna,
                                     state().ReportRacunaZaVozilo};
        InvoicePrintPlan plan = planInvoicePrint(db, layouts, skladiste, ira, godina, broj);
        handOverDatabase(control);
        if (plan.vehicle != 0) {
            control.setReportFileName(reportFile(plan.reportName));
            setSubreport(control, QStringLiteral("podaci_vozila"),
                         QStringLiteral("{ARTIKLI_VOZILA.SIFRA}=%1").arg(plan.vehicle));
        }
        control.setFormula(0, quotedFormula(QStringLiteral("DodatniTekst"), state().DodatniTekst));
        // The text is already an expression of quoted pieces, so it is joined on as it stands;
        // quoting it again would turn the Chr(10) line breaks into plain text.
        control.setFormula(2, QStringLiteral("DodatniPodaci= ")
                                  + DodatniPodaciStavkiRacuna(db, skladiste, ira, godina, broj));
        control.setFormula(1, quotedFormula(QStringLiteral("IznosSlovima"), amountInWords(plan.amountToPay)));
        const QString lines = invoiceLineSelection(skladiste, ira, godina, broj);
        control.setSelectionFormula(lines);
        if (odrediste == PreviewDestination)
            preview = openPreview(control, QStringLiteral("Ispis računa br. %1").arg(broj));
        control.setReportFileName(invoiceReportFile(plan, odrediste == PreviewDestination));
        control.setDestination(odrediste);
        setSubreport(control, QStringLiteral("racun_p.rpt"), lines);
        // Must follow invoiceReportFile, whose fallback can bring the plain retail name back. A
        // book's own layout has another name and gets no payment selection.
        if (plan.reportName == layouts.maloprodajni)
            setSubreport(control, QStringLiteral("naplata_racuna"), paymentSelection(skladiste, ira, godina, broj));
        runReport(control);
        // Slots 1 and 2 hold this invoice's data and are emptied for the next print on the same
        // control; the delivery prints, for one, do not set slot 2 themselves.
        control.setFormula(1, QString());
        control.setFormula(2, QString());
    });
    // The preview window stays open whatever failed.
    endPrint(failure, preview, FailedPreview::Stays);
}

} // namespace velto::reports
