/*
 * Turns the database engine's refusal of a statement into a Croatian message for the user. An
 * error is first classified into a broken rule plus the table and column its text names, by
 * SQLSTATE for PostgreSQL and by message text otherwise; the wording is chosen from that result
 * alone. The overload taking a query adds one step before this: it looks up the value bound to the
 * refused column, so that a duplicate can be quoted back. An error matching no known rule gives an
 * empty string.
 */
#include "db/refusals.h"

#include "db/columnlimits.h"
#include "db/statementvalues.h"
#include "db/values.h"

#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

namespace velto::db {

namespace {

// Only the first word counts, after leading white space; an empty text is no deletion, so a caller
// that passes no SQL gets the general foreign key message.
bool isDelete(const QString &sql)
{
    return sql.trimmed().startsWith(QLatin1String("DELETE"), Qt::CaseInsensitive);
}

enum class RefusedRule { None, Unique, ForeignKey, NotNull, Check };

// What the engine refused, and in which table and column where it says.
struct Refused
{
    RefusedRule rule = RefusedRule::None;
    // Stays empty where the text gives only a column, as with an index name or a server's unique
    // refusal.
    QString table;
    QString column;
};

// A file's refusal, known by SQLite's own texts: "UNIQUE constraint failed:
// T.COL" or "...: index 'T_COL'" for an index on an expression.
Refused fileRefusal(const QString &text)
{
    Refused refused;
    if (text.contains(QLatin1String("UNIQUE constraint failed")))
        refused.rule = RefusedRule::Unique;
    else if (text.contains(QLatin1String("FOREIGN KEY constraint failed")))
        refused.rule = RefusedRule::ForeignKey;
    else if (text.contains(QLatin1String("NOT NULL constraint failed")))
        refused.rule = RefusedRule::NotNull;
    else if (text.contains(QLatin1String("CHECK constraint failed")))
        refused.rule = RefusedRule::Check;
    // For "T.A, T.B" the column part stops at the comma, so a rule over several columns is
    // reported by its first, A. A quoted column may contain spaces.
    static const QRegularExpression named(QStringLiteral(R"re(constraint failed: ([\w$]+)\.("[^"]+"|[^\s,]+))re"));
    // The greedy part runs to the last underscore: 'T_COL' gives COL, and 'T_A_B' gives B.
    static const QRegularExpression index(QStringLiteral(R"(constraint failed: index '[^']*_([^_']+)')"));
    if (const QRegularExpressionMatch match = named.match(text); match.hasMatch()) {
        refused.table = match.captured(1);
        refused.column = unquotedName(match.captured(2));
    } else if (const QRegularExpressionMatch match = index.match(text); match.hasMatch()) {
        refused.column = match.captured(1);
    }
    return refused;
}

// A server's refusal, known by its SQLSTATE; the column is read from its
// text: "Key (col)=(value)" for a plain unique column, the index
// "t_col" for one on an expression, "null value in column "col" of
// relation "t"" for a required one.
Refused serverRefusal(const QString &code, const QString &text)
{
    Refused refused;
    if (code == QLatin1String("23505"))
        refused.rule = RefusedRule::Unique;
    else if (code == QLatin1String("23503"))
        refused.rule = RefusedRule::ForeignKey;
    else if (code == QLatin1String("23502"))
        refused.rule = RefusedRule::NotNull;
    else if (code == QLatin1String("23514"))
        refused.rule = RefusedRule::Check;
    if (refused.rule == RefusedRule::Unique) {
        // Matches a single plain column only: in "Key (a, b)=(" the comma, and in "Key
        // (lower(a))=(" the inner parenthesis, stops the match, and the index name is tried
        // instead.
        static const QRegularExpression key(QStringLiteral(R"re(Key \(("[^"]+"|[^\s(),"]+)\)=\()re"));
        static const QRegularExpression index(QStringLiteral(R"re(unique constraint "[^"]*_([^_"]+)")re"));
        if (const QRegularExpressionMatch match = key.match(text); match.hasMatch())
            refused.column = unquotedName(match.captured(1));
        else if (const QRegularExpressionMatch match = index.match(text); match.hasMatch())
            refused.column = match.captured(1);
    } else if (refused.rule == RefusedRule::NotNull) {
        // The relation part is optional; without it the table is left empty and the column is
        // still found.
        static const QRegularExpression column(QStringLiteral(R"re(column "([^"]+)"(?: of relation "([^"]+)")?)re"));
        if (const QRegularExpressionMatch match = column.match(text); match.hasMatch()) {
            refused.column = match.captured(1);
            refused.table = match.captured(2);
        }
    }
    return refused;
}

Refused refusalOf(const QSqlError &error, const QSqlDriver *driver)
{
    // Without a driver the error is read as a file's.
    if (driver && driver->dbmsType() == QSqlDriver::PostgreSQL)
        return serverRefusal(error.nativeErrorCode(), error.databaseText());
    return fileRefusal(error.databaseText());
}

} // namespace

QString refusedColumn(const QSqlError &error, const QSqlDriver *driver)
{
    return refusalOf(error, driver).column;
}

QString refusalMessage(const QSqlError &error, const QSqlDriver *driver, const QVariant &value, const QString &sql)
{
    const Refused refused = refusalOf(error, driver);
    switch (refused.rule) {
    case RefusedRule::Unique:
        // A null or empty value would put empty quotes in the message, so it gets the wording
        // without one.
        if (!value.isNull() && !value.toString().isEmpty())
            return QStringLiteral("Vrijednost \"%1\" već postoji, a ne smije se upisati dva puta.")
                .arg(value.toString());
        return QStringLiteral("Upisana vrijednost već postoji, a ne smije se upisati dva puta.");
    case RefusedRule::ForeignKey:
        // Deleting can break a foreign key only through rows that still point here; other
        // statements may break it from either side, hence the longer text below.
        if (isDelete(sql))
            return QStringLiteral("Zapis se ne može izbrisati jer ga koriste drugi podaci.");
        return QStringLiteral("Promjena nije dopuštena: upisani podatak poziva se na zapis koji ne postoji "
                              "ili se na ovaj zapis pozivaju drugi podaci.");
    case RefusedRule::NotNull:
        return QStringLiteral("Polje \"%1\" ne smije ostati prazno.").arg(db::columnCaption(refused.table, refused.column));
    case RefusedRule::Check:
        return QStringLiteral("Upisana vrijednost nije dopuštena.");
    case RefusedRule::None:
        break;
    }
    return {};
}

QString refusalMessage(const QSqlQuery &query, const QString &sql)
{
    const QSqlError error = query.lastError();
    QVariant value;
    const QString column = refusedColumn(error, query.driver());
    if (!column.isEmpty()) {
        // The position is used only if it lies within the bound values. Otherwise a named
        // placeholder is sought, ignoring case: for column sifra, ":SIFRA" matches but ":SIFRA2"
        // does not, because of the word boundary. If neither is found the value stays null and the
        // message names none.
        const int index = valueIndex(sql, column);
        const QVariantList values = query.boundValues();
        if (index >= 0 && index < values.size())
            value = values.at(index);
        else if (const QRegularExpressionMatch named
                 = QRegularExpression(u':' + QRegularExpression::escape(column) + QStringLiteral(R"(\b)"),
                                      QRegularExpression::CaseInsensitiveOption)
                       .match(sql);
                 named.hasMatch())
            // As the statement spells it: a server names the column in small letters.
            value = query.boundValue(named.captured(0));
    }
    return refusalMessage(error, query.driver(), value, sql);
}

} // namespace velto::db
