#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace velto::app {

// The outcome of the open check of a company database.
enum class OpenCheck {
    Ok,            // the database and its main tables open
    Failed,        // no path, no file, not a company database, damaged
    WrongPassword, // the database wants a password and none was given
};

// Asks the user for the database password; nullopt or empty when cancelled.
using PasswordPrompt = std::function<std::optional<QString>()>;

// The open check: opens the company database at the path with the password
// of state().ConnectBaze and the five main tables. While the password is
// wrong it asks for it again; an accepted answer is kept in
// state().PasswordBaze and state().ConnectBaze, an empty one gives
// WrongPassword.
OpenCheck ProvjeriBazu(const QString &path, const PasswordPrompt &askPassword);

// The password that goes with a connect text ";pwd=...".
QString passwordOf(const QString &connect);

// Sets or (with an empty text) removes the database password of a company.
void postaviPasswordBaze(const QString &path, const QString &password);

// Repairs a damaged company database: its readable content is copied into
// a new file beside it, which replaces the original only when it passes
// the integrity check. Throws velto::Error with the reason otherwise; the
// original file is then left as it was.
void PopraviBazu(const QString &path);

} // namespace velto::app
