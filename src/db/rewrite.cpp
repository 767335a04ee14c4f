#include "db/rewrite.h"

#include "db/database.h"
#include "db/error.h"

#include <QFile>

#include <filesystem>

namespace velto::db {

namespace {

// Copies the file while holding it alone: every other open connection holds
// a shared lock, so taking the exclusive one at once fails while any is there.
void copyAlone(const QString &path, const QString &copyPath, const QString &inUseMessage)
{
    Database original(path, Database::Kind::Standalone);
    original.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
    original.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
    try {
        original.exec(QStringLiteral("BEGIN EXCLUSIVE"));
        original.exec(QStringLiteral("COMMIT"));
    } catch (const DbError &error) {
        if (error.message().contains(QStringLiteral("locked")))
            throw Error(inUseMessage, error.detail());
        throw;
    }
    original.exec(QStringLiteral("VACUUM INTO ?"), {copyPath});
}

void checkCopy(const QString &copyPath, const std::function<void(Database &)> &prepare)
{
    Database copy(copyPath, Database::Kind::Standalone);
    if (prepare)
        prepare(copy);
    const QString verdict = copy.scalar(QStringLiteral("PRAGMA integrity_check")).toString();
    if (verdict != u"ok")
        throw DbError(verdict);
}

} // namespace

void rewriteDatabaseFile(const QString &path, const QString &copyPath, const QString &inUseMessage,
                         const std::function<void(Database &copy)> &prepare)
{
    QFile::remove(copyPath);
    try {
        copyAlone(path, copyPath, inUseMessage);
        checkCopy(copyPath, prepare);
    } catch (...) {
        QFile::remove(copyPath);
        throw;
    }
    // The copy carries everything: a journal left beside the file would be
    // read into the new one.
    std::error_code ec;
    for (const char *suffix : {"-wal", "-shm"})
        std::filesystem::remove((path + QLatin1String(suffix)).toStdString(), ec);
    std::filesystem::rename(copyPath.toStdString(), path.toStdString(), ec);
    if (ec) {
        QFile::remove(copyPath);
        throw DbError(QString::fromStdString(ec.message()));
    }
}

} // namespace velto::db
