// The tables a print fills get their planner statistics before the print
// reads them, on either engine: the marks of a picker's choice are counted
// as they stand when the report reads them, and a print table the report
// does not read is left as the planner last knew it.

#include "../printfixture.h"

#include "db/database.h"
#include "reports/limits/reportpicks.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The rows the planner takes the table to hold; -1 when it never counted
// them.
qint64 plannedRows(db::Database &db, const QString &table)
{
    const QVariant rows = db.onServer()
        ? db.scalar(QStringLiteral("SELECT CAST(reltuples AS BIGINT) FROM pg_class WHERE oid = to_regclass(?)"),
              { table.toLower() })
        : db.scalar(QStringLiteral("SELECT MAX(CAST(stat AS INTEGER)) FROM main.sqlite_stat1 WHERE tbl = ?"), { table });
    return rows.isNull() ? -1 : rows.toLongLong();
}

class PrintTables : public test::PrintFixture
{
};

TEST_F(PrintTables, AMarkedPrintCountsItsMarksBeforeItReadsThem)
{
    db::Database &db = company.db();
    db.exec(QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 300) "
                           "INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO) "
                           "SELECT 'Partner ' || CAST(I AS TEXT), 'Ulica 1', 'Zagreb' FROM N"));
    db.exec(QStringLiteral("WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 40) "
                           "INSERT INTO KNJIGA_POPISA (BROJ_STRANICE, RBR, ISPRAVA) "
                           "SELECT 1, I, 'PRIMKA ' || CAST(I AS TEXT) FROM N"));
    const qint64 partners = db.scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI")).toLongLong();
    const qint64 bookBefore = plannedRows(db, QStringLiteral("KNJIGA_POPISA"));
    // Every partner but one: a choice of every row would write no marks.
    reports::Izbor allButOne;
    allButOne.svi = true;
    allButOne.sviSql = QStringLiteral("SELECT SIFRA FROM PARTNERI");
    allButOne.osim = { db.scalar(QStringLiteral("SELECT MIN(SIFRA) FROM PARTNERI")).toInt() };
    reports::ReportRequest request;
    request.name = QStringLiteral("koverte.rpt");
    const reports::Report report = reports::izvjestajIzbora(db, { { reports::Oznake::Partneri, allButOne } }, request);
    EXPECT_FALSE(report.pages.isEmpty());
    EXPECT_EQ(plannedRows(db, QStringLiteral("OZNAKE_ISPISA")), partners - 1);
    EXPECT_EQ(plannedRows(db, QStringLiteral("KNJIGA_POPISA")), bookBefore);
}

} // namespace
