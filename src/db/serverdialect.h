#pragma once

#include <QString>
#include <QStringList>

// The SQL of the program and of the design is written once, in the subset
// SQLite and PostgreSQL share; the few words where the two still differ are
// turned into PostgreSQL's here, before a statement reaches the server:
//   INTEGER, REAL, BLOB                 BIGINT, DOUBLE PRECISION, BYTEA
//                                       (SQLite's integers are 64-bit, its
//                                       reals double)
//   INTEGER PRIMARY KEY [AUTOINCREMENT] an identity column
//   a IS b, a IS NOT b                  IS [NOT] DISTINCT FROM (SQLite's IS
//                                       compares nulls as equal values)
//   LIKE                                ILIKE (SQLite's LIKE ignores case)
//   "Name", Račun                       "name", "račun" (SQLite's names
//                                       ignore case, quoted or not; the
//                                       server folds only bare ASCII ones)
// Texts in quotes and comments are left as they are. A server therefore
// gives the names of result columns in small letters; look them up
// without regard to case, as QSqlRecord does.
namespace velto::db {

QString toServerSql(const QString &sql);

// The statements of a script, split at the semicolons that end them; empty
// ones and comments alone are left out.
QStringList splitStatements(const QString &script);

} // namespace velto::db
