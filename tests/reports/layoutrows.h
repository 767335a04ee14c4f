#pragma once

#include "db/database.h"
#include "reports/engine/layout.h"
#include "reports/engine/reportdata.h"
#include "reports/engine/selection.h"

#include <QDir>
#include <QStringList>

namespace velto::test {

// The rows of one of the system's layouts read over the selection, each
// row's fields joined by | (a number as the engine reads it, a date as
// yyyy-mm-dd, an empty field as nothing): the figures a print shows,
// before any page is laid out.
inline QStringList layoutRows(
    db::Database &db, const reports::ReportLayout &layout, const QString &selection, int oznake = 0)
{
    const reports::ReportData data = reports::readReportData(db, layout, reports::parseSelection(selection), oznake);
    QStringList rows;
    for (const QVariantList &row : data.rows) {
        QStringList fields;
        for (const QVariant &value : row)
            fields << (value.isNull()                           ? QString()
                    : value.typeId() == QMetaType::QDate ? value.toDate().toString(Qt::ISODate)
                                                         : value.toString());
        rows << fields.join(u'|');
    }
    return rows;
}

// One of the system's layouts as a print reads it.
inline reports::ReportLayout systemLayout(const char *layout)
{
    return reports::readLayout(QDir(QStringLiteral(VELTO_REPORT_LAYOUTS_DIR)).filePath(QString::fromLatin1(layout)));
}

inline QStringList layoutRows(db::Database &db, const char *layout, const QString &selection, int oznake = 0)
{
    return layoutRows(db, systemLayout(layout), selection, oznake);
}

} // namespace velto::test
