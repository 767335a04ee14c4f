// The document browser over a year of 20 000 posted invoices of three
// lines each: opened as the invoice list's "Tablično" opens it, to its
// first paint, and sorted again by a click on "Ukupno" (the largest total
// first, which no index gives), on the large company's file and on the
// server when one is named; each beside the raw statement reading the
// first page it shows.

#include "firstpaint.h"
#include "openedcompany.h"

#include "db/plannerstatistics.h"
#include "db/transaction.h"
#include "reports/browser/browserkinds.h"
#include "reports/browser/documentbrowserwindow.h"
#include "state/programstate.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace velto;

namespace documentbrowser {
namespace {

constexpr int year = 2026;
constexpr int book = 3;
constexpr int invoices = 20000;
constexpr int totalColumn = 15;

// The year's invoices of the book, each of a generated partner, written at
// once; gone again with the benchmark.
class YearOfInvoices
{
public:
    explicit YearOfInvoices(db::Database &db)
        : m_db(db)
    {
        const QString numbers = QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N "
                                               "WHERE I < %1) ")
                                    .arg(invoices);
        db::Transaction transaction(db);
        db.exec(numbers
            + QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\", "
                             "\"UVJET PRODAJE\") SELECT 1, ?, ?, I, '2026-03-10', 1001 + I % 50, 2 FROM N"),
            { book, year });
        db.exec(numbers
            + QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                             "BROJ_PRIMKE, RBR_STAVKE, NABAVNA_VRIJEDNOST, VRIJEDNOST_BEZ_RABATA, VRIJEDNOST_, "
                             "POREZ_IZNOS, UKUPNO_) SELECT 1, ?, ?, I, 'ART', I * 3 + K, 0, K, (I + K) % 97, "
                             "(I + K) % 89, (I + K) % 89, 0, (I + K) % 89 FROM N, "
                             "(SELECT 0 AS K UNION ALL SELECT 1 UNION ALL SELECT 2) T"),
            { book, year });
        // Written in bulk: a server plans by what it has gathered of them.
        db::refreshPlannerStatistics(db, { QStringLiteral("RACUNI"), QStringLiteral("STAVKE_RACUNA") });
        transaction.commit();
    }
    ~YearOfInvoices()
    {
        db::Transaction transaction(m_db);
        for (const char *table : { "STAVKE_RACUNA", "RACUNI" })
            m_db.exec(QStringLiteral("DELETE FROM %1 WHERE SKLADISTE = 1 AND IRA = ? AND GODINA = ?")
                          .arg(QLatin1String(table)),
                { book, year });
        transaction.commit();
    }

private:
    db::Database &m_db;
};

void logOn(const QString &path)
{
    bench::logOnToMainWarehouse(path, year);
    velto::state().VidljiveNabavneCijene = true;
}

reports::BrowserRows yearsInvoices(QStringList order)
{
    reports::BrowserRows rows;
    rows.skladiste = 1;
    rows.godina = year;
    rows.ira = book;
    rows.order = std::move(order);
    return rows;
}

const reports::BrowserKind &invoiceKind()
{
    return *reports::browserKind(QStringLiteral("Računi"));
}

void OpenInvoiceBrowser(benchmark::State &state)
{
    bench::OpenedCompany opened(state);
    const YearOfInvoices written(opened.db);
    logOn(opened.path);
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            QWidget list;
            bench::openToFirstPaint(state, untimed, QStringLiteral("Form112"),
                [&list] { reports::showDocumentBrowser(&list, QStringLiteral("Računi"), {}, book); });
        },
        bench::firstPageOf(opened.raw, reports::browserList(invoiceKind(), yearsInvoices(reports::byNumber()))));
}

void SortInvoiceBrowserByTotal(benchmark::State &state)
{
    bench::OpenedCompany opened(state);
    const YearOfInvoices written(opened.db);
    logOn(opened.path);
    reports::DocumentBrowserWindow browser(QStringLiteral("Računi"));
    browser.fill(book);
    browser.show();
    bench::compare(
        state, [&](bench::Untimed &) { browser.sortBy(totalColumn); },
        bench::firstPageOf(opened.raw,
            reports::browserList(invoiceKind(), yearsInvoices(reports::orderOf(invoiceKind(), totalColumn)->keys))));
}

} // namespace
} // namespace documentbrowser

BENCHMARK(documentbrowser::OpenInvoiceBrowser)
    ->Apply(velto::bench::sizesAndEngines)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(documentbrowser::SortInvoiceBrowserByTotal)
    ->Apply(velto::bench::sizesAndEngines)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
