#pragma once

#include "db/blockahead.h"
#include "db/boundstatement.h"
#include "db/connectionreads.h"

#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

struct pg_conn;
struct pg_cancel;

namespace velto::db {

class Database;

// A server's rows read forward, received and made into values a block
// ahead in a thread of the read's own, so that the program only goes
// through values already made: a result held whole, a cursor's rows
// fetched a block at a time, or a statement's rows as the server sends
// them. Each value is the one boundStatement()'s
// rows give. While the thread fetches, the connection is its alone: any
// other statement of the database first waits for the fetch under way
// (pause()), and the next is fetched only when this read asks for its
// next row. An error of the server after many rows comes with the row it
// came at, never as the end of the rows.
class ServerRows final : public ConnectionRead
{
public:
    // Rows made into values at a time, of a result held whole: enough that
    // handing a block over costs little, few enough that the first is made
    // soon after the read starts.
    static constexpr int resultBlockRows = 2000;

    // The rows of `result`, which the read clears; `sql` names it in an
    // error.
    ServerRows(ServerResult result, QString sql);
    // The rows of the cursor open on the server's connection, fetched
    // `fetchRows` at a time by `fetch`; `sql` names them in an error.
    ServerRows(Database &server, const QString &fetch, int fetchRows, QString sql);
    // The rows of the statement just sent on the server's connection, as
    // the server sends them a row at a time; `sql` names them in an error.
    ServerRows(Database &server, QString sql);
    // A read given up ends its thread at once, or after the fetch under
    // way; rows still to come are cancelled on the server.
    ~ServerRows();

    ServerRows(const ServerRows &) = delete;
    ServerRows &operator=(const ServerRows &) = delete;

    // Moves to the next row; false after the last. Throws DbError when the
    // server failed before the last row.
    bool next();
    QVariant value(int column) const;
    // The value moved out of the row: read once, it is not read again.
    QVariant takeValue(int column);
    // The rows' fields, known with the first block.
    QSqlRecord record() const { return m_record; }

    // A fetch under way is received first, and the rows the server still
    // sends are received and held.
    void pause() noexcept override;
    void detach() noexcept override;
    // Whether the connection of the read closed under it.
    bool detached() const noexcept { return m_connection && !m_server; }

private:
    // The rows made into values together, each row's values one after
    // another.
    struct ClearResult
    {
        void operator()(pg_result *result) const noexcept;
    };
    struct Block
    {
        std::vector<QVariant> values;
        int rows = 0;
        bool last = false;                              // no rows after these
        std::unique_ptr<pg_result, ClearResult> failed; // the server's error after them
        QString unsent;                 // the connection's words when the fetch was not sent
        QSqlRecord record;              // the fields, with the first block of a cursor
    };
    void start();
    // Starts a read of the connection, whose other statements wait for it.
    void startOnConnection();
    // The next block into `block`: rows of the result held, or a fetch;
    // values are made until `cut` is set.
    void make(Block &block, const std::atomic<bool> &cut);
    void convert(Block &block, const pg_result *rows, int from, int count, const std::atomic<bool> &cut) const;
    void fetchInto(Block &block, const std::atomic<bool> &cut);
    void receiveInto(Block &block, const std::atomic<bool> &cut);
    // Takes the fields of the first result that has them.
    void describe(Block &block, const pg_result *rows);
    void takeBlock();
    // Where the current row's value of `column` is in the block; none
    // outside the row.
    std::optional<std::size_t> valueAt(int column) const;
    // A read given up while the server still makes its rows: the server
    // stops, and a thread waiting for its next row has its end at once.
    void cancelOnServer() noexcept;
    [[noreturn]] void fail(Block &block);

    Database *m_server = nullptr; // a cursor's, while its connection is open
    pg_conn *m_connection = nullptr;
    QByteArray m_fetch;
    int m_fetchRows = 0;
    std::atomic<bool> m_receiving{false}; // the rows of a statement sent still come
    // Asked for before the thread starts: the asking uses the connection,
    // the cancelling itself may be sent while the thread waits on it.
    pg_cancel *m_cancel = nullptr;
    std::deque<Block> m_held; // received to let other statements run
    QString m_sql;

    pg_result *m_result = nullptr; // a result held whole
    QSql::NumericalPrecisionPolicy m_precision = QSql::LowPrecisionDouble;
    std::vector<QMetaType> m_types;
    int m_made = 0; // of m_result's rows
    QSqlRecord m_record;

    Block m_block; // the rows being gone through
    int m_row = -1;

    BlockAhead<Block> m_ahead; // ended first
};

} // namespace velto::db
