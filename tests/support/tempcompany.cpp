/*
 * Makes a test's company by copying two template files into a temporary folder or by taking a
 * database from the server pool. The constructor settles the location, and every connection opens
 * from it. Destruction returns a pool company while the fixture's own connection still exists.
 */
#include "support/tempcompany.h"

#include "db/keptconnection.h"

#include "support/servercompanypool.h"

#include <QFile>

#include <stdexcept>

namespace velto::test {

namespace {

void copyTemplate(const QString &name, const QString &target)
{
    const QString source = programDir() + u'/' + name;
    // QFile::copy never overwrites, so an existing target also throws.
    if (!QFile::copy(source, target))
        throw std::runtime_error(("cannot copy template " + source + " to " + target).toStdString());
    // The build's file may be read-only; the company is not.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

QString programDir()
{
    return QStringLiteral(VELTO_PROGRAM_DIR);
}

bool onTestServer()
{
    // Unset reads as empty and means company files; "PostgreSQL" matches too.
    return qEnvironmentVariable("VELTO_TEST_ENGINE").compare(QLatin1String("postgresql"), Qt::CaseInsensitive) == 0;
}

QString testServerAddress(const QString &database)
{
    return servercompanypool::server().withDatabase(database).toString();
}

TempCompany::TempCompany(Place place)
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    if (place == Place::OfTheRun && onTestServer()) {
        m_location = db::CompanyLocation::server(servercompanypool::take());
        return;
    }
    m_location = db::CompanyLocation::file(m_dir.filePath(QStringLiteral("firma.mdb")));
    copyTemplate(QStringLiteral("velto.emp"), path());
    copyTemplate(QStringLiteral("det.emp"), detailPath());
}

TempCompany::~TempCompany()
{
    // Nothing of this company reads on into the next test's.
    db::closeIdleConnection();
    // A file company has no address and skips this. Members are destroyed afterwards in reverse
    // order, so the connection closes before its folder is removed.
    if (const std::optional<db::ServerAddress> &address = m_location.serverAddress())
        servercompanypool::giveBack(*address, m_db.get());
}

QString TempCompany::detailPath() const
{
    return m_dir.filePath(QStringLiteral("firma.det"));
}

db::Database &TempCompany::db()
{
    // Until the first call this stays null, and giveBack then gets no connection.
    if (!m_db)
        m_db = std::make_unique<db::Database>(m_location);
    return *m_db;
}

std::unique_ptr<db::Database> TempCompany::openAnother() const
{
    return std::make_unique<db::Database>(m_location);
}

} // namespace velto::test
