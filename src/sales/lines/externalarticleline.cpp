/*
 * Loads an article of another company's database for a sales line, prices it on a lot there, and
 * has the line's sales condition and rate settled with the company's own database.
 * UcitajVanjskiArtikal reads the article, then the condition, then the lot, because the price with
 * tax needs the rate already settled. Prices go through priceOf, which chooses between the
 * currency price and the lot's price. The other two functions work on a line's entry and figures:
 * one refuses a tax group the company does not know, the other sets the purchase figures.
 */
#include "sales/lines/externalarticleline.h"

#include "core/exchangerate.h"
#include "core/numberformat.h"
#include "core/retailprice.h"
#include "core/taxedprices.h"
#include "db/database.h"
#include "db/error.h"
#include "sales/lines/articlelinefigures.h"
#include "stock/engine/customerprice.h"
#include "stock/engine/stockquantity.h"

#include <QSqlQuery>

namespace velto::sales {

namespace {

// What pricing needs beyond the lot: the currency's code finds the rate, its name goes into
// messages and the shown currency price.
struct SourceArticle
{
    int valuta = 0;
    double cijenaUValuti = 0;
    QString oznakaValute;
};

// The price of a lot by the source's rule; a missing rate of the day is
// said and prices the line at 0.
double priceOf(db::Database &vanjska, const LineContext &c, const SourceArticle &a, const LineLot &lot, bool uValuti,
    const QDate &danas, QStringList &poruke)
{
    if (uValuti) {
        // The rate is looked up before the currency price is tested, so without a rate for the day
        // even an article with no currency price is priced at 0, with the message.
        const std::optional<double> tecaj = core::storedRate(vanjska, a.valuta, danas);
        if (!tecaj) {
            poruke << QStringLiteral("Nije nađen tečaj %1 za datum %2").arg(a.oznakaValute, core::formatDate(danas));
            return 0;
        }
        // A currency price of 0 counts as none and falls through to the lot's price. Otherwise a
        // price of 10 at a rate of 7.5 gives 75, and the lot's own price is not used.
        if (a.cijenaUValuti != 0)
            return *tecaj * a.cijenaUValuti;
    }
    return core::prodajnaCijenaLota(
        lot.veleprodajnaCijena, lot.marza, c.uvjetProdaje == core::maloprodajniUvjetProdaje);
}

} // namespace

LoadedArticle UcitajVanjskiArtikal(
    db::Database &vanjska, db::Database &firma, const LineContext &c, int artikal, int lot, const QDate &danas)
{
    // The outer joins keep the article's row when its currency or tax group is missing, so the
    // missing group can be reported with the article's name. Values are read by position below; a
    // change of the column order must be followed there.
    QSqlQuery article = vanjska.select(QStringLiteral("SELECT A.MIN_ZAL, A.REZERVIRANO, A.JED_M, A.CIJENA_U_VALUTI, "
                                                      "V.NAZIV, G.STOPA, G.NAZIV, A.VALUTA, A.NAZIV FROM ARTIKLI A "
                                                      "LEFT JOIN VALUTE V ON V.SIFRA = A.VALUTA "
                                                      "LEFT JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P "
                                                      "WHERE A.SIFRA = ?"),
        { artikal });
    if (!article.next())
        throw Error(QStringLiteral("Artikal nije pronađen u vanjskoj bazi podataka."));
    if (article.value(5).isNull())
        throw Error(
            QStringLiteral("Artikal %1 nema grupu poreza u vanjskoj bazi podataka.").arg(article.value(8).toString()));
    LoadedArticle a;
    const bool uValuti = !c.nemaIzmjene && c.cijeneIzArtikala;
    if (c.nemaIzmjene && c.cijeneIzArtikala)
        a.poruke << QStringLiteral("Na ovaj račun nema vezane izmjene cijena te će prodajna cijena biti iz "
                                   "kalkulacije a ne na osnovu tečaja i cijene u valuti.");
    if (!c.nemaIzmjene)
        a.rabat = stock::RabatKupca(vanjska, c.kupac).value_or(0);
    a.minimalnaZaliha = article.value(0).toDouble();
    a.rezerviranaKolicina = article.value(1).toDouble();
    a.jedinicaMjere = article.value(2).toString();
    // The values follow the order of the fields in SourceArticle: currency code, currency price,
    // currency name.
    const SourceArticle source { article.value(7).toInt(), article.value(3).toDouble(), article.value(4).toString() };
    a.stopaPoreza = article.value(5).toDouble();
    a.nazivGrupePoreza = article.value(6).toString();
    uvjetIStopaStavke(firma, c, a.stopaPoreza == 0, a);

    // Without the lot asked for, a second search names no lot. Its result fills price and quantity
    // but leaves the price with tax and the currency text at their defaults, and Lot::Other marks
    // the difference.
    if (const std::optional<LineLot> chosen = lotArtikla(vanjska, c, artikal, lot)) {
        a.lot = LoadedArticle::Lot::Chosen;
        a.cijena = priceOf(vanjska, c, source, *chosen, uValuti, danas, a.poruke);
        a.cijenaSPorezom = core::cijenaSPorezom(a.cijena, a.stopaPoreza);
        a.cijenaUValuti = core::formatCurrency(source.cijenaUValuti) + u' ' + source.oznakaValute;
        a.kolicinaLota = chosen->kolicina;
    } else if (const std::optional<LineLot> first = lotArtikla(vanjska, c, artikal, std::nullopt)) {
        a.lot = LoadedArticle::Lot::Other;
        a.cijena = priceOf(vanjska, c, source, *first, uValuti, danas, a.poruke);
        a.kolicinaLota = first->kolicina;
    }
    // Set after both branches, so it follows whichever lot gave the price; with no lot it takes
    // the price's initial value.
    a.nabavnaCijena = a.cijena;
    a.zalihaArtikla = stock::KolicinaNaSkladistu(vanjska, c.skladiste, c.godina, artikal);
    return a;
}

void provjeriGrupuPoreza(db::Database &firma, const ArticleLineEntry &entry)
{
    if (!firma.scalar(QStringLiteral("SELECT 1 FROM GRUPE_POREZA WHERE NAZIV = ?"), { entry.grupaPoreza }).isValid())
        throw Error(QStringLiteral("Grupa poreza %1 ne postoji u bazi podataka.").arg(entry.grupaPoreza));
}

LineFigures uzNabavnuCijenu(LineFigures f)
{
    // Works on the caller's copy. A price of 12.5 and a quantity of 4 give a purchase price of
    // 12.5 and a purchase value of 50.
    f.nabavnaCijena = f.cijena;
    f.nabavnaVrijednost = f.cijena * f.kolicina;
    return f;
}

} // namespace velto::sales
