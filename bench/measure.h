#pragma once

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>

struct sqlite3;
struct sqlite3_stmt;
struct pg_conn;

// Timing the program beside the raw SQLite statements that do the same
// work.
namespace velto::bench {

// A raw connection to the same company and its statements, each prepared
// once, stepped through every row and column as a list read does: SQLite's
// own interface on a file, libpq on a server company (the statements in
// the server's words, as the program sends them).
class Raw
{
public:
    explicit Raw(const QString &path);
    ~Raw();
    Raw(const Raw &) = delete;
    Raw &operator=(const Raw &) = delete;

    // Runs the statement with text values (SQLite stores them by the
    // column's type); returns the rows read.
    int run(const QString &sql, const QStringList &values = {});
    // Runs a statement that cannot be prepared (VACUUM), as it stands.
    void execute(const QString &sql);
    // Moves the rows a query of this server company reads into a table of
    // another one by COPY, out of one and into the other as they come, the
    // least a move between two server databases costs; returns the bytes
    // moved. The query and the table's columns in the program's words.
    qint64 copyInto(Raw &target, const QString &query, const QString &table, const QString &columns = {});

private:
    int runOnServer(const QString &sql, const QStringList &values);

    sqlite3 *m_db = nullptr;
    std::map<QString, sqlite3_stmt *> m_statements;
    pg_conn *m_server = nullptr;
    std::map<QString, QByteArray> m_serverStatements; // text, prepared name
};

// Work of an iteration that is not the program's, left out of its time.
class Untimed
{
public:
    explicit Untimed(benchmark::State &state)
        : m_state(&state)
    { }
    // Of the raw statements' side, which runs outside the benchmark's loop.
    Untimed() = default;
    void operator()(const std::function<void()> &work);
    // The same, begun and ended apart: from a point inside the program's
    // work (a first paint) to the end of the iteration.
    void begin();
    void end();
    double seconds = 0;
    double cpuSeconds = 0;

private:
    benchmark::State *m_state = nullptr;
    std::chrono::steady_clock::time_point m_start;
    double m_startCpu = 0;
    bool m_begun = false;
};

// The time from the start of an iteration's work to a point inside it (a
// print to its first page built), stated per iteration as the counters
// `<name>_ms` and `<name>_cpu_ms`.
class PartOfTheWork
{
public:
    void start();
    void stop();
    void state(benchmark::State &state, const std::string &name) const;

private:
    std::chrono::steady_clock::time_point m_start;
    double m_startCpu = 0;
    double m_seconds = 0;
    double m_cpuSeconds = 0;
    int m_parts = 0;
};

// The arguments of a benchmark on a file and on a server: the articles of
// the company, and 0 for a company file, 1 for the same company on the
// server (10 000 articles, when a server is named).
void sizesAndEngines(benchmark::internal::Benchmark *b);

// The same, each company in an empty year and in the full year (a third
// argument, 1 for the company with the full year of fullyear.h): on a
// file at 100 000 articles, on the server at 10 000.
void sizesEnginesAndYears(benchmark::internal::Benchmark *b);

// The large company alone (100 000 articles), on its file and on the
// server when one is named; and the same in its empty year and with the
// full year beside it.
void largeCompanyAndEngines(benchmark::internal::Benchmark *b);
void largeCompanyEnginesAndYears(benchmark::internal::Benchmark *b);
// The full year of the 100 000-article company on a file and on the
// server, when one is named.
void fullYearOnFileAndServer(benchmark::internal::Benchmark *b);

// The wall clock and this thread's processor time of one of `n` runs of
// the work, in milliseconds.
struct Timing
{
    double ms = 0;
    double cpuMs = 0;
};
Timing timeEach(int n, const std::function<void(int run)> &work);

// Times the program's work in the loop, then the raw statement doing the
// same work for about as long, and states both and their ratio, by the
// wall clock and by this thread's processor time.
void compare(benchmark::State &state, const std::function<void(Untimed &)> &program, const std::function<void()> &raw);
// The same where the raw statements need rows made first, as the
// program's window makes them: what the raw side does in its Untimed is
// left out of its time.
void compare(
    benchmark::State &state, const std::function<void(Untimed &)> &program, const std::function<void(Untimed &)> &raw);

// The same for raw statements that cannot repeat on the same rows: each of
// as many rounds as the program's makes what it works on (a document to
// undo) outside its time, then runs and commits its statements as the
// program does.
void compareRounds(
    benchmark::State &state, const std::function<void(Untimed &)> &program, const std::function<void(Untimed &)> &raw);

// The peak of the process's resident memory in MB (Linux): since it began,
// or since the last reset. The reset gives the heap's free memory back
// first, or the work after it could grow into that unseen.
double peakMemoryMb();
double residentMemoryMb();
void resetPeakMemory();

} // namespace velto::bench
