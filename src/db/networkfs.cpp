#include "db/networkfs.h"

#include "db/database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/vfs.h>

namespace velto::db {

namespace {

// statfs f_type of the file systems whose files other machines reach too.
constexpr qint64 networkTypes[] = {
    0x6969,     // NFS
    0x517B,     // SMB (smbfs)
    0xFF534D42, // CIFS
    0xFE534D42, // SMB2/3
    0x65735546, // FUSE: sshfs and other user-space mounts
    0x73757245, // CODA
    0x5346414F, // AFS (OpenAFS)
    0x6B414653, // AFS (kAFS)
    0x01021997, // 9P (v9fs)
    0x00C36400, // CEPH
    0x47504653, // GPFS
    0x0BD00BD0, // Lustre
    0x564C,     // NCP (NetWare)
    0x7461636F, // OCFS2
    0x01161970, // GFS2
    0x013111A8, // IBRIX
};

} // namespace

bool isNetworkFileSystemType(qint64 type)
{
    for (const qint64 network : networkTypes)
        if (type == network)
            return true;
    return false;
}

std::optional<qint64> fileSystemTypeOf(const QString &path)
{
    const QByteArray stand = qgetenv("VELTO_FS_TYPE");
    if (!stand.isEmpty()) {
        bool ok = false;
        const qint64 type = stand.toLongLong(&ok, 0);
        if (ok)
            return type;
    }
    // The folder: a company about to be made has no file yet.
    const QFileInfo info(path);
    const QString where = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    struct statfs fs = {};
    if (::statfs(QFile::encodeName(where).constData(), &fs) != 0)
        return std::nullopt;
    // f_type is signed on some platforms: the magic numbers are unsigned 32-bit.
    return qint64(quint32(fs.f_type));
}

bool isOnNetworkFileSystem(const QString &path)
{
    const std::optional<qint64> type = fileSystemTypeOf(path);
    return type && isNetworkFileSystemType(*type);
}

QString journalModeFor(const QString &path)
{
    return isOnNetworkFileSystem(path) ? QStringLiteral("DELETE") : QStringLiteral("WAL");
}

void setJournalMode(Database &db, const QString &schema, const QString &path)
{
    const QString mode = journalModeFor(path);
    if (mode == QLatin1String("WAL")) {
        db.exec(QStringLiteral("PRAGMA %1.journal_mode = WAL").arg(schema));
        return;
    }
    db.exec(QStringLiteral("PRAGMA %1.locking_mode = EXCLUSIVE").arg(schema));
    db.exec(QStringLiteral("PRAGMA %1.journal_mode = %2").arg(schema, mode));
    db.exec(QStringLiteral("PRAGMA %1.locking_mode = NORMAL").arg(schema));
    // A normal lock is given back at the next access.
    db.exec(QStringLiteral("SELECT COUNT(*) FROM %1.sqlite_master").arg(schema));
}

QString networkDriveMessage(const QString &path)
{
    return QStringLiteral("Baza podataka %1 je na mrežnom disku: može je otvoriti samo jedno računalo. "
                          "Za rad s više računala potreban je poslužitelj baze podataka.")
        .arg(QDir::toNativeSeparators(path));
}

} // namespace velto::db
