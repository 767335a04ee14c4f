/*
 * Reads the rate of a tax group and converts prices between with and without tax, leaving any
 * rounding to the callers.
 */
#include "core/taxedprices.h"

#include "core/numberformat.h"
#include "db/database.h"

namespace velto::core {

std::optional<double> stopaGrupePoreza(db::Database &db, const QVariant &grupa)
{
    bool ok = false;
    // Read through text, so a code held as a number or as text both work. A null or empty one
    // fails the conversion and asks the database nothing.
    const int sifra = grupa.toString().toInt(&ok);
    if (!ok)
        return std::nullopt;
    const QVariant stopa = db.scalar(QStringLiteral("SELECT STOPA FROM GRUPE_POREZA WHERE SIFRA = ?"), {sifra});
    if (!stopa.isValid())
        return std::nullopt;
    return stopa.toDouble();
}

double cijenaSPorezom(double cijena, double stopa)
{
    return cijena * (1 + stopa / 100);
}

double cijenaBezPoreza(double cijenaSPorezom, double stopa)
{
    // Divides rather than taking the rate off: 125 at 25 gives 100, not 93.75.
    return cijenaSPorezom / (1 + stopa / 100);
}

QString tekstCijene(double cijena)
{
    return formatNumber(cijena, QString());
}

} // namespace velto::core
