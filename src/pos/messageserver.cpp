#include "pos/messageserver.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace velto::pos {

namespace {

QString &serverName()
{
    static QString name = QStringLiteral("Velto-MessageServer");
    return name;
}

QLocalServer *&server()
{
    static QLocalServer *instance = nullptr;
    return instance;
}

// Whether another running program instance answers under the name.
bool anotherInstanceListens()
{
    QLocalSocket probe;
    probe.connectToServer(serverName());
    return probe.waitForConnected(500);
}

} // namespace

QString imePosluziteljaPoruka()
{
    return serverName();
}

void postaviImePosluziteljaPoruka(const QString &ime)
{
    serverName() = ime;
}

void PokreniPrijemPoruka()
{
    if (server())
        return;
    auto *s = new QLocalServer;
    // A program that ended abnormally leaves its name behind; nobody
    // answering under it means it can be taken over.
    if (!s->listen(serverName()) && !anotherInstanceListens()) {
        QLocalServer::removeServer(serverName());
        s->listen(serverName());
    }
    if (!s->isListening()) {
        delete s;
        return;
    }
    QObject::connect(s, &QLocalServer::newConnection, s, [s] {
        while (QLocalSocket *peer = s->nextPendingConnection()) {
            QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            peer->disconnectFromServer();
        }
    });
    server() = s;
}

void ZaustaviPrijemPoruka()
{
    delete server();
    server() = nullptr;
}

bool primaPoruke()
{
    return server() != nullptr;
}

} // namespace velto::pos
