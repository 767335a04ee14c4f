// The backup of the large company into a cabinet archive, beside the raw
// work it is made of: VACUUM INTO a copy and gcab packing it.

#include "company.h"

#include "admin/maintenance.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

bool rawBackup(const QString &company, const QString &copy, const QString &archive)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(company.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt *vacuum = nullptr;
    bool ok = sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &vacuum, nullptr) == SQLITE_OK;
    const QByteArray target = copy.toUtf8();
    ok = ok && sqlite3_bind_text(vacuum, 1, target.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK
        && sqlite3_step(vacuum) == SQLITE_DONE;
    sqlite3_finalize(vacuum);
    sqlite3_close(db);
    if (!ok)
        return false;
    QProcess gcab;
    gcab.start(QStringLiteral("gcab"), {QStringLiteral("--create"), QStringLiteral("--nopath"), archive, copy});
    return gcab.waitForFinished(-1) && gcab.exitStatus() == QProcess::NormalExit && gcab.exitCode() == 0;
}

void BackUpCompanyIntoCabinet(benchmark::State &state)
{
    const bench::BenchCompany company(bench::sizeOf(state));
    QTemporaryDir out;
    double programMs = 0;
    double rawMs = 0;
    for (auto _ : state) {
        const QString archive = out.filePath(QStringLiteral("kopija.cab"));
        QElapsedTimer timer;
        timer.start();
        admin::KopijaBazeUArhivu(company.path(), archive);
        programMs += timer.elapsed();

        state.PauseTiming();
        QFile::remove(archive);
        const QString copy = out.filePath(QStringLiteral("firma.mdb"));
        QElapsedTimer raw;
        raw.start();
        const bool ok = rawBackup(company.path(), copy, archive);
        rawMs += raw.elapsed();
        QFile::remove(copy);
        QFile::remove(archive);
        state.ResumeTiming();
        if (!ok) {
            state.SkipWithError("VACUUM INTO or gcab failed");
            return;
        }
    }
    const double n = double(state.iterations());
    state.counters["program_ms"] = programMs / n;
    state.counters["raw_ms"] = rawMs / n;
    state.counters["ratio"] = rawMs > 0 ? programMs / rawMs : 0;
}

} // namespace

BENCHMARK(BackUpCompanyIntoCabinet)
    ->ArgName("articles")
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
