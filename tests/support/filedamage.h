#pragma once

#include <QString>

namespace velto::test {

// Overwrites `count` pages of a database file, from the first page of the
// named table or index on, with bytes no page has, as a failing disk
// would. The file must not be open.
void overwritePages(const QString &path, const QString &object, int count);

// Overwrites `count` leaf pages from the middle of a table, so that the
// rows on the pages before and after them stay readable. Returns how many
// rows the overwritten pages held. The file must not be open.
int overwriteLeafPages(const QString &path, const QString &table, int count);

// Writes the first leaf page of a table over one from its middle, so that
// the rows of the first are in the table twice, keys and all. Returns how
// many rows the first page holds. The file must not be open.
int repeatLeafPage(const QString &path, const QString &table);

// Damages `count` pages of the tables and indexes of a database file,
// chosen by a generator started from `seed`, as a failing disk or a crash
// does: a page filled with noise, or written over with another page of
// the same table or index (a write that went to the wrong place, or an
// old copy of a page that came back), so that rows repeat. The list of
// tables is spared: without it no table can be found. The file must not
// be open.
void damagePagesAtRandom(const QString &path, quint32 seed, int count);

// Fills the company with partners, each with a name and a tax number of
// its own.
void fillPartners(const QString &companyPath, int count);

// Fills the company with articles enough for their table and indexes to
// take many pages.
void fillArticles(const QString &companyPath, int count);

// The whole content of a file.
QByteArray fileBytes(const QString &path);

// Makes the file hold exactly these bytes.
void writeFile(const QString &path, const QByteArray &bytes);

} // namespace velto::test
