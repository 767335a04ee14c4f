#include "db/structure.h"

#include "db/catalog.h"
#include "db/database.h"
#include "db/designindexes.h"
#include "db/error.h"
#include "db/transaction.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlQuery>

#include <memory>

namespace velto::db {

namespace {

QString quoted(const QString &name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QSet<QString> lowered(const QStringList &names)
{
    QSet<QString> set;
    for (const QString &name : names)
        set.insert(name.toLower());
    return set;
}

// The column as it is added to a table that already holds rows: a column
// that may not be empty needs a default to be added at all.
QString addColumnStatement(const QString &table, const CatalogColumn &column)
{
    if (column.key)
        throw DbError(QStringLiteral("Stupac ključa %1.%2 ne može se dodati tablici koja već postoji.")
                          .arg(table, column.name));
    QString sql = QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(quoted(table), quoted(column.name));
    if (!column.type.isEmpty())
        sql += u' ' + column.type;
    if (!column.defaultValue.isEmpty()) {
        sql += QStringLiteral(" DEFAULT ") + column.defaultValue;
        if (column.notNull)
            sql += QStringLiteral(" NOT NULL");
    }
    return sql;
}


// The stored statement of a file's table, index or trigger.
QString storedDefinition(Database &db, const QString &type, const QString &name)
{
    return db.scalar(QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE"),
                     {type, name})
        .toString();
}

// Where a quoted name or text, or a comment, that begins at `i` ends: the
// place of its last character (a line comment's line end); `i` itself when
// none begins there, -1 when one runs to the end unclosed.
qsizetype endOfQuotedOrComment(const QString &sql, qsizetype i)
{
    const QChar c = sql[i];
    if (c == u'"' || c == u'\'' || c == u'`' || c == u'[')
        return sql.indexOf(c == u'[' ? QChar(u']') : c, i + 1);
    if (c == u'-' && sql.mid(i, 2) == QLatin1String("--"))
        return sql.indexOf(u'\n', i);
    if (c == u'/' && sql.mid(i, 2) == QLatin1String("/*")) {
        const qsizetype close = sql.indexOf(QLatin1String("*/"), i + 2);
        return close < 0 ? -1 : close + 1;
    }
    return i;
}

// Where the body of a CREATE TABLE statement begins and ends: the places
// of its opening and closing parentheses, quotes and comments passed over.
std::pair<qsizetype, qsizetype> tableBody(const QString &sql)
{
    qsizetype open = -1;
    int depth = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const qsizetype passed = endOfQuotedOrComment(sql, i);
        if (passed < 0)
            break;
        if (passed != i) {
            i = passed;
        } else if (sql[i] == u'(') {
            if (depth++ == 0 && open < 0)
                open = i;
        } else if (sql[i] == u')') {
            if (--depth == 0 && open >= 0)
                return {open, i};
        }
    }
    throw DbError(QStringLiteral("Definicija tablice se ne može pročitati."), sql);
}

// The definitions of a table's body (its columns and constraints) split at
// the commas between them, comments left out.
QStringList bodyDefinitions(const QString &sql)
{
    const auto [open, close] = tableBody(sql);
    QStringList definitions;
    QString current;
    int depth = 0;
    for (qsizetype i = open + 1; i < close; ++i) {
        const QChar c = sql[i];
        const qsizetype passed = endOfQuotedOrComment(sql, i);
        if (passed != i) {
            // Inside the body every quote and comment is closed.
            current += c == u'-' || c == u'/' ? QStringView(u" ") : QStringView(sql).mid(i, passed - i + 1);
            i = passed;
        } else if (c == u',' && depth == 0) {
            definitions << current.trimmed();
            current.clear();
        } else {
            if (c == u'(')
                ++depth;
            else if (c == u')')
                --depth;
            current += c;
        }
    }
    definitions << current.trimmed();
    return definitions;
}

// A name as a definition writes it, its quotes taken off.
QString unquoted(QString name)
{
    if (name.size() >= 2 && (name.front() == u'"' || name.front() == u'`' || name.front() == u'['))
        name = name.mid(1, name.size() - 2);
    return name;
}

// Where the parenthesis that opens at `open` closes, quotes and comments
// passed over; -1 when it does not.
qsizetype closingParenthesis(const QString &sql, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < sql.size(); ++i) {
        const qsizetype passed = endOfQuotedOrComment(sql, i);
        if (passed < 0)
            return -1;
        if (passed != i)
            i = passed;
        else if (sql[i] == u'(')
            ++depth;
        else if (sql[i] == u')' && --depth == 0)
            return i;
    }
    return -1;
}

// The expressions of the CHECK constraints a column's definition writes,
// as written.
QStringList checkExpressions(const QString &definition)
{
    static const QRegularExpression check(QStringLiteral(R"re(CHECK\s*\()re"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList found;
    for (qsizetype i = 0; i < definition.size(); ++i) {
        const qsizetype passed = endOfQuotedOrComment(definition, i);
        if (passed < 0)
            break;
        if (passed != i) {
            i = passed;
            continue;
        }
        if (i > 0 && (definition[i - 1].isLetterOrNumber() || definition[i - 1] == u'_'))
            continue;
        const QRegularExpressionMatch m
            = check.match(definition, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            continue;
        const qsizetype open = m.capturedEnd() - 1;
        const qsizetype close = closingParenthesis(definition, open);
        if (close < 0)
            break;
        found << definition.mid(open + 1, close - open - 1).trimmed();
        i = close;
    }
    return found;
}

// The rule each column of a table keeps, by its name in small letters: a
// file's CHECK constraints written beside the column, a server's check
// constraints over that column alone (a server keeps the two alike);
// several joined by " AND ", as the engine keeps them.
QHash<QString, QString> columnChecks(Database &db, const QString &table)
{
    QHash<QString, QStringList> checks;
    if (db.onServer()) {
        QSqlQuery rows = db.exec(QStringLiteral("SELECT a.attname, pg_get_expr(c.conbin, c.conrelid) FROM pg_constraint c "
                                                "JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = c.conkey[1] "
                                                "WHERE c.contype = 'c' AND c.conrelid = to_regclass(?) "
                                                "AND cardinality(c.conkey) = 1 ORDER BY c.oid"),
                                 {quoted(table)});
        while (rows.next())
            checks[rows.value(0).toString().toLower()] << rows.value(1).toString();
    } else {
        static const QRegularExpression tableConstraint(
            QStringLiteral(R"re(^(CONSTRAINT|PRIMARY|UNIQUE|CHECK|FOREIGN)\b)re"),
            QRegularExpression::CaseInsensitiveOption);
        static const QRegularExpression columnName(QStringLiteral(R"re(^("[^"]+"|`[^`]+`|\[[^\]]+\]|[^\s(]+))re"));
        const QString sql = storedDefinition(db, QStringLiteral("table"), table);
        for (const QString &definition : sql.isEmpty() ? QStringList() : bodyDefinitions(sql)) {
            if (tableConstraint.match(definition).hasMatch())
                continue;
            const QString name = columnName.match(definition).captured(1);
            const QStringList expressions = checkExpressions(definition.mid(name.size()));
            if (!expressions.isEmpty())
                checks[unquoted(name).toLower()] << expressions;
        }
    }
    QHash<QString, QString> rules;
    for (auto it = checks.cbegin(); it != checks.cend(); ++it)
        rules.insert(it.key(), it.value().join(QStringLiteral(" AND ")));
    return rules;
}

// A declared type's kind and width: "VARCHAR(50)" is a VARCHAR 50 wide, a
// server's "numeric(10,2)" a numeric of 10 digits, 2 of them decimals; a
// type declared without one has no width.
struct DeclaredType
{
    QString kind;
    QString width;
};

DeclaredType declaredType(const QString &type)
{
    static const QRegularExpression width(QStringLiteral(R"re(\s*\(([^)]*)\))re"));
    const QRegularExpressionMatch m = width.match(type);
    if (!m.hasMatch())
        return {type.simplified(), {}};
    return {(type.left(m.capturedStart()) + u' ' + type.mid(m.capturedEnd())).simplified(),
            m.captured(1).remove(u' ')};
}

// Whether a column of that kind keeps texts, by the rule of a file's
// engine, which also names a server's text types.
bool keepsText(const QString &kind)
{
    return kind.contains(QLatin1String("CHAR"), Qt::CaseInsensitive)
        || kind.contains(QLatin1String("CLOB"), Qt::CaseInsensitive)
        || kind.contains(QLatin1String("TEXT"), Qt::CaseInsensitive);
}

// Whether a text column takes the empty text: its rule is asked, on the
// database's own engine, of a row that holds the empty text there and
// nothing in the other columns, and refuses it only when it comes out
// false (neither engine lets a check hold a subquery, so asking it reads
// no table and writes nothing). A rule that cannot be asked so refuses
// nothing. A column that keeps no text takes none.
bool takesEmptyText(Database &db, const QList<CatalogColumn> &columns, qsizetype at, const QString &rule)
{
    if (!keepsText(declaredType(columns[at].type).kind))
        return false;
    if (rule.isEmpty())
        return true;
    QStringList row;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString value = i == at ? QStringLiteral("''") : QStringLiteral("NULL");
        row << (db.onServer() ? QStringLiteral("CAST(%1 AS %2)").arg(value, columns[i].type) : value)
                + QStringLiteral(" AS ") + quoted(columns[i].name);
    }
    try {
        return !db.scalar(QStringLiteral("SELECT (%1) IS FALSE FROM (SELECT %2) AS r").arg(rule, row.join(u','))).toBool();
    } catch (const DbError &) {
        return true;
    }
}

struct ReferenceClause
{
    QStringList columns; // of the referring table, in small letters
    QString clause; // FOREIGN KEY (...) REFERENCES ... as a table constraint
};

// The references a stored CREATE TABLE statement makes, each as a table
// constraint, whether written so or beside its column.
QList<ReferenceClause> referenceClauses(const QString &sql)
{
    static const QRegularExpression constraintName(
        QStringLiteral(R"re(^CONSTRAINT\s+("[^"]+"|`[^`]+`|\[[^\]]+\]|\S+)\s+)re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression foreignKey(QStringLiteral(R"re(^FOREIGN\s+KEY\s*\(([^)]*)\))re"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression references(QStringLiteral(R"re(\bREFERENCES\b)re"),
                                               QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression columnName(QStringLiteral(R"re(^("[^"]+"|`[^`]+`|\[[^\]]+\]|\S+))re"));
    QList<ReferenceClause> found;
    for (QString definition : bodyDefinitions(sql)) {
        definition.remove(constraintName);
        if (const QRegularExpressionMatch m = foreignKey.match(definition); m.hasMatch()) {
            QStringList columns;
            for (const QString &column : m.captured(1).split(u','))
                columns << unquoted(column.trimmed()).toLower();
            found.append({columns, definition});
            continue;
        }
        const QRegularExpressionMatch at = references.match(definition);
        if (!at.hasMatch())
            continue;
        const QString column = columnName.match(definition).captured(1);
        found.append({{unquoted(column).toLower()},
                      QStringLiteral("FOREIGN KEY (%1) %2").arg(column, definition.mid(at.capturedStart()))});
    }
    return found;
}

QString relationKey(const QString &foreignTable, const QStringList &foreignFields)
{
    return (foreignTable + u'|' + foreignFields.join(u',')).toLower();
}

// Makes a company file's table again from its own definition with the
// references added, as a file's design can only change so: a new table,
// every row copied, the old one dropped, the new one renamed, its indexes
// and triggers made again. Throws DbError when rows then name rows that do
// not exist.
void rebuildWithReferences(Database &db, const QString &table, const QStringList &clauses)
{
    if (db.scalar(QStringLiteral("PRAGMA foreign_keys")).toInt() != 0)
        throw DbError(QStringLiteral("Tablica %1 ne može se napraviti iznova unutar započetog posla.").arg(table));
    const QString sql = storedDefinition(db, QStringLiteral("table"), table);
    if (sql.isEmpty())
        throw DbError(QStringLiteral("Tablica %1 nema definiciju.").arg(table));
    const qsizetype close = tableBody(sql).second;
    const QString building = QStringLiteral("velto_nova_%1").arg(table);
    static const QRegularExpression header(
        QStringLiteral(R"re(^\s*CREATE\s+TABLE\s+("[^"]+"|`[^`]+`|\[[^\]]+\]|[^\s(]+)\s*)re"),
        QRegularExpression::CaseInsensitiveOption);
    QString made = sql.left(close) + QStringLiteral(",\n    ") + clauses.join(QStringLiteral(",\n    "))
                   + sql.mid(close);
    const QRegularExpressionMatch name = header.match(made);
    if (!name.hasMatch())
        throw DbError(QStringLiteral("Definicija tablice %1 se ne može pročitati.").arg(table), sql);
    made.replace(name.capturedStart(1), name.capturedLength(1), quoted(building));

    QStringList kept; // its indexes and triggers
    QSqlQuery others = db.exec(QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type IN ('index', 'trigger') "
                                              "AND tbl_name = ? COLLATE NOCASE AND sql IS NOT NULL ORDER BY rowid"),
                               {table});
    while (others.next())
        kept << others.value(0).toString();
    QStringList columns;
    for (const CatalogColumn &column : columnsOf(db, table))
        columns << quoted(column.name);

    // A number an AUTOINCREMENT key gave once is never given again, also
    // when its row is gone.
    const bool counted = db.scalar(QStringLiteral("SELECT COUNT(*) FROM main.sqlite_master WHERE name = 'sqlite_sequence'"))
                             .toInt()
                         > 0;
    const QVariant given = counted ? db.scalar(QStringLiteral("SELECT seq FROM main.sqlite_sequence WHERE name = ? "
                                                              "COLLATE NOCASE"),
                                               {table})
                                   : QVariant();

    db.exec(made);
    db.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3")
                .arg(quoted(building), columns.join(QStringLiteral(", ")), quoted(table)));
    db.exec(QStringLiteral("DROP TABLE %1").arg(quoted(table)));
    // The views over the table read it by its name again once the new one
    // takes it; they are not to be checked while it is missing.
    db.exec(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    try {
        db.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(quoted(building), quoted(table)));
    } catch (...) {
        db.exec(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
        throw;
    }
    db.exec(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
    for (const QString &statement : kept)
        db.exec(statement);
    if (!given.isNull())
        db.exec(QStringLiteral("UPDATE main.sqlite_sequence SET seq = MAX(seq, ?) WHERE name = ? COLLATE NOCASE"),
                {given, table});
    if (db.scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_foreign_key_check(?)"), {table}).toInt() > 0)
        throw DbError(QStringLiteral("Tablica %1 ima retke koji upućuju na retke koji ne postoje.").arg(table));
}

// How many rows of the referring table name, in every field of the
// reference, a row the referred table lacks.
int orphanRows(Database &db, const CatalogRelation &relation)
{
    QStringList named;
    QStringList same;
    for (qsizetype i = 0; i < relation.fields.size(); ++i) {
        named << QStringLiteral("c.%1 IS NOT NULL").arg(quoted(relation.foreignFields[i]));
        same << QStringLiteral("p.%1 = c.%2").arg(quoted(relation.fields[i]), quoted(relation.foreignFields[i]));
    }
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 c WHERE %2 AND NOT EXISTS (SELECT 1 FROM %3 p WHERE %4)")
                         .arg(quoted(relation.foreignTable), named.join(QStringLiteral(" AND ")),
                              quoted(relation.table), same.join(QStringLiteral(" AND "))))
        .toInt();
}

// Gives the company every reference between two of its tables that the
// template has and it lacks; a table whose rows name rows that do not
// exist keeps them and goes without, named in the changes.
void addMissingReferences(Database &company, Database &templateDb, QStringList &changes)
{
    QSet<QString> present;
    for (const CatalogRelation &relation : relationsOf(company))
        present.insert(relationKey(relation.foreignTable, relation.foreignFields));
    const QSet<QString> tables = lowered(tableNames(company));
    // The missing references by the table that refers, in the template's order.
    QStringList referring;
    QHash<QString, QList<CatalogRelation>> missing;
    for (const CatalogRelation &relation : relationsOf(templateDb)) {
        if (present.contains(relationKey(relation.foreignTable, relation.foreignFields))
            || !tables.contains(relation.table.toLower()) || !tables.contains(relation.foreignTable.toLower()))
            continue;
        if (!missing.contains(relation.foreignTable))
            referring << relation.foreignTable;
        missing[relation.foreignTable] << relation;
    }
    for (const QString &table : referring) {
        QList<CatalogRelation> relations;
        for (const CatalogRelation &relation : missing[table]) {
            const int orphans = orphanRows(company, relation);
            if (orphans == 0)
                relations << relation;
            else
                changes << QStringLiteral("Veza tablice %1 s tablicom %2 nije dodana jer neki retci upućuju na "
                                          "retke koji ne postoje (broj redaka: %3).")
                               .arg(table, relation.table)
                               .arg(orphans);
        }
        if (relations.isEmpty())
            continue;
        QSet<QString> wanted;
        for (const CatalogRelation &relation : relations)
            wanted.insert(relation.foreignFields.join(u',').toLower());
        if (company.onServer()) {
            QSqlQuery defined = templateDb.exec(QStringLiteral(
                "SELECT c.conname, pg_get_constraintdef(c.oid), "
                "ARRAY(SELECT a.attname FROM unnest(c.conkey) WITH ORDINALITY k(n, o) "
                "JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.n ORDER BY k.o)::text "
                "FROM pg_constraint c JOIN pg_class f ON f.oid = c.conrelid "
                "JOIN pg_namespace s ON s.oid = f.relnamespace "
                "WHERE c.contype = 'f' AND s.nspname = ANY (current_schemas(false)) AND f.relname = ? "
                "ORDER BY c.conname"),
                {table});
            while (defined.next()) {
                QString fields = defined.value(2).toString();
                fields = fields.mid(1, fields.size() - 2).remove(u'"').toLower();
                if (wanted.contains(fields))
                    company.exec(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 %3")
                                     .arg(quoted(table), quoted(defined.value(0).toString()),
                                          defined.value(1).toString()));
            }
        } else {
            QStringList clauses;
            for (const ReferenceClause &clause :
                 referenceClauses(storedDefinition(templateDb, QStringLiteral("table"), table)))
                if (wanted.contains(clause.columns.join(u',')))
                    clauses << clause.clause;
            if (clauses.isEmpty())
                continue;
            rebuildWithReferences(company, table, clauses);
        }
        for (const CatalogRelation &relation : relations)
            changes << QStringLiteral("Veza tablice %1 s tablicom %2 dodana").arg(table, relation.table);
    }
}

// A detail database gets the tables its template has and it lacks, and
// their indexes, as the template makes them.
void addMissingDetailTables(Database &detail, Database &templateDb)
{
    const QSet<QString> present = lowered(tableNames(detail));
    for (const QString &table : tableNames(templateDb)) {
        if (present.contains(table.toLower()))
            continue;
        detail.exec(storedDefinition(templateDb, QStringLiteral("table"), table));
        QSqlQuery indexes = templateDb.exec(QStringLiteral("SELECT sql FROM main.sqlite_master WHERE type = 'index' "
                                                           "AND tbl_name = ? AND sql IS NOT NULL ORDER BY rowid"),
                                            {table});
        while (indexes.next())
            detail.exec(indexes.value(0).toString());
    }
}

} // namespace

QStringList structureDifferences(Database &master, Database &other, const StructureChecks &checks)
{
    QStringList lines;
    const QStringList otherTables = tableNames(other);
    for (const QString &table : tableNames(master)) {
        if (!otherTables.contains(table)) {
            lines << QStringLiteral("Table %1 does not exist.").arg(table);
            continue;
        }
        if (checks.indexes) {
            const QStringList otherIndexes = indexNamesOf(other, table);
            for (const QString &index : indexNamesOf(master, table))
                if (!otherIndexes.contains(index))
                    lines << QStringLiteral("Index %1 in table %2 does not exist").arg(index, table);
        }
        if (!checks.fields)
            continue;
        QHash<QString, qsizetype> otherPlaces;
        const QList<CatalogColumn> otherColumns = columnsOf(other, table);
        for (qsizetype i = 0; i < otherColumns.size(); ++i)
            otherPlaces.insert(otherColumns[i].name, i);
        const QList<CatalogColumn> columns = columnsOf(master, table);
        const QHash<QString, QString> rules = columnChecks(master, table);
        const QHash<QString, QString> otherRules = columnChecks(other, table);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            const CatalogColumn &column = columns[i];
            const QString field = QStringLiteral("Field %1.%2").arg(table, column.name);
            const auto found = otherPlaces.constFind(column.name);
            if (found == otherPlaces.constEnd()) {
                lines << field + QStringLiteral(" does not exist");
                continue;
            }
            const CatalogColumn &counterpart = otherColumns[*found];
            const DeclaredType type = declaredType(column.type);
            const DeclaredType otherType = declaredType(counterpart.type);
            const QString rule = rules.value(column.name.toLower());
            const QString otherRule = otherRules.value(column.name.toLower());
            if (type.kind.compare(otherType.kind, Qt::CaseInsensitive) != 0)
                lines << field + QStringLiteral(" Type is not equal");
            // The company design declares its texts without a width (the
            // writers keep theirs, textLimit); a width declared is compared.
            if (type.width != otherType.width)
                lines << field + QStringLiteral(" Size is not equal");
            if (keepsText(otherType.kind)
                && takesEmptyText(master, columns, i, rule) != takesEmptyText(other, otherColumns, *found, otherRule))
                lines << field + QStringLiteral(" AllowZeroLength is not equal");
            if (column.key != counterpart.key)
                lines << field + QStringLiteral(" Attributes is not equal");
            if (column.defaultValue != counterpart.defaultValue)
                lines << field + QStringLiteral(" DefaultValue is not equal");
            if (i != *found)
                lines << field + QStringLiteral(" OrdinalPosition is not equal");
            if (column.notNull != counterpart.notNull)
                lines << field + QStringLiteral(" Required is not equal");
            if (rule != otherRule)
                lines << field + QStringLiteral(" ValidationRule is not equal");
            // A rule has no text of its own to show when it refuses a value
            // (every refusal of a check gives the one message of
            // refusalMessage), so there is no validation text to compare.
        }
    }
    if (checks.views) {
        const QStringList otherViews = viewNames(other);
        for (const QString &view : viewNames(master)) {
            if (!otherViews.contains(view))
                lines << QStringLiteral("Query %1 does not exist").arg(view);
            else if (viewDefinition(master, view) != viewDefinition(other, view))
                lines << QStringLiteral("Query %1 SQL is not equal").arg(view);
        }
    }
    if (checks.relations) {
        QSet<QString> otherRelations;
        for (const CatalogRelation &relation : relationsOf(other))
            otherRelations.insert(relation.name);
        for (const CatalogRelation &relation : relationsOf(master))
            if (!otherRelations.contains(relation.name))
                lines << QStringLiteral("Relation %1 does not exist").arg(relation.name);
    }
    return lines;
}

QStringList alignStructure(Database &company, Database &templateDb, Design design)
{
    if (company.readOnly())
        throw DbError(QStringLiteral("Baza je otvorena samo za čitanje, struktura se ne može srediti."));
    QStringList changes;
    // A file's table is made again to take a reference: dropping the old
    // one must not delete the rows of the tables that refer to it. The
    // references are checked again once the work is done, before any other
    // write.
    struct ReferencesOff
    {
        Database &db;
        bool off = false;
        ~ReferencesOff()
        {
            if (off) {
                try {
                    db.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
                } catch (const Error &) {
                    // The connection is gone; the next one checks them.
                }
            }
        }
    } referencesOff{company};
    if (!company.onServer() && !company.inTransaction()) {
        company.exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        referencesOff.off = true;
    }
    Transaction transaction(company);

    // What the template defines otherwise is made again below from the
    // design; a server drops the views that read a dropped one with it,
    // and they come back the same way.
    const QSet<QString> companyViews = lowered(viewNames(company));
    QSet<QString> remade;
    for (const QString &view : viewNames(templateDb)) {
        if (!companyViews.contains(view.toLower()) || remade.contains(view.toLower()))
            continue;
        if (viewDefinition(company, view) == viewDefinition(templateDb, view))
            continue;
        company.exec(QStringLiteral("DROP VIEW IF EXISTS %1%2")
                         .arg(quoted(view), company.onServer() ? QStringLiteral(" CASCADE") : QString()));
        remade.insert(view.toLower());
        changes << QStringLiteral("Pogled %1 napravljen je iznova").arg(view);
    }
    const QSet<QString> companyIndexes = lowered(indexNames(company));
    for (const QString &index : indexNames(templateDb)) {
        if (!companyIndexes.contains(index.toLower()))
            continue;
        if (indexDefinition(company, index) == indexDefinition(templateDb, index))
            continue;
        company.exec(QStringLiteral("DROP INDEX %1").arg(quoted(index)));
        remade.insert(index.toLower());
        changes << QStringLiteral("Indeks %1 napravljen je iznova").arg(index);
    }

    // The columns of the tables both have, before any index over them.
    const QSet<QString> companyTables = lowered(tableNames(company));
    for (const QString &table : tableNames(templateDb)) {
        if (!companyTables.contains(table.toLower()))
            continue;
        const QSet<QString> present = [&] {
            QSet<QString> names;
            for (const CatalogColumn &column : columnsOf(company, table))
                names.insert(column.name.toLower());
            return names;
        }();
        for (const CatalogColumn &column : columnsOf(templateDb, table)) {
            if (present.contains(column.name.toLower()))
                continue;
            company.exec(addColumnStatement(table, column));
            changes << QStringLiteral("Stupac %1.%2 dodan").arg(table, column.name);
        }
    }

    const QSet<QString> tablesBefore = lowered(tableNames(company));
    const QSet<QString> viewsBefore = lowered(viewNames(company));
    const QSet<QString> indexesBefore = lowered(indexNames(company));
    if (design == Design::Detail)
        addMissingDetailTables(company, templateDb);
    else
        addMissingDesign(company);
    for (const QString &table : tableNames(company))
        if (!tablesBefore.contains(table.toLower()))
            changes << QStringLiteral("Tablica %1 dodana").arg(table);
    for (const QString &view : viewNames(company))
        if (!viewsBefore.contains(view.toLower()) && !remade.contains(view.toLower()))
            changes << QStringLiteral("Pogled %1 dodan").arg(view);
    for (const QString &index : indexNames(company))
        if (!indexesBefore.contains(index.toLower()) && !remade.contains(index.toLower()))
            changes << QStringLiteral("Indeks %1 dodan").arg(index);
    addMissingReferences(company, templateDb, changes);
    transaction.commit();
    return changes;
}

QList<AlignedFile> alignCompanyFiles(const QString &folder, Progress &progress)
{
    const QDir dir(folder);
    const QString templatePath = dir.filePath(QStringLiteral("velto.emp"));
    if (!QFileInfo(templatePath).isFile())
        throw DbError(QStringLiteral("Nema predloška baze podataka %1.").arg(QDir::toNativeSeparators(templatePath)));
    Database templateDb(templatePath, Database::Kind::Standalone, Database::Access::ReadOnly);
    const QString detailTemplatePath = dir.filePath(QStringLiteral("det.emp"));
    std::unique_ptr<Database> detailTemplate;
    QString noDetailTemplate;
    try {
        if (!QFileInfo(detailTemplatePath).isFile())
            throw DbError(
                QStringLiteral("Nema predloška baze podataka %1.").arg(QDir::toNativeSeparators(detailTemplatePath)));
        detailTemplate
            = std::make_unique<Database>(detailTemplatePath, Database::Kind::Standalone, Database::Access::ReadOnly);
    } catch (const Error &error) {
        noDetailTemplate = error.message();
    }
    QList<AlignedFile> files;
    const QStringList names = dir.entryList({QStringLiteral("*.mdb"), QStringLiteral("*.det")}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        progress.step(QStringLiteral("Sređivanje strukture baze %1").arg(name));
        progress.count(files.size(), names.size());
        AlignedFile file{name, {}, {}};
        const bool detail = name.endsWith(QLatin1String(".det"));
        try {
            if (detail && !detailTemplate)
                throw Error(noDetailTemplate);
            Database db(dir.filePath(name), detail ? Database::Kind::Standalone : Database::Kind::Company);
            file.changes = detail ? alignStructure(db, *detailTemplate, Design::Detail) : alignStructure(db, templateDb);
        } catch (const Error &error) {
            file.failure = error.message();
        }
        files.append(file);
    }
    progress.count(files.size(), names.size());
    return files;
}

} // namespace velto::db
