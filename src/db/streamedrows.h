#pragma once

#include "db/companylocation.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <memory>

namespace velto::db {

class Database;
class FileRows;
class ServerRows;

// The rows of Database::readForward(), read once from the first to the
// last and never held whole: a file's as the engine steps through them, a
// server's from a cursor, a block at a time, each made into values a block
// ahead in a thread of the read's own (FileRows, ServerRows). An error of the engine may
// come after many rows: it is thrown then, never taken for the end of the
// rows.
class StreamedRows
{
public:
    // How many rows a server sends at a time: enough that a fetch's cost
    // is small beside its rows' (a thousand made a package of a million
    // lines a fifth slower), few enough that a block of wide rows stays a
    // few megabytes.
    static constexpr int blockRows = 10000;

    // The rows of the executed query: a file's stepped by the engine a
    // block ahead (FileRows), a server's held whole made into values a
    // block ahead (ServerRows).
    StreamedRows(Database &db, QSqlQuery query, QString sql);
    // The rows of an executed query as its driver steps them.
    StreamedRows(QSqlQuery query, QString sql, CompanyLocation location);
    // A server's rows, from the cursor that cursorOver() declared on the
    // connection; `ownTransaction` when the read began the transaction the
    // cursor lives in, which it then ends with the last row.
    StreamedRows(Database &server, QString sql, bool ownTransaction);
    // A server's rows of the query sent by Database::readAsSent(), as the
    // server sends them.
    struct AsSent
    {
    };
    StreamedRows(Database &server, QSqlQuery sent, QString sql, AsSent);
    // A read given up before its last row closes its cursor.
    ~StreamedRows();

    StreamedRows(const StreamedRows &) = delete;
    StreamedRows &operator=(const StreamedRows &) = delete;

    // The statement that declares a server's cursor over the rows of
    // `sql`, its values bound as sql's own.
    static QString cursorOver(const QString &sql);

    // Moves to the next row; false after the last. Throws DbError when the
    // engine failed before the last row.
    bool next();
    QVariant value(int column) const;
    // The value moved out of the row where the read holds its block: a
    // row read once is not made and let go of twice.
    QVariant takeValue(int column);
    QSqlRecord record() const;

private:
    // Ends a server's read after its last row: the cursor is closed, or
    // the read's own transaction ends.
    void endRead();
    // The database of the cursor still open, which the read lets go of;
    // none when it has none, or its database closed under it.
    Database *takeCursorServer() noexcept;
    // Ends a server's read given up or failed, whatever state the
    // connection is in.
    void giveUp() noexcept;

    QSqlQuery m_rows; // a file's query, a server's current block
    QString m_sql;
    CompanyLocation m_location;
    Database *m_server = nullptr; // while a server's cursor is open
    bool m_ownTransaction = false;
    std::unique_ptr<FileRows> m_fileRows; // before m_rows goes
    std::unique_ptr<ServerRows> m_serverRows;
};

} // namespace velto::db
