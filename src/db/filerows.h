#pragma once

#include "db/blockahead.h"
#include "db/connectionreads.h"

#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <atomic>
#include <cstddef>
#include <optional>
#include <vector>

struct sqlite3_stmt;

namespace velto::db {

class Database;

// The rows of a statement executed on a company file, stepped by the engine
// itself a block at a time, each value as Qt's SQLite driver gives it (an
// INTEGER a qlonglong, a REAL a double, a TEXT a QString, a BLOB a
// QByteArray, a NULL the driver's null) without the driver's
// copies of each row. While the program goes through one block a thread of
// the read's own steps the next, so that a report lays out its rows as the
// engine reads them. The connection takes one statement at a time: any
// other statement of the database waits until that thread lets go of it,
// and it starts the next block only when this read asks for its next row.
// One read of a connection at a time reads ahead; another open beside it
// steps its blocks in the caller's thread. An error of the engine after
// many rows comes with the row it came at, never as the end of the rows.
class FileRows final : public ConnectionRead
{
public:
    // Rows stepped at a time: enough that handing a block over costs little
    // beside its rows, few enough that the engine's next block is under way
    // soon after the read starts and a block of wide rows stays small.
    static constexpr int blockRows = 2000;

    // Whether the rows of `query` are a file's that this class reads.
    static bool reads(const QSqlQuery &query);

    // The rows of `query`, executed on the file of `db` and not yet moved
    // to its first row; `sql` names it in an error. Reads the first row
    // (the driver has stepped to it already) and throws DbError when the
    // engine failed there.
    FileRows(Database &db, QSqlQuery &query, QString sql);
    // A read given up ends its thread at once.
    ~FileRows();

    FileRows(const FileRows &) = delete;
    FileRows &operator=(const FileRows &) = delete;

    // Moves to the next row; false after the last. Throws DbError when the
    // engine failed before the last row.
    bool next();
    QVariant value(int column) const;
    // The value moved out of the row: read once, it is not read again.
    QVariant takeValue(int column);

    // A block under way is cut short after the row the engine is
    // stepping to.
    void pause() noexcept override;
    void detach() noexcept override;

private:
    // The rows stepped together, each row's values one after another.
    struct Block
    {
        std::vector<QVariant> values;
        int rows = 0;
        bool last = false;     // the statement has no rows after these
        QString engineText;    // the engine's words when it failed after them
    };
    // Steps up to blockRows rows into `block`, fewer when `cut` is set.
    void step(Block &block, const std::atomic<bool> &cut) const;
    // The next block, read ahead by the thread or stepped here.
    void takeBlock();
    // Where the current row's value of `column` is in the block; none
    // outside the row.
    std::optional<std::size_t> valueAt(int column) const;
    void endThread() noexcept;
    [[noreturn]] void fail(const QString &engineText) const;

    Database *m_db;
    sqlite3_stmt *m_statement = nullptr;
    QString m_sql;
    int m_columns = 0;

    Block m_block; // the rows being gone through
    int m_row = -1;

    // Set as the read ends: the engine gives up the step under way, which
    // may walk far for a row that the read no longer wants.
    std::atomic<bool> m_interrupted{false};
    Block m_spare; // the rows gone through, let go in the program's thread
    BlockAhead<Block> m_ahead; // ended first
};

} // namespace velto::db
