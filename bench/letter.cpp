// Saving a letter on the large company: the partner found, the number
// tested under the write lock and the row written, beside the raw SQLite
// statements that do the same work.

#include "company.h"
#include "measure.h"

#include "admin/letters.h"

#include "db/database.h"

#include <QDate>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

void SaveALetter(benchmark::State &state)
{
    const bench::Size size = bench::sizeOf(state, 2);
    bench::BenchCompany files(size);
    const QString company = state.range(1) ? bench::serverCompany(size) : files.path();
    db::Database db(company);
    bench::Raw raw(company);

    admin::NewLetter letter { 1, 2026, 0, QDate(2026, 3, 10), 1, QStringLiteral("Poštovani,\nšaljemo ponudu.") };
    bench::compare(
        state,
        [&](bench::Untimed &) {
            ++letter.broj;
            admin::UpisiDopis(db, letter);
        },
        [&] {
            static int rawBroj = 1000000;
            const QString number = QString::number(++rawBroj);
            raw.run(QStringLiteral("SELECT 1 FROM PARTNERI WHERE SIFRA = 1"));
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(QStringLiteral("SELECT 1 FROM DOPISI WHERE SKLADISTE = 1 AND GODINA = 2026 AND BROJ_DOPISA = ?"),
                { number });
            raw.run(QStringLiteral("INSERT INTO DOPISI (SKLADISTE, GODINA, BROJ_DOPISA, DATUM, SIFRA_PARTNERA, TEKST) "
                                   "VALUES (1, 2026, ?, '2026-03-10', 1, 'Poštovani')"),
                { number });
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace

BENCHMARK(SaveALetter)->Apply(bench::sizesEnginesAndYears)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
