/*
 * Takes quantities off the lots in NABAVE, a lot being one article on one receipt of a warehouse
 * and year. holdOnLot() changes only the provisional quantity, while the two deducting functions
 * share deductFromLot() and change the quantity in stock.
 */
#include "stock/lotdeduction.h"

#include "core/money.h"
#include "db/database.h"
#include "db/error.h"

#include <QSqlQuery>

#include <optional>

namespace velto::stock {

// A negative quantity releases a hold: with 5 free, -2 gives 7.
void holdOnLot(db::Database &db, int skladiste, int godina, int lot, int artikal, double kolicina)
{
    // Summed here rather than in SQL, so that 5 less 4,9 leaves 0,1.
    const QVariant slobodno = db.scalar(QStringLiteral("SELECT COALESCE(KOLICINA_PRIVREMENO, 0) FROM NABAVE "
                                                       "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                                       "AND SIFRA_ARTIKLA = ?"),
        { skladiste, godina, lot, artikal });
    // COALESCE turns a stored NULL into 0, so an invalid value means that no such lot exists, and
    // nothing is held.
    if (!slobodno.isValid())
        return;
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { core::sumQuantities(slobodno.toDouble(), -kolicina), skladiste, godina, lot, artikal });
}

QString nazivArtiklaPoSifri(db::Database &db, int artikal)
{
    return db.scalar(QStringLiteral("SELECT NAZIV FROM ARTIKLI WHERE SIFRA = ?"), { artikal }).toString();
}

namespace {

// Every check comes before the update, so a throw leaves the lot unchanged. With 10 in stock,
// taking 4 writes 6, while taking 11 throws.
void deductFromLot(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, double kolicina,
    std::optional<double> prodajnaCijena)
{
    QSqlQuery lot = db.select(QStringLiteral("SELECT KOLICINA, \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? "
                                             "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { skladiste, godina, brojPrimke, artikal });
    if (!lot.next())
        throw Error(QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal ")
            + nazivArtiklaPoSifri(db, artikal));
    const double naZalihi = lot.value(0).toDouble();
    if (!core::coversQuantity(naZalihi, kolicina))
        throw Error(QStringLiteral("Nedovoljna količina artikla ") + nazivArtiklaPoSifri(db, artikal));
    if (prodajnaCijena && !core::samePrice(lot.value(1).toDouble(), *prodajnaCijena))
        throw Error(QStringLiteral("Promijenjena je cijena artikla ") + nazivArtiklaPoSifri(db, artikal));
    // Ends the read before the same row is updated; both columns must have been used by now.
    lot.finish();
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ? WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                           "AND SIFRA_ARTIKLA = ?"),
        { core::sumQuantities(naZalihi, -kolicina), skladiste, godina, brojPrimke, artikal });
}

} // namespace

void skiniSLota(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, double kolicina)
{
    // Without a price to compare, a lot whose price has changed since is still accepted.
    deductFromLot(db, skladiste, godina, brojPrimke, artikal, kolicina, std::nullopt);
}

void skiniSLotaPoCijeni(
    db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, double kolicina, double prodajnaCijena)
{
    deductFromLot(db, skladiste, godina, brojPrimke, artikal, kolicina, prodajnaCijena);
}

} // namespace velto::stock
