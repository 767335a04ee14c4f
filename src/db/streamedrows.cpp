#include "db/streamedrows.h"

#include "db/database.h"

#include <QSqlError>

#include <utility>

namespace velto::db {

StreamedRows::StreamedRows(QSqlQuery query, QString sql, CompanyLocation location)
    : m_query(std::move(query))
    , m_sql(std::move(sql))
    , m_location(std::move(location))
{
}

bool StreamedRows::next()
{
    if (m_query.next())
        return true;
    if (m_query.lastError().isValid())
        throwQueryError(m_query, m_sql, m_location);
    return false;
}

} // namespace velto::db
