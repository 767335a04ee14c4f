#pragma once

#include <QList>

namespace velto::db {

// A read of a connection's rows whose thread may use the connection
// between the program's own statements.
class ConnectionRead
{
public:
    // Until the read's next row is asked for, its thread leaves the
    // connection alone.
    virtual void pause() noexcept = 0;
    // The connection is closing: the thread ends, and the read with it.
    virtual void detach() noexcept = 0;

protected:
    ~ConnectionRead() = default;
};

// The reads open on one connection. The connection takes one statement at
// a time: each statement of the program first pauses every read, and a
// read pauses the others before its thread goes on. Shared with the leases
// of the connection's statements, which may outlive it.
class ConnectionReads
{
public:
    void add(ConnectionRead *read) { m_reads.append(read); }
    void remove(ConnectionRead *read) { m_reads.removeOne(read); }
    qsizetype count() const { return m_reads.size(); }

    // Lets the connection be used here alone, but for `except`'s thread.
    void pause(const ConnectionRead *except = nullptr) const noexcept;
    // The connection is closing: every read ends.
    void detachAll() noexcept;

private:
    QList<ConnectionRead *> m_reads;
};

} // namespace velto::db
