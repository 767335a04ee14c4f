/*
 * Opens a posted pro-forma for correction by handing otvoriZaIspravak a loader that captures the
 * key by value.
 */
#include "sales/offers/proformacorrection.h"

#include "sales/correction/salescorrection.h"

namespace velto::sales {

void OtvoriPredracunZaIspravak(int skladiste, int ira, int godina, int broj)
{
    otvoriZaIspravak([=](db::Database &db) {
        return core::loadProFormaForCorrection(db, skladiste, ira, godina, broj, priceRights());
    });
}

} // namespace velto::sales
