#pragma once

#include "db/serveraddress.h"

#include <QString>

#include <functional>

// Reaching a company on a database server: the password the user typed is
// kept for the program's run once the server has taken it, never stored.
namespace velto::kit {

// Opens the server company with this password (an empty one leaves it to
// the client library's own password file). Returns empty when it opens,
// else the reason in Croatian; a refused password is not kept.
QString logOnToServer(const db::ServerAddress &address, const QString &password);

// Makes a new company database on the server with this password, as
// logOnToServer keeps it, by `make` (which throws velto::Error). Returns
// empty when it is made, else the reason in Croatian (the name is taken,
// the user may not make databases, the server is not reached).
QString createOnServer(const db::ServerAddress &address, const QString &password, const std::function<void()> &make);

} // namespace velto::kit
