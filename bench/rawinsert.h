/*
 * Runs SQL straight through the sqlite3 C API and turns result codes other than OK, DONE and ROW
 * into a std::runtime_error. An Insert prepares its statement once; each row then binds its values
 * by index, starting at 1, and calls run(). The connection stays the caller's and has to outlive
 * the Insert.
 */
#pragma once

#include <QByteArray>
#include <QString>

#include <sqlite3.h>

#include <stdexcept>
#include <string>

// Raw SQLite for generating the benchmarks' companies: far faster than the
// program's own statements for a million rows.
namespace velto::bench {

inline void check(sqlite3 *db, int rc, const char *what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

inline void exec(sqlite3 *db, const char *sql)
{
    check(db, sqlite3_exec(db, sql, nullptr, nullptr, nullptr), sql);
}

// One prepared statement, bound and run once per row.
class Insert
{
public:
    Insert(sqlite3 *db, const char *sql)
        : m_db(db)
    {
        check(db, sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr), sql);
    }
    ~Insert() { sqlite3_finalize(m_stmt); }
    Insert(const Insert &) = delete;
    Insert &operator=(const Insert &) = delete;
    Insert &operator()(int i, qint64 v)
    {
        sqlite3_bind_int64(m_stmt, i, v);
        return *this;
    }
    Insert &operator()(int i, int v) { return (*this)(i, qint64(v)); }
    Insert &operator()(int i, double v)
    {
        sqlite3_bind_double(m_stmt, i, v);
        return *this;
    }
    Insert &operator()(int i, const QString &v)
    {
        const QByteArray utf8 = v.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, which it needs because utf8 is gone
        // before run() steps the statement.
        sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return *this;
    }
    void run()
    {
        check(m_db, sqlite3_step(m_stmt), "insert");
        // Reset makes the statement ready for the next row but keeps its bindings, so a parameter
        // not bound again repeats the previous row's value.
        sqlite3_reset(m_stmt);
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

} // namespace velto::bench
