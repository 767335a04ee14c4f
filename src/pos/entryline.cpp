/*
 * Gathers what the till shows for one article and how much of it may still be sold. podaciArtikla
 * reads the article, lets shownLot pick a lot, prices it and adds the tax, and the filled
 * EntryLine then formats its own labels. The StockLimit it carries goes back into
 * preostalaKolicina, which takes off what the receipt's lines already hold. Only an unknown
 * article ends the look-up early; without a lot, or when the price look-up throws, the price stays
 * 0 and the rest is still filled in.
 */
#include "pos/entryline.h"

#include "core/numberformat.h"
#include "core/retailprice.h"
#include "db/database.h"
#include "db/error.h"
#include "pos/taxtreatment.h"
#include "pos/tillstatements.h"
#include "stock/engine/customerprice.h"
#include "stock/engine/stockquantity.h"

#include <QSqlQuery>

namespace velto::pos {

namespace {

struct FoundLot
{
    int broj = 0;
    double kolicina = 0;
};

// The first lot of the article in the stock warehouse and year of a kind.
std::optional<FoundLot> firstLot(db::Database &db, const TillReceipt &receipt, int artikal, LotsOfArticle which,
    const QVariantList &values = {})
{
    // The statement's first three values are the same for every kind of look-up; what one kind
    // needs besides, such as the chosen lot's number, must follow them in the order of its
    // placeholders.
    QSqlQuery q = db.exec(
        upitNabavaArtikla(which), QVariantList { receipt.skladisteZaliha, receipt.godina, artikal } + values);
    if (!q.next())
        return std::nullopt;
    // Relies on every statement of upitNabavaArtikla selecting the lot's number first and its
    // quantity second.
    return FoundLot { q.value(0).toInt(), q.value(1).toDouble() };
}

// The lot whose stock the entry line shows: the chosen one in the lot-choice
// mode, else the first with stock; failing that (unless the lots are looked
// for only to be used up by automatic work orders) the article's first lot
// whatever its quantity.
std::optional<FoundLot> shownLot(db::Database &db, const TillReceipt &receipt, const TillSettings &settings,
    int artikal, int lot)
{
    std::optional<FoundLot> found = settings.lotChoice()
        ? firstLot(db, receipt, artikal, LotsOfArticle::Chosen, { lot })
        : firstLot(db, receipt, artikal, LotsOfArticle::FirstHeld);
    // In the lot-choice mode too, a chosen lot that is not found falls back to the article's first
    // lot, so the result can be another lot than the one asked for.
    if (!found && !settings.automatskiRadniNalozi)
        found = firstLot(db, receipt, artikal, LotsOfArticle::FirstAny);
    return found;
}

// The price of an article without a lot: its own price in the home
// currency; a price in another currency is not taken over.
double ownDomesticPrice(db::Database &db, const QVariant &valuta, double cijenaUValuti, QStringList &messages)
{
    // An article with no currency, or with a code that VALUTE does not know, gets the price 0
    // without a message; only a known foreign currency is reported.
    if (valuta.isNull())
        return 0;
    const QVariant naziv = db.scalar(QStringLiteral("SELECT NAZIV FROM VALUTE WHERE SIFRA = ?"), { valuta });
    if (!naziv.isValid())
        return 0;
    // Code 1 is the home currency, the only one whose amount is used as it stands.
    if (valuta.toInt() == 1)
        return cijenaUValuti;
    messages << QStringLiteral("Artikal ima cijenu u valuti : %1. Jedino cijena u domaćoj valuti se upisuje automatski.")
                    .arg(naziv.toString());
    return 0;
}

} // namespace

QString EntryLine::priceText() const
{
    // The deposit is added after tax: a price of 10 with a deposit of 0.50 shows as 10.50 with the
    // mark.
    if (ambalaza != 0)
        return core::formatCurrency(cijenaSPorezom + ambalaza) + QStringLiteral(" (AMB)");
    return core::formatCurrency(cijenaSPorezom);
}

QString EntryLine::stockText(const QString &formatBrojeva) const
{
    if (showsLot) {
        if (!lot)
            return QStringLiteral("Nema na zalihi");
        // The second number is the rest of the stock, not the total: a lot of 8 in a stock of 20
        // shows as 8 + 12.
        return QStringLiteral("%1 + %2 %3")
            .arg(core::formatNumber(kolicinaLota, formatBrojeva),
                core::formatNumber(zaliha - kolicinaLota, formatBrojeva), jedinicaMjere);
    }
    return QStringLiteral("%1 %2").arg(core::formatNumber(zaliha, formatBrojeva), jedinicaMjere);
}

EntryLine podaciArtikla(db::Database &db, const TillReceipt &receipt, const TillSettings &settings, int artikal,
    int lot, bool predloziRabat)
{
    EntryLine line;
    QSqlQuery article = db.exec(QStringLiteral("SELECT NAZIV, JED_M, GRUPA_P, VALUTA, CIJENA_U_VALUTI "
                                               "FROM ARTIKLI WHERE SIFRA = ?"),
        { artikal });
    if (!article.next())
        return line;
    line.found = true;
    line.naziv = article.value(0).toString();
    line.jedinicaMjere = article.value(1).toString();
    line.ambalaza = db.scalar(QStringLiteral("SELECT SUM(ARTIKLI_AMBALAZA.KOLICINA * AMBALAZA.CIJENA) "
                                             "FROM ARTIKLI_AMBALAZA INNER JOIN AMBALAZA "
                                             "ON ARTIKLI_AMBALAZA.AMBALAZA = AMBALAZA.SIFRA "
                                             "WHERE ARTIKLI_AMBALAZA.Artikal = ?"),
                          { artikal })
                      .toDouble();
    if (predloziRabat)
        line.predlozeniRabat = stock::RabatArtiklaZaKupca(db, receipt.kupac, artikal);

    // An article whose tax group is missing is shown untaxed.
    const double stopa
        = taxTreatment(db, article.value(2).toInt(), receipt.uvjetProdaje, false).value_or(TaxTreatment {}).stopa;

    double cijena = 0;
    if (const std::optional<FoundLot> found = shownLot(db, receipt, settings, artikal, lot)) {
        line.lot = found->broj;
        line.kolicinaLota = found->kolicina;
        bool cijenaUValuti = settings.cijeneIzArtikala;
        // A failed price look-up must not take the entry line down: cijena keeps its 0, the reason
        // goes to the cashier, and the lot found before stays shown.
        try {
            cijena = stock::CijenaArtiklaZaKupca(db, artikal, receipt.kupac, receipt.datum, found->broj,
                receipt.godina, receipt.skladisteZaliha, receipt.uvjetProdajeIzbor, cijenaUValuti);
        } catch (const Error &e) {
            line.messages << e.message();
        }
    } else if (settings.skladisteRadnihNaloga != 0) {
        cijena = ownDomesticPrice(db, article.value(3), article.value(4).toDouble(), line.messages);
    }
    line.cijenaSPorezom = core::cijenaZaNaplatu(cijena, stopa);

    line.zaliha = stock::KolicinaNaSkladistu(db, receipt.skladisteZaliha, receipt.godina, artikal);
    line.showsLot = settings.izborPrimke;
    // The cap is the lot's quantity only when lots are shown and one was found; otherwise it is
    // the whole stock, and the empty lot tells preostalaKolicina to count the lines of all lots.
    line.stockLimit = line.showsLot && line.lot ? StockLimit { artikal, line.lot, line.kolicinaLota }
                                                : StockLimit { artikal, std::nullopt, line.zaliha };
    return line;
}

double preostalaKolicina(db::Database &db, const TillReceipt &receipt, const StockLimit &limit)
{
    // What is subtracted must cover the same stock as the limit: the lines of the one lot, or
    // those of the whole warehouse and year.
    const QVariant held = limit.lot
        ? db.scalar(upitStavkeArtikla(), { receipt.multiuser, limit.artikal, *limit.lot })
        : db.scalar(upitKolicineNaLotovima(), { receipt.skladisteZaliha, receipt.godina, receipt.multiuser, limit.artikal });
    // No lines give 0 held, so the full limit remains. With a limit of 8 and lines holding 3 the
    // result is 5; it goes below 0 when the lines hold more than the limit.
    return limit.kolicina - held.toDouble();
}

} // namespace velto::pos
