/*
 * Lets a company file read and write the tables of a separate detail database over one connection.
 * The path comes from VEZANE_TABLICE or, with no link stored, from the company's own location; the
 * file is attached under one schema name, and a temporary view with triggers then stands for each
 * detail table. The stored links stay in the company, while the attachment, views and triggers
 * live only as long as the connection, so attachDetailDatabase has to run on each new one. For a
 * server company the storing and attaching steps do nothing.
 */
#include "db/detaillinks.h"

#include "db/database.h"
#include "db/designindexes.h"
#include "db/error.h"
#include "db/filecheck.h"
#include "db/networkfs.h"
#include "db/values.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace velto::db {

namespace {

const QString schema = QStringLiteral("det");

struct Column
{
    QString name;
    QString defaultValue; // an SQL expression, empty when the column has none
    bool key = false;
};

// Reads one row per column from the attached schema. The pk value is the column's place in the
// key, counted from 1, so a key of two columns gives 1 and 2 and both count as key. A table the
// detail database lacks gives no rows, and createLink then passes it over.
QList<Column> detailColumns(Database &db, const QString &table)
{
    QList<Column> columns;
    QSqlQuery info = db.exec(QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema, quotedName(table)));
    while (info.next())
        columns.append({info.value(QStringLiteral("name")).toString(), info.value(QStringLiteral("dflt_value")).toString(),
                        info.value(QStringLiteral("pk")).toInt() > 0});
    return columns;
}

// The condition that finds the detail row behind OLD: its key columns, or
// every column where the table has no key.
QString matchOld(const QList<Column> &columns)
{
    const bool hasKey = std::any_of(columns.begin(), columns.end(), [](const Column &c) { return c.key; });
    QStringList terms;
    for (const Column &c : columns) {
        if (hasKey && !c.key)
            continue;
        // IS and not =, as NULL = NULL is not true in SQL and a row with an empty column would
        // never be found. A key of A and B gives A IS OLD.A AND B IS OLD.B, names quoted.
        terms << QStringLiteral("%1 IS OLD.%1").arg(quotedName(c.name));
    }
    return terms.join(u" AND ");
}

// A view under the linked name, with triggers that pass writes through to
// the detail table. Inserts keep the table's defaults for columns not given.
void createLink(Database &db, const QString &table)
{
    const QList<Column> columns = detailColumns(db, table);
    if (columns.isEmpty())
        return;
    const QString link = quotedName(linkedName(table));
    // SQLite looks an unqualified name up in temp, then main, then the attached databases, so the
    // triggers reach the detail table as long as the company file has no table of that name.
    const QString target = quotedName(table); // triggers may not qualify the schema

    QStringList names, newValues, assignments;
    for (const Column &c : columns) {
        const QString name = quotedName(c.name);
        names << name;
        // A view has no defaults of its own: a column left out of an INSERT arrives as NULL in
        // NEW. With a default of 0 the value becomes COALESCE(NEW.X, 0), so a NULL given on
        // purpose also turns into 0.
        newValues << (c.defaultValue.isEmpty() ? QStringLiteral("NEW.") + name
                                               : QStringLiteral("COALESCE(NEW.%1, %2)").arg(name, c.defaultValue));
        // Key columns are assigned too, so an update may change the key; the row is still found,
        // as the condition compares with OLD.
        assignments << QStringLiteral("%1 = NEW.%1").arg(name);
    }
    const QString where = matchOld(columns);

    // TEMP, because a view stored in the company file could not refer to another database. SQLite
    // views take no writes by themselves, hence an INSTEAD OF trigger for each kind of write.
    db.exec(QStringLiteral("CREATE TEMP VIEW %1 AS SELECT * FROM %2.%3").arg(link, schema, target));
    db.exec(QStringLiteral("CREATE TEMP TRIGGER %1 INSTEAD OF INSERT ON %2 BEGIN INSERT INTO %3 (%4) VALUES (%5); END")
                .arg(quotedName(linkedName(table) + QStringLiteral("_INSERT")), link, target, names.join(u", "), newValues.join(u", ")));
    db.exec(QStringLiteral("CREATE TEMP TRIGGER %1 INSTEAD OF UPDATE ON %2 BEGIN UPDATE %3 SET %4 WHERE %5; END")
                .arg(quotedName(linkedName(table) + QStringLiteral("_UPDATE")), link, target, assignments.join(u", "), where));
    db.exec(QStringLiteral("CREATE TEMP TRIGGER %1 INSTEAD OF DELETE ON %2 BEGIN DELETE FROM %3 WHERE %4; END")
                .arg(quotedName(linkedName(table) + QStringLiteral("_DELETE")), link, target, where));
}

// The first table's row answers for all of them, as storeDetailLink writes the same path under
// every linked name.
QString storedLink(Database &db)
{
    return db.scalar(QStringLiteral("SELECT BAZA FROM VEZANE_TABLICE WHERE NAZIV = ?"),
                     {linkedName(detailTables().first())})
        .toString();
}

} // namespace

const QStringList &detailTables()
{
    static const QStringList tables{QStringLiteral("RACUNI_DETALJNO"), QStringLiteral("STAVKE_RACUNA_DETALJNO"),
                                    QStringLiteral("NAPLATA_DETALJNO")};
    return tables;
}

QString linkedName(const QString &detailTable)
{
    return detailTable + QStringLiteral("_LINKED");
}

// The names are unquoted, so the server folds them to small letters. No triggers are needed:
// PostgreSQL passes writes through a plain view of one table.
QString serverLinkedView(const QString &detailTable)
{
    return QStringLiteral("CREATE VIEW public.%1 AS SELECT * FROM det.%2").arg(linkedName(detailTable), detailTable);
}

QString linkedDetailPath(Database &db)
{
    const QString path = storedLink(db);
    return path.isEmpty() ? db.location().detailFilePath() : path;
}

void storeDetailLink(Database &db, const QString &detailPath)
{
    if (db.onServer())
        return;
    // Old rows go first, so that storing again leaves one row for each linked name.
    forgetDetailLink(db);
    for (const QString &table : detailTables())
        db.exec(QStringLiteral("INSERT INTO VEZANE_TABLICE (NAZIV, BAZA) VALUES (?, ?)"),
                {linkedName(table), detailPath});
}

void linkDetailDatabase(Database &db, const QString &detailPath)
{
    // Stored before attaching, as attachDetailDatabase reads the path back from the links.
    storeDetailLink(db, detailPath);
    attachDetailDatabase(db);
}

QString storedDetailLink(Database &db)
{
    return db.onServer() ? QString() : storedLink(db);
}

void forgetDetailLink(Database &db)
{
    if (db.onServer())
        return;
    for (const QString &table : detailTables())
        db.exec(QStringLiteral("DELETE FROM VEZANE_TABLICE WHERE NAZIV = ?"), {linkedName(table)});
}

void copyAttachedDetailDatabase(Database &db, const QString &copyPath)
{
    db.exec(QStringLiteral("VACUUM %1 INTO ?").arg(schema), {copyPath});
}

void attachDetailDatabase(Database &db)
{
    // A server company holds its detail tables itself.
    if (db.onServer())
        return;
    // Attaching again starts afresh, so a changed link takes effect. Dropping a view drops its
    // triggers with it, and the schema name must be free before ATTACH can use it again.
    if (detailTablesAttached(db)) {
        for (const QString &table : detailTables())
            db.exec(QStringLiteral("DROP VIEW IF EXISTS temp.%1").arg(quotedName(linkedName(table))));
        db.exec(QStringLiteral("DETACH DATABASE %1").arg(schema));
    }

    const QString path = linkedDetailPath(db);
    // A missing file stays missing: attaching would make an empty one.
    if (!QFileInfo(path).isFile())
        return;

    // Once attached, the connection itself names a damaged detail database.
    try {
        db.exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema), {db.readOnly() ? engineOpenName(path) : path});
    } catch (const DbError &error) {
        // The file's own check gives the message and the engine's detail is kept; when the check
        // finds nothing wrong, the engine's error goes on unchanged.
        if (const QString problem = detailFileProblem(path); !problem.isEmpty())
            throw DbError(problem, error.detail());
        throw;
    }
    if (!db.readOnly())
        setJournalMode(db, schema, path);
    // Done for a read-only company as well, since temporary views are not written to its file.
    for (const QString &table : detailTables())
        createLink(db, table);
}

QString attachedDetailPath(Database &db)
{
    if (db.onServer())
        return {};
    // Asked outside the connection's statements: this runs when one of
    // them has just failed.
    QSqlQuery list(db.connection());
    list.prepare(QStringLiteral("SELECT file FROM pragma_database_list WHERE name = ?"));
    list.addBindValue(schema);
    return list.exec() && list.next() ? list.value(0).toString() : QString();
}

bool detailTablesAttached(Database &db)
{
    return db.onServer() || !attachedDetailPath(db).isEmpty();
}

// Needs the detail database attached, as the schema is unknown otherwise. The names include those
// SQLite gives the indexes it makes for keys.
QStringList detailIndexNames(Database &db)
{
    QStringList names;
    QSqlQuery rows = db.exec(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'index'").arg(schema));
    while (rows.next())
        names << rows.value(0).toString();
    return names;
}

// SQLite takes the database of an index from the index name, not from the table after ON: IF NOT
// EXISTS X ON T becomes IF NOT EXISTS det.X ON T. It relies on the text indexesOf puts together,
// with the name unquoted.
QString inDetailDatabase(const DesignIndex &index)
{
    QString statement = index.statement;
    const QString named = QStringLiteral("IF NOT EXISTS ") + index.name;
    return statement.replace(statement.indexOf(named), named.size(),
                             QStringLiteral("IF NOT EXISTS %1.%2").arg(schema, index.name));
}

QString detailFileProblem(const QString &detailPath, bool damageOnly)
{
    const FileCheck check = checkDatabaseFile(detailPath);
    if (check.state == FileState::Sound
        || (damageOnly && check.state != FileState::Damaged && check.state != FileState::Foreign))
        return {};
    return QStringLiteral("Datoteka stavki %1 ne može se koristiti. %2")
        .arg(QDir::toNativeSeparators(detailPath), check.message);
}

} // namespace velto::db
