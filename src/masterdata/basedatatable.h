#pragma once

#include <QString>

#include <optional>

// The code lists "Partneri" and "Artikli" read whole as one table, in the
// order of one of their columns.
namespace velto::masterdata {

enum class BaseDataTable { Partneri, Artikli };

// Columns a table can be sorted by: the zero-based index of a header.
constexpr int baseDataColumns = 6;

// The statement of the table's rows in the order of the column, 0 (the
// name) to 5; none for any other column. Names sort by Croatian letters,
// ties by name and then code, so that the order is the same at every
// reading. Every article is a row of its own, also one whose group or tax
// group no row of theirs names (the group is then empty).
std::optional<QString> baseDataStatement(BaseDataTable table, int column);

} // namespace velto::masterdata
