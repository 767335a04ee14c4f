/*
 * Both public functions run their work through withPassword(), which sets the remembered password
 * first, since the work itself is not given it, and turns a thrown Error into the returned
 * message.
 */
#include "kit/serverlogon.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"

namespace velto::kit {

namespace {

QString withPassword(const db::ServerAddress &address, const QString &password, const std::function<void()> &work)
{
    BusyCursor busy;
    // An empty password also clears one remembered earlier for this address.
    if (password.isEmpty())
        db::forgetServerPassword(address);
    else
        db::rememberServerPassword(address, password);
    try {
        work();
        return QString();
    } catch (const Error &error) {
        db::forgetServerPassword(address);
        return error.message();
    }
}

} // namespace

QString logOnToServer(const db::ServerAddress &address, const QString &password)
{
    // The Database is a temporary, gone once it has opened.
    return withPassword(address, password,
        [&address] { db::Database(db::CompanyLocation::server(address), db::Database::Kind::Standalone); });
}

QString createOnServer(const db::ServerAddress &address, const QString &password, const std::function<void()> &make)
{
    return withPassword(address, password, make);
}

} // namespace velto::kit
