#pragma once

#include <QString>

namespace velto::db {
class Database;
}

// The database password of a company, kept inside it as a salted hash
// (passwordhash.h): the one check of a typed password, for the company
// being opened and for another company read as a source of data.
namespace velto::core {

// True when the password opens the database: it matches the stored hash,
// or the database keeps none (then any password, the empty one too, opens
// it). Throws DbError when the database cannot be read.
bool passwordBazeIspravan(db::Database &db, const QString &password);

// Whether the database keeps a password. Throws DbError.
bool imaPasswordBaze(db::Database &db);

// Sets or (with an empty text) removes the database's password.
void postaviPasswordBaze(db::Database &db, const QString &password);

} // namespace velto::core
