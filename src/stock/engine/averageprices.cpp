#include "stock/engine/averageprices.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/database.h"
#include "db/error.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/repricing.h"
#include "stock/engine/stocklots.h"

#include <QList>
#include <QSqlQuery>

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>
#include <optional>

namespace velto::stock {

namespace {

const QString sellingPriceDiffers
    = QStringLiteral("Ovu stavku nije moguće promijeniti jer se mijenja prodajna cijena po primkama.");

struct Receipt
{
    QString skladisnaMetoda;
    int brojPrimke;
    int rbrTk;
    double kolicina;
    double nabavnaCijena;
    double cijena;
};

RepricingStatement receiptsStatement(int skladiste, int godina, int sifraArtikla)
{
    return { QStringLiteral(
                 "SELECT p.SkladisnaMetoda, p.\"BROJ PRIMKE\", p.RBR_TK, s.KOLICINA, s.NABAVNA_CIJENA, s.CIJENA "
                 "FROM STAVKE_PRIMKI s JOIN PRIMKE p ON p.SKLADISTE = s.SKLADISTE AND p.GODINA = s.GODINA "
                 "AND p.\"BROJ PRIMKE\" = s.BROJ_PRIMKE "
                 "WHERE s.SKLADISTE = ? AND s.GODINA = ? AND s.SIFRA = ? AND s.TIP_STAVKE = 'ART' "
                 "ORDER BY p.RBR_TK"),
        { skladiste, godina, sifraArtikla } };
}

RepricingStatement movementsStatement(int skladiste, int godina, int sifraArtikla)
{
    return { QStringLiteral("SELECT RBR, SUM(COALESCE(\"KOLIČINA IZLAZ\", 0) - COALESCE(\"KOLIČINA ULAZ\", 0)) "
                            "FROM KARTICA_ARTIKLA WHERE SKLADISTE = ? AND GODINA = ? AND ARTIKAL = ? GROUP BY RBR"),
        { skladiste, godina, sifraArtikla } };
}

// The goods cancelled invoices and specifikacije of the article's lot 0
// brought back, at the ordinal of their cancellation, with the ordinal of
// the document they had left on.
RepricingStatement returnsStatement(int skladiste, int godina, int sifraArtikla)
{
    return {
        QStringLiteral(
            "SELECT h.STORNO_RBR_TK, h.RBR_TK, SUM(l.KOLICINA) FROM STAVKE_RACUNA l JOIN RACUNI h "
            "ON h.SKLADISTE = l.SKLADISTE AND h.IRA = l.IRA AND h.GODINA = l.GODINA "
            "AND h.\"BROJ RACUNA\" = l.BROJ_RACUNA "
            "WHERE l.SKLADISTE = ? AND l.GODINA = ? AND l.SIFRA = ? AND l.BROJ_PRIMKE = 0 AND l.TIP_STAVKE = 'ART' "
            "AND h.STORNO <> 0 AND h.SKIDA <> 0 GROUP BY h.STORNO_RBR_TK, h.RBR_TK "
            "UNION ALL SELECT h.STORNO_RBR_TK, h.RBR_TK, SUM(l.KOLICINA) FROM STAVKE_SPECIFIKACIJA l "
            "JOIN SPECIFIKACIJE h ON h.SKLADISTE = l.SKLADISTE AND h.GODINA = l.GODINA "
            "AND h.BROJ_SPECIFIKACIJE = l.BROJ_SPECIFIKACIJE "
            "WHERE l.SKLADISTE = ? AND l.GODINA = ? AND l.SIFRA_ARTIKLA = ? AND l.BROJ_PRIMKE = 0 "
            "AND h.STORNO <> 0 GROUP BY h.STORNO_RBR_TK, h.RBR_TK"),
        { skladiste, godina, sifraArtikla, skladiste, godina, sifraArtikla }
    };
}

// The selling prices that price changes gave the article's lot 0, by
// their trade-book ordinal. The levelling of an invoice, a till receipt, a
// delivery note or a specifikacija re-priced only the goods that left with
// it: the lot kept its price.
RepricingStatement lotPriceChangesStatement(int skladiste, int godina, int sifraArtikla)
{
    return { QStringLiteral("SELECT h.RBR_TK, s.NOVA_CIJENA FROM STAVKE_IZMJENA_CIJENA s JOIN IZMJENE_CIJENA h "
                            "ON h.SKLADISTE = s.SKLADISTE AND h.GODINA = s.GODINA "
                            "AND h.BROJ_IZMJENE_CIJENA = s.BROJ_IZMJENE_CIJENA "
                            "WHERE s.SKLADISTE = ? AND s.GODINA = ? AND s.ARTIKAL = ? AND s.BROJ_PRIMKE = 0 "
                            "AND h.BROJ_SPECIFIKACIJE = 0 AND h.BROJ_RACUNA = 0 AND NOT EXISTS (SELECT 1 "
                            "FROM OTPREMNICE o WHERE o.SKLADISTE = h.SKLADISTE AND o.GODINA = h.GODINA "
                            "AND o.IZMJENA_CIJENA = h.BROJ_IZMJENE_CIJENA)"),
        { skladiste, godina, sifraArtikla } };
}

RepricingStatement lotQuantityStatement(int skladiste, int godina, int sifraArtikla)
{
    return { QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 "
                            "AND SIFRA_ARTIKLA = ?"),
        { skladiste, godina, sifraArtikla } };
}

QList<Receipt> receiptsOfArticle(db::Database &db, int skladiste, int godina, int sifraArtikla)
{
    const RepricingStatement s = receiptsStatement(skladiste, godina, sifraArtikla);
    QSqlQuery q = db.exec(s.sql, s.values);
    QList<Receipt> receipts;
    while (q.next())
        receipts.append({ q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toDouble(),
            q.value(4).toDouble(), q.value(5).toDouble() });
    return receipts;
}

// The article's movements of the year by trade-book ordinal: goods out less
// goods in. Read once for the whole walk.
std::map<int, double> movementsOfArticle(db::Database &db, int skladiste, int godina, int sifraArtikla)
{
    const RepricingStatement s = movementsStatement(skladiste, godina, sifraArtikla);
    QSqlQuery q = db.exec(s.sql, s.values);
    std::map<int, double> movements;
    while (q.next())
        movements[q.value(0).toInt()] += q.value(1).toDouble();
    return movements;
}

std::map<int, double> lotPriceChanges(db::Database &db, int skladiste, int godina, int sifraArtikla)
{
    const RepricingStatement s = lotPriceChangesStatement(skladiste, godina, sifraArtikla);
    QSqlQuery q = db.exec(s.sql, s.values);
    std::map<int, double> prices;
    while (q.next())
        prices[q.value(0).toInt()] = q.value(1).toDouble();
    return prices;
}

// Goods back on the lot from a cancellation: they come in at the price
// the document they left on was given.
struct Return
{
    int rbr;
    int rbrIzlaza;
    double kolicina;
};

QList<Return> returnsOfArticle(db::Database &db, int skladiste, int godina, int sifraArtikla)
{
    const RepricingStatement s = returnsStatement(skladiste, godina, sifraArtikla);
    QSqlQuery q = db.exec(s.sql, s.values);
    QList<Return> returns;
    while (q.next())
        returns.append({ q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble() });
    std::sort(returns.begin(), returns.end(), [](const Return &a, const Return &b) { return a.rbr < b.rbr; });
    return returns;
}

// The goods that left strictly between two ordinals; none when no movement
// lies there.
std::optional<double> movedBetween(const std::map<int, double> &movements, int after, int before)
{
    std::optional<double> sum;
    for (auto it = movements.upper_bound(after); it != movements.end() && it->first < before; ++it)
        sum = core::sumQuantities(sum.value_or(0), it->second);
    return sum;
}

// The price a refusal names, as its message declines it.
struct PriceSide
{
    QString nominative;
    QString dative;
};

const PriceSide purchaseSide { QStringLiteral("Nabavna"), QStringLiteral("nabavnoj") };
const PriceSide sellingSide { QStringLiteral("Prodajna"), QStringLiteral("prodajnoj") };

QString priceText(double price)
{
    return core::formatNumber(core::round10(price), QString());
}

// The weighted average of the running price over the running stock and a
// receipt's price over its quantity; a receipt that brings the stock to 0
// leaves the price as it was. It must then come at that price, as the
// posting of such a receipt demands: at another one its goods would leave
// a value on a lot that holds nothing, and the lot and the article card
// would part. A line of no goods carries no value.
double weighted(db::Database &db, const Receipt &r, int sifraArtikla, const PriceSide &side, double running,
    double stock, double price)
{
    const double quantity = r.kolicina;
    if (const double total = core::sumQuantities(quantity, stock); core::round10(total) != 0)
        return (price * quantity + running * stock) / total;
    if (core::round10(quantity) != 0 && !core::samePrice(price, running))
        throw Error(QStringLiteral("%1 cijena artikla '%2' na zalihi (%3) ne bi bila ista %4 cijeni na primci broj %5 "
                                   "(%6), a zbroj količina je nula. Promjena nije dozvoljena.")
                        .arg(side.nominative, nazivArtiklaPoSifri(db, sifraArtikla), priceText(running), side.dative)
                        .arg(r.brojPrimke)
                        .arg(priceText(price)));
    return running;
}

// The documents before the change took the lot's selling price of their
// moment, which the walk gives them again; where it gives another (a line
// added to an earlier note gave the lot a new average after they had
// left), they follow it, so that the lot's price and the book agree. Sold
// goods there kept a price of their own and refuse nothing. A stretch the
// change falls in is split at it; the change's own ordinal is a
// receipt's, which no stretch carries to.
QList<PriceStretch> sellingFrom(const QList<PriceStretch> &stretches, int promjenaNakonRbr)
{
    if (promjenaNakonRbr <= 0)
        return stretches;
    const auto before = [](PriceStretch s) {
        s.prijePromjene = true;
        return s;
    };
    QList<PriceStretch> carried;
    for (const PriceStretch &s : stretches) {
        if (s.doRbr <= promjenaNakonRbr + 1) {
            carried.append(before(s));
        } else if (s.odRbr < promjenaNakonRbr) {
            carried.append(before({ s.odRbr, promjenaNakonRbr, s.nabavnaCijena, s.prodajnaCijena }));
            carried.append({ promjenaNakonRbr, s.doRbr, s.nabavnaCijena, s.prodajnaCijena });
        } else {
            carried.append(s);
        }
    }
    return carried;
}

} // namespace

void PreracunajCijeneArtikla(db::Database &db, int skladiste, int godina, int sifraArtikla,
    bool prodajnaCijenaPromijenjena, int promjenaNakonRbr)
{
    const QList<Receipt> receipts = receiptsOfArticle(db, skladiste, godina, sifraArtikla);
    if (receipts.isEmpty())
        return;
    std::map<int, double> movements = movementsOfArticle(db, skladiste, godina, sifraArtikla);
    // A return comes in as a receipt does, at the price its goods left at;
    // its movement is no goods out.
    const QList<Return> returns = returnsOfArticle(db, skladiste, godina, sifraArtikla);
    for (const Return &back : returns)
        movements[back.rbr] = core::sumQuantities(movements[back.rbr], back.kolicina);
    // A price change set the lot's selling price from its ordinal on: the
    // documents after it took that price, and the next receipt averaged
    // with it.
    const std::map<int, double> priceChanges
        = prodajnaCijenaPromijenjena ? lotPriceChanges(db, skladiste, godina, sifraArtikla) : std::map<int, double> {};

    // Receipts and returns in the order of the book.
    struct Arrival
    {
        const Receipt *receipt;
        const Return *back;
        int rbr() const { return receipt ? receipt->rbrTk : back->rbr; }
    };
    QList<Arrival> arrivals;
    for (const Receipt &r : receipts)
        arrivals.append({ &r, nullptr });
    for (const Return &back : returns)
        arrivals.append({ nullptr, &back });
    std::stable_sort(
        arrivals.begin(), arrivals.end(), [](const Arrival &a, const Arrival &b) { return a.rbr() < b.rbr(); });

    // Summed as the postings sum the lot: what large movements leave of it
    // is the decimal they make, not the arithmetic's remainder, which would
    // weigh the price of the crumb.
    double stock = 0;
    double nabavna = receipts.first().nabavnaCijena;
    double prodajna = receipts.first().cijena;
    // The walk starts after row 1: a movement there never counts before
    // the first receipt.
    int previous = 1;
    QList<PriceStretch> stretches;
    const auto priceAt = [&](int rbr) {
        for (const PriceStretch &stretch : stretches)
            if (stretch.odRbr <= rbr && rbr < stretch.doRbr)
                return stretch.nabavnaCijena;
        return nabavna;
    };
    for (qsizetype i = 0; i < arrivals.size(); ++i) {
        const int at = arrivals[i].rbr();
        const int next = i + 1 < arrivals.size() ? arrivals[i + 1].rbr() : INT_MAX;
        if (const std::optional<double> moved = movedBetween(movements, previous, at))
            stock = core::sumQuantities(stock, -*moved);
        // Goods that moved before the first receipt kept the prices they
        // left at, which no receipt gives them: the walk, which values the
        // stock at its average, would part the lot from the card.
        if (i == 0 && core::round10(stock) != 0)
            throw Error(QStringLiteral("Artikal '%1' izlazio bi sa skladišta prije prve primke u godini. "
                                       "Promjena nije dozvoljena.")
                            .arg(nazivArtiklaPoSifri(db, sifraArtikla)));
        if (const Return *back = arrivals[i].back) {
            const Receipt asReceipt { QString(), 0, back->rbr, back->kolicina, priceAt(back->rbrIzlaza), prodajna };
            nabavna = weighted(db, asReceipt, sifraArtikla, purchaseSide, nabavna, stock, asReceipt.nabavnaCijena);
            stock = core::sumQuantities(stock, back->kolicina);
        } else {
            const Receipt &r = *arrivals[i].receipt;
            nabavna = weighted(db, r, sifraArtikla, purchaseSide, nabavna, stock, r.nabavnaCijena);
            if (prodajnaCijenaPromijenjena) {
                if (r.skladisnaMetoda == metodaProsjecnaCijena)
                    prodajna = weighted(db, r, sifraArtikla, sellingSide, prodajna, stock, r.cijena);
                else if (r.skladisnaMetoda == metodaZadnjaCijena) {
                    if (!core::samePrice(r.cijena, prodajna))
                        throw Error(sellingPriceDiffers);
                    prodajna = r.cijena;
                }
            }
            stock = core::sumQuantities(stock, r.kolicina);
        }
        const auto selling
            = [&] { return prodajnaCijenaPromijenjena ? std::optional<double>(prodajna) : std::nullopt; };
        int from = at;
        for (auto it = priceChanges.upper_bound(at); it != priceChanges.end() && it->first < next; ++it) {
            stretches.append({ from, it->first, nabavna, selling() });
            prodajna = it->second;
            from = it->first;
        }
        stretches.append({ from, next, nabavna, selling() });
        previous = at;
    }
    // The reads above do not change with the prices, so the stretches are
    // carried once the walk has priced them all.
    PrenesiCijeneRazdobljima(db, skladiste, godina, sifraArtikla, sellingFrom(stretches, promjenaNakonRbr));

    // The walk's stock and the lot's quantity agree to ten decimals but
    // were summed in another order. A crumb left of large movements may
    // carry a large value, at a price whose last digits are then cents: the
    // lot's price is that value over what it holds.
    const RepricingStatement held = lotQuantityStatement(skladiste, godina, sifraArtikla);
    const double naLotu = db.scalar(held.sql, held.values).toDouble();
    if (core::round10(naLotu) != 0 && core::samePrice(naLotu, stock) && !core::unchanged(stock, naLotu))
        nabavna = nabavna * stock / naLotu;

    const QVariantList lot { skladiste, godina, sifraArtikla };
    db.exec(QStringLiteral("UPDATE NABAVE SET \"NABAVNA CIJENA\" = ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
        QVariantList { nabavna } + lot);
    if (prodajnaCijenaPromijenjena)
        db.exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = ? "
                               "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
            QVariantList { prodajna } + lot);
}

QList<RepricingStatement> averagePriceStatements()
{
    return { receiptsStatement(1, 2026, 7), movementsStatement(1, 2026, 7), returnsStatement(1, 2026, 7),
        lotPriceChangesStatement(1, 2026, 7), lotQuantityStatement(1, 2026, 7) };
}

} // namespace velto::stock
