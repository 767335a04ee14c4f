/*
 * Checks how pos::UpisiStavkuRacuna writes one entry to a till's receipt: which lots it draws on,
 * what price, discount and tax the stored lines carry, and what remains when it refuses or fails.
 * A test first stocks lots through the shared TillCompany, then enters quantities, and then reads
 * back the stored lines and the lots' free quantities. The order matters, because entries on the
 * same receipt build on each other: a later one can merge into, cut back or cancel an earlier
 * line.
 */
#include "core/postingerror.h"
#include "pos/lineentry.h"
#include "support/tillcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The name is read as UTF-8 because "Prosječna cijena" has a letter outside ASCII. The other
// settings keep their defaults, so a test that wants deferred deduction or automatic work orders
// switches it on in the returned copy.
pos::TillSettings stockMethod(const char *metoda)
{
    pos::TillSettings s;
    s.skladisnaMetoda = QString::fromUtf8(metoda);
    return s;
}

class LineEntry : public ::testing::Test
{
protected:
    // Wholesale terms for the price look-up: the lot's price is its
    // wholesale price; the lines are taxed by the retail terms.
    pos::EntryResult enter(int artikal, double kolicina, double rabat = 0, int lot = pos::anyLot,
        const pos::TillSettings &settings = stockMethod("FIFO"), int code = 0)
    {
        // The receipt is built anew for each entry; what ties entries together is the code, under
        // which the lines are stored. Two calls with the same code therefore add to one receipt.
        pos::TillReceipt r = till.receipt(code);
        r.uvjetProdajeIzbor = test::wholesaleTerms;
        return pos::UpisiStavkuRacuna(till.db(), r, settings, artikal, lot, kolicina, rabat);
    }

    // Leaves out packaging lines, which an article such as till.sok brings along, so that row
    // counts and indexes in the tests refer to articles alone.
    QList<test::StoredLine> articleLines(int code = 0)
    {
        QList<test::StoredLine> rows;
        for (const test::StoredLine &l : till.lines(code))
            if (l.tip == QLatin1String("ART"))
                rows << l;
        return rows;
    }

    // GoogleTest constructs the fixture anew for each test, so each one gets its own TillCompany.
    test::TillCompany till;
};

TEST_F(LineEntry, FifoSplitsOverLotsUnderOneNumberAndRefusesWhatTheLotsCannotCover)
{
    till.lot(1, till.kruh, 3, 6, 10);
    till.lot(2, till.kruh, 5, 7, 11);
    // The 6 are made up of all 3 of lot 1 and 3 of the 5 in lot 2, each at its own lot's prices.
    const pos::EntryResult added = enter(till.kruh, 6);
    EXPECT_EQ(added.outcome, pos::EntryOutcome::Added);
    EXPECT_EQ(added.naziv, QStringLiteral("Kruh"));
    QList<test::StoredLine> rows = articleLines();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].lot, 1);
    EXPECT_DOUBLE_EQ(rows[0].kolicina, 3);
    EXPECT_DOUBLE_EQ(rows[0].nabavnaVrijednost, 18);
    EXPECT_DOUBLE_EQ(rows[0].vrijednost, 30);
    EXPECT_DOUBLE_EQ(rows[0].rucIznos, 12);
    // The margin's percent is taken on the purchase value, not the selling value: 12 on 18 is
    // 66.67 %, where 12 on 30 would be 40 %.
    EXPECT_NEAR(rows[0].rucPosto, 200.0 / 3, 1e-9);
    EXPECT_EQ(rows[1].lot, 2);
    EXPECT_DOUBLE_EQ(rows[1].kolicina, 3);
    EXPECT_DOUBLE_EQ(rows[1].cijenaBezRabata, 11);
    // Both lines share number 1 because the number belongs to the entry, not to the lot.
    EXPECT_EQ(rows[0].rbr, 1);
    EXPECT_EQ(rows[1].rbr, 1);
    // The lines hold what they took of each lot.
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.kruh), 0);
    EXPECT_DOUBLE_EQ(till.freeQuantity(2, till.kruh), 2);

    // Lot 2 could give 2 more, 2 remain: nothing of the entry stays.
    const pos::EntryResult refused = enter(till.kruh, 4);
    EXPECT_EQ(refused.outcome, pos::EntryOutcome::NotEnoughStock);
    EXPECT_EQ(refused.message, QStringLiteral("Nedovoljna količina artikla."));
    // The rows read earlier are a copy, so they must be fetched again to show that the refused
    // entry left nothing behind.
    rows = articleLines();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_DOUBLE_EQ(rows[0].kolicina, 3);
    EXPECT_DOUBLE_EQ(rows[1].kolicina, 3);
    EXPECT_DOUBLE_EQ(till.freeQuantity(2, till.kruh), 2);
}

// 2 at 12,50 less 10 % (22,50) and 2 at 12,50 (25,00) blend to one line of
// 47,50: 11,875 a piece with tax, the discount 2,00 or 5 % of its 40,00.
TEST_F(LineEntry, AMergedLineBlendsTheDiscountOfEachEntry)
{
    till.lot(1, till.sok, 10, 6, 10);
    enter(till.sok, 2, 10);
    enter(till.sok, 2, 0);
    const QList<test::StoredLine> rows = articleLines();
    ASSERT_EQ(rows.size(), 1);
    const test::StoredLine &l = rows[0];
    EXPECT_DOUBLE_EQ(l.kolicina, 4);
    EXPECT_DOUBLE_EQ(l.cijenaBezRabata, 10);
    EXPECT_DOUBLE_EQ(l.vrijednostBezRabata, 40);
    EXPECT_NEAR(l.cijena, 9.5, 1e-9);
    // Without tax the entries are worth 18 (20 less 10 %) and 20. Purchase value is 4 * 6 = 24,
    // which leaves a margin of 14, and tax at 25 % on 38 is 9.50.
    EXPECT_NEAR(l.vrijednost, 38, 1e-9);
    EXPECT_NEAR(l.rabatIznos, 2, 1e-9);
    EXPECT_NEAR(l.rabatPosto, 5, 1e-9);
    EXPECT_NEAR(l.nabavnaVrijednost, 24, 1e-9);
    EXPECT_NEAR(l.rucIznos, 14, 1e-9);
    EXPECT_NEAR(l.porezIznos, 9.5, 1e-9);
    EXPECT_NEAR(l.ukupno, 47.5, 1e-9);
    EXPECT_EQ(l.rbr, 1);
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.sok), 6);
}

// A discount takes the line's value down and the line is charged its total
// with tax in cents, rounded once: 4 at 1,95 less 10 % is 7,80 less 0,78,
// not 4 at 1,76. The line's unit price is what it charges a piece, and its
// discount's amount and percent say the same.
TEST_F(LineEntry, ADiscountTakesTheLinesValueDownAndItsTotalIsRoundedOnce)
{
    // Where rounding to cents moves the total, the expected percent is worked back from it: 5.97
    // charged as 5.37 is a discount of 0.60, or about 10.05 %, not the 10 % entered.
    const struct
    {
        double cijena; // without tax, at 25 %
        double kolicina, rabat, ukupno, rabatPosto;
    } cases[] = {
        { 1.56, 4, 10, 7.02, 10 }, // 1,95
        { 1.592, 3, 10, 5.37, 100 * (5.97 - 5.37) / 5.97 }, // 3 at 1,99 less 10 % is 5,373
        { 1.56, 0.5, 10, 0.88, 100 * (0.975 - 0.88) / 0.975 }, // half a kilogram, 0,8775
        { 1.56, 0.333, 0, 0.333 * 1.95, 0 }, // no discount: a weighed quantity as its price makes it
        { 1.56, -2, 10, -3.51, 10 }, // taken back
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kolicina << " at " << c.cijena << " less " << c.rabat);
        // Both tables are emptied for each case. A line left over would merge with the next entry,
        // and lot 1 would still be there at the previous case's price.
        till.db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO"));
        till.db().exec(QStringLiteral("DELETE FROM NABAVE"));
        till.lot(1, till.sok, 10, 1, c.cijena);
        ASSERT_EQ(enter(till.sok, c.kolicina, c.rabat).outcome, pos::EntryOutcome::Added);
        const QList<test::StoredLine> rows = articleLines();
        ASSERT_EQ(rows.size(), 1);
        const test::StoredLine &l = rows[0];
        EXPECT_NEAR(l.ukupno, c.ukupno, 1e-9);
        // The columns must agree with each other after rounding. In the first case 7.02 with tax
        // gives 5.616 without, 1.404 a piece, and 6.24 less 0.624 gives the same 5.616.
        EXPECT_NEAR(l.vrijednost * 1.25, l.ukupno, 1e-9);
        EXPECT_NEAR(l.vrijednost + l.porezIznos, l.ukupno, 1e-9);
        EXPECT_NEAR(l.cijena * l.kolicina, l.vrijednost, 1e-9);
        EXPECT_NEAR(l.vrijednostBezRabata - l.rabatIznos, l.vrijednost, 1e-9);
        EXPECT_NEAR(l.rabatPosto, c.rabatPosto, 1e-9);
        EXPECT_NEAR(l.rabatIznos, l.vrijednostBezRabata * l.rabatPosto / 100, 1e-9);
    }
}

TEST_F(LineEntry, AMergeOntoALineWithoutAPriceKeepsItsDiscount)
{
    till.lot(1, till.sok, 10, 0, 0);
    enter(till.sok, 2, 10);
    enter(till.sok, 2, 0);
    // With a price of 0 the discounted and undiscounted values are both 0, so no percent can be
    // derived from them. The line keeps the 10 % of the first entry instead of dividing by 0.
    const QList<test::StoredLine> rows = articleLines();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows[0].kolicina, 4);
    EXPECT_DOUBLE_EQ(rows[0].rabatPosto, 10);
    EXPECT_DOUBLE_EQ(rows[0].ukupno, 0);
}

TEST_F(LineEntry, AChosenLotAloneIsUsed)
{
    till.lot(1, till.kruh, 5, 6, 10);
    till.lot(2, till.kruh, 2, 7, 11);
    // Lot 1 comes first and has enough, so this passes only if the chosen lot overrides the FIFO
    // order.
    EXPECT_EQ(enter(till.kruh, 2, 0, 2).outcome, pos::EntryOutcome::Added);
    QList<test::StoredLine> rows = articleLines();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].lot, 2);
    // The chosen lot is used up; lot 1's stock is not taken.
    EXPECT_EQ(enter(till.kruh, 1, 0, 2).outcome, pos::EntryOutcome::NotEnoughStock);
    EXPECT_EQ(articleLines().size(), 1);
}

TEST_F(LineEntry, NegativeQuantitiesTakeGoodsBackOnTheFirstLot)
{
    till.lot(1, till.kruh, 3, 6, 10);
    till.lot(2, till.kruh, 5, 7, 11);
    enter(till.kruh, 1);
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.kruh), 2);
    // No lot is named, so the return goes to lot 1, where it meets the line of 1. The sum is 0,
    // and the line is removed rather than kept with an empty quantity.
    enter(till.kruh, -1);
    EXPECT_TRUE(articleLines().isEmpty());
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.kruh), 3);

    // Without a line to offset, the return stands as a negative line at the lot's price, -2 * 11 =
    // -22, and raises what is free in the lot from 5 to 7.
    enter(till.kruh, -2, 0, 2);
    const QList<test::StoredLine> rows = articleLines();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].lot, 2);
    EXPECT_DOUBLE_EQ(rows[0].kolicina, -2);
    EXPECT_DOUBLE_EQ(rows[0].vrijednost, -22);
    EXPECT_DOUBLE_EQ(till.freeQuantity(2, till.kruh), 7);
}

TEST_F(LineEntry, ALineHoldingMoreThanItsLotIsCutBackAndALotBelowNothingGivesNothing)
{
    till.lot(1, till.kruh, 3, 6, 10);
    till.lot(2, till.kruh, -2, 7, 11);
    till.lot(3, till.kruh, 5, 8, 12);
    enter(till.kruh, 3);
    // Another till sold 2 of lot 1 meanwhile.
    till.db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 1 WHERE BROJ_PRIMKE = 1 AND SIFRA_ARTIKLA = ?"),
        { till.kruh });
    // Lot 1 now covers just 1 of the 3 its line holds. The 2 it loses and the 1 entered here move
    // on together: lot 2 is passed over at -2, and lot 3 gives all 3. The receipt still totals 4.
    enter(till.kruh, 1);
    const QList<test::StoredLine> rows = articleLines();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].lot, 1);
    EXPECT_DOUBLE_EQ(rows[0].kolicina, 1);
    EXPECT_EQ(rows[1].lot, 3);
    EXPECT_DOUBLE_EQ(rows[1].kolicina, 3);
    EXPECT_EQ(rows[1].rbr, 2);

    // Goods taken back onto the lot below nothing stay there whole.
    enter(till.kruh, -1, 0, 2);
    const QList<test::StoredLine> after = articleLines();
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[2].lot, 2);
    EXPECT_DOUBLE_EQ(after[2].kolicina, -1);
    EXPECT_DOUBLE_EQ(after[0].kolicina, 1);
    EXPECT_DOUBLE_EQ(after[1].kolicina, 3);
}

TEST_F(LineEntry, TaxFollowsTheGroupAndTheReceiptsTerms)
{
    till.lot(1, till.sok, 10, 6, 10);
    // Both articles use lot number 1, since a lot is identified by its number together with the
    // article.
    till.lot(1, till.kruh, 10, 6, 10);
    const struct
    {
        const char *name;
        bool juice;
        int uvjet;
        double stopa;
        int tip;
        const char *grupa;
    } cases[] = {
        { "25 % under retail terms", true, test::retailTerms, 25, 12, "PDV" },
        { "25 % under treatment 13", true, test::zeroRateTerms, 0, 13, "PDV" },
        { "a group at 0 % is treatment 13", false, test::wholesaleTerms, 0, 13, "Neoporezivo" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new code gives each case its own receipt; otherwise the second case for the same
        // article would meet the first one's line.
        const int code = core::NovaMultiuserSifra(till.db());
        pos::TillReceipt r = till.receipt(code);
        // The two terms are set apart on purpose: this one picks the price, 10 from the lot in all
        // cases, and uvjetProdaje below decides the tax.
        r.uvjetProdajeIzbor = test::wholesaleTerms;
        r.uvjetProdaje = c.uvjet;
        pos::UpisiStavkuRacuna(till.db(), r, stockMethod("FIFO"), c.juice ? till.sok : till.kruh, pos::anyLot, 2, 0);
        const QList<test::StoredLine> rows = articleLines(code);
        ASSERT_EQ(rows.size(), 1);
        EXPECT_DOUBLE_EQ(rows[0].porezPosto, c.stopa);
        EXPECT_DOUBLE_EQ(rows[0].porezIznos, 20 * c.stopa / 100);
        EXPECT_DOUBLE_EQ(rows[0].ukupno, 20 + 20 * c.stopa / 100);
        // The treatment follows the rate that applies, while the group's name stays that of the
        // article: under the zero-rate terms till.sok is still "PDV", but with treatment 13.
        EXPECT_EQ(rows[0].tipOporezivanja, c.tip);
        EXPECT_EQ(rows[0].grupaPoreza, QString::fromUtf8(c.grupa));
    }
}

TEST_F(LineEntry, WhatTheLotsCannotCoverIsALineWithoutStockWhenTheSettingsAllow)
{
    till.lot(1, till.kruh, 3, 6, 10);
    // Lot 4 has nothing to give. It is there to be the latest lot, whose price of 12 the uncovered
    // rest takes.
    till.lot(4, till.kruh, 0, 7, 12);
    pos::TillSettings deferred = stockMethod("FIFO");
    deferred.naknadnoSkidanje = true;
    EXPECT_EQ(enter(till.kruh, 5, 0, pos::anyLot, deferred).outcome, pos::EntryOutcome::Added);
    QList<test::StoredLine> rows = articleLines();
    ASSERT_EQ(rows.size(), 2);
    // Lot 0 marks the rest that no lot covers, 5 - 3 = 2. Its purchase price is unknown and stored
    // as 0, and its margin is held at 0 too, instead of showing the whole 24 as earned.
    EXPECT_EQ(rows[0].lot, 0);
    EXPECT_DOUBLE_EQ(rows[0].kolicina, 2);
    EXPECT_DOUBLE_EQ(rows[0].nabavnaCijena, 0);
    EXPECT_DOUBLE_EQ(rows[0].rucIznos, 0);
    EXPECT_DOUBLE_EQ(rows[0].rucPosto, 0);
    EXPECT_DOUBLE_EQ(rows[0].cijenaBezRabata, 12); // the latest lot's price
    EXPECT_EQ(rows[1].lot, 1);
    EXPECT_DOUBLE_EQ(rows[1].kolicina, 3);
    // Under FIFO the line without stock holds no lot.
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.kruh), 0);
    EXPECT_DOUBLE_EQ(till.freeQuantity(4, till.kruh), 0);

    // Automatic work orders: an article without lots is priced by its own
    // home-currency price.
    const int torta = till.article("Torta", "3850009", test::untaxedGroup);
    till.db().exec(QStringLiteral("UPDATE ARTIKLI SET CIJENA_U_VALUTI = 30, VALUTA = 1 WHERE SIFRA = ?"), { torta });
    pos::TillSettings orders = stockMethod("FIFO");
    orders.automatskiRadniNalozi = true;
    const pos::EntryResult made = enter(torta, 2, 0, pos::anyLot, orders);
    EXPECT_EQ(made.outcome, pos::EntryOutcome::Added);
    EXPECT_EQ(made.displayLine2, QStringLiteral("2,00*30,00=60,00"));
    rows = articleLines();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].sifra, torta);
    EXPECT_DOUBLE_EQ(rows[2].ukupno, 60);

    // Deferred deduction without any lot of the article fails whole.
    const int keks = till.article("Keks", "3850010", test::pdv);
    // Here the rest is priced from the latest lot, so with no lot at all there is no price to use.
    // The failure is thrown, not returned as an outcome.
    EXPECT_THROW(enter(keks, 1, 0, pos::anyLot, deferred), Error);
    EXPECT_EQ(articleLines().size(), 3);
}

TEST_F(LineEntry, UnderAutomaticWorkOrdersTheRestOfAnArticleWithoutItsOwnPriceTakesTheLatestLotsPrice)
{
    // Home currency, no price of its own: the articles' defaults.
    till.lot(1, till.kruh, 3, 6, 10);
    till.lot(2, till.kruh, 0, 7, 12);
    pos::TillSettings orders = stockMethod("FIFO");
    orders.automatskiRadniNalozi = true;
    // Unlike an article priced in its own right, this one falls back to lot 2, which is empty but
    // latest: 2 * 12 = 24, with no tax because the group of till.kruh is at 0 %.
    EXPECT_EQ(enter(till.kruh, 5, 0, pos::anyLot, orders).outcome, pos::EntryOutcome::Added);
    const QList<test::StoredLine> rows = articleLines();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].lot, 0);
    EXPECT_DOUBLE_EQ(rows[0].kolicina, 2);
    EXPECT_DOUBLE_EQ(rows[0].cijenaBezRabata, 12);
    EXPECT_DOUBLE_EQ(rows[0].ukupno, 24);
}

TEST_F(LineEntry, UnderTheAveragePriceTheRestJoinsTheLotsLine)
{
    // Under the average price the stock sits on lot 0, the same number an uncovered rest gets.
    // That is why both parts fall into one line.
    till.lot(0, till.kruh, 3, 6, 10);
    pos::TillSettings deferred = stockMethod("Prosječna cijena");
    deferred.naknadnoSkidanje = true;
    enter(till.kruh, 5, 0, pos::anyLot, deferred);
    const QList<test::StoredLine> rows = articleLines();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].lot, 0);
    EXPECT_DOUBLE_EQ(rows[0].kolicina, 5);
    // The rest carries the lot's purchase price here, 5 * 6 = 30, and is held against the lot,
    // which goes down to 3 - 5 = -2.
    EXPECT_DOUBLE_EQ(rows[0].nabavnaVrijednost, 30);
    EXPECT_DOUBLE_EQ(till.freeQuantity(0, till.kruh), -2);
}

TEST_F(LineEntry, PackagingFollowsAndTheDisplayShowsTheEntry)
{
    till.lot(1, till.sok, 10, 6, 10);
    const pos::EntryResult r = enter(till.sok, 2);
    EXPECT_EQ(r.displayLine1, QStringLiteral("Sok"));
    // The display shows the price with tax, 10 plus 25 %, and decimal commas.
    EXPECT_EQ(r.displayLine2, QStringLiteral("2,00*12,50=25,00"));
    QList<test::StoredLine> rows = till.lines();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1].tip, QStringLiteral("AMB"));
    EXPECT_EQ(rows[1].rbr, 2);
    EXPECT_DOUBLE_EQ(rows[1].kolicina, 2);
    // The second entry merges into the article's line, and the packaging line grows with it, 2 + 3
    // = 5, instead of a second one being added.
    enter(till.sok, 3);
    rows = till.lines();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_DOUBLE_EQ(rows[1].kolicina, 5);
}

// The line and its packaging are one entry: packaging that cannot be
// written takes the line back out, and what it held of the lot.
TEST_F(LineEntry, PackagingThatCannotBeWrittenTakesTheLineWithIt)
{
    till.lot(1, till.sok, 10, 6, 10);
    enter(till.sok, 2);
    const int before = till.lines().size();
    // With the table renamed, the packaging step fails after the article's part of the entry has
    // been handled, which is the moment the rollback has to cover.
    till.db().exec(QStringLiteral("ALTER TABLE AMBALAZA RENAME TO AMBALAZA_STARA"));
    try {
        enter(till.sok, 3);
        // Reached only if nothing was thrown; without it the test would pass its catch block by
        // unnoticed.
        ADD_FAILURE() << "no failure";
    } catch (const core::PostingError &e) {
        EXPECT_EQ(e.step(), QStringLiteral("Greška kod upisa ambalaže."));
    }
    ASSERT_EQ(till.lines().size(), before);
    // The failed entry would have merged into this line and made it 5. It must be back at 2, with
    // 10 - 2 = 8 free in the lot.
    EXPECT_DOUBLE_EQ(till.lines()[0].kolicina, 2);
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.sok), 8);
}

TEST_F(LineEntry, TillsKeepTheirLinesApart)
{
    till.lot(1, till.sok, 10, 6, 10);
    const int other = core::NovaMultiuserSifra(till.db());
    enter(till.sok, 2);
    enter(till.sok, 3, 0, pos::anyLot, stockMethod("FIFO"), other);
    ASSERT_EQ(articleLines().size(), 1);
    EXPECT_DOUBLE_EQ(articleLines()[0].kolicina, 2);
    ASSERT_EQ(articleLines(other).size(), 1);
    EXPECT_DOUBLE_EQ(articleLines(other)[0].kolicina, 3);
    EXPECT_EQ(articleLines(other)[0].rbr, 1);
    // Lines and numbering are separate for each code, but the stock is shared: 10 - 2 - 3 = 5.
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.sok), 5);
}

TEST_F(LineEntry, FailuresLeaveTheReceiptAsItWas)
{
    // An unknown article is an expected result, reported by outcome and message; the failures
    // further down are thrown.
    EXPECT_EQ(enter(till.sok + 1000, 1).outcome, pos::EntryOutcome::ArticleMissing);
    EXPECT_EQ(enter(till.sok + 1000, 1).message, QStringLiteral("Artikal sa ovom šifrom nije upisan."));
    EXPECT_TRUE(till.lines().isEmpty());

    // An article whose tax group is gone cannot be priced for the receipt.
    const int bezGrupe = till.article("Bez grupe", "3850011", 999);
    till.lot(1, bezGrupe, 5, 6, 10);
    EXPECT_THROW(enter(bezGrupe, 1), Error);
    EXPECT_TRUE(till.lines().isEmpty());
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, bezGrupe), 5);

    // The price look-up fails (the customer's list has no rate): the
    // receipt and the lots' free quantities stay as they were.
    till.lot(1, till.sok, 1, 6, 10);
    till.lot(2, till.sok, 5, 6, 10);
    // This line holds all of lot 1, so the entry of 3 below would have to draw on lot 2. Both lots
    // are checked afterwards.
    enter(till.sok, 1);
    const QList<test::StoredLine> before = till.lines();
    // The currency is created without a rate, so the customer's price in it cannot be converted.
    const int usd = till.currency("USD", std::nullopt);
    const int kupac = till.customer("Dolar d.o.o.", 2);
    till.db().exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_CIJENA (SIFRA_CJENIKA, SIFRA_ARTIKLA, CIJENA, VALUTA) "
                                  "VALUES (2, ?, 2, ?)"),
        { till.sok, usd });
    // The entry is made directly, not through enter(), because the receipt needs the customer
    // whose price list leads to the failing look-up.
    pos::TillReceipt r = till.receipt();
    r.kupac = kupac;
    try {
        pos::UpisiStavkuRacuna(till.db(), r, stockMethod("FIFO"), till.sok, pos::anyLot, 3, 0);
        ADD_FAILURE() << "no failure";
    } catch (const core::PostingError &e) {
        EXPECT_EQ(e.step(), QStringLiteral("Greška kod traženja cijene artikla."));
    }
    EXPECT_EQ(till.lines().size(), before.size());
    EXPECT_DOUBLE_EQ(till.lines()[0].kolicina, 1);
    EXPECT_DOUBLE_EQ(till.freeQuantity(1, till.sok), 0);
    EXPECT_DOUBLE_EQ(till.freeQuantity(2, till.sok), 5);
}

} // namespace
