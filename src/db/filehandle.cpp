#include "db/filehandle.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

namespace velto::db {

namespace {

// The driver's handle of the connection when it is of the type named.
template <typename Handle>
Handle *handleNamed(const QSqlDatabase &connection, const char *type)
{
    const QVariant handle = connection.driver() ? connection.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), type) != 0)
        return nullptr;
    return *static_cast<Handle *const *>(handle.constData());
}

} // namespace

sqlite3 *fileHandleOf(const QSqlDatabase &connection)
{
    return handleNamed<sqlite3>(connection, "sqlite3*");
}

pg_conn *serverHandleOf(const QSqlDatabase &connection)
{
    return handleNamed<pg_conn>(connection, "pg_conn*");
}

} // namespace velto::db
