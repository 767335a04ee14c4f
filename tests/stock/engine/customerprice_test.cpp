/*
 * Runs stock::CijenaArtiklaZaKupca against a small company and checks the price it returns, the
 * currency flag it hands back and the errors it throws. The fixture stores two lots, the
 * currencies and the customers with their price lists; each test then adjusts the article's own
 * currency price if it needs one. The flag goes in as a request for currency prices and may come
 * back set by the customer's list, so the tests look at it after the call too. GoogleTest builds a
 * new fixture for each test, so changes to the article last for one test, though they carry over
 * between the rows of a table.
 */
#include "core/postingerror.h"
#include "db/values.h"
#include "stock/engine/customerprice.h"
#include "support/tillcompany.h"

#include <gtest/gtest.h>

using namespace velto;
using test::store;
using test::tillDate;
using test::tillYear;

namespace {

// The juice at a wholesale price of 10 (margin 20) on lot 1 and at 10.01
// (margin 33) on lot 2; a customer without a price list, and customers on
// lists whose fixed prices are in pounds (rate 7.5 on the day), in a
// currency without a rate and in the home currency (rate 1 stored for the
// day, as the daily rate check does); one list's row for the drinks group
// asks for currency prices.
class CustomerPrice : public ::testing::Test
{
protected:
    CustomerPrice()
    {
        till.lot(1, till.sok, 5, 8, 10);
        till.lot(2, till.sok, 5, 8, 10.01);
        // Must follow the lot calls, as an UPDATE changes rows that already exist. Lot 1 keeps its
        // margin, so the two lots tell apart whose margin was used.
        till.db().exec(QStringLiteral("UPDATE NABAVE SET MALOPRODAJNA_MARZA = 33 WHERE BROJ_PRIMKE = 2"));
        till.db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, ?, 1)"),
            { db::isoDate(tillDate) });
        gbp = till.currency("GBP", 7.5);
        usd = till.currency("USD", std::nullopt);
        // The second argument is the price list's number, and it has to agree with the first
        // argument of the fixedPrice calls below. A null QVariant leaves the customer without a
        // list.
        poundList = till.customer("Funta d.o.o.", 1);
        noRateList = till.customer("Dolar d.o.o.", 2);
        homeList = till.customer("Euro d.o.o.", 3);
        currencyList = till.customer("Valuta d.o.o.", 4);
        plain = till.customer("Obični kupac", QVariant());
        fixedPrice(1, 2, gbp);
        fixedPrice(2, 2, usd);
        fixedPrice(3, 14, 1);
        // List 4 gets no fixed price, so its customer reaches the article's currency price through
        // this row. The RABAT of 5 is not taken off the expected price: 3 pounds at 7.5 give 22.5.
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

    // Overwrites the article's single currency price, so the last call counts.
    void currencyPrice(double cijena, int valuta)
    {
        till.db().exec(QStringLiteral("UPDATE ARTIKLI SET CIJENA_U_VALUTI = ?, VALUTA = ? WHERE SIFRA = ?"),
            { cijena, valuta, till.sok });
    }

    test::TillCompany till;
    int gbp = 0;
    int usd = 0;
    int poundList = 0;
    int noRateList = 0;
    int homeList = 0;
    int currencyList = 0;
    int plain = 0;
};

TEST_F(CustomerPrice, ComesFromTheListTheArticleOrTheLot)
{
    // Set for every row, so the rows that expect a lot's price also prove that this price is
    // ignored while the flag is false.
    currencyPrice(3, gbp);
    const struct
    {
        const char *name;
        int kupac;
        bool flag;
        int lot;
        int uvjet;
        // Worked from the fixture: 10 with margin 20 gives 12, and 2 pounds at 7.5 give 15. Lot 2
        // gives 10.01 * 1.33 = 13.3133, which a price rounded to cents would miss.
        double price;
        bool flagAfter;
    } cases[] = {
        { "lot, wholesale terms", plain, false, 1, test::wholesaleTerms, 10, false },
        { "lot with its margin, retail terms", plain, false, 1, test::retailTerms, 12, false },
        { "lot's margin left unrounded", plain, false, 2, test::retailTerms, 10.01 * 1.33, false },
        { "lot without its margin, wholesale terms", plain, false, 2, test::wholesaleTerms, 10.01, false },
        { "list's fixed price at the pound's rate", poundList, false, 1, test::retailTerms, 15, false },
        { "list's price in the home currency at its rate of the day", homeList, false, 1, test::retailTerms, 14,
            false },
        { "the fixed price wins over the currency flag", poundList, true, 1, test::retailTerms, 15, true },
        { "article's pound price when the flag is set", plain, true, 1, test::retailTerms, 22.5, true },
        { "the list's group row sets the flag", currencyList, false, 1, test::wholesaleTerms, 22.5, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy for each row, because the call can change the flag and the table is const.
        bool flag = c.flag;
        EXPECT_DOUBLE_EQ(stock::CijenaArtiklaZaKupca(
                             till.db(), till.sok, c.kupac, tillDate, c.lot, tillYear, store, c.uvjet, flag),
            c.price);
        EXPECT_EQ(flag, c.flagAfter);
    }
}

TEST_F(CustomerPrice, ArticleWithoutACurrencyPriceTakesTheLotsPrice)
{
    // currencyPrice is not called here, so the set flag finds nothing to convert and the price
    // falls back to lot 1: 10 plus 20 % is 12.
    bool flag = true;
    EXPECT_DOUBLE_EQ(
        stock::CijenaArtiklaZaKupca(till.db(), till.sok, plain, tillDate, 1, tillYear, store, test::retailTerms, flag),
        12);
}

TEST_F(CustomerPrice, FailuresNameTheCauseAndTheStep)
{
    // The fixture stores its rates for tillDate, so a day later even the home currency has none.
    const QDate nextDay = tillDate.addDays(1);
    const struct
    {
        const char *name;
        int kupac;
        bool flag;
        // The row with 0 shows that a missing rate is reported even when there is no price to
        // convert.
        double articlePrice; // in dollars
        QDate datum;
        int lot;
        const char *cause;
    } cases[] = {
        { "no rate of the list's currency", noRateList, false, 3, tillDate, 1,
            "Nije upisan tečaj 'USD' za 17.12.2026." },
        { "no rate of the article's currency", plain, true, 3, tillDate, 1, "Nije upisan tečaj 'USD' za 17.12.2026." },
        { "no rate of the article's currency, though it has no price of its own", plain, true, 0, tillDate, 1,
            "Nije upisan tečaj 'USD' za 17.12.2026." },
        { "the home currency without its rate of the day", homeList, false, 3, nextDay, 1,
            "Nije upisan tečaj 'EUR' za 18.12.2026." },
        { "a rate of the day before does not serve", poundList, false, 3, nextDay, 1,
            "Nije upisan tečaj 'GBP' za 18.12.2026." },
        { "no such lot", plain, false, 3, tillDate, 7, "Nije pronađena cijena u tabeli NABAVE." },
        { "no such customer", 9999, false, 3, tillDate, 1, "Ne postoji partner sa šifrom 9999." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        currencyPrice(c.articlePrice, usd);
        bool flag = c.flag;
        try {
            stock::CijenaArtiklaZaKupca(till.db(), till.sok, c.kupac, c.datum, c.lot, tillYear, store, 1, flag);
            // Without this line a call that returns normally would pass unnoticed. It records the
            // failure and lets the remaining rows run.
            ADD_FAILURE() << "no failure";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.cause));
            // The step is the same for every row; the message alone tells the causes apart.
            EXPECT_EQ(e.step(), QStringLiteral("Greška kod traženja cijene artikla."));
        }
    }
}

} // namespace
