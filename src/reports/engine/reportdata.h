#pragma once

#include "reports/engine/layout.h"
#include "reports/engine/marks.h"
#include "reports/engine/selection.h"

#include <QList>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace velto::db {
class Database;
class StreamedRows;
}

namespace velto::reports {

// The rows of a report's query, by field name.
struct ReportData
{
    QStringList fields;
    QList<QVariantList> rows;

    // Field names ignore case, as the engine's names do (a server gives
    // them in small letters).
    int fieldIndex(const QString &field) const
    {
        for (int i = 0; i < fields.size(); ++i)
            if (fields[i].compare(field, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    }

    // The field's index; throws velto::Error when the data have no such
    // field.
    int requiredField(const QString &field) const;
};

// The query of a layout with the selection's conditions put where it says
// {selection}; a query without the mark takes no conditions. Throws
// velto::Error.
QString queryWithSelection(const QString &query, const SqlCondition &selection);

// A layout's query ready to run: {selection} as above, every {oznake}
// a bound multiuser code whose picker marks the report reads, every
// {oznake:TABLICA:EXPR} EXPR among the codes chosen (marks.h), and every
// {firstkeys:EXPR} EXPR among the keys given (any row where none are);
// the values stand in the order of their marks.
struct ReportQuery
{
    QString sql;
    QVariantList values;
};
ReportQuery reportQuery(const QString &query, const SqlCondition &selection, const Oznacene &oznake,
                        const QVariantList &firstKeys = {});

// The keys of the report's first rows as the layout's statement of them
// gives them for `query` (the layout's own on the engine), the print's
// selection and its marks `oznake`, or none where there are more than a
// statement takes or the layout reads none ahead. Throws velto::Error for
// a statement of keys that is not one SELECT.
QVariantList readFirstKeys(db::Database &db, const ReportLayout &layout, const QString &query,
                           const SqlCondition &selection, const Oznacene &oznake);

// Runs the layout's query with its values bound, as one statement that
// asks for rows and only reads (db/readonlytransaction.h). Throws
// velto::Error naming the layout for any other query, db::DbError when
// the engine cannot run it.
ReportData readReportData(db::Database &db, const ReportLayout &layout, const SqlCondition &selection, const Oznacene &oznake = {});

// The layout's query sent to a server now, its rows taken whole later by
// takeSentReportData: the server makes them while the program does other
// work on the connection's read-only work that holds the sent statement.
// None on a file, or where the layout reads otherwise than by one plain
// statement (first keys, marks, planner settings, a cursor); it is then read
// by readReportData when its rows are wanted.
std::unique_ptr<db::StreamedRows> sendReportQuery(db::Database &db, const ReportLayout &layout,
                                                  const SqlCondition &selection);
// The rows of the statement sendReportQuery sent, as readReportData gives
// them. Throws as readReportData.
ReportData takeSentReportData(db::StreamedRows &rows, const ReportLayout &layout);

// The same query's rows read one at a time, as long as the object lives:
// a long report holds none of them and may stop between any two. The
// read-only work lasts as long too (db/readonlytransaction.h), so that
// every row comes from one state of the company. A list laid out whole
// before it shows (a print, a file shared with a rollback journal) reads
// no first keys: their rows would only come a moment sooner to wait for
// the rest. Throws as readReportData.
enum class FirstRows { ReadAhead, WithTheRest };
class ReportRows
{
public:
    ReportRows(db::Database &db, const ReportLayout &layout, const SqlCondition &selection, const Oznacene &oznake,
               FirstRows firstRows = FirstRows::ReadAhead);
    ~ReportRows();
    ReportRows(const ReportRows &) = delete;
    ReportRows &operator=(const ReportRows &) = delete;

    const QStringList &fields() const { return m_fields; }
    // The next row's values, in the order of the fields; false after the
    // last. An engine's failure before the last row throws.
    bool next(QVariantList &row);
    // As next, but a query read by its first keys pauses once their rows
    // are in, before the whole statement starts: a preview shows them.
    enum class Step { Row, Paused, End };
    Step step(QVariantList &row);
    // Every row still to come has been received whole from a server, which
    // is free for another statement while they are gone through.
    bool rowsHeld() const;

private:
    struct Reading;
    const QString m_file;
    std::unique_ptr<Reading> m_reading;
    QStringList m_fields;
};

} // namespace velto::reports
