// The structure run of Zazaruzar on the large company whose article name
// index is still the one from before the Croatian key: the run reads the
// whole design against the template, makes the index again over 100 000
// names and gathers the planner statistics; beside the raw statements that
// make the index again.

#include "openedcompany.h"

#include "db/designindexes.h"
#include "db/structure.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace structurealignment {
namespace {

QString designedNameIndex()
{
    for (const db::DesignIndex &index : db::designIndexes())
        if (index.name == QLatin1String("ARTIKLI_NAZIV"))
            return index.statement;
    return {};
}

void AlignOlderCompanyWithTemplate(benchmark::State &state)
{
    bench::OpenedCompany opened(state);
    db::Database templateDb(QStringLiteral(VELTO_PROGRAM_DIR "/velto.emp"), db::Database::Kind::Standalone,
                            db::Database::Access::ReadOnly);
    const QString designed = designedNameIndex();
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            untimed([&] {
                opened.db.exec(QStringLiteral("DROP INDEX ARTIKLI_NAZIV"));
                opened.db.exec(QStringLiteral("CREATE INDEX ARTIKLI_NAZIV ON ARTIKLI (NAZIV)"));
            });
            if (db::alignStructure(opened.db, templateDb).isEmpty())
                state.SkipWithError("nothing was aligned");
        },
        [&] {
            opened.raw.run(QStringLiteral("DROP INDEX ARTIKLI_NAZIV"));
            opened.raw.run(designed);
        });
}

} // namespace
} // namespace structurealignment

BENCHMARK(structurealignment::AlignOlderCompanyWithTemplate)
    ->ArgNames({ "articles", "server" })
    ->Args({ 100000, 0 })
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
