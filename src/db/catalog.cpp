/*
 * Answers questions about the schema and the query plans of an open database, in the same form for
 * an SQLite file and a PostgreSQL server. A catalogue query is chosen by onServer(), and where
 * both forms return their columns in the same order, one loop reads either. Plans come from
 * EXPLAIN; on a server this runs inside a guard object that changes session settings and puts them
 * back. A server folds column names to small letters, so their written case is recovered from the
 * design's CREATE TABLE statements, parsed once and kept for the life of the process.
 */
#include "db/catalog.h"

#include "db/database.h"
#include "db/error.h"
#include "db/serverdialect.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

namespace velto::db {

namespace {

// The two catalogues have different words for one kind of object ('table' and 'BASE TABLE'), hence
// the two type arguments. In LIKE a bare underscore matches any character; escaped with '!', it
// drops SQLite's own sqlite_sequence but keeps a table named sqlitex. current_schemas(false)
// leaves out the schemas searched implicitly, such as pg_catalog.
QStringList objectNames(Database &db, const QString &fileType, const QString &serverType)
{
    QSqlQuery names = db.onServer()
        ? db.exec(QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_type = ? "
                                 "AND table_schema = ANY (current_schemas(false)) ORDER BY table_name"),
                  {serverType})
        : db.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? "
                                 "AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY name"),
                  {fileType});
    QStringList list;
    while (names.next())
        list << names.value(0).toString();
    return list;
}

// A server resolves a name through its search path as a statement does;
// the name is stored as the server dialect folds it.
QString serverName(const QString &name)
{
    // to_regclass() parses its text as an identifier, so the name is quoted to be taken literally,
    // with inner quotes doubled: Order_Line becomes "order_line". A dot inside the quotes is part
    // of the name and does not separate a schema.
    return u'"' + name.toLower().replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The statement with its positional values numbered ($1, $2, ...), as a
// server's own PREPARE takes them.
QString numberedValues(const QString &sql, int &count)
{
    // A question mark inside a quoted text or name is left alone: a = ? AND b = '?' becomes a = $1
    // AND b = '?' with a count of 1.
    QString out;
    count = 0;
    QChar quote;
    for (const QChar c : sql) {
        // A doubled quote needs no case of its own: in 'it''s ?' the second quote closes the text
        // and the third opens it again, so the question mark still counts as quoted.
        if (!quote.isNull()) {
            quote = c == quote ? QChar() : quote;
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'?') {
            out += u'$' + QString::number(++count);
            continue;
        }
        out += c;
    }
    return out;
}

// A server's plan of one statement: its values left open in a generic
// plan, so that the NULLs given to EXECUTE do not make the condition a
// constant, and the whole table read only where no index serves. The
// session's settings are set back afterwards.
class ServerPlan
{
public:
    ServerPlan(Database &db, const QString &sql)
        : m_db(db)
    {
        int values = 0;
        const QString numbered = numberedValues(sql, values);
        QStringList nulls;
        for (int i = 0; i < values; ++i)
            nulls << QStringLiteral("NULL");
        try {
            m_db.exec(QStringLiteral("SET plan_cache_mode = force_generic_plan"));
            m_db.exec(QStringLiteral("SET enable_seqscan = off"));
            // The name is fixed and PREPARE refuses one already in use on the connection, so only
            // one plan can be alive there at a time.
            m_db.exec(QStringLiteral("PREPARE velto_plan AS ") + numbered);
            // Set only once PREPARE has succeeded, so that setBack() does not deallocate a
            // statement that was never made.
            m_prepared = true;
            // EXECUTE wants one argument for each value: two give velto_plan(NULL,NULL). With none
            // the parentheses go too, as an empty list is a syntax error.
            QSqlQuery rows = m_db.exec(values > 0 ? QStringLiteral("EXPLAIN EXECUTE velto_plan(%1)").arg(nulls.join(u','))
                                                  : QStringLiteral("EXPLAIN EXECUTE velto_plan"));
            while (rows.next())
                m_lines << rows.value(0).toString();
        } catch (...) {
            // The destructor of an object not made does not run.
            setBack();
            throw;
        }
    }

    ~ServerPlan() { setBack(); }

    // A copy would deallocate the statement and reset the settings a second time.
    ServerPlan(const ServerPlan &) = delete;
    ServerPlan &operator=(const ServerPlan &) = delete;

    const QStringList &lines() const { return m_lines; }

private:
    // Runs from the destructor and from the constructor's handler, where another exception must
    // not escape; a database error is therefore only logged. RESET returns a setting to the
    // session's default, not to a value SET earlier on the connection.
    void setBack() noexcept
    {
        try {
            if (m_prepared)
                m_db.exec(QStringLiteral("DEALLOCATE velto_plan"));
            m_db.exec(QStringLiteral("RESET plan_cache_mode"));
            m_db.exec(QStringLiteral("RESET enable_seqscan"));
        } catch (const DbError &error) {
            qWarning() << "query plan:" << error.what();
        }
    }

    Database &m_db;
    QStringList m_lines;
    bool m_prepared = false;
};

QStringList serverPlannedIndexes(Database &db, const QString &sql)
{
    const ServerPlan plan(db, sql);
    // Matches "Index Scan using ix on t", "Index Only Scan Backward using ix on t" and "Bitmap
    // Index Scan on ix", capturing ix without its quotes. "Bitmap Heap Scan on t" names a table
    // and does not match.
    static const QRegularExpression index(QStringLiteral(R"re(Index (?:Only )?Scan (?:Backward )?(?:using|on) "?([^\s"]+)"?)re"));
    // Kept in the order of the plan's lines; an index scanned twice is listed twice.
    QStringList used;
    for (const QString &line : plan.lines()) {
        for (const QRegularExpressionMatch &match : index.globalMatch(line))
            used << match.captured(1);
    }
    return used;
}

// The names of a CREATE TABLE's columns, as written, by their small letters.
void addColumns(QHash<QString, QHash<QString, QString>> &tables, const QString &statement)
{
    // The last group is greedy and runs to the statement's final parenthesis, so the parentheses
    // of types and checks stay inside it. Statements of another kind do not match and are passed
    // over.
    static const QRegularExpression create(QStringLiteral(R"re(^CREATE\s+TABLE\s+"?([^"\s(]+)"?\s*\((.*)\)\s*$)re"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    // Comments go before the split, since a comma or parenthesis in one would be counted as part
    // of the definitions.
    static const QRegularExpression comment(QStringLiteral("--[^\n]*"));
    static const QRegularExpression column(QStringLiteral(R"re(^\s*(?:"([^"]+)"|(\S+)))re"));
    // The word boundary keeps a column such as check_date from being taken for a CHECK constraint;
    // a quoted "check" also stays a column, as it begins with a quote.
    static const QRegularExpression constraint(QStringLiteral("^\\s*(PRIMARY|FOREIGN|UNIQUE|CHECK|CONSTRAINT)\\b"),
                                               QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = create.match(statement);
    if (!m.hasMatch())
        return;
    // A table met again adds to the same entry, and a column met again takes the later spelling.
    QHash<QString, QString> &columns = tables[m.captured(1).toLower()];
    // The column definitions, split at the commas outside parentheses.
    const QString body = QString(m.captured(2)).remove(comment);
    int depth = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= body.size(); ++i) {
        // A comma is imagined after the end so that the last definition is closed like the others.
        // For Id INT, Price NUMERIC(10, 2) the comma at depth 1 is skipped, leaving two items: Id
        // INT and Price NUMERIC(10, 2).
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
    // Built on the first call and only read afterwards; the language makes this initialisation
    // safe between threads. The folders are read in the order given and files by name, so for a
    // column in both folders the spelling under det wins.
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

QStringList plannedIndexes(Database &db, const QString &sql)
{
    if (db.onServer())
        return serverPlannedIndexes(db, sql);
    // Matches "USING INDEX ix" and "USING COVERING INDEX ix". A search by "USING INTEGER PRIMARY
    // KEY" or by an automatic index that SQLite builds for the one query does not match, so
    // neither is reported.
    static const QRegularExpression index(QStringLiteral(R"(USING (?:COVERING )?INDEX (\S+))"));
    int values = 0;
    // Only the count is wanted here; SQLite takes the question marks as they are, and a null is
    // bound to each.
    numberedValues(sql, values);
    QSqlQuery plan = db.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, QVariantList(values, QVariant()));
    QStringList used;
    while (plan.next()) {
        // Column 3 of EXPLAIN QUERY PLAN is the step's description.
        for (const QRegularExpressionMatch &match : index.globalMatch(plan.value(3).toString()))
            used << match.captured(1);
    }
    return used;
}

QStringList tableNames(Database &db)
{
    return objectNames(db, QStringLiteral("table"), QStringLiteral("BASE TABLE"));
}

// Materialized views of a server are not in information_schema and so are not listed.
QStringList viewNames(Database &db)
{
    return objectNames(db, QStringLiteral("view"), QStringLiteral("VIEW"));
}

// Unlike the table list, this keeps the indexes SQLite makes itself for keys and unique columns,
// and it promises no order.
QStringList indexNames(Database &db)
{
    QSqlQuery names = db.onServer()
        ? db.exec(QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = ANY (current_schemas(false))"))
        : db.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'"));
    QStringList list;
    while (names.next())
        list << names.value(0).toString();
    return list;
}

// The table's name is compared exactly, so it must be given as the database stores it, in small
// letters for a table the server folded.
QStringList indexNamesOf(Database &db, const QString &table)
{
    QSqlQuery names = db.onServer()
        ? db.exec(QStringLiteral("SELECT indexname FROM pg_indexes WHERE tablename = ? "
                                 "AND schemaname = ANY (current_schemas(false)) ORDER BY indexname"),
                  {table})
        : db.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ? ORDER BY name"),
                  {table});
    QStringList list;
    while (names.next())
        list << names.value(0).toString();
    return list;
}

// SQLite stores no SQL for the indexes it makes itself, so their definition is an empty string.
QString indexDefinition(Database &db, const QString &index)
{
    return db.onServer()
        ? db.scalar(QStringLiteral("SELECT indexdef FROM pg_indexes WHERE indexname = ? "
                                   "AND schemaname = ANY (current_schemas(false))"),
                    {index})
              .toString()
        : db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"), {index})
              .toString();
}

// The two sources differ in extent: a server gives only the view's SELECT, a file the whole CREATE
// VIEW statement.
QString viewDefinition(Database &db, const QString &view)
{
    return db.onServer()
        ? db.scalar(QStringLiteral("SELECT definition FROM pg_views WHERE viewname = ? "
                                   "AND schemaname = ANY (current_schemas(false))"),
                    {view})
              .toString()
        : db.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'view' AND name = ?"), {view})
              .toString();
}

QList<CatalogRelation> relationsOf(Database &db)
{
    QList<CatalogRelation> relations;
    // Here foreignTable is the table holding the reference and table the one it points to. A row
    // marked first opens a relation and the following rows extend it, so the rows of one reference
    // must arrive together and in order: a reference over two fields comes as first, not first,
    // and makes one relation with two fields.
    const auto add = [&](const QString &foreignTable, const QString &table, const QString &field,
                         const QString &foreignField, bool first) {
        if (first || relations.isEmpty())
            relations.append({table + foreignTable, table, foreignTable, {}, {}});
        relations.last().fields << field;
        relations.last().foreignFields << foreignField;
    };
    if (db.onServer()) {
        // one row per field of each reference, in the reference's order
        QSqlQuery rows = db.exec(QStringLiteral(
            "SELECT f.relname, p.relname, pa.attname, fa.attname, k.n = 1 "
            "FROM pg_constraint c "
            "JOIN pg_class f ON f.oid = c.conrelid JOIN pg_class p ON p.oid = c.confrelid "
            "JOIN pg_namespace s ON s.oid = f.relnamespace "
            "CROSS JOIN LATERAL unnest(c.conkey, c.confkey) WITH ORDINALITY AS k(fk, pk, n) "
            "JOIN pg_attribute fa ON fa.attrelid = c.conrelid AND fa.attnum = k.fk "
            "JOIN pg_attribute pa ON pa.attrelid = c.confrelid AND pa.attnum = k.pk "
            "WHERE c.contype = 'f' AND s.nspname = ANY (current_schemas(false)) "
            "ORDER BY f.relname, c.conname, k.n"));
        while (rows.next())
            add(rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString(),
                rows.value(3).toString(), rows.value(4).toBool());
        return relations;
    }
    for (const QString &foreignTable : tableNames(db)) {
        QSqlQuery rows = db.exec(
            QStringLiteral("SELECT \"table\", \"to\", \"from\", seq FROM pragma_foreign_key_list(?) ORDER BY id, seq"),
            {foreignTable});
        while (rows.next())
            add(foreignTable, rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toString(),
                rows.value(3).toInt() == 0);
    }
    return relations;
}

bool hasTable(Database &db, const QString &name)
{
    // For an unknown name to_regclass() gives NULL instead of an error. It finds views as well as
    // tables, and the file's query counts both likewise.
    if (db.onServer())
        return db.scalar(QStringLiteral("SELECT to_regclass(?) IS NOT NULL"), {serverName(name)}).toBool();
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type IN ('table', 'view') "
                                    "AND name = ? COLLATE NOCASE"),
                     {name})
               .toInt()
        > 0;
}

QList<CatalogColumn> columnsOf(Database &db, const QString &table)
{
    // An unknown table gives an empty list in both cases. On a server, numbers below 1 are system
    // columns, and a dropped column keeps its row in pg_attribute, so both are filtered out. A
    // table without a primary key joins no index row, and COALESCE turns the resulting NULL into
    // false.
    QSqlQuery info = db.onServer()
        ? db.exec(QStringLiteral(
                      "SELECT a.attname, format_type(a.atttypid, a.atttypmod), pg_get_expr(d.adbin, d.adrelid), "
                      "a.attnotnull, COALESCE(a.attnum = ANY (CAST(i.indkey AS int2[])), false) "
                      "FROM pg_attribute a "
                      "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
                      "LEFT JOIN pg_index i ON i.indrelid = a.attrelid AND i.indisprimary "
                      "WHERE a.attrelid = to_regclass(?) AND a.attnum > 0 AND NOT a.attisdropped "
                      "ORDER BY a.attnum"),
                  {serverName(table)})
        : db.exec(QStringLiteral("SELECT name, type, dflt_value, \"notnull\", pk FROM pragma_table_info(?)"),
                  {table});
    const bool server = db.onServer();
    QList<CatalogColumn> columns;
    while (info.next()) {
        CatalogColumn column;
        column.name = info.value(0).toString();
        column.type = info.value(1).toString();
        // This is the SQL text of the expression, not its value: in a file a default of 'new'
        // keeps its quotes. A column without a default gives an empty string.
        column.defaultValue = info.value(2).toString();
        column.notNull = info.value(3).toBool();
        // A file's pk is the column's place in the key, counted from 1, or 0 outside it: the
        // second column of a key has 2.
        column.key = server ? info.value(4).toBool() : info.value(4).toInt() > 0;
        columns.append(column);
    }
    return columns;
}

// Case is ignored, and the missing names come back as the caller wrote them and in that order. For
// a table that does not exist all of them are missing.
QStringList missingColumns(Database &db, const QString &table, const QStringList &columns)
{
    QSet<QString> present;
    for (const CatalogColumn &column : columnsOf(db, table))
        present.insert(column.name.toLower());
    QStringList missing;
    for (const QString &column : columns)
        if (!present.contains(column.toLower()))
            missing << column;
    return missing;
}

QString designedColumnName(const QString &table, const QString &column)
{
    // An unknown table gives an empty hash and an unknown column the default, so in either case
    // the name comes back unchanged. If the design writes OrderNo, orderno becomes OrderNo.
    return designedColumns().value(table.toLower()).value(column.toLower(), column);
}

QString modelTableName(const QSqlDatabase &connection, const QString &table)
{
    // On a server Orders becomes orders, the form in which unquoted names are stored; other
    // drivers get the name as written.
    return connection.driverName() == QLatin1String("QPSQL") ? table.toLower() : table;
}


} // namespace velto::db
