#include "core/freequantities.h"
#include "core/postingerror.h"
#include "db/transaction.h"
#include "stock/engine/stockcheck.h"
#include "stock/stockrows.h"
#include "stock/stocktaking/lotremovals.h"
#include "support/enginesql.h"
#include "support/holdcases.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;
using test::god;
using test::skl;

namespace {

// The documents of one shape: a write-off, a stock removal and a return
// to the supplier, each on a note of 10 pieces of chocolate at purchase
// price 4 and selling price 5 (the book's row 1), under FIFO (lot 1) and
// under average costing (lot 0).
struct Setting
{
    const char *name;
    const stock::RemovalKind *kind;
    const char *metoda;
    int lot;
};

class LotRemovals : public ::testing::TestWithParam<Setting>
{
protected:
    void SetUp() override
    {
        a = test::addStockArticles(db(), test::pdv);
        test::postNote(db(), { 1, 1, GetParam().metoda, a.cokolada, 10, 4, 5 });
        stock::PreracunajKnjiguVeleprodaje(db(), skl, god);
    }

    db::Database &db() { return company.db(); }
    const stock::RemovalKind &kind() const { return *GetParam().kind; }
    int lot() const { return GetParam().lot; }

    void enter(double kolicina, int multiuser = 7)
    {
        stock::UpisiStavkuOtpisa(db(), kind(), { skl, god, 1, multiuser }, a.cokolada, lot(), kolicina);
    }

    int post(int broj = 1, int situacija = 0)
    {
        db::Transaction transaction(db());
        const int posted = stock::KnjiziOtpis(
            db(), kind(), { { skl, god, broj, 7 }, QDate(2026, 5, 4), QStringLiteral("Lom"), situacija, true, 3 });
        transaction.commit();
        return posted;
    }

    // The posting's refusal, whose step names the document; nothing of it
    // is stored.
    QString refusedPosting()
    {
        const QStringList before = test::tableDump(db(), stockTables());
        QString refusal;
        try {
            post();
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), kind().postingStep);
            refusal = e.message();
        }
        EXPECT_EQ(test::tableDump(db(), stockTables()), before);
        return refusal;
    }

    QString refusedDeletion(int broj = 1)
    {
        const QStringList before = test::tableDump(db(), stockTables());
        QString refusal;
        try {
            db::Transaction transaction(db());
            stock::ObrisiOtpis(db(), kind(), skl, god, broj, false);
            transaction.commit();
        } catch (const stock::RefusedRemovalDeletion &e) {
            refusal = e.message();
        }
        EXPECT_EQ(test::tableDump(db(), stockTables()), before);
        return refusal;
    }

    QStringList stockTables() const
    {
        return { QStringLiteral("NABAVE"), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"), QLatin1String(kind().header),
            QLatin1String(kind().lines), QLatin1String(kind().temporary) };
    }

    // A posted price change of the lot with its place in the book.
    void priceChange(const test::LaterDocument &d)
    {
        db().exec(QStringLiteral("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, RBR_TK) "
                                 "VALUES (?, ?, ?, ?)"),
            { skl, god, d.broj, d.rbrTk });
        db().exec(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, "
                                 "BROJ_PRIMKE, ARTIKAL) VALUES (?, ?, ?, ?, ?)"),
            { skl, god, d.broj, d.lot, d.artikal });
    }

    int count(const char *table)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    test::TempCompany company;
    test::StockArticles a;
};

// Lines that hold the lot take its free goods while they are entered; a
// return's take them only with the goods at the posting.
TEST_P(LotRemovals, EnteredLinesAndThePostingTakeTheGoodsWithARowOfTheBook)
{
    enter(3);
    enter(2);
    test::expectLot(test::stockLot(db(), lot(), a.cokolada), { 10, kind().holdsLots ? 5.0 : 10.0, 4, 5, 17.5 });

    EXPECT_EQ(post(1, 12), 1);

    test::expectLot(test::stockLot(db(), lot(), a.cokolada), { 5, 5, 4, 5, 17.5 });
    const QString tip = kind().tipDokumenta;
    EXPECT_EQ(test::wholesaleBook(db()).join(u'|').toStdString(),
        QStringLiteral("1  0 50 50|2 %1 1 -25 25").arg(tip).toStdString());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT OPIS FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE RBR = 2")).toString(),
        tip + QStringLiteral(" 1"));
    const std::optional<stock::RemovalHeader> header = stock::zaglavljeOtpisa(db(), kind(), skl, god, 1);
    ASSERT_TRUE(header.has_value());
    EXPECT_EQ(header->rbrTk, 2);
    EXPECT_EQ(header->datum, QDate(2026, 5, 4));
    EXPECT_EQ(header->opis, QStringLiteral("Lom"));
    EXPECT_EQ(header->dobavljac, kind().supplierColumn ? 3 : 0);
    if (kind().hasSituation) {
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT SITUACIJA FROM RASHODI")).toInt(), 12);
    }
    QSqlQuery lines = db().exec(QStringLiteral("SELECT SUM(KOLICINA), SUM(NABAVNA_VRIJEDNOST), SUM(VRIJEDNOST), "
                                               "MIN(GRUPA_POREZA), MIN(\"POREZ_%\") FROM %1")
                                    .arg(QLatin1String(kind().lines)));
    ASSERT_TRUE(lines.next());
    EXPECT_DOUBLE_EQ(lines.value(0).toDouble(), 5);
    EXPECT_DOUBLE_EQ(lines.value(1).toDouble(), 20);
    EXPECT_DOUBLE_EQ(lines.value(2).toDouble(), 25);
    EXPECT_EQ(lines.value(3).toString(), QStringLiteral("PDV"));
    EXPECT_DOUBLE_EQ(lines.value(4).toDouble(), 25);
    EXPECT_EQ(count(kind().temporary), 0);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
}

// A description no column keeps as typed is refused naming its field, and
// nothing of the posting is stored.
TEST_P(LotRemovals, ADescriptionNoColumnKeepsIsRefusedAndNothingIsStored)
{
    enter(2);
    const QStringList before = test::tableDump(db(), stockTables());
    try {
        db::Transaction transaction(db());
        stock::KnjiziOtpis(db(), kind(),
            { { skl, god, 1, 7 }, QDate(2026, 5, 4), QStringLiteral("Lom") + QChar(0xDC00), 0, true });
        transaction.commit();
        ADD_FAILURE() << "posted";
    } catch (const core::PostingError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tekst u polju \"Opis\" sadrži nedozvoljeni znak."));
        EXPECT_EQ(e.step(), kind().postingStep);
    }
    EXPECT_EQ(test::tableDump(db(), stockTables()), before);
}

TEST_P(LotRemovals, ANumberPostedMeanwhileGivesTheNextFreeOne)
{
    enter(1);
    post(1);
    enter(1);
    EXPECT_EQ(post(1), 2);
    EXPECT_EQ(stock::brojeviOtpisa(db(), kind(), skl, god), (QList<int> { 1, 2 }));
    EXPECT_EQ(stock::NoviBrojOtpisa(db(), kind(), skl, god), 3);
}

TEST_P(LotRemovals, APostingTheLotNoLongerAllowsIsRefusedWhole)
{
    const QString cokolada = QStringLiteral("Čokolada");
    EXPECT_EQ(refusedPosting(), QStringLiteral("Nema stavki za knjiženje."));

    // Lines entered by another means than the dialog: together more than
    // the lot holds; the one that takes exactly what is left passes.
    enter(6);
    enter(4.00000000001);
    enter(0.5);
    EXPECT_EQ(refusedPosting(), QStringLiteral("Nedovoljna količina artikla ") + cokolada);

    stock::ObrisiPrivremeneOtpise(db(), kind(), 7);
    enter(2);
    db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 5.5"));
    EXPECT_EQ(refusedPosting(), QStringLiteral("Promijenjena je cijena artikla ") + cokolada);

    db().exec(QStringLiteral("DELETE FROM NABAVE"));
    EXPECT_EQ(refusedPosting(), QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal ") + cokolada);
}

// Nothing, or less than nothing, is no line: taken off the lot it would
// add goods. Nothing is written or held.
TEST_P(LotRemovals, AQuantityOfNothingOrLessIsRefused)
{
    for (double kolicina : { 0.0, -2.0, 1e-11 }) {
        SCOPED_TRACE(kolicina);
        const QStringList before = test::tableDump(db(), stockTables());
        try {
            enter(kolicina);
            ADD_FAILURE() << "entered";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QStringLiteral("Broj u polju \"Količina\" mora biti veći od nule."));
        }
        EXPECT_EQ(test::tableDump(db(), stockTables()), before);
    }
}

// The lines of a write-off and a stock removal hold their lots.
class HoldingLotRemovals : public LotRemovals
{
};

TEST_P(HoldingLotRemovals, LinesThrownAwayGiveTheirHoldBack)
{
    enter(3, 7);
    enter(3, 7);
    enter(2, 8);
    test::expectLot(test::stockLot(db(), lot(), a.cokolada), { 10, 2, 4, 5, 17.5 });

    // One of two alike lines goes.
    {
        db::Transaction transaction(db());
        stock::ObrisiStavkuOtpisa(db(), kind(), skl, god, 7, { a.cokolada, lot(), 3 });
        transaction.commit();
    }
    EXPECT_EQ(count(kind().temporary), 2);
    test::expectLot(test::stockLot(db(), lot(), a.cokolada), { 10, 5, 4, 5, 17.5 });

    // The free quantities made again count the lines still open.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = 0"));
    core::resetFreeQuantities(db());
    test::expectLot(test::stockLot(db(), lot(), a.cokolada), { 10, 5, 4, 5, 17.5 });

    stock::ObrisiPrivremeneOtpise(db(), kind(), 7);
    test::expectLot(test::stockLot(db(), lot(), a.cokolada), { 10, 8, 4, 5, 17.5 });
    EXPECT_EQ(count(kind().temporary), 1);
}

// Holds far larger or finer than the lot, taken by two instances and given
// back line by line and all at once in mixed order, leave it exactly free:
// a difference of doubles leaves a hair, or at 10^9 whole pieces, behind.
TEST_P(HoldingLotRemovals, HoldsGivenBackLeaveTheLotExactlyFree)
{
    for (const test::HoldCase &c : test::holdCases()) {
        SCOPED_TRACE(c.name);
        // Every other hold is taken by a second instance.
        for (int i = 0; i < c.holds.size(); ++i)
            enter(c.holds[i], 7 + i % 2);
        for (int i = 0; i < c.holds.size(); i += 2) {
            db::Transaction transaction(db());
            stock::ObrisiStavkuOtpisa(db(), kind(), skl, god, 7, { a.cokolada, lot(), c.holds[i] });
            transaction.commit();
        }
        stock::ObrisiPrivremeneOtpise(db(), kind(), 8);
        EXPECT_EQ(count(kind().temporary), 0);
        EXPECT_EQ(test::stockLot(db(), lot(), a.cokolada)->privremeno, 10);
    }
}

TEST_P(LotRemovals, DeletingGivesTheGoodsBackAsIfNothingHadBeenPosted)
{
    // A later receipt on the book, whose balance falls back with it.
    enter(4);
    post(1);
    test::postNote(db(), { 2, 3, GetParam().metoda, a.secer, 2, 1, 3 });
    // The lines go with their header also where the file's relations do
    // not take them, as in older files.
    test::setForeignKeys(db(), false);
    {
        db::Transaction transaction(db());
        stock::ObrisiOtpis(db(), kind(), skl, god, 1, true);
        transaction.commit();
    }
    test::setForeignKeys(db(), true);
    test::expectLot(test::stockLot(db(), lot(), a.cokolada), { 10, 10, 4, 5, 17.5 });
    EXPECT_EQ(test::wholesaleBook(db()), (QStringList { QStringLiteral("1  0 50 50"), QStringLiteral("3  0 6 56") }));
    EXPECT_EQ(count(kind().header), 0);
    EXPECT_EQ(count(kind().lines), 0);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
}

TEST_P(LotRemovals, DeletingIsRefusedAfterALaterPriceChangeOrStockTakingOrAnotherPrice)
{
    // A price change and a stock-taking of the lot before the document (the
    // book's rows 2 and 3) and one of another lot after it do not stop it.
    priceChange({ 1, 2, a.cokolada, lot(), 0, 4, 5 });
    test::postLater(db(), test::laterKind("INVENTURE"), { 1, 3, a.cokolada, lot(), 0, 4, 5 });
    enter(4);
    post(1); // the book's row 4
    test::postLater(db(), test::laterKind("INVENTURE"), { 2, 5, a.cokolada, lot() + 50, 0, 4, 5 });
    {
        db::Transaction probe(db());
        EXPECT_NO_THROW(stock::ObrisiOtpis(db(), kind(), skl, god, 1, false));
    }

    EXPECT_EQ(refusedDeletion(9), kind().notPosted + QStringLiteral("9"));

    // A later price change of the lot.
    priceChange({ 2, 6, a.cokolada, lot(), 0, 4, 5 });
    EXPECT_EQ(refusedDeletion(), kind().laterPriceChange);
    db().exec(QStringLiteral("DELETE FROM IZMJENE_CIJENA WHERE BROJ_IZMJENE_CIJENA = 2"));
    db().exec(QStringLiteral("DELETE FROM STAVKE_IZMJENA_CIJENA WHERE BROJ_IZMJENE_CIJENA = 2"));

    test::postLater(db(), test::laterKind("INVENTURE"), { 3, 7, a.cokolada, lot(), 0, 4, 5 });
    EXPECT_EQ(refusedDeletion(), kind().laterStockTaking);
    db().exec(QStringLiteral("DELETE FROM INVENTURE WHERE BROJ_INVENTURE = 3"));

    db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 5.0000001"));
    EXPECT_EQ(refusedDeletion(), kind().otherPrice);
}

// A write-off's line whose lot is gone is passed over; a return's goods
// would be lost on the way back, so its deletion is refused.
TEST_P(LotRemovals, ALineWhoseLotIsGoneIsPassedOverOrRefused)
{
    enter(4);
    post(1);
    db().exec(QStringLiteral("DELETE FROM NABAVE"));
    if (!kind().lotGone.isEmpty()) {
        EXPECT_EQ(refusedDeletion(), kind().lotGone.arg(QStringLiteral("Čokolada")).arg(lot()));
        return;
    }
    db::Transaction transaction(db());
    stock::ObrisiOtpis(db(), kind(), skl, god, 1, false);
    transaction.commit();
    EXPECT_EQ(count(kind().header), 0);
    EXPECT_EQ(count("NABAVE"), 0);
}

const Setting holding[] { { "RashodFifo", &stock::rashod(), "FIFO", 1 },
    { "RashodProsjecna", &stock::rashod(), "Prosječna cijena", 0 }, { "OdjavaFifo", &stock::odjava(), "FIFO", 1 },
    { "OdjavaZadnja", &stock::odjava(), "Zadnja cijena", 0 } };
const Setting returns[] { { "PovratnicaDobavljacuFifo", &stock::povratnicaDobavljacu(), "FIFO", 1 },
    { "PovratnicaDobavljacuProsjecna", &stock::povratnicaDobavljacu(), "Prosječna cijena", 0 } };

const auto settingName = [](const auto &info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(Documents, LotRemovals, ::testing::ValuesIn(holding), settingName);
INSTANTIATE_TEST_SUITE_P(Returns, LotRemovals, ::testing::ValuesIn(returns), settingName);
INSTANTIATE_TEST_SUITE_P(Documents, HoldingLotRemovals, ::testing::ValuesIn(holding), settingName);

} // namespace
