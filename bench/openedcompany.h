#pragma once

#include "company.h"
#include "measure.h"

#include "db/database.h"
#include "db/plannerstatistics.h"
#include "db/transaction.h"
#include "state/programstate.h"

#include <benchmark/benchmark.h>

// The large company a benchmark's arguments name (its articles, 1 for the
// same company on the server and, where the benchmark runs in both years,
// 1 for the full year), open in the program and through a raw connection
// beside it.
namespace velto::bench {

struct OpenedCompany
{
    explicit OpenedCompany(const benchmark::State &state, int yearArgument = -1)
        : size(sizeOf(state, yearArgument))
        , files(size)
        , path(state.range(1) ? serverCompany(size) : files.path())
        , db(path)
        , raw(path)
    {
    }

    const Size size;
    BenchCompany files;
    const QString path;
    db::Database db;
    Raw raw;
};

// The program state of a user of the company's main warehouse 1 posting
// the year, amounts shown with two decimals.
inline void logOnToMainWarehouse(const QString &path, int year)
{
    ProgramState &s = velto::state();
    s = ProgramState();
    s.PutanjaBaze = db::CompanyLocation::fromText(path);
    s.SifraSkladista = 1;
    s.GodinaKnjizenja = year;
    s.FormatBrojeva = QStringLiteral("#,##0.00");
}

// A year of a book's rows written for a benchmark in one statement, the
// server's statistics of the table gathered, and deleted again with it.
class BenchRows
{
public:
    BenchRows(db::Database &db, const QString &table, const QString &insert, const QVariantList &values,
        QString deletion, QVariantList deletionValues)
        : m_db(db)
        , m_deletion(std::move(deletion))
        , m_deletionValues(std::move(deletionValues))
    {
        db::Transaction transaction(db);
        db.exec(insert, values);
        db::refreshPlannerStatistics(db, { table });
        transaction.commit();
    }
    ~BenchRows() { m_db.exec(m_deletion, m_deletionValues); }
    BenchRows(const BenchRows &) = delete;
    BenchRows &operator=(const BenchRows &) = delete;

private:
    db::Database &m_db;
    const QString m_deletion;
    const QVariantList m_deletionValues;
};

} // namespace velto::bench
