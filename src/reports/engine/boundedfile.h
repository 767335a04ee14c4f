#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// Files that come from outside the program (layouts, pictures, texts and
// hand-overs other programs leave) are read
// whole only when they are regular files no larger than their bound: a
// device (/dev/zero), a pipe or a folder would be read without end or hold
// the program, and a huge file would take the memory before anything could
// refuse it.
namespace velto::reports {

inline constexpr qint64 megabyte = 1024 * 1024;

// A picture kept in the company (the logo the documents print): a 24-bit
// bitmap of about 2 300 x 2 300 pixels, far more than a printed logo needs.
inline constexpr qint64 maxPictureBytes = 16 * megabyte;

// A text another program or the user leaves for this one (the contact
// lines, the note of an invoice handed over, the POS printer's receipt):
// far more than any of them holds.
inline constexpr qint64 maxTextBytes = 1 * megabyte;

// Throws velto::Error as readBoundedFile does when the file is missing,
// not a regular file or larger than maxBytes: for a file that a reader of
// its own (a database engine) then opens.
void checkBoundedFile(const QString &path, qint64 maxBytes, const QString &shownAs = {});

// The file's bytes. Throws velto::Error naming the file (as `shownAs`
// when given) when it is
// missing, not a regular file, larger than maxBytes (a whole number of
// megabytes, as the message says it) or cannot be read; the size is
// checked before anything is read, and no more than the bound is read
// even when the file grows meanwhile.
QByteArray readBoundedFile(const QString &path, qint64 maxBytes, const QString &shownAs = {});

} // namespace velto::reports
