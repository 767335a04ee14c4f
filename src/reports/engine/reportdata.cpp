#include "reports/engine/reportdata.h"

#include "db/database.h"
#include "db/error.h"
#include "db/readonlytransaction.h"
#include "db/streamedrows.h"

#include <QSet>
#include <QSqlRecord>

#include <algorithm>
#include <optional>
#include <utility>

namespace velto::reports {

namespace {
const QString selectionMark = QStringLiteral("{selection}");
const QString marksMark = QStringLiteral("{oznake}");
const QString markedMark = QStringLiteral("{oznake:");
const QString firstKeysMark = QStringLiteral("{firstkeys:");
const QString firstCountMark = QStringLiteral("{firstcount}");
// More first keys than this and the query is read whole: a server takes
// a statement's values by the tens of thousands at most.
constexpr qsizetype mostFirstKeys = 5000;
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

namespace {

// The marks of a query filled: {selection}, {oznake}, {oznake:TABLICA:EXPR},
// {firstkeys:EXPR} and, in a statement of first keys, {firstcount}.
ReportQuery filledMarks(const QString &query, const SqlCondition &selection, const Oznacene &oznake, const QVariantList &firstKeys,
                        std::optional<int> firstCount)
{
    if (!query.contains(selectionMark) && !selection.sql.isEmpty())
        throw Error(QStringLiteral("Izvještaj ne prima uvjete izbora."));
    const QString conditions = selection.sql.isEmpty() ? QStringLiteral("1=1") : u'(' + selection.sql + u')';
    QString keyList;
    for (qsizetype i = 0; i < firstKeys.size(); ++i)
        keyList += i == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
    // Walked mark by mark, so that each mark's values are bound where it
    // stands and no text put in is read for marks again.
    ReportQuery filled;
    qsizetype from = 0;
    while (true) {
        const qsizetype marks[] = {query.indexOf(selectionMark, from), query.indexOf(marksMark, from),
                                   query.indexOf(firstKeysMark, from),
                                   firstCount ? query.indexOf(firstCountMark, from) : -1, query.indexOf(markedMark, from)};
        const auto first = std::min_element(std::begin(marks), std::end(marks), [](qsizetype a, qsizetype b) {
            return a >= 0 && (b < 0 || a < b);
        });
        const qsizetype at = *first;
        if (at < 0)
            break;
        filled.sql += query.mid(from, at - from);
        if (first == &marks[0]) {
            filled.sql += conditions;
            filled.values += selection.values;
            from = at + selectionMark.size();
        } else if (first == &marks[1]) {
            filled.sql += QStringLiteral("CAST(? AS INTEGER)");
            filled.values << oznake.sifra;
            from = at + marksMark.size();
        } else if (first == &marks[4]) {
            const qsizetype close = query.indexOf(u'}', at);
            if (close < 0)
                throw Error(QStringLiteral("Oznaka {oznake: u upitu izvještaja nema zatvorene zagrade."));
            filled.sql += oznaceno(query.mid(at + markedMark.size(), close - at - markedMark.size()), oznake, filled.values);
            from = close + 1;
        } else if (first == &marks[3]) {
            filled.sql += QStringLiteral("CAST(? AS INTEGER)");
            filled.values << *firstCount;
            from = at + firstCountMark.size();
        } else {
            const qsizetype close = query.indexOf(u'}', at);
            const QString key = query.mid(at + firstKeysMark.size(), close - at - firstKeysMark.size()).trimmed();
            if (close < 0 || key.isEmpty())
                throw Error(QStringLiteral("Oznaka {firstkeys: u upitu izvještaja nema izraza ni zatvorene zagrade."));
            if (firstKeys.isEmpty()) {
                filled.sql += QStringLiteral("1=1");
            } else {
                filled.sql += QStringLiteral("%1 IN (%2)").arg(key, keyList);
                filled.values += firstKeys;
            }
            from = close + 1;
        }
    }
    filled.sql += query.mid(from);
    return filled;
}

} // namespace

ReportQuery reportQuery(const QString &query, const SqlCondition &selection, const Oznacene &oznake, const QVariantList &firstKeys)
{
    return filledMarks(query, selection, oznake, firstKeys, std::nullopt);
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
    Reading(db::Database &db, bool serverCursor, bool asSent)
        : db(db)
        , serverCursor(serverCursor && db.onServer())
        , asSent(asSent)
        , readOnly(db)
    {
    }
    // Runs the statement and reads its first row (a server's cursor names
    // the fields only with its first block).
    void read(const ReportQuery &query)
    {
        rows.reset();
        if (serverCursor)
            rows = cursorOver(query);
        else if (asSent)
            rows.reset(new db::StreamedRows(db.readAsSent(query.sql, query.values)));
        else
            rows = std::make_unique<db::StreamedRows>(db, db.exec(query.sql, query.values), query.sql);
        held = db.onServer() && !serverCursor && !asSent;
        hasFirst = rows->next();
        firstWaits = true;
    }
    // A server's cursor over the statement. A statement no cursor takes
    // (one that writes) is run as it is instead, so that the server tells
    // what it refuses in it, its savepoint keeping the reading's
    // transaction alive past the cursor's failure.
    std::unique_ptr<db::StreamedRows> cursorOver(const ReportQuery &query)
    {
        const QString savepoint = QStringLiteral("velto_report_rows");
        db.exec(QStringLiteral("SAVEPOINT ") + savepoint);
        std::unique_ptr<db::StreamedRows> cursor;
        try {
            cursor.reset(new db::StreamedRows(db.readForward(query.sql, query.values)));
        } catch (const db::DbError &) {
            db.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepoint);
            return std::make_unique<db::StreamedRows>(db.exec(query.sql, query.values), query.sql, db.location());
        }
        db.exec(QStringLiteral("RELEASE SAVEPOINT ") + savepoint);
        return cursor;
    }
    // The next row of the statement; false after its last.
    bool next()
    {
        if (std::exchange(firstWaits, false))
            return hasFirst;
        return rows->next();
    }

    db::Database &db;
    // A server sends the rows a block at a time from a cursor, never the
    // whole result at once; the layouts of a million rows ask for it, since
    // a server plans no parallel work for a cursor.
    const bool serverCursor;
    // Or as the server makes them, a block at a time.
    const bool asSent;
    db::ReadOnlyTransaction readOnly;
    std::unique_ptr<db::StreamedRows> rows;
    bool hasFirst = false;
    bool firstWaits = false;
    bool held = false; // the statement's rows received whole from a server
    // The whole statement, still to be read after the first keys' rows,
    // and the key field's values of the rows read so far, which it leaves
    // out: as the rows give them, since the engine's IN may find a key
    // equal to a value written otherwise (a server's padded CHAR).
    std::optional<ReportQuery> whole;
    bool paused = false;
    QSet<QString> keysRead;
    int keyField = -1;
};

namespace {

// The layout's query with its marks filled, refused unless it is one
// statement asking for rows: the first keys' expression is in it only
// while they are read.
ReportQuery singleQuery(const ReportLayout &layout, const QString &query, const SqlCondition &selection, const Oznacene &oznake,
                        const QVariantList &firstKeys = {})
{
    ReportQuery filled = reportQuery(query, selection, oznake, firstKeys);
    if (!db::isSingleQuery(filled.sql))
        throw Error(QStringLiteral("Upit izvještaja %1 mora biti jedna naredba SELECT: izvještaj smije samo čitati "
                                   "podatke.")
                        .arg(layout.file),
                    filled.sql);
    return filled;
}

bool readsFirstKeys(const ReportLayout &layout, const QString &query)
{
    return !layout.firstKeys.query.isEmpty() && query.contains(firstKeysMark);
}

} // namespace

QVariantList readFirstKeys(db::Database &db, const ReportLayout &layout, const QString &query,
                           const SqlCondition &selection, const Oznacene &oznake)
{
    const ReportLayout::FirstKeys &keys = layout.firstKeys;
    if (!readsFirstKeys(layout, query))
        return {};
    if (!db::isSingleQuery(keys.query))
        throw Error(QStringLiteral("Upit prvih ključeva izvještaja %1 mora biti jedna naredba SELECT.").arg(layout.file),
                    keys.query);
    // A statement of keys that takes no selection reads them of every period.
    const ReportQuery filled = filledMarks(keys.query, keys.query.contains(selectionMark) ? selection : SqlCondition{},
                                           oznake, {}, keys.count);
    QSqlQuery found = db.exec(filled.sql, filled.values);
    QVariantList read;
    while (found.next()) {
        if (read.size() == mostFirstKeys)
            return {};
        if (!found.isNull(0))
            read << found.value(0);
    }
    return read;
}

ReportRows::ReportRows(db::Database &db, const ReportLayout &layout, const SqlCondition &selection, const Oznacene &oznake,
                       FirstRows firstRows)
    : m_file(layout.file)
{
    const QString &sql = layout.queryOn(db.onServer());
    ReportQuery whole = singleQuery(layout, sql, selection, oznake);
    try {
        m_reading = std::make_unique<Reading>(db, layout.serverCursor, layout.serverRowsAsSent);
        // Local to the reading's transaction (or savepoint), which ends with it.
        if (db.onServer())
            for (const auto &[name, value] : layout.serverSettings)
                db.exec(QStringLiteral("SELECT set_config(?, ?, true)"), {name, value});
        const QVariantList keys = firstRows == FirstRows::ReadAhead ? readFirstKeys(db, layout, sql, selection, oznake) : QVariantList();
        ReportQuery first = keys.isEmpty() ? std::move(whole) : singleQuery(layout, sql, selection, oznake, keys);
        m_reading->read(first);
        if (!keys.isEmpty())
            m_reading->whole = std::move(whole);
    } catch (const db::DbError &error) {
        m_reading.reset();
        throwAsTheLayouts(error, m_file);
    }
    const QSqlRecord record = m_reading->rows->record();
    for (int i = 0; i < record.count(); ++i)
        m_fields << record.fieldName(i);
    // Refused whether or not this company has keys yet.
    if (readsFirstKeys(layout, sql)) {
        const int keyField = ReportData{m_fields, {}}.fieldIndex(layout.firstKeys.field);
        if (keyField < 0)
            throw Error(QStringLiteral("Upit izvještaja %1 nema polja prvih ključeva %2.")
                            .arg(layout.file, layout.firstKeys.field));
        if (m_reading->whole)
            m_reading->keyField = keyField;
    }
}

ReportRows::~ReportRows() = default;

bool ReportRows::next(QVariantList &row)
{
    for (;;) {
        switch (step(row)) {
        case Step::Row:
            return true;
        case Step::Paused:
            continue;
        case Step::End:
            return false;
        }
    }
}

ReportRows::Step ReportRows::step(QVariantList &row)
{
    Reading &reading = *m_reading;
    for (;;) {
        bool hasRow = false;
        try {
            // An engine's failure while it steps (a sum past its range, a
            // read error) is told, never taken for the end of the rows.
            hasRow = reading.next();
        } catch (const db::DbError &error) {
            throwAsTheLayouts(error, m_file);
        }
        if (!hasRow) {
            if (!reading.whole)
                return Step::End;
            if (!std::exchange(reading.paused, true))
                return Step::Paused;
            const ReportQuery whole = *std::exchange(reading.whole, std::nullopt);
            try {
                reading.read(whole);
            } catch (const db::DbError &error) {
                throwAsTheLayouts(error, m_file);
            }
            continue;
        }
        // The key is taken from the row's values, each value read once. A
        // NULL field is among no keys.
        row.clear();
        for (int i = 0; i < m_fields.size(); ++i)
            row.append(reading.rows->takeValue(i));
        if (reading.keyField < 0)
            return Step::Row;
        const QVariant &key = row[reading.keyField];
        if (!key.isNull()) {
            if (reading.whole)
                reading.keysRead.insert(key.toString());
            else if (reading.keysRead.contains(key.toString()))
                continue;
        }
        return Step::Row;
    }
}

bool ReportRows::rowsHeld() const
{
    return m_reading->held && !m_reading->whole;
}

std::unique_ptr<db::StreamedRows> sendReportQuery(db::Database &db, const ReportLayout &layout,
                                                  const SqlCondition &selection)
{
    const QString &sql = layout.queryOn(db.onServer());
    if (!db.onServer() || layout.serverCursor || !layout.serverSettings.isEmpty() || readsFirstKeys(layout, sql)
        || sql.contains(marksMark) || sql.contains(markedMark))
        return nullptr;
    const ReportQuery query = reportQuery(sql, selection, 0);
    if (!db::isSingleQuery(query.sql))
        return nullptr;
    return std::unique_ptr<db::StreamedRows>(new db::StreamedRows(db.readAsSent(query.sql, query.values)));
}

ReportData takeSentReportData(db::StreamedRows &rows, const ReportLayout &layout)
{
    ReportData data;
    try {
        // A server names the fields with the first rows it sends.
        bool hasRow = rows.next();
        const QSqlRecord record = rows.record();
        for (int i = 0; i < record.count(); ++i)
            data.fields << record.fieldName(i);
        for (; hasRow; hasRow = rows.next()) {
            QVariantList row;
            row.reserve(data.fields.size());
            for (int i = 0; i < data.fields.size(); ++i)
                row.append(rows.takeValue(i));
            data.rows.append(row);
        }
    } catch (const db::DbError &error) {
        throwAsTheLayouts(error, layout.file);
    }
    return data;
}

ReportData readReportData(db::Database &db, const ReportLayout &layout, const SqlCondition &selection, const Oznacene &oznake)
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
