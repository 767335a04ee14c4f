// The register of outgoing invoice payments over a book of 50 000 invoices
// of two lines each: the window opened from its menu item to its first
// paint (the book's invoices with their totals, the first one's closings),
// on the large company's file and on the server when one is named, beside
// the raw statement reading the book's invoices.

#include "firstpaint.h"
#include "openedcompany.h"

#include "db/storedqueries.h"
#include "ledgers/outgoinginvoicepaymentswindow.h"

#include <benchmark/benchmark.h>

using namespace velto;

namespace invoicepaymentregister {
namespace {

// A year no other benchmark writes, so that its rows go again with it.
constexpr int year = 2031;
constexpr int invoices = 50000;

const QString ofTheYear = QStringLiteral(" WHERE IRA = 1 AND GODINA = ?");

bench::BenchRows headers(db::Database &db)
{
    return { db, QStringLiteral("RACUNI"),
        QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
                       "INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"DOSPIJECE RACUNA\", "
                       "\"SIFRA PARTNERA\", \"UVJET PRODAJE\", STORNO) "
                       "SELECT 1, 1, ?, I, '2031-03-10', '2031-04-10', 1001 + I % 50, 2, 0 FROM N")
            .arg(invoices),
        { year }, QStringLiteral("DELETE FROM RACUNI") + ofTheYear, { year } };
}

bench::BenchRows lines(db::Database &db)
{
    return { db, QStringLiteral("STAVKE_RACUNA"),
        QStringLiteral("WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1) "
                       "INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, RBR_STAVKE, TIP_STAVKE, SIFRA, "
                       "BROJ_PRIMKE, KOLICINA, VRIJEDNOST_, UKUPNO_) "
                       "SELECT 1, 1, ?, (I + 1) / 2, 1 + I % 2, 'ART', 1 + I % 997, 0, 1, I % 997, (I % 997) * 1.25 "
                       "FROM N")
            .arg(2 * invoices),
        { year }, QStringLiteral("DELETE FROM STAVKE_RACUNA WHERE IRA = 1 AND GODINA = ?"), { year } };
}

void OpenInvoicePaymentRegister(benchmark::State &state)
{
    bench::OpenedCompany opened(state);
    const bench::BenchRows written = headers(opened.db);
    const bench::BenchRows writtenLines = lines(opened.db);
    bench::logOnToMainWarehouse(opened.path, year);
    QString book = db::storedQuery(QStringLiteral("Query računi s iznosima"));
    book.replace(QStringLiteral(":SifraIRA"), QStringLiteral("?"));
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            bench::openToFirstPaint(
                state, untimed, QStringLiteral("Form91"), &ledgers::OutgoingInvoicePaymentsWindow::open);
        },
        [&] { opened.raw.run(book, { QStringLiteral("1") }); });
}

} // namespace
} // namespace invoicepaymentregister

BENCHMARK(invoicepaymentregister::OpenInvoicePaymentRegister)
    ->Apply(velto::bench::sizesAndEngines)
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
