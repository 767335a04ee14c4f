#pragma once

#include "db/companylocation.h"

#include <QString>

#include <functional>
#include <optional>

namespace velto::app {

// The outcome of the open check of a company database.
enum class OpenCheck {
    Ok,            // the database and its main tables open
    Failed,        // no path, no file, not a company database, a detail file that does not open
    Damaged,       // a company database with broken pages: the case for repair
    WrongPassword, // the database wants a password and none was given
};

// Asks the user for the database password; nullopt or empty when cancelled.
using PasswordPrompt = std::function<std::optional<QString>()>;

// The open check: the engine's quick check of the company database and of
// its detail database, then the company opened with the password of
// state().ConnectBaze and its five main tables looked up. While the
// password is wrong it asks for it again; an accepted answer is kept in
// state().PasswordBaze and state().ConnectBaze, an empty one gives
// WrongPassword. Failed and Damaged put the Croatian reason, with the
// file's name, into *why.
//
// A company file that passes stays held open by this instance (other
// instances see it and will not compact or repair it) until zatvoriBazu();
// one that does not is let go. A server company is checked for its tables
// and password only: the server keeps it whole.
OpenCheck ProvjeriBazu(const db::CompanyLocation &company, const PasswordPrompt &askPassword, QString *why = nullptr);

// Holds a company open that this instance has just made; throws
// velto::Error while another instance rewrites it.
void zadrziBazu(const db::CompanyLocation &company);

// Lets go of the company this instance holds open.
void zatvoriBazu();

// True when this user may only read the company file: it is opened
// read-only and the user is told so (the message of db::readOnlyMessage)
// before working. Never for a server company.
bool samoZaCitanje(const db::CompanyLocation &company);

// What the user is told on opening a company on a network drive (one PC
// at a time, several need the database server); empty for a local one
// and for a server company.
QString mrezniDisk(const db::CompanyLocation &company);

// The password that goes with a connect text ";pwd=...".
QString passwordOf(const QString &connect);

// Sets or (with an empty text) removes the database password of a company.
void postaviPasswordBaze(const db::CompanyLocation &company, const QString &password);

// Repairs a damaged company database: its readable content is copied into
// a new file beside it, which is written back into the original only when
// it passes the integrity check; the file as it was is kept beside it
// (firma.mdb as firma.ostecena.mdb). Throws velto::Error with the reason
// otherwise (an empty or foreign file is never made a database); the
// original file is then left as it was. Returns the notes for the user.
// A company on a server is the server's to repair: Error says so.
QStringList PopraviBazu(const db::CompanyLocation &company);

// The name under which a repair keeps the damaged original: the name less
// its extension, ".ostecena" and the extension; a number is added while
// that name is taken.
QString ostecenaPath(const QString &path);

} // namespace velto::app
