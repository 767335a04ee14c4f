#pragma once

#include "db/error.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace velto {
struct ProgramState;
}

namespace velto::db {
class Database;
}

// The external article source: another company (a file or a server
// company) whose articles, groups and lots the external line dialog
// offers. It is opened only to read, under its own password.
namespace velto::sales {

inline const QString vanjskiPasswordUpit
    = QStringLiteral("Upišite password za vanjsku bazu podataka (za vanjski izvor artikala).");
inline const QString vanjskiPristupOdbijen = QStringLiteral("Nije dozvoljen pristup vanjskoj bazi podataka.");

// Asks for the external database's password with this question, the typed
// characters not shown; nullopt on Cancel.
using ExternalPasswordPrompt = std::function<std::optional<QString>(const QString &question)>;

// The fourth answer was not let through: the dialog opens without its
// lists.
class ExternalAccessRefused : public Error
{
public:
    ExternalAccessRefused()
        : Error(vanjskiPristupOdbijen)
    { }
};

// Opens the external article source of the program state
// (VanjskiIzvorArtikalaPutanja) to read only, checked with the password of
// VanjskiIzvorArtikalaPassword as a company's database password is. While
// the password is refused it asks again; each answer replaces the state's
// password at once (held for the run, never written anywhere). An empty
// answer or Cancel throws Error "Nije upisan točan password."; the fourth
// answer is kept without being tried (the next opening tries it first) and
// ExternalAccessRefused is thrown. A source that cannot be opened throws
// DbError. A database without a password opens at once.
std::unique_ptr<db::Database> openExternalArticleSource(ProgramState &s, const ExternalPasswordPrompt &ask);

} // namespace velto::sales
