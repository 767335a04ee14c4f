#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

namespace velto::db {
class Database;
}

// Rows carried from the old company into the new one at the year-end
// transfer, table by table.
namespace velto::yearend {

// A table or column name as a statement takes it, in double quotes.
QString quoted(const QString &name);

// Rows added to one table many at a time: a statement of several rows'
// values, prepared once for a full batch.
class RowBatch
{
public:
    RowBatch(db::Database &db, const QString &table, const QStringList &columns);

    void add(const QVariantList &row);
    void finish() { flush(); }

private:
    void flush();

    db::Database &m_db;
    QString m_head;
    QString m_row;
    int m_rowsPerStatement;
    int m_rows = 0;
    QVariantList m_values;
};

// The columns both companies' table has, as the new one names them.
QStringList sharedColumns(db::Database &from, db::Database &to, const QString &table);

// Every row of the old company's table (those the condition picks) into
// the new company's, every column as it was.
void copyTable(db::Database &from, db::Database &to, const QString &table, const QString &where = {},
               const QVariantList &values = {});

void emptyTable(db::Database &db, const QString &table);

} // namespace velto::yearend
