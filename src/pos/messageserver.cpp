#include "pos/messageserver.h"

#include "db/database.h"
#include "db/filemode.h"
#include "db/transaction.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "pos/handoverfile.h"
#include "pos/invoicehandover.h"
#include "pos/posreceipt.h"
#include "pos/tillreceipt.h"
#include "state/programstate.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QScopeGuard>
#include <QTimer>

#include <memory>

#include <unistd.h>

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

// Where the socket lies: in a folder of this user's alone, so that no
// other user may announce, nor take the name first and hear the
// announcements.
QString socketPath()
{
    if (serverName().contains(u'/'))
        return serverName();
    return QDir(QDir::tempPath()).filePath(QStringLiteral("velto-%1/%2").arg(::getuid()).arg(serverName()));
}

// Whether another running program instance answers under the name.
bool anotherInstanceListens()
{
    QLocalSocket probe;
    probe.connectToServer(socketPath());
    return probe.waitForConnected(500);
}

// What one connection may send: an announcement now and then, never a
// stream that would keep the program busy.
constexpr qint64 maxBytesPerConnection = 1024;

// One import at a time: announcements that arrive while one is waiting
// or running (inside its message boxes, say) are dropped; one of them
// after a successful import makes the server look once more, for the
// sender's next file.
struct ImportQueue
{
    bool scheduled = false;
    bool running = false;
    bool announcedMeanwhile = false;
};

ImportQueue &queue()
{
    static ImportQueue instance;
    return instance;
}

void announced()
{
    ImportQueue &q = queue();
    if (q.running) {
        q.announcedMeanwhile = true;
        return;
    }
    if (q.scheduled)
        return;
    q.scheduled = true;
    QTimer::singleShot(0, server(), &UveziNajavljeniRacun);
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

// Reads what a sender writes; each announcement in it asks for an
// import, which runs from the event loop once the socket's own signal is
// over (its message boxes may outlive the connection).
void listenTo(QLocalSocket *peer)
{
    QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer] {
        const qint64 before = peer->property("total").toLongLong();
        const QByteArray read = peer->read(maxBytesPerConnection - before + 1);
        if (before + read.size() > maxBytesPerConnection) {
            peer->abort();
            return;
        }
        peer->setProperty("total", before + read.size());
        QByteArray received = peer->property("received").toByteArray() + read;
        qsizetype at = 0;
        while ((at = received.indexOf(porukaRacuna)) >= 0) {
            received.remove(0, at + porukaRacuna.size());
            announced();
        }
        // Keep only what may still become an announcement.
        peer->setProperty("received", received.right(porukaRacuna.size() - 1));
    });
}

} // namespace

QString imePosluziteljaPoruka()
{
    return socketPath();
}

void postaviImePosluziteljaPoruka(const QString &ime)
{
    serverName() = ime;
}

void PokreniPrijemPoruka()
{
    if (server())
        return;
    const QString path = socketPath();
    try {
        db::makePrivateFolder(QFileInfo(path).path());
    } catch (const Error &error) {
        throw Error(QStringLiteral("Predani računi se neće primati: %1").arg(error.message()), error.detail());
    }
    auto s = std::make_unique<QLocalServer>();
    s->setSocketOptions(QLocalServer::UserAccessOption);
    // A program that ended abnormally leaves its name behind; nobody
    // answering under it means it can be taken over. In a folder of this
    // user's alone, who answers is another instance of this user's, which
    // receives the announcements instead.
    if (!s->listen(path)) {
        if (anotherInstanceListens())
            return;
        QLocalServer::removeServer(path);
        if (!s->listen(path))
            throw Error(QStringLiteral("Predani računi se neće primati: naziv %1 nije moguće zauzeti.")
                            .arg(QDir::toNativeSeparators(path)),
                s->errorString());
    }
    QLocalServer *listening = s.release();
    QObject::connect(listening, &QLocalServer::newConnection, listening, [listening] {
        while (QLocalSocket *peer = listening->nextPendingConnection())
            listenTo(peer);
    });
    server() = listening;
    queue() = {};
    // A hand-over that waited while the program was not running (its
    // announcement unheard, or its import killed) is posted as soon as a
    // company and warehouse are open to take it.
    const ProgramState &st = state();
    if (!st.PutanjaBaze.isEmpty() && st.SifraSkladista != 0)
        announced();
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

namespace {

enum class Outcome { Nothing, Posted, Failed };

// Posts the hand-over that waits, if any, and prints it. The import works
// on a connection of its own: while another window of this program holds
// a posting transaction open, it waits for that write lock as another
// workstation would, and fails when it is not released in time.
Outcome postWaiting(ProgramState &s, const QString &datoteka)
{
    std::unique_ptr<db::Database> db;
    int broj = 0;
    try {
        if (s.PutanjaBaze.isEmpty())
            throw Error(QStringLiteral("Nijedna firma nije otvorena: predani račun se ne može proknjižiti."));
        if (s.SifraSkladista == 0)
            throw Error(QStringLiteral("Skladište nije izabrano: predani račun se ne može proknjižiti."));
        kit::BusyCursor busy;
        db = std::make_unique<db::Database>(s.PutanjaBaze);
        if (!cekaPredaniRacun(*db, datoteka))
            return Outcome::Nothing;
        const UvezeniRacun uvezeni
            = UveziRacunIzXml(*db, { s.SifraSkladista, s.GodinaKnjizenja, s.Korisnik, datoteka });
        broj = uvezeni.broj;
    } catch (const Error &error) {
        showImportFailure(error);
        return Outcome::Failed;
    }
    if (afterImport()) {
        afterImport()(broj);
        return Outcome::Posted;
    }
    // The customer pays at the counter: the invoice goes out as POS text
    // from RACUNI with the cash drawer opened, whatever the till's own
    // printer and drawer settings say.
    IspisPosRacuna(QApplication::activeWindow(), *db,
        posReceiptPrint(s, { false, s.SifraSkladista, tillBook, s.GodinaKnjizenja, broj }, true));
    return Outcome::Posted;
}

} // namespace

void UveziNajavljeniRacun()
{
    ImportQueue &q = queue();
    q.scheduled = false;
    ProgramState &s = state();
    const QString datoteka = datotekaPredanogRacuna(s.DatotekaPredanogRacuna);
    // An announcement with no file to post (a repeat, or a stray) does
    // nothing.
    if (q.running || !imaPredanogRacuna(datoteka))
        return;
    Outcome last = Outcome::Nothing;
    {
        q.running = true;
        q.announcedMeanwhile = false;
        const auto running = qScopeGuard([&q] { q.running = false; });
        // A file that an interrupted import left goes before the sender's
        // new one: both are posted.
        for (int i = 0; i < 2; ++i) {
            last = postWaiting(s, datoteka);
            if (last != Outcome::Posted)
                break;
        }
    }
    if (last != Outcome::Failed && q.announcedMeanwhile && server())
        announced();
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
