#include "db/companylocation.h"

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

QString CompanyLocation::detailFilePath() const
{
    return m_text.left(m_text.size() - 4) + QStringLiteral(".det");
}

QString CompanyLocation::displayName() const
{
    return m_server ? m_server->displayName() : m_text;
}

} // namespace velto::db
