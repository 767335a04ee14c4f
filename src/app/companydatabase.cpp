#include "app/companydatabase.h"

#include "app/state/programstate.h"
#include "core/passwordhash.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/busycursor.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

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
    const QString repaired = path + QStringLiteral(".popravak");
    QFile::remove(repaired);
    auto fail = [&](const QString &reason) {
        QFile::remove(repaired);
        throw Error(QStringLiteral("Popravak datoteke nije uspio: %1").arg(reason));
    };
    try {
        db::Database damaged(path, db::Database::Kind::Standalone);
        // Empties the journal into the file, so that no stale journal is
        // left to spoil the repaired file; busy while others have it open.
        const bool busy = damaged.scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")).toInt() != 0;
        if (busy)
            fail(QStringLiteral("baza je u upotrebi."));
        damaged.exec(QStringLiteral("VACUUM INTO ?"), {repaired});
    } catch (const db::DbError &error) {
        fail(error.message());
    }
    try {
        db::Database copy(repaired, db::Database::Kind::Standalone);
        const QString verdict = copy.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
        if (verdict != u"ok")
            fail(verdict);
    } catch (const db::DbError &error) {
        fail(error.message());
    }
    std::error_code ec;
    for (const char *suffix : {"-wal", "-shm"})
        std::filesystem::remove((path + QLatin1String(suffix)).toStdString(), ec);
    std::filesystem::rename(repaired.toStdString(), path.toStdString(), ec);
    if (ec)
        fail(QString::fromStdString(ec.message()));
}

} // namespace velto::app
