/*
 * Prints labels and declarations in up to two stages: a fill writes the rows through a connection
 * of its own, then printLabels runs a report into a new preview. Both stages run inside
 * runPrintSteps and pass the result to endPrint, so a failure is told in one manner, and a failed
 * fill ends the print before a preview opens. The declarations of a price change and the collected
 * labels need no fill.
 */
#include "reports/prints/labelprints.h"

#include "core/numbering.h"
#include "db/database.h"
#include "kit/messages.h"
#include "kit/statustext.h"
#include "reports/engine/selection.h"
#include "reports/prints/declarations.h"
#include "reports/running/printparts.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportsteps.h"
#include "state/programstate.h"

#include <functional>

namespace velto::reports {

namespace {

const QString wholesaleWarning = QStringLiteral(
    "Ovo je ispis deklaracija sa maloprodajnim cijenama a Vaše je skladište definirano kao veleprodajno.");

bool retailWarehouse()
{
    // Opens the company database for this one question. Its callers run inside the steps of
    // printLabels, so an error here ends that print as an error of the report would.
    db::Database db(state().PutanjaBaze);
    return core::JeMaloprodajnoSkladiste(db, state().SifraSkladista);
}

// One report into a new preview window: the company database, the
// selection, the till's prices, the window, then `beforeRun` (a warning)
// and the run.
void printLabels(const QString &caption, const QString &selection, const std::function<QString()> &file,
                 const CijenaNaplate &cijena, const std::function<void()> &beforeRun = {})
{
    ReportControl &control = reportControl();
    // Declared outside the steps because endPrint needs it after a failure: it is null when the
    // failure came before openPreview, and turns null by itself if the window is deleted during
    // the run.
    QPointer<ReportPreviewWindow> preview;
    const std::optional<ReportError> failure = runPrintSteps([&] {
        handOverDatabase(control);
        control.setSelectionFormula(selection);
        control.setTillPrices(cijena);
        preview = openPreview(control, caption);
        if (beforeRun)
            beforeRun();
        // The layout's name is asked for only here because byWarehouse reads the database to
        // choose it, and an error of that reading has to fall within these steps.
        control.setReportFileName(reportFile(file()));
        control.setDestination(PreviewDestination);
        runReport(control);
    });
    endPrint(failure, preview, FailedPreview::ClosesUnlessStopped);
}

// A fill of DEKLARACIJE that fails is told like a failed print.
bool fill(const std::function<void(db::Database &)> &work)
{
    // The connection ends with this block, so the report that follows starts after the fill has
    // let go of it.
    const std::optional<ReportError> failure = runPrintSteps([&] {
        db::Database db(state().PutanjaBaze);
        work(db);
    });
    endPrint(failure, nullptr, FailedPreview::Stays);
    return !failure;
}

// Runs as the beforeRun of printLabels, when the preview is already open. It only informs: the run
// goes on after the message.
void warnUnlessRetail()
{
    if (!retailWarehouse())
        kit::inform(nullptr, wholesaleWarning);
}

QString byWarehouse(const QString &retail, const QString &wholesale)
{
    return retailWarehouse() ? retail : wholesale;
}

} // namespace

void IspisBarkodDeklaracijaPrimke(int brojPrimke, const CijenaNaplate &cijena)
{
    kit::setStatusText(QStringLiteral(" Ispis barkod deklaracija sa primke"));
    const ProgramState &s = state();
    if (!fill([&](db::Database &db) {
            PopuniDeklaracijePrimke(db, s.SifraSkladista, s.GodinaKnjizenja, brojPrimke, cijena);
        }))
        return;
    // The selection is empty, so the note's number reaches this report only through the fill and
    // the caption.
    printLabels(QStringLiteral("Ispis grupnih deklaracija za primku br. %1").arg(brojPrimke), QString(),
                [] { return QStringLiteral("dekl_primka_barkod_1.rpt"); }, cijena, &warnUnlessRetail);
}

void IspisDeklaracijaPrimke(int brojPrimke, const CijenaNaplate &cijena)
{
    kit::setStatusText(QStringLiteral(" Ispis deklaracija sa primke"));
    const ProgramState &s = state();
    // This fill gets an empty price source, unlike the one for the barcode labels; `cijena` goes
    // to the two reports alone.
    if (!fill([&](db::Database &db) {
            PopuniDeklaracijePrimke(db, s.SifraSkladista, s.GodinaKnjizenja, brojPrimke, {});
        }))
        return;
    kit::setStatusText(QStringLiteral(" Ispis deklaracija"));
    // printLabels returns nothing, so the grouped declarations below run in a second preview even
    // when this first report has failed or was stopped.
    printLabels(QStringLiteral("Ispis deklaracija za primku br. %1").arg(brojPrimke), QString(),
                [] { return QStringLiteral("dekl1.rpt"); }, cijena);
    kit::setStatusText(QStringLiteral(" Ispis deklaracija"));
    const QString grouped = QStringLiteral("Query deklaracije sa cijenama");
    // Each arg call fills the lowest marker left: the first puts the query's name into all three
    // fields, the next ones give warehouse, year and note. Warehouse 1, year 2024 and note 15 are
    // compared as =1, =2024 and =15.
    printLabels(QStringLiteral("Ispis grupnih deklaracija za primku br. %1").arg(brojPrimke),
                QStringLiteral("{%1.Skladiste}=%2 AND {%1.Godina}=%3 and {%1.Broj primke}=%4")
                    .arg(grouped)
                    .arg(s.SifraSkladista)
                    .arg(s.GodinaKnjizenja)
                    .arg(brojPrimke),
                [] { return byWarehouse(QStringLiteral("dekl2_mpc.rpt"), QStringLiteral("dekl2.rpt")); }, cijena);
}

void IspisBarkodDeklaracijaIzmjene(int brojIzmjene, const CijenaNaplate &cijena)
{
    kit::setStatusText(QStringLiteral(" Ispis deklaracija sa izmjene cijena"));
    const ProgramState &s = state();
    if (!fill([&](db::Database &db) {
            PopuniDeklaracijeIzmjene(db, s.SifraSkladista, s.GodinaKnjizenja, brojIzmjene, cijena);
        }))
        return;
    printLabels(QStringLiteral("Ispis grupnih deklaracija za izmjenu cijena br. %1").arg(brojIzmjene), QString(),
                [] { return QStringLiteral("dekl_izmjena_cijena_barkod_1.rpt"); }, cijena, &warnUnlessRetail);
}

void IspisDeklaracijaIzmjene(int brojIzmjene, const CijenaNaplate &cijena)
{
    kit::setStatusText(QStringLiteral(" Ispis deklaracija sa izmjene cijena"));
    const ProgramState &s = state();
    // No fill comes first, as the selection picks the stored lines of the price change by
    // warehouse, year and number.
    printLabels(QStringLiteral("Ispis deklaracija za izmjenu cijena br. %1").arg(brojIzmjene),
                keySelection(QStringLiteral("STAVKE_IZMJENA_CIJENA"), {{"SKLADISTE", s.SifraSkladista},
                                                                      {"GODINA", s.GodinaKnjizenja},
                                                                      {"BROJ_IZMJENE_CIJENA", brojIzmjene}}),
                [] { return byWarehouse(QStringLiteral("dekl3_mpc.rpt"), QStringLiteral("dekl3.rpt")); }, cijena);
}

void IspisDeklaracijaArtikala()
{
    kit::setStatusText(QStringLiteral(" Ispis deklaracija"));
    // Neither a selection nor a till price is handed over, so the report runs on all that its
    // table holds.
    printLabels(QStringLiteral("Ispis deklaracija"), QString(),
                [] { return byWarehouse(QStringLiteral("dekl4_mpc.rpt"), QStringLiteral("dekl4.rpt")); }, {});
}

} // namespace velto::reports
