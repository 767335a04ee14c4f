/*
 * Takes stock-takings through their whole life: a count is opened over the lots of a warehouse,
 * quantities are set or added, the count is posted to the lots and the trade book, and the posting
 * is deleted again. Each test builds its own temporary company, so nothing carries over between
 * them, and calls prepare, count, postCount and remove in that order. Between these steps several
 * tests change NABAVE directly, to show which changes posting and deletion accept, refuse or pass
 * over. Others compare the running totals of an open count with the sums of its lines.
 */
#include "core/documenttotals.h"
#include "core/money.h"
#include "core/postingerror.h"
#include "stock/engine/stockcheck.h"
#include "stocktakingcompany.h"

#include <gtest/gtest.h>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace {

using test::counter;
using test::countDate;
using Stocktaking = test::StocktakingCompany;

// The parameter is the address of the costing method's name. It is dereferenced only inside the
// running test, so listing the parameters does not read the strings.
class StocktakingMethods : public ::testing::TestWithParam<const QString *>
{
};

// Chocolate of note 2 counted 25 instead of 30, sugar 7 instead of 5.
// The difference at the lots' selling prices: under FIFO and "Zadnja
// cijena" chocolate sells at 12, under "Prosječna cijena" at the average
// (10 × 8 + 30 × 12) / 40 = 11.
TEST_P(StocktakingMethods, PostingSetsTheCountedLotsAndDeletingGivesThemBack)
{
    // The dump taken here, before the count is opened, is what the stock must equal again after
    // the deletion.
    Stocktaking s(*GetParam());
    const QStringList before = s.stock();
    // Under FIFO each note keeps its own lot, so note 2 holds 30 and the count has three rows:
    // chocolate twice and sugar once. Under the other methods both notes share one lot of 10 + 30
    // = 40, which leaves two rows, one for each article.
    const double chocolate = s.fifo() ? 30 : 40;
    EXPECT_EQ(s.prepare(), s.fifo() ? 3 : 2);
    s.count(s.lotOfNote2(), s.a.cokolada, chocolate - 5);
    s.count(s.lotOfNote2(), s.a.secer, 7);

    // The balance has to be read before the posting, as the new row of the book must show this
    // balance plus the difference.
    const double stanjePrije = stock::StanjeKnjigeVeleprodaje(s.db(), lotWarehouse, lotYear);
    ASSERT_EQ(s.postCount(), 1);
    // At 12 the difference is -5 × 12 + 2 × 3 = -54, at the average price -5 × 11 + 2 × 3 = -49.
    // Missing chocolate lowers the book's balance and surplus sugar raises it, both in a single
    // row.
    const double price = *GetParam() == stock::metodaProsjecnaCijena ? 11 : 12;
    const double d = -5 * price + 2 * 3;
    EXPECT_DOUBLE_EQ(s.lotQuantity(s.lotOfNote2(), s.a.cokolada), chocolate - 5);
    EXPECT_DOUBLE_EQ(s.lotQuantity(s.lotOfNote2(), s.a.secer), 7);
    // The lot of note 1 was never counted, so the posting leaves it at its 10 pieces.
    if (s.fifo()) {
        EXPECT_DOUBLE_EQ(s.lotQuantity(1, s.a.cokolada), 10);
    }
    const QStringList book = test::wholesaleBook(s.db());
    // The call gives the next free row number, so one less is the row the posting has just taken.
    // The header in INVENTURE must carry the same number.
    const int rbr = stock::NoviRbrKnjigeVeleprodaje(s.db(), lotWarehouse, lotYear) - 1;
    EXPECT_EQ(book.last(), QStringLiteral("%1 INVENTURA 1 %2 %3").arg(rbr).arg(d).arg(stanjePrije + d));
    EXPECT_EQ(s.db().scalar(QStringLiteral("SELECT RBR_TK FROM INVENTURE")).toInt(), rbr);
    // Posting empties the count's temporary rows, and every posted line must have received a tax
    // group.
    EXPECT_EQ(s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_INVENTURA_PRIVREMENO")).toInt(), 0);
    EXPECT_EQ(s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_INVENTURA WHERE GRUPA_POREZA IS NULL")).toInt(), 0);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(s.db(), true));

    s.remove(1);
    EXPECT_EQ(s.stock(), before);
    EXPECT_EQ(s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_INVENTURA")).toInt(), 0);
    EXPECT_EQ(s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM INVENTURE")).toInt(), 0);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(s.db(), true));
}

// The test names go by position, so they must follow the order of the values. A fourth method
// added without its own name would also be called "Zadnja", and GoogleTest does not accept the
// same name twice.
INSTANTIATE_TEST_SUITE_P(Methods, StocktakingMethods,
    ::testing::Values(&stock::metodaFifo, &stock::metodaProsjecnaCijena, &stock::metodaZadnjaCijena),
    [](const auto &info) { return info.index == 0 ? "Fifo" : info.index == 1 ? "Prosjecna" : "Zadnja"; });

// Counting up from a preset quantity adds every scan; replacing keeps the
// last; the counted value follows at the lot's price.
TEST(Stocktaking, AddingAndReplacingCounts)
{
    Stocktaking s(stock::metodaFifo);
    // A preset of 0 replaces the held quantities as the starting count, so the two scans give 0 +
    // 3 + 4 = 7 and not 30 + 7.
    s.prepare(0.0);
    s.count(2, s.a.cokolada, 3, stock::Brojanje::Dodaj);
    s.count(2, s.a.cokolada, 4, stock::Brojanje::Dodaj);
    EXPECT_DOUBLE_EQ(stock::PrebrojanaKolicina(s.db(), lotWarehouse, lotYear, 1, counter, { 2, s.a.cokolada }), 7);
    // Without a mode the count replaces, so -1 stands alone instead of making 3 - 1 = 2. A count
    // below zero is accepted and is later posted as it is.
    s.count(2, s.a.secer, 3);
    s.count(2, s.a.secer, -1);
    EXPECT_DOUBLE_EQ(stock::PrebrojanaKolicina(s.db(), lotWarehouse, lotYear, 1, counter, { 2, s.a.secer }), -1);
    EXPECT_DOUBLE_EQ(s.db()
                         .scalar(QStringLiteral("SELECT STVARNO_VRIJEDNOST FROM STAVKE_INVENTURA_PRIVREMENO "
                                                "WHERE BROJ_PRIMKE = 2 AND SIFRA_ARTIKLA = ?"),
                             { s.a.cokolada })
                         .toDouble(),
        7 * 12);
    // A lot that came after the count began has no row.
    s.post(3, { { s.a.dzem, 4, 1, 2 } });
    // Note 3 was posted after prepare had made the rows, so its lot is not part of this count and
    // counting it must throw.
    try {
        s.count(3, s.a.dzem, 1);
        FAIL() << "a lot without a row was counted";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ovaj artikal ne može biti upisan jer nije bio zaprimljen nijednom primkom."));
    }
    // Posting a count from 0: every lot not counted goes to 0, the new lot
    // keeps its goods.
    s.postCount();
    // Lot 1 goes from 10 to 0 because its row still holds the preset, whereas lot 3 has no row and
    // keeps its 4 pieces.
    EXPECT_DOUBLE_EQ(s.lotQuantity(1, s.a.cokolada), 0);
    EXPECT_DOUBLE_EQ(s.lotQuantity(2, s.a.cokolada), 7);
    EXPECT_DOUBLE_EQ(s.lotQuantity(2, s.a.secer), -1);
    EXPECT_DOUBLE_EQ(s.lotQuantity(3, s.a.dzem), 4);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(s.db(), true));
}

TEST(Stocktaking, PresetCountsEveryLotAlsoEmptyOnes)
{
    Stocktaking s(stock::metodaFifo);
    s.prepare();
    // The first stock-taking leaves lot 1 with nothing. The second must still open a row for it,
    // or the preset of 5 would never reach that lot.
    s.count(1, s.a.cokolada, 0);
    s.postCount();
    s.prepare(5.0);
    s.postCount();
    EXPECT_DOUBLE_EQ(s.lotQuantity(1, s.a.cokolada), 5);
    EXPECT_DOUBLE_EQ(s.lotQuantity(2, s.a.cokolada), 5);
    EXPECT_DOUBLE_EQ(s.lotQuantity(2, s.a.secer), 5);
}

// Goods that moved since the count began refuse the posting, and nothing
// of it stays; the count keeps its rows for another try.
TEST(Stocktaking, PostingRefusesLotsThatChangedSinceTheCountBegan)
{
    // Each case is one change made behind an open count and the refusal it must bring. The second
    // differs from 30 by only 0.00000000001, so a quantity gets no tolerance here, unlike the
    // price in APriceBeyondTheTenthDecimalIsTheSame.
    const struct
    {
        const char *change;
        const char *message;
    } cases[] = {
        { "UPDATE NABAVE SET KOLICINA = 29 WHERE BROJ_PRIMKE = 2 AND SIFRA_ARTIKLA = %1",
            "Količina artikla Čokolada se promijenila." },
        { "UPDATE NABAVE SET KOLICINA = 30.00000000001 WHERE BROJ_PRIMKE = 2 AND SIFRA_ARTIKLA = %1",
            "Količina artikla Čokolada se promijenila." },
        { "UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 12.5 WHERE BROJ_PRIMKE = 2 AND SIFRA_ARTIKLA = %1",
            "Promijenjena je cijena artikla Čokolada" },
        { "DELETE FROM NABAVE WHERE BROJ_PRIMKE = 2 AND SIFRA_ARTIKLA = %1",
            "Napravljen je storno primke po kojoj je ušao artikal Čokolada" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.change);
        Stocktaking s(stock::metodaFifo);
        s.prepare();
        // The lot has to be counted before the change: its book quantity is taken at the first
        // count, and an uncounted lot would be posted as it stands.
        s.count(2, s.a.cokolada, 20);
        s.db().exec(QString::fromUtf8(c.change).arg(s.a.cokolada));
        // Dumped after the change, so that the comparison at the end shows only what the refused
        // posting itself might have left behind.
        const QStringList before = s.everything();
        try {
            s.postCount();
            ADD_FAILURE() << "posted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), QStringLiteral("Greška kod knjiženja inventure"));
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(s.everything(), before);
    }
}

// The count keeps its totals as lots are counted, also lots counted twice
// or added to; they stay the sums of its lines, which a lot made after the
// count began does not join, and become the posted stock-taking's.
TEST(Stocktaking, TheCountKeepsTheTotalsOfItsLines)
{
    // No preset means that each row starts with what its lot holds; the trace shows that case as
    // -1.
    const std::optional<double> presets[] = { std::nullopt, 0.0, 2.0 };
    for (const std::optional<double> &preset : presets) {
        SCOPED_TRACE(preset ? *preset : -1);
        Stocktaking s(stock::metodaFifo);
        // Adds up the lines anew from the database, independently of the kept totals. A SUM
        // without GROUP BY gives exactly one row, so the single next() is enough.
        const auto linesSum = [&] {
            QSqlQuery q = s.db().exec(QStringLiteral("SELECT COUNT(*), SUM(STVARNO_KOLICINA * N_CIJENA), "
                                                     "SUM(STVARNO_VRIJEDNOST) FROM STAVKE_INVENTURE_U_RADU "
                                                     "WHERE Multiuser_sifra = ?"),
                { counter });
            q.next();
            return std::tuple { q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble() };
        };
        // Compares the kept totals with the fresh sums and hands them back, so that the last call
        // can be checked against worked figures and against the posted stock-taking.
        const auto expectKept = [&](int lines) {
            const auto [count, purchase, sale] = linesSum();
            const core::PurchaseAndSale kept = core::ZbrojPrivremeneInventure(s.db(), counter);
            EXPECT_EQ(count, lines);
            EXPECT_NEAR(kept.purchase, purchase, 1e-9);
            EXPECT_NEAR(kept.sale, sale, 1e-9);
            return kept;
        };
        EXPECT_EQ(s.prepare(preset), 3);
        expectKept(3);
        s.count(2, s.a.cokolada, 25);
        s.count(2, s.a.cokolada, 3, stock::Brojanje::Dodaj);
        s.count(1, s.a.cokolada, 0);
        // Note 3 brings a new lot of sugar as well, but the scan after it goes to the sugar of lot
        // 2. The count must stay at three lines.
        s.post(3, { { s.a.dzem, 4, 1, 2 }, { s.a.secer, 6, 2, 3 } });
        s.count(2, s.a.secer, 1, stock::Brojanje::Dodaj);
        const core::PurchaseAndSale kept = expectKept(3);
        // Chocolate of lot 2 ends at 25 + 3 = 28 pieces at purchase price 7, and lot 1 at 0. Sugar
        // at 2 starts from the preset, or from the 5 it holds, and gains 1. That makes 196 + 12 =
        // 208 without a preset, 198 from 0 and 202 from 2.
        EXPECT_DOUBLE_EQ(kept.purchase, 28 * 7 + ((preset ? *preset : 5) + 1) * 2);

        s.postCount();
        EXPECT_EQ(s.db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_INVENTURA")).toInt(), 3);
        const core::PurchaseAndSale posted = core::ZbrojInventure(s.db(), lotWarehouse, lotYear, 1);
        // The open count's totals must pass unchanged to the posted stock-taking, and the last
        // check of the loop expects the counter's own purchase total back at 0.
        EXPECT_NEAR(posted.purchase, kept.purchase, 1e-9);
        EXPECT_NEAR(posted.sale, kept.sale, 1e-9);
        // The trade book takes the posted lines' difference, lots not
        // counted included.
        EXPECT_NEAR(s.db()
                        .scalar(QStringLiteral("SELECT NABAVA_VRIJEDNOST FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                               "WHERE TIP_DOKUMENTA = 'INVENTURA'"))
                        .toDouble(),
            s.db()
                .scalar(QStringLiteral("SELECT SUM(STVARNO_VRIJEDNOST - KNJIZNO_VRIJEDNOST) FROM STAVKE_INVENTURA"))
                .toDouble(),
            1e-9);
        // The two lots of note 3 were outside the count, so the posting must not touch them.
        EXPECT_DOUBLE_EQ(s.lotQuantity(3, s.a.dzem), 4);
        EXPECT_DOUBLE_EQ(s.lotQuantity(3, s.a.secer), 6);
        EXPECT_EQ(core::ZbrojPrivremeneInventure(s.db(), counter).purchase, 0);
    }
}

// A lot's book is what it held when first counted: goods that moved
// before refuse nothing, and a lot never counted is posted as it stands.
TEST(Stocktaking, ALotsBookIsTakenWhenItIsFirstCounted)
{
    Stocktaking s(stock::metodaFifo);
    s.prepare();
    // Both lots change after prepare but before any count: chocolate from 30 to 29, sugar from 5
    // to 4. Only the chocolate is counted afterwards.
    s.db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 29 WHERE BROJ_PRIMKE = 2 AND SIFRA_ARTIKLA = ?"),
        { s.a.cokolada });
    s.db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 4 WHERE BROJ_PRIMKE = 2 AND SIFRA_ARTIKLA = ?"),
        { s.a.secer });
    s.count(2, s.a.cokolada, 20);
    // Without the card check: the goods moved by hand.
    EXPECT_EQ(stock::ProknjiziInventuru(s.db(), lotWarehouse, lotYear, counter, countDate, false), 1);
    QSqlQuery q = s.db().exec(QStringLiteral("SELECT BROJ_PRIMKE, KNJIZNO_KOLICINA, STVARNO_KOLICINA FROM STAVKE_INVENTURA "
                                             "ORDER BY BROJ_PRIMKE, SIFRA_ARTIKLA"));
    QStringList lines;
    while (q.next())
        lines << QStringLiteral("%1 %2 %3").arg(q.value(0).toInt()).arg(q.value(1).toDouble()).arg(q.value(2).toDouble());
    // Lot 1 is posted with book and count alike at 10. The chocolate of lot 2 has 29 as its book,
    // not the 30 held at prepare, and the uncounted sugar shows 4 twice, so it adds no difference.
    EXPECT_EQ(lines, (QStringList { "1 10 10", "2 29 20", "2 4 4" }));
    EXPECT_DOUBLE_EQ(s.lotQuantity(2, s.a.cokolada), 20);
    EXPECT_DOUBLE_EQ(s.lotQuantity(2, s.a.secer), 4);
}

TEST(Stocktaking, APriceBeyondTheTenthDecimalIsTheSame)
{
    Stocktaking s(stock::metodaFifo);
    s.prepare();
    // The price moves from 12 by 0.00000000001, which must still pass as the same price, while the
    // change to 12.5 in the refusal cases does not.
    s.db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 12.00000000001 WHERE BROJ_PRIMKE = 2 "
                               "AND SIFRA_ARTIKLA = ?"),
        { s.a.cokolada });
    EXPECT_EQ(s.postCount(), 1);
}

// A second count of the same warehouse posts under the next number.
TEST(Stocktaking, EachPostingTakesTheNextFreeNumber)
{
    Stocktaking s(stock::metodaFifo);
    s.prepare();
    EXPECT_EQ(s.postCount(), 1);
    s.prepare();
    EXPECT_EQ(s.postCount(), 2);
    // The notes hold rows 1 and 2 of the book and the first posting row 3. A count without
    // differences still takes a number and a row, with 0 as its amount and the balance unchanged
    // at 80 + 360 + 15 = 455.
    EXPECT_EQ(test::wholesaleBook(s.db()).last(), QStringLiteral("4 INVENTURA 2 0 %1").arg(10 * 8 + 30 * 12 + 5 * 3));
}

// Book 10, counted 8, 3 sold since: the lot gets 5 - (8 - 10) = 7.
TEST(Stocktaking, DeletingGivesBackTheDifferenceToWhatTheLotHoldsNow)
{
    Stocktaking s(stock::metodaFifo);
    s.prepare();
    s.count(1, s.a.cokolada, 8);
    s.postCount();
    s.db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 5 WHERE BROJ_PRIMKE = 1"));
    s.remove(1);
    // Writing back the booked 10 instead of the difference would bring the 3 sold pieces back into
    // stock.
    EXPECT_DOUBLE_EQ(s.lotQuantity(1, s.a.cokolada), 7);
}

TEST(Stocktaking, DeletingAskesOnceBeforeLotsFallBelowZero)
{
    for (const bool agree : { false, true }) {
        Stocktaking s(stock::metodaFifo);
        s.prepare();
        // The counts raise the lots by 2 and by 3. With only 1 piece left in each, taking that
        // back gives 1 - 2 = -1 and 1 - 3 = -2, so two lots fall below zero at once.
        s.count(1, s.a.cokolada, 12);
        s.count(2, s.a.cokolada, 33);
        s.postCount();
        s.db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 1 WHERE SIFRA_ARTIKLA = ?"), { s.a.cokolada });
        const QStringList before = s.everything();
        int asked = 0;
        // Stands in for the user's answer and counts the calls. Deletion must ask once for the
        // whole stock-taking, not once for each of the two lots.
        const auto ask = [&] {
            ++asked;
            return agree;
        };
        if (agree) {
            stock::IzbrisiInventuru(s.db(), lotWarehouse, lotYear, 1, ask, false);
            EXPECT_DOUBLE_EQ(s.lotQuantity(1, s.a.cokolada), -1);
            EXPECT_DOUBLE_EQ(s.lotQuantity(2, s.a.cokolada), -2);
        } else {
            try {
                stock::IzbrisiInventuru(s.db(), lotWarehouse, lotYear, 1, ask, false);
                ADD_FAILURE() << "deleted";
            } catch (const Error &e) {
                EXPECT_EQ(e.message(),
                    QStringLiteral("Ovu inventuru nemožete izbrisati jer bi količine nekih artikala pale ispod nule."));
            }
            // After a no, every table in the dump must be as it was, including lots the deletion
            // could already have changed before it gave up.
            EXPECT_EQ(s.everything(), before);
        }
        EXPECT_EQ(asked, 1);
    }
}

TEST(Stocktaking, DeletingRefusesAChangedPriceAndAMissingNumber)
{
    Stocktaking s(stock::metodaFifo);
    s.prepare();
    s.count(2, s.a.secer, 4);
    s.postCount();
    s.db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 3.5 WHERE SIFRA_ARTIKLA = ?"), { s.a.secer });
    const QStringList before = s.everything();
    // Gives the message of the refusal, or an empty string if the deletion went through, so an
    // unexpected success fails the comparison.
    const auto refusal = [&](int broj) {
        try {
            s.remove(broj);
        } catch (const Error &e) {
            return e.message();
        }
        return QString();
    };
    // Sugar was counted at a selling price of 3 and now sells at 3.5, so giving the goods back
    // would no longer match the posted value.
    EXPECT_EQ(refusal(1),
        QStringLiteral("Ovu inventuru nemožete izbrisati jer neki artikal iz inventure više nema istu cijenu na skladištu."));
    EXPECT_EQ(refusal(2), QStringLiteral("Ne postoji proknjižena inventura broj 2"));
    EXPECT_EQ(s.everything(), before);
}

// A lot gone since the count is passed over; the rest is given back.
TEST(Stocktaking, DeletingPassesOverLotsThatAreGone)
{
    Stocktaking s(stock::metodaFifo);
    s.prepare();
    s.count(1, s.a.cokolada, 9);
    s.count(2, s.a.secer, 4);
    s.postCount();
    // Lot 1 disappears after the posting, so its difference of -1 has no lot to return to. The
    // sugar still gets its piece back, 4 + 1 = 5, and lot 1 is not made again.
    s.db().exec(QStringLiteral("DELETE FROM NABAVE WHERE BROJ_PRIMKE = 1"));
    s.remove(1);
    EXPECT_DOUBLE_EQ(s.lotQuantity(2, s.a.secer), 5);
    EXPECT_FALSE(test::stockLot(s.db(), 1, s.a.cokolada).has_value());
}

TEST(Stocktaking, ThePostedDateCanBeChanged)
{
    Stocktaking s(stock::metodaFifo);
    s.prepare();
    s.postCount();
    EXPECT_EQ(stock::DatumInventure(s.db(), lotWarehouse, lotYear, 1), countDate);
    stock::PromijeniDatumInventure(s.db(), lotWarehouse, lotYear, 1, QDate(2026, 7, 1));
    EXPECT_EQ(stock::DatumInventure(s.db(), lotWarehouse, lotYear, 1), QDate(2026, 7, 1));
    // A number that was never posted gives a null date and does not throw.
    EXPECT_TRUE(stock::DatumInventure(s.db(), lotWarehouse, lotYear, 2).isNull());
}

// Lots of an article beside those the fixture's notes made, numbered
// from 100: some hold nothing and some less than nothing.
void addLots(db::Database &db, int skladiste, int godina, int lots, int artikal)
{
    // The quantities run from -2 upwards in eighths and some prices are 0. Row 5 becomes lot 104
    // with 0 - 2 + 0.25 = -1.75, and row 12 becomes lot 111 with 2 - 2 + 0 = 0; the test below
    // relies on both. The first row of the recursion is made whatever the bound, so lots must be
    // at least 1.
    db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                           "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "SELECT CAST(? AS INTEGER), CAST(? AS INTEGER), 99 + i, CAST(? AS INTEGER), "
                           "i % 5 - 2 + 0.125 * (i % 3), 0, 1.37 * (i % 11), 2.11 * (i % 13) FROM n"),
        { lots, skladiste, godina, artikal });
}

// A count begins with the totals of its own warehouse's and year's lots
// alone, to the cent, those holding nothing or less counted as they hold
// or at the preset quantity; counting on keeps them the sums of its lines.
TEST(Stocktaking, TheCountBeginsWithTheTotalsOfItsOwnLots)
{
    const std::optional<double> presets[] = { std::nullopt, 0.0, 2.5 };
    for (const std::optional<double> &preset : presets) {
        SCOPED_TRACE(preset ? *preset : -1);
        Stocktaking s(stock::metodaFifo);
        // The lots of the next warehouse and of the year before have the same article and
        // overlapping numbers, so only the warehouse and the year keep them out of the count.
        addLots(s.db(), lotWarehouse, lotYear, 30, s.a.dzem);
        addLots(s.db(), lotWarehouse + 1, lotYear, 40, s.a.dzem);
        addLots(s.db(), lotWarehouse, lotYear - 1, 40, s.a.dzem);
        // Adds up the open count's lines and holds the kept totals against them. They are compared
        // as amounts, since totals kept by adding and taking away doubles need not equal a fresh
        // sum to the last bit.
        const auto expectTheLinesTotals = [&](int lines) {
            QSqlQuery q = s.db().exec(QStringLiteral("SELECT COUNT(*), SUM(STVARNO_KOLICINA * N_CIJENA), "
                                                     "SUM(STVARNO_VRIJEDNOST) FROM STAVKE_INVENTURE_U_RADU "
                                                     "WHERE Multiuser_sifra = ?"),
                { counter });
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(0).toInt(), lines);
            const core::PurchaseAndSale kept = core::ZbrojPrivremeneInventure(s.db(), counter);
            EXPECT_TRUE(core::sameAmount(kept.purchase, q.value(1).toDouble()))
                << kept.purchase << " against " << q.value(1).toDouble();
            EXPECT_TRUE(core::sameAmount(kept.sale, q.value(2).toDouble()))
                << kept.sale << " against " << q.value(2).toDouble();
        };
        // 30 added lots and the three from the fixture's notes; either of the other groups would
        // add 40 more.
        EXPECT_EQ(s.prepare(preset), 33);
        expectTheLinesTotals(33);
        s.count(2, s.a.cokolada, 25);
        // Adding starts from the preset or from what the lot holds, also below zero: -1.75 + 3 =
        // 1.25 without a preset, 3 from 0 and 5.5 from 2.5.
        s.count(104, s.a.dzem, 3, stock::Brojanje::Dodaj); // a lot of -1.75
        s.count(111, s.a.dzem, 1.25); // a lot of nothing
        // Counts the chocolate a second time, to 25 + 2 = 27. The totals must move by the 2 added
        // pieces only and not take in the whole line again.
        s.count(2, s.a.cokolada, 2, stock::Brojanje::Dodaj);
        expectTheLinesTotals(33);
    }
}

} // namespace
