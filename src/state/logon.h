#pragma once

#include <QString>

namespace velto::db {
class Database;
}

namespace velto {

// Checks a user name and password against the company's users: the name
// is found without regard to letter case but must then match exactly, and
// so must the password. A user stored without a password gets in only with
// an empty one.
bool provjeriKorisnika(db::Database &db, const QString &username, const QString &password);

// Gives the user (named exactly) the password, kept as its salted hash.
// Throws velto::Error when there is no such user.
void PostaviPasswordKorisnika(db::Database &db, const QString &username, const QString &password);

} // namespace velto
