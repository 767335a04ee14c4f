/*
 * Copies a table's rows between two companies. copyTable() finds the columns both have, reads them
 * forward and feeds each row to a RowBatch, which sends it by COPY to a server or gathers it into
 * INSERT statements of several rows for a file. The last rows of a file are sent only by finish().
 */
#include "db/tablerows.h"

#include "db/boundstatement.h"
#include "db/catalog.h"
#include "db/database.h"
#include "db/error.h"
#include "db/statementvalues.h"
#include "db/streamedrows.h"
#include "db/values.h"

#include <QSet>

#include <algorithm>

namespace velto::db {

// The names go into the text as given, so the caller quotes them. At most 900 values share a
// statement, unless one row alone has more: 7 columns give 128 rows, 896 values.
RowBatch::RowBatch(Database &db, const QString &table, const QStringList &columns)
    : m_db(db)
    , m_table(table)
    , m_columns(columns)
    , m_head(QStringLiteral("INSERT INTO %1 (%2) VALUES ").arg(table, columns.join(QStringLiteral(", "))))
    , m_row(u'(' + QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')')
    , m_oneRow(m_head + m_row)
    , m_rowsPerStatement(std::max<int>(1, 900 / std::max<int>(1, int(columns.size()))))
{
}

RowBatch::~RowBatch() = default;

void RowBatch::add(const QVariantList &row)
{
    if (m_db.onServer()) {
        // Each value as a statement of the row's own would take it.
        QVariantList values;
        values.reserve(row.size());
        for (int i = 0; i < row.size(); ++i) {
            refuseUnstorable(m_oneRow, row.at(i), [&] { return columnOfValue(m_oneRow, i); });
            values << boundValue(row.at(i));
        }
        // Opened by the first row, so a batch without rows starts no COPY.
        if (!m_copy)
            m_copy = std::make_unique<ServerCopy>(m_db.connection(), m_table, m_columns);
        m_copy->add(values);
        return;
    }
    m_values << row;
    if (++m_rows == m_rowsPerStatement)
        flush();
}

void RowBatch::finish()
{
    if (m_copy) {
        m_copy->finish();
        m_copy.reset();
    }
    flush();
}

void RowBatch::flush()
{
    // Nothing is left after full batches alone or after a COPY, and VALUES without a row is not
    // valid SQL.
    if (m_rows == 0)
        return;
    m_db.exec(m_head + QStringList(m_rows, m_row).join(QStringLiteral(", ")), m_values);
    m_values.clear();
    m_rows = 0;
}

QStringList sharedColumns(Database &from, Database &to, const QString &table)
{
    QSet<QString> source;
    for (const CatalogColumn &c : columnsOf(from, table))
        source.insert(c.name.toLower());
    QStringList columns;
    // Names match whatever their letter case; order and spelling are those of the table written.
    for (const CatalogColumn &c : columnsOf(to, table))
        if (source.contains(c.name.toLower()))
            columns << quotedName(c.name);
    return columns;
}

void copyTable(Database &from, Database &to, const QString &table, const QString &where,
               const QVariantList &values)
{
    const QStringList columns = sharedColumns(from, to, table);
    if (columns.isEmpty())
        throw Error(QStringLiteral("Tablica %1 ne postoji u novoj bazi podataka.").arg(table));
    // Reading and writing share one column list, so value i of a row belongs to column i.
    StreamedRows rows = from.readForward(QStringLiteral("SELECT %1 FROM %2%3")
                                   .arg(columns.join(QStringLiteral(", ")), quotedName(table),
                                        where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where),
                               values);
    RowBatch batch(to, quotedName(table), columns);
    const int n = int(columns.size());
    while (rows.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << rows.value(i);
        batch.add(row);
    }
    // No transaction is opened here: a caller that wants all rows or none holds one on the target.
    batch.finish();
}

void emptyTable(Database &db, const QString &table)
{
    db.exec(QStringLiteral("DELETE FROM %1").arg(quotedName(table)));
}

} // namespace velto::db
