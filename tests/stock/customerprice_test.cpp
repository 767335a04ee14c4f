/*
 * Checks how stock::CijenaArtiklaZaKupca settles one article's price for a customer, and what it
 * reports when it can't. The fixture fills a till company with a lot, two currencies and five
 * customers, and a test adds the article's own currency price where it needs one. The expected
 * order is the list's fixed price, then the article's currency price if the flag is set, then the
 * lot's price. The flag goes into the call and comes back out, so the table cases hand over a
 * copy.
 */
#include "core/postingerror.h"
#include "stock/customerprice.h"
#include "support/tillcompany.h"

#include <gtest/gtest.h>

using namespace velto;
using test::store;
using test::tillDate;
using test::tillYear;

namespace {

// The juice at a wholesale price of 10 (margin 20) on lot 1; a customer
// without a price list, and customers on lists whose fixed prices are in
// euros (rate 7.5 on the day), in a currency without a rate and in the home
// currency; one list's row for the drinks group asks for currency prices.
class CustomerPrice : public ::testing::Test
{
protected:
    CustomerPrice()
    {
        till.lot(1, till.sok, 5, 8, 10);
        eur = till.currency("EUR", 7.5);
        usd = till.currency("USD", std::nullopt);
        euroList = till.customer("Euro d.o.o.", 1);
        noRateList = till.customer("Dolar d.o.o.", 2);
        homeList = till.customer("Kuna d.o.o.", 3);
        currencyList = till.customer("Valuta d.o.o.", 4);
        plain = till.customer("Obični kupac", QVariant());
        fixedPrice(1, 2, eur);
        fixedPrice(2, 2, usd);
        fixedPrice(3, 14, 1);
        // CijenaValuta -1 is what turns the flag on for this group's articles. The row's RABAT of
        // 5 does not show in the looked-up price: the test expects the full 22.5.
        till.db().exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_RABATA (SIFRA_CJENIKA, SIFRA_GRUPE_ARTIKALA, RABAT, "
                                      "CijenaValuta) VALUES (4, ?, 5, -1)"),
            { till.grupa });
    }

    void fixedPrice(int cjenik, double cijena, int valuta)
    {
        till.db().exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_CIJENA (SIFRA_CJENIKA, SIFRA_ARTIKLA, CIJENA, VALUTA) "
                                      "VALUES (?, ?, ?, ?)"),
            { cjenik, till.sok, cijena, valuta });
    }

    // Until a test calls this the article has no currency price, which the test of the fallback to
    // the lot relies on.
    void currencyPrice(double cijena, int valuta)
    {
        till.db().exec(QStringLiteral("UPDATE ARTIKLI SET CIJENA_U_VALUTI = ?, VALUTA = ? WHERE SIFRA = ?"),
            { cijena, valuta, till.sok });
    }

    test::TillCompany till;
    int eur = 0;
    int usd = 0;
    int euroList = 0;
    int noRateList = 0;
    int homeList = 0;
    int currencyList = 0;
    int plain = 0;
};

TEST_F(CustomerPrice, ComesFromTheListTheArticleOrTheLot)
{
    // With 3 euros on the article the flagged price is 3 × 7.5 = 22.5. The lot gives 10, or 10 ×
    // 1.20 = 12 at retail, and the lists give 2 × 7.5 = 15 and 14, so a price from the wrong
    // source shows in the number.
    currencyPrice(3, eur);
    const struct
    {
        const char *name;
        int kupac;
        bool flag;
        int uvjet;
        double price;
        bool flagAfter;
    } cases[] = {
        { "lot, wholesale terms", plain, false, test::wholesaleTerms, 10, false },
        { "lot with its margin, retail terms", plain, false, test::retailTerms, 12, false },
        { "list's fixed price at the euro rate", euroList, false, test::retailTerms, 15, false },
        { "list's price in the home currency without a stored rate", homeList, false, test::retailTerms, 14, false },
        { "the fixed price wins over the currency flag", euroList, true, test::retailTerms, 15, true },
        { "article's euro price when the flag is set", plain, true, test::retailTerms, 22.5, true },
        { "the list's group row sets the flag", currencyList, false, test::wholesaleTerms, 22.5, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        bool flag = c.flag;
        EXPECT_DOUBLE_EQ(stock::CijenaArtiklaZaKupca(
                             till.db(), till.sok, c.kupac, tillDate, 1, tillYear, store, c.uvjet, flag),
            c.price);
        EXPECT_EQ(flag, c.flagAfter);
    }
}

TEST_F(CustomerPrice, ArticleWithoutACurrencyPriceTakesTheLotsPrice)
{
    // The flag asks for a currency price, but none is stored, so the lot decides: 10 plus its
    // margin of 20 percent.
    bool flag = true;
    EXPECT_DOUBLE_EQ(
        stock::CijenaArtiklaZaKupca(till.db(), till.sok, plain, tillDate, 1, tillYear, store, test::retailTerms, flag),
        12);
}

TEST_F(CustomerPrice, FailuresNameTheCauseAndTheStep)
{
    // The flagged case is the one that meets this price; the lot case keeps its flag off so that
    // the search gets as far as lot 7.
    currencyPrice(3, usd);
    const struct
    {
        const char *name;
        int kupac;
        bool flag;
        int lot;
        const char *cause;
    } cases[] = {
        { "no rate of the list's currency", noRateList, false, 1, "Nije upisan tečaj 'USD' za 17.12.2026." },
        { "no rate of the article's currency", plain, true, 1, "Nije upisan tečaj 'USD' za 17.12.2026." },
        { "no such lot", plain, false, 7, "Nije pronađena cijena u tabeli NABAVE." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        bool flag = c.flag;
        try {
            stock::CijenaArtiklaZaKupca(till.db(), till.sok, c.kupac, tillDate, c.lot, tillYear, store, 1, flag);
            ADD_FAILURE() << "no failure";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.cause));
            EXPECT_EQ(e.step(), QStringLiteral("Greška kod traženja cijene artikla."));
        }
    }
}

} // namespace
