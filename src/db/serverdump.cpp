#include "db/serverdump.h"

#include "db/error.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace velto::db {

void dumpServerCompany(const ServerAddress &address, const QString &archivePath)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (const QString password = serverPassword(address); !password.isEmpty())
        environment.insert(QStringLiteral("PGPASSWORD"), password);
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
    if (!dump.waitForStarted())
        throw Error(QStringLiteral("Kopija baze %1 nije napravljena: nije pronađen program pg_dump. Instalirajte "
                                   "klijentske programe PostgreSQL-a (pg_dump) na ovo računalo.")
                        .arg(displayName(address.toString())),
                    dump.errorString());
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
