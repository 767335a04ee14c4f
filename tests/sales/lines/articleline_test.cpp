/*
 * Follows an article line of a sales document from its look-up to the hold it puts on a lot.
 * UcitajArtikal gathers price, discount, tax and stock for an article and lot; entryOf() stands
 * for what the clerk then enters; novaStavka and spojenaStavka work out a new or enlarged line,
 * and UpisiStavkuRacunaPrivremeno stores it with its packaging and lowers the lot's
 * KOLICINA_PRIVREMENO. The tests share one article with three lots and a LineContext that they
 * alter between calls, so the order of statements within a test matters. The last ones check that
 * failed writes and returned holds leave the lot as it was.
 */
#include "core/numberformat.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/error.h"
#include "masterdata/partnerpricelists.h"
#include "sales/lines/articleline.h"
#include "sales/lines/articlelinewriter.h"
#include "sales/salesdocumentlines.h"
#include "sales/salesfixture.h"
#include "state/articlelists.h"
#include "stock/engine/lotdeduction.h"
#include "support/holdcases.h"

#include <QSqlQuery>

#include <tuple>

using namespace velto;
using sales::LoadedArticle;

namespace {

using test::pdv;
using test::neoporezivo;
// The article's price currency, with a code other than 1, the home currency's.
constexpr int pound = 2;

// A company with articles in lots of warehouse 1, 2026, customers with and
// without price lists, and the document's context.
class ArticleLine : public test::SalesFixture
{
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        db().exec(QStringLiteral("INSERT INTO VALUTE (SIFRA, NAZIV) VALUES (?, 'GBP')"), { pound });
        db().exec(QStringLiteral("INSERT INTO GRUPE_A (SIFRA, NAZIV) VALUES (7, 'Pića'), (8, 'Hrana')"));
        sok = article("Sok", pdv, 7);
        // A minimum of 2, a reserved quantity of 1 and a price of 12.50 in the foreign currency,
        // all read back by the stock and limits test.
        db().exec(QStringLiteral("UPDATE ARTIKLI SET MIN_ZAL = 2, REZERVIRANO = 1, JED_M = 'lit', VALUTA = ?, "
                                 "CIJENA_U_VALUTI = 12.5 WHERE SIFRA = ?"),
            { pound, sok });
        // Lot 3 has no goods but a free quantity of 50, so the article's stock must come out as 4
        // + 8 = 12 and a sum over all free quantities would show. Purchase price, wholesale price
        // and margin differ between lots 3, 5 and 8 in at least one figure, which reveals whose
        // values were loaded.
        lot(sok, 3, 0, 50, 80, 100, 20);
        lot(sok, 5, 4, 4, 70, 90, 10);
        lot(sok, 8, 8, 8, 75, 95, 10);
        // An empty QVariant is bound as NULL: this customer has a discount of 4 and no price list.
        kupac = customer("Kupac", 4, QVariant());
        context.skladiste = skladiste;
        context.godina = godina;
        context.godinaCijene = godina;
        context.kupac = kupac;
        context.datum = QDate(2026, 3, 2);
        // The home currency's rate of the day, as the daily rate check
        // stores it when the warehouse is chosen.
        db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, '2026-03-02', 1)"));
        // The starting condition is wholesale; the first test replaces it for each of its cases.
        context.uvjetProdaje = 2;
        context.nazivUvjeta = QStringLiteral("Veleprodaja");
    }

    // Group 0 means that the caller has no group in mind, and no row of GRUPE_A is added for it.
    int article(const char *naziv, int grupaPoreza, int grupa = 0)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_P, GRUPA_A) VALUES (?, ?, ?)"),
            { QString::fromUtf8(naziv), grupaPoreza, grupa }));
    }

    void lot(int artikal, int broj, double kolicina, double slobodno, double nabavna, double veleprodajna, double marza)
    {
        // kolicina is what the lot holds and slobodno what is still free to sell. They are set
        // separately so that a test can make them disagree, as lot 3 does.
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", "
                                 "MALOPRODAJNA_MARZA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { skladiste, godina, broj, artikal, kolicina, slobodno, nabavna, veleprodajna, marza });
    }

    int customer(const char *naziv, double rabat, const QVariant &cjenik)
    {
        return int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac, RABAT, CJENIK) "
                                              "VALUES (?, -1, ?, ?)"),
            { QString::fromUtf8(naziv), rabat, cjenik }));
    }

    // Writing a line lowers this figure and giving the line back raises it; KOLICINA is not looked
    // at here.
    double freeQuantity(int artikal, int broj)
    {
        return db()
            .scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                   "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { skladiste, godina, broj, artikal })
            .toDouble();
    }

    int sok = 0;
    int kupac = 0;
    // Holds the warehouse, year, customer, date and sales condition that UcitajArtikal works from.
    // Changes stay for the rest of a test, but the next test gets a new fixture.
    sales::LineContext context;
};


TEST_F(ArticleLine, LoadsPriceDiscountAndTaxFromLotPriceListAndCondition)
{
    // List 1 has a fixed price for the article and a discount for its group, list 2 has the
    // group's discount alone, and the third customer's list 3 has no rows at all. That gives one
    // customer for each way a list can apply.
    db().exec(QStringLiteral("INSERT INTO CJENICI (SIFRA, NAZIV) VALUES (1, 'A'), (2, 'B')"));
    db().exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_CIJENA (SIFRA_CJENIKA, SIFRA_ARTIKLA, CIJENA, VALUTA) "
                             "VALUES (1, ?, 60, 1)"),
        { sok });
    db().exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_RABATA (SIFRA_CJENIKA, SIFRA_GRUPE_ARTIKALA, RABAT) "
                             "VALUES (1, 7, 11), (2, 7, 12)"));
    const int sCijenom = customer("S cijenom", 4, 1);
    const int sGrupom = customer("S grupom", 4, 2);
    const int bezGrupe = customer("Bez grupe", 4, 3);
    // A fixed price on the list wins over the lot's, and its group discount of 11 is then passed
    // over for the general discount or, without one, the customer's 4. A list without a fixed
    // price gives its group's 12; if it lacks the group too, the customer's 4 applies even when
    // there is a general 3. Retail adds lot 5's margin of 10 percent: 90 + 9 = 99.
    const struct
    {
        const char *what;
        int kupac;
        int uvjet;
        const char *nazivUvjeta;
        int grupaPoreza;
        double general; // the general discount row; < 0 for none
        double cijena, rabat, stopa;
        const char *lineCondition;
    } cases[] = {
        { "lot price, customer's discount", kupac, 2, "Veleprodaja", pdv, -1, 90, 4, 25, "Veleprodaja" },
        { "retail: lot price with its margin", kupac, 1, "Maloprodaja", pdv, -1, 99, 4, 25, "Maloprodaja" },
        { "general discount before the customer's", kupac, 2, "Veleprodaja", pdv, 3, 90, 3, 25, "Veleprodaja" },
        { "the list's own price, general discount", sCijenom, 2, "Veleprodaja", pdv, 3, 60, 3, 25, "Veleprodaja" },
        { "the list's own price, no general row", sCijenom, 2, "Veleprodaja", pdv, -1, 60, 4, 25, "Veleprodaja" },
        { "the list's group discount", sGrupom, 2, "Veleprodaja", pdv, 3, 90, 12, 25, "Veleprodaja" },
        { "a list without the group", bezGrupe, 2, "Veleprodaja", pdv, 3, 90, 4, 25, "Veleprodaja" },
        { "export", kupac, 3, "Izvoz", pdv, -1, 90, 4, 0, "Izvoz" },
        { "exempt", kupac, 4, "Oslobođeno poreza", pdv, -1, 90, 4, 0, "Oslobođeno poreza" },
        { "zero rate", kupac, 5, "Nulta stopa", pdv, -1, 90, 4, 0, "Nulta stopa" },
        { "not taxable", kupac, 6, "Neoporezivo", pdv, -1, 90, 4, 0, "Neoporezivo" },
        { "exempt at home", kupac, 7, "Oslobođeno poreza - tuzemstvo", pdv, -1, 90, 4, 0,
            "Oslobođeno poreza - tuzemstvo" },
        { "an untaxed group", kupac, 2, "Veleprodaja", neoporezivo, -1, 90, 4, 0, "Neoporezivo" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The general discount is the row of list 0 and group 0. It is removed before each case,
        // otherwise a 3 from one case would still apply in a later one that expects 4.
        db().exec(QStringLiteral("DELETE FROM CJENICI_STAVKE_RABATA WHERE SIFRA_CJENIKA = 0"));
        if (c.general >= 0)
            db().exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_RABATA (SIFRA_CJENIKA, SIFRA_GRUPE_ARTIKALA, RABAT) "
                                     "VALUES (0, 0, ?)"),
                { c.general });
        // Set in every case, not just for the untaxed group, so the order of the table does not
        // matter.
        db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = ? WHERE SIFRA = ?"), { c.grupaPoreza, sok });
        context.kupac = c.kupac;
        context.uvjetProdaje = c.uvjet;
        context.nazivUvjeta = QString::fromUtf8(c.nazivUvjeta);
        const std::optional<LoadedArticle> a = sales::UcitajArtikal(db(), context, sok, 5);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->lot, LoadedArticle::Lot::Chosen);
        EXPECT_DOUBLE_EQ(a->cijena, c.cijena);
        // The discount is optional, so it is checked before it is read.
        ASSERT_TRUE(a->rabat);
        EXPECT_DOUBLE_EQ(*a->rabat, c.rabat);
        EXPECT_DOUBLE_EQ(a->stopaPoreza, c.stopa);
        // For the first case 90 + 90 * 25 / 100 = 112.5; at rate 0 both prices are the same.
        EXPECT_DOUBLE_EQ(a->cijenaSPorezom, c.cijena + c.cijena * c.stopa / 100);
        EXPECT_EQ(a->uvjet.naziv, QString::fromUtf8(c.lineCondition));
        // Lot 5's purchase price, which neither a price list nor the sales condition changes.
        EXPECT_DOUBLE_EQ(a->nabavnaCijena, 70);
        EXPECT_TRUE(a->poruke.isEmpty());
    }
}

TEST_F(ArticleLine, PricesFromAListKeptAndCopiedInThePriceListWindow)
{
    // With no general discount left, a 4 in the results can come from nowhere but the customer.
    db().exec(QStringLiteral("DELETE FROM CJENICI_STAVKE_RABATA WHERE SIFRA_CJENIKA = 0"));
    const int izvor = int(db().insert(QStringLiteral("INSERT INTO CJENICI (NAZIV) VALUES ('Veleprodaja')")));
    masterdata::SpremiCijenuCjenika(db(), izvor, sok, 60, 1);
    // A discount of 11 for the article's group, which has to stay without effect as long as the
    // list fixes the article's price.
    masterdata::SpremiRabatCjenika(db(), izvor, 7, 11, false);
    const int kopija = masterdata::KopirajCjenik(db(), izvor, QStringLiteral("Akcija"));
    // The copy is changed: the source keeps its own.
    masterdata::SpremiCijenuCjenika(db(), kopija, sok, 55, 1);
    const int naIzvoru = customer("Na izvoru", 4, izvor);
    const int naKopiji = customer("Na kopiji", 4, kopija);
    // On the same list as naIzvoru. The customer is used after the list's price has been deleted,
    // which is when the name becomes true.
    const int bezCijene = customer("Bez cijene", 4, izvor);
    // The source still gives 60 after the copy was set to 55, so the two lists do not share their
    // price rows.
    for (const auto &[kupac, cijena, rabat] : { std::tuple { naIzvoru, 60.0, 4.0 }, std::tuple { naKopiji, 55.0, 4.0 } }) {
        context.kupac = kupac;
        const std::optional<LoadedArticle> a = sales::UcitajArtikal(db(), context, sok, 5);
        ASSERT_TRUE(a);
        EXPECT_DOUBLE_EQ(a->cijena, cijena);
        // A fixed price passes over the group's discount.
        EXPECT_DOUBLE_EQ(a->rabat.value_or(-1), rabat);
    }
    // Without its fixed price the article takes the lot's price and the
    // group's discount of the list.
    masterdata::ObrisiCijenuCjenika(db(), izvor, sok);
    // The price is now lot 5's 90, and the group's 11 comes into force in place of the customer's
    // 4.
    context.kupac = bezCijene;
    const std::optional<LoadedArticle> a = sales::UcitajArtikal(db(), context, sok, 5);
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->cijena, 90);
    EXPECT_DOUBLE_EQ(a->rabat.value_or(-1), 11);
}

TEST_F(ArticleLine, LoadsTheStockAndLimitsOfTheLotFound)
{
    // SetUp stores a rate for the home currency alone; the currency price at the end of this test
    // needs this one.
    db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (?, '2026-03-02', 7.5)"), { pound });
    const int bezLota = article("Bez lota", pdv);
    // Asked for lot 9, the look-up falls back on lot 3, the lowest number, with its 80 and 100,
    // its quantity of 0 and one message. The article's stock is 12 for either lot. An article
    // without lots loads too, with zeros and no message, and the highest discount is given for a
    // chosen lot alone.
    const struct
    {
        const char *what;
        int artikal;
        int lot;
        LoadedArticle::Lot road;
        double nabavna, cijena, kolicinaLota, zaliha;
        bool maxRabat;
        int poruke;
    } cases[] = {
        { "the lot chosen", sok, 8, LoadedArticle::Lot::Chosen, 75, 95, 8, 12, true, 0 },
        // The lot asked for is not there: the first lot's figures, its own
        // price after the look-up's message.
        { "another lot", sok, 9, LoadedArticle::Lot::Other, 80, 100, 0, 12, false, 1 },
        { "no lot at all", bezLota, 0, LoadedArticle::Lot::None, 0, 0, 0, 0, false, 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<LoadedArticle> a = sales::UcitajArtikal(db(), context, c.artikal, c.lot);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->lot, c.road);
        EXPECT_DOUBLE_EQ(a->nabavnaCijena, c.nabavna);
        EXPECT_DOUBLE_EQ(a->cijena, c.cijena);
        EXPECT_DOUBLE_EQ(a->kolicinaLota, c.kolicinaLota);
        EXPECT_DOUBLE_EQ(a->zalihaArtikla, c.zaliha);
        EXPECT_EQ(a->maxRabat.has_value(), c.maxRabat);
        EXPECT_EQ(a->poruke.size(), c.poruke);
    }
    const std::optional<LoadedArticle> a = sales::UcitajArtikal(db(), context, sok, 8);
    // A fraction and not a percent: 1 - 75 / 95 is about 0.21, the discount at which the price of
    // 95 falls to the purchase price of 75.
    EXPECT_NEAR(*a->maxRabat, 1 - 75.0 / 95, 1e-12);
    // Text for display, with a decimal comma, two decimals and the currency's name from VALUTE.
    EXPECT_EQ(a->cijenaUValuti, QStringLiteral("12,50 GBP"));
    EXPECT_DOUBLE_EQ(a->minimalnaZaliha, 2);
    EXPECT_DOUBLE_EQ(a->rezerviranaKolicina, 1);
    EXPECT_EQ(a->jedinicaMjere, QStringLiteral("lit"));
    // An unknown article gives no result at all, unlike a known one without lots.
    EXPECT_FALSE(sales::UcitajArtikal(db(), context, 999999, 0));

    // Prices from the articles' currency prices, at the day's rate; a
    // correction without a price change keeps the lot's and says so.
    context.cijeneIzArtikala = true;
    // 12.5 * 7.5 = 93.75, close to the lot's own 95 but distinct from it.
    EXPECT_DOUBLE_EQ(sales::UcitajArtikal(db(), context, sok, 8)->cijena, 12.5 * 7.5);
    // cijeneIzArtikala is still on, so this shows that nemaIzmjene overrides it: the price is the
    // lot's 95 again, the discount is left unset and the single message gives the reason.
    context.nemaIzmjene = true;
    const std::optional<LoadedArticle> kept = sales::UcitajArtikal(db(), context, sok, 8);
    EXPECT_DOUBLE_EQ(kept->cijena, 95);
    EXPECT_FALSE(kept->rabat);
    EXPECT_EQ(kept->poruke,
        QStringList { QStringLiteral("Na ovaj račun nema vezane izmjene cijena te će prodajna "
                                     "cijena biti iz kalkulacije a ne na osnovu tečaja i cijene "
                                     "u valuti.") });
}

TEST_F(ArticleLine, ListsLotsAndTheLotPickedFirst)
{
    // Lot 3 is empty: 5 and 8 hold goods, 5 is picked; with "svi" 3 shows.
    EXPECT_EQ(sales::lotoviArtikla(db(), skladiste, godina, sok, false), (QList<int> { 5, 8 }));
    // The last argument adds lots without goods to the list; the numbers come in ascending order
    // either way.
    EXPECT_EQ(sales::lotoviArtikla(db(), skladiste, godina, sok, true), (QList<int> { 3, 5, 8 }));
    // Lot 3 is listed first here, but a lot with goods is preferred to an empty one before it.
    EXPECT_EQ(sales::pocetniLot(db(), skladiste, godina, sok, true), 5);
    // All empty: the first lot listed; none listed without "svi".
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 0 WHERE SIFRA_ARTIKLA = ?"), { sok });
    // With nothing in stock the first listed lot is the fallback, so the same article gives 3 or
    // no lot depending on the last argument.
    EXPECT_EQ(sales::pocetniLot(db(), skladiste, godina, sok, true), 3);
    EXPECT_EQ(sales::pocetniLot(db(), skladiste, godina, sok, false), std::nullopt);
    // A lot below nothing holds goods.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = -2 WHERE SIFRA_ARTIKLA = ? AND BROJ_PRIMKE = 8"), { sok });
    // Lots 3 and 5 are at 0 and drop out, while -2 counts as different from empty. A test for more
    // than 0 would lose this lot.
    EXPECT_EQ(sales::pocetniLot(db(), skladiste, godina, sok, false), 8);
}

TEST_F(ArticleLine, ListsArticlesByGroupAndStockAndFindsThemByCodeOrBarcode)
{
    // The three articles differ in stock: Kruh has no lot, Prazno a lot with quantity 0, and Sok
    // lots with goods. Each value of ArticleLots therefore gives another list.
    const int kruh = article("Kruh", pdv, 8);
    const int prazno = article("Prazno", pdv, 7);
    lot(prazno, 4, 0, 0, 1, 1, 0);
    db().exec(QStringLiteral("UPDATE ARTIKLI SET BARKOD = '3850001' WHERE SIFRA = ?"), { kruh });
    const QString polja = QStringLiteral("SIFRA, NAZIV, NAZIV AS NAZIV1");
    const QString raspored = QStringLiteral("CROATIAN_KEY(NAZIV)");
    // The values are bound by position: the group first if there is one, then the warehouse and
    // the year if lots are asked about. Leaving one out or changing the order would shift the
    // others.
    const auto names = [&](bool grupa, ArticleLots lots, const QVariantList &values) {
        kit::PagedRows rows;
        rows.read(db(), popisArtikala(polja, raspored, grupa, lots, values));
        QStringList found;
        for (int row = 0; row < rows.rowCount(); ++row)
            found << rows.index(row, 2).data().toString();
        return found;
    };
    EXPECT_EQ(names(false, ArticleLots::Any, {}),
        (QStringList { QStringLiteral("Kruh"), QStringLiteral("Prazno"), QStringLiteral("Sok") }));
    EXPECT_EQ(
        names(true, ArticleLots::Any, { 7 }), (QStringList { QStringLiteral("Prazno"), QStringLiteral("Sok") }));
    // Prazno is missing here because its lot is empty, and Kruh because it has none.
    EXPECT_EQ(names(false, ArticleLots::InStock, { skladiste, godina }), QStringList { QStringLiteral("Sok") });
    // InLots asks for a lot of any quantity, so Prazno appears beside Sok.
    EXPECT_EQ(names(true, ArticleLots::InLots, { 7, skladiste, godina }),
        (QStringList { QStringLiteral("Prazno"), QStringLiteral("Sok") }));

    EXPECT_EQ(sales::artikalPoSifriIliBarkodu(db(), QString::number(sok), QString::number(sok)), sok);
    // The digits would also do as an article code, but no article has that code, so the barcode
    // decides.
    EXPECT_EQ(sales::artikalPoSifriIliBarkodu(db(), QStringLiteral("3850001"), QStringLiteral("3850001")), kruh);
    // An article's name is not accepted in place of its code or barcode, even when it matches
    // exactly.
    EXPECT_EQ(sales::artikalPoSifriIliBarkodu(db(), QStringLiteral("Kruh"), QStringLiteral("nema")), std::nullopt);
    // The largest 32-bit signed number still reads as a code; having no such article gives an
    // empty result and no error.
    EXPECT_EQ(sales::artikalPoSifriIliBarkodu(db(), QStringLiteral("2147483647"), QStringLiteral("2147483647")),
        std::nullopt);
}

TEST_F(ArticleLine, StockWarningsSayWhatTheQuantityLeaves)
{
    // What is left works out as 10 - 4 - quantity. For 3 that is 3, below both the minimum of 5
    // and the reserved 4, so two warnings come, the minimum first. For 1.5 it is 4.5, below the
    // minimum alone, and for 0 it is 6, below neither.
    const sales::StockLimits limits { 10, 4, 5, 4, QStringLiteral("kom") };
    EXPECT_EQ(sales::upozorenjaZalihe(limits, QStringLiteral("Sok"), 3),
        (QStringList { QStringLiteral("Količina artikla Sok će pasti na 3 kom šta je ispod minimalne zalihe od 5 kom."),
            QStringLiteral("Količina artikla Sok će pasti na 3 kom šta je ispod rezervirane količine od 4 kom.") }));
    EXPECT_TRUE(sales::upozorenjaZalihe(limits, QStringLiteral("Sok"), 0).isEmpty());
    EXPECT_EQ(sales::upozorenjaZalihe(limits, QStringLiteral("Sok"), 1.5),
        QStringList {
            QStringLiteral("Količina artikla Sok će pasti na 4,5 kom šta je ispod minimalne zalihe od 5 kom.") });
}


// Takes totals for the whole quantity and derives the unit figures, so the numbers of an entry
// always agree: 2 pieces with 140 and 180 give a purchase price of 70 and a price of 90. A
// quantity or value of 0 gives 0 instead of a division by zero. The tax rate is fixed at 25, so a
// line without tax must get that from its taxation type.
sales::ArticleLineEntry entryOf(int artikal, int lot, double q, double nabavnaVrijednost, double vrijednost,
    double rabatIznos, int tip, const char *opis = "")
{
    sales::ArticleLineEntry e;
    e.artikal = artikal;
    e.brojPrimke = lot;
    e.figures.kolicina = q;
    e.figures.nabavnaVrijednost = nabavnaVrijednost;
    e.figures.nabavnaCijena = q != 0 ? nabavnaVrijednost / q : 0;
    e.figures.vrijednost = vrijednost;
    e.figures.cijena = q != 0 ? vrijednost / q : 0;
    e.figures.rabatIznos = rabatIznos;
    e.figures.rabatPosto = vrijednost != 0 ? rabatIznos / vrijednost * 100 : 0;
    e.stopaPoreza = 25;
    e.grupaPoreza = QStringLiteral("PDV");
    e.tipOporezivanja = tip;
    e.opis = QString::fromUtf8(opis);
    return e;
}


TEST_F(ArticleLine, NewAndMergedLinesAddUpAsTheClerkEnteredThem)
{
    // A purchase value of 80 and a sale of 100 make a margin of 20, which is 25 percent of the
    // purchase value and not of the price. Tax of 25 on 100 gives 125.
    const stock::SalesLine first = sales::novaStavka(entryOf(sok, 5, 1, 80, 100, 0, 10, "A"), 1);
    EXPECT_DOUBLE_EQ(first.rucPosto, 25);
    EXPECT_DOUBLE_EQ(first.rucIznos, 20);
    EXPECT_DOUBLE_EQ(first.cijena, 100);
    EXPECT_DOUBLE_EQ(first.porezIznos, 25);
    EXPECT_DOUBLE_EQ(first.ukupno, 125);
    // The sums are 200 and 160, so the margin is 40, again 25 percent, and the tax 50. The line
    // keeps the first one's number, and the two descriptions are joined with a comma.
    const stock::SalesLine merged = sales::spojenaStavka(first, entryOf(sok, 5, 1, 80, 100, 0, 10, "B"));
    EXPECT_DOUBLE_EQ(merged.kolicina, 2);
    EXPECT_DOUBLE_EQ(merged.nabavnaCijena, 80);
    EXPECT_DOUBLE_EQ(merged.rucIznos, 40);
    EXPECT_DOUBLE_EQ(merged.rucPosto, 25);
    EXPECT_DOUBLE_EQ(merged.cijenaBezRabata, 100);
    EXPECT_DOUBLE_EQ(merged.rabatPosto, 0);
    EXPECT_DOUBLE_EQ(merged.cijena, 100);
    EXPECT_DOUBLE_EQ(merged.porezIznos, 50);
    EXPECT_DOUBLE_EQ(merged.ukupno, 250);
    EXPECT_EQ(merged.rbr, 1);
    EXPECT_EQ(merged.opis, QStringLiteral("A, B"));

    // Zero-rated: no tax whatever the group; no purchase value: no margin %.
    const stock::SalesLine untaxed = sales::novaStavka(entryOf(sok, 5, 2, 0, 200, 20, 8), 3);
    EXPECT_DOUBLE_EQ(untaxed.porezPosto, 0);
    EXPECT_DOUBLE_EQ(untaxed.porezIznos, 0);
    // 200 less the discount of 20. The entry's rate of 25 is ignored because of its taxation type.
    EXPECT_DOUBLE_EQ(untaxed.ukupno, 180);
    EXPECT_DOUBLE_EQ(untaxed.rucPosto, 0);
    EXPECT_DOUBLE_EQ(untaxed.rucIznos, 180);
    const stock::SalesLine keptMargin = sales::spojenaStavka(first, entryOf(sok, 5, 1, 0, 100, 0, 10));
    // The sums are 200 and 80, so the margin amount is 120. The percent is not worked out again
    // from them, which would give 150, but stays at the first line's 25 because the added entry
    // has no purchase value.
    EXPECT_DOUBLE_EQ(keptMargin.rucPosto, 25);
    EXPECT_DOUBLE_EQ(keptMargin.rucIznos, 120);
    // Goods given away add up to more given away, their percents as they
    // were; a discount on no value cannot be a percent of it, nor can
    // prices be worked out over no quantity.
    const stock::SalesLine givenAway
        = sales::spojenaStavka(sales::novaStavka(entryOf(sok, 5, 1, 0, 0, 0, 10), 1), entryOf(sok, 5, 2, 0, 0, 0, 10));
    EXPECT_DOUBLE_EQ(givenAway.kolicina, 3);
    EXPECT_DOUBLE_EQ(givenAway.rabatPosto, 0);
    EXPECT_DOUBLE_EQ(givenAway.cijena, 0);
    EXPECT_DOUBLE_EQ(givenAway.ukupno, 0);
    // A discount of 5 on a value of 0 is refused, whereas the merge above, with no value and no
    // discount, goes through.
    EXPECT_THROW(
        sales::spojenaStavka(sales::novaStavka(entryOf(sok, 5, 1, 0, 0, 0, 10), 1), entryOf(sok, 5, 1, 0, 0, 5, 10)),
        Error);
    // 1 + (-1) leaves no quantity to divide by, so the merge throws instead of returning a line
    // with meaningless prices.
    EXPECT_THROW(sales::spojenaStavka(first, entryOf(sok, 5, -1, -80, -100, 0, 10)), Error);
}

TEST_F(ArticleLine, WritesTheLineWithItsPackagingAndHoldOnTheLot)
{
    // One bottle at 0.5 goes with each unit of the article, so the packaging line must follow the
    // quantity of the article line.
    const int boca
        = int(db().insert(QStringLiteral("INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES ('Boca', 'kom', 0.5)")));
    db().exec(
        QStringLiteral("INSERT INTO ARTIKLI_AMBALAZA (Artikal, Ambalaza, Kolicina) VALUES (?, ?, 1)"), { sok, boca });
    const stock::DocumentLines document { skladiste, 1, godina, 17, instanceCode };
    const sales::ArticleLineEntry entry = entryOf(sok, 5, 2, 140, 180, 0, 10);
    // The answer tells the caller how to write: None goes with false as the last argument below, a
    // new line, and SameTax with true, adding to the line that is there.
    EXPECT_EQ(sales::postojecaStavka(db(), document, entry), sales::ExistingLine::None);
    sales::UpisiStavkuRacunaPrivremeno(db(), document, entry, skladiste, false);
    // The free quantity goes from 4 to 2 as soon as the line is entered, long before the document
    // is posted.
    EXPECT_DOUBLE_EQ(freeQuantity(sok, 5), 2);
    EXPECT_EQ(sales::postojecaStavka(db(), document, entry), sales::ExistingLine::SameTax);
    sales::UpisiStavkuRacunaPrivremeno(db(), document, entryOf(sok, 5, 1.5, 105, 135, 0, 10), skladiste, true);
    // The merge takes just the added 1.5 from the lot, not the new total of 3.5 a second time.
    EXPECT_DOUBLE_EQ(freeQuantity(sok, 5), 0.5);

    QSqlQuery q = db().select(QStringLiteral("SELECT TIP_STAVKE, KOLICINA, RBR_STAVKE, VRIJEDNOST_ FROM "
                                             "STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ? ORDER BY RBR_STAVKE"),
        { instanceCode });
    // Each row becomes one text, so a single comparison covers the type, quantity, number and
    // value of all lines and also shows a missing or extra one.
    QStringList rows;
    while (q.next())
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(q.value(0).toString(), core::formatNumber(q.value(1).toDouble(), QString()),
                        q.value(2).toString(), core::formatNumber(q.value(3).toDouble(), QString()));
    // Adding to the line raised both rows in place: 2 + 1.5 = 3.5 pieces worth 180 + 135 = 315,
    // and 3.5 bottles at 0.5, which is 1.75. No second packaging row appears.
    EXPECT_EQ(rows, (QStringList { QStringLiteral("ART 3,5 1 315"), QStringLiteral("AMB 3,5 2 1,75") }));

    // The same article and lot under another taxation type is refused.
    EXPECT_EQ(sales::postojecaStavka(db(), document, entryOf(sok, 5, 1, 70, 90, 0, 8)), sales::ExistingLine::OtherTax);
    // Another lot is a line of its own, numbered after the packaging.
    sales::UpisiStavkuRacunaPrivremeno(db(), document, entryOf(sok, 8, 1, 75, 95, 0, 10), skladiste, false);
    // Numbers 1 and 2 belong to the first article line and its packaging. Lot 8 has one article
    // line, so the query needs no further condition.
    EXPECT_EQ(
        db().scalar(QStringLiteral("SELECT RBR_STAVKE FROM STAVKE_RACUNA_PRIVREMENO WHERE BROJ_PRIMKE = 8")).toInt(),
        3);
}

TEST_F(ArticleLine, AFailedWriteLeavesTheDocumentAndTheLotAsTheyWere)
{
    const stock::DocumentLines document { skladiste, 1, godina, 17, instanceCode };
    // A line of one piece without value holds 1 of lot 5, leaving 3 free. The article has no
    // packaging in this test, so the document is a single row.
    sales::UpisiStavkuRacunaPrivremeno(db(), document, entryOf(sok, 5, 1, 0, 0, 0, 10), skladiste, false);
    // Adding what leaves the line no quantity fails at its prices.
    EXPECT_THROW(
        sales::UpisiStavkuRacunaPrivremeno(db(), document, entryOf(sok, 5, -1, 0, 0, 0, 10), skladiste, true), Error);
    // Still 3 and not 4: the failed call did not give back the piece that its negative quantity
    // stood for.
    EXPECT_DOUBLE_EQ(freeQuantity(sok, 5), 3);
    EXPECT_DOUBLE_EQ(
        db().scalar(QStringLiteral("SELECT KOLICINA FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                { instanceCode })
            .toDouble(),
        1);

    // A line whose packaging cannot be written is not written either: a
    // line without its packaging would post short.
    db().exec(QStringLiteral("ALTER TABLE ARTIKLI_AMBALAZA RENAME TO ARTIKLI_AMBALAZA_STARA"));
    EXPECT_THROW(
        sales::UpisiStavkuRacunaPrivremeno(db(), document, entryOf(sok, 8, 1, 75, 95, 0, 10), skladiste, false),
        core::PostingError);
    // The one row is the line from the start of the test; the line for lot 8 and its hold were
    // undone together.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")).toInt(), 1);
    EXPECT_DOUBLE_EQ(freeQuantity(sok, 8), 8);
}

// Lines of several windows on one lot, far larger or finer than its goods,
// given back one by one and with their whole document in mixed order,
// leave the lot exactly free: a difference of doubles leaves a hair, or
// at 10^9 whole pieces, behind.
TEST_F(ArticleLine, HoldsGivenBackLeaveTheLotExactlyFree)
{
    for (const test::HoldCase &c : test::holdCases()) {
        SCOPED_TRACE(c.name);
        // Every hold gets an instance code of its own, as if entered in separate windows, so each
        // is the first line of its document and can be given back alone.
        for (int i = 0; i < c.holds.size(); ++i)
            sales::UpisiStavkuRacunaPrivremeno(db(), { skladiste, 1, godina, 17, instanceCode + i },
                entryOf(sok, 8, c.holds[i], 0, 0, 0, 10), skladiste, false);
        for (int i = 0; i < c.holds.size(); ++i) {
            // Even ones go back as a single line, named by code, type, article, lot and line
            // number. Odd ones go back as a whole document, where releaseHolds frees the lot and
            // the rows are then deleted in a separate step.
            if (i % 2 == 0) {
                sales::ObrisiPrivremenuStavku(db(), { instanceCode + i, QStringLiteral("ART"), sok, 8, 1 }, skladiste);
            } else {
                stock::releaseHolds(db(), instanceCode + i);
                db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                    { instanceCode + i });
            }
        }
        // Compared exactly on purpose, as EXPECT_DOUBLE_EQ would accept a remainder of a few units
        // in the last place. The next case also starts from this 8.
        EXPECT_EQ(freeQuantity(sok, 8), 8);
    }
}

} // namespace
