#pragma once

#include <QSqlQuery>
#include <QString>

#include <optional>

namespace velto::db {
class Database;
}

// What the transfer's line dialog offers: the articles with goods (or a
// shortfall) in a lot of the source warehouse and year, their lots, and
// what a chosen lot proposes.
namespace velto::stock {

// The receiving notes of such lots, of one article or of all, lowest first.
QSqlQuery transferLots(db::Database &db, int skladiste, int godina, std::optional<int> artikal);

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
