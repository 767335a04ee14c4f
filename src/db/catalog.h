#pragma once

#include <QSqlDatabase>
#include <QStringList>

namespace velto::db {

class Database;

// What a company holds, asked of the engine's own catalog: a file's
// sqlite_master, a server's information_schema (its detail tables
// included). Names come as the engine keeps them (a server's in small
// letters): compare them without regard to case.

// The company's tables and views.
QStringList tableNames(Database &db);
// The columns of a table or view, in their order; empty when there is no
// such table.
QStringList columnsOf(Database &db, const QString &table);

// A column's name as the design writes it ("Izmjena cijena" for a
// server's "izmjena cijena"), for captions; the name itself when the
// design has no such column.
QString designedColumnName(const QString &table, const QString &column);

// The name under which a table model (QSqlTableModel) of this connection
// finds a table: the server's driver looks a name up as it is kept there,
// in small letters.
QString modelTableName(const QSqlDatabase &connection, const QString &table);

} // namespace velto::db
