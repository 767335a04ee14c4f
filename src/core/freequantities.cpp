#include "core/freequantities.h"

#include "db/database.h"
#include "db/detaillinks.h"
#include "db/transaction.h"

#include <QSqlQuery>

namespace velto::core {

namespace {

// The stock warehouse whose lots a line of warehouse S.SKLADISTE holds
// (W: its row of SKLADISTA).
const QString lotWarehouse
    = QStringLiteral("(CASE WHEN W.SKLADISTE_ZALIHA > 0 THEN W.SKLADISTE_ZALIHA ELSE S.SKLADISTE END)");

// A lot's key among the lines that hold it, in the order of HeldLot.
const QString lineOfTheLot = QStringLiteral(" AND %1 = ? AND S.GODINA = ? AND S.BROJ_PRIMKE = ? AND S.SIFRA = ?");

QVariantList keyOf(const HeldLot &lot)
{
    return { lot.skladiste, lot.godina, lot.brojPrimke, lot.sifraArtikla };
}

// The warehouse whose lot a posted receipt's line (S, of receipt R, its
// book K) holds until the day's end: its own, where the posting brought
// the goods over, unless the book takes nothing off stock and nothing came
// over; then the stock warehouse's, where the till held them.
const QString heldWarehouse = QStringLiteral("(CASE WHEN K.SKIDA <> 0 THEN S.SKLADISTE ELSE %1 END)").arg(lotWarehouse);

// The article lines of the header and line tables' posted receipts that
// still owe their lots, with the warehouse whose lot each holds.
QString owingLines(const QString &receipts, const QString &lines, const QString &waiting)
{
    return QStringLiteral("FROM %1 R CROSS JOIN %2 S LEFT JOIN SKLADISTA W ON W.SIFRA = S.SKLADISTE "
                          "LEFT JOIN KNJIGE_IRA K ON K.SIFRA = R.IRA "
                          "WHERE S.SKLADISTE = R.SKLADISTE AND S.IRA = R.IRA AND S.GODINA = R.GODINA "
                          "AND S.BROJ_RACUNA = R.\"BROJ RACUNA\" AND %3 AND S.TIP_STAVKE = 'ART'")
        .arg(receipts, lines, waiting);
}

// Receipts waiting for the deferred deduction, and the detailed ones for
// the summing, with what `each` is to do with the owing lines' statement.
template<typename Each> void forWaitingReceipts(db::Database &db, Each each)
{
    each(owingLines(
        QStringLiteral("RACUNI"), QStringLiteral("STAVKE_RACUNA"), QStringLiteral("R.NAKNADNO_SKIDANJE <> 0")));
    if (db::detailTablesAttached(db))
        each(owingLines(QStringLiteral("RACUNI_DETALJNO"), QStringLiteral("STAVKE_RACUNA_DETALJNO"),
            QStringLiteral("R.SUMARNI = 0")));
}

// The goods that posted receipts still owe their lots, per lot (of one lot
// when `only` names it): held since the till entered them, they leave the
// lot's quantity on hand only at the end of the day, and the free quantity
// is already down by them. The few waiting receipts lead (CROSS JOIN keeps
// that order in a file), never the lines of the year.
void keepWhatReceiptsOwe(db::Database &db, const QString &owing, const HeldLot *only)
{
    QSqlQuery owed = db.select(QStringLiteral("SELECT %1, S.GODINA, S.BROJ_PRIMKE, S.SIFRA, SUM(S.KOLICINA) %2%3 "
                                              "GROUP BY %1, S.GODINA, S.BROJ_PRIMKE, S.SIFRA")
                                   .arg(heldWarehouse, owing, only ? lineOfTheLot.arg(heldWarehouse) : QString()),
        only ? keyOf(*only) : QVariantList());
    QList<QVariantList> lots;
    while (owed.next())
        lots << QVariantList { owed.value(4), owed.value(0), owed.value(1), owed.value(2), owed.value(3) };
    for (const QVariantList &lot : lots)
        db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = KOLICINA_PRIVREMENO - ? WHERE SKLADISTE = ? "
                               "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            lot);
}

// Sets the free quantity of every lot, or of the one `only` names, the
// sales lines of code `leftOut` counting as gone when it is not 0.
void recompute(db::Database &db, const HeldLot *only, int leftOut = 0)
{
    QVariantList values;
    if (leftOut != 0)
        values << leftOut;
    if (only)
        values << keyOf(*only);
    db.exec(freeQuantityRecount(only != nullptr, leftOut != 0), values);
    forWaitingReceipts(db, [&](const QString &owing) { keepWhatReceiptsOwe(db, owing, only); });
}

} // namespace

QString freeQuantityRecount(bool oneLot, bool leavingOut)
{
    return QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = KOLICINA - COALESCE(("
                          "SELECT SUM(S.KOLICINA) FROM STAVKE_RACUNA_PRIVREMENO S "
                          "LEFT JOIN SKLADISTA W ON W.SIFRA = S.SKLADISTE "
                          "WHERE S.TIP_STAVKE = 'ART' AND ")
        + (leavingOut ? QStringLiteral("S.Multiuser_sifra <> ? AND ") : QString()) + lotWarehouse
        + QStringLiteral(
            " = NABAVE.SKLADISTE "
            "AND S.GODINA = NABAVE.GODINA AND S.BROJ_PRIMKE = NABAVE.BROJ_PRIMKE "
            "AND S.SIFRA = NABAVE.SIFRA_ARTIKLA), 0)"
            // Lines of write-offs and stock removals hold the lot they name.
            " - COALESCE((SELECT SUM(R.KOLICINA) FROM STAVKE_RASHODA_PRIVREMENO R WHERE R.SKLADISTE = NABAVE.SKLADISTE "
            "AND R.GODINA = NABAVE.GODINA AND R.BROJ_PRIMKE = NABAVE.BROJ_PRIMKE "
            "AND R.SIFRA_ARTIKLA = NABAVE.SIFRA_ARTIKLA), 0)"
            " - COALESCE((SELECT SUM(O.KOLICINA) FROM STAVKE_ODJAVA_PRIVREMENO O WHERE O.SKLADISTE = NABAVE.SKLADISTE "
            "AND O.GODINA = NABAVE.GODINA AND O.BROJ_PRIMKE = NABAVE.BROJ_PRIMKE "
            "AND O.SIFRA_ARTIKLA = NABAVE.SIFRA_ARTIKLA), 0)"
            // So do the lines of new transfers.
            " - COALESCE((SELECT SUM(T.KOLICINA) FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO T "
            "WHERE T.SKLADISTE = NABAVE.SKLADISTE AND T.GODINA = NABAVE.GODINA AND T.BROJ_PRIMKE = NABAVE.BROJ_PRIMKE "
            "AND T.SIFRA_ARTIKLA = NABAVE.SIFRA_ARTIKLA), 0)")
        + (oneLot ? QStringLiteral(" WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?")
                  : QString());
}

void resetFreeQuantities(db::Database &db)
{
    db::Transaction transaction(db);
    recompute(db, nullptr);
    transaction.commit();
}

void resetFreeQuantities(db::Database &db, const QList<HeldLot> &lots)
{
    resetFreeQuantitiesWithout(db, lots, 0);
}

void resetFreeQuantitiesWithout(db::Database &db, const QList<HeldLot> &lots, int multiuser)
{
    db::Transaction transaction(db);
    for (const HeldLot &lot : lots)
        recompute(db, &lot, multiuser);
    transaction.commit();
}

QList<HeldLot> lotsALineMayHold(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal)
{
    const QVariant zaliha = db.scalar(
        QStringLiteral("SELECT SKLADISTE_ZALIHA FROM SKLADISTA WHERE SIFRA = ? AND SKLADISTE_ZALIHA > 0"), { skladiste });
    QList<HeldLot> lots { { skladiste, godina, brojPrimke, artikal } };
    if (zaliha.isValid() && zaliha.toInt() != skladiste)
        lots << HeldLot { zaliha.toInt(), godina, brojPrimke, artikal };
    return lots;
}

QList<HeldLot> lotsHeldBy(db::Database &db, const QList<int> &codes)
{
    if (codes.isEmpty())
        return {};
    const QString among = QStringList(codes.size(), QStringLiteral("?")).join(u',');
    QVariantList values;
    for (int code : codes)
        values << code;
    QSqlQuery held = db.select(
        QStringLiteral("SELECT DISTINCT %1, S.GODINA, S.BROJ_PRIMKE, S.SIFRA FROM STAVKE_RACUNA_PRIVREMENO S "
                       "LEFT JOIN SKLADISTA W ON W.SIFRA = S.SKLADISTE "
                       "WHERE S.TIP_STAVKE = 'ART' AND S.Multiuser_sifra IN (%2) "
                       "UNION SELECT SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA FROM STAVKE_RASHODA_PRIVREMENO "
                       "WHERE Multiuser_sifra IN (%2) "
                       "UNION SELECT SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA FROM STAVKE_ODJAVA_PRIVREMENO "
                       "WHERE Multiuser_sifra IN (%2) "
                       "UNION SELECT SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO "
                       "WHERE Multiuser_sifra IN (%2)")
            .arg(lotWarehouse, among),
        values + values + values + values);
    QList<HeldLot> lots;
    while (held.next())
        lots << HeldLot { held.value(0), held.value(1), held.value(2), held.value(3) };
    return lots;
}

double owedByWaitingReceipts(db::Database &db, int skladiste, int godina, int brojPrimke, int artikal)
{
    double owed = 0;
    forWaitingReceipts(db, [&](const QString &owing) {
        // Only the lot's own warehouse and those it stocks can owe it.
        owed += db.scalar(QStringLiteral("SELECT COALESCE(SUM(S.KOLICINA), 0) %1 AND (R.SKLADISTE = ? "
                                         "OR R.SKLADISTE IN (SELECT SIFRA FROM SKLADISTA WHERE SKLADISTE_ZALIHA = ?)) "
                                         "AND R.GODINA = ? AND S.BROJ_PRIMKE = ? AND S.SIFRA = ? AND %2 = ?")
                              .arg(owing, heldWarehouse),
                      { skladiste, skladiste, godina, brojPrimke, artikal, skladiste })
                    .toDouble();
    });
    return owed;
}

} // namespace velto::core
