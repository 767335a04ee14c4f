#include "purchasing/headercosts.h"

namespace velto::purchasing {

core::HeaderCosts acceptedHeaderCosts(const core::HeaderCosts &before, const HeaderAmounts &typed)
{
    core::HeaderCosts c = before;
    const struct
    {
        const std::optional<double> &typed;
        double &member;
    } amounts[] = {{typed.fakturna, c.FAKTURNA_VRIJEDNOST},
                   {typed.rabat, c.RABAT_IZNOS},
                   {typed.carina, c.CARINA_IZNOS},
                   {typed.spedicija, c.SPEDICIJA_IZNOS},
                   {typed.zavisni, c.ZAVISNI_TROSAK_IZNOS}};
    for (const auto &a : amounts)
        if (a.typed)
            a.member = *a.typed;

    const bool allTyped = typed.fakturna && typed.rabat && typed.carina && typed.spedicija && typed.zavisni;
    const double netto = c.FAKTURNA_VRIJEDNOST - c.RABAT_IZNOS;
    if (allTyped && netto != 0) {
        c.CARINA_POSTO = c.CARINA_IZNOS / netto * 100;
        c.SPEDICIJA_POSTO = c.SPEDICIJA_IZNOS / netto * 100;
        c.ZAVISNI_TROSAK_POSTO = c.ZAVISNI_TROSAK_IZNOS / netto * 100;
    } else {
        c.CARINA_POSTO = c.SPEDICIJA_POSTO = c.ZAVISNI_TROSAK_POSTO = 0;
    }
    if (typed.fakturna && typed.rabat && c.FAKTURNA_VRIJEDNOST != 0)
        c.RABAT_POSTO = c.RABAT_IZNOS / c.FAKTURNA_VRIJEDNOST * 100;
    return c;
}

} // namespace velto::purchasing
