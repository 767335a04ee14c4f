#include "stock/lotdeduction.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"

namespace velto::stock {

QString nazivArtiklaPoSifri(db::Database &db, int artikal)
{
    return db.scalar(QStringLiteral("SELECT NAZIV FROM ARTIKLI WHERE SIFRA = ?"), { artikal }).toString();
}

void skiniSLota(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, double kolicina)
{
    const QVariant naLotu = db.scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                                     "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { skladiste, godina, brojPrimke, artikal });
    if (!naLotu.isValid())
        throw Error(QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal ")
            + nazivArtiklaPoSifri(db, artikal));
    const double ostatak = core::round10(naLotu.toDouble() - kolicina);
    if (ostatak < 0)
        throw Error(QStringLiteral("Nedovoljna količina artikla ") + nazivArtiklaPoSifri(db, artikal));
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ? WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                           "AND SIFRA_ARTIKLA = ?"),
        { ostatak, skladiste, godina, brojPrimke, artikal });
}

} // namespace velto::stock
