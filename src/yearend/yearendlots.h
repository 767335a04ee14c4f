#pragma once

#include <QHash>

namespace velto::db {
class Database;
}

// The stock lots of the year being posted, carried into the new year at
// the year-end transfer.
namespace velto::yearend {

struct PrijenosUNovuGodinu;

// The lots of the year being posted as the new year's, under the articles'
// new codes: under "FIFO" each lot, the k-th of its article in its
// warehouse numbered k; under the other methods one lot of number 0 a
// warehouse and article, merged as lot by lot the stock method keeps them
// (quantity-weighted prices; lots that come to nothing keep the prices they
// had, and the margin is the latest lot's): a file merges them as it
// reads them; a server sums them where that gives the same, and sends the
// lots of the rest to be merged so.
void prenesiZalihe(db::Database &stara, db::Database &nova, const PrijenosUNovuGodinu &p, int godina,
                   const QHash<qint64, qint64> &artikli);

// The lots of the year being posted as the new year's in the same company,
// by statement: under "FIFO" each lot, numbered k for the k-th of its
// article in its warehouse; otherwise one lot a warehouse and article
// (prices weighted by quantity, the highest when the quantities come to
// nothing; the highest margin).
void prenesiZaliheUIstojBazi(db::Database &db, const PrijenosUNovuGodinu &p, int godina);

} // namespace velto::yearend
