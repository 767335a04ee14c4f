#include "reports/engine/reportdata.h"

#include "db/database.h"
#include "db/error.h"
#include "db/readonlytransaction.h"

#include <QSqlRecord>

namespace velto::reports {

namespace {
const QString selectionMark = QStringLiteral("{selection}");
const QString marksMark = QStringLiteral("{oznake}");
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
    return reportQuery(query, selection, 0).sql;
}

ReportQuery reportQuery(const QString &query, const SqlCondition &selection, int oznake)
{
    if (!query.contains(selectionMark) && !selection.sql.isEmpty())
        throw Error(QStringLiteral("Izvještaj ne prima uvjete izbora."));
    const QString conditions = selection.sql.isEmpty() ? QStringLiteral("1=1") : u'(' + selection.sql + u')';
    // Walked mark by mark, so that each mark's values are bound where it
    // stands and no text put in is read for marks again.
    ReportQuery filled;
    qsizetype from = 0;
    while (true) {
        const qsizetype atSelection = query.indexOf(selectionMark, from);
        const qsizetype atMarks = query.indexOf(marksMark, from);
        if (atSelection < 0 && atMarks < 0)
            break;
        const bool selectionFirst = atMarks < 0 || (atSelection >= 0 && atSelection < atMarks);
        const qsizetype at = selectionFirst ? atSelection : atMarks;
        filled.sql += query.mid(from, at - from);
        if (selectionFirst) {
            filled.sql += conditions;
            filled.values += selection.values;
            from = at + selectionMark.size();
        } else {
            filled.sql += QStringLiteral("CAST(? AS INTEGER)");
            filled.values << oznake;
            from = at + marksMark.size();
        }
    }
    filled.sql += query.mid(from);
    return filled;
}

namespace {

// A write refused inside a report's query is the layout's fault.
[[noreturn]] void throwAsTheLayouts(const db::DbError &error, const QString &file)
{
    if (error.cause() != db::DbError::Cause::ReadOnly)
        throw error;
    throw Error(QStringLiteral("Upit izvještaja %1 mijenja podatke: izvještaj smije samo čitati podatke.").arg(file),
                error.detail());
}

} // namespace

struct ReportRows::Reading
{
    explicit Reading(db::Database &db)
        : readOnly(db)
    {
    }
    db::ReadOnlyTransaction readOnly;
    QSqlQuery rows;
    QString sql;
};

ReportRows::ReportRows(db::Database &db, const ReportLayout &layout, const SqlCondition &selection, int oznake)
    : m_file(layout.file)
    , m_location(db.location())
{
    const ReportQuery query = reportQuery(layout.queryOn(db.onServer()), selection, oznake);
    if (!db::isSingleQuery(query.sql))
        throw Error(QStringLiteral("Upit izvještaja %1 mora biti jedna naredba SELECT: izvještaj smije samo čitati "
                                   "podatke.")
                        .arg(layout.file),
                    query.sql);
    try {
        m_reading = std::make_unique<Reading>(db);
        // Local to the reading's transaction (or savepoint), which ends with it.
        if (db.onServer())
            for (const auto &[name, value] : layout.serverSettings)
                db.exec(QStringLiteral("SELECT set_config(?, ?, true)"), {name, value});
        m_reading->rows = db.exec(query.sql, query.values);
        m_reading->sql = query.sql;
    } catch (const db::DbError &error) {
        m_reading.reset();
        throwAsTheLayouts(error, m_file);
    }
    const QSqlRecord record = m_reading->rows.record();
    for (int i = 0; i < record.count(); ++i)
        m_fields << record.fieldName(i);
}

ReportRows::~ReportRows() = default;

bool ReportRows::next(QVariantList &row)
{
    if (!m_reading->rows.next()) {
        // A file's engine fails while it steps (a sum past its range, a
        // read error) as it ends the rows: told, never taken for their end.
        if (m_reading->rows.lastError().isValid()) {
            try {
                db::throwQueryError(m_reading->rows, m_reading->sql, m_location);
            } catch (const db::DbError &error) {
                throwAsTheLayouts(error, m_file);
            }
        }
        return false;
    }
    row.clear();
    for (int i = 0; i < m_fields.size(); ++i)
        row.append(m_reading->rows.value(i));
    return true;
}

ReportData readReportData(db::Database &db, const ReportLayout &layout, const SqlCondition &selection, int oznake)
{
    ReportRows rows(db, layout, selection, oznake);
    ReportData data;
    data.fields = rows.fields();
    QVariantList row;
    while (rows.next(row))
        data.rows.append(row);
    return data;
}

} // namespace velto::reports
