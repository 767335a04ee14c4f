#pragma once

namespace velto::db {
class Database;
}

// Printing a posted receiving note with its selling prices only, on the
// printer or in a new preview window. The note with all its figures is
// printed by reports::IspisPrimke.
namespace velto::purchasing {

enum class PrintTo { Preview = 0, Printer = 1 };

// The note with selling prices only; throws velto::Error.
void IspisPrimkeProdajneCijene(db::Database &db, int skladiste, int godina, int brojPrimke, PrintTo destination);

} // namespace velto::purchasing
