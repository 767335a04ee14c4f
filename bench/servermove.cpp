// Moving the large company onto the server, beside a dump of the moved
// database restored into another (pg_dump and pg_restore, the server's own
// tools), the least a move of the same rows can cost.

#include "company.h"
#include "wholerun.h"

#include "db/servermove.h"
#include "db/companylocation.h"
#include "db/servercompany.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velto;

namespace {

// The connection arguments of the server's tools; the password travels in
// PGPASSWORD, as the benchmarks are given it.
QStringList toolArguments(const db::ServerAddress &address)
{
    return { QStringLiteral("-h"), address.host, QStringLiteral("-p"), QString::number(address.port),
             QStringLiteral("-U"), address.user };
}

bool runTool(const QString &program, const QStringList &arguments)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(program, arguments);
    return tool.waitForFinished(-1) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

void MoveCompanyOntoTheServer(benchmark::State &state)
{
    if (!bench::serverNamed()) {
        state.SkipWithError("no server named (VELTO_TEST_SERVER)");
        return;
    }
    const bench::Size size { int(state.range(0)) };
    const QString file = bench::cachedCompany(size);
    const db::ServerAddress server
        = *db::CompanyLocation::fromText(qEnvironmentVariable("VELTO_TEST_SERVER")).serverAddress();
    const QString prefix = QStringLiteral("velto_bench_move_%1").arg(QCoreApplication::applicationPid());
    const db::ServerAddress moved = server.withDatabase(prefix);
    const db::ServerAddress restored = server.withDatabase(prefix + QStringLiteral("_restored"));
    QTemporaryDir dumps;
    const QString dump = dumps.filePath(QStringLiteral("company.dump"));
    bench::compareWholeRuns(state,
        { [&] { db::moveCompanyToServer(file, moved); }, {},
            [&] {
                return runTool(QStringLiteral("pg_dump"),
                           toolArguments(server) << QStringLiteral("-Fc") << QStringLiteral("-f") << dump
                                                 << moved.database)
                    && runTool(QStringLiteral("createdb"), toolArguments(server) << restored.database)
                    && runTool(QStringLiteral("pg_restore"),
                        toolArguments(server) << QStringLiteral("-d") << restored.database << dump);
            },
            [&] {
                db::dropServerCompany(moved);
                db::dropServerCompany(restored);
            },
            "pg_dump or pg_restore failed" });
}

} // namespace

BENCHMARK(MoveCompanyOntoTheServer)
    ->ArgName("articles")
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
