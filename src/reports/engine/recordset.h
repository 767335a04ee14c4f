#pragma once

#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace velto::reports {

// Rows read from the database and kept apart from it: what they hold stays
// as it was read, whatever is stored later. Dates are QDate values.
struct Recordset
{
    QStringList columns;
    QList<QVariantList> rows;
};

// The rest of a query's rows with its column names.
inline Recordset readRecordset(QSqlQuery &query)
{
    Recordset set;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        set.columns << record.fieldName(i);
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < record.count(); ++i)
            row << query.value(i);
        set.rows << row;
    }
    return set;
}

} // namespace velto::reports
