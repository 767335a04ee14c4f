/*
 * Gathers from the database what an article line needs before figures are typed, and holds the
 * small rules around it. UcitajArtikal is the centre: it reads the article, settles condition and
 * tax rate through LineConditions, then finds a lot with lotArtikla and prices it for the
 * customer. The rate must be settled before the price with tax is worked out. The remaining
 * functions pick a first lot, resolve a typed code or barcode, and weigh a quantity against stock
 * limits. Nothing here writes to the database.
 */
#include "sales/lines/articleline.h"

#include "core/taxedprices.h"
#include "sales/lines/articlelinefigures.h"

#include "core/numberformat.h"
#include "core/retailprice.h"
#include "db/database.h"
#include "db/error.h"
#include "stock/articles/articlelookups.h"
#include "stock/articles/articles.h"
#include "stock/engine/customerprice.h"
#include "stock/engine/stockquantity.h"
#include "stock/engine/taxationtypes.h"

#include <QSqlQuery>

#include <limits>

namespace velto::sales {

namespace {

// The name has to match in full; of several conditions with one name the first row returned
// counts.
std::optional<LineCondition> uvjetPoNazivu(db::Database &db, const QString &naziv)
{
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT SIFRA, NAZIV, TIP_OPOREZIVANJA FROM UVJETI_PRODAJE WHERE NAZIV = ?"), { naziv });
    if (!q.next())
        return std::nullopt;
    return LineCondition { q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt() };
}

// The price of the chosen lot for the customer; the look-up's message is
// kept for the clerk and none is returned.
std::optional<double> priceFor(
    db::Database &db, const LineContext &c, int artikal, int lot, bool &uValuti, QStringList &poruke)
{
    try {
        return stock::CijenaArtiklaZaKupca(
            db, artikal, c.kupac, c.datum, lot, c.godinaCijene, c.skladiste, c.uvjetProdaje, uValuti);
    } catch (const Error &error) {
        // The caller chooses what stands in for the missing price: 0 on the chosen lot, the first
        // lot's own price on another.
        poruke << error.message();
        return std::nullopt;
    }
}

} // namespace

std::optional<LineLot> lotArtikla(db::Database &db, const LineContext &c, int artikal, std::optional<int> broj)
{
    // The values stand in the order of the question marks, so the lot number is appended together
    // with its condition below.
    QVariantList values { c.skladiste, c.godina, artikal };
    QString sql = QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                 "MALOPRODAJNA_MARZA FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                 "AND SIFRA_ARTIKLA = ?");
    if (broj) {
        sql += QStringLiteral(" AND BROJ_PRIMKE = ?");
        values << *broj;
    }
    // Without a number the ascending order decides: of lots 12, 7 and 9 it takes 7, even when 7
    // holds no goods.
    QSqlQuery q = db.exec(sql + QStringLiteral(" ORDER BY BROJ_PRIMKE LIMIT 1"), values);
    if (!q.next())
        return std::nullopt;
    return LineLot { q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
        q.value(4).toDouble() };
}

std::optional<LineCondition> uvjetProdaje(db::Database &db, int sifra)
{
    QSqlQuery q = db.exec(
        QStringLiteral("SELECT SIFRA, NAZIV, TIP_OPOREZIVANJA FROM UVJETI_PRODAJE WHERE SIFRA = ?"), { sifra });
    if (!q.next())
        return std::nullopt;
    return LineCondition { q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt() };
}

// Keeps pointers to both arguments, so the database and the context must outlive this object.
LineConditions::LineConditions(db::Database &db, const LineContext &c)
    : m_db(&db)
    , m_context(&c)
{ }

const LineCondition &LineConditions::of(bool neoporezivaGrupa)
{
    std::optional<LineCondition> &condition = neoporezivaGrupa ? m_untaxed : m_taxed;
    // The document's condition is searched by name, not by code. The fallback carries type 0 and
    // is stored like a found condition, so a missing name is not searched again either.
    if (!condition)
        condition = uvjetPoNazivu(*m_db, neoporezivaGrupa ? QStringLiteral("Neoporezivo") : m_context->nazivUvjeta)
                        .value_or(LineCondition { m_context->uvjetProdaje, m_context->nazivUvjeta, 0 });
    return *condition;
}

// Can only take the rate off, never put one on: the caller has to set a.stopaPoreza beforehand.
void uvjetIStopaStavke(LineConditions &conditions, bool neoporezivaGrupa, LoadedArticle &a)
{
    a.uvjet = conditions.of(neoporezivaGrupa);
    if (stock::taxesNothing(a.uvjet.tipOporezivanja))
        a.stopaPoreza = 0;
}

void uvjetIStopaStavke(db::Database &db, const LineContext &c, bool neoporezivaGrupa, LoadedArticle &a)
{
    LineConditions conditions(db, c);
    uvjetIStopaStavke(conditions, neoporezivaGrupa, a);
}

std::optional<LoadedArticle> UcitajArtikal(db::Database &db, const LineContext &c, int artikal, int lot)
{
    // The left joins keep an article that has no currency or no tax group; the joined fields are
    // then null.
    QSqlQuery article = db.exec(QStringLiteral("SELECT A.MIN_ZAL, A.REZERVIRANO, A.JED_M, A.CIJENA_U_VALUTI, "
                                                 "V.NAZIV, G.STOPA, G.NAZIV FROM ARTIKLI A "
                                                 "LEFT JOIN VALUTE V ON V.SIFRA = A.VALUTA "
                                                 "LEFT JOIN GRUPE_POREZA G ON G.SIFRA = A.GRUPA_P WHERE A.SIFRA = ?"),
        { artikal });
    if (!article.next())
        return std::nullopt;
    LoadedArticle a;
    // Currency pricing needs both a document whose prices may change and a warehouse that prices
    // from articles; otherwise the lots' prices apply.
    bool uValuti = !c.nemaIzmjene && c.cijeneIzArtikala;
    if (c.nemaIzmjene && c.cijeneIzArtikala)
        a.poruke << QStringLiteral("Na ovaj račun nema vezane izmjene cijena te će prodajna cijena biti iz "
                                   "kalkulacije a ne na osnovu tečaja i cijene u valuti.");
    if (!c.nemaIzmjene)
        a.rabat = stock::RabatArtiklaZaKupca(db, c.kupac, artikal);
    a.minimalnaZaliha = article.value(0).toDouble();
    a.rezerviranaKolicina = article.value(1).toDouble();
    a.jedinicaMjere = article.value(2).toString();
    a.cijenaUValuti = core::formatCurrency(article.value(3).toDouble()) + u' ' + article.value(4).toString();
    // An article without its tax group is taxed at no rate and keeps the
    // document's condition, never what the article loaded before had.
    const bool hasGroup = !article.value(5).isNull();
    a.stopaPoreza = article.value(5).toDouble();
    a.nazivGrupePoreza = article.value(6).toString();
    // A null rate also reads as 0, so hasGroup separates a group taxed at 0 from no group at all.
    // This call may zero the rate and so stands before the price with tax.
    uvjetIStopaStavke(db, c, hasGroup && a.stopaPoreza == 0, a);

    if (const std::optional<LineLot> chosen = lotArtikla(db, c, artikal, lot)) {
        a.lot = LoadedArticle::Lot::Chosen;
        a.nabavnaCijena = chosen->nabavnaCijena;
        a.cijena = priceFor(db, c, artikal, lot, uValuti, a.poruke).value_or(0);
        a.cijenaSPorezom = core::cijenaSPorezom(a.cijena, a.stopaPoreza);
        // A fraction, not a percentage: purchase price 80 and price 100 give 1 − 0.8 = 0.2. It
        // turns negative below cost, and a price of 0 would divide by zero.
        if (a.cijena != 0)
            a.maxRabat = 1 - a.nabavnaCijena / a.cijena;
        a.kolicinaLota = chosen->kolicina;
    } else if (const std::optional<LineLot> first = lotArtikla(db, c, artikal, std::nullopt)) {
        // The price is still asked for the lot chosen; the first lot's own
        // price stands in when there is none.
        a.lot = LoadedArticle::Lot::Other;
        // On this branch the price with tax stays 0 and the highest discount stays empty, as both
        // belong to the chosen lot.
        a.nabavnaCijena = first->nabavnaCijena;
        a.cijena = priceFor(db, c, artikal, lot, uValuti, a.poruke)
                       .value_or(core::prodajnaCijenaLota(first->veleprodajnaCijena, first->marza,
                           c.uvjetProdaje == core::maloprodajniUvjetProdaje));
        a.kolicinaLota = first->kolicina;
    } else if (uValuti) {
        // No lot: a currency price is the only one there is.
        a.cijena = priceFor(db, c, artikal, lot, uValuti, a.poruke).value_or(0);
    }
    a.zalihaArtikla = stock::KolicinaNaSkladistu(db, c.skladiste, c.godina, artikal);
    return a;
}

// Relies on the order of the list: with lot 3 empty and lots 5 and 8 holding goods it gives 5;
// with all three empty it gives 3.
std::optional<int> pocetniLot(const QList<stock::LotArtikla> &lotovi)
{
    for (const stock::LotArtikla &lot : lotovi)
        if (lot.drziRobu)
            return lot.broj;
    if (lotovi.isEmpty())
        return std::nullopt;
    return lotovi.first().broj;
}

std::optional<int> pocetniLot(db::Database &db, int skladiste, int godina, int artikal, bool svi)
{
    return pocetniLot(lotoviArtiklaSaZalihom(db, skladiste, godina, artikal, svi));
}

std::optional<int> artikalPoSifriIliBarkodu(db::Database &db, const QString &bound, const QString &text)
{
    bool number = false;
    const qlonglong code = bound.trimmed().toLongLong(&number);
    // The range is tested before narrowing to int: a 13-digit barcode exceeds 2147483647 and goes
    // straight to the barcode search, instead of being cut down to some other article's code.
    if (number && code > std::numeric_limits<int>::min() && code < std::numeric_limits<int>::max()
        && db.scalar(QStringLiteral("SELECT 1 FROM ARTIKLI WHERE SIFRA = ?"), { int(code) }).isValid())
        return int(code);
    const QVariant byBarcode = stock::nadjiArtikal(db, stock::StupacArtikla::Barkod, text);
    if (!byBarcode.isValid())
        return std::nullopt;
    return byBarcode.toInt();
}

double kolicinaNaDokumentu(db::Database &db, int skladiste, int godina, int artikal, int multiuser)
{
    // Sums over all lots of the article, and COALESCE turns the null sum of no rows into 0.
    return db
        .scalar(QStringLiteral("SELECT COALESCE(SUM(KOLICINA), 0) FROM STAVKE_RACUNA_PRIVREMENO "
                               "WHERE Multiuser_sifra = ? AND SKLADISTE = ? AND GODINA = ? "
                               "AND TIP_STAVKE = 'ART' AND SIFRA = ?"),
            { multiuser, skladiste, godina, artikal })
        .toDouble();
}

QStringList upozorenjaZalihe(const StockLimits &l, const QString &artikal, double kolicina)
{
    QStringList upozorenja;
    if (kolicina == 0)
        return upozorenja;
    // Stock 10 with 4 on the document and 3 more leaves 3: below a minimum of 5, so a warning, but
    // not below a reserved 2. Landing exactly on a limit gives no warning.
    const double ostaje = l.zalihaArtikla - (l.naDokumentu + kolicina);
    const auto upozorenje = [&](const char *ispod, double granica) {
        // All arguments go into one arg call, so a percent sign with a digit in an article's name
        // is not taken for a place marker.
        return QStringLiteral("Količina artikla %1 će pasti na %2 %3 šta je ispod %4 od %5 %3.")
            .arg(artikal, core::formatNumber(ostaje, QString()), l.jedinicaMjere, QString::fromUtf8(ispod),
                core::formatNumber(granica, QString()));
    };
    if (ostaje < l.minimalnaZaliha)
        upozorenja << upozorenje("minimalne zalihe", l.minimalnaZaliha);
    if (ostaje < l.rezerviranaKolicina)
        upozorenja << upozorenje("rezervirane količine", l.rezerviranaKolicina);
    return upozorenja;
}

} // namespace velto::sales
