#pragma once

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

namespace velto::stock {

// What the article window shows of an article in the current warehouse and
// business year beside its own fields. A value that has no lot, or that the
// lot leaves empty, is none, so that the window empties its display.
struct PregledArtikla
{
    // Prices of the last lot: the newest lot (highest BROJ_PRIMKE) that
    // still holds a quantity, negative ones included, else the newest lot.
    std::optional<double> nabavnaCijena;
    std::optional<double> veleprodajnaCijena;
    // Markup on the purchase price (0.2 for 20 %); none without a purchase
    // price other than 0.
    std::optional<double> marza;
    // Sum of the quantities of all lots.
    double stanje = 0;
    // "<supplier> : primka <number>" for the highest receiving note with an
    // article line of the article; empty when that note has no supplier
    // among the partners (transfer and work-order receipts) or there is none.
    QString zadnjiDobavljac;
    // The article has a row in ARTIKLI_VOZILA.
    bool vozilo = false;
};

// Reads the overview of one article with a few one-row queries; database
// errors reach the caller.
PregledArtikla pregledArtikla(db::Database &db, int skladiste, int godina, int sifraArtikla);

} // namespace velto::stock
