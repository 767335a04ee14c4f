#pragma once

#include <QString>

namespace velto::db {
class Database;
}

// What the till's day closing (Z) must be able to do before it starts: take
// the receipts that wait for their goods off the stock. Neither the summing
// of retail receipts nor the deferred deduction runs under "FIFO", so a Z
// there with such receipts waiting would close the day with goods sold
// that never left the lots nor reached the article cards.
namespace velto::pos {

struct DayClosing
{
    int skladiste = 0;
    int godina = 0;
    QString skladisnaMetoda;
    bool sumiranje = false;        // "Sumiranje maloprodajnih računa"
    bool naknadnoSkidanje = false; // "Naknadno skidanje artikala POS"
};

// Refuses the Z, with velto::Error saying why, while receipts it would
// have to take off the stock wait under a stock method that cannot take
// them; changes nothing.
void provjeriZatvaranjeDana(db::Database &db, const DayClosing &z);

} // namespace velto::pos
