#pragma once

#include "db/database.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

// Small helpers of the tests that write SQL by hand.
namespace velto::test {

// Statements and values are written in the source's UTF-8, Croatian letters
// included.
inline QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The number a "SELECT COUNT(*) ..." statement returns.
inline int count(db::Database &db, const QString &sql)
{
    return db.scalar(sql).toInt();
}

// A column a statement leaves empty, and what a reader finds in it.
struct EmptyValue
{
    const char *what;
    const char *insert;
    const char *read;
    QVariant expected; // a null QVariant: the value must be Null
};

// Each row the statement reads, its cells as text joined by blanks.
inline QStringList rowTexts(db::Database &db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q = db.exec(sql, values);
    QStringList rows;
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << q.value(i).toString();
        rows << cells.join(u' ');
    }
    return rows;
}

} // namespace velto::test
