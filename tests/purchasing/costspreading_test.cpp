#include "core/postingerror.h"
#include "purchasing/costspreading.h"
#include "stock/stockrows.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace velto::test {
namespace {

constexpr int multiuser = 41;
constexpr int broj = 5;

// The header costs as the accepted dialog hands them over: the discount a
// percentage of the invoice value, the costs of the invoice value less the
// discount, each 0 where that base is 0.
core::HeaderCosts headerCosts(double fakturna, double rabat, double carina, double spedicija, double ztr)
{
    const double netto = fakturna - rabat;
    auto percent = [](double amount, double base) { return base == 0 ? 0 : amount / base * 100; };
    core::HeaderCosts c;
    c.FAKTURNA_VRIJEDNOST = fakturna;
    c.RABAT_IZNOS = rabat;
    c.RABAT_POSTO = percent(rabat, fakturna);
    c.CARINA_IZNOS = carina;
    c.CARINA_POSTO = percent(carina, netto);
    c.SPEDICIJA_IZNOS = spedicija;
    c.SPEDICIJA_POSTO = percent(spedicija, netto);
    c.ZAVISNI_TROSAK_IZNOS = ztr;
    c.ZAVISNI_TROSAK_POSTO = percent(ztr, netto);
    return c;
}

struct Spread
{
    double rabat, carina, spedicija, ztr, netto, nabavna, nabavnaCijena, rucIznos;
};

Spread spreadOf(
    db::Database &db, const QString &table, int sifra, const QString &tip = QStringLiteral("ART"), int code = multiuser)
{
    const bool temporary = table.endsWith(QLatin1String("PRIVREMENO"));
    QSqlQuery q = db.exec(QStringLiteral("SELECT RABAT_IZNOS, CARINA_IZNOS, SPEDICIJA_IZNOS, ZTR_IZNOS, "
                                         "NETTO_FAKTURNA_VRIJEDNOST, NABAVNA_VRIJEDNOST, NABAVNA_CIJENA, RUC_IZNOS "
                                         "FROM %1 WHERE SIFRA = ? AND TIP_STAVKE = ?%2")
                              .arg(table, temporary ? QStringLiteral(" AND Multiuser_sifra = ?") : QString()),
        temporary ? QVariantList { sifra, tip, code } : QVariantList { sifra, tip });
    if (!q.next())
        throw std::logic_error("no item");
    return { q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble(),
        q.value(4).toDouble(), q.value(5).toDouble(), q.value(6).toDouble(), q.value(7).toDouble() };
}

void expectSpread(const Spread &actual, const Spread &expected)
{
    EXPECT_NEAR(actual.rabat, expected.rabat, 1e-9);
    EXPECT_NEAR(actual.carina, expected.carina, 1e-9);
    EXPECT_NEAR(actual.spedicija, expected.spedicija, 1e-9);
    EXPECT_NEAR(actual.ztr, expected.ztr, 1e-9);
    EXPECT_NEAR(actual.netto, expected.netto, 1e-9);
    EXPECT_NEAR(actual.nabavna, expected.nabavna, 1e-9);
    EXPECT_NEAR(actual.nabavnaCijena, expected.nabavnaCijena, 1e-9);
    EXPECT_NEAR(actual.rucIznos, expected.rucIznos, 1e-9);
}

void temporaryLine(db::Database &db, const QString &tip, int sifra, double kolicina, double fakturna, double vrijednost,
    int code = multiuser)
{
    insertRow(db, QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"),
        { { QStringLiteral("SKLADISTE"), skl }, { QStringLiteral("GODINA"), god },
            { QStringLiteral("BROJ_PRIMKE"), broj }, { QStringLiteral("TIP_STAVKE"), tip },
            { QStringLiteral("SIFRA"), sifra }, { QStringLiteral("KOLICINA"), kolicina },
            { QStringLiteral("FAKTURNA_VRIJEDNOST"), fakturna }, { QStringLiteral("RABAT_IZNOS"), 1.0 },
            { QStringLiteral("NABAVNA_CIJENA"), 3.0 }, { QStringLiteral("NABAVNA_VRIJEDNOST"), fakturna },
            { QStringLiteral("VRIJEDNOST"), vrijednost }, { QStringLiteral("Multiuser_sifra"), code } });
}

// Two article items worth 100 and 300 at invoice price, sold for 150 and
// 400; an item of quantity 0; packaging, a service, and another instance's
// item, none of which the spreading may touch.
TEST(CostSpreading, NoteBeingEnteredSpreadsTheHeaderCostsOverItsArticleItems)
{
    const struct
    {
        const char *what;
        core::HeaderCosts costs;
        Spread a;
        Spread b;
    } cases[] = {
        { "the items make the invoice", headerCosts(400, 40, 36, 18, 3.6), { 10, 9, 4.5, 0.9, 90, 104.4, 10.44, 45.6 },
            { 30, 27, 13.5, 2.7, 270, 313.2, 78.3, 86.8 } },
        { "the invoice is larger than its items: the same shares, of less", headerCosts(800, 40, 36, 18, 3.6),
            { 5, 4.5, 2.25, 0.45, 95, 102.2, 10.22, 47.8 }, { 15, 13.5, 6.75, 1.35, 285, 306.6, 76.65, 93.4 } },
        { "the discount takes the whole invoice: nothing to buy, no margin percent", headerCosts(400, 400, 0, 0, 0),
            { 100, 0, 0, 0, 0, 0, 0, 150 }, { 300, 0, 0, 0, 0, 0, 0, 400 } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TempCompany company;
        db::Database &db = company.db();
        temporaryLine(db, QStringLiteral("ART"), 1, 10, 100, 150);
        temporaryLine(db, QStringLiteral("ART"), 2, 4, 300, 400);
        temporaryLine(db, QStringLiteral("ART"), 3, 0, 0, 0);
        temporaryLine(db, QStringLiteral("AMB"), 1, 10, 100, 150);
        temporaryLine(db, QStringLiteral("USL"), 1, 10, 100, 150);
        temporaryLine(db, QStringLiteral("ART"), 1, 10, 100, 150, multiuser + 1);

        purchasing::RasporediTroskove(db, skl, god, broj, multiuser, c.costs);

        const QString table = QStringLiteral("STAVKE_PRIMKE_PRIVREMENO");
        expectSpread(spreadOf(db, table, 1), c.a);
        expectSpread(spreadOf(db, table, 2), c.b);
        EXPECT_DOUBLE_EQ(spreadOf(db, table, 3).nabavnaCijena, 3) << "a quantity of 0 has no unit price";
        const Spread untouched { 1, 0, 0, 0, 0, 100, 3, 0 };
        expectSpread(spreadOf(db, table, 1, QStringLiteral("AMB")), untouched);
        expectSpread(spreadOf(db, table, 1, QStringLiteral("USL")), untouched);
        expectSpread(spreadOf(db, table, 1, QStringLiteral("ART"), multiuser + 1), untouched);
        EXPECT_NEAR(db.scalar(QStringLiteral("SELECT \"RUC_%\" FROM STAVKE_PRIMKE_PRIVREMENO WHERE SIFRA = 1 AND "
                                             "TIP_STAVKE = 'ART' AND Multiuser_sifra = ?"),
                          { multiuser })
                        .toDouble(),
            c.a.nabavna == 0 ? 0 : c.a.rucIznos / c.a.nabavna * 100, 1e-9);
    }
}

// A posted FIFO note of two articles, 10 of article 1 invoiced at 100 with
// its own 5 % discount and 4 of article 2 at 300 with 20 %, and goods of
// article 1 in every kind of later document.
class PostedSpreading : public ::testing::Test
{
protected:
    void postItems(const char *metoda)
    {
        db::Database &db = company.db();
        postNote(db, { broj, 1, metoda, 1, 10, 10, 15 });
        postNote(db, { broj, 1, metoda, 2, 4, 75, 100 });
        for (const auto &[sifra, rabat] : { std::pair { 1, 5.0 }, std::pair { 2, 60.0 } })
            db.exec(QStringLiteral("UPDATE STAVKE_PRIMKI SET RABAT_IZNOS = ?, \"RABAT_%\" = ?, "
                                   "NETTO_FAKTURNA_VRIJEDNOST = FAKTURNA_VRIJEDNOST - ?, "
                                   "NABAVNA_VRIJEDNOST = FAKTURNA_VRIJEDNOST - ?, "
                                   "NABAVNA_CIJENA = (FAKTURNA_VRIJEDNOST - ?) / KOLICINA WHERE SIFRA = ?"),
                { rabat, rabat / (sifra == 1 ? 100 : 300) * 100, rabat, rabat, rabat, sifra });
        db.exec(
            QStringLiteral("UPDATE NABAVE SET \"NABAVNA CIJENA\" = CASE SIFRA_ARTIKLA WHEN 1 THEN 9.5 ELSE 60 END"));
    }

    TempCompany company;
};

TEST_F(PostedSpreading, OnlyTheChangedCostIsSpreadAgainAndEveryKindFollows)
{
    postItems("FIFO");
    db::Database &db = company.db();
    int rbr = 2;
    for (const LaterKind &kind : laterKinds)
        postLater(db, kind, { 1, rbr++, 1, broj, 1, 9.5, 15 });
    stock::PreracunajKnjiguVeleprodaje(db, skl, god);
    const core::HeaderCosts sums = purchasing::sumsOfPostedNote(db, skl, god, broj);
    EXPECT_DOUBLE_EQ(sums.RABAT_IZNOS, 65);
    // Customs of 10 % of the net 335; the discounts as they were.
    core::HeaderCosts costs = sums;
    costs.CARINA_IZNOS = 33.5;
    costs.CARINA_POSTO = 10;

    purchasing::RasporediTroskoveKnjizene(db, skl, god, broj, costs, true);

    const QString table = QStringLiteral("STAVKE_PRIMKI");
    expectSpread(spreadOf(db, table, 1), { 5, 9.5, 0, 0, 95, 104.5, 10.45, 150 - 104.5 });
    expectSpread(spreadOf(db, table, 2), { 60, 24, 0, 0, 240, 264, 66, 400 - 264 });
    EXPECT_DOUBLE_EQ(lotPrices(db, broj, 1).nabavnaCijena, 10.45);
    EXPECT_DOUBLE_EQ(lotPrices(db, broj, 2).nabavnaCijena, 66);
    for (const LaterKind &kind : laterKinds)
        EXPECT_DOUBLE_EQ(laterLine(db, kind, 1, 1).nabavnaCijena, 10.45) << kind.name;
}

// A cost whose items add up to anything but the header's amount, by a
// fraction of a cent too, is spread again: the items then make the header.
TEST_F(PostedSpreading, ACostThatDiffersAtAllFromItsItemsIsSpreadAgain)
{
    postItems("FIFO");
    db::Database &db = company.db();
    const double netto = 335;
    const struct
    {
        double items; // the customs the items carry
        double header;
    } cases[] = { { 10.004, 10.0 }, { 10.0, 10.000001 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.header);
        core::HeaderCosts costs = purchasing::sumsOfPostedNote(db, skl, god, broj);
        costs.CARINA_IZNOS = c.items;
        costs.CARINA_POSTO = c.items / netto * 100;
        purchasing::RasporediTroskoveKnjizene(db, skl, god, broj, costs, true);
        ASSERT_NEAR(purchasing::sumsOfPostedNote(db, skl, god, broj).CARINA_IZNOS, c.items, 1e-12);

        costs.CARINA_IZNOS = c.header;
        costs.CARINA_POSTO = c.header / netto * 100;
        purchasing::RasporediTroskoveKnjizene(db, skl, god, broj, costs, true);

        EXPECT_NEAR(purchasing::sumsOfPostedNote(db, skl, god, broj).CARINA_IZNOS, c.header, 1e-12);
        const double carina = 95 * c.header / netto;
        EXPECT_NEAR(spreadOf(db, QStringLiteral("STAVKE_PRIMKI"), 1).carina, carina, 1e-12);
        EXPECT_NEAR(lotPrices(db, broj, 1).nabavnaCijena, (95 + carina) / 10, 1e-12);
    }
}

// A till receipt took 1 of article 1 from the note's lot at 15 less 10 %:
// 13,50. Customs of 10 % bring its purchase price from 9,50 to 10,45, and
// its margin follows as the till took it, on the value after the discount:
// 13,50 - 10,45 = 3,05, that is 29,19 % (not 4,55 and 43,54 % on 15).
TEST_F(PostedSpreading, DiscountedReceiptLineKeepsItsMarginAfterTheDiscount)
{
    postItems("FIFO");
    db::Database &db = company.db();
    postLater(db, laterKind("RACUNI"), { 1, 2, 1, broj, 1, 9.5, 15 });
    stock::PreracunajKnjiguVeleprodaje(db, skl, god);
    core::HeaderCosts costs = purchasing::sumsOfPostedNote(db, skl, god, broj);
    costs.CARINA_IZNOS = 33.5;
    costs.CARINA_POSTO = 10;

    purchasing::RasporediTroskoveKnjizene(db, skl, god, broj, costs, true);

    const LaterLine line = laterLine(db, laterKind("RACUNI"), 1, 1);
    EXPECT_DOUBLE_EQ(line.nabavnaVrijednost, 10.45);
    EXPECT_NEAR(line.rucIznos, 3.05, 1e-9);
    EXPECT_NEAR(line.rucPosto, 3.05 / 10.45 * 100, 1e-9);
    EXPECT_NEAR(line.rucPosto, 29.19, 0.005);
}

// A discount that takes the whole invoice value would leave the items at
// a purchase price of 0: refused, and nothing changes.
TEST_F(PostedSpreading, SpreadingToPurchasePrice0IsRefused)
{
    postItems("FIFO");
    db::Database &db = company.db();
    const Spread before = spreadOf(db, QStringLiteral("STAVKE_PRIMKI"), 1);
    core::HeaderCosts costs = purchasing::sumsOfPostedNote(db, skl, god, broj);
    costs.RABAT_IZNOS = costs.FAKTURNA_VRIJEDNOST;
    costs.RABAT_POSTO = 100;
    try {
        purchasing::RasporediTroskoveKnjizene(db, skl, god, broj, costs, true);
        ADD_FAILURE() << "spread";
    } catch (const core::PostingError &e) {
        EXPECT_TRUE(e.message() == QStringLiteral("Nabavna cijena artikla 1 ne može biti 0.")
            || e.message() == QStringLiteral("Nabavna cijena artikla 2 ne može biti 0."))
            << e.message().toStdString();
    }
    expectSpread(spreadOf(db, QStringLiteral("STAVKE_PRIMKI"), 1), before);
    EXPECT_DOUBLE_EQ(lotPrices(db, broj, 1).nabavnaCijena, 9.5);
}

// A note posted under the average price: its items change, and the replay
// brings the single lot and the later documents to the new average.
TEST_F(PostedSpreading, AverageNoteReplaysTheArticlesYear)
{
    postItems("Prosječna cijena");
    db::Database &db = company.db();
    postLater(db, laterKind("RASHODI"), { 1, 2, 1, 0, 2, 9.5, 15 });
    stock::PreracunajKnjiguVeleprodaje(db, skl, god);
    core::HeaderCosts costs = purchasing::sumsOfPostedNote(db, skl, god, broj);
    costs.CARINA_IZNOS = 33.5;
    costs.CARINA_POSTO = 10;

    purchasing::RasporediTroskoveKnjizene(db, skl, god, broj, costs, true);

    EXPECT_DOUBLE_EQ(laterLine(db, laterKind("RASHODI"), 1, 1).nabavnaCijena, 10.45);
    EXPECT_DOUBLE_EQ(lotPrices(db, 0, 1).nabavnaCijena, 10.45);
    EXPECT_DOUBLE_EQ(lotPrices(db, 0, 2).nabavnaCijena, 66);
}

// Accepted as shown, nothing is spread again: each item keeps its own
// discount; a failed check of the stock leaves every item as it was.
TEST_F(PostedSpreading, UnchangedCostsKeepTheItemsOwnAndAFailureChangesNothing)
{
    postItems("FIFO");
    db::Database &db = company.db();
    const core::HeaderCosts sums = purchasing::sumsOfPostedNote(db, skl, god, broj);
    // The dialog hands back a sum left as it was shown exactly.
    core::HeaderCosts costs = sums;
    costs.RABAT_POSTO = 50;
    purchasing::RasporediTroskoveKnjizene(db, skl, god, broj, costs, true);
    expectSpread(spreadOf(db, QStringLiteral("STAVKE_PRIMKI"), 1), { 5, 0, 0, 0, 95, 95, 9.5, 55 });

    // A lot that no longer matches its card fails the check.
    db.exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 3 WHERE SIFRA_ARTIKLA = 2"));
    costs.CARINA_IZNOS = 33.5;
    costs.CARINA_POSTO = 10;
    EXPECT_THROW(purchasing::RasporediTroskoveKnjizene(db, skl, god, broj, costs, true), core::PostingError);
    expectSpread(spreadOf(db, QStringLiteral("STAVKE_PRIMKI"), 1), { 5, 0, 0, 0, 95, 95, 9.5, 55 });
    EXPECT_DOUBLE_EQ(lotPrices(db, broj, 1).nabavnaCijena, 9.5);
}

} // namespace
} // namespace velto::test
