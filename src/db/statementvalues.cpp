/*
 * Works on the text of an SQL statement to tie its bound values to table columns, using regular
 * expressions and a quote-aware scan instead of a full parser. A value's position leads to its
 * table and column, and a column's name leads back to the index of its value. The refusal of a
 * value that cannot be stored takes its table and column from a callback, so a caller can supply
 * these lookups there. Nothing is kept between calls except the compiled patterns.
 */
#include "db/statementvalues.h"

#include "db/columnlimits.h"
#include "db/error.h"
#include "db/values.h"

#include <QRegularExpression>
#include <QStringList>

namespace velto::db {

namespace {

// Group 1 is the column list and group 2 the value list; columnAt and valueIndex pair the two by
// position.
const QRegularExpression &insertWithColumns()
{
    static const QRegularExpression insert(
        QStringLiteral(R"(^\s*INSERT\s+(?:OR\s+\w+\s+)?INTO\s+\S+\s*\(([^)]*)\)\s*VALUES\s*\(([^)]*)\))"),
        QRegularExpression::CaseInsensitiveOption);
    return insert;
}

// The earliest INSERT INTO, UPDATE or FROM in the text decides, so a statement over several tables
// reports the first one named.
QString tableOf(const QString &sql)
{
    static const QRegularExpression table(
        QStringLiteral(R"re(\b(?:INSERT\s+(?:OR\s+\w+\s+)?INTO|UPDATE|FROM)\s+("[^"]+"|[^\s(,;]+))re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return unquotedName(table.match(sql).captured(1));
}

// The column of the value that starts at `at`: its place in an INSERT's
// list of values, or the name compared with or set to it.
QString columnAt(const QString &sql, qsizetype at)
{
    if (const QRegularExpressionMatch match = insertWithColumns().match(sql);
        match.hasMatch() && at >= match.capturedStart(2) && at < match.capturedEnd(2)) {
        const QStringList columns = match.captured(1).split(u',');
        // Commas before the value give its place: in (a, b) VALUES (?, ?) the second mark has one
        // before it, so place 1, column b.
        const int place = int(sql.mid(match.capturedStart(2), at - match.capturedStart(2)).count(u','));
        return place < columns.size() ? unquotedName(columns.at(place)) : QString();
    }
    // Anchored to the end of the text before the value, so only a name directly followed by its
    // operator counts.
    static const QRegularExpression compared(
        QStringLiteral(R"re(("[^"]+"|\[[^\]]+\]|[\w$/]+)\s*(?:=|<>|!=|<=|>=|<|>|\bLIKE|\bIS(?:\s+NOT)?)\s*$)re"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return unquotedName(compared.match(sql.left(at)).captured(1));
}

} // namespace

QList<qsizetype> markPlaces(const QString &sql)
{
    QList<qsizetype> places;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            // A doubled quote closes the literal and opens it again at once, so a ? later in
            // 'it''s ?' is still skipped.
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'?') {
            places << i;
        }
    }
    return places;
}

QString numberedParameters(const QString &sql)
{
    QString numbered = sql;
    const QList<qsizetype> places = markPlaces(sql);
    // Goes from the last mark to the first, since $1 is longer than ? and would shift the places
    // still to be replaced.
    for (qsizetype i = places.size() - 1; i >= 0; --i)
        numbered.replace(places.at(i), 1, u'$' + QString::number(i + 1));
    return numbered;
}

ValueColumn columnOfValue(const QString &sql, int index)
{
    const QList<qsizetype> places = markPlaces(sql);
    if (index < 0 || index >= places.size())
        return {};
    return {tableOf(sql), columnAt(sql, places.at(index))};
}

ValueColumn columnOfNamedValue(const QString &sql, const QString &name)
{
    const QString mark = name.startsWith(u':') ? name : u':' + name;
    // The lookahead keeps :id from matching the start of :id2.
    const QRegularExpression named(QRegularExpression::escape(mark) + QStringLiteral(R"((?!\w))"),
                                   QRegularExpression::CaseInsensitiveOption
                                       | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = named.match(sql);
    const QString column = match.hasMatch() ? columnAt(sql, match.capturedStart()) : QString();
    // Without a recognizable column the parameter's own name, less its colon, stands in.
    return {tableOf(sql), column.isEmpty() ? mark.mid(1) : column};
}

// The result counts marks, not columns: for (a, b, c) VALUES (?, 1, ?) c gives 1, while b, which
// takes a literal, gives -1.
int valueIndex(const QString &sql, const QString &column)
{
    if (const QRegularExpressionMatch match = insertWithColumns().match(sql); match.hasMatch()) {
        const QStringList columns = match.captured(1).split(u',');
        const QStringList values = match.captured(2).split(u',');
        int marks = 0;
        for (int i = 0; i < columns.size() && i < values.size(); ++i) {
            const bool mark = values.at(i).trimmed() == QLatin1String("?");
            if (unquotedName(columns.at(i)).compare(column, Qt::CaseInsensitive) == 0)
                return mark ? marks : -1;
            marks += mark ? 1 : 0;
        }
        return -1;
    }
    const QRegularExpression assignment(
        QStringLiteral(R"((?:^|[\s,(.])["\[]?%1["\]]?\s*=\s*\?)").arg(QRegularExpression::escape(column)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = assignment.match(sql);
    if (!match.hasMatch())
        return -1;
    // Marks up to and including the matched one, less one: b in SET a = ?, b = ? gives 2 - 1 = 1.
    return int(sql.left(match.capturedEnd()).count(u'?')) - 1;
}

QVariant boundValue(const QVariant &value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? 1 : 0;
    if (value.typeId() == QMetaType::Double && !value.isNull() && value.toDouble() == 0)
        return 0.0;
    return value;
}

void refuseUnstorable(const QString &sql, const QVariant &value, const std::function<ValueColumn()> &column)
{
    if (storableValue(value))
        return;
    // The callback runs only on refusal, so a storable value never pays for finding its column.
    const ValueColumn where = column();
    throw DbError(valueRefusal(value, where.table, where.column), sql);
}

} // namespace velto::db
