/*
 * Prints three stock-taking reports through one helper: a posted count, the count in progress and
 * the count list. Each entry point chooses a layout, a caption and a selection formula, and the
 * helper runs the steps on the shared report control. The year comes from the program state at the
 * moment of the call.
 */
#include "reports/prints/stocktakingprints.h"

#include "reports/engine/selection.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "state/programstate.h"

namespace velto::reports {

namespace {

// Lines with book and counted quantity 0 tell nothing of the count.
QString countedLines(const QString &table)
{
    // The text begins with " AND ", so it must follow a complete condition. The table name
    // replaces both markers. A line with book quantity 0 and counted 3 stays, as does one with 5
    // and 0; only 0 and 0 drops out.
    return QStringLiteral(" AND ({%1.KNJIZNO_KOLICINA}<>0 OR {%1.STVARNO_KOLICINA}<>0)").arg(table);
}

// One print without a subreport, or with one when subreport is named.
void printStocktaking(const QString &file, const QString &selection, const QString &caption, int odrediste,
                      const QString &subreport = QString())
{
    ReportControl &control = reportControl();
    // Null unless a preview was opened, and null again if that window is deleted; endPrint
    // receives it in either case.
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        control.setSelectionFormula(selection);
        if (odrediste == PreviewDestination)
            preview = openPreview(control, caption);
        control.setReportFileName(reportFile(file));
        control.setDestination(odrediste);
        // The subreport gets the same formula as the main report, so both cover the same lines,
        // including the filter on zero quantities.
        if (!subreport.isEmpty())
            setSubreport(control, subreport, selection);
        runReport(control);
    });
    endPrint(failure, preview, FailedPreview::ClosesUnlessStopped);
}

} // namespace

QString stocktakingSelection(int skladiste, int godina, int broj)
{
    return keySelection(QStringLiteral("STAVKE_INVENTURA"),
                        {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ_INVENTURE", broj}})
           + countedLines(QStringLiteral("STAVKE_INVENTURA"));
}

// Here Multiuser_sifra takes the place of the stock-taking number, so the rows are those kept
// under the given code in that warehouse and year.
QString stocktakingInProgressSelection(int skladiste, int godina, int multiuserSifra)
{
    return keySelection(QStringLiteral("STAVKE_INVENTURE_U_RADU"),
                        {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"Multiuser_sifra", multiuserSifra}})
           + countedLines(QStringLiteral("STAVKE_INVENTURE_U_RADU"));
}

// Unlike the two selections above, this one adds no condition on quantities, so lots with quantity
// 0 also pass the formula.
QString countListSelection(int skladiste, int godina)
{
    return keySelection(QStringLiteral("NABAVE"), {{"SKLADISTE", skladiste}, {"GODINA", godina}});
}

// Of the three prints this is the one with a subreport; the others leave that argument empty and
// the helper skips the step.
void IspisInventure(int skladiste, int broj, int odrediste)
{
    printStocktaking(QStringLiteral("inventura.rpt"), stocktakingSelection(skladiste, state().GodinaKnjizenja, broj),
                     QStringLiteral("Ispis inventure br. %1").arg(broj), odrediste,
                     QStringLiteral("inventura_porez.rpt"));
}

void IspisInventureURadu(int skladiste, int odrediste)
{
    // The stock-taking gets its number only when it is posted.
    printStocktaking(QStringLiteral("inventura_pr.rpt"),
                     stocktakingInProgressSelection(skladiste, state().GodinaKnjizenja, state().MultiuserSifra),
                     QStringLiteral("Ispis inventure u radu"), odrediste);
}

void IspisInventurneListe(int skladiste, int odrediste)
{
    // The count list of the warehouse's lots in the year being posted.
    printStocktaking(QStringLiteral("inv_l.rpt"), countListSelection(skladiste, state().GodinaKnjizenja),
                     QStringLiteral("Ispis inventure br. - inventurna lista skladišta %1").arg(skladiste), odrediste);
}

} // namespace velto::reports
