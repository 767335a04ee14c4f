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

// Whether the descriptor still names the lock file at its path: the last
// instance to let go of a company removes the file, and one that opened it
// just before locks a file nobody else will see.
bool isTheLockFile(int fd, const QString &companyPath)
{
    struct stat opened = {};
    struct stat named = {};
    return ::fstat(fd, &opened) == 0
        && ::stat(QFile::encodeName(lockPathFor(companyPath)).constData(), &named) == 0
        && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Opens the lock file and sets the lock on it; false when another holds a
// lock in the way (the file stays open in fd). A file removed between the
// opening and the lock is opened anew.
bool openAndLock(int &fd, const QString &companyPath, short type, off_t byte, const QString &modeOf = {})
{
    for (;;) {
        fd = openLockFile(companyPath, modeOf);
        if (fd < 0)
            return true; // a folder that keeps the file away holds nothing
        if (!setLock(fd, type, byte))
            return false;
        if (isTheLockFile(fd, companyPath))
            return true;
        ::close(fd);
    }
}

// The lock files whose code bytes this process holds, and the codes held.
struct CodeFile
{
    int fd = -1;
    QList<int> codes;
};

std::map<QString, CodeFile> &codeLockFiles()
{
    static auto *files = new std::map<QString, CodeFile>;
    return *files;
}

// Lets go of the lock file, removing it when no other instance holds a
// lock on any of its bytes: the last one to close a company leaves nothing
// beside it. Taken whole first, so that nobody's lock is lost; one opening
// it meanwhile finds it gone once it has its lock, and makes it anew. A
// file this process still holds codes in stays.
void letGo(int fd, const QString &companyPath)
{
    if (fd < 0)
        return;
    struct flock whole = byteLock(F_WRLCK, 0);
    whole.l_len = 0;
    if (!codeLockFiles().contains(companyPath) && ::fcntl(fd, F_OFD_SETLK, &whole) == 0
        && isTheLockFile(fd, companyPath))
        ::unlink(QFile::encodeName(lockPathFor(companyPath)).constData());
    ::close(fd);
}

const QString inUse = QStringLiteral("Baza je u upotrebi.");
constexpr int waitForRewriteMs = 15000;

} // namespace

bool heldByThisProcess(const QString &companyPath)
{
    std::lock_guard guard(registryMutex());
    const auto entry = registry().find(keyOf(companyPath));
    return entry != registry().end() && (entry->second.holds > 0 || entry->second.exclusive);
}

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
        // One lock file, whatever link the path went through.
        if (isOnNetworkFileSystem(m_key)) {
            // Another PC's hold lasts its whole session: no use waiting. A
            // user who may only read the lock file reads beside nobody.
            const auto readOnly = [](int fd) { return (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY; };
            bool locked = false;
            for (;;) {
                entry.fd = openLockFile(m_key);
                if (entry.fd < 0) {
                    locked = true;
                    break;
                }
                entry.held = readOnly(entry.fd) ? F_RDLCK : F_WRLCK;
                locked = setLock(entry.fd, entry.held);
                if (!locked || isTheLockFile(entry.fd, m_key))
                    break;
                ::close(entry.fd);
            }
            if (!locked) {
                ::close(entry.fd);
                registry().erase(m_key);
                throw Error(inUse, companyPath);
            }
        } else {
            // Compaction or repair of another instance takes seconds at most.
            int waited = 0;
            while (!openAndLock(entry.fd, m_key, F_RDLCK, companyByte)) {
                ::close(entry.fd);
                if (waited >= waitForRewriteMs) {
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
    letGo(entry.fd, m_key);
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
    // One lock file, whatever link the path went through. Changing this
    // process's shared lock into an exclusive one is one step: it fails,
    // keeping the shared lock, while another holds one.
    const bool alone = fresh ? openAndLock(entry.fd, m_key, F_WRLCK, companyByte, modeOf)
                             : setLock(entry.fd, F_WRLCK);
    if (entry.fd < 0 || !alone) {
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
    letGo(entry.fd, m_key);
    registry().erase(m_key);
}

void holdCodeOfFile(const QString &companyPath, int code)
{
    std::lock_guard guard(registryMutex());
    const QString key = keyOf(companyPath);
    auto it = codeLockFiles().find(key);
    if (it == codeLockFiles().end()) {
        // Nobody locks a code byte exclusively but an instance removing the
        // file, for a moment.
        int fd = -1;
        while (!openAndLock(fd, key, F_RDLCK, codeByte + code)) {
            ::close(fd);
            QThread::msleep(1);
        }
        it = codeLockFiles().emplace(key, CodeFile { fd, {} }).first;
    } else if (it->second.fd >= 0) {
        setLock(it->second.fd, F_RDLCK, codeByte + code);
    }
    if (!it->second.codes.contains(code))
        it->second.codes << code;
}

void letGoCodeOfFile(const QString &companyPath, int code)
{
    std::lock_guard guard(registryMutex());
    const QString key = keyOf(companyPath);
    const auto it = codeLockFiles().find(key);
    if (it == codeLockFiles().end() || !it->second.codes.removeOne(code))
        return;
    if (it->second.fd >= 0)
        setLock(it->second.fd, F_UNLCK, codeByte + code);
    if (!it->second.codes.isEmpty())
        return;
    const int fd = it->second.fd;
    codeLockFiles().erase(it);
    // With its last code the file goes too, unless the company is open here.
    if (registry().contains(key))
        ::close(fd);
    else
        letGo(fd, key);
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
