// A transfer package of every receiving note of the large company's main
// warehouse ("Prijenos podataka", "Pripremi paket"): its notes, their lines,
// the articles, packaging and prices they name and the code lists, copied
// into a new package file, beside the raw statements counting the same
// rows. Run alone under /usr/bin/time -v, its peak memory tells whether a
// server's rows are held whole while they are copied.

#include "company.h"
#include "measure.h"

#include "db/database.h"
#include "exchange/packagemaking.h"
#include "state/programfolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velto;

namespace receivingnotepackage {
namespace {

void PackageOfEveryReceivingNote(benchmark::State &state)
{
    setProgramFolder(QStringLiteral(VELTO_PROGRAM_DIR));
    const bench::Size size = bench::sizeOf(state);
    bench::BenchCompany files(size);
    const QString path = state.range(1) ? bench::serverCompany(size) : files.path();
    const int notes = int(size.lots() / bench::Size::linesPerNote);
    QTemporaryDir dir;
    const QString target = QDir(dir.path()).filePath(QStringLiteral("paket.mdb"));
    db::Database company(path);
    bench::Raw raw(path);
    const QStringList range { QStringLiteral("1"), QStringLiteral("1"), QString::number(notes) };
    bench::compare(
        state,
        [&](bench::Untimed &) {
            exchange::PripremiPaket(company, { exchange::PackageKind::ReceivingNotes, 1, 1, notes }, target);
        },
        [&] {
            // Counted where they are, so that the peak memory of a run is
            // the program's: a raw read of a server's million lines holds
            // them whole.
            raw.run(QStringLiteral("SELECT COUNT(*) FROM PRIMKE WHERE SKLADISTE = ? AND \"BROJ PRIMKE\" >= ?"
                                   " AND \"BROJ PRIMKE\" <= ?"),
                range);
            raw.run(QStringLiteral("SELECT COUNT(*), SUM(KOLICINA), SUM(NABAVNA_CIJENA) FROM STAVKE_PRIMKI"
                                   " WHERE SKLADISTE = ? AND BROJ_PRIMKE >= ? AND BROJ_PRIMKE <= ?"),
                range);
            raw.run(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI WHERE SIFRA IN (SELECT SIFRA FROM STAVKE_PRIMKI"
                                   " WHERE TIP_STAVKE = 'ART' AND SKLADISTE = ? AND BROJ_PRIMKE >= ?"
                                   " AND BROJ_PRIMKE <= ?)"),
                range);
        });
}

} // namespace
} // namespace receivingnotepackage

BENCHMARK(receivingnotepackage::PackageOfEveryReceivingNote)->Apply([](benchmark::internal::Benchmark *b) {
    b->ArgNames({ "articles", "server" })->Args({ 100000, 0 });
    if (bench::serverNamed())
        b->Args({ 100000, 1 });
    b->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
});
