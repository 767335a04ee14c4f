#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

// Rows carried from one company into another, table by table: the
// year-end's new company, a transfer package.
namespace velto::db {

class Database;
class ServerCopy;

// Rows added to one table many at a time: on a file a statement of several
// rows' values, prepared once for a full batch; on a server one COPY stream
// from the first row to finish(), in which no other statement may run on
// the same connection.
class RowBatch
{
public:
    RowBatch(Database &db, const QString &table, const QStringList &columns);
    ~RowBatch();
    RowBatch(const RowBatch &) = delete;
    RowBatch &operator=(const RowBatch &) = delete;

    void add(const QVariantList &row);
    void finish();

private:
    void flush();

    Database &m_db;
    QString m_table;
    QStringList m_columns;
    std::unique_ptr<ServerCopy> m_copy;
    QString m_head;
    QString m_row;
    QString m_oneRow; // the statement of a single row, whose values a copy takes alike
    int m_rowsPerStatement;
    int m_rows = 0;
    QVariantList m_values;
};

// The columns both companies' table has, as the one written names them,
// quoted.
QStringList sharedColumns(Database &from, Database &to, const QString &table);

// Every row of one company's table (those the condition picks) into the
// other's, every column both have as it was.
void copyTable(Database &from, Database &to, const QString &table, const QString &where = {},
               const QVariantList &values = {});

void emptyTable(Database &db, const QString &table);

} // namespace velto::db
