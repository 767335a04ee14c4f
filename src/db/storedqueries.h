#pragma once

#include <QString>
#include <QStringList>

// The stored queries of the company database that take parameters (such as
// MULTISIFRA, the multiuser code of the open document). Queries without
// parameters are views of the design; these are kept as named SQL texts in
// the files of src/db/queries/, built into the program:
//
//   -- query: NAME
//   SELECT ... WHERE Multiuser_sifra = :MULTISIFRA
//
// Run them with Database::execNamed and the parameters bound by name.
namespace velto::db {

// The SQL text of a stored query; throws DbError for an unknown name.
const QString &storedQuery(const QString &name);
QStringList storedQueryNames();

} // namespace velto::db
