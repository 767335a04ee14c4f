// The backup of the large company into a cabinet archive, beside the raw
// work it is made of: VACUUM INTO a copy and gcab packing it.

#include "company.h"
#include "wholerun.h"

#include "admin/maintenance.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// Copies the company with VACUUM INTO, then packs the copy with gcab, returning false as soon as
// either step fails. The copy must not exist yet, as SQLite refuses to vacuum into a file that has
// content.
bool rawBackup(const QString &company, const QString &copy, const QString &archive)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(company.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it still has to be
        // closed.
        sqlite3_close(db);
        return false;
    }
    sqlite3_stmt *vacuum = nullptr;
    bool ok = sqlite3_prepare_v2(db, "VACUUM INTO ?", -1, &vacuum, nullptr) == SQLITE_OK;
    const QByteArray target = copy.toUtf8();
    ok = ok && sqlite3_bind_text(vacuum, 1, target.constData(), -1, SQLITE_TRANSIENT) == SQLITE_OK
        && sqlite3_step(vacuum) == SQLITE_DONE;
    // After a failed prepare the statement is null, which finalize accepts. It goes before the
    // close, which would otherwise be refused.
    sqlite3_finalize(vacuum);
    sqlite3_close(db);
    if (!ok)
        return false;
    QProcess gcab;
    gcab.start(QStringLiteral("gcab"), {QStringLiteral("--create"), QStringLiteral("--nopath"), archive, copy});
    // -1 lifts the default limit of 30 seconds, which a large archive could exceed.
    return gcab.waitForFinished(-1) && gcab.exitStatus() == QProcess::NormalExit && gcab.exitCode() == 0;
}

void BackUpCompanyIntoCabinet(benchmark::State &state)
{
    const bench::BenchCompany company(bench::sizeOf(state));
    QTemporaryDir out;
    const QString archive = out.filePath(QStringLiteral("kopija.cab"));
    const QString copy = out.filePath(QStringLiteral("firma.mdb"));
    bench::compareWholeRuns(state,
        { [&] { admin::KopijaBazeUArhivu(db::CompanyLocation::fromText(company.path()), archive); },
            [&] { QFile::remove(archive); }, [&] { return rawBackup(company.path(), copy, archive); },
            [&] {
                // Both files go, so that the next raw run can create its copy again.
                QFile::remove(copy);
                QFile::remove(archive);
            },
            "VACUUM INTO or gcab failed" });
}

} // namespace

BENCHMARK(BackUpCompanyIntoCabinet)
    ->ArgName("articles")
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
