// The till's reports over the second shop's year of 100 000 receipts (the
// year before the full one): X and Z of a day, the control tape of that
// day and the three recapitulations the X offers, each written whole as
// the POS printer gets it, beside the raw statements reading the day's
// receipts, their lines with their articles and their payments.

#include "fullyear.h"
#include "openedcompany.h"

#include "db/error.h"
#include "pos/controltape.h"
#include "pos/dayclosing.h"
#include "pos/posrecapitulations.h"
#include "pos/posturnover.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace tillreports {
namespace {

using bench::FullYear;

// A day in the middle of the shop's year, with its 278 receipts.
const QDate day(FullYear::receiptYear, 6, 30);

pos::PosReportSettings shopReports()
{
    pos::PosReportSettings settings;
    settings.skladiste = FullYear::receiptShop;
    settings.godina = FullYear::receiptYear;
    return settings;
}

// The day's receipts, their lines with their articles, and their payments.
void dayOfReceipts(bench::Raw &raw)
{
    const QStringList values { QString::number(FullYear::receiptShop), QString::number(FullYear::receiptYear),
        day.toString(Qt::ISODate), day.addDays(1).toString(Qt::ISODate) };
    const QString ofTheDay = QStringLiteral("R.SKLADISTE = ? AND R.IRA = 1 AND R.GODINA = ? AND R.DATUM >= ? "
                                            "AND R.DATUM < ? AND R.\"UVJET PRODAJE\" = 1");
    raw.run(QStringLiteral("SELECT R.\"BROJ RACUNA\", R.DATUM, R.DATUM_I_VRIJEME_KNJIZENJA, R.KORISNIK, "
                           "R.\"SIFRA PARTNERA\" FROM RACUNI R WHERE ")
            + ofTheDay + QStringLiteral(" ORDER BY R.\"BROJ RACUNA\""),
        values);
    raw.run(QStringLiteral("SELECT S.BROJ_RACUNA, S.TIP_STAVKE, S.SIFRA, S.KOLICINA, S.CIJENA_BEZ_RABATA, "
                           "S.\"RABAT_%\", S.RABAT_IZNOS, S.VRIJEDNOST_, S.\"POREZ_%\", S.POREZ_IZNOS, S.UKUPNO_, "
                           "A.NAZIV, A.OPIS FROM RACUNI R INNER JOIN STAVKE_RACUNA S ON S.SKLADISTE = R.SKLADISTE "
                           "AND S.IRA = R.IRA AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R.\"BROJ RACUNA\" "
                           "LEFT JOIN ARTIKLI A ON A.SIFRA = S.SIFRA WHERE ")
            + ofTheDay + QStringLiteral(" ORDER BY S.BROJ_RACUNA, S.RBR_STAVKE"),
        values);
    raw.run(QStringLiteral("SELECT N.\"Broj računa\", N.Tip, N.Iznos FROM RACUNI R INNER JOIN NAPLATA N "
                           "ON N.\"Skladište\" = R.SKLADISTE AND N.IRA = R.IRA AND N.Godina = R.GODINA "
                           "AND N.\"Broj računa\" = R.\"BROJ RACUNA\" WHERE ")
            + ofTheDay,
        values);
}

// The report of the day written whole, beside the day's rows read raw; a
// report that refuses ends the benchmark with its message.
void writeReport(benchmark::State &state, const std::function<QStringList(db::Database &db)> &report)
{
    bench::OpenedCompany opened(state, 2);
    bench::logOnToMainWarehouse(opened.path, FullYear::receiptYear);
    velto::state().SifraSkladista = FullYear::receiptShop;
    qsizetype lines = 0;
    bench::compare(
        state,
        [&](bench::Untimed &) {
            try {
                lines = report(opened.db).size();
            } catch (const Error &error) {
                state.SkipWithError(error.what());
            }
        },
        [&] { dayOfReceipts(opened.raw); });
    state.counters["lines"] = double(lines);
}

const pos::TurnoverReport allSellers { false, true, QStringLiteral("admin") };

// "X": the day's turnover of the shop.
void TillXReport(benchmark::State &state)
{
    writeReport(state, [](db::Database &db) {
        return pos::tekstPrometaUMaloprodaji(db, shopReports(), pos::PosPeriod::of(day, day), allSellers);
    });
}

// "Z": the check that nothing waits to leave the stock, then the X.
void TillZReport(benchmark::State &state)
{
    writeReport(state, [](db::Database &db) {
        pos::provjeriZatvaranjeDana(
            db, { FullYear::receiptShop, FullYear::receiptYear, QStringLiteral("Prosječna cijena"), false, false });
        return pos::tekstPrometaUMaloprodaji(db, shopReports(), pos::PosPeriod::of(day, day), allSellers);
    });
}

void TillControlTape(benchmark::State &state)
{
    writeReport(state, [](db::Database &db) {
        pos::PosReceiptSettings settings;
        settings.sifraSkladista = FullYear::receiptShop;
        const pos::ControlTape tape = pos::tekstKontrolneTrake(db, { day, false, FullYear::receiptYear }, settings);
        if (tape.receipts == 0)
            throw Error(pos::praznaKontrolnaTraka(day));
        return tape.lines;
    });
}

void TillRecapArticlesByDocuments(benchmark::State &state)
{
    writeReport(state, [](db::Database &db) {
        return pos::tekstRekapitulacijeArtikalaPoDokumentima(db, shopReports(), pos::PosPeriod::of(day, day));
    });
}

void TillRecapReceiptsByGroups(benchmark::State &state)
{
    writeReport(state, [](db::Database &db) {
        return pos::tekstRekapitulacijeRacunaPoGrupama(db, shopReports(), pos::PosPeriod::of(day, day));
    });
}

void TillRecapReceiptsByItems(benchmark::State &state)
{
    writeReport(state, [](db::Database &db) {
        return pos::tekstRekapitulacijeRacunaPoStavkama(db, shopReports(), pos::PosPeriod::of(day, day));
    });
}

} // namespace
} // namespace tillreports

BENCHMARK(tillreports::TillXReport)->Apply(bench::fullYearOnFileAndServer)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(tillreports::TillZReport)->Apply(bench::fullYearOnFileAndServer)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(tillreports::TillControlTape)->Apply(bench::fullYearOnFileAndServer)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(tillreports::TillRecapArticlesByDocuments)->Apply(bench::fullYearOnFileAndServer)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(tillreports::TillRecapReceiptsByGroups)->Apply(bench::fullYearOnFileAndServer)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(tillreports::TillRecapReceiptsByItems)->Apply(bench::fullYearOnFileAndServer)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
