/*
 * Builds the shelf price look-up as a callable: each call first checks that the lot exists, then
 * has the stock engine price the article for the retail customer.
 */
#include "pos/shelfprice.h"

#include "core/retailprice.h"
#include "pos/tillheader.h"
#include "stock/engine/customerprice.h"

namespace velto::pos {

reports::CijenaNaplate naplataUMaloprodaji(const QDate &datum, bool cijeneIzArtikala)
{
    return [datum, cijeneIzArtikala](db::Database &db, int skladiste, int godina, int lot,
               int artikal) -> std::optional<double> {
        if (!core::CijenaLota(db, skladiste, godina, lot, artikal, true))
            return std::nullopt;
        // The captured flag is const inside the lambda, so each call passes its own changeable
        // copy.
        bool cijenaUValuti = cijeneIzArtikala;
        return stock::CijenaArtiklaZaKupca(db, artikal, kupacUMaloprodaji(db), datum, lot, godina, skladiste,
            core::maloprodajniUvjetProdaje, cijenaUValuti);
    };
}

} // namespace velto::pos
