#include "support/tempcompany.h"

#include "db/serveraddress.h"
#include "db/servercompany.h"
#include "db/serverdialect.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>

#include <atomic>
#include <stdexcept>

namespace velto::test {

namespace {

void copyTemplate(const QString &name, const QString &target)
{
    const QString source = programDir() + u'/' + name;
    if (!QFile::copy(source, target))
        throw std::runtime_error(("cannot copy template " + source + " to " + target).toStdString());
    // The build's file may be read-only; the company is not.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

db::ServerAddress testServer()
{
    const std::optional<db::ServerAddress> address = db::parseServerAddress(qEnvironmentVariable("VELTO_TEST_SERVER"));
    if (!address)
        throw std::runtime_error("VELTO_TEST_SERVER names no server: scripts/test.sh starts one");
    return *address;
}

// The design's database on the tests' server, made once by whichever test
// program comes first and copied for every company after that. Its name
// carries the design's fingerprint, so a changed design gets a new one.
QString serverTemplate()
{
    static const QString name = [] {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (const QString &statement : db::serverDesignStatements())
            hash.addData(db::toServerSql(statement).toUtf8());
        const QString templateName = QStringLiteral("velto_template_") + QString::fromLatin1(hash.result().toHex().left(12));
        const db::ServerAddress server = testServer();
        db::Database maintenance(server.maintenance().toString(), db::Database::Kind::Standalone);
        // Test programs run side by side: one makes it, the others wait.
        maintenance.exec(QStringLiteral("SET lock_timeout = 0"));
        maintenance.exec(QStringLiteral("SELECT pg_advisory_lock(4711)"));
        try {
            if (!db::serverCompanyExists(server.withDatabase(templateName)))
                db::createServerCompany(server.withDatabase(templateName));
        } catch (...) {
            maintenance.exec(QStringLiteral("SELECT pg_advisory_unlock(4711)"));
            throw;
        }
        maintenance.exec(QStringLiteral("SELECT pg_advisory_unlock(4711)"));
        return templateName;
    }();
    return name;
}

} // namespace

QString programDir()
{
    return QStringLiteral(VELTO_PROGRAM_DIR);
}

bool onTestServer()
{
    return qEnvironmentVariable("VELTO_TEST_ENGINE").compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0;
}

QString testServerAddress(const QString &database)
{
    return testServer().withDatabase(database).toString();
}

TempCompany::TempCompany(Place place)
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    if (place == Place::OfTheRun && onTestServer()) {
        static std::atomic<int> counter{0};
        const db::ServerAddress address = testServer().withDatabase(
            QStringLiteral("velto_test_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter));
        db::createServerCompany(address, serverTemplate());
        m_serverAddress = address.toString();
        return;
    }
    copyTemplate(QStringLiteral("velto.emp"), path());
    copyTemplate(QStringLiteral("det.emp"), detailPath());
}

TempCompany::~TempCompany()
{
    m_db.reset();
    if (m_serverAddress.isEmpty())
        return;
    try {
        db::dropServerCompany(*db::parseServerAddress(m_serverAddress));
    } catch (const std::exception &) {
        // The server goes with the run; a database left on it harms nothing.
    }
}

QString TempCompany::path() const
{
    return m_serverAddress.isEmpty() ? m_dir.filePath(QStringLiteral("firma.mdb")) : m_serverAddress;
}

QString TempCompany::detailPath() const
{
    return m_dir.filePath(QStringLiteral("firma.det"));
}

db::Database &TempCompany::db()
{
    if (!m_db)
        m_db = std::make_unique<db::Database>(path());
    return *m_db;
}

std::unique_ptr<db::Database> TempCompany::openAnother() const
{
    return std::make_unique<db::Database>(path());
}

} // namespace velto::test
