#include "db/companylock.h"

#include "db/error.h"
#include "db/filemode.h"
#include "db/networkfs.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace velto::db {

namespace {

// One open lock file per company and process: open-file-description locks
// belong to the descriptor, so a second descriptor of this process would
// count as another instance.
struct Entry
{
    int fd = -1;
    int holds = 0;
    bool exclusive = false;
    short held = F_RDLCK; // what the holds take: exclusive on a network file system
};

// Both outlive every hold, never destroyed: the program's open company is
// a hold in a static of its own, let go as the process ends, whichever
// static was made first.
std::mutex &registryMutex()
{
    static auto *m = new std::mutex;
    return *m;
}

std::map<QString, Entry> &registry()
{
    static auto *r = new std::map<QString, Entry>;
    return *r;
}

QString keyOf(const QString &companyPath)
{
    const QFileInfo info(companyPath);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// Byte 0 of the lock file stands for the company, byte codeByte + code for
// a multiuser code an instance holds.
constexpr off_t companyByte = 0;
constexpr off_t codeByte = 1;

struct flock byteLock(short type, off_t byte)
{
    struct flock lock = {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = byte;
    lock.l_len = 1;
    return lock;
}

// Sets the lock on one byte without waiting; false when another holds it.
bool setLock(int fd, short type, off_t byte = companyByte)
{
    struct flock lock = byteLock(type, byte);
    return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Whoever may read the company may take the lock: the lock file gets the
// company's owner and group, and writing wherever the company has reading.
void giveLockMode(int fd, const QString &companyPath)
{
    giveModeOf(fd, companyPath);
    struct stat st = {};
    if (::stat(QFile::encodeName(companyPath).constData(), &st) == 0) {
        const mode_t readable = st.st_mode & 0444;
        (void)::fchmod(fd, readable | (readable >> 1));
    }
}

int openLockFile(const QString &companyPath, const QString &modeOf = {})
{
    const QByteArray path = QFile::encodeName(lockPathFor(companyPath));
    int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0)
            giveLockMode(fd, modeOf.isEmpty() ? companyPath : modeOf);
        else
            fd = ::open(path.constData(), O_RDWR | O_CLOEXEC); // made by another just now
    }
    if (fd < 0)
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC); // a shared lock needs no more
    return fd;
}

const QString inUse = QStringLiteral("Baza je u upotrebi.");
constexpr int waitForRewriteMs = 15000;

} // namespace

QString lockPathFor(const QString &companyPath)
{
    return companyPath + QStringLiteral("-lock");
}

CompanyHold::CompanyHold(const QString &companyPath)
    : m_key(keyOf(companyPath))
{
    std::lock_guard guard(registryMutex());
    Entry &entry = registry()[m_key];
    if (entry.holds == 0 && !entry.exclusive) {
        entry.fd = openLockFile(m_key); // one lock file, whatever link the path went through
        if (entry.fd >= 0 && isOnNetworkFileSystem(m_key)) {
            // Another PC's hold lasts its whole session: no use waiting. A
            // user who may only read the lock file reads beside nobody.
            entry.held = (::fcntl(entry.fd, F_GETFL) & O_ACCMODE) == O_RDONLY ? F_RDLCK : F_WRLCK;
            if (!setLock(entry.fd, entry.held)) {
                ::close(entry.fd);
                registry().erase(m_key);
                throw Error(inUse, companyPath);
            }
        } else if (entry.fd >= 0) {
            // Compaction or repair of another instance takes seconds at most.
            int waited = 0;
            while (!setLock(entry.fd, F_RDLCK)) {
                if (waited >= waitForRewriteMs) {
                    ::close(entry.fd);
                    registry().erase(m_key);
                    throw Error(inUse, companyPath);
                }
                QThread::msleep(50);
                waited += 50;
            }
        }
    }
    ++entry.holds;
}

CompanyHold::~CompanyHold()
{
    std::lock_guard guard(registryMutex());
    Entry &entry = registry()[m_key];
    if (--entry.holds > 0 || entry.exclusive)
        return;
    if (entry.fd >= 0)
        ::close(entry.fd);
    registry().erase(m_key);
}

ExclusiveUse::ExclusiveUse(const QString &companyPath, const QString &inUseMessage, const QString &modeOf)
    : m_key(keyOf(companyPath))
{
    std::lock_guard guard(registryMutex());
    Entry &entry = registry()[m_key];
    if (entry.exclusive)
        throw Error(inUseMessage, companyPath);
    const bool fresh = entry.fd < 0;
    if (fresh)
        entry.fd = openLockFile(m_key, modeOf); // one lock file, whatever link the path went through
    // Changing this process's shared lock into an exclusive one is one
    // step: it fails, keeping the shared lock, while another holds one.
    if (entry.fd < 0 || !setLock(entry.fd, F_WRLCK)) {
        if (fresh) {
            if (entry.fd >= 0)
                ::close(entry.fd);
            entry.fd = -1;
            if (entry.holds == 0)
                registry().erase(m_key);
        }
        throw Error(inUseMessage, companyPath);
    }
    entry.exclusive = true;
}

ExclusiveUse::~ExclusiveUse()
{
    std::lock_guard guard(registryMutex());
    Entry &entry = registry()[m_key];
    entry.exclusive = false;
    if (entry.holds > 0) {
        // Back to the holds' lock in one step: nobody can slip in between.
        setLock(entry.fd, entry.held);
        return;
    }
    ::close(entry.fd);
    registry().erase(m_key);
}

namespace {

// The lock files whose code bytes this process holds, open until it ends.
std::map<QString, int> &codeLockFiles()
{
    static std::map<QString, int> files;
    return files;
}

} // namespace

void holdCodeOfFile(const QString &companyPath, int code)
{
    std::lock_guard guard(registryMutex());
    const QString key = keyOf(companyPath);
    auto it = codeLockFiles().find(key);
    if (it == codeLockFiles().end())
        it = codeLockFiles().emplace(key, openLockFile(key)).first;
    if (it->second >= 0)
        setLock(it->second, F_RDLCK, codeByte + code);
}

std::optional<bool> codeOfFileHeld(const QString &companyPath, int code)
{
    const int fd = ::open(QFile::encodeName(lockPathFor(keyOf(companyPath))).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    // A descriptor of its own: the locks of this process's other
    // descriptors count as another holder's.
    struct flock lock = byteLock(F_WRLCK, codeByte + code);
    const bool asked = ::fcntl(fd, F_OFD_GETLK, &lock) == 0;
    ::close(fd);
    if (!asked)
        return std::nullopt;
    return lock.l_type != F_UNLCK;
}

} // namespace velto::db
