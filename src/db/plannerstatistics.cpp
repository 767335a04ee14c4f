#include "db/plannerstatistics.h"

#include "db/database.h"

#include <QSqlQuery>

#include <map>

namespace velto::db {

namespace {

// The rows of each index a file's refresh samples: enough to tell a
// selective index from one that is not, few enough that a million lots
// take a moment. 0 reads every row.
constexpr int sampledRows = 1000;

void sampleRows(Database &db, int rows)
{
    db.exec(QStringLiteral("PRAGMA analysis_limit = %1").arg(rows));
}

} // namespace

void refreshPlannerStatistics(Database &db)
{
    if (!db.onServer())
        sampleRows(db, 0);
    db.exec(QStringLiteral("ANALYZE"));
}

void refreshPlannerStatistics(Database &db, const QStringList &tables)
{
    if (db.onServer()) {
        db.exec(QStringLiteral("ANALYZE %1").arg(tables.join(QStringLiteral(", "))));
        return;
    }
    sampleRows(db, sampledRows);
    // SQLite looks at one table a statement, in whichever attached
    // database holds it.
    for (const QString &table : tables)
        db.exec(QStringLiteral("ANALYZE %1").arg(table));
}

bool hasPlannerStatistics(Database &db)
{
    if (db.onServer())
        return true;
    // The engine makes the table at the first gathering.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM main.sqlite_master WHERE name = 'sqlite_stat1'")).toInt() > 0
        && db.scalar(QStringLiteral("SELECT 1 FROM main.sqlite_stat1 LIMIT 1")).isValid();
}

void keepPlannerStatisticsFresh(Database &db)
{
    if (db.onServer() || db.readOnly())
        return;
    // SQLite's own PRAGMA optimize looks only at the tables its connection
    // read, and the program's connections are short: the one that closes a
    // company has read little.
    std::map<QString, qint64> counted;
    if (hasPlannerStatistics(db)) {
        QSqlQuery stats = db.exec(
            QStringLiteral("SELECT tbl, MAX(CAST(stat AS INTEGER)) FROM main.sqlite_stat1 GROUP BY tbl"));
        while (stats.next())
            counted[stats.value(0).toString()] = stats.value(1).toLongLong();
    }
    QStringList grown;
    QSqlQuery tables = db.exec(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' "
                                              "AND name NOT LIKE 'sqlite!_%' ESCAPE '!'"));
    while (tables.next()) {
        const QString table = tables.value(0).toString();
        const QString name = u'"' + table + u'"';
        const auto it = counted.find(table);
        const qint64 before = it == counted.end() ? 0 : it->second;
        // The highest rowid is one step of the table's tree; only a table
        // it says may have grown is counted row by row.
        const auto grewPast = [&](const QString &sql) { return db.scalar(sql.arg(name)).toLongLong() > 2 * before; };
        if (grewPast(QStringLiteral("SELECT COALESCE(MAX(rowid), 0) FROM main.%1"))
            && grewPast(QStringLiteral("SELECT COUNT(*) FROM main.%1")))
            grown << name;
    }
    if (grown.isEmpty())
        return;
    sampleRows(db, sampledRows);
    for (const QString &name : std::as_const(grown))
        db.exec(QStringLiteral("ANALYZE main.%1").arg(name));
}

} // namespace velto::db
