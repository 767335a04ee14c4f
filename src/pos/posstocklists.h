#pragma once

#include "pos/postextlayout.h"

#include <QStringList>

#include <optional>

namespace velto::db {
class Database;
}

// Two short lists of the till's POS printer: the stock of a warehouse and
// the new prices of the articles that price changes have re-priced.
namespace velto::pos {

// "Šifra Naziv Količina": every article with stock in the warehouse and
// year (settings.skladiste, settings.godina), its lots' quantities summed,
// by code and name. An article whose lots are all at zero is left out, one
// whose lots only net to zero is listed at 0,00.
QStringList tekstStanjaNaPos(db::Database &db, const PosReportSettings &settings);

// "Nove cijene artikala": one row per line of the price changes numbered
// above brojIzmjeneCijena (and up to doBroja, when given) in the warehouse
// and year, with the re-priced lot's selling price with tax, in the order
// of the changes and their lines. Throws velto::Error when a line's
// article, its tax group or the lot is missing.
QStringList tekstNovihCijena(db::Database &db, const PosReportSettings &settings, int brojIzmjeneCijena,
    std::optional<int> doBroja = std::nullopt);

} // namespace velto::pos
