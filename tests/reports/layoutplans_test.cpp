/*
 * Turns layouts and sample selections into the SQL the engine would run and looks for full table
 * scans in it. One lambda does the work for a layout file and a selection; the test feeds it first
 * the document prints of the enumeration, then further layouts by file name.
 */
#include "reports/documentprints.h"
#include "reports/layout.h"
#include "reports/reportdata.h"
#include "reports/reportsteps.h"
#include "reports/selection.h"
#include "printfixture.h"
#include "support/queryplans.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

using LayoutPlans = test::PrintFixture;

// Every document layout reads its document's rows on an index; the one
// row of the company's data (PODACI_FIRME, F) is read whole.
TEST_F(LayoutPlans, DocumentLayoutsReadTheirRowsOnIndexes)
{
    VELTO_FILE_COMPANY_ONLY();
    // The selection is parsed into a condition that is merged into the layout's query, while its
    // values go to fullScans separately.
    const auto check = [&](const QString &file, const QString &selection) {
        SCOPED_TRACE(file.toStdString());
        const reports::ReportLayout layout = reports::readLayout(reports::reportFile(file));
        const reports::SqlCondition condition = reports::parseSelection(selection);
        const QString sql = company.db().engineSql(reports::queryWithSelection(layout.query, condition));
        QString scans = QString::fromStdString(test::fullScans(company.db(), sql, condition.values));
        // What is left after dropping the permitted scan and the separators is a failure. A table
        // whose name merely begins with F still fails, because the rest of its name remains.
        scans.remove(QStringLiteral("SCAN F")).remove(QStringLiteral("; "));
        EXPECT_TRUE(scans.isEmpty()) << scans.toStdString();
    };
    // The loop runs from 0 to this enumerator, so a print added after it would not be checked.
    for (int i = 0; i <= int(reports::DocumentPrint::SamostalnaOtpremnicaSNabavnim); ++i) {
        const auto print = reports::DocumentPrint(i);
        check(QLatin1String(reports::documentPrintKind(print).reportFile), reports::documentSelection(print, 1, 2012, 7, 1));
    }
    // Five layouts share this selection, as it filters on the invoice's lines alone.
    const QString lines = QStringLiteral("{STAVKE_RACUNA.SKLADISTE}=1 AND {STAVKE_RACUNA.IRA}=1 AND {STAVKE_RACUNA.GODINA}=2012"
                                         " AND {STAVKE_RACUNA.BROJ_RACUNA}=5");
    check(QStringLiteral("racun.rpt"), lines);
    check(QStringLiteral("racun_p.rpt"), lines);
    check(QStringLiteral("naplata_racuna.rpt"),
          QStringLiteral("{NAPLATA.Skladište}=1 AND {NAPLATA.IRA}=1 AND {NAPLATA.Godina}=2012 AND {NAPLATA.Broj računa}=5"));
    check(QStringLiteral("podaci_vozila.rpt"), QStringLiteral("{ARTIKLI_VOZILA.SIFRA}=3"));
    for (const char *file : {"otprem.rpt", "rac_otpr.rpt", "BezRabata_rac_otpr.rpt"})
        check(QLatin1String(file), lines);
    const QString noteLines = QStringLiteral("{STAVKE_PRIMKI.SKLADISTE}=1 AND {STAVKE_PRIMKI.GODINA}=2012"
                                             " AND {STAVKE_PRIMKI.BROJ_PRIMKE}=7");
    for (const char *file : {"primka_k.rpt", "primka_k_zavisni.rpt", "primka_k_porez.rpt"})
        check(QLatin1String(file), noteLines);
    // The costs are filtered in their own table, where the number's column is written with a
    // space, unlike in STAVKE_PRIMKI.
    check(QStringLiteral("primka_k_zt.rpt"),
          QStringLiteral("{PRIMKE_ZAVISNI_TROSKOVI.SKLADISTE}=1 AND {PRIMKE_ZAVISNI_TROSKOVI.GODINA}=2012"
                         " AND {PRIMKE_ZAVISNI_TROSKOVI.BROJ PRIMKE}=7"));
    check(QStringLiteral("ura_virman.rpt"), QStringLiteral("{PLACANJA.Sifra}=4"));
}

} // namespace
