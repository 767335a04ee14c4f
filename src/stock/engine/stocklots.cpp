#include "stock/engine/stocklots.h"

#include "core/freequantities.h"
#include "core/money.h"
#include "core/numberformat.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "stock/engine/automaticpricechange.h"

#include <QList>

#include <algorithm>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace velto::stock {

namespace {

// One article coming into the lots.
struct ReceivedGoods
{
    int skladiste = 0;
    int godina = 0;
    int brojPrimke = 0;
    int artikal = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double prodajnaCijena = 0;
    double marza = 0;
};

// A lot as it was before the goods came.
struct LotBeforeReceipt
{
    int brojPrimke = 0;
    double kolicina = 0;
    double nabavnaCijena = 0;
    double prodajnaCijena = 0;
    double privremeno = 0;
};

std::optional<LotBeforeReceipt> findReceivingLot(
    db::Database &db, int skladiste, int godina, int brojPrimke, int artikal)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT COALESCE(KOLICINA, 0), COALESCE(\"NABAVNA CIJENA\", 0), "
                                         "COALESCE(\"VELEPRODAJNA CIJENA\", 0), COALESCE(KOLICINA_PRIVREMENO, 0) "
                                         "FROM NABAVE WHERE SKLADISTE = ? "
                                         "AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { skladiste, godina, brojPrimke, artikal });
    if (!q.next())
        return std::nullopt;
    return LotBeforeReceipt { brojPrimke, q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(),
        q.value(3).toDouble() };
}

// What a posting asks once of each warehouse and year it makes lots in,
// not of every lot: whether receipts waiting for the day's end could owe
// its lots anything, and whether a count of it is begun. The posting holds
// the company's write lock, so neither changes under it on a file.
class NewLotGuards
{
public:
    struct Of
    {
        bool receiptsMayOwe = false;
        bool countsBegun = false;
    };

    const Of &of(db::Database &db, int skladiste, int godina)
    {
        const auto key = std::make_pair(skladiste, godina);
        auto found = m_of.find(key);
        if (found == m_of.end()) {
            const Of guards { core::receiptsMayOweLotsOf(db, skladiste, godina),
                db.exec(QStringLiteral("SELECT 1 FROM INVENTURE_PRIVREMENO WHERE SKLADISTE = ? AND GODINA = ? LIMIT 1"),
                      { skladiste, godina })
                    .next() };
            found = m_of.emplace(key, guards).first;
        }
        return found->second;
    }

private:
    std::map<std::pair<int, int>, Of> m_of;
};

// A new lot is free less what posted receipts waiting for the day's end
// owe it: their lines were entered before it was there, so held nothing.
void appendReceivingLot(db::Database &db, const ReceivedGoods &goods, int brojPrimke, NewLotGuards &guards)
{
    const NewLotGuards::Of &of = guards.of(db, goods.skladiste, goods.godina);
    const double owed = of.receiptsMayOwe
        ? core::owedByWaitingReceipts(db, goods.skladiste, goods.godina, brojPrimke, goods.artikal)
        : 0;
    const double slobodno = core::sumQuantities(goods.kolicina, -owed);
    db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                           "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        { goods.skladiste, goods.godina, brojPrimke, goods.artikal, goods.kolicina, slobodno, goods.nabavnaCijena,
            goods.prodajnaCijena, goods.marza });
    // Counts of the warehouse already begun do not count the new lot: it
    // takes a row numbered 0 in each, where it has none (a counted lot
    // that went and came back keeps its count).
    if (!of.countsBegun)
        return;
    db.exec(QStringLiteral("INSERT INTO STAVKE_INVENTURA_PRIVREMENO (SKLADISTE, GODINA, BROJ_INVENTURE, BROJ_PRIMKE, "
                           "SIFRA_ARTIKLA, Multiuser_sifra) SELECT C.SKLADISTE, C.GODINA, 0, CAST(? AS INTEGER), "
                           "CAST(? AS INTEGER), C.Multiuser_sifra FROM INVENTURE_PRIVREMENO C "
                           "WHERE C.SKLADISTE = ? AND C.GODINA = ? AND NOT EXISTS (SELECT 1 FROM "
                           "STAVKE_INVENTURA_PRIVREMENO P WHERE P.Multiuser_sifra = C.Multiuser_sifra "
                           "AND P.SKLADISTE = C.SKLADISTE AND P.GODINA = C.GODINA AND P.BROJ_INVENTURE IN (0, C.BROJ_INVENTURE) "
                           "AND P.BROJ_PRIMKE = ? AND P.SIFRA_ARTIKLA = ?)"),
        { brojPrimke, goods.artikal, goods.skladiste, goods.godina, brojPrimke, goods.artikal });
}

QString lotArticleName(db::Database &db, int artikal)
{
    return db.scalar(QStringLiteral("SELECT NAZIV FROM ARTIKLI WHERE SIFRA = ?"), { artikal }).toString();
}

// A price as the refusals write it.
QString refusalPriceText(double price)
{
    return core::formatNumber(core::round10(price), QString());
}

// A lot that the goods bring to zero keeps its prices: goods at another
// price would leave a value on it that no goods carry. `sellingToo`: a
// selling price other than the lot's is refused as well; where a price
// change carries the difference, the lot may take it.
void refuseZeroTotalAtOtherPrices(
    db::Database &db, const ReceivedGoods &goods, const LotBeforeReceipt &lot, bool sellingToo)
{
    if (!core::samePrice(goods.nabavnaCijena, lot.nabavnaCijena))
        throw Error(QStringLiteral("Nabavna cijena artikla '%1' na zalihi (%2) nije ista nabavnoj cijeni na stavci "
                                   "(%3) a zbroj količina je nula. Nije dozvoljeno knjiženje.")
                        .arg(lotArticleName(db, goods.artikal), refusalPriceText(lot.nabavnaCijena),
                            refusalPriceText(goods.nabavnaCijena)));
    if (sellingToo && !core::samePrice(goods.prodajnaCijena, lot.prodajnaCijena))
        throw Error(QStringLiteral("Prodajna cijena artikla '%1' na zalihi (%2) nije ista prodajnoj cijeni na "
                                   "stavci (%3) a zbroj količina je nula. Nije dozvoljeno knjiženje.")
                        .arg(lotArticleName(db, goods.artikal), refusalPriceText(lot.prodajnaCijena),
                            refusalPriceText(goods.prodajnaCijena)));
}

// When the single lot's selling price changes under "Zadnja cijena": the
// posting records the change before the lot takes the new price.
using OnLotPriceChange = std::function<void(const ReceivedGoods &, const LotBeforeReceipt &)>;

// The single lot of "Prosječna cijena" and "Zadnja cijena": made with the
// goods' prices, or its prices averaged (the selling price replaced under
// "Zadnja cijena"), the margin replaced and the quantity added.
// `changeNeedsStock`: only goods on hand make a price change.
// `zeroTotalKeepsSellingPrice`: goods that bring the lot to zero must not
// change its selling price either; else under "Zadnja cijena" the lot takes
// it, the price change carrying the difference.
void postIntoSingleLot(db::Database &db, const ReceivedGoods &goods, bool lastPrice, bool changeNeedsStock,
    bool zeroTotalKeepsSellingPrice, const OnLotPriceChange &priceChanged, NewLotGuards &guards)
{
    const std::optional<LotBeforeReceipt> lot = findReceivingLot(db, goods.skladiste, goods.godina, 0, goods.artikal);
    if (!lot) {
        appendReceivingLot(db, goods, 0, guards);
        return;
    }
    const double q = goods.kolicina;
    // A sum that the arithmetic leaves a hair off 0 is 0: no price is
    // divided by it.
    const double total = core::sumQuantities(lot->kolicina, q);
    double nabavna = lot->nabavnaCijena;
    double prodajna = lot->prodajnaCijena;
    if (total == 0) {
        refuseZeroTotalAtOtherPrices(db, goods, *lot, zeroTotalKeepsSellingPrice || !lastPrice);
        if (lastPrice)
            prodajna = goods.prodajnaCijena;
    } else {
        nabavna = (lot->kolicina * lot->nabavnaCijena + q * goods.nabavnaCijena) / total;
        prodajna = lastPrice ? goods.prodajnaCijena
                             : (lot->kolicina * lot->prodajnaCijena + q * goods.prodajnaCijena) / total;
    }
    if (lastPrice && !core::samePrice(goods.prodajnaCijena, lot->prodajnaCijena)
        && (!changeNeedsStock || core::round10(lot->kolicina) != 0))
        priceChanged(goods, *lot);
    // The free quantity is summed as the quantity on hand: near a million
    // the plain sum is a last digit off the decimal both should hold.
    db.exec(QStringLiteral("UPDATE NABAVE SET \"NABAVNA CIJENA\" = ?, \"VELEPRODAJNA CIJENA\" = ?, "
                           "MALOPRODAJNA_MARZA = ?, KOLICINA = ?, KOLICINA_PRIVREMENO = ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = 0 AND SIFRA_ARTIKLA = ?"),
        { nabavna, prodajna, goods.marza, total, core::sumQuantities(lot->privremeno, q), goods.skladiste,
            goods.godina, goods.artikal });
}

// Under "FIFO" the goods of a note are a lot of their own; a note holds an
// article once.
// `sought`: the posting has asked already, of all its lines at once.
void appendNoteLot(db::Database &db, const ReceivedGoods &goods, NewLotGuards &guards, bool sought = false)
{
    if (!sought && findReceivingLot(db, goods.skladiste, goods.godina, goods.brojPrimke, goods.artikal))
        throw Error(QStringLiteral("Ova stavka je već upisana."));
    appendReceivingLot(db, goods, goods.brojPrimke, guards);
}

// Whether some of the articles would come into a lot twice: twice among
// the lines, or into a lot that exists already, which one statement seeks
// for all the lines of the code along the lots' key.
bool noteLotsTaken(db::Database &db, int multiuser, const QList<ReceivedGoods> &items)
{
    std::set<std::tuple<int, int, int, int>> lots;
    for (const ReceivedGoods &goods : items)
        if (!lots.insert({ goods.skladiste, goods.godina, goods.brojPrimke, goods.artikal }).second)
            return true;
    return db.exec(QStringLiteral("SELECT 1 FROM STAVKE_PRIMKE_PRIVREMENO t JOIN NABAVE n ON n.SKLADISTE = t.SKLADISTE "
                                  "AND n.GODINA = t.GODINA AND n.BROJ_PRIMKE = t.BROJ_PRIMKE AND n.SIFRA_ARTIKLA = t.SIFRA "
                                  "WHERE t.Multiuser_sifra = ? AND t.TIP_STAVKE = 'ART' LIMIT 1"),
                 { multiuser })
        .next();
}

// A cancelling posting takes the goods back off the cancelled note's lot,
// which must still hold them.
void takeOffCancelledLot(db::Database &db, const ReceivedGoods &goods, int storniranaPrimka)
{
    const std::optional<LotBeforeReceipt> lot
        = findReceivingLot(db, goods.skladiste, goods.godina, storniranaPrimka, goods.artikal);
    const double onHand = lot ? lot->kolicina : 0;
    const double free = lot ? lot->privremeno : 0;
    if (!core::coversQuantity(onHand, -goods.kolicina))
        throw Error(
            QStringLiteral("Na zalihi primke broj %1 nema dovoljno artikla '%2' za storno: na zalihi je %3, "
                           "a stornira se %4.")
                .arg(storniranaPrimka)
                .arg(lotArticleName(db, goods.artikal), refusalPriceText(onHand), refusalPriceText(-goods.kolicina)));
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ?, KOLICINA_PRIVREMENO = ? "
                           "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
        { core::sumQuantities(onHand, goods.kolicina), core::sumQuantities(free, goods.kolicina), goods.skladiste,
            goods.godina, storniranaPrimka, goods.artikal });
}

QList<ReceivedGoods> receivingArticleItems(db::Database &db, int multiuser)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA, COALESCE(KOLICINA, 0), "
                                         "COALESCE(NABAVNA_CIJENA, 0), COALESCE(CIJENA, 0), "
                                         "COALESCE(MALOPRODAJNA_MARZA, 0) FROM STAVKE_PRIMKE_PRIVREMENO "
                                         "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART' "
                                         "ORDER BY SKLADISTE, GODINA, RBR_STAVKE"),
        { multiuser });
    QList<ReceivedGoods> items;
    while (q.next())
        items.append(ReceivedGoods { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
            q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toDouble() });
    return items;
}

} // namespace

void KnjiziNabave(db::Database &db, int multiuser, const QDate &datum, int godinaKnjizenja,
    const QString &skladisnaMetoda, int storniranaPrimka)
{
    core::postingStep(QStringLiteral("Greška kod knjiženja nabave"), [&] {
        const QList<ReceivedGoods> items = receivingArticleItems(db, multiuser);
        if (items.isEmpty())
            throw Error(QStringLiteral("Primka nema nijedne stavke artikla."));

        // One price change for the whole posting, made at its first lot.
        int brojIzmjene = 0;
        double vrijednostIzmjene = 0;
        const OnLotPriceChange priceChanged = [&](const ReceivedGoods &goods, const LotBeforeReceipt &lot) {
            if (brojIzmjene == 0) {
                brojIzmjene = startAutomaticPriceChange(db, goods.skladiste, godinaKnjizenja, goods.brojPrimke, datum);
                linkPriceChangeToNote(db, goods.skladiste, godinaKnjizenja, goods.brojPrimke, brojIzmjene);
            }
            const PriceChangeRow row { goods.skladiste, godinaKnjizenja, brojIzmjene, lot.brojPrimke, goods.artikal,
                lot.kolicina, lot.prodajnaCijena, goods.prodajnaCijena };
            appendPriceChangeRow(db, row);
            vrijednostIzmjene += row.value();
        };

        NewLotGuards guards;
        // Every line of an ordinary note makes a lot of its own: whether one
        // is taken is asked once. A cancelling note's negative lines take
        // theirs off the cancelled note's lots and the others ask each.
        const bool everyLineANewLot = skladisnaMetoda == metodaFifo && storniranaPrimka == 0;
        if (everyLineANewLot && noteLotsTaken(db, multiuser, items))
            throw Error(QStringLiteral("Ova stavka je već upisana."));
        // Where no waiting receipt may owe them and no count is begun, the
        // new lots are each free for all they hold: one statement makes them.
        if (everyLineANewLot && std::all_of(items.begin(), items.end(), [&](const ReceivedGoods &goods) {
                const NewLotGuards::Of &of = guards.of(db, goods.skladiste, goods.godina);
                return !of.receiptsMayOwe && !of.countsBegun;
            })) {
            db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                   "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA) "
                                   "SELECT SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA, COALESCE(KOLICINA, 0), "
                                   "COALESCE(KOLICINA, 0), COALESCE(NABAVNA_CIJENA, 0), COALESCE(CIJENA, 0), "
                                   "COALESCE(MALOPRODAJNA_MARZA, 0) FROM STAVKE_PRIMKE_PRIVREMENO "
                                   "WHERE Multiuser_sifra = ? AND TIP_STAVKE = 'ART'"),
                { multiuser });
            return;
        }
        for (const ReceivedGoods &goods : items) {
            if (skladisnaMetoda == metodaFifo) {
                if (storniranaPrimka != 0 && core::round10(goods.kolicina) < 0)
                    takeOffCancelledLot(db, goods, storniranaPrimka);
                else
                    appendNoteLot(db, goods, guards, everyLineANewLot);
            } else if (skladisnaMetoda == metodaProsjecnaCijena || skladisnaMetoda == metodaZadnjaCijena) {
                postIntoSingleLot(db, goods, skladisnaMetoda == metodaZadnjaCijena, true, true, priceChanged, guards);
            }
        }

        // The change follows the note in the trade book: no row came between
        // its header and this one.
        if (brojIzmjene != 0) {
            appendPriceChangeToBook(
                db, items.first().skladiste, godinaKnjizenja, brojIzmjene, datum, vrijednostIzmjene);
            fillPriceChangeTaxGroups(db);
        }
    });
}

double KnjiziNabavuArtikla(db::Database &db, int skladiste, int godina, int brojPrimke, int sifraArtikla,
    double kolicina, double nabavnaCijena, double prodajnaCijena, double maloprodajnaMarza, const QDate &datum,
    const QString &skladisnaMetoda)
{
    return core::postingStep(QStringLiteral("Greška kod upisa nove nabave artikla."), [&] {
        double marza = maloprodajnaMarza;
        {
            QSqlQuery article = db.exec(QStringLiteral("SELECT a.GRUPA_A, g.SIFRA, g.MALOPRODAJNA_MARZA FROM ARTIKLI a "
                                                       "LEFT JOIN GRUPE_A g ON g.SIFRA = a.GRUPA_A WHERE a.SIFRA = ?"),
                { sifraArtikla });
            if (!article.next())
                throw Error(QStringLiteral("Artikal šifre %1 ne postoji.").arg(sifraArtikla));
            if (marza == 0) {
                if (article.value(1).isNull())
                    throw Error(QStringLiteral("Grupa artikla šifre %1 ne postoji.").arg(article.value(0).toInt()));
                marza = article.value(2).toDouble();
            }
        }
        const QVariant izmjena = db.scalar(QStringLiteral("SELECT COALESCE(IZMJENA_CIJENA, 0) FROM PRIMKE "
                                                          "WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
            { skladiste, godina, brojPrimke });
        if (!izmjena.isValid() || izmjena.isNull())
            throw Error(QStringLiteral("Ne postoji proknjižena primka broj %1.").arg(brojPrimke));
        int brojIzmjene = izmjena.toInt();

        const ReceivedGoods goods { skladiste, godina, brojPrimke, sifraArtikla, kolicina, nabavnaCijena,
            prodajnaCijena, marza };
        // Every change of the note is a row of its one price change, whose
        // trade-book row carries the value of all its rows.
        const OnLotPriceChange priceChanged = [&](const ReceivedGoods &, const LotBeforeReceipt &lot) {
            const bool newChange = brojIzmjene == 0;
            if (newChange) {
                brojIzmjene = startAutomaticPriceChange(db, skladiste, godina, brojPrimke, datum);
                linkPriceChangeToNote(db, skladiste, godina, brojPrimke, brojIzmjene);
            }
            const PriceChangeRow row { skladiste, godina, brojIzmjene, lot.brojPrimke, sifraArtikla, lot.kolicina,
                lot.prodajnaCijena, prodajnaCijena };
            appendPriceChangeRow(db, row);
            if (newChange)
                appendPriceChangeToBook(db, skladiste, godina, brojIzmjene, datum, row.value());
            else
                addToPriceChangeInBook(db, skladiste, godina, brojIzmjene, row.value());
        };

        NewLotGuards guards;
        if (skladisnaMetoda == metodaFifo)
            appendNoteLot(db, goods, guards);
        else if (skladisnaMetoda == metodaProsjecnaCijena || skladisnaMetoda == metodaZadnjaCijena)
            postIntoSingleLot(db, goods, skladisnaMetoda == metodaZadnjaCijena, false, false, priceChanged, guards);
        return marza;
    });
}

void VratiStareCijeneIzmjene(db::Database &db, int skladiste, int godina, int brojIzmjeneCijena)
{
    core::postingStep(QStringLiteral("Greška kod vraćanja starih cijena izmjene cijena."), [&] {
        QSqlQuery rows = db.exec(QStringLiteral("SELECT BROJ_PRIMKE, ARTIKAL, COALESCE(STARA_CIJENA, 0) "
                                                "FROM STAVKE_IZMJENA_CIJENA WHERE SKLADISTE = ? AND GODINA = ? "
                                                "AND BROJ_IZMJENE_CIJENA = ?"),
            { skladiste, godina, brojIzmjeneCijena });
        QList<std::tuple<int, int, double>> oldPrices;
        while (rows.next())
            oldPrices.append({ rows.value(0).toInt(), rows.value(1).toInt(), rows.value(2).toDouble() });
        for (const auto &[brojPrimke, artikal, staraCijena] : oldPrices)
            db.exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = ? WHERE SKLADISTE = ? AND GODINA = ? "
                                   "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { staraCijena, skladiste, godina, brojPrimke, artikal });
    });
}

} // namespace velto::stock
