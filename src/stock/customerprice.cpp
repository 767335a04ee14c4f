/*
 * Finds the price of an article for a customer and, as a separate lookup, the customer's discount
 * on it. The price is sought in a fixed order: a fixed price in the customer's price list, then
 * the article's own currency price, then the price of the given lot in NABAVE. The first that
 * applies is returned, and the first two are converted to the home currency at the rate of the
 * given date.
 */
#include "stock/customerprice.h"

#include "core/exchangerate.h"
#include "core/numberformat.h"
#include "core/postingerror.h"
#include "db/database.h"

#include <QSqlQuery>

namespace velto::stock {

namespace {

const QString priceStep = QStringLiteral("Greška kod traženja cijene artikla.");

// A price in a currency, in the home currency at the rate of the date. The
// home currency is worth 1 also on a day without a stored rate.
double inHomeCurrency(db::Database &db, double price, const QVariant &valuta, const QDate &datum)
{
    const int currency = valuta.toInt();
    // A stored rate is used for currency 1 too. An empty VALUTA becomes currency 0, which without
    // a stored rate ends in the error below.
    if (const std::optional<double> rate = core::storedRate(db, currency, datum))
        return price * *rate;
    if (currency == 1)
        return price;
    const QString naziv
        = db.scalar(QStringLiteral("SELECT NAZIV FROM VALUTE WHERE SIFRA = ?"), { currency }).toString();
    throw Error(QStringLiteral("Nije upisan tečaj '%1' za %2.").arg(naziv, core::formatDate(datum)));
}

// The lot's wholesale price, with its retail margin for the retail terms.
double lotPrice(db::Database &db, int artikal, int lot, int godina, int skladiste, int uvjetProdaje)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA FROM NABAVE "
                                         "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { skladiste, godina, lot, artikal });
    if (!q.next())
        throw Error(QStringLiteral("Nije pronađena cijena u tabeli NABAVE."));
    const double cijena = q.value(0).toDouble();
    // The margin is a percentage: a wholesale price of 80 with a margin of 25 gives 80 * 1.25 =
    // 100 when uvjetProdaje is 1, and 80 otherwise.
    return uvjetProdaje == 1 ? cijena * (q.value(1).toDouble() / 100 + 1) : cijena;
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
        const QVariant cjenik = db.scalar(QStringLiteral("SELECT Cjenik FROM PARTNERI WHERE SIFRA = ?"), { kupac });
        if (!cjenik.isNull()) {
            QSqlQuery discount = db.exec(QStringLiteral("SELECT CijenaValuta FROM CJENICI_STAVKE_RABATA "
                                                        "WHERE SIFRA_CJENIKA = ? AND SIFRA_GRUPE_ARTIKALA = ?"),
                { cjenik, article.value(0).toInt() });
            // Without a discount row for the article's group the caller's flag stands. It is set
            // before the fixed price is looked up, so the caller can get it back changed even when
            // a fixed price is returned and the flag played no part in it.
            if (discount.next())
                cijenaUValuti = discount.value(0).toInt() != 0;
            QSqlQuery fixed = db.exec(QStringLiteral("SELECT CIJENA, VALUTA FROM CJENICI_STAVKE_CIJENA "
                                                     "WHERE SIFRA_CJENIKA = ? AND SIFRA_ARTIKLA = ?"),
                { cjenik, artikal });
            if (fixed.next())
                return inHomeCurrency(db, fixed.value(0).toDouble(), fixed.value(1), datum);
        }
        const double currencyPrice = article.value(2).toDouble();
        // A currency price of 0 or NULL counts as none, and the lot's price is used although the
        // flag asks for currency.
        if (cijenaUValuti && currencyPrice != 0)
            return inHomeCurrency(db, currencyPrice, article.value(1), datum);
        return lotPrice(db, artikal, lot, godina, skladiste, uvjetProdaje);
    });
}

// A customer without a price list, or with a fixed price for the article in it, gets the discount
// row of list 0 and group 0; otherwise the row of the customer's list and the article's group
// counts. An unknown customer is treated as one without a list and with an own discount of 0.
double RabatArtiklaZaKupca(db::Database &db, int kupac, int artikal)
{
    QSqlQuery customer = db.exec(QStringLiteral("SELECT Cjenik, RABAT FROM PARTNERI WHERE SIFRA = ?"), { kupac });
    const bool found = customer.next();
    const QVariant cjenik = found ? customer.value(0) : QVariant();
    const double vlastiti = found ? customer.value(1).toDouble() : 0;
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
    // The fallback asks whether a row was found, not whether its discount is above 0: with an own
    // RABAT of 5, a stored row of 0 gives 0 and a missing row gives 5.
    return rabat.isValid() ? rabat.toDouble() : vlastiti;
}

} // namespace velto::stock
