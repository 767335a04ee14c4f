#pragma once

#include <QString>

namespace velto::db {

class Database;

// Work that may only read, as a report's query: while it lasts the engine
// refuses every write with DbError::Cause::ReadOnly (a file's connection
// runs under query_only, a server's in a READ ONLY transaction, or a
// savepoint made read-only inside a transaction already open). Begun
// outside a transaction, every read inside it sees one state of the
// company, whatever other instances commit meanwhile. It ends
// without keeping anything: a server's transaction is rolled back, a
// file's connection writes again, and the writes of a transaction around
// it stay.
class ReadOnlyTransaction
{
public:
    explicit ReadOnlyTransaction(Database &db);
    ~ReadOnlyTransaction();

    ReadOnlyTransaction(const ReadOnlyTransaction &) = delete;
    ReadOnlyTransaction &operator=(const ReadOnlyTransaction &) = delete;

private:
    Database &m_db;
    int m_level;
    bool m_wasQueryOnly = false;
};

// Whether the text is one statement that asks for rows: it begins with
// SELECT or WITH and holds no ';' but one that ends it. A ';' inside a
// quoted text counts too: the engines read quotes each in their own way
// (a server's E'\'' and $$...$$), and no way of reading them may find a
// second statement, which a server would run even inside a read-only
// transaction after a COMMIT of its own.
bool isSingleQuery(const QString &sql);

} // namespace velto::db
