#include "pos/messageserver.h"

#include "app/state/programstate.h"
#include "db/database.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "pos/handoverfile.h"
#include "pos/invoicehandover.h"
#include "pos/posreceipt.h"
#include "pos/tillreceipt.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>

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

PrikazGreskeUvoza &failureShown()
{
    static PrikazGreskeUvoza shown;
    return shown;
}

NakonUvoza &afterImport()
{
    static NakonUvoza after;
    return after;
}

// Whether another running program instance answers under the name.
bool anotherInstanceListens()
{
    QLocalSocket probe;
    probe.connectToServer(serverName());
    return probe.waitForConnected(500);
}

void showImportFailure(const Error &error)
{
    if (failureShown()) {
        failureShown()(error);
        return;
    }
    QWidget *parent = QApplication::activeWindow();
    kit::showError(parent, error);
    kit::inform(parent, db::failedTransactionMessage, QMessageBox::Critical);
}

// Reads what a sender writes; each announcement in it brings one import,
// which runs from the event loop once the socket's own signal is over (its
// message boxes may outlive the connection).
void listenTo(QLocalSocket *peer)
{
    QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer] {
        QByteArray received = peer->property("received").toByteArray() + peer->readAll();
        qsizetype at = 0;
        while ((at = received.indexOf(porukaRacuna)) >= 0) {
            received.remove(0, at + porukaRacuna.size());
            QTimer::singleShot(0, server(), &UveziNajavljeniRacun);
        }
        // Keep only what may still become an announcement.
        peer->setProperty("received", received.right(porukaRacuna.size() - 1));
    });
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
        while (QLocalSocket *peer = s->nextPendingConnection())
            listenTo(peer);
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

// The import works on a connection of its own: while another window of
// this program holds a posting transaction open, it waits for that write
// lock as another workstation would, and fails when it is not released in
// time.
void UveziNajavljeniRacun()
{
    ProgramState &s = state();
    std::unique_ptr<db::Database> db;
    int broj = 0;
    try {
        if (s.PutanjaBaze.isEmpty())
            throw Error(QStringLiteral("Nijedna firma nije otvorena: predani račun se ne može proknjižiti."));
        if (s.SifraSkladista == 0)
            throw Error(QStringLiteral("Skladište nije izabrano: predani račun se ne može proknjižiti."));
        kit::BusyCursor busy;
        db = std::make_unique<db::Database>(s.PutanjaBaze);
        const UvezeniRacun uvezeni = UveziRacunIzXml(
            *db, { s.SifraSkladista, s.GodinaKnjizenja, s.Korisnik, datotekaPredanogRacuna(s.DatotekaPredanogRacuna) });
        s.NoviPartnerSifra = uvezeni.kupac;
        broj = uvezeni.broj;
    } catch (const Error &error) {
        showImportFailure(error);
        return;
    }
    if (afterImport()) {
        afterImport()(broj);
        return;
    }
    // The customer pays at the counter: the invoice goes out as POS text
    // from RACUNI with the cash drawer opened, whatever the till's own
    // printer and drawer settings say.
    IspisPosRacuna(QApplication::activeWindow(), *db,
        posReceiptPrint(s, { false, s.SifraSkladista, tillBook, s.GodinaKnjizenja, broj }, true));
}

void postaviPrikazGreskeUvoza(PrikazGreskeUvoza prikaz)
{
    failureShown() = std::move(prikaz);
}

void postaviNakonUvoza(NakonUvoza nakon)
{
    afterImport() = std::move(nakon);
}

} // namespace velto::pos
