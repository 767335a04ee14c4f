#include "db/catalog.h"

#include "db/database.h"

namespace velto::db {

namespace {

QStringList firstColumn(QSqlQuery query, int column = 0)
{
    QStringList values;
    while (query.next())
        values << query.value(column).toString();
    return values;
}

} // namespace

QStringList tableNames(Database &db)
{
    if (db.onServer())
        return firstColumn(db.exec(QStringLiteral("SELECT table_name FROM information_schema.tables "
                                                  "WHERE table_schema = ANY (current_schemas(false))")));
    return firstColumn(db.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view')")));
}

QStringList columnsOf(Database &db, const QString &table)
{
    // A server keeps bare names in small letters, as its statements reach it.
    if (db.onServer())
        return firstColumn(db.exec(QStringLiteral("SELECT column_name FROM information_schema.columns "
                                                  "WHERE lower(table_name) = lower(?) "
                                                  "AND table_schema = ANY (current_schemas(false)) "
                                                  "ORDER BY ordinal_position"),
                                   {table}));
    return firstColumn(db.exec(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}));
}

QString modelTableName(const QSqlDatabase &connection, const QString &table)
{
    return connection.driverName() == QLatin1String("QPSQL") ? table.toLower() : table;
}

} // namespace velto::db
