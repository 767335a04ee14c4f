/*
 * Runs each layout's query, narrowed by a selection of the kind its print passes, through the
 * database's query plan and fails when a table is scanned in full. The layout is read from the
 * fixture's program folder, its query joined with the parsed selection and put into the engine's
 * own SQL before the plan is asked for. The test posts no documents and prints nothing, so the
 * numbers in the selections are only sample keys.
 */
#include "reports/currencyprints.h"
#include "reports/layout.h"
#include "reports/reportdata.h"
#include "reports/reportsteps.h"
#include "reports/selection.h"
#include "reports/stocktakingprints.h"
#include "reports/workorderprints.h"
#include "printfixture.h"
#include "support/queryplans.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

using PrintLayoutPlans = test::PrintFixture;

// The foreign-currency, cancellation, stock-taking and work-order layouts
// read their rows on indexes; the company's one row (F) is read whole.
TEST_F(PrintLayoutPlans, TheirLayoutsReadTheirRowsOnIndexes)
{
    VELTO_FILE_COMPANY_ONLY();
    const auto check = [&](const QString &file, const QString &selection) {
        // All checks fail at the same EXPECT below, so the trace is what tells which layout it
        // was.
        SCOPED_TRACE(file.toStdString());
        const reports::ReportLayout layout = reports::readLayout(reports::reportFile(file));
        const reports::SqlCondition condition = reports::parseSelection(selection);
        const QString sql = company.db().engineSql(reports::queryWithSelection(layout.query, condition));
        QString scans = QString::fromStdString(test::fullScans(company.db(), sql, condition.values));
        // Works on the joined text: "SCAN F; SCAN X" leaves "SCAN X" and fails, while "SCAN F"
        // alone leaves nothing. The separators must go too, or two allowed scans would leave "; "
        // behind.
        scans.remove(QStringLiteral("SCAN F")).remove(QStringLiteral("; "));
        EXPECT_TRUE(scans.isEmpty()) << scans.toStdString();
    };
    using reports::CurrencyDocument;
    check(QStringLiteral("racun_dev.rpt"), reports::currencyDocumentSelection(CurrencyDocument::Racun, 1, 1, 2012, 5));
    check(QStringLiteral("predrac_dev.rpt"),
          reports::currencyDocumentSelection(CurrencyDocument::Predracun, 1, 1, 2012, 5));
    check(QStringLiteral("otpremnica_dev.rpt"),
          reports::currencyDocumentSelection(CurrencyDocument::Otpremnica, 1, 0, 2012, 5));
    // Both cancellation layouts are checked with the selection racun_dev.rpt gets.
    const QString invoiceLines = reports::currencyDocumentSelection(CurrencyDocument::Racun, 1, 1, 2012, 5);
    check(QStringLiteral("racun_storno.rpt"), invoiceLines);
    check(QStringLiteral("racun_m_storno.rpt"), invoiceLines);
    check(QStringLiteral("inventura.rpt"), reports::stocktakingSelection(2, 2012, 14));
    check(QStringLiteral("inventura_porez.rpt"), reports::stocktakingSelection(2, 2012, 14));
    check(QStringLiteral("inventura_pr.rpt"), reports::stocktakingInProgressSelection(2, 2012, 41));
    check(QStringLiteral("inv_l.rpt"), reports::countListSelection(2, 2012));
    // The table is an argument because the items and the costs layouts filter different tables by
    // the same three numbers.
    check(QStringLiteral("r_nalog.rpt"),
          reports::workOrderSelection(QStringLiteral("STAVKE_RADNIH_NALOGA"), 3, 2012, 25));
    check(QStringLiteral("r_nalog_troskovi.rpt"),
          reports::workOrderSelection(QStringLiteral("STAVKE_RADNIH_NALOGA_TROSKOVI"), 3, 2012, 25));
    // These two are selected by Multiuser_sifra alone, written out in the {TABLE.FIELD}=value form
    // that parseSelection takes.
    check(QStringLiteral("r_nalog_p.rpt"), QStringLiteral("{STAVKE_RADNIH_NALOGA_PRIVREMENO.Multiuser_sifra}=41"));
    check(QStringLiteral("r_nalog_p1.rpt"), QStringLiteral("{STAVKE_PRIMKE_PRIVREMENO.Multiuser_sifra}=42"));
}

} // namespace
