#include "db/serverdump.h"

#include "db/error.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace velto::db {

namespace {

// A password file as libpq reads it: one line for any server, with "\"
// and ":" escaped.
QByteArray passwordLine(const QString &password)
{
    QString escaped = password;
    escaped.replace(u'\\', QStringLiteral("\\\\")).replace(u':', QStringLiteral("\\:"));
    return QByteArrayLiteral("*:*:*:*:") + escaped.toUtf8() + '\n';
}

// A password file that has no name in any folder: a file in memory, only
// this user's (0600, as libpq demands), gone with the last process that
// holds it. Nothing of it outlives the run, even a program killed in the
// middle of the dump. pg_dump alone inherits it and reads it by the name of
// its descriptor.
class UnnamedFile
{
public:
    explicit UnnamedFile(const QByteArray &content)
        : m_fd(::memfd_create("velto-pgpass", MFD_CLOEXEC))
    {
        if (m_fd < 0) {
            m_error = errno;
            return;
        }
        if (::fchmod(m_fd, 0600) != 0 || ::write(m_fd, content.constData(), size_t(content.size())) != content.size()) {
            m_error = errno;
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~UnnamedFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    UnnamedFile(const UnnamedFile &) = delete;
    UnnamedFile &operator=(const UnnamedFile &) = delete;

    bool isOpen() const { return m_fd >= 0; }
    QString errorString() const { return QString::fromLocal8Bit(std::strerror(m_error)); }
    // Its name in the process that inherits it.
    QString path() const { return QStringLiteral("/proc/self/fd/%1").arg(m_fd); }
    // The process started next inherits the file; no other does.
    void handTo(QProcess &process) const
    {
        process.setChildProcessModifier([fd = m_fd] { ::fcntl(fd, F_SETFD, 0); });
    }

private:
    int m_fd;
    int m_error = 0;
};

} // namespace

void dumpServerCompany(const ServerAddress &address, const QString &archivePath)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess dump;
    // Another process's environment can be read more widely than a file:
    // the password goes in a file instead.
    std::optional<UnnamedFile> passwordFile;
    if (const QString password = serverPassword(address); !password.isEmpty()) {
        passwordFile.emplace(passwordLine(password));
        if (!passwordFile->isOpen())
            throw Error(QStringLiteral("Kopija baze %1 nije napravljena: nije moguće zapisati privremenu datoteku.")
                            .arg(address.displayName()),
                        passwordFile->errorString());
        environment.remove(QStringLiteral("PGPASSWORD"));
        environment.insert(QStringLiteral("PGPASSFILE"), passwordFile->path());
        passwordFile->handTo(dump);
    }
    // A name in --dbname holding "=" would be read as connection settings.
    environment.insert(QStringLiteral("PGDATABASE"), address.database);
    dump.setProcessEnvironment(environment);
    dump.setProcessChannelMode(QProcess::SeparateChannels);
    // Never waits for a password typed at a terminal that nobody sees.
    dump.start(QStringLiteral("pg_dump"),
               {QStringLiteral("--format=custom"), QStringLiteral("--no-password"),
                QStringLiteral("--host=") + address.host, QStringLiteral("--port=") + QString::number(address.port),
                QStringLiteral("--username=") + address.user, QStringLiteral("--file=") + archivePath});
    if (!dump.waitForStarted()) {
        QFile::remove(archivePath);
        throw Error(QStringLiteral("Kopija baze %1 nije napravljena: nije pronađen program pg_dump. Instalirajte "
                                   "klijentske programe PostgreSQL-a (pg_dump) na ovo računalo.")
                        .arg(address.displayName()),
                    dump.errorString());
    }
    dump.waitForFinished(-1);
    if (dump.exitStatus() == QProcess::NormalExit && dump.exitCode() == 0)
        return;
    QFile::remove(archivePath);
    const QString said = QString::fromLocal8Bit(dump.readAllStandardError()).trimmed();
    throw Error(QStringLiteral("Kopija baze %1 nije napravljena: pg_dump je javio grešku.%2")
                    .arg(address.displayName(), said.isEmpty() ? QString() : u'\n' + said),
                said);
}

} // namespace velto::db
