#include "db/keptconnection.h"

#include "db/database.h"
#include "db/detaillinks.h"
#include "db/error.h"
#include "db/filehandle.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <libpq-fe.h>
#include <poll.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <mutex>

namespace velto::db {

namespace {

// A connection idle longer is closed rather than asked whether it still
// serves: over a link dropped meanwhile, the asking would wait out the
// system's retransmissions.
constexpr std::chrono::minutes longestIdle{5};
// A connection let go this recently is taken to serve where its server
// has said nothing meanwhile: one lost without a word (a server or router
// restarted) is seen only by asking, and that stays worth its round trip
// after a pause longer than a report's.
constexpr std::chrono::seconds quietIdle{15};

struct IdleConnection
{
    std::mutex lock;
    std::unique_ptr<Database> connection;
    std::chrono::steady_clock::time_point keptSince;
    // The same moment by the calendar, which goes on while the computer
    // sleeps and the steady clock does not.
    std::chrono::system_clock::time_point keptAt;
    bool programEnded = false;
    bool closedAtEnd = false; // the closing at the program's end is arranged
    // Counts the closings on purpose: a connection handed out before one
    // (a report still reading as its company is closed) is closed when let
    // go, not kept to hold the company open.
    unsigned generation = 0;
};

IdleConnection &idleSlot()
{
    static IdleConnection kept;
    return kept;
}


// Whether a file's connection still reads the files a new one would open:
// neither was replaced, moved or removed since, and the detail database it
// has attached is still the one the company links.
bool readsItsFiles(Database &db)
{
    sqlite3 *handle = fileHandleOf(db.connection());
    if (!handle)
        return false;
    for (int i = 0; const char *name = sqlite3_db_name(handle, i); ++i) {
        int moved = 0;
        if (qstrcmp(name, "temp") != 0
            && (sqlite3_file_control(handle, name, SQLITE_FCNTL_HAS_MOVED, &moved) != SQLITE_OK || moved))
            return false;
    }
    const QString linked = linkedDetailPath(db);
    const QString attached = attachedDetailPath(db);
    return QFileInfo(linked).isFile() ? QFileInfo(attached).canonicalFilePath() == QFileInfo(linked).canonicalFilePath()
                                      : attached.isEmpty();
}

// Whether the server has sent anything over the idle connection, told
// without a round trip: a session it ended leaves its last words there
// before it closes, where a session that goes on sends nothing while the
// program is silent.
bool serverSpokeMeanwhile(Database &db)
{
    PGconn *server = serverHandleOf(db.connection());
    if (!server || PQstatus(server) != CONNECTION_OK || PQsocket(server) < 0)
        return true;
    pollfd socket{PQsocket(server), POLLIN, 0};
    return ::poll(&socket, 1, 0) != 0;
}

// Whether a kept connection may serve new work: a server's session still
// answers, a file's reads what it read. A server let go of moments ago is
// asked only where it spoke while the connection was idle: the asking is
// a round trip before every report.
bool stillServes(Database &db, bool quiet)
{
    try {
        if (db.onServer()) {
            if (!quiet || serverSpokeMeanwhile(db))
                db.exec(QStringLiteral("SELECT 1"));
            return true;
        }
        return readsItsFiles(db);
    } catch (const DbError &) {
        return false;
    }
}

// Whether the connection is idle: no transaction of the program's, nor
// one the engine holds open (a cursor's, a statement's).
bool outsideWork(const Database &db)
{
    if (db.inTransaction())
        return false;
    if (db.onServer()) {
        PGconn *server = serverHandleOf(db.connection());
        return server && PQtransactionStatus(server) == PQTRANS_IDLE;
    }
    sqlite3 *file = fileHandleOf(db.connection());
    if (!file || sqlite3_get_autocommit(file) == 0)
        return false;
    // A statement not run to its end holds the state of the file it began
    // reading on.
    for (sqlite3_stmt *statement = sqlite3_next_stmt(file, nullptr); statement;
         statement = sqlite3_next_stmt(file, statement))
        if (sqlite3_stmt_busy(statement))
            return false;
    return true;
}

// A connection let go: kept idle in place of the one kept before, or
// closed.
void keepIdleOrClose(Database *db, unsigned generation)
{
    std::unique_ptr<Database> goes(db);
    if (!outsideWork(*db) || !QCoreApplication::instance())
        return;
    std::lock_guard guard(idleSlot().lock);
    if (idleSlot().programEnded || generation != idleSlot().generation)
        return;
    // The connections go before the program's end takes their drivers.
    if (!std::exchange(idleSlot().closedAtEnd, true))
        qAddPostRoutine([] {
            {
                std::lock_guard ended(idleSlot().lock);
                idleSlot().programEnded = true;
            }
            closeIdleConnection();
        });
    std::swap(goes, idleSlot().connection);
    idleSlot().keptSince = std::chrono::steady_clock::now();
    idleSlot().keptAt = std::chrono::system_clock::now();
}

std::shared_ptr<Database> handedOut(std::unique_ptr<Database> db, unsigned generation)
{
    return std::shared_ptr<Database>(db.release(), [generation](Database *goes) { keepIdleOrClose(goes, generation); });
}

} // namespace

std::shared_ptr<Database> companyConnection(const CompanyLocation &company)
{
    std::unique_ptr<Database> kept;
    unsigned generation = 0;
    std::chrono::steady_clock::duration idle{};
    {
        std::lock_guard guard(idleSlot().lock);
        kept = std::move(idleSlot().connection);
        generation = idleSlot().generation;
        // The longer of the two clocks' idle times; a calendar set back
        // counts as long.
        const auto byCalendar = std::chrono::system_clock::now() - idleSlot().keptAt;
        idle = std::max(std::chrono::steady_clock::now() - idleSlot().keptSince,
                        byCalendar < byCalendar.zero()
                            ? std::chrono::steady_clock::duration(longestIdle)
                            : std::chrono::duration_cast<std::chrono::steady_clock::duration>(byCalendar));
    }
    if (kept && idle < longestIdle && kept->location() == company && stillServes(*kept, idle < quietIdle))
        return handedOut(std::move(kept), generation);
    kept.reset();
    return handedOut(std::make_unique<Database>(company), generation);
}

void closeIdleConnection()
{
    std::unique_ptr<Database> closed;
    std::lock_guard guard(idleSlot().lock);
    ++idleSlot().generation;
    closed = std::move(idleSlot().connection);
}

} // namespace velto::db
