// The VAT return by invoice date of a quarter of the full year (100 000
// invoices with their cancellations, 10 000 incoming invoices and their
// payments), on the large company's file and on the server when one is
// named; beside the raw statements the return's boxes are made of, one sum
// a box, as the form is worded.

#include "fullyear.h"
#include "openedcompany.h"

#include "books/vatreturn.h"

#include <benchmark/benchmark.h>

#include <QDate>

using namespace velto;

namespace vatreturn {
namespace {

using bench::FullYear;

const QDate od(FullYear::year, 4, 1);
const QDate doDana(FullYear::year, 6, 30);

// Each box's sums: the invoices of the period and the cancellations in it,
// a sum a group; the book's entries and payments a sum a rate; the
// payments not closed.
void rawBoxes(bench::Raw &raw)
{
    const QString godina = QString::number(FullYear::year);
    const QString prvi = od.toString(Qt::ISODate);
    const QString zadnji = doDana.toString(Qt::ISODate);
    const QString racuni
        = QStringLiteral("SELECT SUM(VRIJEDNOST_) AS OSNOVICA, SUM(POREZ_IZNOS) AS POREZ FROM STAVKE_RACUNA INNER JOIN "
                         "RACUNI ON STAVKE_RACUNA.SKLADISTE = RACUNI.SKLADISTE AND STAVKE_RACUNA.IRA = RACUNI.IRA AND "
                         "STAVKE_RACUNA.GODINA = RACUNI.GODINA AND STAVKE_RACUNA.BROJ_RACUNA = RACUNI.\"BROJ RACUNA\" "
                         "WHERE ");
    QStringList grupe;
    for (int tip : { 7, 8, 15, 14, 9, 13 })
        grupe << QStringLiteral("TIP_OPOREZIVANJA = %1").arg(tip);
    for (int stopa : { 10, 22, 23, 25 })
        grupe << QStringLiteral("(TIP_OPOREZIVANJA = 10 OR TIP_OPOREZIVANJA = 12) AND \"POREZ_%\" = %1").arg(stopa);
    for (const QString &grupa : grupe) {
        raw.run(racuni + QStringLiteral("RACUNI.GODINA = ? AND DATUM >= ? AND DATUM <= ? AND ") + grupa,
            { godina, prvi, zadnji });
        raw.run(racuni + QStringLiteral("RACUNI.STORNO <> 0 AND DATUM_STORNA >= ? AND DATUM_STORNA <= ? AND ") + grupa,
            { prvi, zadnji });
    }
    for (int stopa : { 10, 22, 23, 25 }) {
        const QString udio = QStringLiteral("Osnovica%1 * (PretporezOdbiti%1 / PretporezUkupno%1)").arg(stopa);
        const QString placeno = QStringLiteral(" * (PLACANJA.Iznos / \"Iznos računa sa porezom\")");
        const QString poDatumu = QStringLiteral(
            "SELECT SUM(%1), SUM(PretporezOdbiti%2) FROM KNJIGE_ULAZNIH_RACUNA WHERE PretporezOdbiti%2 "
            "<> 0 AND %3 AND GODINA = ? AND \"Račun datum\" >= ? AND \"Račun datum\" <= ?")
                                     .arg(udio)
                                     .arg(stopa);
        const QString poPlacanju = QStringLiteral(
            "SELECT SUM(%1%2), SUM(PretporezOdbiti%3%2) FROM KNJIGE_ULAZNIH_RACUNA INNER JOIN PLACANJA "
            "ON KNJIGE_ULAZNIH_RACUNA.URA = PLACANJA.URA AND KNJIGE_ULAZNIH_RACUNA.GODINA = "
            "PLACANJA.GODINA AND KNJIGE_ULAZNIH_RACUNA.\"Redni broj\" = PLACANJA.\"Redni broj knjige UFA\" "
            "WHERE PretporezOdbiti%3 <> 0 AND %4 AND PLACANJA.Datum >= ? AND PLACANJA.Datum <= ?")
                                       .arg(udio, placeno)
                                       .arg(stopa);
        raw.run(
            poDatumu.arg(QStringLiteral("\"Tip računa\" = 'R-1' AND URA <> 4 AND URA <> 5")), { godina, prvi, zadnji });
        raw.run(poPlacanju.arg(QStringLiteral("\"Tip računa\" = 'R-2' AND KNJIGE_ULAZNIH_RACUNA.URA <> 4 AND "
                                              "KNJIGE_ULAZNIH_RACUNA.URA <> 5")),
            { prvi, zadnji });
        if (stopa != 10)
            raw.run(poPlacanju.arg(QStringLiteral("KNJIGE_ULAZNIH_RACUNA.URA = 4")), { prvi, zadnji });
        raw.run(poDatumu.arg(QStringLiteral("URA = 5")), { godina, prvi, zadnji });
    }
    for (const char *upit : { "Nezatvorene uplate 2", "Nezatvorene uplate URA 2" })
        raw.run(QStringLiteral("SELECT SUM(\"Nezatvoreno:\") FROM \"%1\" WHERE Datum >= ? AND Datum <= ?")
                    .arg(QLatin1String(upit)),
            { prvi, zadnji });
}

void QuarterVatReturn(benchmark::State &state)
{
    bench::OpenedCompany opened(state, 2);
    // The header the return asks for.
    opened.db.exec(
        QStringLiteral("UPDATE PODACI_FIRME SET MJESTO = 'Split', DJELATNOST = '4711', OIB = '12345678903'"));
    bench::compare(
        state,
        [&](bench::Untimed &) {
            benchmark::DoNotOptimize(books::ObracunPdvPoRacunima2012(opened.db, FullYear::year, od, doDana));
        },
        [&] { rawBoxes(opened.raw); });
}

// The full year of the 100 000-article company on a file and of the
// 10 000-article one on the server.
void fullYearOnFileAndServer(benchmark::internal::Benchmark *b)
{
    b->ArgNames({ "articles", "server", "year" })->Args({ 100000, 0, 1 });
    if (bench::serverNamed())
        b->Args({ 10000, 1, 1 });
    b->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace
} // namespace vatreturn

BENCHMARK(vatreturn::QuarterVatReturn)->Apply(vatreturn::fullYearOnFileAndServer);
