#include "sales/lines/compositeline.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "production/billkeeping.h"
#include "sales/lines/componentline.h"
#include "stock/engine/lotdeduction.h"

#include <QSqlQuery>

#include <algorithm>

namespace velto::sales {

namespace {

struct ComponentLot
{
    double nabavnaCijena = 0;
    double veleprodajnaCijena = 0;
    int brojPrimke = 0;
    double kolicina = 0; // what the line takes of it
};

[[noreturn]] void refuseShort(db::Database &db, const SastavniDio &dio)
{
    throw Error(QStringLiteral("Nedovoljna količina artikla ") + stock::nazivArtiklaPoSifri(db, dio.artikal));
}

// The first lot that gives the component's need; from stock only one that
// holds it and has it free of what open documents hold (under "FIFO" one
// that has any of it free, as the line goes off the lots in order).
ComponentLot lotOf(db::Database &db, const ComponentStock &stock, const SastavniDio &dio, double potrebno)
{
    const double need = stock.fifo ? 0 : core::round10(potrebno);
    QSqlQuery q = db.select(QStringLiteral("SELECT \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", BROJ_PRIMKE FROM NABAVE "
                                           "WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ? "
                                           "AND (? = 0 OR (KOLICINA >= ? AND KOLICINA_PRIVREMENO >= ? "
                                           "AND KOLICINA > 0 AND KOLICINA_PRIVREMENO > 0)) "
                                           "ORDER BY BROJ_PRIMKE LIMIT 1"),
        { stock.skladiste, stock.godina, dio.artikal, stock.izZalihe ? 1 : 0, need, need });
    if (!q.next())
        refuseShort(db, dio);
    return { q.value(0).toDouble(), q.value(1).toDouble(), stock.fifo ? q.value(2).toInt() : 0, potrebno };
}

// The lots the component's line of `potrebno` goes off. The one-lot
// methods and a document that takes nothing from stock: the first lot.
// Under "FIFO" from stock: each lot's free quantity in turn, lowest note
// first, until the line is covered; lots that together lack it refuse it.
QList<ComponentLot> lotsOf(db::Database &db, const ComponentStock &stock, const SastavniDio &dio, double potrebno)
{
    if (!stock.fifo || !stock.izZalihe)
        return { lotOf(db, stock, dio, potrebno) };
    QSqlQuery q = db.select(QStringLiteral("SELECT \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", BROJ_PRIMKE, "
                                           "KOLICINA, KOLICINA_PRIVREMENO FROM NABAVE "
                                           "WHERE SKLADISTE = ? AND GODINA = ? AND SIFRA_ARTIKLA = ? "
                                           "AND KOLICINA > 0 AND KOLICINA_PRIVREMENO > 0 ORDER BY BROJ_PRIMKE"),
        { stock.skladiste, stock.godina, dio.artikal });
    QList<ComponentLot> lots;
    double remaining = potrebno;
    while (core::round10(remaining) > 0 && q.next()) {
        const double free = std::min(q.value(3).toDouble(), q.value(4).toDouble());
        const double taken = std::min(free, remaining);
        lots.append({ q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toInt(), taken });
        remaining = core::sumQuantities(remaining, -taken);
    }
    if (core::round10(remaining) > 0)
        refuseShort(db, dio);
    return lots;
}

} // namespace

SastavniDio dodaniSastavniDio(db::Database &db, const QVariant &artikal, const QString &kolicina)
{
    const int sifra = production::odabraniArtikal(db, artikal, QStringLiteral("Nije izabran artikal !"));
    const double koliko = core::requireNumber(kolicina);
    // A component of no quantity or less would give goods back.
    if (core::round10(koliko) <= 0)
        throw Error(QStringLiteral("Količina sastavnog dijela mora biti veća od nule."));
    QSqlQuery q = db.select(QStringLiteral("SELECT NAZIV, OPIS FROM ARTIKLI WHERE SIFRA = ?"), { sifra });
    q.next();
    return { sifra, q.value(0).toString(), q.value(1).toString(), koliko, std::nullopt, std::nullopt };
}

QList<SastavniDio> UcitajSastavneDijelove(db::Database &db, int artikal, const ComponentStock &stock)
{
    const QVariant bill = db.scalar(QStringLiteral("SELECT SIFRA_SASTAVNICE FROM SASTAVNICE WHERE SIFRA_ARTIKLA = ? "
                                                   "ORDER BY SIFRA_SASTAVNICE LIMIT 1"),
        { artikal });
    if (bill.isNull())
        throw Error(QStringLiteral("Artikal '%1' nema sastavnicu.").arg(stock::nazivArtiklaPoSifri(db, artikal)));
    QSqlQuery q = db.select(QStringLiteral("SELECT A.SIFRA, A.NAZIV, A.OPIS, P.KOLICINA FROM STAVKE_SASTAVNICA P "
                                           "INNER JOIN ARTIKLI A ON A.SIFRA = P.SIFRA_DIJELA "
                                           "WHERE P.SIFRA_SASTAVNICE = ? ORDER BY ")
            + db::croatianOrder(QStringLiteral("A.NAZIV")),
        { bill });
    QList<SastavniDio> dijelovi;
    while (q.next())
        dijelovi.append({ q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toDouble(),
            std::nullopt, std::nullopt });
    const ComponentStock anyLot { stock.skladiste, stock.godina, false };
    for (SastavniDio &dio : dijelovi) {
        try {
            const ComponentLot lot = lotOf(db, anyLot, dio, dio.kolicina);
            dio.nabavnaVrijednost = dio.kolicina * lot.nabavnaCijena;
            dio.prodajnaVrijednost = dio.kolicina * lot.veleprodajnaCijena;
        } catch (const Error &) {
            // A part never received here is still a part; it has no values.
        }
    }
    return dijelovi;
}

QString cijenaSlozenogUValuti(db::Database &db, int artikal)
{
    QSqlQuery q = db.select(QStringLiteral("SELECT A.CIJENA_U_VALUTI, V.NAZIV FROM ARTIKLI A "
                                           "LEFT JOIN VALUTE V ON V.SIFRA = A.VALUTA WHERE A.SIFRA = ?"),
        { artikal });
    if (!q.next())
        throw Error(QStringLiteral("Artikal %1 ne postoji.").arg(artikal));
    return core::formatCurrency(q.value(0).toDouble()) + u' ' + q.value(1).toString();
}

double CijenaPoDijelovima(db::Database &db, const QList<SastavniDio> &dijelovi, const ComponentStock &stock)
{
    double cijena = 0;
    for (const SastavniDio &dio : dijelovi)
        cijena += dio.kolicina * lotOf(db, stock, dio, dio.kolicina).veleprodajnaCijena;
    return cijena;
}

void UpisiSlozeniArtikal(db::Database &db, const stock::DocumentLines &document, const LineContext &context,
    const QList<SastavniDio> &dijelovi, double kolicina, double cijena, const ComponentStock &stock,
    int skladisteZaliha)
{
    if (core::round10(kolicina) <= 0)
        throw Error(QStringLiteral("Količina složenog artikla mora biti veća od nule."));
    if (dijelovi.isEmpty())
        throw Error(QStringLiteral("Složeni artikal nema nijednog sastavnog dijela."));
    const double poDijelovima = CijenaPoDijelovima(db, dijelovi, stock);
    const bool scaled = core::round10(cijena) != core::round10(poDijelovima);
    // Components without a price cannot carry a price of their own.
    if (scaled && core::round10(poDijelovima) == 0)
        throw Error(QStringLiteral("Cijena se ne može raspodijeliti na sastavne dijelove bez cijene."));
    db::Transaction transaction(db);
    LineConditions conditions(db, context);
    for (const SastavniDio &dio : dijelovi) {
        // The lots must give the whole line, not only one article's share.
        const QList<ComponentLot> lots = lotsOf(db, stock, dio, kolicina * dio.kolicina);
        // The price shown is the price charged: every lot of the component
        // sells at the first lot's price, as CijenaPoDijelovima priced it;
        // only the purchase price is each lot's own.
        const double prodajna = lots.first().veleprodajnaCijena;
        const double p = scaled ? prodajna * (cijena / poDijelovima) : prodajna;
        for (const ComponentLot &lot : lots)
            upisiSastavniDioUTransakciji(db, document, conditions,
                { dio.artikal, lot.kolicina, lot.nabavnaCijena, p, lot.brojPrimke }, skladisteZaliha);
    }
    transaction.commit();
}

} // namespace velto::sales
