#pragma once

#include <QString>

#include <optional>

namespace velto {
struct ProgramState;
namespace db {
class Database;
}
} // namespace velto

namespace velto::app {

// The company data that every window uses: number format, report files of
// invoices and the layout of article pick lists (left as it was when the
// company names none of the known layouts). Returns whether the company
// keeps the tradesman's books (invoice mark "R-2"), which shows their menus.
bool UcitajPodatkeFirme(db::Database &db, ProgramState &state);

// The flags of a warehouse into the program state. Returns whether it is a
// consignment warehouse, or nothing when there is no such warehouse (the
// state is then left as it was).
std::optional<bool> UcitajSkladiste(db::Database &db, int sifra, ProgramState &state);

// The menu items shown only for a consignment warehouse, and only for a
// company that keeps the tradesman's books.
extern const char *const consignmentItems[4];
extern const char *const tradesmanBookItems[3];

// Shows or hides the menu items that follow the company data and the
// warehouse (through the main window's hooks).
void setItemsVisible(const char *const *items, int count, bool visible);

} // namespace velto::app
