#pragma once

#include <QString>

namespace velto::db {

// Copies of a company (repairs, backups, the damaged original kept aside)
// may be read by exactly whom the company may: they get its mode, and its
// owner and group as far as this user may give them.

// Gives the open file the mode, owner and group of `original`.
void giveModeOf(int fd, const QString &original);

// Makes a new empty file that only its maker can read, then gives it the
// mode of `original`; throws Error when the file cannot be made (an old
// file of that name is removed first).
void createLike(const QString &path, const QString &original);

// Makes a new empty file that only its maker can read or write (0600);
// throws Error when it cannot be made (an old file of that name is removed
// first).
void createPrivate(const QString &path);

// Makes the folder, or takes the one there, as one that only this user
// may enter (0700): a folder of this user's with wider access is narrowed.
// Throws Error when it cannot be made, or when the name is taken by
// something else: another user's folder, a link or a file.
void makePrivateFolder(const QString &path);

// A byte-for-byte copy of `source` at `target`, with the mode of `source`;
// throws Error when it cannot be made (a half copy is removed).
void copyFileLike(const QString &source, const QString &target);

} // namespace velto::db
