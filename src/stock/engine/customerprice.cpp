#include "stock/engine/customerprice.h"

#include "core/exchangerate.h"
#include "core/numberformat.h"
#include "core/postingerror.h"
#include "core/retailprice.h"
#include "db/database.h"

#include <QSqlQuery>

namespace velto::stock {

namespace {

const QString priceStep = QStringLiteral("Greška kod traženja cijene artikla.");

// The rate of the currency on the day of the date. The home currency too
// needs its stored row of the day (rate 1), which the daily rate check
// writes when a warehouse is chosen.
double rateOf(db::Database &db, const QVariant &valuta, const QDate &datum)
{
    const int currency = valuta.toInt();
    if (const std::optional<double> rate = core::storedRate(db, currency, datum))
        return *rate;
    const QString naziv
        = db.scalar(QStringLiteral("SELECT NAZIV FROM VALUTE WHERE SIFRA = ?"), { currency }).toString();
    throw Error(QStringLiteral("Nije upisan tečaj '%1' za %2.").arg(naziv, core::formatDate(datum)));
}

// The lot's wholesale price, with its retail margin for the retail terms.
double lotPrice(db::Database &db, int artikal, int lot, int godina, int skladiste, int uvjetProdaje)
{
    const std::optional<double> cijena
        = core::CijenaLota(db, skladiste, godina, lot, artikal, uvjetProdaje == core::maloprodajniUvjetProdaje);
    if (!cijena)
        throw Error(QStringLiteral("Nije pronađena cijena u tabeli NABAVE."));
    return *cijena;
}

} // namespace

double CijenaArtiklaZaKupca(db::Database &db, int artikal, int kupac, const QDate &datum, int lot, int godina,
    int skladiste, int uvjetProdaje, bool &cijenaUValuti)
{
    return core::postingStep(priceStep, [&]() -> double {
        QSqlQuery article = db.exec(
            QStringLiteral("SELECT GRUPA_A, VALUTA, CIJENA_U_VALUTI FROM ARTIKLI WHERE SIFRA = ?"), { artikal });
        if (!article.next())
            throw Error(QStringLiteral("Nije pronađena cijena artikla."));
        QSqlQuery customer = db.exec(QStringLiteral("SELECT Cjenik FROM PARTNERI WHERE SIFRA = ?"), { kupac });
        if (!customer.next())
            throw Error(QStringLiteral("Ne postoji partner sa šifrom %1.").arg(kupac));
        const QVariant cjenik = customer.value(0);
        if (!cjenik.isNull()) {
            QSqlQuery discount = db.exec(QStringLiteral("SELECT CijenaValuta FROM CJENICI_STAVKE_RABATA "
                                                        "WHERE SIFRA_CJENIKA = ? AND SIFRA_GRUPE_ARTIKALA = ?"),
                { cjenik, article.value(0).toInt() });
            if (discount.next())
                cijenaUValuti = discount.value(0).toInt() != 0;
            QSqlQuery fixed = db.exec(QStringLiteral("SELECT CIJENA, VALUTA FROM CJENICI_STAVKE_CIJENA "
                                                     "WHERE SIFRA_CJENIKA = ? AND SIFRA_ARTIKLA = ?"),
                { cjenik, artikal });
            if (fixed.next())
                return fixed.value(0).toDouble() * rateOf(db, fixed.value(1), datum);
        }
        if (cijenaUValuti) {
            // The rate is asked first: an article without a price of its own
            // still needs its currency's rate of the day.
            const double tecaj = rateOf(db, article.value(1), datum);
            if (const double currencyPrice = article.value(2).toDouble(); currencyPrice != 0)
                return currencyPrice * tecaj;
        }
        return lotPrice(db, artikal, lot, godina, skladiste, uvjetProdaje);
    });
}

std::optional<double> RabatKupca(db::Database &db, const QVariant &kupac)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT RABAT FROM PARTNERI WHERE SIFRA = ?"), { kupac });
    if (!q.next())
        return std::nullopt;
    return q.value(0).toDouble();
}

double RabatArtiklaZaKupca(db::Database &db, int kupac, int artikal)
{
    const QVariant cjenik = db.scalar(QStringLiteral("SELECT Cjenik FROM PARTNERI WHERE SIFRA = ?"), { kupac });
    const QString rowOf = QStringLiteral(
        "SELECT RABAT FROM CJENICI_STAVKE_RABATA WHERE SIFRA_CJENIKA = ? AND SIFRA_GRUPE_ARTIKALA = ?");
    QVariant rabat;
    if (cjenik.isNull()
        || db.scalar(QStringLiteral("SELECT 1 FROM CJENICI_STAVKE_CIJENA WHERE SIFRA_CJENIKA = ? AND SIFRA_ARTIKLA = ?"),
                   { cjenik, artikal })
               .isValid())
        rabat = db.scalar(rowOf, { 0, 0 });
    else
        rabat = db.scalar(rowOf,
            { cjenik, db.scalar(QStringLiteral("SELECT GRUPA_A FROM ARTIKLI WHERE SIFRA = ?"), { artikal }) });
    return rabat.isValid() ? rabat.toDouble() : RabatKupca(db, kupac).value_or(0);
}

} // namespace velto::stock
