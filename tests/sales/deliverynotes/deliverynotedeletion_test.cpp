#include "sales/deliverynotes/deliverynotedeletion.h"
#include "sales/soldgoods.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "support/receivingnotes.h"
#include "support/refusedwrites.h"
#include "support/shopcompany.h"
#include "support/stockpostings.h"

#include <QSqlQuery>

#include <functional>

#include <gtest/gtest.h>

namespace velto::test::deliverynotedeletion {
namespace {

using shopcompany::store;
using shopcompany::year;

using soldgoods::noteDay;
using soldgoods::saleDay;

// 10 Čokolada received at purchase 6 and selling price 10 into one lot of
// the store, under the method of the test: what the delivery notes take.
class DeliveryNoteDeletion : public ::testing::TestWithParam<QString>
{
protected:
    DeliveryNoteDeletion()
    {
        made = test::shopcompany::make(db());
        cokolada = made.goods[0];
        const int note = test::postReceivingNote(db(),
            { store, year, noteDay, made.dobavljac, QStringLiteral("Kraš d.d."), GetParam(),
                { { cokolada, 10, 6, 10 } } });
        lot = GetParam() == stock::metodaFifo ? note : 0;
    }

    db::Database &db() { return company.db(); }

    // One line off the lot at a price without tax; another price than the
    // lot's posts a levelling price change.
    int deliver(double kolicina, double cijena)
    {
        SalesSale sale(db(), { core::SalesDocument::Otpremnica, store, year, store, 0, saleDay, GetParam() });
        sale.enter({ cokolada, lot, kolicina, 6, cijena, 0 });
        return sale.post();
    }

    void remove(int broj) { sales::ObrisiProknjizenuOtpremnicu(db(), { store, year, broj, true }); }

    double onLot() { return soldgoods::onLot(db(), "KOLICINA", lot, cokolada); }
    double count(const char *table)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toDouble();
    }

    QStringList book() { return soldgoods::book(db()); }

    QStringList everything()
    {
        return test::tableDump(db(),
            { QStringLiteral("NABAVE"), QStringLiteral("OTPREMNICE"), QStringLiteral("STAVKE_OTPREMNICA"),
                QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"), QStringLiteral("IZMJENE_CIJENA"),
                QStringLiteral("STAVKE_IZMJENA_CIJENA") });
    }

    void takeStock()
    {
        test::StocktakingEntry entry(db(), store, year);
        for (const auto &[counted, book] : entry.prepare())
            entry.count(counted, book);
        entry.post(saleDay);
    }

    test::TempCompany company;
    test::shopcompany::Made made;
    int cokolada = 0;
    int lot = 0;
};

// 4 at the lot's price, then 3 at 11, which levels the lot's price. The
// second goes with its lines, its price change (lines and trade-book row
// too) and its own row, and the book's running value is written again;
// then the first, and the lot is as it was received.
TEST_P(DeliveryNoteDeletion, GivesBackItsGoodsPriceChangeAndTradeBookRow)
{
    const QStringList received = test::tableDump(db(), { QStringLiteral("NABAVE") });
    const int first = deliver(4, 10);
    const int second = deliver(3, 11);
    ASSERT_EQ(count("IZMJENE_CIJENA"), 1);
    ASSERT_DOUBLE_EQ(onLot(), 3);

    // Compared with the price the lot had (10), not the line's 11.
    remove(second);

    EXPECT_DOUBLE_EQ(onLot(), 6);
    EXPECT_EQ(book(), (QStringList { QStringLiteral("PRIMKA -100 100"), QStringLiteral("OTPREMNICA 40 60") }));
    EXPECT_EQ(count("IZMJENE_CIJENA"), 0);
    EXPECT_EQ(count("STAVKE_IZMJENA_CIJENA"), 0);
    EXPECT_EQ(count("OTPREMNICE"), 1);
    EXPECT_EQ(count("STAVKE_OTPREMNICA"), 1);

    remove(first);

    EXPECT_EQ(test::tableDump(db(), { QStringLiteral("NABAVE") }), received);
    EXPECT_EQ(book(), QStringList { QStringLiteral("PRIMKA -100 100") });
    EXPECT_EQ(count("STAVKE_OTPREMNICA"), 0);
}

// A receipt after the note at purchase 8 moved the lot's purchase price:
// the goods come back at the note's 6 and the lot is recosted to its card
// (10 at 6, less 4, 10 at 8, 4 back at 6: 20 worth 140), the book keeps
// the two receipts alone. Under "FIFO" the goods go back to their own
// note's lot at its 6.
TEST_P(DeliveryNoteDeletion, GoodsBackAfterALaterReceiptAreRecosted)
{
    const int broj = deliver(4, 10);
    test::postReceivingNote(db(),
        { store, year, saleDay, made.dobavljac, QStringLiteral("Kraš d.d."), GetParam(), { { cokolada, 10, 8, 10 } } });

    remove(broj);

    QStringList lots;
    QSqlQuery q = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, \"NABAVNA CIJENA\" FROM NABAVE WHERE "
                                           "SIFRA_ARTIKLA = ? ORDER BY BROJ_PRIMKE"),
        { cokolada });
    while (q.next())
        lots << QStringLiteral("%1 %2 %3").arg(q.value(0).toInt()).arg(q.value(1).toDouble()).arg(q.value(2).toDouble());
    EXPECT_EQ(lots,
        GetParam() == stock::metodaFifo ? (QStringList { QStringLiteral("1 10 6"), QStringLiteral("2 10 8") })
                                        : (QStringList { QStringLiteral("0 20 7") }));
    EXPECT_EQ(book(), (QStringList { QStringLiteral("PRIMKA -100 100"), QStringLiteral("PRIMKA -100 200") }));
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
}

// Every refusal leaves everything as it was; a stock-taking before the
// note and a lot's price set back to 10 decimals refuse nothing.
TEST_P(DeliveryNoteDeletion, IsRefusedWhileSomethingLaterDependsOnIt)
{
    struct Case
    {
        const char *name;
        std::function<int()> make; // returns the note to delete
        QString message;
    };
    const QString naziv = QStringLiteral("Čokolada");
    const std::vector<Case> cases {
        { "not posted", [] { return 7; }, QStringLiteral("Ne postoji proknjižena otpremnica broj 7") },
        { "invoiced",
            [this] {
                const int broj = deliver(1, 10);
                db().exec(QStringLiteral("UPDATE OTPREMNICE SET SKLADISTE_RACUNA = ?, IRA_RACUNA = 1, "
                                         "GODINA_RACUNA = ?, BROJ_RACUNA = 3 WHERE BROJ_OTPREMNICE = ?"),
                    { store, year, broj });
                return broj;
            },
            QStringLiteral("Ovu otpremnicu nemožete izbrisati jer iz nje već napravljen račun.") },
        { "a later stock-taking",
            [this] {
                const int broj = deliver(1, 10);
                takeStock();
                return broj;
            },
            QStringLiteral("Ovu otpremnicu nemožete izbrisati jer su na artiklima iz otpremnice nakon njenog "
                           "knjiženja rađene inventure.") },
        { "its lot's price changed",
            [this] {
                const int broj = deliver(1, 10);
                db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 12.5"));
                return broj;
            },
            QStringLiteral("Ovu otpremnicu nemožete izbrisati jer je artikal '%1' u trenutku izrade imao cijenu bez "
                           "poreza 10 a sada ima cijenu 12,5.")
                .arg(naziv) },
        { "its price change gone",
            [this] {
                const int broj = deliver(1, 10);
                db().exec(
                    QStringLiteral("UPDATE OTPREMNICE SET IZMJENA_CIJENA = 99 WHERE BROJ_OTPREMNICE = ?"), { broj });
                return broj;
            },
            QStringLiteral("Ovu otpremnicu nemožete izbrisati jer neki artikal iz otpremnice više nema istu cijenu "
                           "na skladištu.") },
        { "its lot gone",
            [this] {
                const int broj = deliver(1, 10);
                db().exec(QStringLiteral("UPDATE STAVKE_OTPREMNICA SET BROJ_PRIMKE = 77 WHERE BROJ_OTPREMNICE = ?"),
                    { broj });
                return broj;
            },
            QStringLiteral("Ovu otpremnicu nemožete izbrisati jer više ne postoji nabava artikla '%1' (primka 77) na "
                           "koju bi se roba vratila.")
                .arg(naziv) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const int broj = c.make();
        const QStringList before = everything();
        try {
            remove(broj);
            ADD_FAILURE() << "deleted";
        } catch (const sales::RefusedDeliveryNoteDeletion &e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(everything(), before);
        // Cleared for the next case: the invoice link, the lot's price, the
        // line's lot, the price change.
        db().exec(QStringLiteral("UPDATE OTPREMNICE SET SKLADISTE_RACUNA = NULL, IRA_RACUNA = NULL, "
                                 "GODINA_RACUNA = NULL, BROJ_RACUNA = NULL, IZMJENA_CIJENA = 0"));
        db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 10.00000000001"));
        db().exec(QStringLiteral("UPDATE STAVKE_OTPREMNICA SET BROJ_PRIMKE = ?"), { lot });
    }
    // The stock-taking came after the first two notes only: the others go.
    for (int broj : { 5, 4, 3 })
        EXPECT_NO_THROW(remove(broj)) << broj;
    EXPECT_EQ(count("OTPREMNICE"), 2);
}

// A write that fails at any step of the deletion leaves every table as it
// was.
TEST_P(DeliveryNoteDeletion, AFailureAtAnyStepLeavesNothingHalfDone)
{
    const int broj = deliver(4, 11);
    const QStringList before = everything();
    const struct
    {
        const char *event;
        const char *table;
    } steps[] = { { "UPDATE", "NABAVE" }, { "DELETE", "TRGOVACKA_KNJIGA_VELEPRODAJE" }, { "DELETE", "IZMJENE_CIJENA" },
        { "DELETE", "STAVKE_OTPREMNICA" }, { "DELETE", "OTPREMNICE" } };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.table);
        {
            test::RefusedWrites refused(db(), QString::fromLatin1(step.event), QString::fromLatin1(step.table),
                QStringLiteral("1 = 1"), QStringLiteral("zaključano"));
            EXPECT_THROW(remove(broj), Error);
        }
        EXPECT_EQ(everything(), before);
    }
    EXPECT_NO_THROW(remove(broj));
}

INSTANTIATE_TEST_SUITE_P(Methods, DeliveryNoteDeletion,
    ::testing::Values(stock::metodaFifo, stock::metodaProsjecnaCijena),
    [](const auto &info) { return info.index == 0 ? "Fifo" : "Prosjecna"; });

} // namespace
} // namespace velto::test::deliverynotedeletion
