// The customer cards of 2 000 customers over a year of 100 000 card rows
// (50 000 invoices of one line and 50 000 payments): every card read and
// its running balance run, as the cards window loads them, beside the raw
// statement reading the same rows; on a file and on the server when one
// is named.

#include "openedcompany.h"

#include "ledgers/partnercards.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace partnercards {
namespace {

constexpr int customers = 2000;
constexpr int invoices = 50000;
constexpr int firstCustomer = 500000;

QString numbers(int count)
{
    return QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) ").arg(count);
}

void CustomerCards(benchmark::State &state)
{
    const bench::Size size { 1000 };
    bench::BenchCompany files(size);
    const QString path = state.range(0) ? bench::serverCompany(size) : files.path();
    db::Database db(path);
    bench::Raw raw(path);
    // Customer n's invoices and payments, one of each every few days of
    // the year.
    const bench::BenchRows partners(db, QStringLiteral("PARTNERI"),
        numbers(customers)
            + QStringLiteral("INSERT INTO PARTNERI (SIFRA, NAZIV, Kupac) SELECT ? + I, 'Kupac ' || I, -1 FROM N"),
        { firstCustomer }, QStringLiteral("DELETE FROM PARTNERI WHERE SIFRA > ?"), { firstCustomer });
    const bench::BenchRows headers(db, QStringLiteral("RACUNI"),
        numbers(invoices)
            + QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\","
                             " \"UVJET PRODAJE\") SELECT 1, 1, 2026, ? + I, ?, ? + 1 + I % ?, 2 FROM N"),
        { firstCustomer, QStringLiteral("2026-03-10"), firstCustomer, customers },
        QStringLiteral("DELETE FROM RACUNI WHERE \"BROJ RACUNA\" > ?"), { firstCustomer });
    const bench::BenchRows lines(db, QStringLiteral("STAVKE_RACUNA"),
        numbers(invoices)
            + QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, RBR_STAVKE, TIP_STAVKE,"
                             " SIFRA, BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, UKUPNO_)"
                             " SELECT 1, 1, 2026, ? + I, 1, 'ART', 1, 1, 1, I % 97, (I % 97) * 1.25 FROM N"),
        { firstCustomer }, QStringLiteral("DELETE FROM STAVKE_RACUNA WHERE BROJ_RACUNA > ?"), { firstCustomer });
    const bench::BenchRows payments(db, QStringLiteral("UPLATE"),
        numbers(invoices)
            + QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Datum, Opis, Iznos)"
                             " SELECT 1, 2026, ? + 1 + I % ?, 'gotovina', ?, 'Uplata', I % 89 FROM N"),
        { firstCustomer, customers, QStringLiteral("2026-03-20") },
        QStringLiteral("DELETE FROM UPLATE WHERE Partner > ?"), { firstCustomer });
    qsizetype read = 0;
    bench::compare(
        state, [&](bench::Untimed &) { read = ledgers::UcitajKartice(db, ledgers::Partneri::Kupci).size(); },
        [&] {
            raw.run(QStringLiteral("SELECT \"Šifra kupca\", Kupac, Datum, Opis, \"Duguje :\", \"Potražuje :\""
                                   " FROM \"Kartice kupaca\" ORDER BY \"Šifra kupca\", Datum, Broj"));
        });
    state.counters["rows"] = double(read);
}

void engines(benchmark::internal::Benchmark *b)
{
    b->ArgNames({ "server" })->Arg(0);
    if (bench::serverNamed())
        b->Arg(1);
}

} // namespace
} // namespace partnercards

BENCHMARK(partnercards::CustomerCards)
    ->Apply(partnercards::engines)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
