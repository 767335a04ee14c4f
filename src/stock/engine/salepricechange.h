#pragma once

#include "stock/engine/automaticpricechange.h"

#include <QList>
#include <QString>

class QDate;

namespace velto::db {
class Database;
}

namespace velto::stock {

struct SaleFromStock;
struct AutomaticDocuments;

// The levelling ("nivelacija") of a sale that takes goods off stock: the
// trade book holds the stock at its lots' selling prices, so each article
// line sold at another price first re-prices its sold quantity. One price
// change tied to the invoice `brojRacuna` (0 for none), a row per such line
// (the lot's price as the old one, the line's price after discount as the
// new one) and its row in the wholesale trade book, "IZMJENA CIJENA
// (NIVELACIJA) <N> <kupac>"; the lots keep their prices. After the
// automatic transfer the lines are compared with the lot that received
// their goods. Lines whose lot is gone are left to the line step. Returns
// the change's number, 0 when no line differs and nothing was written.
// Fails as the step `korak`: the sale's own, "Greška kod knjiženja izmijene
// cijena vezane za račun" unless the document is named otherwise.
inline const QString izmjenaUzRacun = QStringLiteral("Greška kod knjiženja izmijene cijena vezane za račun");
inline const QString izmjenaUzOtpremnicu = QStringLiteral("Greška kod knjiženja izmijene cijena vezane za otpremnicu");
int KnjiziIzmjenuCijenaRacuna(db::Database &db, const SaleFromStock &p, int brojRacuna, const QString &kupac,
    const AutomaticDocuments &automatski, const QString &korak = izmjenaUzRacun);

// The rows of such a levelling, already compared: the header tied to
// invoice `brojRacuna` dated `datum`, the rows under its number and its
// row in the trade book. Returns the number, 0 for no rows.
int KnjiziNivelacijuRacuna(db::Database &db, int skladiste, int godina, int brojRacuna, const QDate &datum,
    const QString &kupac, QList<PriceChangeRow> rows);

// The sale's article lines beside the selling price of their lots: the
// article, the lot compared, quantity, price after discount, the lot's
// selling price and the lot the line names. Values: warehouse, year, the
// window's code; with `jedanLot` the lot's number comes before the code
// and every line is compared with that one lot.
QString upitStavkiSCijenomLota(bool jedanLot);

} // namespace velto::stock
