// The price list of one article group of the large company (100 000
// articles, a million lots): its lots in stock selected, read and laid out
// on pages by the report engine, beside the raw SQLite statement reading
// the same rows in the same order.

#include "company.h"
#include "measure.h"

#include "pos/shelfprice.h"
#include "reports/prints/pricelistprint.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportsteps.h"
#include "state/programfolder.h"
#include "state/programstate.h"

#include <QDate>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

constexpr int cjenikGodina = 2026;
constexpr int cjenikGrupa = 17;

void PriceListOfAGroup(benchmark::State &state)
{
    const bench::Size size { int(state.range(0)) };
    bench::BenchCompany files(size);
    bench::Raw raw(files.path());
    setProgramFolder(QStringLiteral(VELTO_PROGRAM_DIR));
    velto::state().PutanjaBaze = db::CompanyLocation::fromText(files.path());
    reports::ReportControl control;
    qsizetype pages = 0;
    // A print builds every page.
    control.setPrinterOutput([&](const reports::Report &report) {
        pages = report.pages.size();
        for (const reports::ReportPage &page : report.pages)
            benchmark::DoNotOptimize(page.lines.size());
    });
    const QString selection = reports::cjenikSelection({cjenikGrupa, std::nullopt, true}, false, cjenikGodina, 1);
    bench::compare(
        state,
        [&](bench::Untimed &) {
            reports::handOverDatabase(control);
            control.setSelectionFormula(selection);
            // The till's prices, as the menu's dialog hands them over.
            control.setTillPrices(pos::naplataUMaloprodaji(QDate::currentDate(), velto::state().CijeneIzArtikala));
            control.setReportFileName(reports::reportFile(QStringLiteral("cjenik_a.rpt")));
            control.setDestination(1);
            control.setAction(1);
            if (pages == 0)
                state.SkipWithError("the price list has no pages");
        },
        [&] {
            raw.run(QStringLiteral(
                        "SELECT COALESCE(GRUPE_A.NAZIV, ''), ARTIKLI.OPIS, ARTIKLI.NAZIV, ARTIKLI.JED_M, "
                        "NABAVE.BROJ_PRIMKE, NABAVE.KOLICINA, NABAVE.\"VELEPRODAJNA CIJENA\", "
                        "COALESCE(GRUPE_POREZA.STOPA, 0), NABAVE.\"VELEPRODAJNA CIJENA\" * "
                        "(1 + COALESCE(GRUPE_POREZA.STOPA, 0) / 100.0) FROM NABAVE "
                        "INNER JOIN ARTIKLI ON NABAVE.SIFRA_ARTIKLA = ARTIKLI.SIFRA "
                        "LEFT JOIN GRUPE_A ON ARTIKLI.GRUPA_A = GRUPE_A.SIFRA "
                        "LEFT JOIN GRUPE_POREZA ON ARTIKLI.GRUPA_P = GRUPE_POREZA.SIFRA "
                        "WHERE NABAVE.GODINA = ? AND NABAVE.KOLICINA > 0 AND NABAVE.SKLADISTE = 1 "
                        "AND ARTIKLI.GRUPA_A = ? ORDER BY ARTIKLI.NAZIV, NABAVE.BROJ_PRIMKE"),
                    { QString::number(cjenikGodina), QString::number(cjenikGrupa) });
        });
    state.counters["pages"] = double(pages);
}

} // namespace

BENCHMARK(PriceListOfAGroup)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
