#include "app/companydatabase.h"

#include "app/state/programstate.h"
#include "core/passwordhash.h"
#include "db/database.h"
#include "db/error.h"
#include "db/rewrite.h"
#include "db/transaction.h"
#include "kit/busycursor.h"

#include <QFileInfo>


namespace velto::app {

namespace {

const QString pwdPrefix = QStringLiteral(";pwd=");

// The tables without which a file is no company database.
const char *const mainTables[] = {"PARTNERI", "ARTIKLI", "USLUGE", "PRIMKE", "RACUNI"};

bool passwordAccepted(db::Database &db, const QString &password)
{
    const QString stored = db.scalar(QStringLiteral("SELECT PASSWORD FROM ZASTITA_BAZE")).toString();
    return stored.isEmpty() || core::verifyPassword(password, stored);
}

void openMainTables(db::Database &db)
{
    for (const char *table : mainTables)
        db.exec(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(QLatin1String(table)));
}

} // namespace

QString passwordOf(const QString &connect)
{
    return connect.startsWith(pwdPrefix) ? connect.mid(pwdPrefix.size()) : QString();
}

OpenCheck ProvjeriBazu(const QString &path, const PasswordPrompt &askPassword)
{
    kit::BusyCursor busy;
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return OpenCheck::Failed;
    try {
        db::Database db(path);
        ProgramState &s = state();
        while (!passwordAccepted(db, passwordOf(s.ConnectBaze))) {
            const QString answer = askPassword ? askPassword().value_or(QString()) : QString();
            s.PasswordBaze = answer;
            if (answer.isEmpty())
                return OpenCheck::WrongPassword;
            s.ConnectBaze = pwdPrefix + answer;
        }
        openMainTables(db);
        return OpenCheck::Ok;
    } catch (const Error &) {
        return OpenCheck::Failed;
    }
}

void postaviPasswordBaze(const QString &path, const QString &password)
{
    db::Database db(path);
    db::Transaction tx(db);
    db.exec(QStringLiteral("DELETE FROM ZASTITA_BAZE"));
    if (!password.isEmpty())
        db.exec(QStringLiteral("INSERT INTO ZASTITA_BAZE (PASSWORD) VALUES (?)"), {core::hashPassword(password)});
    tx.commit();
}

void PopraviBazu(const QString &path)
{
    try {
        db::rewriteDatabaseFile(path, path + QStringLiteral(".popravak"), QStringLiteral("baza je u upotrebi."));
    } catch (const Error &error) {
        throw Error(QStringLiteral("Popravak datoteke nije uspio: %1").arg(error.message()), error.detail());
    }
}

} // namespace velto::app
