/*
 * Checks what the till shows for an article before it goes on a receipt: name, price with tax,
 * deposit, stock, messages and a proposed discount. A test fills a till company with lots,
 * customers or price lists, asks pos::podaciArtikla for the line and compares its fields and
 * texts. Some tests go through the fixture's show(), which fixes the price terms; those that need
 * a customer build the receipt themselves. One test also enters lines, to hold the shown stock
 * limit against what the entry accepts.
 */
#include "masterdata/partnerpricelists.h"
#include "pos/entryline.h"
#include "pos/lineentry.h"
#include "support/tillcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

const QString stockNumberFormat = QStringLiteral("#,##0.00");

// Sets just the costing method. The other settings keep their defaults, under which the tests
// expect the stock as one figure, so a test that needs izborPrimke or work orders switches them on
// in its own copy.
pos::TillSettings entryLineFifo()
{
    pos::TillSettings s;
    s.skladisnaMetoda = QStringLiteral("FIFO");
    return s;
}

// Googletest builds a new fixture for each test, so rows added in one are not seen by the next.
// Cases looped over inside one test do share the company.
class EntryLine : public ::testing::Test
{
protected:
    // The article's entry line on wholesale terms, where the lot's price is
    // its wholesale price.
    pos::EntryLine show(int artikal, int uvjetProdaje, const pos::TillSettings &settings = entryLineFifo(),
        int lot = pos::anyLot)
    {
        // uvjetProdajeIzbor stays at wholesale and picks the price, while uvjetProdaje varies and
        // decides the tax. That is why retail terms can show the lot's 10 plus 25 %, 12.5. The
        // final false asks for no discount proposal.
        pos::TillReceipt r = till.receipt();
        r.uvjetProdajeIzbor = test::wholesaleTerms;
        r.uvjetProdaje = uvjetProdaje;
        return pos::podaciArtikla(till.db(), r, settings, artikal, lot, false);
    }

    test::TillCompany till;
};

TEST_F(EntryLine, PriceCarriesTheTaxOfTheTreatmentAndTheDeposit)
{
    // Both lots hold 5 pieces at 10. The juice is taxed at 25 % and carries a deposit of 0,50; the
    // bread is in a 0 % group and has no deposit.
    till.lot(1, till.sok, 5, 8, 10);
    till.lot(1, till.kruh, 5, 8, 10);
    const struct
    {
        const char *name;
        bool juice;
        int uvjet;
        // Price with tax but without the deposit: 10 × 1.25 = 12.5. The deposit comes in with the
        // text, 12.5 + 0.5 = 13,00.
        double price;
        const char *text;
    } cases[] = {
        { "retail treatment 12 keeps 25 %", true, test::retailTerms, 12.5, "13,00 (AMB)" },
        { "wholesale treatment 10 keeps 25 %", true, test::wholesaleTerms, 12.5, "13,00 (AMB)" },
        { "export treatment 8 zeroes it", true, test::exportTerms, 10, "10,50 (AMB)" },
        { "treatment 13 zeroes it", true, test::zeroRateTerms, 10, "10,50 (AMB)" },
        { "a group at 0 % under retail terms", false, test::retailTerms, 10, "10,00" },
        { "terms that are not found keep the rate", true, 99, 12.5, "13,00 (AMB)" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const pos::EntryLine line = show(c.juice ? till.sok : till.kruh, c.uvjet);
        ASSERT_TRUE(line.found);
        EXPECT_EQ(line.naziv, QString::fromUtf8(c.juice ? "Sok" : "Kruh"));
        EXPECT_DOUBLE_EQ(line.cijenaSPorezom, c.price);
        EXPECT_EQ(line.priceText(), QString::fromUtf8(c.text));
        EXPECT_TRUE(line.messages.isEmpty());
    }
}

TEST_F(EntryLine, StockShowsTheLotAndTheRestOrTheWhole)
{
    // Lots 1 to 3 hold 0, 3 and 12, together 15. The quantities differ so that an expected text
    // tells which lots were counted.
    till.lot(1, till.sok, 0, 8, 10);
    till.lot(2, till.sok, 3, 8, 10);
    till.lot(3, till.sok, 12, 8, 10);
    till.lot(4, till.sok, 99, 8, 10, test::shop); // another warehouse's stock does not count

    pos::TillSettings lots = entryLineFifo();
    lots.izborPrimke = true;
    // With lot 2 chosen the text gives its own 3, then the other lots' 0 + 12. The limit is the
    // chosen lot's 3, not the article's 15.
    pos::EntryLine line = show(till.sok, test::retailTerms, lots, 2);
    EXPECT_EQ(line.lot, 2);
    EXPECT_EQ(line.stockText(stockNumberFormat), QStringLiteral("3,00 + 12,00 kom"));
    EXPECT_DOUBLE_EQ(line.stockLimit.kolicina, 3);

    // Without a choice the first lot with stock is shown; the empty lot 1 is passed over.
    pos::TillSettings average = lots;
    average.skladisnaMetoda = QStringLiteral("Prosječna cijena");
    line = show(till.sok, test::retailTerms, average);
    EXPECT_EQ(line.lot, 2);
    EXPECT_DOUBLE_EQ(line.stockLimit.kolicina, 3);

    // A chosen lot that is not there: the article's first lot, whatever it holds.
    line = show(till.sok, test::retailTerms, lots, 9);
    EXPECT_EQ(line.lot, 1);
    EXPECT_EQ(line.stockText(stockNumberFormat), QStringLiteral("0,00 + 15,00 kom"));

    // Lot choice is off again, so the lots are added into one figure and the limit becomes the
    // whole 15.
    line = show(till.sok, test::retailTerms);
    EXPECT_EQ(line.stockText(stockNumberFormat), QStringLiteral("15,00 kom"));
    EXPECT_DOUBLE_EQ(line.stockLimit.kolicina, 15);

    // No lot at all.
    line = show(till.kruh, test::retailTerms, lots);
    EXPECT_FALSE(line.lot.has_value());
    EXPECT_EQ(line.stockText(stockNumberFormat), QStringLiteral("Nema na zalihi"));
    EXPECT_DOUBLE_EQ(line.stockLimit.kolicina, 0);
    line = show(till.kruh, test::retailTerms);
    EXPECT_EQ(line.stockText(stockNumberFormat), QStringLiteral("0,00 kom"));
    EXPECT_DOUBLE_EQ(line.cijenaSPorezom, 0);
}

// The cap leaves what the receipt's own lines do not take yet, and the line
// entry takes exactly that: no cap that the entry then refuses.
TEST_F(EntryLine, TheCapLeavesWhatTheReceiptsLinesDoNotTakeYet)
{
    till.lot(1, till.kruh, 3, 8, 10);
    till.lot(2, till.kruh, 5, 8, 10);
    till.lot(9, till.kruh, 40, 8, 10, test::shop); // another warehouse's lot
    pos::TillSettings lots = entryLineFifo();
    lots.izborPrimke = true;
    const struct
    {
        const char *name;
        pos::TillSettings settings;
        int lot;
        // onHand is the limit the line shows throughout; left is what remains after two entries of
        // 2: 8 - 4 = 4 for the whole stock, 5 - 4 = 1 for lot 2.
        double onHand, left;
    } cases[] = {
        { "the whole stock", entryLineFifo(), pos::anyLot, 8, 4 },
        { "the chosen lot", lots, 2, 5, 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        pos::TillReceipt receipt = till.receipt();
        // The first case's lines stay in the database. A new number for each case keeps them from
        // lowering what the second case starts with.
        receipt.multiuser = core::NovaMultiuserSifra(till.db());
        const auto enter = [&](double kolicina) {
            return pos::UpisiStavkuRacuna(till.db(), receipt, c.settings, till.kruh, c.lot, kolicina, 0).outcome;
        };
        const auto left = [&] {
            const pos::EntryLine line = pos::podaciArtikla(till.db(), receipt, c.settings, till.kruh, c.lot, false);
            // Entered lines do not lower the limit itself, which still reads onHand;
            // preostalaKolicina takes off this receipt's lines.
            EXPECT_DOUBLE_EQ(line.stockLimit.kolicina, c.onHand);
            return pos::preostalaKolicina(till.db(), receipt, line.stockLimit);
        };
        EXPECT_DOUBLE_EQ(left(), c.onHand);
        ASSERT_EQ(enter(2), pos::EntryOutcome::Added);
        // Another till's lines take nothing from this receipt's cap.
        pos::TillReceipt other = till.receipt();
        other.multiuser = core::NovaMultiuserSifra(till.db());
        ASSERT_EQ(pos::UpisiStavkuRacuna(till.db(), other, c.settings, till.kruh, c.lot, 1, 0).outcome,
            pos::EntryOutcome::Added);
        // One entry of 2 is in and a second is to come, so 6 of 8 or 3 of 5 remain. Counting the
        // other till's piece would give 5 or 2.
        EXPECT_DOUBLE_EQ(left(), c.left + 2);
        ASSERT_EQ(enter(2), pos::EntryOutcome::Added);
        EXPECT_DOUBLE_EQ(left(), c.left);
        // Takes the remainder exactly, which shows that the limit itself may still be entered; one
        // piece more is refused.
        EXPECT_EQ(enter(c.left), pos::EntryOutcome::Added);
        EXPECT_DOUBLE_EQ(left(), 0);
        EXPECT_EQ(enter(1), pos::EntryOutcome::NotEnoughStock);
    }
}

TEST_F(EntryLine, WithoutALotTheArticlesOwnHomePriceIsShownForAutomaticWorkOrders)
{
    const int gbp = till.currency("GBP", 7.5);
    pos::TillSettings orders = entryLineFifo();
    orders.automatskiRadniNalozi = true;
    orders.skladisteRadnihNaloga = 3;
    // Currency 1 is the home currency, so the 8 is used as it stands, and the bread's 0 % group
    // adds no tax. A result of 6 would mean that the empty lot's price was taken.
    till.db().exec(QStringLiteral("UPDATE ARTIKLI SET CIJENA_U_VALUTI = 8, VALUTA = 1 WHERE SIFRA = ?"), { till.kruh });
    // Only a lot with stock counts when automatic work orders make the rest.
    till.lot(1, till.kruh, 0, 5, 6);
    pos::EntryLine line = show(till.kruh, test::retailTerms, orders);
    EXPECT_FALSE(line.lot.has_value());
    EXPECT_DOUBLE_EQ(line.cijenaSPorezom, 8);
    EXPECT_TRUE(line.messages.isEmpty());

    // A rate of 7.5 is on record, yet the price is not converted to 60: the line shows 0 with a
    // message.
    till.db().exec(QStringLiteral("UPDATE ARTIKLI SET VALUTA = ? WHERE SIFRA = ?"), { gbp, till.kruh });
    line = show(till.kruh, test::retailTerms, orders);
    EXPECT_DOUBLE_EQ(line.cijenaSPorezom, 0);
    EXPECT_EQ(line.messages,
        QStringList { QStringLiteral("Artikal ima cijenu u valuti : GBP. Jedino cijena u domaćoj valuti se upisuje automatski.") });

    // Without a warehouse of work orders the price is 0, silently.
    orders.skladisteRadnihNaloga = 0;
    // The article is still priced in GBP here, so the empty message list shows that the currency
    // is not reported when no work-order warehouse is set.
    line = show(till.kruh, test::retailTerms, orders);
    EXPECT_DOUBLE_EQ(line.cijenaSPorezom, 0);
    EXPECT_TRUE(line.messages.isEmpty());
}

TEST_F(EntryLine, AFailedPriceLookUpShowsZeroAndTheCause)
{
    till.lot(1, till.sok, 5, 8, 10);
    // The currency exists without a rate, so the customer's list price of 2 dollars cannot be
    // turned into home currency.
    const int usd = till.currency("USD", std::nullopt);
    const int kupac = till.customer("Dolar d.o.o.", 2);
    till.db().exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_CIJENA (SIFRA_CJENIKA, SIFRA_ARTIKLA, CIJENA, VALUTA) "
                                  "VALUES (2, ?, 2, ?)"),
        { till.sok, usd });
    pos::TillReceipt r = till.receipt();
    r.kupac = kupac;
    const pos::EntryLine line = pos::podaciArtikla(till.db(), r, entryLineFifo(), till.sok, pos::anyLot, false);
    // The lot's price of 10 must not stand in for the list price that could not be worked out.
    // Deposit and stock do not depend on the rate and are still shown.
    EXPECT_DOUBLE_EQ(line.cijenaSPorezom, 0);
    EXPECT_EQ(line.priceText(), QStringLiteral("0,50 (AMB)"));
    EXPECT_EQ(line.messages, QStringList { QStringLiteral("Nije upisan tečaj 'USD' za 17.12.2026.") });
    EXPECT_DOUBLE_EQ(line.stockLimit.kolicina, 5);
}

TEST_F(EntryLine, PricesFromAListKeptAndCopiedInThePriceListWindow)
{
    till.lot(1, till.sok, 5, 8, 10);
    const int usd = till.currency("USD", 4);
    const int izvor = int(till.db().insert(QStringLiteral("INSERT INTO CJENICI (NAZIV) VALUES ('Dolarski')")));
    masterdata::SpremiCijenuCjenika(till.db(), izvor, till.sok, 2, usd);
    const int kopija = masterdata::KopirajCjenik(till.db(), izvor, QStringLiteral("Dolarski 2"));
    // The copy already holds the juice at 2, and this save puts 3 in its place. The source must
    // keep its 2, or its price below would change too.
    masterdata::SpremiCijenuCjenika(till.db(), kopija, till.sok, 3, usd);
    const int naIzvoru = till.customer("Na izvoru", izvor);
    const int naKopiji = till.customer("Na kopiji", kopija);
    const auto priced = [&](int kupac) {
        pos::TillReceipt r = till.receipt();
        r.uvjetProdajeIzbor = test::wholesaleTerms;
        r.uvjetProdaje = test::wholesaleTerms;
        r.kupac = kupac;
        return pos::podaciArtikla(till.db(), r, entryLineFifo(), till.sok, pos::anyLot, false).cijenaSPorezom;
    };
    // The list's price in dollars at the day's rate, with 25 % tax.
    EXPECT_DOUBLE_EQ(priced(naIzvoru), 10);
    // 3 dollars × 4 = 12, with tax 15; the source gives 2 × 4 = 8, with tax 10.
    EXPECT_DOUBLE_EQ(priced(naKopiji), 15);
    masterdata::ObrisiCijenuCjenika(till.db(), kopija, till.sok);
    EXPECT_DOUBLE_EQ(priced(naKopiji), 12.5); // the lot's wholesale price again
}

TEST_F(EntryLine, DiscountIsProposedOnlyWhenAskedFromTheListDefaultOrCustomer)
{
    till.lot(1, till.sok, 5, 8, 10);
    const int drugaGrupa = int(till.db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Ostalo')")));
    const int voda = till.article("Voda", "3850003", test::pdv);
    till.db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_A = ? WHERE SIFRA = ?"), { drugaGrupa, voda });
    const auto discountRow = [&](int cjenik, int grupa, double rabat) {
        till.db().exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_RABATA (SIFRA_CJENIKA, SIFRA_GRUPE_ARTIKALA, RABAT) "
                                      "VALUES (?, ?, ?)"),
            { cjenik, grupa, rabat });
    };
    discountRow(5, till.grupa, 7);
    till.db().exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_CIJENA (SIFRA_CJENIKA, SIFRA_ARTIKLA, CIJENA, VALUTA) "
                                  "VALUES (6, ?, 9, 1)"),
        { till.sok });
    // After the name come the customer's price list and own discount. The own discounts 3, 4 and 6
    // differ from the rows' 7 and 2, so a result tells where it came from.
    const int plain = till.customer("Obični kupac", QVariant(), 3);
    const int onList = till.customer("Na cjeniku", 5, 4);
    const int fixedList = till.customer("Fiksne cijene", 6, 6);

    const auto proposed = [&](int kupac, int artikal, bool ask = true) {
        pos::TillReceipt r = till.receipt();
        r.kupac = kupac;
        return pos::podaciArtikla(till.db(), r, entryLineFifo(), artikal, pos::anyLot, ask).predlozeniRabat;
    };
    // This customer would get 7 from the list; when not asked for, the proposal is empty rather
    // than 0.
    EXPECT_FALSE(proposed(onList, till.sok, false).has_value());

    const struct
    {
        const char *name;
        int kupac;
        int artikal;
        double rabat;
    } withoutDefault[] = {
        { "no list: the customer's own", plain, till.sok, 3 },
        { "the list's row for the group", onList, till.sok, 7 },
        { "the list has no row for the group: the customer's own", onList, voda, 4 },
        { "a fixed price passes over the list: the customer's own", fixedList, till.sok, 6 },
    };
    for (const auto &c : withoutDefault) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(proposed(c.kupac, c.artikal), c.rabat);
    }

    // List 0 with group 0 is the default row. It is added only now because it goes before the
    // customer's own discount: the first customer drops from 3 to 2, while list 5's own row still
    // gives 7.
    discountRow(0, 0, 2);
    const struct
    {
        const char *name;
        int kupac;
        int artikal;
        double rabat;
    } withDefault[] = {
        { "no list: the default row", plain, till.sok, 2 },
        { "the list's row for the group", onList, till.sok, 7 },
        { "a fixed price: the default row", fixedList, till.sok, 2 },
    };
    for (const auto &c : withDefault) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(proposed(c.kupac, c.artikal), c.rabat);
    }
}

TEST_F(EntryLine, AnUnknownArticleIsNotFound)
{
    EXPECT_FALSE(show(till.sok + 1000, test::retailTerms).found);
}

} // namespace
