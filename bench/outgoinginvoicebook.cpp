// The book of outgoing invoices of the full year (100 000 invoices of book
// 1 with 300 000 taxable lines, their cancellations among them), printed
// as "Izvještaj ukupno" prints it once its limits are given: the book's
// rows read through the book's view, laid out in pages and shown in a new
// preview to its last page, as a print reads them; and its rows alone, read as the report reads them. Each beside
// the raw statement reading the same rows with their bases and taxes by
// rate.

#include "firstpaint.h"
#include "fullyear.h"
#include "openedcompany.h"

#include "reports/catalogue/bookproducers.h"
#include "reports/catalogue/reportcatalogue.h"
#include "reports/catalogue/reportproducers.h"
#include "reports/catalogue/reportrunner.h"
#include "reports/engine/reportdata.h"
#include "reports/running/reportsteps.h"
#include "reports/running/reportpreviewwindow.h"
#include "state/programfolder.h"

#include <QApplication>
#include <QDate>

#include <benchmark/benchmark.h>

using namespace velto;

namespace outgoinginvoicebook {
namespace {

using bench::FullYear;

// Reads one row per invoice with 19 sums: the invoice's total, a base and a tax for each of seven
// rates, the same pair for other rates, and the pair over all lines.
void rawBook(bench::Raw &raw)
{
    QStringList sums;
    // Rounding the rate as a number makes 25 and 25.00 fall into the same column. The CASE has no
    // ELSE, so an invoice without a line at a rate gets null there, not 0.
    for (int stopa : { 0, 5, 10, 13, 22, 23, 25 }) {
        sums << QStringLiteral("SUM(CASE WHEN ROUND(CAST(S.\"POREZ_%\" AS NUMERIC), 2) = %1 THEN S.VRIJEDNOST_ END)").arg(stopa);
        sums << QStringLiteral("SUM(CASE WHEN ROUND(CAST(S.\"POREZ_%\" AS NUMERIC), 2) = %1 THEN S.POREZ_IZNOS END)").arg(stopa);
    }
    // Catches the remaining rates, 8 for example. The list must match the loop above, or a rate is
    // summed twice or left out of both. A line with a null rate matches neither and counts only in
    // the totals below.
    for (const char *column : { "VRIJEDNOST_", "POREZ_IZNOS" })
        sums << QStringLiteral("SUM(CASE WHEN ROUND(CAST(S.\"POREZ_%\" AS NUMERIC), 2) NOT IN (0, 5, 10, 13, 22, 23, 25)"
                               " THEN S.%1 END)")
                    .arg(QLatin1String(column));
    sums << QStringLiteral("SUM(S.VRIJEDNOST_)") << QStringLiteral("SUM(S.POREZ_IZNOS)");
    // The left joins keep invoices that have no lines or no known partner. The dates are bound as
    // year-month-day text, whose order as text is also the order of the days.
    raw.run(QStringLiteral("SELECT R.RBR_IRA, R.\"BROJ RACUNA\", R.DATUM, P.NAZIV, SUM(S.UKUPNO_), %1"
                           " FROM RACUNI R LEFT JOIN STAVKE_RACUNA S ON S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA"
                           " AND S.GODINA = R.GODINA AND S.BROJ_RACUNA = R.\"BROJ RACUNA\""
                           " LEFT JOIN PARTNERI P ON P.SIFRA = R.\"SIFRA PARTNERA\""
                           " WHERE R.SKLADISTE = 1 AND R.IRA = ? AND R.GODINA = ? AND R.\"BROJ RACUNA\" >= 1"
                           " AND R.\"BROJ RACUNA\" <= ? AND R.DATUM >= ? AND R.DATUM <= ?"
                           " GROUP BY R.SKLADISTE, R.IRA, R.GODINA, R.\"BROJ RACUNA\", R.RBR_IRA, R.DATUM, P.NAZIV ORDER BY R.RBR_IRA, R.\"BROJ RACUNA\"")
                .arg(sums.join(QStringLiteral(", "))),
        { QString::number(FullYear::ira), QString::number(FullYear::year), QString::number(FullYear::invoices),
            QStringLiteral("%1-01-01").arg(FullYear::year), QStringLiteral("%1-12-31").arg(FullYear::year) });
}

void PrintOutgoingInvoiceBookOfTheYear(benchmark::State &state)
{
    bench::OpenedCompany opened(state, 2);
    // Replaces the whole program state, so anything of it that a run needs must be set after this
    // call.
    bench::logOnToMainWarehouse(opened.path, FullYear::year);
    setProgramFolder(QStringLiteral(VELTO_PROGRAM_DIR));
    // Has to come before the work below looks up the producer that the catalogue row names.
    reports::registerBookProducers();
    const reports::CatalogueRow &row = *reports::menuReport(QStringLiteral("IRA_ukupno"));
    reports::LimitValues limits;
    limits.setNumber(QStringLiteral("skladiste"), 1);
    limits.setNumber(QStringLiteral("godina"), FullYear::year);
    limits.set(QStringLiteral("knjiga"), QStringLiteral("Računi"), FullYear::ira);
    limits.setNumber(QStringLiteral("broj_od"), 1);
    limits.setNumber(QStringLiteral("broj_do"), FullYear::invoices);
    limits.setPeriod({ QStringLiteral("1.1.%1").arg(FullYear::year), QStringLiteral("31.12.%1").arg(FullYear::year),
        QDate(FullYear::year, 1, 1), QDate(FullYear::year, 12, 31) });
    // Prepared once, outside the comparison, so each iteration prints from the same run and the
    // preparing is not timed.
    const reports::ReportRun run = reports::prepareRun(row, limits);
    // Looked up afresh at each call, as every print opens a new preview; other top-level windows
    // are passed over.
    const auto previews = [] {
        QList<QWidget *> shown;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<reports::ReportPreviewWindow *>(w))
                shown << w;
        return shown;
    };
    // Deletions that closing puts off are carried out here at once, since control does not return
    // to an event loop between iterations. Otherwise old previews could pile up and be found again
    // by the next search.
    const auto closePreviews = [&] {
        for (QWidget *w : previews())
            w->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // Times the stretch up to the producer's return, within the whole print that the comparison
    // times.
    bench::PartOfTheWork firstPage;
    bench::compare(
        state,
        [&](bench::Untimed &untimed) {
            firstPage.start();
            // SkipWithError marks the run as failed but does not leave the lambda, so the steps
            // below still run and the previews are still closed.
            if (!reports::reportProducer(row.producer)->make(run))
                state.SkipWithError("the book was not printed");
            firstPage.stop();
            // The producer returns before the last page is sure to be there; waiting for it makes
            // the time cover the whole book, as the raw statement reads all of its rows.
            for (QWidget *preview : previews())
                if (!bench::waitForLastPage(preview))
                    state.SkipWithError("the book's last page did not come");
            untimed(closePreviews);
        },
        [&] { rawBook(opened.raw); });
    firstPage.state(state, "first_page");
}

void ReadOutgoingInvoiceBookOfTheYear(benchmark::State &state)
{
    bench::OpenedCompany opened(state, 2);
    bench::logOnToMainWarehouse(opened.path, FullYear::year);
    setProgramFolder(QStringLiteral(VELTO_PROGRAM_DIR));
    // The layout and the selection are made once before the comparison, which leaves only the
    // reading of the rows to be timed.
    const reports::ReportLayout layout = reports::readLayout(reports::reportFile(QStringLiteral("i-ra.rpt")));
    // The same limits as in rawBook: warehouse 1, the book, the year, the invoice numbers and the
    // days. %2 stands in three places, and one arg call fills them all with the year.
    const reports::SqlCondition selection = reports::parseSelection(
        QStringLiteral("{Query knjiga izlaznih računa5.SKLADISTE}=1 AND {Query knjiga izlaznih računa5.IRA}=%1 AND "
                       "{Query knjiga izlaznih računa5.GODINA}=%2 AND {Query knjiga izlaznih računa5.BROJ}>=1 AND "
                       "{Query knjiga izlaznih računa5.BROJ}<=%3 AND {Query knjiga izlaznih računa5.DATUM}>=DATE(%2,1,1) "
                       "AND {Query knjiga izlaznih računa5.DATUM}<=DATE(%2,12,31)")
            .arg(FullYear::ira)
            .arg(FullYear::year)
            .arg(FullYear::invoices));
    bench::compare(
        state,
        [&](bench::Untimed &) {
            // Handing over the row count keeps the read from being optimised away; the rows
            // themselves are dropped at once.
            benchmark::DoNotOptimize(reports::readReportData(opened.db, layout, selection).rows.size());
        },
        [&] { rawBook(opened.raw); });
}

} // namespace
} // namespace outgoinginvoicebook

// Three iterations are enough for work this long, and real time includes what the server spends on
// it.
BENCHMARK(outgoinginvoicebook::PrintOutgoingInvoiceBookOfTheYear)->Apply(bench::fullYearOnFileAndServer)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(outgoinginvoicebook::ReadOutgoingInvoiceBookOfTheYear)->Apply(bench::fullYearOnFileAndServer)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
