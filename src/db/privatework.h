#pragma once

#include <QString>
#include <QStringList>

namespace velto::db {

class Database;

// Makes the table of the design (its columns and indexes) the
// connection's own: a temporary table of the same name, empty, which the
// connection's unqualified statements reach before the company's and no
// other connection sees. It goes when the transaction it was made in is
// rolled back, else with the connection. Throws DbError.
void makeOwnCopy(Database &db, const QString &table);

// Work that writes only tables of the connection's own and reads one
// state of the company, so that it may stay open while a preview reads on
// without holding back any other connection's posting. A file's is a
// transaction that reads the company and writes only its temporary
// tables; a server's is REPEATABLE READ and read only once the copies are
// made (a read-only transaction may write temporary tables). It ends
// rolled back, the copies made in it with it.
class PrivateWork
{
public:
    // Begins the work and makes each table its own (makeOwnCopy). Throws
    // DbError.
    PrivateWork(Database &db, const QStringList &ownTables);
    ~PrivateWork();

    PrivateWork(const PrivateWork &) = delete;
    PrivateWork &operator=(const PrivateWork &) = delete;

    // Throws DbError when the work has come to write a table of the
    // company, which would hold every other writer back while it lasts (a
    // server's work refuses such a write itself).
    void checkWritesNothingShared();

private:
    Database &m_db;
};

} // namespace velto::db
