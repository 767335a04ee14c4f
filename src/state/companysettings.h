#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace velto {
struct ProgramState;
struct Setting;
namespace db {
class Database;
}
} // namespace velto

namespace velto {

// Why a company kept by "FIFO" runs neither the summing of retail receipts
// nor the deferred deduction: both take their goods off the one lot an
// article has under the average and last-price methods.
inline const QString sumiranjeFifo = QStringLiteral(
    "Naknadno sumiranje maloprodajnih računa nije podržano ako se skladište vodi po FIFO metodi.");
inline const QString naknadnoSkidanjeFifo
    = QStringLiteral("Naknadno skidanje artikala nije podržano ako se skladište vodi po FIFO metodi.");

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

// The description of a company setting by its key; none for a key that no
// reading reads.
const Setting *companySetting(const QString &key);

// Refuses a new value of a company setting that the program cannot use:
// one its description refuses ("DA" or "NE", a year of four digits, a stock
// method of the three), or one the stock method cannot run, as the other
// settings stand in the Konfiguracija table: neither the summing of retail
// receipts nor the deferred deduction is turned on while the stock is kept
// by "FIFO", nor is "FIFO" chosen while either is on; receipts posted under
// such settings would never leave the stock. Throws velto::Error saying
// why; writes nothing. A key no reading reads takes any value.
void provjeriPostavkuTvrtke(db::Database &db, const QString &naziv, const QString &vrijednost);

} // namespace velto
