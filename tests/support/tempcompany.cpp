#include "support/tempcompany.h"

#include <QFile>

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

} // namespace

QString programDir()
{
    return QStringLiteral(VELTO_PROGRAM_DIR);
}

TempCompany::TempCompany()
{
    if (!m_dir.isValid())
        throw std::runtime_error("no temporary folder");
    copyTemplate(QStringLiteral("velto.emp"), path());
    copyTemplate(QStringLiteral("det.emp"), detailPath());
}

QString TempCompany::path() const
{
    return m_dir.filePath(QStringLiteral("firma.mdb"));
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
