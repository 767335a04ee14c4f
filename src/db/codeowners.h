#pragma once

#include <QList>

#include <functional>

namespace velto::db {

class CompanyLocation;
class Database;

// Whose multiuser codes are still alive. A process holds every code it
// draws for as long as it lives: in a company file by a lock on the
// company's lock file, on a server by a lock of a session of its own. The
// system drops both when the process ends, however it ends (killed,
// crashed, its PC switched off), so the code of a process that is gone is
// known to be dead, and what it left behind can be given back. A server
// that restarts drops the sessions of living processes too: a process
// locks all its codes again on a new session before it writes anything,
// draws a code or looks for dead ones, so that no instance takes them for a
// dead one's once it has written under them.
void holdCode(Database &db, int code);

// Before this process writes in the company: its codes are locked again on
// a new session when the server has lost the one that held them (every
// outermost transaction on the program's main thread does this first).
// Throws DbError when the server cannot be reached.
void keepCodesHeld(Database &db);

// What the process does with its codes that another instance gave back as
// a dead one's before this one locked them again (their lines are gone,
// and their rows of Multiuser): the handler gets them once, on the
// connection about to write, before its next outermost transaction begins.
// A code given back stays this process's, so that a document typed under
// it is refused (core::ProvjeriSifruDokumenta).
void setCodesGivenAwayHandler(std::function<void(Database &db, const QList<int> &codes)> handler);

// The codes of the company that this process drew and has not given back
// (forgetCodes), as holdCode took them.
QList<int> codesHeldHere(Database &db);
// The process has given these codes back: they are its own no more.
void forgetCodes(Database &db, const QList<int> &codes);

// Ends the server session that held this process's codes in the company,
// once the process holds none there: a server copies a database only while
// nobody is connected to it.
void letGoHoldingSession(const CompanyLocation &company);

// The codes, of those given, whose holder is known to be gone. A code
// whose holder cannot be told (a lock file nobody may open) counts as
// alive; so does 0, the code of a failed draw.
QList<int> deadCodes(Database &db, const QList<int> &codes);

} // namespace velto::db
