#pragma once

#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// What a chosen lot of the transfer's line dialog proposes, and the
// article of a scanned barcode.
namespace velto::stock {

// A chosen lot: its quantity on hand caps the line; its selling price is
// proposed as the target price, with the article's tax rate beside it.
struct TransferLotOffer
{
    double kolicina = 0;
    double cijena = 0;
    double stopaPoreza = 0;
};

// Nothing when there is no such lot.
std::optional<TransferLotOffer> ponudaLota(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal);

// The article whose barcode this is.
std::optional<int> artikalPoBarkodu(db::Database &db, const QString &barkod);

} // namespace velto::stock
