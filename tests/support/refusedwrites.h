#pragma once

#include <QString>

namespace velto::db {
class Database;
}

namespace velto::test {

// Makes the company refuse a write (event "UPDATE", "INSERT" or "DELETE")
// to the rows of a table that a condition on NEW or OLD picks, as another
// user's lock or a row that cannot be written would; the refusal says
// `message`. A trigger in a file, a trigger and its function on a server;
// gone with the object.
class RefusedWrites
{
public:
    RefusedWrites(db::Database &db, const QString &event, const QString &table, const QString &condition,
                  const QString &message);
    ~RefusedWrites();

    RefusedWrites(const RefusedWrites &) = delete;
    RefusedWrites &operator=(const RefusedWrites &) = delete;

private:
    db::Database &m_db;
    QString m_table;
};

} // namespace velto::test
