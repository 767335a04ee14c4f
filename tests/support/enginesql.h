#pragma once

#include "db/database.h"

#include <QString>

// What a test does to a company beyond what the program would, written for
// the engine the company lives on.
namespace velto::test {

// Lets rows break the design's references (as old files may), or makes
// them hold again.
inline void setForeignKeys(db::Database &db, bool on)
{
    if (db.onServer())
        db.exec(on ? QStringLiteral("SET session_replication_role = origin")
                   : QStringLiteral("SET session_replication_role = replica"));
    else
        db.exec(on ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("PRAGMA foreign_keys = OFF"));
}

// A trigger named `name` that refuses every `event` ("DELETE", "UPDATE",
// "INSERT") on the table with `message`, as another program's rule would.
inline void refuseAlways(db::Database &db, const QString &name, const QString &event, const QString &table,
                         const QString &message)
{
    QString quoted = message;
    quoted.replace(u'\'', QStringLiteral("''"));
    if (db.onServer()) {
        db.exec(QStringLiteral("CREATE FUNCTION %1() RETURNS trigger LANGUAGE plpgsql AS "
                               "'BEGIN RAISE EXCEPTION ''%2''; END'")
                    .arg(name, QString(quoted).replace(u'\'', QStringLiteral("''"))));
        db.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1()")
                    .arg(name, event, table));
        return;
    }
    db.exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, '%4'); END")
                .arg(name, event, table, quoted));
}

} // namespace velto::test
