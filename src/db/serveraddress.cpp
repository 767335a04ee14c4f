#include "db/serveraddress.h"

#include <QHash>
#include <QMutex>
#include <QUrl>

namespace velto::db {

namespace {

const QString scheme = QStringLiteral("postgresql");

// Passwords are per server and user, not per database: a user who made a
// company on the server logs on to its maintenance database too.
QString passwordKey(const ServerAddress &address)
{
    // Host names ignore case, and an address read back from its text has
    // its host in small letters.
    return address.user + u'@' + address.host.toLower() + u':' + QString::number(address.port);
}

struct Passwords
{
    QMutex mutex;
    QHash<QString, QString> byServer;
};

Passwords &passwords()
{
    static Passwords store;
    return store;
}

} // namespace

QString ServerAddress::toString() const
{
    QUrl url;
    url.setScheme(scheme);
    url.setUserName(user);
    url.setHost(host);
    url.setPort(port);
    url.setPath(u'/' + database);
    return url.toString(QUrl::FullyEncoded);
}

ServerAddress ServerAddress::maintenance() const
{
    return withDatabase(QStringLiteral("postgres"));
}

ServerAddress ServerAddress::withDatabase(const QString &name) const
{
    ServerAddress other = *this;
    other.database = name;
    return other;
}

bool isServerAddress(const QString &location)
{
    return location.startsWith(scheme + QStringLiteral("://"), Qt::CaseInsensitive);
}

std::optional<ServerAddress> parseServerAddress(const QString &location)
{
    if (!isServerAddress(location))
        return std::nullopt;
    const QUrl url(location);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    ServerAddress address;
    address.host = url.host();
    address.port = url.port(ServerAddress::defaultPort);
    address.user = url.userName(QUrl::FullyDecoded);
    address.database = url.path(QUrl::FullyDecoded).mid(1);
    return address;
}

QString displayName(const QString &location)
{
    if (const std::optional<ServerAddress> address = parseServerAddress(location))
        return QStringLiteral("%1 (poslužitelj %2)").arg(address->database, address->host);
    return location;
}

void rememberServerPassword(const ServerAddress &address, const QString &password)
{
    Passwords &store = passwords();
    QMutexLocker lock(&store.mutex);
    store.byServer.insert(passwordKey(address), password);
}

QString serverPassword(const ServerAddress &address)
{
    Passwords &store = passwords();
    QMutexLocker lock(&store.mutex);
    return store.byServer.value(passwordKey(address));
}

void forgetServerPassword(const ServerAddress &address)
{
    Passwords &store = passwords();
    QMutexLocker lock(&store.mutex);
    store.byServer.remove(passwordKey(address));
}

} // namespace velto::db
