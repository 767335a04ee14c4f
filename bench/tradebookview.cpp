// A year of 100 000 rows of the wholesale trade book of warehouse 1: its
// view lists the whole year ("Prihvati") to the first paint, beside the
// raw statement reading the year's rows; and a row written by hand near
// the start is deleted with the book recomputed after it, beside the raw
// statements deleting it and writing every later row.

#include "firstpaint.h"
#include "openedcompany.h"

#include "db/plannerstatistics.h"
#include "db/transaction.h"
#include "state/childwindows.h"
#include "stock/engine/tradebook.h"
#include "stock/tradebook/tradebookwindow.h"

#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

using namespace velto;

namespace tradebookview {
namespace {

constexpr int year = 2026;
// The highest row number, not the count written: the filler leaves out row 2, so it writes 99 999
// rows.
constexpr int rows = 100000;
// The row written by hand that the deletion takes: the second.
constexpr int entered = 2;

// The year's rows, each of a posted document but the second, left free;
// gone again with the benchmark.
class YearOfTheBook
{
public:
    // One INSERT writes the whole book from a recursive counter. STANJE_ROBE is the running sum of
    // purchase less sale, so the balances are consistent from the start: rows 1 to 88 add 0 each,
    // as I % 97 equals I % 89 there, and row 89 adds 89 - 0 = 89. The bound values are, in order,
    // the year, the date and the row to leave out.
    explicit YearOfTheBook(db::Database &db)
        : m_db(db)
    {
        db::Transaction transaction(db);
        db.exec(QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
                               "INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                               "BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, PRODAJA_POREZ, "
                               "PRODAJA_UKUPNO, STANJE_ROBE) SELECT 1, ?, I, 'PRIMKA', I, ?, 'PRIMKA ' || I, "
                               "I % 97, I % 89, 0, I % 89, SUM(I % 97 - I % 89) OVER (ORDER BY I) FROM N "
                               "WHERE I <> ?")
                    .arg(rows),
            { year, QStringLiteral("2026-03-10"), entered });
        // The statistics are refreshed after the insert, so that they describe the table with its
        // new rows.
        db::refreshPlannerStatistics(db, { QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE") });
        transaction.commit();
    }
    // This deletes every row of warehouse 1 in the year, whoever wrote it, so a row 2 put in by a
    // benchmark goes too.
    ~YearOfTheBook()
    {
        m_db.exec(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND GODINA = ?"),
            { year });
    }

private:
    // Held by reference, so the database must outlive this object; the benchmarks declare it after
    // the opened company, and it is therefore destroyed first.
    db::Database &m_db;
};

// The book is written before the window is opened, and nothing in a round changes it, so each
// round lists the same 99 999 rows.
void ListTradeBookYear(benchmark::State &state)
{
    bench::OpenedCompany opened(state);
    const YearOfTheBook written(opened.db);
    bench::logOnToMainWarehouse(opened.path, year);
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            // The window is looked up by the same name that the first-paint helper is given. Both
            // dates must be in their fields before the click, as the click is what starts the
            // listing.
            bench::openToFirstPaint(state, untimed, QStringLiteral("Form22"), [] {
                stock::TradeBookWindow::openWholesale();
                auto *window = qobject_cast<stock::TradeBookWindow *>(findChildWindow(QStringLiteral("Form22")));
                window->fromEdit->setText(QStringLiteral("01.01.2026"));
                window->toEdit->setText(QStringLiteral("31.12.2026"));
                window->listButton->click();
            });
        },
        [&] {
            // The bounds are the same first and last day of the year as in the window, written as
            // ISO text, which sorts in date order.
            opened.raw.run(QStringLiteral("SELECT SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, DATUM, OPIS, "
                                          "NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, PRODAJA_POREZ, PRODAJA_UKUPNO, "
                                          "STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 "
                                          "AND GODINA = 2026 AND DATUM >= ? AND DATUM <= ? ORDER BY RBR"),
                { QStringLiteral("2026-01-01"), QStringLiteral("2026-12-31") });
        });
}

// A deletion can be measured only while row 2 is there, so each round of the program's side first
// puts it back.
void DeleteDirectTradeBookEntry(benchmark::State &state)
{
    bench::OpenedCompany opened(state);
    const YearOfTheBook written(opened.db);
    // A purchase value of 1000 makes the row matter to the balance: with it in the book, every
    // later row stands 1000 higher.
    const QString insert = QStringLiteral(
        "INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, DATUM, "
        "NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, STANJE_ROBE) VALUES (1, ?, ?, 'DIREKTAN UPIS', 1, '2026-03-10', 1000, 0, 0)");
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            // Putting the row back and recomputing the book is preparation, kept out of the time.
            // Without the recomputation the later balances would not contain the 1000, and the
            // deletion would start from a book that does not add up.
            untimed([&] {
                opened.db.exec(insert, { year, entered });
                stock::PreracunajKnjiguVeleprodaje(opened.db, 1, year);
            });
            stock::ObrisiDirektanUpis(opened.db, stock::TrgovackaKnjiga::Veleprodaja, 1, year, entered);
        },
        [&] {
            opened.raw.run(QStringLiteral("BEGIN"));
            opened.raw.run(QStringLiteral("SELECT TIP_DOKUMENTA FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 "
                                          "AND GODINA = 2026 AND RBR = 2"));
            opened.raw.run(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 "
                                          "AND GODINA = 2026 AND RBR = 2"));
            // Adding 0 has each of the later rows updated, 3 to 100 000, yet leaves its balance as
            // it was, so the raw rounds do not make the book drift.
            opened.raw.run(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET STANJE_ROBE = STANJE_ROBE + 0 "
                                          "WHERE SKLADISTE = 1 AND GODINA = 2026 AND RBR > 2"));
            opened.raw.run(QStringLiteral("COMMIT"));
        });
}

} // namespace
} // namespace tradebookview

BENCHMARK(tradebookview::ListTradeBookYear)
    ->Apply(bench::largeCompanyAndEngines)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// The number of iterations is fixed because each one recomputes the book twice, once untimed and
// once in the deletion.
BENCHMARK(tradebookview::DeleteDirectTradeBookEntry)
    ->Apply(bench::largeCompanyAndEngines)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
