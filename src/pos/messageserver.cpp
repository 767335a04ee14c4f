#include "pos/messageserver.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace velto::pos {

namespace {

const QString serverName = QStringLiteral("Velto-MessageServer");

QLocalServer *&server()
{
    static QLocalServer *instance = nullptr;
    return instance;
}

} // namespace

void PokreniPrijemPoruka()
{
    if (server())
        return;
    auto *s = new QLocalServer;
    if (!s->listen(serverName)) {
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
