#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace velto {
struct ProgramState;
namespace db {
class Database;
}
} // namespace velto

namespace velto {

// What the company settings say of the main window's menu items; unset
// where the reading did not get that far.
struct CompanySettingsMenus
{
    // The employee items (code list and time recapitulation) are hidden.
    bool hideEmployeeItems = false;
    std::optional<bool> wordDokumentiVisible;
};

// Reads the company's settings (its Konfiguracija table and the domestic
// currency) into the program state, key by key. A wrong stock method is
// repaired to "FIFO" and a missing or wrong year to the current one, each
// written back at once and told through `inform`. The first value that
// cannot be read ends the reading with velto::Error; what was read before
// it stays read.
void UcitajPostavkeTvrtke(db::Database &db, ProgramState &state, CompanySettingsMenus &menus,
                          const std::function<void(const QString &)> &inform);

} // namespace velto
