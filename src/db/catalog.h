#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// What a company database holds, asked the same way of a file and of a
// server: its tables and views and the columns of each. Names come as the
// engine keeps them (a server keeps them in small letters); compare them
// without regard to case.
namespace velto::db {

class Database;

struct CatalogColumn
{
    QString name;
    QString type; // as the engine declares it
    QString defaultValue; // an SQL expression; empty when the column has none
    bool key = false; // part of the primary key
    bool notNull = false;
};

// A reference of one table's rows to another's key, named as the index
// over its fields is: the referred table's name, then the referring one's.
struct CatalogRelation
{
    QString name;
    QString table; // the referred table, whose key the fields name
    QString foreignTable; // the table whose rows refer
    QStringList fields; // of table
    QStringList foreignFields; // of foreignTable, in the same order
};

// The tables of the company, its detail tables on a server included.
QStringList tableNames(Database &db);
QStringList viewNames(Database &db);
// The names of the company's indexes, its detail tables' on a server
// included.
QStringList indexNames(Database &db);
// The names of one table's indexes, by name.
QStringList indexNamesOf(Database &db, const QString &table);
// How the engine keeps the definition of an index or view (its CREATE
// statement in a file, its definition on a server); empty when there is
// none of that name.
QString indexDefinition(Database &db, const QString &index);
QString viewDefinition(Database &db, const QString &view);
// The references between the company's tables, by referring table.
QList<CatalogRelation> relationsOf(Database &db);
// Whether a table or view of that name exists, whatever the letter case.
bool hasTable(Database &db, const QString &name);
// The columns of a table or view in their order; empty when it is missing.
QList<CatalogColumn> columnsOf(Database &db, const QString &table);
// Those of the columns the table lacks, whatever the letter case, in the
// order given: what a company made before is to get.
QStringList missingColumns(Database &db, const QString &table, const QStringList &columns);

// The indexes the engine plans to walk for a statement whose values (?)
// are left open. A server is told to prefer an index it can use to
// reading the whole table, as it would for a small one.
QStringList plannedIndexes(Database &db, const QString &sql);

// A column's name as the design writes it ("Izmjena cijena" for a
// server's "izmjena cijena"), for captions; the name itself when the
// design has no such column.
QString designedColumnName(const QString &table, const QString &column);

// The name under which a table model (QSqlTableModel) of this connection
// finds a table: the server's driver looks a name up as it is kept there,
// in small letters.
QString modelTableName(const QSqlDatabase &connection, const QString &table);

} // namespace velto::db
