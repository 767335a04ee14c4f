#pragma once

namespace velto::db {
class Database;
}

namespace velto::sales {

// "Izbriši" of the list of specifikacije.
struct ItemisationToDelete
{
    int skladiste = 0;
    int godina = 0;
    int broj = 0;
    bool debugMode = false;
};

// Deletes a posted specifikacija as if it had never been posted, in one
// transaction: its goods back onto their lots through the guards of its
// cancellation (vratiRobuSpecifikacije), its trade-book row gone, its price
// change gone with the lots' old prices and its trade-book rows, the book's
// running value written again, its header and lines gone, the articles
// whose purchase price moved recosted, and the stock check of the debug
// mode. A cancelled one is refused (its goods went back already), as is a
// number with no specifikacija, with RefusedItemisationChange; other
// failures leave as velto::Error. Nothing is changed by either.
void ObrisiSpecifikaciju(db::Database &db, const ItemisationToDelete &s);

} // namespace velto::sales
