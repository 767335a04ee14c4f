// Invoicing a month of 500 delivery notes of 10 lines over 1 000 articles
// for 50 customers: one invoice per customer with its summed lines, every
// note linked; beside the raw SQLite statements doing the same on a month
// of another year, whose notes they leave open.

#include "company.h"
#include "measure.h"

#include "db/database.h"
#include "db/transaction.h"
#include "sales/deliverynotes/invoicesfromdeliverynotes.h"

#include <QDate>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

using namespace velto;

namespace deliverynoteinvoicing {

// With 50 customers taken in turn, 500 notes give each customer 10. Their 5 000 lines run through
// the 1 000 articles five times.
constexpr int notes = 500;
constexpr int linesPerNote = 10;
constexpr int customers = 50;
constexpr int soldArticles = 1000;
// Both sides write into one company and number their documents from 1, so the two years must
// differ to keep their rows apart.
constexpr int programYear = 2027; // apart from the retail receipts of the other benchmarks
constexpr int rawYear = 2024;

// The first partners of the company, as the customers of the notes.
QList<int> customersOf(db::Database &db)
{
    // The order makes the choice the same on each run. The notes index this list by n % customers,
    // so the company must hold at least 50 partners.
    QSqlQuery q = db.exec(QStringLiteral("SELECT SIFRA FROM PARTNERI ORDER BY SIFRA LIMIT ?"), { customers });
    QList<int> codes;
    while (q.next())
        codes << q.value(0).toInt();
    return codes;
}

// Writes one month of open notes numbered from `first`, which must not overlap numbers already
// used in that year. A customer's notes lie 50 apart, so their articles repeat: the first customer
// has notes n = 0, 50, 100 and so on, which start at articles 1, 501 and 1 again. His 100 lines
// thus fall on 20 articles, five lines each.
void monthOfNotes(db::Database &db, const QList<int> &kupci, int godina, int first, const QDate &month)
{
    // One transaction holds all 5 500 inserts; without it each would be committed by itself and
    // the preparation would take far longer.
    db::Transaction transaction(db);
    for (int n = 0; n < notes; ++n) {
        const int broj = first + n;
        // Adding n % 28 days keeps the date inside the month, February included. BROJ_RACUNA is
        // not named here, and its being empty is what marks a note as open for the raw statements.
        db.exec(QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, DATUM, SIFRA_PARTNERA, "
                               "\"UVJET PRODAJE\") VALUES (1, ?, ?, ?, ?, 2)"),
            { godina, broj, month.addDays(n % 28).toString(Qt::ISODate), kupci[n % customers] });
        for (int l = 0; l < linesPerNote; ++l)
            db.exec(QStringLiteral("INSERT INTO STAVKE_OTPREMNICA (SKLADISTE, GODINA, BROJ_OTPREMNICE, TIP_STAVKE, SIFRA, "
                                   "BROJ_PRIMKE, KOLICINA, NABAVNA_VRIJEDNOST, RUC_IZNOS, VRIJEDNOST_BEZ_RABATA, "
                                   "RABAT_IZNOS, VRIJEDNOST_, GRUPA_POREZA, \"POREZ_%\", POREZ_IZNOS, UKUPNO_, "
                                   "TIP_OPOREZIVANJA, RBR_STAVKE) "
                                   "VALUES (1, ?, ?, 'ART', ?, 0, 1, 2, 1, 3, 0, 3, 'PDV', 25, 0.75, 3.75, 10, ?)"),
                { godina, broj, 1 + (n * linesPerNote + l) % soldArticles, l + 1 });
    }
    transaction.commit();
}

void InvoiceAMonthOfDeliveryNotes(benchmark::State &state)
{
    const bench::Size size { int(state.range(0)) };
    bench::BenchCompany files(size);
    // A second argument other than zero puts both sides on the server's company instead of the
    // file.
    const QString company = state.range(1) ? bench::serverCompany(size) : files.path();
    db::Database db(company);
    bench::Raw raw(company);
    const QDate rawMonth(rawYear, 3, 1);
    const QList<int> kupci = customersOf(db);
    // Written once, before any measuring, because the raw side never closes these notes and can
    // read them again in each round.
    monthOfNotes(db, kupci, rawYear, 1, rawMonth);

    sales::DeliveryNoteInvoicing run { 1, programYear, {}, {}, 0, QStringLiteral("admin"), false };
    // The program does close its notes, so each round gets a fresh month and a fresh range of
    // numbers: January with 1 to 500, February with 501 to 1000. GODINA stays at 2027, so the
    // dates stay within that year for at most twelve rounds.
    QDate month(programYear, 1, 1);
    int first = 1;
    int rawNumber = 1;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            // The 500 new notes are written outside the measured time; only the invoicing itself
            // counts.
            untimed([&] {
                monthOfNotes(db, kupci, programYear, first, month);
                first += notes;
            });
            run.od = month;
            // The last day of the month, found by going back one day from the next month's first:
            // 1 February gives 28 February. It must be set before `month` moves on.
            run.doDana = month.addMonths(1).addDays(-1);
            month = month.addMonths(1);
            // Every customer has notes in the month, all under the same terms of sale, so 50
            // invoices are due. A period that missed the notes would show here as an error and not
            // as a fast run.
            if (sales::RacuniIzOtpremnica(db, run).size() != customers)
                state.SkipWithError("not one invoice per customer");
        },
        [&] {
            const QString godina = QString::number(rawYear);
            const QString od = rawMonth.toString(Qt::ISODate);
            const QString doDana = rawMonth.addMonths(1).addDays(-1).toString(Qt::ISODate);
            raw.run(QStringLiteral("BEGIN IMMEDIATE"));
            // Grouping by the first eight columns folds the 5 000 lines into 50 times 20 = 1 000
            // rows. substr cuts a time of day off DATUM, so that a note from the last day still
            // compares as within the period.
            raw.run(QStringLiteral("SELECT O.SIFRA_PARTNERA, O.\"UVJET PRODAJE\", S.TIP_STAVKE, S.SIFRA, S.BROJ_PRIMKE, "
                                   "S.GRUPA_POREZA, S.\"POREZ_%\", S.TIP_OPOREZIVANJA, SUM(S.KOLICINA), "
                                   "SUM(S.NABAVNA_VRIJEDNOST), SUM(S.RUC_IZNOS), SUM(S.VRIJEDNOST_BEZ_RABATA), "
                                   "SUM(S.RABAT_IZNOS), SUM(S.VRIJEDNOST_), SUM(S.POREZ_IZNOS), SUM(S.UKUPNO_) "
                                   "FROM OTPREMNICE O JOIN STAVKE_OTPREMNICA S ON S.SKLADISTE = O.SKLADISTE "
                                   "AND S.GODINA = O.GODINA AND S.BROJ_OTPREMNICE = O.BROJ_OTPREMNICE "
                                   "WHERE O.SKLADISTE = 1 AND O.GODINA = ? AND substr(O.DATUM, 1, 10) >= ? "
                                   "AND substr(O.DATUM, 1, 10) <= ? AND O.BROJ_RACUNA IS NULL "
                                   "AND S.TIP_STAVKE IN ('ART', 'USL') GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 "
                                   "ORDER BY 1, 2, 3, 4, 5, 6, 7, 8"),
                { godina, od, doDana });
            for (int kupac : kupci) {
                // Counts on across rounds, since the raw invoices of earlier rounds stay in the
                // table: the first round takes 1 to 50, the second 51 to 100.
                const QString broj = QString::number(rawNumber++);
                raw.run(QStringLiteral("SELECT O.BROJ_OTPREMNICE FROM OTPREMNICE O WHERE O.SKLADISTE = 1 AND O.GODINA = ? "
                                       "AND substr(O.DATUM, 1, 10) >= ? AND substr(O.DATUM, 1, 10) <= ? "
                                       "AND O.BROJ_RACUNA IS NULL AND O.SIFRA_PARTNERA = ? ORDER BY O.BROJ_OTPREMNICE"),
                    { godina, od, doDana, QString::number(kupac) });
                raw.run(QStringLiteral("SELECT NAZIV, ADRESA, MJESTO, ODGODA FROM PARTNERI WHERE SIFRA = ?"),
                    { QString::number(kupac) });
                // The ten note numbers are those of the first customer and serve for every
                // customer; what matters is a list of ten.
                raw.run(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"SIFRA PARTNERA\", "
                                       "OTPREMNICA) VALUES (1, 1, ?, ?, ?, '1,51,101,151,201,251,301,351,401,451')"),
                    { godina, broj, QString::number(kupac) });
                // Linking leaves the raw month open: the number stays empty.
                raw.run(QStringLiteral("UPDATE OTPREMNICE SET SKLADISTE_RACUNA = 1, IRA_RACUNA = 1, GODINA_RACUNA = ? "
                                       "WHERE SKLADISTE = 1 AND GODINA = ? AND substr(DATUM, 1, 10) >= ? "
                                       "AND substr(DATUM, 1, 10) <= ? AND BROJ_RACUNA IS NULL AND SIFRA_PARTNERA = ?"),
                    { godina, godina, od, doDana, QString::number(kupac) });
                // 1000 / 50 * 10 / 10 = 20 lines, as many as the different articles on one
                // customer's ten notes.
                for (int l = 0; l < soldArticles / customers * linesPerNote / 10; ++l)
                    raw.run(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                           "SIFRA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, "
                                           "VRIJEDNOST_, UKUPNO_, RBR_STAVKE) VALUES (1, 1, ?, ?, 'ART', ?, 0, 1, 2, 2, "
                                           "3, 3.75, ?)"),
                        { godina, broj, QString::number(l + 1), QString::number(l + 1) });
            }
            raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace deliverynoteinvoicing

BENCHMARK(deliverynoteinvoicing::InvoiceAMonthOfDeliveryNotes)->Apply(bench::sizesAndEngines)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
