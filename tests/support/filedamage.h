#pragma once

#include <QString>

namespace velto::test {

// Overwrites `count` pages of a database file, from the first page of the
// named table or index on, with bytes no page has, as a failing disk
// would. The file must not be open.
void overwritePages(const QString &path, const QString &object, int count);

// Fills the company with articles enough for their table and indexes to
// take many pages.
void fillArticles(const QString &companyPath, int count);

// The whole content of a file.
QByteArray fileBytes(const QString &path);

} // namespace velto::test
