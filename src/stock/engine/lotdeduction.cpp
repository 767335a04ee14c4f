/*
 * Keeps the two quantities of a lot's row in NABAVE: KOLICINA, the goods on hand, and
 * KOLICINA_PRIVREMENO, the part no open line holds. A hold changes the free quantity only.
 * skiniSLota and its two variants share deductFromLot, which tests the lot, lowers the goods on
 * hand and, when asked, the free quantity with them. Giving holds back adds nothing to the free
 * quantity here but has it counted again.
 */
#include "stock/engine/lotdeduction.h"

#include "core/freequantities.h"
#include "core/money.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"

#include <QSqlQuery>

#include <optional>

namespace velto::stock {

void holdOnLot(db::Database &db, int skladiste, int godina, int lot, int artikal, double kolicina)
{
    // The hold is read and written again: under the company's write lock,
    // so that another instance's hold in between is not lost.
    if (!db.inTransaction()) {
        // The function calls itself inside the transaction and then takes the path below. The read
        // lies within the repeated block, so a rerun starts from the quantity as it then stands.
        db::rerunOnConflict([&] {
            db::Transaction transaction(db);
            holdOnLot(db, skladiste, godina, lot, artikal, kolicina);
            transaction.commit();
        });
        return;
    }
    const QVariantList key { skladiste, godina, lot, artikal };
    const QVariant held = db.scalar(QStringLiteral("SELECT COALESCE(KOLICINA_PRIVREMENO, 0) FROM NABAVE "
                                                   "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                                   "AND SIFRA_ARTIKLA = ?"),
        key);
    // A NULL quantity was read as 0, so an invalid value means that there is no such lot. For a
    // lot that exists, 10 free and a hold of 3 give 7, and a hold of -3 then brings back the 10.
    if (!held.isValid())
        return;
    // Summed as decimals: near a million the plain difference is a last
    // digit off, and a hold given back would not leave the lot as it was.
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = ? WHERE SKLADISTE = ? AND GODINA = ? "
                           "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        QVariantList { core::sumQuantities(held.toDouble(), -kolicina) } + key);
}

QString nazivArtiklaPoSifri(db::Database &db, int artikal)
{
    return db.scalar(QStringLiteral("SELECT NAZIV FROM ARTIKLI WHERE SIFRA = ?"), { artikal }).toString();
}

namespace {

// `free`: the goods leave the free quantity too (summed as decimals, as
// holdOnLot does), in the same write.
void deductFromLot(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, double kolicina,
    std::optional<double> prodajnaCijena, const QString &promijenjenaCijena = {}, bool free = false)
{
    QSqlQuery lot = db.select(QStringLiteral("SELECT KOLICINA, \"VELEPRODAJNA CIJENA\", COALESCE(KOLICINA_PRIVREMENO, 0) "
                                             "FROM NABAVE WHERE SKLADISTE = ? "
                                             "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { skladiste, godina, brojPrimke, artikal });
    if (!lot.next())
        throw Error(QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal ")
            + nazivArtiklaPoSifri(db, artikal));
    const double naZalihi = lot.value(0).toDouble();
    if (!core::coversQuantity(naZalihi, kolicina))
        throw Error(QStringLiteral("Nedovoljna količina artikla ") + nazivArtiklaPoSifri(db, artikal));
    // Tested after the quantity, so a lot that is both short and repriced is reported as short.
    // Without a given price the test is skipped.
    if (prodajnaCijena && !core::samePrice(lot.value(1).toDouble(), *prodajnaCijena))
        throw Error(promijenjenaCijena + nazivArtiklaPoSifri(db, artikal));
    const double slobodno = lot.value(2).toDouble();
    lot.finish();
    if (free) {
        db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ?, KOLICINA_PRIVREMENO = ? WHERE SKLADISTE = ? "
                               "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { core::sumQuantities(naZalihi, -kolicina), core::sumQuantities(slobodno, -kolicina), skladiste, godina,
                brojPrimke, artikal });
        return;
    }
    // Only the goods on hand fall, as a line's hold has already lowered the free quantity: a lot
    // with 10 on hand and 6 free, selling the 4 held, ends with 6 and 6. With `free`, 4 goods
    // nobody held leave 6 and 2.
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ? WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                           "AND SIFRA_ARTIKLA = ?"),
        { core::sumQuantities(naZalihi, -kolicina), skladiste, godina, brojPrimke, artikal });
}

} // namespace

void skiniSLota(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, double kolicina)
{
    deductFromLot(db, skladiste, godina, brojPrimke, artikal, kolicina, std::nullopt);
}

void skiniSLotaPoCijeni(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal, double kolicina,
    double prodajnaCijena, const QString &promijenjenaCijena)
{
    deductFromLot(db, skladiste, godina, brojPrimke, artikal, kolicina, prodajnaCijena, promijenjenaCijena);
}

void skiniSLotaISlobodnePoCijeni(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal,
    double kolicina, double prodajnaCijena, const QString &promijenjenaCijena)
{
    deductFromLot(db, skladiste, godina, brojPrimke, artikal, kolicina, prodajnaCijena, promijenjenaCijena, true);
}

// Call it once the line is already removed or reduced, since a line still in place is counted as
// holding.
void giveBackHold(db::Database &db, int skladiste, int godina, int lot, int artikal)
{
    core::resetFreeQuantities(db, { core::HeldLot { skladiste, godina, lot, artikal } });
}

void releaseHolds(db::Database &db, int multiuser)
{
    core::giveBackHoldsOf(db, { QStringLiteral("STAVKE_RACUNA_PRIVREMENO") }, { multiuser });
}

} // namespace velto::stock
