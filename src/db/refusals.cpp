#include "db/refusals.h"

#include "db/columnlimits.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace velto::db {

namespace {

bool isDelete(const QString &sql)
{
    return sql.trimmed().startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive);
}

// A name of the design as SQL may write it: bare, "quoted" or [bracketed].
QString bare(QString name)
{
    name = name.trimmed();
    if (name.size() >= 2
        && ((name.front() == u'"' && name.back() == u'"') || (name.front() == u'[' && name.back() == u']')))
        name = name.mid(1, name.size() - 2);
    return name;
}

// The index of the positional value bound to the column in the statement;
// -1 when the statement does not show it plainly.
int valueIndex(const QString &sql, const QString &column)
{
    static const QRegularExpression insert(
        QStringLiteral(R"(^\s*INSERT\s+(?:OR\s+\w+\s+)?INTO\s+\S+\s*\(([^)]*)\)\s*VALUES\s*\(([^)]*)\))"),
        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch match = insert.match(sql); match.hasMatch()) {
        const QStringList columns = match.captured(1).split(u',');
        const QStringList values = match.captured(2).split(u',');
        int marks = 0;
        for (int i = 0; i < columns.size() && i < values.size(); ++i) {
            const bool mark = values.at(i).trimmed() == QLatin1String("?");
            if (bare(columns.at(i)).compare(column, Qt::CaseInsensitive) == 0)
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
    return int(sql.left(match.capturedEnd()).count(u'?')) - 1;
}

// The value bound to the statement's named placeholder for the column, as
// the statement spells it (a server names the column in small letters).
QVariant namedValue(const QSqlQuery &query, const QString &sql, const QString &column)
{
    static const QRegularExpression placeholder(QStringLiteral(":(\\w+)"));
    for (auto it = placeholder.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1).compare(column, Qt::CaseInsensitive) == 0)
            return query.boundValue(match.captured(0));
    }
    return {};
}

} // namespace

QString refusedColumn(const QString &engineText)
{
    static const QRegularExpression named(QStringLiteral(R"(constraint failed: (?:[\w$]+)\.("[^"]+"|[^\s,]+))"));
    if (const QRegularExpressionMatch match = named.match(engineText); match.hasMatch())
        return bare(match.captured(1));
    // An index on an expression is named "TABLE_COLUMN" in the design.
    static const QRegularExpression index(QStringLiteral(R"(constraint failed: index '[^']*_([^_']+)')"));
    if (const QRegularExpressionMatch match = index.match(engineText); match.hasMatch())
        return match.captured(1);
    // A server names the column of a unique refusal in its detail, or where
    // the key is an expression the index; or the column left empty.
    static const QRegularExpression serverKey(QStringLiteral(R"re(Key \((?:"([^"]+)"|(\w+))\)=)re"));
    if (const QRegularExpressionMatch match = serverKey.match(engineText); match.hasMatch())
        return match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
    static const QRegularExpression serverIndex(QStringLiteral(R"re(unique constraint "[^"]*_([^_"]+)")re"));
    if (const QRegularExpressionMatch match = serverIndex.match(engineText); match.hasMatch())
        return match.captured(1);
    static const QRegularExpression serverColumn(QStringLiteral(R"re(null value in column "([^"]+)")re"));
    if (const QRegularExpressionMatch match = serverColumn.match(engineText); match.hasMatch())
        return match.captured(1);
    return {};
}

QString refusalMessage(const QString &engineText, const QVariant &value, const QString &sql)
{
    // A file's words first, then a server's.
    if (engineText.contains(QLatin1String("UNIQUE constraint failed"))
        || engineText.contains(QLatin1String("violates unique constraint"))) {
        if (!value.isNull() && !value.toString().isEmpty())
            return QStringLiteral("Vrijednost \"%1\" već postoji, a ne smije se upisati dva puta.")
                .arg(value.toString());
        return QStringLiteral("Upisana vrijednost već postoji, a ne smije se upisati dva puta.");
    }
    if (engineText.contains(QLatin1String("FOREIGN KEY constraint failed"))
        || engineText.contains(QLatin1String("violates foreign key constraint"))) {
        if (isDelete(sql))
            return QStringLiteral("Zapis se ne može izbrisati jer ga koriste drugi podaci.");
        return QStringLiteral("Promjena nije dopuštena: upisani podatak poziva se na zapis koji ne postoji "
                              "ili se na ovaj zapis pozivaju drugi podaci.");
    }
    if (engineText.contains(QLatin1String("NOT NULL constraint failed"))
        || engineText.contains(QLatin1String("violates not-null constraint"))) {
        static const QRegularExpression table(QStringLiteral(R"re((?:constraint failed: ([\w$]+)\.|of relation "([^"]+)"))re"));
        const QRegularExpressionMatch match = table.match(engineText);
        const QString column = refusedColumn(engineText);
        return QStringLiteral("Polje \"%1\" ne smije ostati prazno.")
            .arg(db::columnCaption(match.captured(1).isEmpty() ? match.captured(2) : match.captured(1), column));
    }
    if (engineText.contains(QLatin1String("CHECK constraint failed"))
        || engineText.contains(QLatin1String("violates check constraint")))
        return QStringLiteral("Upisana vrijednost nije dopuštena.");
    return {};
}

QString refusalMessage(const QSqlQuery &query, const QString &sql)
{
    const QString engineText = query.lastError().databaseText();
    QVariant value;
    const QString column = refusedColumn(engineText);
    if (!column.isEmpty()) {
        const int index = valueIndex(sql, column);
        const QVariantList values = query.boundValues();
        if (index >= 0 && index < values.size())
            value = values.at(index);
        else
            value = namedValue(query, sql, column);
    }
    return refusalMessage(engineText, value, sql);
}

} // namespace velto::db
