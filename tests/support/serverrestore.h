#pragma once

#include "db/companylocation.h"
#include "db/database.h"
#include "db/serveraddress.h"

#include <gtest/gtest.h>

#include <QProcess>

namespace velto::test {

// A server company's backup archive restored with the server's own
// pg_restore into the new database `into`, as the clerk's restore steps
// give it: a database made for it from template0, then the archive with
// "--no-owner", so that the objects become the restoring role's.
inline void restoreServerArchive(const db::ServerAddress &into, const QString &archive)
{
    db::Database server(db::CompanyLocation::server(into.maintenance()), db::Database::Kind::Standalone);
    server.exec(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'")
                    .arg(into.database));
    QProcess pgRestore;
    pgRestore.start(QStringLiteral("pg_restore"),
        { QStringLiteral("--no-password"), QStringLiteral("--exit-on-error"), QStringLiteral("--no-owner"),
            QStringLiteral("--host=") + into.host, QStringLiteral("--port=") + QString::number(into.port),
            QStringLiteral("--username=") + into.user, QStringLiteral("--dbname=") + into.database, archive });
    ASSERT_TRUE(pgRestore.waitForFinished(120000)) << pgRestore.errorString().toStdString();
    ASSERT_EQ(pgRestore.exitCode(), 0) << pgRestore.readAllStandardError().toStdString();
}

} // namespace velto::test
