#include "db/companylocation.h"

#include "db/companylock.h"

#include <QFileInfo>
#include <QUrl>

namespace velto::db {

namespace {

std::optional<ServerAddress> readAddress(const QString &text)
{
    const QUrl url(text);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    ServerAddress address;
    address.host = url.host();
    address.port = url.port(ServerAddress::defaultPort);
    address.user = url.userName(QUrl::FullyDecoded);
    address.database = url.path(QUrl::FullyDecoded).mid(1);
    return address;
}

} // namespace

CompanyLocation CompanyLocation::fromText(const QString &text)
{
    if (!text.startsWith(ServerAddress::scheme + QLatin1String("://"), Qt::CaseInsensitive))
        return file(text);
    CompanyLocation location;
    location.m_text = text;
    location.m_onServer = true;
    location.m_server = readAddress(text);
    return location;
}

CompanyLocation CompanyLocation::file(const QString &path)
{
    CompanyLocation location;
    location.m_text = path;
    return location;
}

CompanyLocation CompanyLocation::server(const ServerAddress &address)
{
    // Its parts as the stored text gives them back (the host in small
    // letters), whether just chosen or read from the recent list.
    return fromText(address.toString());
}

QString CompanyLocation::stemPath() const
{
    static const QString extension = QStringLiteral(".mdb");
    return m_text.endsWith(extension, Qt::CaseInsensitive) ? m_text.chopped(extension.size()) : m_text;
}

QString CompanyLocation::detailFilePath() const
{
    return stemPath() + QStringLiteral(".det");
}

QString CompanyLocation::weekdayBackupPath(const QDate &day) const
{
    static const char *const names[] = {"Ponedjeljak", "Utorak", "Srijeda", "Četvrtak", "Petak", "Subota", "Nedjelja"};
    return stemPath() + u'_' + QString::fromUtf8(names[day.dayOfWeek() - 1]) + QStringLiteral(".bak");
}

QStringList CompanyLocation::filesOfName() const
{
    if (m_onServer || m_text.isEmpty())
        return {};
    QStringList files;
    for (const QString &database : {m_text, detailFilePath()})
        for (const QString &suffix : databaseFileSuffixes())
            files << database + suffix;
    files << lockPathFor(m_text);
    // Any Monday and the six days after it.
    for (int day = 0; day < 7; ++day)
        files << weekdayBackupPath(QDate(2024, 1, 1).addDays(day));
    files << stemPath() + QStringLiteral(".cab");
    return files;
}

QStringList CompanyLocation::takenFiles() const
{
    QStringList taken;
    for (const QString &file : filesOfName())
        if (QFileInfo::exists(file) || QFileInfo(file).isSymLink())
            taken << file;
    return taken;
}

const QStringList &databaseFileSuffixes()
{
    static const QStringList suffixes{QString(), QStringLiteral("-wal"), QStringLiteral("-shm"),
                                      QStringLiteral("-journal")};
    return suffixes;
}

QString CompanyLocation::displayName() const
{
    return m_server ? m_server->displayName() : m_text;
}

} // namespace velto::db
