#pragma once

#include "core/itemgridbinding.h"
#include "core/salesdocument.h"
#include "stock/engine/salesline.h"

#include <QStringList>

#include <optional>

namespace velto::db {
class Database;
}

// A posted offer or pro-forma copied into the temporary lines of a new
// invoice: each article line on a stock lot that holds it, at the source
// document's selling prices, the cost side from the lot; every other line
// as it stands.
namespace velto::sales {

// What the conversion takes over of the source document's header.
struct IzvorRacuna
{
    int kupac = 0; // SIFRA PARTNERA
    int uvjetProdaje = 0;
    bool realizirana = false; // an offer's STORNO
};

// The posted offer (`vrsta` Ponuda) or pro-forma (Predracun) under the
// key; none when it is not there.
std::optional<IzvorRacuna> izvorRacuna(db::Database &db, core::SalesDocument vrsta, const core::SalesDocumentKey &key);

// The words of a document that is not posted, followed by its number.
QString nemaIzvora(core::SalesDocument vrsta);

// Writes the article lines of the source document among the temporary
// lines of `racun` (the new invoice's key and multiuser code), each held
// on its lot of the stock warehouse `skladisteZaliha` in the year of the
// key, then copies its service and packaging lines. A lot is the line's
// own lot first, else the lowest-numbered lot of the article, that holds
// the line together with what this invoice already placed on it (for a
// pro-forma always, for an offer when its book takes goods off stock). A
// second line on one lot is added to the first. An unchanged line (its
// own lot at its purchase price) keeps every value; another lot or
// purchase price takes the lot's purchase price and the margin follows.
// `oznaciRealiziranu` marks the offer as realised.
//
// One transaction, all or nothing: throws velto::Error and writes nothing
// then. Returns the notices for the user, in order: lines left out for
// want of stock, and lots whose selling price is no longer the document's.
QStringList PrenesiURacun(db::Database &db, core::SalesDocument vrsta, const core::SalesDocumentKey &izvor,
    const stock::DocumentLines &racun, int skladisteZaliha, bool oznaciRealiziranu);

} // namespace velto::sales
