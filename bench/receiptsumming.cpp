// The summing run of a day of 2 000 detailed receipts with 20 000 lines
// over 1 000 articles, paid in cash: re-priced, taken off the lots, one
// article sold below its lot's price levelled, one summary receipt with
// its lines, book row and payment written, the receipts marked; beside the
// raw SQLite statements doing the same on a day of another year, which
// they leave waiting.

#include "company.h"
#include "measure.h"

#include "db/database.h"
#include "db/storedqueries.h"
#include "db/transaction.h"
#include "pos/receiptsumming.h"

#include <QDate>

#include <benchmark/benchmark.h>

using namespace velto;

namespace receiptsumming {

// The raw statements below contain figures worked out from these three constants: 2000 receipts of
// 10 lines make 20 000 lines, which is 20 for each of the 1000 articles. Changing one of them
// means changing the quantities and amounts there too.
constexpr int receipts = 2000;
constexpr int linesPerReceipt = 10;
constexpr int soldArticles = 1000;
// Each side has a year of its own, so the lots and receipts of one are never selected by the
// other.
constexpr int programYear = 2026;
constexpr int rawYear = 2025;

// Gives every sold article a lot 0 with a purchase price of 2 and a selling price of 3. The
// quantity of a billion is far beyond the 20 units a raw round takes off, so the lots do not run
// out. Called once for each year, before the rounds start.
void lotsOfTheDay(db::Database &db, int godina)
{
    for (int sifra = 1; sifra <= soldArticles; ++sifra)
        db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                               "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                               "VALUES (1, ?, 0, ?, 1000000000, 1000000000, 2, 3)"),
            { godina, sifra });
}

// Article 1 sells at 2.5 instead of its lot's 3.
void dayOfReceipts(db::Database &db, int godina, int first, const QDate &datum)
{
    // One transaction holds the whole day, 2000 headers, 20 000 lines and 2000 payments, so there
    // is one commit instead of one for each row.
    db::Transaction transaction(db);
    const QString dan = datum.toString(Qt::ISODate);
    for (int r = 0; r < receipts; ++r) {
        const int broj = first + r;
        // SUMARNI is not among the columns, so it takes the table's default; the raw selection
        // below looks for receipts where it is 0.
        db.exec(QStringLiteral("INSERT INTO RACUNI_DETALJNO (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, "
                               "NAKNADNO_SKIDANJE, PLACENO, DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\", "
                               "\"ISPORUKA NAZIV\") VALUES (1, 1, ?, ?, 0, -1, -1, ?, 1, 1, 'Kupac u maloprodaji')"),
            { godina, broj, dan });
        for (int l = 0; l < linesPerReceipt; ++l) {
            // Deals the articles out in turn: receipt 0 gets 1 to 10, receipt 99 gets 991 to 1000,
            // and receipt 100 begins at 1 again. Article 1 is therefore on every hundredth
            // receipt, 20 times a day.
            const int sifra = 1 + (r * linesPerReceipt + l) % soldArticles;
            const double cijena = sifra == 1 ? 2.5 : 3;
            // With a quantity of 1, price and value are the same number. The tax is a quarter of
            // it: a price of 3 gives 0.75 tax and a total of 3.75, article 1 at 2.5 gives 0.625
            // and 3.125.
            db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DETALJNO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                   "SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, CIJENA_, "
                                   "VRIJEDNOST_, GRUPA_POREZA, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, RBR_STAVKE) "
                                   "VALUES (1, 1, ?, ?, 'ART', ?, 0, 1, ?, ?, ?, ?, 'PDV', 25, ?, ?, ?)"),
                { godina, broj, sifra, cijena, cijena, cijena, cijena, cijena / 4, cijena * 1.25, l + 1 });
        }
        // The cash paid is ten lines at 3.75, which is 37.5.
        db.exec(QStringLiteral("INSERT INTO NAPLATA_DETALJNO (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum, "
                               "Iznos) VALUES (1, 1, ?, ?, 'gotovina', ?, 37.5)"),
            { godina, broj, dan });
    }
    transaction.commit();
}

// The program sums a new day in each round, as its run marks the receipts it has summed. The raw
// side works on one day that is inserted once and can be selected again every time.
void SumReceiptsOfADay(benchmark::State &state)
{
    const bench::Size size { int(state.range(0)) };
    const bool onServer = state.range(1) != 0;
    bench::BenchCompany files(size);
    const QString company = onServer ? bench::serverCompany(size) : files.path();
    db::Database db(company);
    bench::Raw raw(company);
    // A file reaches its detail database attached as "det"; a server
    // company holds the detail tables itself.
    const auto runRaw = [&](QString sql, const QStringList &values = {}) {
        // Turns det.RACUNI_DETALJNO into RACUNI_DETALJNO, for example. The text is taken by value
        // so that it can be changed here, and statements naming detail tables have to go through
        // this lambda to run on both engines.
        if (onServer)
            sql.remove(QStringLiteral("det."));
        return raw.run(sql, values);
    };
    lotsOfTheDay(db, programYear);
    lotsOfTheDay(db, rawYear);
    const QDate rawDay(rawYear, 3, 10);
    // Numbers the raw day's receipts from 1 to 2000, the range that first and last name in the raw
    // statements.
    dayOfReceipts(db, rawYear, 1, rawDay);
    // Done once, as the attachment lasts as long as the raw connection. The detail file has the
    // company's path with .mdb replaced by .det.
    if (!onServer)
        raw.run(QStringLiteral("ATTACH DATABASE ? AS det"),
            { QString(files.path()).replace(QStringLiteral(".mdb"), QStringLiteral(".det")) });

    pos::ReceiptSumming run { 1, programYear, QStringLiteral("Prosječna cijena"), QStringLiteral("admin"), {}, {}, false };
    QDate day(programYear, 1, 1);
    int first = 1;
    int rawNumber = 1;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            untimed([&] {
                // Round one inserts receipts 1 to 2000 on 1 January, round two 2001 to 4000 on 2
                // January, so neither numbers nor days meet those of an earlier round.
                dayOfReceipts(db, programYear, first, day);
                first += receipts;
            });
            // Both limits are the day just inserted, and they have to be set before day moves on.
            run.od = run.doDana = day;
            day = day.addDays(1);
            pos::SumirajMaloprodajneRacune(db, run);
        },
        [&] {
            const QString godina = QString::number(rawYear);
            const QString dan = rawDay.toString(Qt::ISODate);
            // Takes two values, the first and last day, which come last in the value lists of the
            // statements that end with this text. substr compares only the date, so a time stored
            // after it does not matter. The columns need a header table aliased R; the final
            // update has no alias and strips the prefix.
            const QString isSelected = QStringLiteral(
                "R.IRA = 1 AND R.SUMARNI = 0 AND R.\"UVJET PRODAJE\" = 1 AND substr(R.DATUM, 1, 10) >= ? "
                "AND substr(R.DATUM, 1, 10) <= ?");
            runRaw(QStringLiteral("BEGIN IMMEDIATE"));
            runRaw(QStringLiteral("SELECT MIN(R.\"BROJ RACUNA\"), MAX(R.\"BROJ RACUNA\") FROM det.RACUNI_DETALJNO R "
                                  "WHERE R.SKLADISTE = 1 AND R.GODINA = ? AND %1")
                       .arg(isSelected),
                { godina, dan, dan });
            const QString first = QStringLiteral("1"), last = QString::number(receipts);
            // Looks up the purchase price of the line being updated, naming the outer table in
            // full because the UPDATE gives it no alias. It has no placeholders, so it can be
            // repeated without changing the values to bind.
            const QString lotPrice = QStringLiteral(
                "(SELECT N.\"NABAVNA CIJENA\" FROM NABAVE N WHERE N.SKLADISTE = STAVKE_RACUNA_DETALJNO.SKLADISTE "
                "AND N.GODINA = STAVKE_RACUNA_DETALJNO.GODINA AND N.BROJ_PRIMKE = 0 "
                "AND N.SIFRA_ARTIKLA = STAVKE_RACUNA_DETALJNO.SIFRA)");
            // Expects five values: year, first and last number, first and last day. Each subquery
            // compared with IS NOT NULL is an existence test, so only lines with a selected
            // receipt and a lot 0 are touched; without the second test a line lacking a lot would
            // get a NULL price.
            const QString repriced = QStringLiteral(
                "WHERE SKLADISTE = 1 AND IRA = 1 AND GODINA = ? AND BROJ_RACUNA BETWEEN ? AND ? AND TIP_STAVKE = 'ART' "
                "AND BROJ_PRIMKE = 0 AND (SELECT 1 FROM det.RACUNI_DETALJNO R WHERE R.SKLADISTE = 1 "
                "AND R.GODINA = STAVKE_RACUNA_DETALJNO.GODINA AND R.\"BROJ RACUNA\" = STAVKE_RACUNA_DETALJNO.BROJ_RACUNA "
                "AND %1) IS NOT NULL AND (SELECT 1 FROM NABAVE N WHERE N.SKLADISTE = 1 "
                "AND N.GODINA = STAVKE_RACUNA_DETALJNO.GODINA AND N.BROJ_PRIMKE = 0 "
                "AND N.SIFRA_ARTIKLA = STAVKE_RACUNA_DETALJNO.SIFRA) IS NOT NULL")
                                         .arg(isSelected);
            // The lot price goes in twice, for the price and for the value. A quantity of 1 at 2
            // gives a purchase value of 2.
            runRaw(QStringLiteral("UPDATE det.STAVKE_RACUNA_DETALJNO SET NABAVNA_CIJENA = %1, NABAVNA_VRIJEDNOST = "
                                  "KOLICINA * %1 %2")
                       .arg(lotPrice, repriced),
                { godina, first, last, dan, dan });
            // Has to follow the update above, whose NABAVNA_VRIJEDNOST it reads. A line sold at 3
            // and bought at 2 gets a margin of 1 and 50 %, article 1 at 2.5 gets 0.5 and 25 %. The
            // CASE avoids dividing by a purchase value of zero.
            runRaw(QStringLiteral("UPDATE det.STAVKE_RACUNA_DETALJNO SET RUC_IZNOS = VRIJEDNOST_BEZ_RABATA - "
                                  "NABAVNA_VRIJEDNOST, \"RUC_%\" = CASE WHEN NABAVNA_VRIJEDNOST = 0 THEN 0 "
                                  "ELSE (VRIJEDNOST_BEZ_RABATA / NABAVNA_VRIJEDNOST - 1) * 100 END %1")
                       .arg(repriced),
                { godina, first, last, dan, dan });
            // The program's own summing query, its named values in order.
            QString summing = db::storedQuery(QStringLiteral("STAVKE_RACUNA_SUMIRANJE_DETALJNO"));
            // Positional marks are filled from left to right, so this works only while the stored
            // query has each name once and in this order.
            for (const char *name : { ":QSkladiste", ":QGodina", ":DATUM1", ":DATUM2" })
                summing.replace(QLatin1String(name), QStringLiteral("?"));
            runRaw(summing, { QStringLiteral("1"), godina, dan, dan });
            // Rises with each raw round, because the summary receipts of earlier rounds stay in
            // the raw year. Book row, header, lines and payment share the number. The book's 60000
            // is 1000 articles at 60.
            const QString broj = QString::number(rawNumber++);
            runRaw(QStringLiteral("INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                                   "BROJ_DOKUMENTA, PRODAJA_VRIJEDNOST) VALUES (1, ?, ?, '1RAČUN', ?, 60000)"),
                { godina, broj, broj });
            runRaw(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, SUMARNI, DATUM) "
                                   "VALUES (1, 1, ?, ?, -1, -1, ?)"),
                { godina, broj, dan });
            // Each article's 20 lines become one line of quantity 20, with a purchase value of 20
            // × 2 = 40 and a sales value of 20 × 3 = 60. The article's code doubles as the line's
            // ordinal.
            for (int sifra = 1; sifra <= soldArticles; ++sifra) {
                const QString code = QString::number(sifra);
                runRaw(QStringLiteral("SELECT KOLICINA, \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = 1 "
                                       "AND GODINA = ? AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
                    { godina, code });
                runRaw(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA - 20 WHERE SKLADISTE = 1 AND GODINA = ? "
                                       "AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
                    { godina, code });
                runRaw(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                       "BROJ_PRIMKE, KOLICINA, NABAVNA_VRIJEDNOST, VRIJEDNOST_, RBR_STAVKE) "
                                       "VALUES (1, 1, ?, ?, 'ART', ?, 0, 20, 40, 60, ?)"),
                    { godina, broj, code, code });
            }
            // Adds up the day's payments by type. The result is not read; the two inserts below
            // write the known total, 2000 × 37.5 = 75000.
            runRaw(QStringLiteral("SELECT SUM(N.Iznos) FROM det.RACUNI_DETALJNO R JOIN det.NAPLATA_DETALJNO N "
                                   "ON N.\"Skladište\" = R.SKLADISTE AND N.IRA = R.IRA AND N.Godina = R.GODINA "
                                   "AND N.\"Broj računa\" = R.\"BROJ RACUNA\" WHERE R.SKLADISTE = 1 AND R.GODINA = ? "
                                   "AND R.SUMARNI = 0 AND R.IRA = 1 AND substr(R.DATUM, 1, 10) >= ? "
                                   "AND substr(R.DATUM, 1, 10) <= ? GROUP BY R.DATUM, N.Tip"),
                { godina, dan, dan });
            runRaw(QStringLiteral("INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Iznos) "
                                   "VALUES (1, ?, 1, 'gotovina', 75000)"),
                { godina });
            runRaw(QStringLiteral("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Iznos) "
                                   "VALUES (1, 1, ?, ?, 'gotovina', 75000)"),
                { godina, broj });
            // The raw day stays waiting, so that every round finds it.
            runRaw(QStringLiteral("UPDATE det.RACUNI_DETALJNO SET SKIDA = -1 WHERE SKLADISTE = 1 AND IRA = 1 "
                                  "AND GODINA = ? AND \"BROJ RACUNA\" BETWEEN ? AND ? AND %1")
                       .arg(QString(isSelected).replace(QStringLiteral("R."), QString())),
                { godina, first, last, dan, dan });
            // Ends the round with SUMARNI still 0 on the detailed receipts, as the update above
            // sets only SKIDA, which the selection does not test.
            runRaw(QStringLiteral("COMMIT"));
        });
}

} // namespace receiptsumming

BENCHMARK(receiptsumming::SumReceiptsOfADay)->Apply(bench::sizesAndEngines)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
