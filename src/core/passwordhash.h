#pragma once

#include <QString>

// Passwords (users, the database password, the program-entry password) are
// kept only as salted PBKDF2 hashes: "pbkdf2-sha256$<rounds>$<salt>$<key>",
// salt and key in base64. Nothing keeps or shows a password in the clear.
namespace velto::core {

QString hashPassword(const QString &password);
// False for a stored text that is no hash of ours.
bool verifyPassword(const QString &password, const QString &stored);

} // namespace velto::core
