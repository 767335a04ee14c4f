#pragma once

#include <optional>

namespace velto::db {
class Database;
}

namespace velto::stock {

// One line of a transfer, as its grid row names it: a posted line by the
// transfer's key, a line of a new transfer also by its owner's multiuser
// code.
struct TransferLineKey
{
    int skladiste = 0;
    int godina = 0;
    int brojMeduskladisnice = 0;
    int artikal = 0;
    int brojPrimke = 0;
    std::optional<int> multiuser{}; // a new transfer's line
};

// The line's ordinal number, the one thing the grid changes; only that
// column is written. Throws "Stavka nije pronađena." when the line is gone.
void PromijeniRedniBrojStavkeMeduskladisnice(db::Database &db, const TransferLineKey &line, int rbrStavke);

} // namespace velto::stock
