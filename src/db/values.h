#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

// How values are kept in the company database: yes/no as -1 and 0,
// dates and times as ISO text, so that they compare correctly as text.
namespace velto::db {

constexpr int Yes = -1;
constexpr int No = 0;

inline int yesNo(bool value) { return value ? Yes : No; }
// Any non-zero number counts as yes, as the stored flags were written by
// programs that did not all use -1.
bool isYes(const QVariant &stored);

// A table or column name as SQL writes it: quoted when it holds a blank or
// a symbol ("MB/JMBG"), bare otherwise. For names of the design, never for
// values.
QString sqlName(const QString &name);
// Any name, always in double quotes with its own quotes doubled: for names
// read from a catalog or typed by a user (a server database's), which
// cannot be bound as values.
QString quotedName(const QString &name);
// A name as SQL may write it (bare, "quoted" or [bracketed]) without its
// quotes.
QString unquotedName(QString name);

// The marks of `count` bound values: "?, ?, ?".
QString placeholders(qsizetype count);

QString isoDate(const QDate &date);
QString isoDateTime(const QDateTime &dateTime);
// An empty or malformed text gives an invalid date.
QDate dateFromIso(const QVariant &stored);
QDateTime dateTimeFromIso(const QVariant &stored);

} // namespace velto::db
