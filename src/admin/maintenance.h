#pragma once

#include "db/companylocation.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace velto {
struct ProgramState;
}

// Database maintenance: the program-entry password, the password of a
// company database and the compaction of a company database.
namespace velto::admin {

// A masked question to the user; nullopt when cancelled.
using PasswordPrompt = std::function<std::optional<QString>(const QString &question)>;

// The installation's store of the program-entry password (kept by the
// start-up, outside every company database).
struct LozinkaPrograma
{
    std::function<bool()> ima;
    std::function<bool(const QString &typed)> provjeri;
    std::function<void(const QString &password)> postavi; // empty removes it
};

// Sets or removes the database password of the company database.
using PostaviPasswordBaze = std::function<void(const db::CompanyLocation &company, const QString &password)>;

// Asks the old password when one is set and refuses a wrong one (throws
// velto::Error), then asks the new one and stores it; an empty answer
// removes the password. A cancelled question changes nothing: returns false.
bool PromijeniPasswordPrograma(const LozinkaPrograma &lozinka, const PasswordPrompt &ask);

// The password of a company database, chosen by the user: asks the
// database's password when it keeps one and refuses an empty or a wrong
// answer ("Nije upisan točan password"), then asks the new one, of at most
// 14 characters ("Password je predugačak (najviše 14 znakova)!"), and sets
// it; an empty one removes it. Throws velto::Error. Returns the new
// password, or nullopt when a question is cancelled (nothing changes).
std::optional<QString> PromijeniPasswordBaze(const db::CompanyLocation &company, const PasswordPrompt &ask,
                                             const PostaviPasswordBaze &postavi);

// When the changed database is the open one, later openings and reports
// use its new password.
void PrimijeniPasswordBaze(ProgramState &s, const db::CompanyLocation &company, const QString &password);

// Compacts the company database through the copy "COMPACT.MDB" beside it,
// dropping the temporary lines and Multiuser rows of every other instance
// (all but multiuserSifra). The copy is written back into the file only
// when it checks out. Throws velto::Error: "Baza je u upotrebi. Trenutno
// nije moguće pakiranje." while another instance has the file open,
// otherwise the reason; the file is then left as it was. Returns the notes
// for the user (a copy left by an interrupted compaction was removed).
//
// A company on a server is not compacted here: its location gets the
// Error of ZastoBezPakiranja, and nothing in it is touched.
QStringList KompaktirajBazu(const db::CompanyLocation &company, int multiuserSifra);

// Why the company at the location is not compacted by the program (a
// company on a server is kept in order by the server); empty when it is.
QString ZastoBezPakiranja(const db::CompanyLocation &company);

// The archive name offered for a backup of the company: a file's stem
// (companylocation.h) and ".cab" (Trgovina.mdb: Trgovina.cab); a
// company on a server gets its database's name and ".cab" in `folder`.
QString PredlozenaArhiva(const db::CompanyLocation &company, const QString &folder);

// Packs a consistent copy of the company into the cabinet archive at
// archivePath (the tool gcab): a file's copy and its detail database's,
// taken at one moment, under the company's own names (firma.mdb and
// firma.det, whichever detail database its links name), a
// server company's pg_dump archive (which pg_restore reads back) under its
// database's name and ".dump". The archive is no more readable than the
// company file, a server company's is this user's alone (0600). Throws
// velto::Error: "Datoteka sa ovim imenom već postoji! Izaberite drugo
// ime." when the archive is there already (it is left as it was), or why
// the copy or the packing failed; no half archive is then left behind.
void KopijaBazeUArhivu(const db::CompanyLocation &company, const QString &archivePath);

} // namespace velto::admin
