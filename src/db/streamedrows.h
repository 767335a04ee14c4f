#pragma once

#include "db/companylocation.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

namespace velto::db {

// The rows of Database::readForward(), read once from the first to the
// last. A server sends them as they are read, so that an error of the
// engine may come after many rows: it is thrown then, never taken for
// the end of the rows.
class StreamedRows
{
public:
    StreamedRows(QSqlQuery query, QString sql, CompanyLocation location);

    // Moves to the next row; false after the last. Throws DbError when the
    // engine failed before the last row.
    bool next();
    QVariant value(int column) const { return m_query.value(column); }
    QSqlRecord record() const { return m_query.record(); }

private:
    QSqlQuery m_query;
    QString m_sql;
    CompanyLocation m_location;
};

} // namespace velto::db
