#include "reports/engine/reportdata.h"

#include "db/database.h"
#include "db/error.h"
#include "db/readonlytransaction.h"

#include <QSqlRecord>

namespace velto::reports {

namespace {
const QString selectionMark = QStringLiteral("{selection}");
}

int ReportData::requiredField(const QString &field) const
{
    const int index = fieldIndex(field);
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
    return sql.replace(selectionMark,
                       selection.sql.isEmpty() ? QStringLiteral("1=1") : u'(' + selection.sql + u')');
}

ReportData readReportData(db::Database &db, const ReportLayout &layout, const SqlCondition &selection)
{
    const QString sql = queryWithSelection(layout.query, selection);
    if (!db::isSingleQuery(sql))
        throw Error(QStringLiteral("Upit izvještaja %1 mora biti jedna naredba SELECT: izvještaj smije samo čitati "
                                   "podatke.")
                        .arg(layout.file),
                    sql);
    ReportData data;
    try {
        db::ReadOnlyTransaction reading(db);
        QSqlQuery rows = db.exec(sql, selection.values);
        const QSqlRecord record = rows.record();
        for (int i = 0; i < record.count(); ++i)
            data.fields << record.fieldName(i);
        while (rows.next()) {
            QVariantList row;
            for (int i = 0; i < record.count(); ++i)
                row << rows.value(i);
            data.rows << row;
        }
    } catch (const db::DbError &error) {
        if (error.cause() != db::DbError::Cause::ReadOnly)
            throw;
        throw Error(QStringLiteral("Upit izvještaja %1 mijenja podatke: izvještaj smije samo čitati podatke.")
                        .arg(layout.file),
                    error.detail());
    }
    return data;
}

} // namespace velto::reports
