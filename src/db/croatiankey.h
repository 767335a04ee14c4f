#pragma once

// The Croatian sort key of a text, in plain C++ so that the template maker,
// which links nothing but SQLite, builds the same indexes as the program.
//
// Equal keys mean the same text without regard to letter case over all
// Croatian letters; keys compared byte by byte (SQLite's BINARY) give
// Croatian alphabetical order: c, č, ć; d, dž, đ; l, lj; n, nj; s, š; z, ž.
// The key is a pure expression of built-in functions, so an index on it
// needs nothing that only this program registers: the plain sqlite3 tool
// opens and checks the file.
//
// The capitals Č Ć Đ Š Ž are folded by hand and the ASCII letters by lower()
// (SQLite's lower() knows only A-Z); then each letter that sorts after its
// base becomes the base and a marker above every ASCII letter ("~1", "~2").
// A '~' of the text itself becomes "~0" first, so that no text can pass
// for another's key.
//
// PostgreSQL runs the same expression, which is the one engine-specific
// part and is kept here: it needs COLLATE "C" after the expression so that
// the key sorts by bytes as SQLite's BINARY does, and its lower() folds
// other alphabets too (two names in, say, French capitals and small letters
// are one name there and two here).

#include <string>
#include <string_view>

namespace velto::db {

// The SQL expression of the key of `expression` (a column or any text
// expression), e.g. croatianKeySql("NAZIV").
std::string croatianKeySql(std::string_view expression);

// `sql` with every CROATIAN_KEY(expression) written out as the key's
// expression, for SQL kept in files (the design, stored queries, report
// layouts). Throws std::invalid_argument when a parenthesis is unclosed or
// a key stands inside another.
std::string expandCroatianKeys(std::string_view sql);

// The key of a UTF-8 text, byte for byte what the SQL expression gives.
std::string croatianKeyOf(std::string_view text);

} // namespace velto::db
