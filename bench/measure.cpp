/*
 * Times the program's work and raw database statements doing the same work, and puts both into the
 * benchmark's counters. The comparing functions run the program first, in the benchmark's own
 * loop, then the raw side in a plain loop, whose length depends on the iterations or time of the
 * first. Work done through an Untimed is summed there and subtracted from the totals of its side.
 * Raw sends statements through SQLite or libpq, as its constructor chose, and reports failures as
 * exceptions, which the comparing functions turn into a failed benchmark.
 */
#include "measure.h"

#include "company.h"

#include "db/companylocation.h"
#include "db/serveraddress.h"
#include "db/serverdialect.h"
#include "db/statementvalues.h"

#include <QFile>

#include <libpq-fe.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <vector>

namespace velto::bench {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The processor time of this thread: on a machine busy with other work,
// steadier than the wall clock, but without a server's own time.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace

// A path that reads as a server address opens libpq and leaves m_db null; other text is opened as
// an SQLite file and leaves m_server null. The methods choose their engine by testing m_server.
Raw::Raw(const QString &path)
{
    if (const std::optional<db::ServerAddress> server = db::CompanyLocation::fromText(path).serverAddress()) {
        // Kept in named locals because the values array below holds only pointers into these
        // bytes.
        const QByteArray port = QByteArray::number(server->port), host = server->host.toUtf8(),
                         name = server->database.toUtf8(), user = server->user.toUtf8(),
                         password = db::serverPassword(*server).toUtf8();
        // The detail tables on the path, as the program's own connection
        // sets it: the statements name them without their schema.
        const char *keys[] = {"host", "port", "dbname", "user", "options", "password", nullptr};
        // Matched to the keys by position, both arrays ending in a null. An empty password is
        // passed as null, which libpq takes as not given, so its own sources such as PGPASSWORD
        // still apply.
        const char *values[] = {host.constData(), port.constData(), name.constData(), user.constData(),
                                "-c search_path=public,det", password.isEmpty() ? nullptr : password.constData(),
                                nullptr};
        m_server = PQconnectdbParams(keys, values, 0);
        if (PQstatus(m_server) != CONNECTION_OK)
            throw std::runtime_error(PQerrorMessage(m_server));
        return;
    }
    if (sqlite3_open(path.toUtf8().constData(), &m_db) != SQLITE_OK)
        throw std::runtime_error("cannot open the company");
}

Raw::~Raw()
{
    if (m_server)
        PQfinish(m_server);
    // Statements are finalized before the close, since sqlite3_close refuses a connection that
    // still has some. For a server company the map is empty and closing the null handle does
    // nothing.
    for (auto &[sql, stmt] : m_statements)
        sqlite3_finalize(stmt);
    sqlite3_close(m_db);
}

int Raw::run(const QString &sql, const QStringList &values)
{
    if (m_server)
        return runOnServer(sql, values);
    // A reference into the map: the first call with a text inserts a null entry that the prepare
    // fills in place, and later calls with the same text skip the prepare.
    sqlite3_stmt *&stmt = m_statements[sql];
    if (!stmt && sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    for (int i = 0; i < values.size(); ++i) {
        const QByteArray utf8 = values[i].toUtf8();
        // SQLite counts parameters from 1. SQLITE_TRANSIENT makes it copy the bytes, which is
        // needed because utf8 is gone at the end of each pass while the statement runs after the
        // loop.
        sqlite3_bind_text(stmt, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    }
    int rows = 0;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        // Reading each column makes the raw side pay for fetching and converting the values;
        // DoNotOptimize keeps the compiler from dropping the reads.
        for (int c = 0; c < sqlite3_column_count(stmt); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
        ++rows;
    }
    // Reset comes before the check, so the kept statement is ready for its next run and holds no
    // read open even when this one throws.
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(m_db));
    return rows;
}

// Keeps no statement in either map. On the server the text goes out without the translation that
// runOnServer applies, so it must already be in the server's words.
void Raw::execute(const QString &sql)
{
    if (!m_server) {
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_db));
        return;
    }
    PGresult *result = PQexec(m_server, sql.toUtf8().constData());
    // Both statuses count as success, as the statement may or may not return rows.
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK || PQresultStatus(result) == PGRES_TUPLES_OK;
    PQclear(result);
    if (!ok)
        throw std::runtime_error(PQerrorMessage(m_server));
}

qint64 Raw::copyInto(Raw &target, const QString &query, const QString &table, const QString &columns)
{
    if (!m_server || !target.m_server)
        throw std::runtime_error("a copy by COPY is between two server companies");
    // PQexec returns as soon as the connection enters copy mode, before any row has moved; another
    // status than the wanted direction means the COPY was refused.
    const auto started = [](pg_conn *server, const QString &sql, ExecStatusType wanted) {
        PGresult *result = PQexec(server, db::toServerSql(sql).toUtf8().constData());
        const bool ok = PQresultStatus(result) == wanted;
        PQclear(result);
        if (!ok)
            throw std::runtime_error(PQerrorMessage(server));
    };
    // Once the rows are through, the COPY's own result is still waiting. PQgetResult has to be
    // called until it gives null before the connection takes another command, so everything is
    // drained before a failure is thrown.
    const auto finished = [](pg_conn *server) {
        bool ok = true;
        while (PGresult *result = PQgetResult(server)) {
            ok = ok && PQresultStatus(result) == PGRES_COMMAND_OK;
            PQclear(result);
        }
        if (!ok)
            throw std::runtime_error(PQerrorMessage(server));
    };
    // Table T with columns "A, B" becomes COPY T (A, B) FROM STDIN. Without columns the list is
    // left out, and the query must then give its columns in the table's own order.
    started(target.m_server,
            QStringLiteral("COPY %1%2 FROM STDIN").arg(table, columns.isEmpty() ? QString() : QStringLiteral(" (") + columns + QLatin1Char(')')),
            PGRES_COPY_IN);
    started(m_server, QStringLiteral("COPY (%1) TO STDOUT").arg(query), PGRES_COPY_OUT);
    qint64 bytes = 0;
    char *buffer = nullptr;
    int n;
    // The 0 makes the call wait for data. A positive n is the length of one row in bytes, -1 the
    // end and -2 an error; libpq allocates the buffer anew for each row, so it is freed in each
    // pass.
    while ((n = PQgetCopyData(m_server, &buffer, 0)) > 0) {
        const bool sent = PQputCopyData(target.m_server, buffer, n) == 1;
        PQfreemem(buffer);
        if (!sent)
            throw std::runtime_error(PQerrorMessage(target.m_server));
        bytes += n;
    }
    if (n == -2)
        throw std::runtime_error(PQerrorMessage(m_server));
    // The source's result is checked before the target is told that its rows are complete. If the
    // source failed, the throw comes before PQputCopyEnd, so a partial copy is not completed as if
    // it were whole.
    finished(m_server);
    if (PQputCopyEnd(target.m_server, nullptr) != 1)
        throw std::runtime_error(PQerrorMessage(target.m_server));
    finished(target.m_server);
    return bytes;
}

int Raw::runOnServer(const QString &sql, const QStringList &values)
{
    // The name comes from the map's size before the insertion, so the first text is s0 and the
    // second s1. For a known text try_emplace changes nothing and its first name stays.
    auto [it, added] = m_serverStatements.try_emplace(sql, "s" + QByteArray::number(m_serverStatements.size()));
    if (added) {
        // The write lock of a file has no statement on the server.
        const QString text = sql == u"BEGIN IMMEDIATE" ? QStringLiteral("BEGIN") : db::numberedParameters(db::toServerSql(sql));
        PGresult *prepared = PQprepare(m_server, it->second.constData(), text.toUtf8().constData(), 0, nullptr);
        const bool ok = PQresultStatus(prepared) == PGRES_COMMAND_OK;
        PQclear(prepared);
        if (!ok)
            throw std::runtime_error(PQerrorMessage(m_server));
    }
    // Owns the bytes that params points to, so it must live until PQexecPrepared returns.
    std::vector<QByteArray> utf8;
    std::vector<const char *> params;
    for (const QString &value : values)
        utf8.push_back(value.toUtf8());
    for (const QByteArray &value : utf8)
        params.push_back(value.constData());
    // Null lengths and formats mean that the parameters are zero-terminated texts, and the last 0
    // asks for text results.
    PGresult *result = PQexecPrepared(m_server, it->second.constData(), int(params.size()), params.data(), nullptr,
                                      nullptr, 0);
    // Taken now because the result may not be read after PQclear, while the check comes after it
    // so that a throw does not leave the result unfreed.
    const ExecStatusType status = PQresultStatus(result);
    int rows = 0;
    if (status == PGRES_TUPLES_OK) {
        rows = PQntuples(result);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < PQnfields(result); ++c)
                benchmark::DoNotOptimize(PQgetvalue(result, r, c));
    }
    PQclear(result);
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
        throw std::runtime_error(PQerrorMessage(m_server));
    return rows;
}

void sizesAndEngines(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"articles", "server"})->Args({10000, 0})->Args({100000, 0});
    // Asked while the benchmark is being registered: without a server the run is never added,
    // rather than added and skipped.
    if (serverNamed())
        b->Args({10000, 1});
}

void sizesEnginesAndYears(benchmark::internal::Benchmark *b)
{
    // Three runs without a server and five with one; {100000, 0, 1} is the large company's file
    // with the full year.
    b->ArgNames({"articles", "server", "year"})->Args({10000, 0, 0})->Args({100000, 0, 0})->Args({100000, 0, 1});
    if (serverNamed())
        b->Args({10000, 1, 0})->Args({10000, 1, 1});
}

void largeCompanyAndEngines(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"articles", "server"})->Args({100000, 0});
    if (serverNamed())
        b->Args({100000, 1});
}

void largeCompanyEnginesAndYears(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"articles", "server", "year"})->Args({100000, 0, 0})->Args({100000, 0, 1});
    if (serverNamed())
        b->Args({100000, 1, 0})->Args({100000, 1, 1});
}

void fullYearOnFileAndServer(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"articles", "server", "year"})->Args({100000, 0, 1});
    if (serverNamed())
        b->Args({100000, 1, 1});
}

void Untimed::operator()(const std::function<void()> &work)
{
    begin();
    work();
    end();
}

// The clocks are read before the pause here and after the resume in end, so the cost of pausing
// and resuming also counts as untimed. A second begin before end would overwrite the first start.
void Untimed::begin()
{
    m_start = Clock::now();
    m_startCpu = threadSeconds();
    // Null on the raw side, where there is no benchmark timer to pause and only the sums count.
    if (m_state)
        m_state->PauseTiming();
    m_begun = true;
}

void Untimed::end()
{
    // An end without an open begin adds nothing, so the same span cannot be counted twice.
    if (!m_begun)
        return;
    if (m_state)
        m_state->ResumeTiming();
    seconds += secondsSince(m_start);
    cpuSeconds += threadSeconds() - m_startCpu;
    m_begun = false;
}

void PartOfTheWork::start()
{
    m_start = Clock::now();
    m_startCpu = threadSeconds();
}

// Adds the time since the latest start to the sums, so each stop needs a start of its own.
void PartOfTheWork::stop()
{
    m_seconds += secondsSince(m_start);
    m_cpuSeconds += threadSeconds() - m_startCpu;
    ++m_parts;
}

void PartOfTheWork::state(benchmark::State &state, const std::string &name) const
{
    // The counters are averages over the parts: three parts taking 0.6 s together give 200 ms.
    // With no finished part there is nothing to divide by, and no counter is set.
    if (m_parts == 0)
        return;
    state.counters[name + "_ms"] = m_seconds * 1000 / m_parts;
    state.counters[name + "_cpu_ms"] = m_cpuSeconds * 1000 / m_parts;
}

// The clocks are read once around all the runs, not around each, and the total is shared out: four
// runs in 0.2 s give 50 ms. The count n must be above zero, as it is the divisor.
Timing timeEach(int n, const std::function<void(int run)> &work)
{
    const auto start = Clock::now();
    const double startCpu = threadSeconds();
    for (int run = 0; run < n; ++run)
        work(run);
    return {secondsSince(start) * 1000 / n, (threadSeconds() - startCpu) * 1000 / n};
}

namespace {

// The time and processor time of a round, in seconds.
struct PerRound
{
    double seconds = 0;
    double cpuSeconds = 0;
};

// The program's rounds, timed.
PerRound programRounds(benchmark::State &state, const std::function<void(Untimed &)> &program)
{
    Untimed untimed(state);
    double programSeconds = 0;
    const double programStartCpu = threadSeconds();
    for (auto _ : state) {
        const auto start = Clock::now();
        program(untimed);
        // Wall time is summed pass by pass, without the loop's own steps, whereas the processor
        // time is a single reading across the whole loop.
        programSeconds += secondsSince(start);
    }
    const double iterations = double(state.iterations());
    // 20 iterations taking 3 s, 1 s of it untimed, give 0.1 s a round.
    return { (programSeconds - untimed.seconds) / iterations,
        (threadSeconds() - programStartCpu - untimed.cpuSeconds) / iterations };
}

void stateBoth(benchmark::State &state, const PerRound &program, const PerRound &raw)
{
    state.counters["program_ms"] = program.seconds * 1000;
    state.counters["raw_ms"] = raw.seconds * 1000;
    // Above 1 the program is slower than the raw statements: 6 ms against 4 ms gives 1.5.
    state.counters["ratio"] = program.seconds / raw.seconds;
    state.counters["program_cpu_ms"] = program.cpuSeconds * 1000;
    state.counters["raw_cpu_ms"] = raw.cpuSeconds * 1000;
    state.counters["cpu_ratio"] = program.cpuSeconds / raw.cpuSeconds;
}

// Runs a benchmark's work; an error the program or a raw statement throws
// ends this benchmark as failed, with its message, and the run goes on to
// the next.
void guarded(benchmark::State &state, const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &error) {
        state.SkipWithError(error.what());
    }
}

} // namespace

void compare(benchmark::State &state, const std::function<void(Untimed &)> &program, const std::function<void(Untimed &)> &raw)
{
    guarded(state, [&] {
        const PerRound perProgram = programRounds(state, program);
        const double iterations = double(state.iterations());
        int n = 0;
        const auto start = Clock::now();
        const double rawStartCpu = threadSeconds();
        double rawSeconds = 0;
        // Made without the state, because the benchmark's loop has ended and its timer can no
        // longer be paused.
        Untimed untimed;
        // Runs at least once, then until the net raw time reaches the program's net total or half
        // a second, whichever is less. Program rounds of 10 ms, 20 times, allow 0.2 s, which is
        // about 50 raw rounds of 4 ms. The cap of 100000 rounds ends the loop when the net time
        // hardly grows.
        do {
            raw(untimed);
            ++n;
        } while ((rawSeconds = secondsSince(start) - untimed.seconds) < std::min(0.5, perProgram.seconds * iterations)
            && n < 100000);
        stateBoth(state, perProgram, { rawSeconds / n, (threadSeconds() - rawStartCpu - untimed.cpuSeconds) / n });
    });
}

void compare(benchmark::State &state, const std::function<void(Untimed &)> &program, const std::function<void()> &raw)
{
    // The raw work makes no rows of its own, so its Untimed stays at zero and nothing is
    // subtracted.
    compare(state, program, [&](Untimed &) { raw(); });
}

void compareRounds(
    benchmark::State &state, const std::function<void(Untimed &)> &program, const std::function<void(Untimed &)> &raw)
{
    guarded(state, [&] {
        const PerRound perProgram = programRounds(state, program);
        // Read after the program's loop has finished, so it is the full count. There is no time
        // limit here as in compare: 10 program rounds mean 10 raw ones, however slow.
        const int n = int(state.iterations());
        Untimed untimed;
        const auto start = Clock::now();
        const double rawStartCpu = threadSeconds();
        for (int round = 0; round < n; ++round)
            raw(untimed);
        stateBoth(state, perProgram,
            { (secondsSince(start) - untimed.seconds) / n, (threadSeconds() - rawStartCpu - untimed.cpuSeconds) / n });
    });
}

namespace {

// A figure of /proc/self/status in MB.
double statusMb(const QByteArray &figure)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line with the label "VmHWM:" and the value 2048 kB gives 2: the label is cut off, the
    // blanks trimmed, the first word read as a number and the kB divided by 1024. A missing file
    // or label gives 0.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(figure))
            return line.mid(figure.size()).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

} // namespace

double peakMemoryMb()
{
    return statusMb("VmHWM:");
}

double residentMemoryMb()
{
    return statusMb("VmRSS:");
}

void resetPeakMemory()
{
    malloc_trim(0);
    // Writing 5 here makes the kernel set the peak back to the present resident size, hence the
    // trim first. If the file cannot be opened, the old peak stays and peakMemoryMb goes on
    // reporting it.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

} // namespace velto::bench
