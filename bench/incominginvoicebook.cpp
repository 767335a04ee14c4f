// The book of incoming invoices over a year of 20 000 entries of book 1:
// the book window opened from its menu item to its first paint, and sorted
// again by a click on the total (which no index gives), on the large
// company's file and on the server when one is named; each beside the raw
// statement reading the same rows.

#include "firstpaint.h"
#include "openedcompany.h"

#include "books/incominginvoicebookwindow.h"
#include "kit/boundcolumns.h"
#include "kit/boundgrid.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace incominginvoicebook {
namespace {

constexpr int year = 2026;
constexpr int entries = 20000;

const QString bookRows = QStringLiteral("SELECT * FROM \"Query ulazni računi\" WHERE URA = ? AND Godina = ? ORDER BY ");

// The year's entries of book 1, each of one of the company's partners.
bench::BenchRows yearOfEntries(db::Database &db)
{
    return { db, QStringLiteral("KNJIGE_ULAZNIH_RACUNA"),
        QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
                       "INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Račun broj\", "
                       "\"Račun datum\", \"Šifra dobavljača\", \"Tip računa\", Osnovica25, PretporezUkupno25, "
                       "PretporezOdbiti25, \"Iznos računa sa porezom\", \"Dospijeće\") "
                       "SELECT 1, ?, I, 'UR-' || I, '2026-03-10', 1001 + I % 50, 'R-1', I % 997, "
                       "(I % 997) * 0.25, (I % 997) * 0.25, (I % 997) * 1.25, '2026-04-10' FROM N")
            .arg(entries),
        { year }, QStringLiteral("DELETE FROM KNJIGE_ULAZNIH_RACUNA WHERE URA = 1 AND GODINA = ?"), { year } };
}

void OpenIncomingInvoiceBook(benchmark::State &state)
{
    bench::OpenedCompany opened(state);
    const bench::BenchRows written = yearOfEntries(opened.db);
    bench::logOnToMainWarehouse(opened.path, year);
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            bench::openToFirstPaint(state, untimed, QStringLiteral("Form63"), &books::IncomingInvoiceBookWindow::open);
        },
        [&] { opened.raw.run(bookRows + QStringLiteral("\"Redni broj\""), { QStringLiteral("1"), QString::number(year) }); });
}

void SortIncomingInvoiceBookByTotal(benchmark::State &state)
{
    bench::OpenedCompany opened(state);
    const bench::BenchRows written = yearOfEntries(opened.db);
    bench::logOnToMainWarehouse(opened.path, year);
    books::IncomingInvoiceBookWindow window;
    window.show();
    const int total = kit::columnNamed(window.grid->model(), QStringLiteral("Iznos računa sa porezom"));
    bench::compare(
        state, [&](bench::Untimed &) { emit window.grid->headerClicked(total); },
        [&] {
            opened.raw.run(bookRows + QStringLiteral("\"Iznos računa sa porezom\", \"Redni broj\""),
                { QStringLiteral("1"), QString::number(year) });
        });
}

// Both on the large companies and on the server, five times each.
void onEveryCompany(benchmark::internal::Benchmark *b)
{
    b->Apply(velto::bench::sizesAndEngines)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace
} // namespace incominginvoicebook

BENCHMARK(incominginvoicebook::OpenIncomingInvoiceBook)->Apply(incominginvoicebook::onEveryCompany);
BENCHMARK(incominginvoicebook::SortIncomingInvoiceBookByTotal)->Apply(incominginvoicebook::onEveryCompany);
