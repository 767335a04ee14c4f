/*
 * Makes files and folders that are closed to others from their first moment. A new file starts in
 * openPrivate with mode 0600, and giveModeOf may then widen it to match another file. Rights are
 * changed through the open descriptor, not the name, so they reach the very file or folder that
 * was opened. What cannot be made throws Error, while giveModeOf reports no failure.
 */
#include "db/filemode.h"

#include "db/error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace velto::db {

namespace {

[[noreturn]] void cannotWrite(const QString &path)
{
    throw Error(QStringLiteral("Datoteku %1 nije moguće zapisati.").arg(path), QString::fromLocal8Bit(std::strerror(errno)));
}

// Made with no access for others, so that nobody opens it before it has
// the right mode.
int openPrivate(const QString &path)
{
    // The result may be ignored: if the old file stays, O_EXCL makes the open fail.
    QFile::remove(path);
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        cannotWrite(path);
    return fd;
}

} // namespace

// The mode comes last, as a change of owner can clear the set-user-ID bits. The mask drops the
// file type: 0100640 becomes 0640. If the original cannot be looked up, the file keeps the mode it
// has.
void giveModeOf(int fd, const QString &original)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(original).constData(), &st) != 0)
        return;
    // The group first: a user may hand a file to any group of his, but
    // only the superuser to another owner.
    if (::fchown(fd, st.st_uid, st.st_gid) != 0)
        (void)::fchown(fd, uid_t(-1), st.st_gid);
    (void)::fchmod(fd, st.st_mode & 07777);
}

void createLike(const QString &path, const QString &original)
{
    const int fd = openPrivate(path);
    giveModeOf(fd, original);
    ::close(fd);
}

void createPrivate(const QString &path)
{
    ::close(openPrivate(path));
}

void makePrivateFolder(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    const QByteArray name = QFile::encodeName(path);
    // Missing parents get the usual mode; only the last folder is made private.
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        throw Error(QStringLiteral("Mapu %1 nije moguće napraviti.").arg(native), QString::fromLocal8Bit(std::strerror(errno)));
    // Opened without following a link, so that what is checked is what is
    // narrowed.
    const int fd = ::open(name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st = {};
    const bool ours = fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    // Only rights of group and others count: 0755 leaves 055 and is narrowed, 0700 leaves 0 and
    // stays.
    const bool narrowed = ours && ((st.st_mode & 077) == 0 || ::fchmod(fd, 0700) == 0);
    if (fd >= 0)
        ::close(fd);
    if (!ours)
        throw Error(QStringLiteral("Mapa %1 ne pripada ovom korisniku (drži je drugi korisnik, ili to nije mapa).")
                        .arg(native));
    if (!narrowed)
        throw Error(QStringLiteral("Mapu %1 nije moguće zaštititi od drugih korisnika.").arg(native),
                    QString::fromLocal8Bit(std::strerror(errno)));
}

void copyFileLike(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Datoteku %1 nije moguće čitati.").arg(source), in.errorString());
    // The source is open by now, so an unreadable one leaves an old target in place.
    const int fd = openPrivate(target);
    QFile out;
    bool ok = out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    while (ok && !in.atEnd()) {
        const QByteArray block = in.read(1 << 20);
        // An empty block before the end is a read error; without this test the loop could go on
        // forever.
        ok = !block.isEmpty() && out.write(block) == block.size();
    }
    // The flush hands Qt's buffer to the system first, so that fsync covers all of it.
    ok = ok && out.flush() && ::fsync(fd) == 0;
    // Widened only when complete: until then just its maker can read the copy.
    if (ok)
        giveModeOf(fd, source);
    // If the open failed, the descriptor was not taken over and is closed here.
    if (out.isOpen())
        out.close();
    else
        ::close(fd);
    if (!ok) {
        QFile::remove(target);
        cannotWrite(target);
    }
}

} // namespace velto::db
