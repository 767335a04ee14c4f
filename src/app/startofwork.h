#pragma once

#include <QString>
#include <QStringList>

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

// The menu items shown only for a consignment warehouse.
const QStringList &consignmentItems();


} // namespace velto::app
