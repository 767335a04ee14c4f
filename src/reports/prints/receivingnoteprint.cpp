/*
 * Prints one receiving note by driving the shared report control through a fixed run of steps. The
 * entry point without a year takes the year being posted and passes on to the one that has it. A
 * count of the note's dependent-cost rows comes first, because it decides both the layout and
 * whether a second subreport is set. The steps run inside runPrintSteps, and its result goes to
 * endPrint together with the preview window, if one was opened.
 */
#include "reports/prints/receivingnoteprint.h"

#include "db/database.h"
#include "reports/engine/selection.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "state/programstate.h"

namespace velto::reports {

namespace {

QString noteLineSelection(int skladiste, int godina, int broj)
{
    return keySelection(QStringLiteral("STAVKE_PRIMKI"),
                        {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ_PRIMKE", broj}});
}

// This table spells its number column with a space, "BROJ PRIMKE", while STAVKE_PRIMKI has
// BROJ_PRIMKE, so the two selections cannot share one list of keys.
QString dependentCostSelection(int skladiste, int godina, int broj)
{
    return keySelection(QStringLiteral("PRIMKE_ZAVISNI_TROSKOVI"),
                        {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ PRIMKE", broj}});
}

} // namespace

bool receivingNoteHasDependentCosts(db::Database &db, int skladiste, int godina, int broj)
{
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM PRIMKE_ZAVISNI_TROSKOVI"
                                    " WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
                     {skladiste, godina, broj})
               .toInt()
           != 0;
}

void IspisPrimke(int skladiste, int broj, int odrediste)
{
    IspisPrimkeGodine(skladiste, state().GodinaKnjizenja, broj, odrediste);
}

void IspisPrimkeGodine(int skladiste, int godina, int broj, int odrediste)
{
    ReportControl &control = reportControl();
    // Declared outside the steps so that endPrint can still reach the window when a later step
    // fails. It stays null when printing, and a QPointer turns null by itself if the window is
    // deleted meanwhile.
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        // Read before the control is touched.
        const bool costs = [&] {
            // This Database object lives only in the inner lambda, so it is gone before the
            // control is handed the database.
            db::Database db(state().PutanjaBaze);
            return receivingNoteHasDependentCosts(db, skladiste, godina, broj);
        }();
        handOverDatabase(control);
        const QString lines = noteLineSelection(skladiste, godina, broj);
        control.setSelectionFormula(lines);
        if (odrediste == PreviewDestination)
            preview = openPreview(control, QStringLiteral("Ispis primke br. %1").arg(broj));
        // The same flag picks the layout here and the costs subreport below; the two have to
        // change together.
        control.setReportFileName(
            reportFile(costs ? QStringLiteral("primka_k_zavisni.rpt") : QStringLiteral("primka_k.rpt")));
        control.setDestination(odrediste);
        setSubreport(control, QStringLiteral("PRIMKA_K_POREZ.RPT"), lines);
        if (costs)
            setSubreport(control, QStringLiteral("PRIMKA_K_ZT.RPT"), dependentCostSelection(skladiste, godina, broj));
        runReport(control);
    });
    endPrint(failure, preview, FailedPreview::ClosesUnlessStopped);
}

} // namespace velto::reports
