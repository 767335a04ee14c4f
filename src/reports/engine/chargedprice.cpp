/*
 * Takes the first price the look-up finds among the lots, in list order, else computes one from
 * price and margin.
 */
#include "reports/engine/chargedprice.h"

#include "core/retailprice.h"

namespace velto::reports {

double cijenaStavkeZaNaplatu(db::Database &db, const CijenaNaplate &naplata, int skladiste, int godina,
                             const QList<int> &lots, int artikal, double cijena, double marza)
{
    // A found price of 0 is returned too; only an empty optional moves on.
    for (const int lot : lots)
        if (const std::optional<double> charged = naplata(db, skladiste, godina, lot, artikal))
            return *charged;
    return core::prodajnaCijenaLota(cijena, marza, true);
}

} // namespace velto::reports
