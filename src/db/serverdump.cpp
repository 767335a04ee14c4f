#include "db/serverdump.h"

#include "db/error.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryFile>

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

} // namespace

void dumpServerCompany(const ServerAddress &address, const QString &archivePath)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The password goes in a file only this user reads (QTemporaryFile
    // makes it 0600), made for this run and removed after it: another
    // process's environment can be read more widely than a file.
    QTemporaryFile passwordFile;
    if (const QString password = serverPassword(address); !password.isEmpty()) {
        if (!passwordFile.open() || passwordFile.write(passwordLine(password)) < 0 || !passwordFile.flush())
            throw Error(QStringLiteral("Kopija baze %1 nije napravljena: nije moguće zapisati privremenu datoteku.")
                            .arg(displayName(address.toString())),
                        passwordFile.errorString());
        environment.remove(QStringLiteral("PGPASSWORD"));
        environment.insert(QStringLiteral("PGPASSFILE"), passwordFile.fileName());
    }
    // A name in --dbname holding "=" would be read as connection settings.
    environment.insert(QStringLiteral("PGDATABASE"), address.database);
    QProcess dump;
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
                        .arg(displayName(address.toString())),
                    dump.errorString());
    }
    dump.waitForFinished(-1);
    if (dump.exitStatus() == QProcess::NormalExit && dump.exitCode() == 0)
        return;
    QFile::remove(archivePath);
    const QString said = QString::fromLocal8Bit(dump.readAllStandardError()).trimmed();
    throw Error(QStringLiteral("Kopija baze %1 nije napravljena: pg_dump je javio grešku.%2")
                    .arg(displayName(address.toString()), said.isEmpty() ? QString() : u'\n' + said),
                said);
}

} // namespace velto::db
