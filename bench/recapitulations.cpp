// The recapitulations over the 100 000 retail receipts of the second shop's
// year (the one before the full year): the receipts of book 1 summed day by day, and the shop's
// trade book of the year, each printed from its menu row into a new
// preview to its first paint, beside the raw statements reading the same
// rows in the same order.

#include "firstpaint.h"
#include "fullyear.h"
#include "openedcompany.h"

#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/running/printparts.h"
#include "state/programfolder.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace recapitulations {
namespace {

const QString godina = QString::number(bench::FullYear::receiptYear);
const QString skladiste = QString::number(bench::FullYear::receiptShop);

// The row of the menu item printed over the whole year into its preview,
// to its first paint, with the limits its dialog would hand over.
void printWholeYear(benchmark::State &state, const char *item, reports::LimitValues limits,
    const std::function<void(bench::Raw &raw)> &raw)
{
    bench::OpenedCompany opened(state, 2);
    setProgramFolder(QStringLiteral(VELTO_PROGRAM_DIR));
    bench::logOnToMainWarehouse(opened.path, bench::FullYear::receiptYear);
    velto::state().SifraSkladista = bench::FullYear::receiptShop;
    const reports::CatalogueRow &row = *reports::menuReport(QLatin1String(item));
    limits.setNumber(QStringLiteral("skladiste"), bench::FullYear::receiptShop);
    limits.setNumber(QStringLiteral("godina"), bench::FullYear::receiptYear);
    const QDate od(bench::FullYear::receiptYear, 1, 1);
    const QDate doDana(bench::FullYear::receiptYear, 12, 31);
    limits.setPeriod({ od.toString(u"d.M.yyyy"), doDana.toString(u"d.M.yyyy"), od, doDana });
    const reports::ReportRun run = reports::prepareRun(row, limits);
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            bench::openToFirstPaint(state, untimed, QStringLiteral("Form33"), [&] {
                if (!reports::printToPreview(row.layout, run.title, run.selection, run.caption, row.subreport))
                    state.SkipWithError("the report failed");
            });
        },
        [&] { raw(opened.raw); });
}

// "Po danima" of "Rekapitulacija maloprodajnih računa": every receipt of
// book 1 in its numbers and the year.
void RetailRecapByDays(benchmark::State &state)
{
    reports::LimitValues limits;
    limits.setNumber(QStringLiteral("knjiga"), bench::FullYear::ira);
    limits.setNumber(QStringLiteral("broj_od"), 1);
    limits.setNumber(QStringLiteral("broj_do"), bench::FullYear::receipts);
    printWholeYear(state, "Rekapitulacija_maloprodajnih_racuna_Po_danima", limits, [](bench::Raw &raw) {
        raw.run(QStringLiteral(
                     "SELECT DATUM, COUNT(*), MIN(BROJ), MAX(BROJ), SUM(N), SUM(R), SUM(V), SUM(P), SUM(U) FROM"
                     " (SELECT R.DATUM, R.\"BROJ RACUNA\" AS BROJ, SUM(S.NABAVNA_VRIJEDNOST) AS N,"
                     " SUM(S.RABAT_IZNOS) AS R, SUM(S.VRIJEDNOST_) AS V, SUM(S.POREZ_IZNOS) AS P, SUM(S.UKUPNO_) AS U"
                     " FROM RACUNI R LEFT JOIN STAVKE_RACUNA S ON S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA"
                     " AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R.\"BROJ RACUNA\""
                     " WHERE R.SKLADISTE = ? AND R.IRA = 1 AND R.GODINA = ? AND R.\"BROJ RACUNA\" >= 1"
                     " AND R.\"BROJ RACUNA\" <= ? AND R.DATUM >= ? AND R.DATUM <= ?"
                     " AND R.\"UVJET PRODAJE\" = 1 GROUP BY R.DATUM, R.\"BROJ RACUNA\") D"
                     " GROUP BY DATUM ORDER BY DATUM"),
            { skladiste, godina, QString::number(bench::FullYear::receipts), godina + QStringLiteral("-01-01"),
                godina + QStringLiteral("-12-31") });
    });
}

// "Trgovačka knjiga": the shop's book of the year, row by row.
void TradeBookOfTheYear(benchmark::State &state)
{
    printWholeYear(state, "Trgovacka_knjiga", {}, [](bench::Raw &raw) {
        raw.run(QStringLiteral("SELECT RBR, DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, PRODAJA_POREZ,"
                                " PRODAJA_UKUPNO, STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ?"
                                " AND GODINA = ? AND DATUM >= ? AND DATUM <= ? ORDER BY RBR"),
            { skladiste, godina, godina + QStringLiteral("-01-01"), godina + QStringLiteral("-12-31") });
    });
}

} // namespace
} // namespace recapitulations

BENCHMARK(recapitulations::RetailRecapByDays)->Apply(bench::fullYearOnFileAndServer)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(recapitulations::TradeBookOfTheYear)->Apply(bench::fullYearOnFileAndServer)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
