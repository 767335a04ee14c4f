// Opening the external article source on the large company, as the
// external line dialog opens it at every opening (read only, its password
// checked), beside the raw connection reading the password row.

#include "externalsource.h"
#include "measure.h"

#include "sales/lines/externaldatabase.h"
#include "state/programstate.h"

using namespace velto;

namespace velto::bench {

ExternalSource::ExternalSource(const benchmark::State &state, ProgramState &s)
    : files(Size { int(state.range(0)) })
    , path(state.range(1) ? serverCompany(files.size) : files.path())
{
    s.VanjskiIzvorArtikala = true;
    s.VanjskiIzvorArtikalaPutanja = path;
    s.VanjskiIzvorArtikalaSkladiste = 1;
    s.VanjskiIzvorArtikalaPassword.clear();
    db = sales::openExternalArticleSource(s, {});
}

} // namespace velto::bench

namespace externalsource {
namespace {

void OpenExternalArticleSource(benchmark::State &state)
{
    ProgramState s;
    bench::ExternalSource source(state, s);
    bench::compare(
        state, [&s](bench::Untimed &) { benchmark::DoNotOptimize(sales::openExternalArticleSource(s, {})); },
        [&source] {
            bench::Raw raw(source.path);
            raw.run(QStringLiteral("SELECT PASSWORD FROM ZASTITA_BAZE"));
        });
}

} // namespace
} // namespace externalsource

BENCHMARK(externalsource::OpenExternalArticleSource)
    ->Apply(velto::bench::largeCompanyAndEngines)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
