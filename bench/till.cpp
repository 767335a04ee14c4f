// Scanning an article at the till on the large company: finding it by its
// barcode and putting one unit of it on the receipt (its lots in order,
// priced for the retail customer, its line and the lot's free quantity, in
// one transaction), beside the raw SQLite statements that read and write
// the same rows.

#include "company.h"
#include "measure.h"
#include "tillscan.h"

#include "db/database.h"
#include "pos/tillstatements.h"
#include "stock/articles/articlelookups.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

constexpr int tillCode = 902;

void ScanAtTheTill(benchmark::State &state)
{
    const int articles = int(state.range(0));
    bench::BenchCompany files(bench::Size { articles });
    const QString company = state.range(1) ? bench::serverCompany(bench::Size { articles }) : files.path();
    db::Database db(company);
    bench::Raw raw(company);

    bench::TillScan scan(db, tillCode);

    int i = 0;
    const auto next = [&] { return 1 + (i++ * 7919) % articles; };
    bench::compare(
        state,
        [&](bench::Untimed &) { scan(next()); },
        [&] {
            const int artikal = next();
            const QString sifra = QString::number(artikal);
            raw.run(stock::upitArtiklaPo(stock::StupacArtikla::Barkod), { bench::BenchCompany::barcode(artikal) });
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            raw.run(pos::upitSljedecegRbr(), { QString::number(tillCode + 1), QStringLiteral("1"),
                                                 QStringLiteral("2026") });
            raw.run(QStringLiteral("SELECT GRUPA_P FROM ARTIKLI WHERE SIFRA = ?"), { sifra });
            raw.run(QStringLiteral("SELECT STOPA, NAZIV FROM GRUPE_POREZA WHERE SIFRA = 880458552"));
            // The sale reads the article's lots only until they cover it: here the first.
            raw.run(pos::upitNabavaArtikla(pos::LotsOfArticle::FirstAny), { QStringLiteral("1"), QStringLiteral("2026"), sifra });
            raw.run(QStringLiteral("SELECT Cjenik FROM PARTNERI WHERE SIFRA = 1"));
            raw.run(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA FROM NABAVE WHERE SKLADISTE = 1 "
                                   "AND GODINA = 2026 AND BROJ_PRIMKE = 1 AND SIFRA_ARTIKLA = ?"),
                { sifra });
            raw.run(pos::upitStavkeArtikla(), { QString::number(tillCode + 1), sifra, QStringLiteral("1") });
            raw.run(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                   "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_BEZ_RABATA, CIJENA_, VRIJEDNOST_, "
                                   "\"POREZ_%\", UKUPNO_, RBR_STAVKE, Multiuser_sifra) VALUES (1, 1, 2026, 1, 'ART', ?, "
                                   "?, 1, 3, 3, 3, 25, 3.75, ?, ?)"),
                { sifra, QString::number(i), QString::number(i), QString::number(tillCode + 1) });
            raw.run(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO - 1 WHERE SKLADISTE = 1 "
                                   "AND GODINA = 2026 AND BROJ_PRIMKE = 1 AND SIFRA_ARTIKLA = ?"),
                { sifra });
            raw.run(QStringLiteral("SELECT AMBALAZA.SIFRA FROM ARTIKLI_AMBALAZA INNER JOIN AMBALAZA "
                                   "ON ARTIKLI_AMBALAZA.AMBALAZA = AMBALAZA.SIFRA WHERE ARTIKLI_AMBALAZA.Artikal = ?"),
                { sifra });
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace

BENCHMARK(ScanAtTheTill)->Apply(bench::sizesAndEngines)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();
