// The design as the rest of the system uses it: every table and column that
// the documents, books and reports read or write exists in a company made
// from the template, every stored query runs against it, every view reads.
#include "db/catalog.h"
#include "db/error.h"
#include "db/storedqueries.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextStream>

using velto::db::Database;

namespace {

// "TABLE|COLUMN" lines of the files in tests/db/design; '#' starts a comment.
struct UsedColumn
{
    QString table;
    QString column;
    QString source;
};

QList<UsedColumn> usedColumns()
{
    QList<UsedColumn> used;
    const QDir dir(QStringLiteral(VELTO_DESIGN_COLUMNS_DIR));
    for (const QString &name : dir.entryList({QStringLiteral("*.columns")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QString line = in.readLine().section(u'#', 0, 0).trimmed();
            if (line.isEmpty())
                continue;
            used.append({line.section(u'|', 0, 0).trimmed(), line.section(u'|', 1, 1).trimmed(), name});
        }
    }
    return used;
}

// The columns of a table or view in capitals; empty when it is missing.
QStringList capitalColumns(Database &db, const QString &table)
{
    QStringList names;
    for (const velto::db::CatalogColumn &column : velto::db::columnsOf(db, table))
        names << column.name.toUpper();
    return names;
}

TEST(Design, EveryUsedTableAndColumnExists)
{
    velto::test::TempCompany company;
    const QList<UsedColumn> used = usedColumns();
    ASSERT_FALSE(used.isEmpty());
    QHash<QString, QStringList> cache;
    for (const UsedColumn &u : used) {
        if (!cache.contains(u.table))
            cache.insert(u.table, capitalColumns(company.db(), u.table));
        const QStringList &columns = cache[u.table];
        EXPECT_FALSE(columns.isEmpty()) << "no table " << u.table.toStdString() << " (" << u.source.toStdString()
                                        << ")";
        if (!u.column.isEmpty() && !columns.isEmpty()) {
            // Names compare without letter case, as the database does.
            EXPECT_TRUE(columns.contains(u.column.toUpper()))
                << "no column " << u.table.toStdString() << "." << u.column.toStdString() << " ("
                << u.source.toStdString() << ")";
        }
    }
}

TEST(Design, EveryStoredQueryRuns)
{
    velto::test::TempCompany company;
    for (const QString &name : velto::db::storedQueryNames()) {
        QSqlQuery query(company.db().connection());
        EXPECT_TRUE(query.prepare(company.db().engineSql(velto::db::storedQuery(name))))
            << name.toStdString() << ": " << query.lastError().text().toStdString();
    }
}

TEST(Design, EveryViewReads)
{
    velto::test::TempCompany company;
    const QStringList views = velto::db::viewNames(company.db());
    EXPECT_FALSE(views.isEmpty());
    for (const QString &view : views) {
        try {
            company.db().exec(QStringLiteral("SELECT * FROM \"%1\" LIMIT 1").arg(view));
        } catch (const velto::db::DbError &error) {
            ADD_FAILURE() << view.toStdString() << ": " << error.detail().toStdString();
        }
    }
}

TEST(Design, UnknownStoredQueryIsAnError)
{
    EXPECT_THROW(velto::db::storedQuery(QStringLiteral("NEMA_TAKVOG_UPITA")), velto::db::DbError);
}

} // namespace
