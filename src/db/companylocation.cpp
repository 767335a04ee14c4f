/*
 * Tells a company file from a server address and derives from a file's path the names of what
 * belongs beside it. The detail file, weekday copies and archive build on stemPath, while journals
 * and the lock file append to a full path. filesOfName lists these names for one company and
 * isCompanionName tests a name for the same endings, so a new kind of companion file has to go
 * into both.
 */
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
    // The path keeps its leading slash: "/firma" gives "firma", and no path gives an empty name.
    address.database = url.path(QUrl::FullyDecoded).mid(1);
    return address;
}

// Monday comes first, to match QDate::dayOfWeek() less one.
const QStringList &weekdayNames()
{
    static const QStringList names{QStringLiteral("Ponedjeljak"), QStringLiteral("Utorak"),
                                   QStringLiteral("Srijeda"),     QString::fromUtf8("Četvrtak"),
                                   QStringLiteral("Petak"),       QStringLiteral("Subota"),
                                   QStringLiteral("Nedjelja")};
    return names;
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
    // dayOfWeek() runs from 1 to 7, so a Tuesday takes index 1; an invalid date gives 0, so the
    // day must be valid.
    return stemPath() + u'_' + weekdayNames().at(day.dayOfWeek() - 1) + QStringLiteral(".bak");
}

QString CompanyLocation::weekdayDetailBackupPath(const QDate &day) const
{
    // Drops ".bak" before adding the longer ending: Trgovina_Utorak.bak becomes
    // Trgovina_Utorak.det.bak.
    return weekdayBackupPath(day).chopped(4) + QStringLiteral(".det.bak");
}

bool CompanyLocation::isCompanionName() const
{
    if (m_onServer)
        return false;
    // Compared as a case-blind file system would.
    const QString name = QFileInfo(m_text).fileName();
    // An empty path makes lockPathFor return its bare ending.
    QStringList endings{QStringLiteral(".det"), QStringLiteral(".cab"), lockPathFor(QString())};
    for (const QString &suffix : databaseFileSuffixes())
        if (!suffix.isEmpty())
            endings << suffix;
    for (const QString &day : weekdayNames())
        endings << u'_' + day + QStringLiteral(".bak") << u'_' + day + QStringLiteral(".det.bak");
    for (const QString &ending : endings)
        if (name.endsWith(ending, Qt::CaseInsensitive))
            return true;
    return false;
}

QStringList CompanyLocation::filesOfName() const
{
    if (m_onServer || m_text.isEmpty())
        return {};
    QStringList files;
    // Two databases with four suffixes each give eight names, the company file itself first.
    for (const QString &database : {m_text, detailFilePath()})
        for (const QString &suffix : databaseFileSuffixes())
            files << database + suffix;
    files << lockPathFor(m_text);
    // Any Monday and the six days after it.
    for (int day = 0; day < 7; ++day)
        files << weekdayBackupPath(QDate(2024, 1, 1).addDays(day))
              << weekdayDetailBackupPath(QDate(2024, 1, 1).addDays(day));
    files << stemPath() + QStringLiteral(".cab");
    return files;
}

QStringList CompanyLocation::takenFiles() const
{
    QStringList taken;
    // exists() follows links and is false for a dangling one, which still occupies the name.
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

const QString &CompanyLocation::filePath() const
{
    // A static, since the function returns a reference that must outlive the call.
    static const QString none;
    return m_onServer ? none : m_text;
}

QString CompanyLocation::displayName() const
{
    // An address that did not read has no parts, so it is shown as written.
    return m_server ? m_server->displayName() : m_text;
}

} // namespace velto::db
