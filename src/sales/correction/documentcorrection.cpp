/*
 * Opens a posted invoice, delivery note or offer for correction. Each function passes its loader
 * to the shared otvoriZaIspravak, which supplies the database; the key is captured by value, and
 * priceRights() is asked only when the loader runs.
 */
#include "sales/correction/documentcorrection.h"

#include "sales/correction/salescorrection.h"

namespace velto::sales {

void OtvoriRacunZaIspravak(int skladiste, int ira, int godina, int broj, core::SalesDocument racun)
{
    otvoriZaIspravak([=](db::Database &db) {
        return core::loadInvoiceForCorrection(db, skladiste, ira, godina, broj, racun, priceRights());
    });
}

void OtvoriOtpremnicuZaIspravak(int skladiste, int godina, int broj)
{
    otvoriZaIspravak([=](db::Database &db) {
        return core::loadDeliveryNoteForCorrection(db, skladiste, godina, broj, priceRights());
    });
}

void OtvoriPonuduZaIspravak(int skladiste, int ira, int godina, int broj)
{
    otvoriZaIspravak([=](db::Database &db) {
        return core::loadOfferForCorrection(db, skladiste, ira, godina, broj, priceRights());
    });
}

} // namespace velto::sales
