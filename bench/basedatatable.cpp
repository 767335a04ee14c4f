// "Artikli tablično": every article of the large company as one table,
// opened from the menu until its first paint and sorted by a header click,
// beside the raw statement reading the same rows.

#include "company.h"
#include "firstpaint.h"
#include "measure.h"

#include "masterdata/basedatatable.h"
#include "masterdata/basedatatablewindow.h"
#include "state/programstate.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

struct Opened
{
    explicit Opened(const benchmark::State &state)
        : files(bench::sizeOf(state))
        , path(state.range(1) ? bench::serverCompany(files.size) : files.path())
        , raw(path)
    {
        ProgramState &s = velto::state();
        s = ProgramState();
        s.PutanjaBaze = db::CompanyLocation::fromText(path);
        s.Korisnik = QStringLiteral("admin");
        s.SifraSkladista = 1;
        s.GodinaKnjizenja = 2026;
        s.FormatBrojeva = QStringLiteral("#,##0.00");
    }

    bench::BenchCompany files;
    const QString path;
    bench::Raw raw;
};

// The raw side: every row of the statement read.
std::function<void()> everyRow(bench::Raw &raw, int column)
{
    return [&raw, sql = *masterdata::baseDataStatement(masterdata::BaseDataTable::Artikli, column)] { raw.run(sql); };
}

void OpenArticleTableFromMenu(benchmark::State &state)
{
    Opened company(state);
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            bench::openToFirstPaint(state, untimed, QStringLiteral("Form70"),
                                    &masterdata::BaseDataTableWindow::openArticles);
        },
        everyRow(company.raw, 0));
}

// A click on "MINIMALNA ZALIHA": the rows read anew in its order.
void SortArticleTableByHeader(benchmark::State &state)
{
    Opened company(state);
    masterdata::BaseDataTableWindow window(masterdata::BaseDataTable::Artikli);
    window.show();
    bench::compare(
        state, [&](bench::Untimed &) { window.sortBy(4); }, everyRow(company.raw, 4));
}

} // namespace

BENCHMARK(OpenArticleTableFromMenu)->Apply(bench::largeCompanyAndEngines)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SortArticleTableByHeader)->Apply(bench::largeCompanyAndEngines)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
