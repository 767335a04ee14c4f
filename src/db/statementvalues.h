#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>

namespace velto::db {

// Where a statement's bound value goes, read from the statement's text:
// the column of its place in an INSERT's column list, or the column before
// "= ?", "LIKE ?" and the like; the table is the one the statement writes
// or reads first. Empty where the text does not show it plainly.
struct ValueColumn
{
    QString table;
    QString column;
};

// Where the statement's positional (?) values stand, quoted texts and
// names left out.
QList<qsizetype> markPlaces(const QString &sql);

// The statement with its positional (?) values numbered $1, $2, ... as a
// server takes them.
QString numberedParameters(const QString &sql);

// The column of the statement's index-th positional (?) value.
ValueColumn columnOfValue(const QString &sql, int index);
// The column of a named (:NAME) value; the name itself where the text shows
// no other.
ValueColumn columnOfNamedValue(const QString &sql, const QString &name);

// The index of the positional value bound to the column in the statement;
// -1 when the statement does not show it plainly.
int valueIndex(const QString &sql, const QString &column);

// A value as it is handed to the engine. Yes and no are numbers in the
// design; a file takes a bool as one, a server does not. A negative zero
// is stored as zero: a server would keep its sign and show it back.
QVariant boundValue(const QVariant &value);

// A value no column keeps as it stands (a text with a character none
// keeps, a number beyond every column's range) is refused before anything
// is bound or run, naming its column: a statement left half bound would
// take its next values at the wrong places. Throws DbError.
void refuseUnstorable(const QString &sql, const QVariant &value, const std::function<ValueColumn()> &column);

} // namespace velto::db
