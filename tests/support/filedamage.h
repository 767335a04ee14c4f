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

// Fills the company with articles enough for their table and indexes to
// take many pages.
void fillArticles(const QString &companyPath, int count);

// The whole content of a file.
QByteArray fileBytes(const QString &path);

} // namespace velto::test
