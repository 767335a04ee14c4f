#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace velto::db {
class Database;
}

namespace velto::test {

// Makes the company refuse a write (event "UPDATE", "INSERT" or "DELETE")
// to the rows of a table that a condition on NEW or OLD picks, as another
// user's lock or a row that cannot be written would; the refusal says
// `message`. A trigger in a file, a trigger and its function on a server,
// seen by every connection (on a table of the attached detail file, by this
// connection alone); gone with the object.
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

// A write of one table ("UPDATE", "NABAVE") that a step of a posting makes.
struct WriteStep
{
    const char *event;
    const char *table;
};

// Every write of the steps refused in turn, each time for all of its rows:
// `work` must fail and leave what `tables` shows as it was.
void expectEachRefusalLeavesAllAsItWas(db::Database &db, const QList<WriteStep> &steps,
    const std::function<void()> &work, const std::function<QStringList()> &tables);

} // namespace velto::test
