// The purchase value check of the administration window ("Provjera") over
// the full year: the stock lots against the article cards for every
// article of the year, and "Sredi nabavne" recomputing the purchase prices
// of the articles whose two values differ, each in a transaction of its
// own. The generated year sells its invoices off the lots without lowering
// them, so every article's values differ; the repair runs over the first
// rows of the list (it writes nothing: the lots are a receiving note's
// each, whose prices the average-price walk leaves alone, so each
// iteration finds the same). Beside the raw statements doing the same.

#include "fullyear.h"
#include "openedcompany.h"

#include "stock/engine/purchasevaluecheck.h"

#include <benchmark/benchmark.h>

#include <QtGlobal>

using namespace velto;

namespace purchasevaluecheck {
namespace {

using bench::FullYear;

// The rows of the list the repair takes, of its 100 000 (10 000 on the
// server): a run over all of them would take minutes.
constexpr int repairedRows = 1000;

const QString checkStatement = QStringLiteral(
    "SELECT P.Skladiste, P.Artikal, A.NAZIV, P.NabaveNIznos, P.KarticaNIznos, P.NabaveIznos, P.KarticaIznos "
    "FROM \"3Provjera\" P JOIN ARTIKLI A ON P.Artikal = A.SIFRA WHERE P.Godina = ? ORDER BY P.Skladiste, P.Artikal");

void CheckPurchaseValuesOfTheYear(benchmark::State &state)
{
    bench::OpenedCompany opened(state, 2);
    qsizetype rows = 0;
    bench::compare(
        state,
        [&](bench::Untimed &) { rows = stock::ProvjeraNabavnihVrijednosti(opened.db, FullYear::year).size(); },
        [&] { opened.raw.run(checkStatement, { QString::number(FullYear::year) }); });
    if (rows != opened.size.articles)
        state.SkipWithError("the check did not list every article of the year");
    state.counters["rows"] = double(rows);
}

// The lines of a lot 0 of the article, one statement a kind of document
// that takes goods off lots.
const QStringList lotZeroLines = [] {
    QStringList statements;
    for (const char *lines : { "STAVKE_RACUNA", "STAVKE_OTPREMNICA" })
        statements << QStringLiteral("SELECT 1 FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 "
                                     "AND TIP_STAVKE = 'ART' AND SIFRA = ? LIMIT 1")
                          .arg(QLatin1String(lines));
    for (const char *lines : { "STAVKE_MEDUSKLADISNICA", "STAVKE_POVRATNICA_DOBAVLJACIMA", "STAVKE_SPECIFIKACIJA",
             "STAVKE_RADNIH_NALOGA", "STAVKE_RADNIH_NALOGA_DORADA", "STAVKE_INVENTURA", "STAVKE_RASHODA",
             "STAVKE_IZDATNICA", "STAVKE_POVRATNICA", "STAVKE_ODJAVA", "STAVKE_MALOPRODAJNE_MEDUSKLADISNICE" })
        statements << QStringLiteral("SELECT 1 FROM %1 WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 "
                                     "AND SIFRA_ARTIKLA = ? LIMIT 1")
                          .arg(QLatin1String(lines));
    return statements;
}();

// The recomputation of one article: its receipts, its card's movements by
// ordinal, the goods cancellations brought back, whether any document
// took goods of its lot 0, what that lot holds and its new price.
void rawRecomputation(bench::Raw &raw, int skladiste, int artikal)
{
    const QStringList lot { QString::number(skladiste), QString::number(FullYear::year), QString::number(artikal) };
    raw.run(QStringLiteral("BEGIN IMMEDIATE"));
    raw.run(QStringLiteral("SELECT p.SkladisnaMetoda, p.\"BROJ PRIMKE\", p.RBR_TK, s.KOLICINA, s.NABAVNA_CIJENA, "
                           "s.CIJENA FROM STAVKE_PRIMKI s JOIN PRIMKE p ON p.SKLADISTE = s.SKLADISTE "
                           "AND p.GODINA = s.GODINA AND p.\"BROJ PRIMKE\" = s.BROJ_PRIMKE "
                           "WHERE s.SKLADISTE = ? AND s.GODINA = ? AND s.SIFRA = ? AND s.TIP_STAVKE = 'ART' "
                           "ORDER BY p.RBR_TK"),
        lot);
    raw.run(QStringLiteral("SELECT RBR, SUM(COALESCE(\"KOLIČINA IZLAZ\", 0) - COALESCE(\"KOLIČINA ULAZ\", 0)) "
                           "FROM KARTICA_ARTIKLA WHERE SKLADISTE = ? AND GODINA = ? AND ARTIKAL = ? GROUP BY RBR"),
        lot);
    raw.run(QStringLiteral("SELECT h.STORNO_RBR_TK, h.RBR_TK, SUM(l.KOLICINA) FROM STAVKE_RACUNA l JOIN RACUNI h "
                           "ON h.SKLADISTE = l.SKLADISTE AND h.IRA = l.IRA AND h.GODINA = l.GODINA "
                           "AND h.\"BROJ RACUNA\" = l.BROJ_RACUNA WHERE l.SKLADISTE = ? AND l.GODINA = ? "
                           "AND l.SIFRA = ? AND l.BROJ_PRIMKE = 0 AND l.TIP_STAVKE = 'ART' AND h.STORNO <> 0 "
                           "AND h.SKIDA <> 0 GROUP BY h.STORNO_RBR_TK, h.RBR_TK "
                           "UNION ALL SELECT h.STORNO_RBR_TK, h.RBR_TK, SUM(l.KOLICINA) FROM STAVKE_SPECIFIKACIJA l "
                           "JOIN SPECIFIKACIJE h ON h.SKLADISTE = l.SKLADISTE AND h.GODINA = l.GODINA "
                           "AND h.BROJ_SPECIFIKACIJE = l.BROJ_SPECIFIKACIJE WHERE l.SKLADISTE = ? AND l.GODINA = ? "
                           "AND l.SIFRA_ARTIKLA = ? AND l.BROJ_PRIMKE = 0 AND h.STORNO <> 0 "
                           "GROUP BY h.STORNO_RBR_TK, h.RBR_TK"),
        lot + lot);
    for (const QString &lines : lotZeroLines)
        raw.run(lines, lot);
    raw.run(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 "
                           "AND SIFRA_ARTIKLA = ?"),
        lot);
    raw.run(QStringLiteral("UPDATE NABAVE SET \"NABAVNA CIJENA\" = 1 "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
        lot);
    raw.run(QStringLiteral("COMMIT"));
}

void RepairPurchasePricesOfTheYear(benchmark::State &state)
{
    bench::OpenedCompany opened(state, 2);
    const QList<stock::PurchaseValueRow> rows
        = stock::ProvjeraNabavnihVrijednosti(opened.db, FullYear::year).mid(0, repairedRows);
    qsizetype differing = 0;
    for (const stock::PurchaseValueRow &row : rows)
        differing += row.nabaveNIznos != row.karticaNIznos;
    QStringList failed;
    bench::compare(
        state,
        [&](bench::Untimed &) { failed = stock::SrediNabavneCijene(opened.db, FullYear::year, rows); },
        [&] {
            for (const stock::PurchaseValueRow &row : rows)
                if (row.nabaveNIznos != row.karticaNIznos)
                    rawRecomputation(opened.raw, row.skladiste, row.artikal);
        });
    if (differing != repairedRows)
        state.SkipWithError("not every article of the year differs");
    else if (!failed.isEmpty()) {
        qWarning("%s", qPrintable(failed.first()));
        state.SkipWithError("the repair failed on an article");
    }
    state.counters["articles"] = double(differing);
}

} // namespace
} // namespace purchasevaluecheck

BENCHMARK(purchasevaluecheck::CheckPurchaseValuesOfTheYear)->Apply(bench::fullYearOnFileAndServer)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(purchasevaluecheck::RepairPurchasePricesOfTheYear)->Apply(bench::fullYearOnFileAndServer)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
