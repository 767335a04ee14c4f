#pragma once

#include <QCache>
#include <QSqlQuery>
#include <QString>

#include <functional>
#include <memory>

namespace velto::db {

// The statements a connection has prepared, kept by their text so that a
// statement run again is only bound and executed: preparing costs more than
// running most of the program's statements, and on a server it is a round
// trip of its own. The least recently used are let go past a bound.
//
// A kept statement is handed out as a lease: while any copy of the
// returned query is alive the statement is in use, and the same text asked
// for meanwhile (a nested call while an outer caller still reads its rows)
// gets a statement of its own instead of resetting the one being read.
// When the last copy goes, the statement's result is let go at once, so
// that an unfinished read keeps no snapshot of the file open.
class StatementCache
{
public:
    static constexpr int capacity = 200;

    StatementCache();

    // The prepared statement of this text that nobody is reading, or null.
    std::shared_ptr<QSqlQuery> idle(const QString &sql, bool forwardOnly);
    // Keeps a statement just prepared, in place of one of the same text
    // still in use.
    void keep(const QString &sql, bool forwardOnly, std::shared_ptr<QSqlQuery> statement);
    // Lets every statement go: before the connection closes, and when the
    // design changes under a server's prepared plans.
    void clear();
    // Lets every statement go after a statement that changes the design:
    // a server's prepared plan does not follow a table that changed.
    void clearAfter(const QString &sql);

    // The caller's query on an executed statement, reading its rows;
    // `beforeUse` runs before each of its moves, runs and its end, which go
    // over the connection.
    static QSqlQuery lease(const std::shared_ptr<QSqlQuery> &statement, std::function<void()> beforeUse = {});

private:
    struct Key
    {
        QString sql;
        bool forwardOnly;
        friend bool operator==(const Key &, const Key &) = default;
        friend size_t qHash(const Key &key, size_t seed = 0) { return qHashMulti(seed, key.sql, key.forwardOnly); }
    };
    QCache<Key, std::shared_ptr<QSqlQuery>> m_statements;
};

} // namespace velto::db
