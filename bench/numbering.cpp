// Taking a document number and saving a simple document under it, in a
// company file and, when VELTO_TEST_SERVER names a server (its password in
// PGPASSWORD), in a company on that server: what the write lock and the
// round trips to a server cost per document.

#include "core/numbering.h"
#include "db/companylocation.h"
#include "db/database.h"
#include "db/servercompany.h"
#include "db/transaction.h"
#include "sales/situations/situations.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

using namespace velto;

namespace {

constexpr int skladiste = 1;
constexpr int godina = 2026;

// An empty company made from the built template, in a file or on the
// server, removed when the benchmark ends.
class EmptyCompany
{
public:
    explicit EmptyCompany(bool onServer)
    {
        if (onServer) {
            const std::optional<db::ServerAddress> server =
                db::CompanyLocation::fromText(qEnvironmentVariable("VELTO_TEST_SERVER")).serverAddress();
            if (!server)
                throw std::runtime_error("VELTO_TEST_SERVER names no server");
            m_server = server->withDatabase(
                QStringLiteral("velto_bench_%1").arg(QCoreApplication::applicationPid()));
            db::createServerCompany(*m_server);
            m_path = m_server->toString();
        } else {
            m_path = m_dir.filePath(QStringLiteral("firma.mdb"));
            for (const auto &[from, to] : {std::pair{"velto.emp", m_path},
                                           std::pair{"det.emp", m_dir.filePath(QStringLiteral("firma.det"))}}) {
                if (!QFile::copy(QStringLiteral(VELTO_PROGRAM_DIR "/") + QString::fromUtf8(from), to))
                    throw std::runtime_error("cannot copy the template");
                QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
            }
        }
        m_db = std::make_unique<db::Database>(m_path);
    }
    ~EmptyCompany()
    {
        m_db.reset();
        if (m_server)
            db::dropServerCompany(*m_server);
    }
    db::Database &db() { return *m_db; }

private:
    QTemporaryDir m_dir;
    std::optional<db::ServerAddress> m_server;
    QString m_path;
    std::unique_ptr<db::Database> m_db;
};

// The next number, asked under the write lock as a posting asks it.
void TakeNumber(benchmark::State &state)
{
    EmptyCompany company(state.range(0) != 0);
    for (auto _ : state) {
        db::Transaction transaction(company.db());
        benchmark::DoNotOptimize(core::NoviBroj(company.db(), core::Dokument::Situacija, skladiste, godina));
        transaction.commit();
    }
}

// A situation saved under the next number, in one transaction.
void PostSimpleDocument(benchmark::State &state)
{
    EmptyCompany company(state.range(0) != 0);
    for (auto _ : state) {
        db::Transaction transaction(company.db());
        const int broj = core::NoviBroj(company.db(), core::Dokument::Situacija, skladiste, godina);
        sales::SnimiSituaciju(company.db(), skladiste, godina, broj, QDate(2026, 3, 1), 1, QStringLiteral("Bench"),
            sales::SituationSave::New);
        transaction.commit();
    }
}

// 0: a company file; 1: a server company, when a server is named.
void engines(benchmark::internal::Benchmark *b)
{
    b->ArgName("server")->Arg(0)->Unit(benchmark::kMicrosecond)->UseRealTime();
    if (!qEnvironmentVariableIsEmpty("VELTO_TEST_SERVER"))
        b->Arg(1);
}

} // namespace

BENCHMARK(TakeNumber)->Apply(engines);
BENCHMARK(PostSimpleDocument)->Apply(engines);
