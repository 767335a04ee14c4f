/*
 * Prints payment orders and slips in two ways: one stored payment, picked by its key, goes
 * straight to the printer through printOrder, and a range of numbers and dates goes through
 * printToPreview. The orders and the slips for outgoing invoices share one selection and differ
 * only in layout and caption.
 */
#include "reports/prints/paymentorderprint.h"

#include "reports/engine/selection.h"
#include "reports/limits/invoicebooklimitsdialog.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportsteps.h"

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
    // There is no preview to close, so the failure is told directly instead of through a call that
    // also looks after a window.
    if (failure)
        tellReportFailure(*failure);
}

} // namespace

void IspisVirmana(int sifra)
{
    // IspisVirmanaOdDo uses this layout as well, so a change to ura_virman.rpt shows in both
    // prints.
    printOrder("ura_virman.rpt", keySelection(QStringLiteral("PLACANJA"), {{"Sifra", sifra}}));
}

void IspisVirmanaZaVlastituPotrosnju(int sifra)
{
    // These payments have a table of their own: the same number in PLACANJA is another payment.
    printOrder("ura_vp_virman.rpt", keySelection(QStringLiteral("PLACANJA_VP"), {{"Sifra", sifra}}));
}

// A payment must meet all the conditions, limits included: with entries 10 to 20 and the dates of
// January, entry 15 paid in February is left out.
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

QString selekcijaNaloga(const IzlazniRacuniZaNalog &r)
{
    QString formula = QStringLiteral("{RACUNI.SKLADISTE}=%1").arg(r.skladiste);
    // Without a book the condition is left out altogether, as a comparison with 0 would look for a
    // book numbered 0.
    if (r.ira != 0)
        formula += QStringLiteral(" AND {RACUNI.IRA}=%1").arg(r.ira);
    // The arg calls belong to the literal alone and leave the text already in formula untouched.
    // For warehouse 1, book 0 and year 2024 the result begins {RACUNI.SKLADISTE}=1 AND
    // {RACUNI.GODINA}=2024.
    return formula
        + QStringLiteral(" AND {RACUNI.GODINA}=%1 AND {RACUNI.BROJ RACUNA}>=%2 AND {RACUNI.BROJ RACUNA}<=%3"
                         " AND {RACUNI.DATUM}>=DATE(%4) AND {RACUNI.DATUM}<=DATE(%5)")
              .arg(r.godina)
              .arg(r.brojOd)
              .arg(r.brojDo)
              .arg(r.datumOdCR, r.datumDoCR);
}

void IspisVirmanaIzlaznihRacuna(const IzlazniRacuniZaNalog &racuni)
{
    const QString caption = QStringLiteral("Ispis virmana za izlazne račune");
    printToPreview(QStringLiteral("ira_virman.rpt"), caption, selekcijaNaloga(racuni), caption);
}

// No book is cleared here: the slips cover every book only when the caller leaves ira at 0.
void IspisUplatnicaIzlaznihRacuna(const IzlazniRacuniZaNalog &racuni)
{
    const QString caption = QStringLiteral("Ispis uplatnica za maloprodajne izlazne račune");
    printToPreview(QStringLiteral("ira_uplatnica.rpt"), caption, selekcijaNaloga(racuni), caption);
}

} // namespace velto::reports
