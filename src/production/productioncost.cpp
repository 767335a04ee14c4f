/*
 * Prices one unit of a composite article by reading its first bill, valuing each part from the
 * purchase lots of one warehouse and year, and dividing the sum by the quantity made. The function
 * cost drives this: billParts supplies the parts, and partValue walks the lots of each, less what
 * an open work order holds. The code only runs queries that read, so no lot is reduced between one
 * part and the next. Failures leave under one common title, except DioBezZalihe, which keeps its
 * own type so that callers can still ask for the part's name.
 */
#include "production/productioncost.h"

#include "core/money.h"
#include "core/postingerror.h"
#include "db/croatian.h"
#include "db/database.h"
#include "stock/engine/lotdeduction.h"

#include <QList>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace velto::production {

namespace {

struct BillPart
{
    int sifra = 0;
    QString naziv;
    double kolicina = 0;
    // A null must survive the reading as a null: turned into 0 it would look like a named lot and
    // partValue would search for lot 0.
    QVariant brojPrimke; // Null: any lot may give it
};

struct CostLot
{
    int brojPrimke = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
};

// Marked noreturn because partValue ends in this call and has no value to return there.
[[noreturn]] void partShort(const BillPart &part)
{
    throw DioBezZalihe(part.naziv);
}

// The parts of the article's first bill; an article may carry two. A
// service made of work alone has a bill of cost lines and no parts.
QList<BillPart> billParts(db::Database &db, int sifraArtikla)
{
    // The order makes the choice stable: of two bills the one with the lower code is used each
    // time.
    const QVariant bill = db.scalar(QStringLiteral("SELECT SIFRA_SASTAVNICE FROM SASTAVNICE WHERE SIFRA_ARTIKLA = ? "
                                                   "ORDER BY SIFRA_SASTAVNICE LIMIT 1"),
        { sifraArtikla });
    if (bill.isNull())
        throw Error(QStringLiteral("Artikal '%1' nema sastavnicu i nemože se napraviti automatski radni nalog.")
                        .arg(stock::nazivArtiklaPoSifri(db, sifraArtikla)));
    QSqlQuery q = db.exec(QStringLiteral("SELECT A.SIFRA, A.NAZIV, P.KOLICINA, P.BROJ_PRIMKE FROM STAVKE_SASTAVNICA P "
                                         "INNER JOIN ARTIKLI A ON A.SIFRA = P.SIFRA_DIJELA "
                                         "WHERE P.SIFRA_SASTAVNICE = ? ORDER BY ")
            + db::croatianOrder(QStringLiteral("A.NAZIV")),
        { bill });
    QList<BillPart> parts;
    while (q.next())
        parts.append({ q.value(0).toInt(), q.value(1).toString(), q.value(2).toDouble(),
            q.value(3).isNull() ? QVariant() : QVariant(q.value(3).toInt()) });
    return parts;
}

QList<CostLot> candidateLots(db::Database &db, int skladiste, int godina, int sifraArtikla)
{
    // Lot number order decides which lot is used up first and which one gives the price when stock
    // is not looked at.
    QSqlQuery q
        = db.exec(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, \"NABAVNA CIJENA\" FROM NABAVE "
                                 "WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ? ORDER BY BROJ_PRIMKE"),
            { skladiste, godina, sifraArtikla });
    QList<CostLot> lots;
    while (q.next())
        lots.append({ q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble() });
    return lots;
}

// What the open work order of the code holds of the lot.
double heldByWorkOrder(db::Database &db, const NacinProizvodneCijene &nacin, int sifraArtikla, int brojPrimke)
{
    if (!nacin.multiuserRadnogNaloga)
        return 0;
    return db
        .scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM STAVKE_RADNIH_NALOGA_PRIVREMENO WHERE SIFRA_ARTIKLA = ? "
                               "AND BROJ_PRIMKE = ? AND Multiuser_sifra = ?"),
            { sifraArtikla, brojPrimke, *nacin.multiuserRadnogNaloga })
        .toDouble();
}

// The purchase value of what the part needs, taken from stock as the
// explosion into the work order takes it, so that both agree on which lots
// give it.
double partValue(
    db::Database &db, const BillPart &part, double need, int skladiste, int godina, const NacinProizvodneCijene &nacin)
{
    const QList<CostLot> lots = candidateLots(db, skladiste, godina, part.sifra);
    const auto available = [&](const CostLot &lot) {
        return core::sumQuantities(lot.kolicina, -heldByWorkOrder(db, nacin, part.sifra, lot.brojPrimke));
    };
    if (!part.brojPrimke.isNull()) {
        for (const CostLot &lot : lots) {
            if (lot.brojPrimke != part.brojPrimke.toInt())
                continue;
            if (!nacin.izZalihe)
                return need * lot.nabavnaCijena;
            // The whole lot is tested, not what the order leaves of it. With 10 in the lot, 4 held
            // and a need of 8, the test passes and min(8, 6) = 6 units are priced.
            if (!core::coversQuantity(lot.kolicina, need))
                break;
            return std::min(need, available(lot)) * lot.nabavnaCijena;
        }
        partShort(part);
    }
    if (!nacin.izZalihe) {
        if (lots.isEmpty())
            partShort(part);
        return need * lots.first().nabavnaCijena;
    }
    // Need 10 from lots of 4 at 2.00 and 20 at 3.00: the first adds 8.00 and leaves a need of 6,
    // the second covers it, and the result is 8.00 + 18.00 = 26.00.
    double value = 0;
    for (const CostLot &lot : lots) {
        if (core::round10(lot.kolicina) == 0)
            continue;
        const double free = available(lot);
        if (core::coversQuantity(free, need))
            return value + need * lot.nabavnaCijena;
        // A negative lot goes through here too: -2 at 5.00 lowers the value by 10.00 and raises
        // the need by 2.
        value += free * lot.nabavnaCijena;
        need = core::sumQuantities(need, -free);
    }
    partShort(part);
}

double cost(db::Database &db, int sifraArtikla, double kolicina, int skladisteRadnihNaloga, int godina,
    const NacinProizvodneCijene &nacin)
{
    // Read before the check for zero, so an article without a bill is refused even when nothing is
    // made.
    const QList<BillPart> parts = billParts(db, sifraArtikla);
    // Nothing made costs nothing per unit rather than a division by 0.
    if (core::round10(kolicina) == 0)
        return 0.0;
    double total = 0;
    for (const BillPart &part : parts)
        total += partValue(db, part, part.kolicina * kolicina, skladisteRadnihNaloga, godina, nacin);
    // A larger quantity can reach later lots, so the unit cost depends on it. Parts worth 26.00
    // for 5 units give 5.20.
    return total / kolicina;
}

} // namespace

// The base is built before the member, so the name is already in the message when it is moved.
DioBezZalihe::DioBezZalihe(QString naziv)
    : PostingError(izracunProizvodneCijene,
          QStringLiteral("Nije moguće izračunati proizvodnu cijenu. Nedovoljna količina artikla %1.").arg(naziv))
    , m_naziv(std::move(naziv))
{
}

double IzracunajProizvodnuCijenu(db::Database &db, int sifraArtikla, double kolicina, int skladisteRadnihNaloga,
    int godina, const NacinProizvodneCijene &nacin)
{
    // A short part leaves with its name, which a posting step would drop.
    try {
        return cost(db, sifraArtikla, kolicina, skladisteRadnihNaloga, godina, nacin);
    } catch (const DioBezZalihe &) {
        // The bare throw passes on the same object. Handlers are tried in order, so this one has
        // to stay ahead of the general one.
        throw;
    } catch (const Error &e) {
        throw core::PostingError(izracunProizvodneCijene, e.message(), e.detail());
    }
}

double ZavisniTroskoviSastavnice(db::Database &db, int sifraArtikla)
{
    // Unlike the material cost, which follows one bill, this sums the cost lines of every bill the
    // article has.
    return core::postingStep(zavisniTroskoviProizvoda, [&] {
        return db
            .scalar(QStringLiteral("SELECT SUM(T.VRIJEDNOST) FROM STAVKE_SASTAVNICA_TROSKOVI T INNER JOIN SASTAVNICE S "
                                   "ON S.SIFRA_SASTAVNICE = T.SIFRA_SASTAVNICE WHERE S.SIFRA_ARTIKLA = ?"),
                { sifraArtikla })
            .toDouble();
    });
}

} // namespace velto::production
