#include "db/serveraddress.h"

#include <QHash>
#include <QMutex>
#include <QUrl>

namespace velto::db {

namespace {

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
    url.setScheme(QString(scheme));
    url.setUserName(user);
    url.setHost(host);
    url.setPort(port);
    url.setPath(u'/' + database);
    return url.toString(QUrl::FullyEncoded);
}

QString ServerAddress::displayName() const
{
    return QStringLiteral("%1 (poslužitelj %2)").arg(database, host);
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
