// A company file has planner statistics from its template on, and gathers
// them again when its design changes, when it is rewritten and, for the
// tables that grew, when the company closes: planned without them, SQLite
// takes a year of invoices for as narrow by its warehouse and year as by
// anything else.
#include "db/designindexes.h"
#include "db/plannerstatistics.h"
#include "db/rewrite.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <functional>

using velto::db::Database;

namespace {

// The rows SQLite's statistics give the invoices' index by date: 0 when it
// has none.
int invoicesCounted(Database &db)
{
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'sqlite_stat1'")).toInt() == 0)
        return 0;
    return db.scalar(QStringLiteral("SELECT stat FROM sqlite_stat1 WHERE idx = 'RACUNI_Datum'"))
        .toString()
        .section(u' ', 0, 0)
        .toInt();
}

void writeAYearOfInvoices(Database &db)
{
    db.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                           "INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM) "
                           "SELECT 1, 1, 2026, i, '2026-03-01' FROM n"));
}

TEST(PlannerStatistics, ATemplateCompanyHasThem)
{
    VELTO_FILE_COMPANY_ONLY();
    velto::test::TempCompany company;
    EXPECT_TRUE(velto::db::hasPlannerStatistics(company.db()));
    EXPECT_GT(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_stat1 WHERE tbl = 'Konfiguracija'")).toInt(), 0)
        << "the starting rows' statistics came with the copy";
}

// Each road a file takes after a year of invoices was written into it.
TEST(PlannerStatistics, AFileGathersThemAgainWhereItsTablesChangedUnderThem)
{
    VELTO_FILE_COMPANY_ONLY();
    const struct
    {
        const char *road;
        // What the file was like before the year, on the fixture's connection.
        std::function<void(Database &)> before;
        // The road itself, on a file no connection holds.
        std::function<void(velto::test::TempCompany &)> road_;
    } roads[] = {
        { "a file from before statistics is brought up to date",
            [](Database &db) { db.exec(QStringLiteral("DROP TABLE sqlite_stat1")); },
            [](velto::test::TempCompany &company) { velto::db::addMissingDesign(company.db()); } },
        { "a file is given an index it lacked",
            [](Database &db) { db.exec(QStringLiteral("DROP INDEX RACUNI_Datum")); },
            [](velto::test::TempCompany &company) { velto::db::addMissingDesign(company.db()); } },
        { "a file is compacted", [](Database &) {},
            [](velto::test::TempCompany &company) {
                velto::db::rewriteDatabaseFile(company.location(), company.path() + QStringLiteral(".copy"),
                    QStringLiteral("u upotrebi"), {});
            } },
        { "a company closes", [](Database &) {},
            [](velto::test::TempCompany &company) {
                auto closing = company.openAnother();
                velto::db::keepPlannerStatisticsFresh(*closing);
            } },
    };
    for (const auto &r : roads) {
        SCOPED_TRACE(r.road);
        velto::test::TempCompany company;
        {
            auto db = company.openAnother();
            r.before(*db);
            writeAYearOfInvoices(*db);
            ASSERT_EQ(invoicesCounted(*db), 0);
        }
        r.road_(company);
        auto db = company.openAnother();
        // A closing company samples its large tables, the others count every row.
        EXPECT_GT(invoicesCounted(*db), 2000);
    }
}

} // namespace
