#include "measure.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace velto::bench {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

Raw::Raw(const QString &path)
{
    if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK)
        throw std::runtime_error("cannot open the company");
}

Raw::~Raw()
{
    for (auto &[sql, stmt] : m_statements)
        sqlite3_finalize(stmt);
    sqlite3_close(m_db);
}

int Raw::run(const QString &sql, const QStringList &values)
{
    sqlite3_stmt *&stmt = m_statements[sql];
    if (!stmt && sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    for (int i = 0; i < values.size(); ++i) {
        const QByteArray utf8 = values[i].toUtf8();
        sqlite3_bind_text(stmt, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    int rows = 0;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        ++rows;
    }
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    return rows;
}

void Untimed::operator()(const std::function<void()> &work)
{
    const auto start = Clock::now();
    m_state.PauseTiming();
    work();
    m_state.ResumeTiming();
    seconds += secondsSince(start);
}

void compare(benchmark::State &state, const std::function<void(Untimed &)> &program, const std::function<void()> &raw)
{
    Untimed untimed(state);
    double programSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        program(untimed);
        programSeconds += secondsSince(start);
    }
    const double perProgram = (programSeconds - untimed.seconds) / double(state.iterations());
    int n = 0;
    const auto start = Clock::now();
    double rawSeconds = 0;
    do {
        raw();
        ++n;
    } while ((rawSeconds = secondsSince(start)) < std::min(0.5, perProgram * double(state.iterations())) && n < 100000);
    const double perRaw = rawSeconds / n;
    state.counters["program_ms"] = perProgram * 1000;
    state.counters["raw_ms"] = perRaw * 1000;
    state.counters["ratio"] = perProgram / perRaw;
}

} // namespace velto::bench
