#pragma once

#include "db/database.h"

#include <QString>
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

} // namespace velto::test
