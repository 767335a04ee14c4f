#include "db/filehandle.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

namespace velto::db {

sqlite3 *fileHandleOf(const QSqlDatabase &connection)
{
    const QVariant handle = connection.driver() ? connection.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace velto::db
