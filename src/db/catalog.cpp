#include "db/catalog.h"

#include "db/database.h"
#include "db/serverdialect.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace velto::db {

namespace {

QStringList firstColumn(QSqlQuery query, int column = 0)
{
    QStringList values;
    while (query.next())
        values << query.value(column).toString();
    return values;
}

// The names of a CREATE TABLE's columns, as written, by their small letters.
void addColumns(QHash<QString, QHash<QString, QString>> &tables, const QString &statement)
{
    static const QRegularExpression create(QStringLiteral(R"re(^CREATE\s+TABLE\s+"?([^"\s(]+)"?\s*\((.*)\)\s*$)re"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression comment(QStringLiteral("--[^\n]*"));
    static const QRegularExpression column(QStringLiteral(R"re(^\s*(?:"([^"]+)"|(\S+)))re"));
    static const QRegularExpression constraint(QStringLiteral("^\\s*(PRIMARY|FOREIGN|UNIQUE|CHECK|CONSTRAINT)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = create.match(statement);
    if (!m.hasMatch())
        return;
    QHash<QString, QString> &columns = tables[m.captured(1).toLower()];
    // The column definitions, split at the commas outside parentheses.
    const QString body = QString(m.captured(2)).remove(comment);
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= body.size(); ++i) {
        const QChar c = i < body.size() ? body[i] : QChar(u',');
        depth += c == u'(' ? 1 : c == u')' ? -1 : 0;
        if (c != u',' || depth > 0)
            continue;
        const QString item = body.mid(start, i - start);
        start = i + 1;
        if (constraint.match(item).hasMatch())
            continue;
        if (const QRegularExpressionMatch name = column.match(item); name.hasMatch()) {
            const QString written = name.captured(1).isEmpty() ? name.captured(2) : name.captured(1);
            columns.insert(written.toLower(), written);
        }
    }
}

const QHash<QString, QHash<QString, QString>> &designedColumns()
{
    static const QHash<QString, QHash<QString, QString>> tables = [] {
        QHash<QString, QHash<QString, QString>> found;
        for (const char *folder : {"velto", "det"}) {
            const QDir dir(QStringLiteral(":/velto/design/") + QLatin1String(folder));
            for (const QString &name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
                QFile file(dir.filePath(name));
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                for (const QString &statement : splitStatements(QString::fromUtf8(file.readAll())))
                    addColumns(found, statement);
            }
        }
        return found;
    }();
    return tables;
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

QString designedColumnName(const QString &table, const QString &column)
{
    return designedColumns().value(table.toLower()).value(column.toLower(), column);
}

QString modelTableName(const QSqlDatabase &connection, const QString &table)
{
    return connection.driverName() == QLatin1String("QPSQL") ? table.toLower() : table;
}

} // namespace velto::db
