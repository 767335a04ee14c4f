#pragma once

namespace velto::db {
class Database;
}

// Printing a posted receiving note through the report engine: on the
// printer, or in a new preview window.
namespace velto::purchasing {

enum class PrintTo { Preview = 0, Printer = 1 };

// The note with its purchase and selling figures; throws velto::Error.
void IspisPrimke(db::Database &db, int skladiste, int godina, int brojPrimke, PrintTo destination);
// The note with selling prices only; throws velto::Error.
void IspisPrimkeProdajneCijene(db::Database &db, int skladiste, int godina, int brojPrimke, PrintTo destination);

} // namespace velto::purchasing
