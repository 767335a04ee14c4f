// The VAT return by invoice date of a quarter of the full year (100 000
// invoices with their cancellations, 10 000 incoming invoices and their
// payments), on the form of 1 March 2012 and on that of 1 January 2014,
// on the large company's file and on the server when one is named; beside
// the raw statements the return's boxes are made of, one sum a box, as the
// form is worded.

#include "fullyear.h"
#include "openedcompany.h"

#include "books/vatreturn.h"
#include "core/cashtakings.h"

#include <benchmark/benchmark.h>

#include <QDate>
#include <QSqlQuery>

#include <algorithm>
#include <vector>

using namespace velto;

namespace vatreturn {
namespace {

using bench::FullYear;

// First and last day of the period, both inside it, since the statements compare with >= and <=.
// The program's calls and the raw statements take the same two constants, so both sides work on
// one quarter.
const QDate od(FullYear::year, 4, 1);
const QDate doDana(FullYear::year, 6, 30);

// The rates of a form's rows, and those its imports row takes.
struct Stope
{
    // Whole numbers, because they are also pasted into column names: 25 gives Osnovica25 and
    // PretporezOdbiti25. A rate added here needs such columns in the incoming invoices' book.
    std::vector<int> retci;
    // Looked up only while looping over retci, so a rate named here but not there would never be
    // queried.
    std::vector<int> uvoz;
};

// In the 2012 list 10 is missing from the second set, so that rate runs one statement fewer in
// rawBoxes; in 2014 the two sets are equal.
const Stope stope2012 { { 10, 22, 23, 25 }, { 22, 23, 25 } };
const Stope stope2014 { { 5, 13, 25 }, { 5, 13, 25 } };

// Each box's sums: the invoices of the period and the cancellations in it,
// a sum a group; the book's entries and payments a sum a rate; the
// payments not closed.
void rawBoxes(bench::Raw &raw, const Stope &stope)
{
    const QString godina = QString::number(FullYear::year);
    // ISO text puts the year first, so comparing it as text gives the order of the dates.
    const QString prvi = od.toString(Qt::ISODate);
    const QString zadnji = doDana.toString(Qt::ISODate);
    // Ends at WHERE: every use must add a whole condition and bind its values in the order of the
    // question marks. An invoice is met by warehouse, book, year and number together, as the join
    // takes all four to tell invoices apart.
    const QString racuni
        = QStringLiteral("SELECT SUM(VRIJEDNOST_) AS OSNOVICA, SUM(POREZ_IZNOS) AS POREZ FROM STAVKE_RACUNA INNER JOIN "
                         "RACUNI ON STAVKE_RACUNA.SKLADISTE = RACUNI.SKLADISTE AND STAVKE_RACUNA.IRA = RACUNI.IRA AND "
                         "STAVKE_RACUNA.GODINA = RACUNI.GODINA AND STAVKE_RACUNA.BROJ_RACUNA = RACUNI.\"BROJ RACUNA\" "
                         "WHERE ");
    QStringList grupe;
    for (int tip : { 7, 8, 15, 14, 9, 13 })
        grupe << QStringLiteral("TIP_OPOREZIVANJA = %1").arg(tip);
    // The parentheses are needed because AND binds tighter than OR: without them the period would
    // limit only type 10 and the rate only type 12. The percent sign in the column's name is
    // followed by a quote, not a digit, so arg() leaves it alone.
    for (int stopa : stope.retci)
        grupe << QStringLiteral("(TIP_OPOREZIVANJA = 10 OR TIP_OPOREZIVANJA = 12) AND \"POREZ_%\" = %1").arg(stopa);
    for (const QString &grupa : grupe) {
        // Each group runs twice, here by the invoice's own date and below by the date of its
        // cancellation. With six types and the form's rates that is 20 statements for 2012 and 18
        // for 2014.
        raw.run(racuni + QStringLiteral("RACUNI.GODINA = ? AND DATUM >= ? AND DATUM <= ? AND ") + grupa,
            { godina, prvi, zadnji });
        // No year is bound here, so an invoice of an earlier year cancelled within the quarter is
        // summed too.
        raw.run(racuni + QStringLiteral("RACUNI.STORNO <> 0 AND DATUM_STORNA >= ? AND DATUM_STORNA <= ? AND ") + grupa,
            { prvi, zadnji });
    }
    for (int stopa : stope.retci) {
        // The base in proportion to the tax that may be deducted: a base of 1000 with 125
        // deductible out of 250 counts as 1000 * (125 / 250) = 500.
        const QString udio = QStringLiteral("Osnovica%1 * (PretporezOdbiti%1 / PretporezUkupno%1)").arg(stopa);
        // The paid part of the invoice: 625 paid on a total of 1250 gives 0.5. It starts with the
        // multiplication sign so that it can follow either sum directly.
        const QString placeno = QStringLiteral(" * (PLACANJA.Iznos / \"Iznos računa sa porezom\")");
        // Each arg() fills the lowest marker left: first the base, then the rate in all its
        // places. %3 stays open for the book condition given at the call.
        const QString poDatumu = QStringLiteral(
            "SELECT SUM(%1), SUM(PretporezOdbiti%2) FROM KNJIGE_ULAZNIH_RACUNA WHERE PretporezOdbiti%2 "
            "<> 0 AND %3 AND GODINA = ? AND \"Račun datum\" >= ? AND \"Račun datum\" <= ?")
                                     .arg(udio)
                                     .arg(stopa);
        // The two-argument arg() fills %1 and %2 at once, the next one the rate, and %4 waits for
        // the book condition. An invoice paid in parts yields a row a payment, each weighted by
        // its own amount, and the period is tested on the payment's date, whatever the invoice's
        // year.
        const QString poPlacanju = QStringLiteral(
            "SELECT SUM(%1%2), SUM(PretporezOdbiti%3%2) FROM KNJIGE_ULAZNIH_RACUNA INNER JOIN PLACANJA "
            "ON KNJIGE_ULAZNIH_RACUNA.URA = PLACANJA.URA AND KNJIGE_ULAZNIH_RACUNA.GODINA = "
            "PLACANJA.GODINA AND KNJIGE_ULAZNIH_RACUNA.\"Redni broj\" = PLACANJA.\"Redni broj knjige UFA\" "
            "WHERE PretporezOdbiti%3 <> 0 AND %4 AND PLACANJA.Datum >= ? AND PLACANJA.Datum <= ?")
                                       .arg(udio, placeno)
                                       .arg(stopa);
        raw.run(
            poDatumu.arg(QStringLiteral("\"Tip računa\" = 'R-1' AND URA <> 4 AND URA <> 5")), { godina, prvi, zadnji });
        // The book is written with its table's name because PLACANJA has a URA column as well, and
        // a bare URA would be ambiguous in the join.
        raw.run(poPlacanju.arg(QStringLiteral("\"Tip računa\" = 'R-2' AND KNJIGE_ULAZNIH_RACUNA.URA <> 4 AND "
                                              "KNJIGE_ULAZNIH_RACUNA.URA <> 5")),
            { prvi, zadnji });
        // Book 4 is counted by payment and only for the imports rates. The rates thus take 15
        // statements in 2012 (three for 10, four for each of the others) and 12 in 2014.
        if (std::find(stope.uvoz.begin(), stope.uvoz.end(), stopa) != stope.uvoz.end())
            raw.run(poPlacanju.arg(QStringLiteral("KNJIGE_ULAZNIH_RACUNA.URA = 4")), { prvi, zadnji });
        raw.run(poDatumu.arg(QStringLiteral("URA = 5")), { godina, prvi, zadnji });
    }
    for (const char *upit : { "Nezatvorene uplate 2", "Nezatvorene uplate URA 2" })
        raw.run(QStringLiteral("SELECT SUM(\"Nezatvoreno:\") FROM \"%1\" WHERE Datum >= ? AND Datum <= ?")
                    .arg(QLatin1String(upit)),
            { prvi, zadnji });
}

// The form and the rates must be passed as a matching pair; nothing here checks that they belong
// together.
void quarterVatReturn(benchmark::State &state, books::ObrazacPdv obrazac, const Stope &stope)
{
    bench::OpenedCompany opened(state, 2);
    // The header the return asks for.
    opened.db.exec(
        QStringLiteral("UPDATE PODACI_FIRME SET MJESTO = 'Split', DJELATNOST = '4711', OIB = '12345678903'"));
    bench::compare(
        state,
        [&](bench::Untimed &) {
            // DoNotOptimize keeps the result in use, so the compiler can't drop the work that
            // makes it.
            benchmark::DoNotOptimize(books::ObracunPdvPoRacunima(opened.db, obrazac, FullYear::year, od, doDana));
        },
        [&] { rawBoxes(opened.raw, stope); });
}

void QuarterVatReturn(benchmark::State &state)
{
    quarterVatReturn(state, books::ObrazacPdv::Od2012, stope2012);
}

void QuarterVatReturn2014(benchmark::State &state)
{
    quarterVatReturn(state, books::ObrazacPdv::Od2014, stope2014);
}

// The boxes of the return by payments as the form is worded, one query a
// row: each payment of the period met with its invoice's groups and total,
// its share split into base and tax; the input side a sum a rate and book
// group over the payments of the period; the payments not closed.
void rawCollectedBoxes(bench::Raw &raw, const Stope &stope)
{
    const QString prvi = od.toString(Qt::ISODate);
    const QString zadnji = doDana.toString(Qt::ISODate);
    // Example: a group with base 100 and tax 25 on an invoice totalling 250, of which 125 is paid.
    // 250 / 125 = 2, so the group's share is 125 / 2 = 62.5, and 62.5 / 1.25 = 50 is its base. The
    // second sum is that share with tax included; the tax is the difference, 12.5. Lines are
    // summed in subqueries before the payments join, or a payment would be counted once a line.
    const QString udio = QStringLiteral(
        "SELECT SUM(N.Iznos / (R2.UKUPNO / (R1.POREZ + R1.OSNOVICA)) / (1 + R1.POREZ / R1.OSNOVICA)),"
        " SUM(N.Iznos / (R2.UKUPNO / (R1.POREZ + R1.OSNOVICA)))"
        " FROM (SELECT S.SKLADISTE, S.IRA, S.GODINA, S.BROJ_RACUNA, SUM(S.VRIJEDNOST_) AS OSNOVICA,"
        " SUM(S.POREZ_IZNOS) AS POREZ FROM STAVKE_RACUNA S INNER JOIN RACUNI R ON S.SKLADISTE = R.SKLADISTE"
        " AND S.IRA = R.IRA AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R.\"BROJ RACUNA\" WHERE %1"
        " GROUP BY S.SKLADISTE, S.IRA, S.GODINA, S.BROJ_RACUNA, S.TIP_OPOREZIVANJA) R1"
        " INNER JOIN NAPLATA N ON N.\"Skladište\" = R1.SKLADISTE AND N.IRA = R1.IRA AND N.Godina = R1.GODINA"
        " AND N.\"Broj računa\" = R1.BROJ_RACUNA"
        " INNER JOIN (SELECT SKLADISTE, IRA, GODINA, BROJ_RACUNA, SUM(UKUPNO_) AS UKUPNO FROM STAVKE_RACUNA"
        " GROUP BY SKLADISTE, IRA, GODINA, BROJ_RACUNA) R2 ON R2.SKLADISTE = R1.SKLADISTE AND R2.IRA = R1.IRA"
        " AND R2.GODINA = R1.GODINA AND R2.BROJ_RACUNA = R1.BROJ_RACUNA WHERE N.Datum >= ? AND N.Datum <= ?");
    QStringList grupe;
    for (int tip : { 7, 8, 15, 9, 13 })
        grupe << QStringLiteral("S.TIP_OPOREZIVANJA = %1").arg(tip);
    // Type 14 stands apart from the loop above because only here is book 3 left out. The
    // conditions carry the alias S since they land inside the subquery, where RACUNI has an IRA
    // column too.
    grupe << QStringLiteral("S.TIP_OPOREZIVANJA = 14 AND S.IRA <> 3");
    for (int stopa : stope.retci)
        grupe << QStringLiteral("S.TIP_OPOREZIVANJA IN (10, 12) AND S.\"POREZ_%\" = %1").arg(stopa);
    for (const QString &grupa : grupe)
        raw.run(udio.arg(grupa), { prvi, zadnji });
    // %1 is the rate, %2 the book group. A base of 1000 with its whole tax of 250 deductible, on a
    // total of 1250 with 625 paid, adds 500 to the first sum and 125 to the second.
    const QString placeno = QStringLiteral(
        "SELECT SUM(Osnovica%1 * (PretporezOdbiti%1 / PretporezUkupno%1) * (P.Iznos / K.\"Iznos računa sa porezom\")),"
        " SUM(PretporezOdbiti%1 * (P.Iznos / K.\"Iznos računa sa porezom\")) FROM KNJIGE_ULAZNIH_RACUNA K"
        " INNER JOIN PLACANJA P ON K.URA = P.URA AND K.GODINA = P.GODINA AND K.\"Redni broj\" ="
        " P.\"Redni broj knjige UFA\" WHERE PretporezOdbiti%1 <> 0 AND %2 AND P.Datum >= ? AND P.Datum <= ?");
    // The three conditions don't overlap, so no payment is summed twice for a rate. All rates take
    // all three, the imports list not being consulted: 12 statements for 2012, 9 for 2014.
    for (int stopa : stope.retci)
        for (const char *knjiga : { "K.URA <> 4 AND K.URA <> 5", "K.URA = 4", "K.URA = 5" })
            raw.run(placeno.arg(stopa).arg(QLatin1String(knjiga)), { prvi, zadnji });
    for (const char *upit : { "Nezatvorene uplate 2", "Nezatvorene uplate URA 2" })
        raw.run(QStringLiteral("SELECT SUM(\"Nezatvoreno:\") FROM \"%1\" WHERE Datum >= ? AND Datum <= ?")
                    .arg(QLatin1String(upit)),
            { prvi, zadnji });
}

void quarterVatReturnByPayments(benchmark::State &state, books::ObrazacPdv obrazac, const Stope &stope)
{
    bench::OpenedCompany opened(state, 2);
    opened.db.exec(QStringLiteral("UPDATE PODACI_FIRME SET MJESTO = 'Split', DJELATNOST = '4711', OIB = '12345678903',"
                                  " OZNAKA_NA_RACUNU = 'R-2'"));
    bench::compare(
        state,
        [&](bench::Untimed &) {
            benchmark::DoNotOptimize(books::ObracunPdvPoNaplati(opened.db, obrazac, FullYear::year, od, doDana));
        },
        [&] { rawCollectedBoxes(opened.raw, stope); });
}

void QuarterVatReturnByPayments(benchmark::State &state)
{
    quarterVatReturnByPayments(state, books::ObrazacPdv::Od2012, stope2012);
}

void QuarterVatReturnByPayments2014(benchmark::State &state)
{
    quarterVatReturnByPayments(state, books::ObrazacPdv::Od2014, stope2014);
}

// The KPI book's takings rows of the whole year rebuilt, the year's
// invoices sold at the till and their 30 000 collections taken in cash,
// beside the raw statements of each date: the base in its takings (each
// invoice's lines once), its takings by kind, its row's number, the row
// deleted and written again.
void RebuildKpiTakingsYear(benchmark::State &state)
{
    bench::OpenedCompany opened(state, 2);
    opened.db.exec(QStringLiteral("UPDATE PODACI_FIRME SET OZNAKA_NA_RACUNU = 'R-2'"));
    // The raw statement that looks for the dates picks invoices by this same value, so without the
    // update it would not match the year's invoices as a whole.
    opened.db.exec(QStringLiteral("UPDATE RACUNI SET \"UVJET PRODAJE\" = 1 WHERE GODINA = ?"), { FullYear::year });
    opened.db.exec(QStringLiteral("UPDATE NAPLATA SET Tip = 'gotovina' WHERE Godina = ?"), { FullYear::year });
    const QString format = QStringLiteral("#,##0.00");
    // Run once before the timing: it writes the rows the dates are read from below, and the first
    // timed round then rebuilds an already filled book like the later ones.
    core::KnjiziSveGotovinskePrometeUKpi(opened.db, FullYear::year, format);
    QStringList dates;
    {
        // The block ends the query's life before the rounds begin, so no open result set stays on
        // the connection while the book is rewritten.
        QSqlQuery q = opened.db.exec(QStringLiteral("SELECT DISTINCT \"NADNEVAK PRIMITKA / IZDATKA\" FROM"
                                                    " KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS WHERE \"OPIS ISPRAVA\" ="
                                                    " 'promet u gotovini'"));
        while (q.next())
            dates << q.value(0).toString();
    }
    // The number of turns the raw loop makes in a round, to read the times against.
    state.counters["dates"] = double(dates.size());
    bench::compare(
        state, [&](bench::Untimed &) { core::KnjiziSveGotovinskePrometeUKpi(opened.db, FullYear::year, format); },
        [&] {
            const QString godina = QString::number(FullYear::year);
            // The whole round is one transaction, rolled back at its end: the rows deleted and
            // written vanish, so the next round finds the same book and can use the same numbers.
            opened.raw.run(QStringLiteral("BEGIN"));
            // Run for its cost alone; the loop below goes over the dates gathered before the
            // timing.
            opened.raw.run(QStringLiteral("SELECT DISTINCT N.Datum FROM NAPLATA N JOIN RACUNI R ON R.SKLADISTE ="
                                          " N.\"Skladište\" AND R.IRA = N.IRA AND R.GODINA = N.Godina AND"
                                          " R.\"BROJ RACUNA\" = N.\"Broj računa\" WHERE R.GODINA = ? AND"
                                          " R.\"UVJET PRODAJE\" = 1"),
                { godina });
            // Shared by the SELECT and the DELETE so that both meet the same rows. It binds the
            // year first and then the date, while the two takings statements take the date first.
            const QString ofTheDate = QStringLiteral(" FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS WHERE GODINA = ? AND"
                                                     " \"NADNEVAK PRIMITKA / IZDATKA\" = ? AND \"OPIS ISPRAVA\" ="
                                                     " 'promet u gotovini'");
            int rbr = 900000;
            for (const QString &d : dates) {
                opened.raw.run(core::upitOsnoviceNaplata(), { d, godina });
                opened.raw.run(core::upitNaplataPoVrsti(), { d, godina });
                // Must come before the DELETE, after which the date has no row left to read a
                // number from.
                opened.raw.run(QStringLiteral("SELECT MIN(\"REDNI BROJ\")") + ofTheDate, { godina, d });
                opened.raw.run(QStringLiteral("SELECT MAX(\"REDNI BROJ\") FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"
                                              " WHERE GODINA = ?"),
                    { godina });
                opened.raw.run(QStringLiteral("DELETE") + ofTheDate, { godina, d });
                // The amounts are fixed, 125 received being 100 and 25 of tax, and the number
                // comes from the counter, not from the MIN and MAX just read: the statement stands
                // for the cost of a write, not for its contents.
                opened.raw.run(QStringLiteral("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\","
                                              " \"NADNEVAK PRIMITKA / IZDATKA\", \"BROJ TEMELJNICE\", \"OPIS ISPRAVA\","
                                              " \"PRIMICI U GOTOVINI\", \"UKUPNI PRIMICI\", \"PDV U PRIMICIMA\","
                                              " TIP_UPISA) VALUES (?, ?, ?, '-', 'promet u gotovini', 125, 100, 25, 1)"),
                    { godina, QString::number(++rbr), d });
            }
            opened.raw.run(QStringLiteral("ROLLBACK"));
        });
}

} // namespace
} // namespace vatreturn

// Real time counts the waiting for the server, which this process's CPU time would leave out. The
// fixed iteration count keeps the library from choosing its own.
BENCHMARK(vatreturn::QuarterVatReturn)->Apply(bench::fullYearOnFileAndServer)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(vatreturn::QuarterVatReturnByPayments)->Apply(bench::fullYearOnFileAndServer)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(vatreturn::QuarterVatReturn2014)->Apply(bench::fullYearOnFileAndServer)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(vatreturn::QuarterVatReturnByPayments2014)->Apply(bench::fullYearOnFileAndServer)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(vatreturn::RebuildKpiTakingsYear)->Apply(bench::fullYearOnFileAndServer)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
