/*
 * Turns a layout's query and a selection into rows held in memory, by placing the condition in the
 * text and binding its values when the query runs.
 */
#include "reports/reportdata.h"

#include "db/database.h"
#include "db/error.h"

#include <QSqlRecord>

namespace velto::reports {

namespace {
const QString selectionMark = QStringLiteral("{selection}");
}

int ReportData::requiredField(const QString &field) const
{
    const int index = fieldIndex(field);
    // fieldIndex gives -1 for an absent name, which must not be used to index a row.
    if (index < 0)
        throw Error(QStringLiteral("Izvještaj nema polja %1").arg(field));
    return index;
}

QString queryWithSelection(const QString &query, const SqlCondition &selection)
{
    if (!query.contains(selectionMark)) {
        if (!selection.sql.isEmpty())
            throw Error(QStringLiteral("Izvještaj ne prima uvjete izbora."));
        return query;
    }
    QString sql = query;
    // The brackets keep a condition such as A OR B together beside an AND in the query; 1=1 keeps
    // the SQL valid when nothing is selected.
    return sql.replace(selectionMark,
                       selection.sql.isEmpty() ? QStringLiteral("1=1") : u'(' + selection.sql + u')');
}

ReportData readReportData(db::Database &db, const QString &query, const SqlCondition &selection)
{
    QSqlQuery rows = db.exec(queryWithSelection(query, selection), selection.values);
    ReportData data;
    // Field names come from the record, not from a row, so an empty result still has its fields.
    const QSqlRecord record = rows.record();
    for (int i = 0; i < record.count(); ++i)
        data.fields << record.fieldName(i);
    while (rows.next()) {
        QVariantList row;
        for (int i = 0; i < record.count(); ++i)
            row << rows.value(i);
        data.rows << row;
    }
    return data;
}

} // namespace velto::reports
