/*
 * Prints payment orders and slips by pairing a report layout with a selection formula over the
 * stored records. A single payment goes through the report control step by step, while invoice
 * ranges share selekcijaNaloga and go to a preview.
 */
#include "reports/paymentorderprint.h"

#include "reports/printparts.h"
#include "reports/reportcontrol.h"
#include "reports/reportsteps.h"
#include "reports/selection.h"

namespace velto::reports {

void IspisVirmana(int sifra)
{
    ReportControl &control = reportControl();
    // A failure in a step comes back as a value and is told to the user below, so the caller sees
    // a normal return.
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

QString selekcijaNaloga(const IzlazniRacuniZaNalog &r)
{
    QString formula = QStringLiteral("{RACUNI.SKLADISTE}=%1").arg(r.skladiste);
    // Book 0 adds no condition: warehouse 1 and year 2024 give "{RACUNI.SKLADISTE}=1 AND
    // {RACUNI.GODINA}=2024" and so on. Both ends of the number and date ranges are included.
    if (r.ira != 0)
        formula += QStringLiteral(" AND {RACUNI.IRA}=%1").arg(r.ira);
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

void IspisUplatnicaIzlaznihRacuna(const IzlazniRacuniZaNalog &racuni)
{
    const QString caption = QStringLiteral("Ispis uplatnica za maloprodajne izlazne račune");
    // The book is not cleared here, so a caller wanting slips of every book must leave ira at 0.
    printToPreview(QStringLiteral("ira_uplatnica.rpt"), caption, selekcijaNaloga(racuni), caption);
}

} // namespace velto::reports
