// A transfer package of every receiving note of the large company's main
// warehouse ("Prijenos podataka", "Pripremi paket"): its notes, their lines,
// the articles, packaging and prices they name and the code lists, copied
// into a new package file, beside the raw statements copying the same rows
// into a copy of the template attached to the company file (on a server,
// counting them). Run alone under /usr/bin/time -v, its peak memory tells
// whether a server's rows are held whole while they are copied.

#include "company.h"
#include "measure.h"

#include "db/database.h"
#include "db/documenttaxsums.h"
#include "exchange/packagemaking.h"
#include "state/programfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velto;

namespace receivingnotepackage {
namespace {

// The package's rows copied by one statement a table into a copy of the
// template without the kept sums' triggers, as the package has none.
void rawCopy(bench::Raw &raw, const QString &copy, const QStringList &range)
{
    QFile::remove(copy);
    QFile::copy(QDir(programFolder()).filePath(QStringLiteral("velto.emp")), copy);
    raw.run(QStringLiteral("ATTACH ? AS paket"), { copy });
    raw.run(QStringLiteral("BEGIN"));
    for (const db::DocumentTaxSumTrigger &trigger : db::documentTaxSumTriggers(false))
        raw.run(QStringLiteral("DROP TRIGGER paket.%1").arg(QString::fromStdString(trigger.name)));
    const QString lines = QStringLiteral("SELECT SIFRA FROM STAVKE_PRIMKI WHERE TIP_STAVKE = '%1' AND SKLADISTE = ? "
                                         "AND BROJ_PRIMKE >= ? AND BROJ_PRIMKE <= ?");
    const struct
    {
        const char *table;
        QString where;
    } tables[] = {
        { "PODACI_FIRME", {} }, { "SKLADISTA", {} }, { "GRUPE_POREZA", {} }, { "GRUPE_A", {} },
        { "NACINI_ISPORUKE", {} }, { "CJENICI", {} }, { "CJENICI_STAVKE_RABATA", {} },
        { "PARTNERI", QStringLiteral("WHERE SIFRA IN (SELECT \"SIFRA DOBAVLJACA\" FROM PRIMKE WHERE SKLADISTE = ? "
                                     "AND \"BROJ PRIMKE\" >= ? AND \"BROJ PRIMKE\" <= ?)") },
        { "ARTIKLI", QStringLiteral("WHERE SIFRA IN (%1)").arg(lines.arg(QStringLiteral("ART"))) },
        { "AMBALAZA", QStringLiteral("WHERE SIFRA IN (%1)").arg(lines.arg(QStringLiteral("AMB"))) },
        { "CJENICI_STAVKE_CIJENA", QStringLiteral("WHERE SIFRA_ARTIKLA IN (%1)").arg(lines.arg(QStringLiteral("ART"))) },
        { "PRIMKE", QStringLiteral("WHERE SKLADISTE = ? AND \"BROJ PRIMKE\" >= ? AND \"BROJ PRIMKE\" <= ?") },
        { "STAVKE_PRIMKI", QStringLiteral("WHERE SKLADISTE = ? AND BROJ_PRIMKE >= ? AND BROJ_PRIMKE <= ?") },
    };
    for (const auto &t : tables) {
        const QString table = QLatin1String(t.table);
        raw.run(QStringLiteral("DELETE FROM paket.%1").arg(table));
        raw.run(QStringLiteral("INSERT INTO paket.%1 SELECT * FROM main.%1 %2").arg(table, t.where),
                t.where.isEmpty() ? QStringList() : range);
    }
    raw.run(QStringLiteral("COMMIT"));
    raw.run(QStringLiteral("DETACH paket"));
}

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
            if (!state.range(1)) {
                rawCopy(raw, QDir(dir.path()).filePath(QStringLiteral("sirovi.mdb")), range);
                return;
            }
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
