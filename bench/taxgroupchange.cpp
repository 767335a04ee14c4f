// The change of the tax group of all 10 000 articles of the company, with
// its record of their 100 000 lots, beside the raw statements: the fill of
// the lines without a group, each warehouse's number, header and lines
// out and in, the articles moved. Both sides are rolled back after each
// run, out of its time.

#include "measure.h"
#include "openedcompany.h"

#include "stock/articles/taxgroupchange.h"
#include "stock/engine/linetaxgroups.h"

#include <benchmark/benchmark.h>

#include <QDate>

#include <array>
#include <memory>

using namespace velto;

namespace taxgroupchange {
namespace {

// Both the program's side and the raw statements work on this year, and the change is dated 1 June
// of it.
constexpr int year = 2026;
constexpr int stara = 880458552; // the generated articles' group
constexpr int nova = 7777; // a group of its own

// The first lambda runs the program's own change and the second the raw statements for the same
// change. Both start from articles in group 880458552, so neither may leave its work behind, or
// the next round would find nothing to move.
void ChangeTaxGroup(benchmark::State &state)
{
    bench::OpenedCompany opened(state);
    // The new group is written before either side opens its transaction, so the rollbacks do not
    // take it away and every round can read it.
    opened.db.exec(QStringLiteral("INSERT INTO GRUPE_POREZA (SIFRA, NAZIV, STOPA) VALUES (?, 'Nova', 13)"), { nova });
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            // The transaction is held by a pointer so that its end can be chosen: reset() destroys
            // it inside untimed, which keeps the rollback out of the measured time. A plain local
            // would roll back at the end of the lambda, within the time.
            auto all = std::make_unique<db::Transaction>(opened.db);
            stock::ZapisnikPromjeneGrupePoreza(opened.db, year, QDate(year, 6, 1), stara, nova);
            untimed([&] { all.reset(); });
        },
        [&] {
            const QString godina = QString::number(year);
            opened.raw.run(QStringLiteral("BEGIN"));
            // The fill runs inside the transaction, so the rollback empties the filled lines again
            // and each round has the same lines to fill.
            for (const QString &sql : stock::upitiDopunePoreznihGrupa())
                opened.raw.run(sql);
            opened.raw.run(
                QStringLiteral("SELECT NAZIV, STOPA FROM GRUPE_POREZA WHERE SIFRA = ?"), { QString::number(stara) });
            opened.raw.run(
                QStringLiteral("SELECT NAZIV, STOPA FROM GRUPE_POREZA WHERE SIFRA = ?"), { QString::number(nova) });
            // Each warehouse gets a record of its own, with a header and two sets of lines.
            for (const QString &skladiste : { QStringLiteral("1"), QStringLiteral("2") }) {
                opened.raw.run(
                    QStringLiteral("SELECT MAX(BROJ) FROM ZAPISNIK_POREZ WHERE SKLADISTE = ? AND GODINA = ?"),
                    { skladiste, godina });
                opened.raw.run(
                    QStringLiteral("SELECT MAX(RBR) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND"
                                   " GODINA = ?"),
                    { skladiste, godina });
                // The header takes the literal number 1 and book row 1; the two MAX queries above
                // are run for the cost of their reads.
                opened.raw.run(QStringLiteral("INSERT INTO ZAPISNIK_POREZ (SKLADISTE, GODINA, BROJ, DATUM, RBR_TK)"
                                              " VALUES (?, ?, 1, '2026-06-01', 1)"),
                    { skladiste, godina });
                // Each lot gives two lines: one takes its quantity out under the old group's name
                // and rate, the other brings it in under the new one's. A lot of 5 becomes -5 at
                // 25 and 5 at 13, which add up to 0. The quantity is a column expression, so it
                // goes into the SQL text through arg, while the other three values are bound.
                for (const auto &[rbr, kolicina, naziv, stopa] :
                    { std::array { QStringLiteral("1"), QStringLiteral("-N.KOLICINA"), QStringLiteral("PDV"),
                          QStringLiteral("25") },
                        std::array { QStringLiteral("2"), QStringLiteral("N.KOLICINA"), QStringLiteral("Nova"),
                            QStringLiteral("13") } })
                    opened.raw.run(
                        QStringLiteral(
                            "INSERT INTO STAVKE_ZAPISNIKA_POREZ (SKLADISTE, GODINA, BROJ, BROJ_PRIMKE, ARTIKAL,"
                            " RBR, KOLICINA, CIJENA, GRUPA_POREZA, \"POREZ_%\") SELECT N.SKLADISTE, N.GODINA,"
                            " 1, N.BROJ_PRIMKE, N.SIFRA_ARTIKLA, ?, %1, N.\"VELEPRODAJNA CIJENA\", ?, ?"
                            " FROM NABAVE N INNER JOIN ARTIKLI A ON A.SIFRA = N.SIFRA_ARTIKLA"
                            " WHERE N.SKLADISTE = ? AND N.GODINA = ? AND A.GRUPA_P = ?")
                            .arg(kolicina),
                        { rbr, naziv, stopa, skladiste, godina, QString::number(stara) });
            }
            // The articles move last because the inserts above pick their lots by A.GRUPA_P = the
            // old group; moved earlier, the articles would no longer match and no line would be
            // written.
            opened.raw.run(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = ? WHERE GRUPA_P = ?"),
                { QString::number(nova), QString::number(stara) });
            opened.raw.run(QStringLiteral("ROLLBACK"));
        });
}

} // namespace
} // namespace taxgroupchange

// The run against the server is added only when a server is named, so without one the benchmark
// still runs on the file.
BENCHMARK(taxgroupchange::ChangeTaxGroup)->Apply([](benchmark::internal::Benchmark *b) {
    b->ArgNames({ "articles", "server" })->Args({ 10000, 0 });
    if (bench::serverNamed())
        b->Args({ 10000, 1 });
    b->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
});
