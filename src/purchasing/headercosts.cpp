/*
 * Reads the amounts typed for a receiving note's header and works out the percentages they make,
 * apart from the widgets and the database.
 */
#include "purchasing/headercosts.h"

#include "core/numberformat.h"
#include "db/error.h"

namespace velto::purchasing {

double amountOfBox(const QString &text, const QString &box)
{
    if (text.trimmed().isEmpty())
        return 0;
    if (const std::optional<double> value = core::readNumber(text))
        return *value;
    throw Error(QStringLiteral("Nije ispravno upisan broj u polju \"%1\".").arg(box));
}

core::HeaderCosts acceptedHeaderCosts(const core::HeaderCosts &before, const HeaderAmounts &typed)
{
    core::HeaderCosts c = before;
    c.FAKTURNA_VRIJEDNOST = typed.fakturna;
    c.RABAT_IZNOS = typed.rabat;
    c.CARINA_IZNOS = typed.carina;
    c.SPEDICIJA_IZNOS = typed.spedicija;
    c.ZAVISNI_TROSAK_IZNOS = typed.zavisni;

    // With an invoice value of 1000, a discount of 100 and customs of 45 the base is 900, so
    // customs come to 5 percent and the discount, taken of the full 1000, to 10 percent.
    const double netto = c.FAKTURNA_VRIJEDNOST - c.RABAT_IZNOS;
    if (netto != 0) {
        c.CARINA_POSTO = c.CARINA_IZNOS / netto * 100;
        c.SPEDICIJA_POSTO = c.SPEDICIJA_IZNOS / netto * 100;
        c.ZAVISNI_TROSAK_POSTO = c.ZAVISNI_TROSAK_IZNOS / netto * 100;
    } else {
        c.CARINA_POSTO = c.SPEDICIJA_POSTO = c.ZAVISNI_TROSAK_POSTO = 0;
    }
    if (c.FAKTURNA_VRIJEDNOST != 0)
        c.RABAT_POSTO = c.RABAT_IZNOS / c.FAKTURNA_VRIJEDNOST * 100;
    return c;
}

} // namespace velto::purchasing
