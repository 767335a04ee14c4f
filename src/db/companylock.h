#pragma once

#include <QString>

#include <optional>

namespace velto::db {

// Program instances see one another through a lock on a small file beside
// the company ("<company>-lock"): each instance that has the company open
// holds a shared lock on its first byte from opening to closing, and
// whoever rewrites the file (compaction, repair) needs that byte alone. The operating system lets
// go of the locks of a process that ends in any way, a kill included. The
// instance that lets go last, holding nothing else in it, removes the file.

// This instance has the company open while the object lives. Several
// holds of one company in one process count as one. Waits a moment while
// another instance rewrites the file, then throws Error("Baza je u
// upotrebi ..."). A user who may not create the lock file (a read-only
// folder) holds nothing, and cannot rewrite the file either. On a network
// file system the instance holds the company alone, and another instance,
// on this PC or another, is refused at once.
class CompanyHold
{
public:
    explicit CompanyHold(const QString &companyPath);
    ~CompanyHold();

    CompanyHold(const CompanyHold &) = delete;
    CompanyHold &operator=(const CompanyHold &) = delete;

private:
    QString m_key;
};

// The company alone while the object lives: throws Error(inUseMessage)
// when any other instance holds it (this process's own holds do not count).
// A lock file made now takes the mode, owner and group of `modeOf` (the
// company itself when empty): a file not yet made, as a copy to be, is
// locked with the mode of the company it is made from.
class ExclusiveUse
{
public:
    ExclusiveUse(const QString &companyPath, const QString &inUseMessage, const QString &modeOf = {});
    ~ExclusiveUse();

    ExclusiveUse(const ExclusiveUse &) = delete;
    ExclusiveUse &operator=(const ExclusiveUse &) = delete;

private:
    QString m_key;
};

// A multiuser code this process holds, until it lets go of it or ends:
// its own byte of the company's lock file, which the system frees when the
// process ends in any way. Nothing is held where the lock file cannot be
// opened.
void holdCodeOfFile(const QString &companyPath, int code);
void letGoCodeOfFile(const QString &companyPath, int code);

// Whether a living process holds the code; nullopt when the lock file
// cannot tell (missing, unreadable).
std::optional<bool> codeOfFileHeld(const QString &companyPath, int code);

// Whether this process has the company open or alone: its own holds are
// no other instance's, so ExclusiveUse does not count them.
bool heldByThisProcess(const QString &companyPath);

// The lock file of a company.
QString lockPathFor(const QString &companyPath);

} // namespace velto::db
