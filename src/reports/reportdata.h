#pragma once

#include "reports/selection.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

namespace velto::db {
class Database;
}

namespace velto::reports {

// The rows of a report's query, by field name.
struct ReportData
{
    QStringList fields;
    QList<QVariantList> rows;

    int fieldIndex(const QString &field) const { return int(fields.indexOf(field)); }
};

// The query of a layout with the selection's conditions put where it says
// {selection}; a query without the mark takes no conditions. Throws
// velto::Error.
QString queryWithSelection(const QString &query, const SqlCondition &selection);

// Runs the query with the selection's values bound. Throws db::DbError.
ReportData readReportData(db::Database &db, const QString &query, const SqlCondition &selection);

} // namespace velto::reports
