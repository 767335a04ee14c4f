#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace velto {

// A failure the user is told about. Carries the system's own Croatian
// message, shown as it stands, and optionally the technical detail
// (the database driver's text, the statement) behind it.
class Error : public std::exception
{
public:
    explicit Error(QString message, QString detail = {});

    const QString &message() const { return m_message; }
    const QString &detail() const { return m_detail; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QString m_detail;
    QByteArray m_what;
};

namespace db {

// A statement, transaction or connection that the database refused.
class DbError : public Error
{
public:
    // What the program itself does something about.
    enum class Cause {
        Other,
        Conflict,       // a server broke a deadlock or a clash of two writers: the work may be run again
        ConnectionLost, // the server is gone: nothing more goes through this connection
        ReadOnly,       // a write where only reading is allowed (a read-only transaction or file)
        Busy,           // a file's lock still held by another instance when the busy timeout ran out
    };

    explicit DbError(QString message, QString detail = {}, Cause cause = Cause::Other)
        : Error(std::move(message), std::move(detail))
        , m_cause(cause)
    {
    }

    Cause cause() const { return m_cause; }

private:
    Cause m_cause;
};

} // namespace db
} // namespace velto
