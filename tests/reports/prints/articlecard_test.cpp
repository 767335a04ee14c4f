#include "reports/printfixture.h"

#include "db/database.h"
#include "reports/engine/report.h"
#include "reports/engine/reportpages.h"
#include "reports/prints/articlecardrequest.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/stocktaking/lotremovals.h"
#include "support/shopcompany.h"
#include "support/stockpostings.h"

#include <gtest/gtest.h>

#include <string>

using namespace velto;
namespace firm = test::shopcompany;

namespace {

// Rows a line each, for readable failures.
std::string lines(const QStringList &rows)
{
    return rows.join(u'\n').toStdString();
}

// The card under one stock method: the lots the documents take chocolate
// from (the receiving notes' under FIFO, the one lot 0 otherwise), the
// store's card as the hand-computed rows "date|document|number|in|out|
// purchase value|selling value|stock|its purchase value|its selling value"
// with its grand total, and the shop's one row.
struct Case
{
    const QString *metoda;
    const char *name;
    int firstLot;
    int secondLot;
    QStringList store;
    QString totals;
    QString shop;
};

// What the month posts (see postTheMonth), computed by hand. Under every
// method the till sells at the lot's 8 with the retail margin of 25 %
// (10), its levelling first adding 2 × (10 - 8); the transfer's receiving
// note in the shop is numbered among the notes that postings make.
// FIFO keeps lot 1 (5 / 8) and lot 2 (7 / 12); the invoice's levelling is
// 3 × (6 - 8); the transfer leaves lot 2, the write-off lot 1; the count
// finds 2 of lot 1's 4 (at 5 / 8) and 8 of lot 2's 7 (at 7 / 12).
// "Prosječna cijena" averages note 2 into the one lot: (8 × 5 + 8 × 7) / 16
// = 6 and (8 × 8 + 8 × 12) / 16 = 10; the levelling is 3 × (6 - 10).
// "Zadnja cijena" averages the purchase price to 6 but takes the selling
// price 12, its price change lifting the 8 on hand by 8 × (12 - 8); the
// levelling is 3 × (6 - 12). The count finds 9 where the book holds 11.
const Case cases[] = {
    { &stock::metodaFifo, "Fifo", 1, 2,
        { QStringLiteral("05.03.2026|PRIMKA|1|10,00|0,00|50,00|80,00|10,00|50,00|80,00"),
            QStringLiteral("06.03.2026|IZMJENA CIJENA|1|0,00|0,00|0,00|4,00|10,00|50,00|84,00"),
            QStringLiteral("06.03.2026|RAČUN|1|0,00|2,00|-10,00|-20,00|8,00|40,00|64,00"),
            QStringLiteral("07.03.2026|PRIMKA|2|8,00|0,00|56,00|96,00|16,00|96,00|160,00"),
            QStringLiteral("08.03.2026|IZMJENA CIJENA|2|0,00|0,00|0,00|-6,00|16,00|96,00|154,00"),
            QStringLiteral("08.03.2026|RAČUN|1|0,00|3,00|-15,00|-18,00|13,00|81,00|136,00"),
            QStringLiteral("09.03.2026|MEĐUSKLADIŠNICA|1|0,00|1,00|-7,00|-12,00|12,00|74,00|124,00"),
            QStringLiteral("10.03.2026|RASHOD|1|0,00|1,00|-5,00|-8,00|11,00|69,00|116,00"),
            QStringLiteral("11.03.2026|INVENTURA|1|1,00|2,00|-3,00|-4,00|10,00|66,00|112,00") },
        QStringLiteral("Sveukupno|19,00|9,00|66,00|112,00|||"),
        QStringLiteral("09.03.2026|PRIMKA|100.001|1,00|0,00|7,00|15,00|1,00|7,00|15,00") },
    { &stock::metodaProsjecnaCijena, "Prosjecna", 0, 0,
        { QStringLiteral("05.03.2026|PRIMKA|1|10,00|0,00|50,00|80,00|10,00|50,00|80,00"),
            QStringLiteral("06.03.2026|IZMJENA CIJENA|1|0,00|0,00|0,00|4,00|10,00|50,00|84,00"),
            QStringLiteral("06.03.2026|RAČUN|1|0,00|2,00|-10,00|-20,00|8,00|40,00|64,00"),
            QStringLiteral("07.03.2026|PRIMKA|2|8,00|0,00|56,00|96,00|16,00|96,00|160,00"),
            QStringLiteral("08.03.2026|IZMJENA CIJENA|2|0,00|0,00|0,00|-12,00|16,00|96,00|148,00"),
            QStringLiteral("08.03.2026|RAČUN|1|0,00|3,00|-18,00|-18,00|13,00|78,00|130,00"),
            QStringLiteral("09.03.2026|MEĐUSKLADIŠNICA|1|0,00|1,00|-6,00|-10,00|12,00|72,00|120,00"),
            QStringLiteral("10.03.2026|RASHOD|1|0,00|1,00|-6,00|-10,00|11,00|66,00|110,00"),
            QStringLiteral("11.03.2026|INVENTURA|1|0,00|2,00|-12,00|-20,00|9,00|54,00|90,00") },
        QStringLiteral("Sveukupno|18,00|9,00|54,00|90,00|||"),
        QStringLiteral("09.03.2026|PRIMKA|100.001|1,00|0,00|6,00|15,00|1,00|6,00|15,00") },
    { &stock::metodaZadnjaCijena, "Zadnja", 0, 0,
        { QStringLiteral("05.03.2026|PRIMKA|1|10,00|0,00|50,00|80,00|10,00|50,00|80,00"),
            QStringLiteral("06.03.2026|IZMJENA CIJENA|1|0,00|0,00|0,00|4,00|10,00|50,00|84,00"),
            QStringLiteral("06.03.2026|RAČUN|1|0,00|2,00|-10,00|-20,00|8,00|40,00|64,00"),
            QStringLiteral("07.03.2026|PRIMKA|2|8,00|0,00|56,00|96,00|16,00|96,00|160,00"),
            QStringLiteral("07.03.2026|IZMJENA CIJENA|2|0,00|0,00|0,00|32,00|16,00|96,00|192,00"),
            QStringLiteral("08.03.2026|IZMJENA CIJENA|3|0,00|0,00|0,00|-18,00|16,00|96,00|174,00"),
            QStringLiteral("08.03.2026|RAČUN|1|0,00|3,00|-18,00|-18,00|13,00|78,00|156,00"),
            QStringLiteral("09.03.2026|MEĐUSKLADIŠNICA|1|0,00|1,00|-6,00|-12,00|12,00|72,00|144,00"),
            QStringLiteral("10.03.2026|RASHOD|1|0,00|1,00|-6,00|-12,00|11,00|66,00|132,00"),
            QStringLiteral("11.03.2026|INVENTURA|1|0,00|2,00|-12,00|-24,00|9,00|54,00|108,00") },
        QStringLiteral("Sveukupno|18,00|9,00|54,00|108,00|||"),
        QStringLiteral("09.03.2026|PRIMKA|100.001|1,00|0,00|6,00|15,00|1,00|6,00|15,00") },
};

// Chocolate of the store moved by one posted document of each kind, each
// posted as its window posts it, under the case's stock method.
class ArticleCard : public test::PrintFixture, public ::testing::WithParamInterface<Case>
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        state().GodinaKnjizenja = firm::year;
        state().SifraSkladista = firm::store;
        made = firm::make(db());
        cokolada = made.goods[0];
        db().exec(QStringLiteral("UPDATE ARTIKLI SET NAZIV = 'Čokolada ''Dorina''' WHERE SIFRA = ?"), { cokolada });
    }

    db::Database &db() { return company.db(); }
    static QDate march(int day) { return QDate(firm::year, 3, day); }

    void receive(const QDate &datum, const QList<test::ReceivedGoods> &goods)
    {
        test::postReceivingNote(db(),
            { firm::store, firm::year, datum, made.dobavljac, QStringLiteral("Kraš d.d."), *GetParam().metoda, goods,
                {} });
    }

    // 5.3. receiving note 1: 10 chocolates at purchase 5 and selling 8, and
    //      sugar, which the chocolate's card must not show.
    // 6.3. till receipt: 2 at the retail price.
    // 7.3. receiving note 2: 8 at 7 and 12.
    // 8.3. invoice: 3 from the first lot, typed at 8 less 25 % (6).
    // 9.3. transfer into the shop: 1 from the second lot, at 15 there.
    // 10.3. write-off: 1 from the first lot.
    // 11.3. stock-taking: the first lot counted at 2 less than its book, the
    //       second (when it is another) at 1 more.
    void postTheMonth()
    {
        const Case &c = GetParam();
        const QString &metoda = *c.metoda;
        receive(march(5), { { cokolada, 10, 5, 8 }, { made.goods[1], 4, 1, 2 } });

        test::TillSale receipt(db(), { firm::store, firm::year, firm::store, march(6), metoda });
        ASSERT_EQ(receipt.enter(cokolada, 2).outcome, pos::EntryOutcome::Added);
        receipt.post();

        receive(march(7), { { cokolada, 8, 7, 12 } });

        const double firstPurchase = c.firstLot == 0 ? 6 : 5;
        test::SalesSale invoice(db(),
            { core::SalesDocument::Racun, firm::store, firm::year, firm::store, firm::wholesaleBook, march(8),
                metoda });
        invoice.enter({ cokolada, c.firstLot, 3, firstPurchase, 8, 25 });
        invoice.post();

        test::TransferEntry transfer(db(), firm::store, firm::year);
        transfer.enter(cokolada, c.secondLot, 1, 15);
        transfer.post(firm::shop, march(9), metoda);

        test::LotRemovalEntry writeOff(db(), stock::rashod(), firm::store, firm::year);
        writeOff.enter(cokolada, c.firstLot, 1);
        writeOff.post(march(10), QStringLiteral("Lom"));

        test::StocktakingEntry stocktaking(db(), firm::store, firm::year);
        for (const auto &[lot, book] : stocktaking.prepare())
            if (lot.sifraArtikla == cokolada && lot.brojPrimke == c.firstLot)
                stocktaking.count(lot, book - 2);
            else if (lot.sifraArtikla == cokolada && lot.brojPrimke == c.secondLot)
                stocktaking.count(lot, book + 1);
        stocktaking.post(march(11));
    }

    // The card of the article as "Prihvati" prints it: its rows, its grand
    // total and its title, each a text of its cells.
    struct Printed
    {
        QStringList rows;
        QStringList totals;
        QString title;
    };
    Printed card(int skladiste, const QDate &od, const QDate &doDana)
    {
        printed.clear();
        const QString format = QStringLiteral("dd.MM.yyyy");
        reports::IspisKarticeArtikla(
            reports::articleCardRequest(firm::year, skladiste, cokolada, QStringLiteral("Čokolada 'Dorina'"), od,
                od.toString(format), doDana, doDana.toString(format)),
            1);
        Printed card;
        if (printed.size() != 1) {
            ADD_FAILURE() << "the card was not printed";
            return card;
        }
        for (const reports::ReportPage &page : printed.last().pages)
            for (const reports::ReportLine &line : page.lines) {
                if (line.kind == reports::ReportLine::Kind::Row)
                    card.rows << line.cells.join(u'|');
                else if (line.kind == reports::ReportLine::Kind::GrandTotal)
                    card.totals << line.cells.join(u'|');
                else if (line.kind == reports::ReportLine::Kind::Title)
                    card.title = line.cells.join(u'|');
            }
        return card;
    }

    firm::Made made;
    int cokolada = 0;
};

TEST_P(ArticleCard, ListsEachMovementWithTheRunningStock)
{
    const Case &c = GetParam();
    ASSERT_NO_FATAL_FAILURE(postTheMonth());
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));

    const Printed month = card(firm::store, march(1), QDate(firm::year, 12, 31));
    EXPECT_EQ(lines(month.rows), lines(c.store));
    EXPECT_EQ(month.title, QStringLiteral("Kartica artikla Čokolada 'Dorina' od 01.03.2026 do 31.12.2026"));
    EXPECT_EQ(lines(month.totals), lines({ c.totals }));

    // Later dates leave the earlier movements out, not their stock.
    QStringList from8to10;
    for (const QString &row : c.store)
        if (row.startsWith(u"08.") || row.startsWith(u"09.") || row.startsWith(u"10."))
            from8to10 << row;
    EXPECT_EQ(lines(card(firm::store, march(8), march(10)).rows), lines(from8to10));
    // A first date after the last: no movements.
    EXPECT_TRUE(card(firm::store, march(10), march(8)).rows.isEmpty());
    // The shop got the transferred one at its own price.
    EXPECT_EQ(lines(card(firm::shop, march(1), march(31)).rows), lines({ c.shop }));
}

// Receipts typed in late for an earlier day: the 31st's posted before the
// 30th's. The card reads by date, and its stock follows the same order.
// Sold under the wholesale terms, whose price with tax (10,00) is the
// lot's own, so that no levelling row comes between.
TEST_P(ArticleCard, ListsTheMovementsByDateWhateverOrderTheyWerePostedIn)
{
    const QString &metoda = *GetParam().metoda;
    const auto december = [](int day) { return QDate(firm::year, 12, day); };
    receive(december(28), { { cokolada, 10, 5, 8 } });
    for (const auto &[day, kolicina] : { std::pair { 31, 2.0 }, std::pair { 30, 3.0 } }) {
        test::TillSale receipt(db(), { firm::store, firm::year, firm::store, december(day), metoda, 2 });
        ASSERT_EQ(receipt.enter(cokolada, kolicina).outcome, pos::EntryOutcome::Added);
        receipt.post();
    }

    EXPECT_EQ(lines(card(firm::store, december(1), december(31)).rows),
        lines({ QStringLiteral("28.12.2026|PRIMKA|1|10,00|0,00|50,00|80,00|10,00|50,00|80,00"),
            QStringLiteral("30.12.2026|RAČUN|2|0,00|3,00|-15,00|-24,00|7,00|35,00|56,00"),
            QStringLiteral("31.12.2026|RAČUN|1|0,00|2,00|-10,00|-16,00|5,00|25,00|40,00") }));
    // A period from the 31st keeps the stock the 30th left.
    EXPECT_EQ(lines(card(firm::store, december(31), december(31)).rows),
        lines({ QStringLiteral("31.12.2026|RAČUN|1|0,00|2,00|-10,00|-16,00|5,00|25,00|40,00") }));
}

INSTANTIATE_TEST_SUITE_P(
    Methods, ArticleCard, ::testing::ValuesIn(cases), [](const auto &info) { return std::string(info.param.name); });

TEST(ArticleCardSelection, DatesGoWithoutLeadingZeros)
{
    EXPECT_EQ(reports::articleCardSelection(2012, 3, 17, QDate(2012, 3, 5), QDate(2012, 12, 31)),
        QStringLiteral("{KARTICA_ARTIKLA.GODINA}=2012 AND {KARTICA_ARTIKLA.SKLADISTE}=3 AND "
                       "{KARTICA_ARTIKLA.ARTIKAL}=17 AND {KARTICA_ARTIKLA.DATUM}>=DATE(2012,3,5) AND "
                       "{KARTICA_ARTIKLA.DATUM}<=DATE(2012,12,31)"));
}

} // namespace
