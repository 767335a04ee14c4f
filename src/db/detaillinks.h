#pragma once

#include <QString>
#include <QStringList>

// The company database reaches the detailed retail tables of its detail
// database (".det") under linked names: RACUNI_DETALJNO_LINKED stands for
// RACUNI_DETALJNO of the detail database, and so on. Where each link points
// is kept in the company's VEZANE_TABLICE; a company without a stored link
// uses the detail database beside its own file.
namespace velto::db {

class Database;
struct DesignIndex;

// The tables of the detail database, in the order they are linked.
const QStringList &detailTables();
// The name under which the company database reaches a detail table.
QString linkedName(const QString &detailTable);
// The view under the linked name through which a server company reaches
// its detail table, as the statement that makes it.
QString serverLinkedView(const QString &detailTable);

// The detail database a company works with: the one its links name, or
// the one beside it.
QString linkedDetailPath(Database &db);

// The detail database attached to the connection; empty when none is.
QString attachedDetailPath(Database &db);

// Why the detail database cannot be used, naming it, in the words of its
// own check; empty when it can. With damageOnly, only a damaged file or
// one that is no database counts (not one in use at the moment). The
// engine's text of a failure names no file: a damaged detail database
// must not be taken for the company's.
QString detailFileProblem(const QString &detailPath, bool damageOnly = false);

// Points every linked table at the given detail database and attaches it.
void linkDetailDatabase(Database &db, const QString &detailPath);
// Only stores where the links point, leaving this connection attached as
// it was: for a company that is to find its detail database elsewhere
// once it is given its name.
void storeDetailLink(Database &db, const QString &detailPath);
// Where the stored links of a company file point; empty when none is stored.
QString storedDetailLink(Database &db);
// Drops the stored links of a company file: it then works with the detail
// database beside it, as a restored copy must.
void forgetDetailLink(Database &db);
// Writes the attached detail database into the new or empty file at
// copyPath (VACUUM INTO), outside a transaction of the connection.
void copyAttachedDetailDatabase(Database &db, const QString &copyPath);

// Attaches the linked detail database, if its file exists, and makes the
// linked names readable and writable on this connection. Throws DbError
// naming the detail database when it is damaged or no database.
void attachDetailDatabase(Database &db);

// Whether this connection reaches the detail tables: a server company
// always, a company file once its detail database is attached.
bool detailTablesAttached(Database &db);

// The indexes of the attached detail database of a company file.
QStringList detailIndexNames(Database &db);
// The statement that makes a detail design's index in the attached detail
// database.
QString inDetailDatabase(const DesignIndex &index);

} // namespace velto::db
