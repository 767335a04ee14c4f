#include "core/amountinwords.h"
#include "core/domesticcurrency.h"
#include "core/freequantities.h"
#include "core/multiuser.h"
#include "db/storedqueries.h"
#include "db/transaction.h"
#include "db/values.h"
#include "pos/lineentry.h"
#include "pos/receiptpayment.h"
#include "pos/receiptsumming.h"
#include "pos/receipttext.h"
#include "pos/tillheader.h"
#include "state/companysettings.h"
#include "stock/engine/stockcheck.h"
#include "support/receiptpostingfixture.h"
#include "support/refusedwrites.h"
#include "support/tillcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace receiptsumming {

// A shop under the average price method whose two tills keep their
// receipts in the detailed tables, to be summed at the end of the day.
// Juice (25 %, sold at 4 without tax) and bread (0 %, at 2) come in on a
// posted receiving note, so that the stock check compares the lots with
// the article cards.
class ReceiptSumming : public test::ReceiptPostingTest
{
protected:
    void SetUp() override
    {
        metoda = QStringLiteral("Prosječna cijena");
        // The lines are entered whatever the lots hold then: the summing
        // takes the goods off.
        naknadnoSkidanje = true;
        till.db().exec(QStringLiteral("UPDATE ARTIKLI SET JED_M = 'kom'"));
        secondTill = core::NovaMultiuserSifra(till.db());
        postedNote(test::shop, 1, 0, { { till.sok, 10, 2.4, 4 }, { till.kruh, 10, 1.2, 2 } });
    }

    // A receipt of the till `code`, its lines given as (article, quantity,
    // discount), posted into the detailed tables and paid by `tip`.
    struct Line
    {
        int artikal;
        double kolicina;
        double rabat = 0;
    };
    void receiptSold(int broj, int code, const QList<Line> &lines, const char *tip = "gotovina",
        const QDate &datum = test::tillDate)
    {
        test::TillSale entry = sale(broj);
        entry.receipt().multiuser = code;
        entry.receipt().datum = datum;
        for (const Line &l : lines) {
            const pos::EntryResult r = entry.enter(l.artikal, l.kolicina, l.rabat);
            ASSERT_EQ(r.outcome, pos::EntryOutcome::Added) << r.message.toStdString();
        }
        pos::ReceiptPosting p = entry.posting();
        p.naknadnoSkidanje = false; // only the entry: the summing takes the goods off
        p.sumiranje = true;
        ASSERT_EQ(entry.post(p), broj);
        const double total = till.db()
                                 .scalar(QStringLiteral("SELECT SUM(UKUPNO_) FROM STAVKE_RACUNA_DETALJNO_LINKED "
                                                        "WHERE BROJ_RACUNA = ?"),
                                     { broj })
                                 .toDouble();
        pos::Payment payment;
        (QLatin1String(tip) == QLatin1String("gotovina") ? payment.gotovina : payment.cekovi) = total;
        db::Transaction transaction(till.db());
        pos::KnjiziNaplatu(till.db(), { test::shop, test::tillYear, true, test::formatBrojeva },
            { broj, 1, datum, test::retailCustomer, total }, payment);
        transaction.commit();
    }

    pos::ReceiptSumming run() const
    {
        return { test::shop, test::tillYear, metoda, QStringLiteral("admin"), test::tillDate, test::tillDate, true };
    }

    double stock(int artikal) { return lotOf(0, artikal).kolicina; }
    int unsummed() { return count("RACUNI_DETALJNO_LINKED", QStringLiteral("SUMARNI = 0")); }
    double scalar(const QString &sql, const QVariantList &values = {})
    {
        return till.db().scalar(sql, values).toDouble();
    }

    // What a failed run must leave as it found it.
    struct Snapshot
    {
        double sok, kruh, linePrices;
        int unsummed, receipts, priceChanges, payments;
        bool operator==(const Snapshot &) const = default;
    };
    Snapshot snapshot()
    {
        return { stock(till.sok), stock(till.kruh),
            scalar(QStringLiteral("SELECT SUM(NABAVNA_VRIJEDNOST) FROM STAVKE_RACUNA_DETALJNO_LINKED")), unsummed(),
            count("RACUNI"), count("IZMJENE_CIJENA"), count("UPLATE") };
    }

    int secondTill = 0;
};

// Two tills' receipts of one day become one summary receipt: its lines
// sum each article, the lots give up the goods, the juice sold at a
// discount is levelled by one price change tied to the summary receipt,
// and the cash and cheque payments close it. The stock check runs.
TEST_F(ReceiptSumming, SumsTheDayOfTwoTillsIntoASummaryReceiptWithItsBookRowsPaymentsAndPriceChange)
{
    receiptSold(1, till.multiuser, { { till.sok, 3 }, { till.kruh, 2 } });
    receiptSold(2, secondTill, { { till.sok, 2, 10 }, { till.kruh, 1 } }, "ček");
    receiptSold(3, secondTill, { { till.kruh, 4 } }, "gotovina", test::tillDate.addDays(1)); // another day
    // The lines carry the lot's purchase price at the summing.
    till.db().exec(QStringLiteral("UPDATE STAVKE_RACUNA_DETALJNO_LINKED SET NABAVNA_VRIJEDNOST = 0, RUC_IZNOS = 0"));

    pos::SumirajMaloprodajneRacune(till.db(), run());

    EXPECT_DOUBLE_EQ(stock(till.sok), 5);
    EXPECT_DOUBLE_EQ(stock(till.kruh), 7);
    EXPECT_EQ(unsummed(), 1); // the next day's
    EXPECT_EQ(count("RACUNI_DETALJNO_LINKED", QStringLiteral("SUMARNI <> 0 AND SKIDA <> 0 AND NAKNADNO_SKIDANJE = 0")), 2);

    ASSERT_EQ(count("RACUNI", QStringLiteral("SUMARNI <> 0 AND SKIDA <> 0")), 1);
    const int broj = int(scalar(QStringLiteral("SELECT \"BROJ RACUNA\" FROM RACUNI")));
    QSqlQuery lines = till.db().exec(QStringLiteral("SELECT SIFRA, KOLICINA, NABAVNA_VRIJEDNOST, CIJENA_, VRIJEDNOST_, "
                                                    "RBR_STAVKE FROM STAVKE_RACUNA WHERE BROJ_RACUNA = ? "
                                                    "AND TIP_STAVKE = 'ART' ORDER BY SIFRA"),
        { broj });
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.value(0).toInt(), till.sok);
    EXPECT_DOUBLE_EQ(lines.value(1).toDouble(), 5);
    EXPECT_NEAR(lines.value(2).toDouble(), 12, 1e-9);      // 5 at 2.4
    EXPECT_NEAR(lines.value(3).toDouble(), 19.2 / 5, 1e-9); // 3 at 4 and 2 at 3.6
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.value(0).toInt(), till.kruh);
    EXPECT_DOUBLE_EQ(lines.value(1).toDouble(), 3);
    EXPECT_FALSE(lines.next());

    // One price change, tied to the summary receipt, levelling the juice.
    ASSERT_EQ(count("IZMJENE_CIJENA"), 1);
    EXPECT_EQ(int(scalar(QStringLiteral("SELECT BROJ_RACUNA FROM IZMJENE_CIJENA"))), broj);
    QSqlQuery change = till.db().exec(
        QStringLiteral("SELECT ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA FROM STAVKE_IZMJENA_CIJENA"));
    ASSERT_TRUE(change.next());
    EXPECT_EQ(change.value(0).toInt(), till.sok);
    EXPECT_DOUBLE_EQ(change.value(1).toDouble(), 5);
    EXPECT_DOUBLE_EQ(change.value(2).toDouble(), 4);
    EXPECT_NEAR(change.value(3).toDouble(), 3.84, 1e-9);
    EXPECT_FALSE(change.next());

    // The book (empty before): the levelling, then the sale at the prices
    // charged; the stock falls by the goods at their lots' prices.
    QSqlQuery book = till.db().exec(QStringLiteral(
        "SELECT TIP_DOKUMENTA, BROJ_DOKUMENTA, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, STANJE_ROBE "
        "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND RBR > (SELECT RBR_TK FROM PRIMKE "
        "WHERE SKLADISTE = ? AND \"BROJ PRIMKE\" = 1) ORDER BY RBR"),
        { test::shop, test::shop });
    ASSERT_TRUE(book.next());
    EXPECT_EQ(book.value(0).toString(), QStringLiteral("IZMJENA CIJENA"));
    EXPECT_NEAR(book.value(2).toDouble(), -0.8, 1e-9);
    ASSERT_TRUE(book.next());
    EXPECT_EQ(book.value(0).toString(), QStringLiteral("1RAČUN"));
    EXPECT_EQ(book.value(1).toInt(), broj);
    EXPECT_NEAR(book.value(3).toDouble(), 19.2 + 6, 1e-9);
    EXPECT_NEAR(book.value(4).toDouble(), 60 - (5 * 4 + 3 * 2), 1e-9); // after the notes' 60
    EXPECT_EQ(int(scalar(QStringLiteral("SELECT RBR_TK FROM RACUNI"))),
        int(scalar(QStringLiteral("SELECT MAX(RBR) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ?"),
            { test::shop })));
    EXPECT_FALSE(book.next());

    // Each kind of payment closes the summary receipt with its sum.
    QSqlQuery paid = till.db().exec(QStringLiteral("SELECT N.Tip, N.Iznos, U.Iznos FROM NAPLATA N JOIN UPLATE U "
                                                   "ON U.Sifra = N.\"Sifra uplate\" WHERE N.\"Broj računa\" = ? "
                                                   "ORDER BY N.Tip"),
        { broj });
    ASSERT_TRUE(paid.next());
    EXPECT_EQ(paid.value(0).toString(), QStringLiteral("gotovina"));
    EXPECT_NEAR(paid.value(1).toDouble(), 3 * 4 * 1.25 + 3 * 0.5 + 2 * 2, 1e-9); // the bottles' deposit too
    EXPECT_DOUBLE_EQ(paid.value(2).toDouble(), paid.value(1).toDouble());
    ASSERT_TRUE(paid.next());
    EXPECT_EQ(paid.value(0).toString(), QStringLiteral("ček"));
    EXPECT_FALSE(paid.next());
}

// A receipt kept for summing moves no goods and levels no price at the
// till: the summing run does both, once.
TEST_F(ReceiptSumming, ADetailedReceiptWaitsForTheSummingToTakeItsGoods)
{
    receiptSold(1, till.multiuser, { { till.sok, 3, 10 } });
    EXPECT_DOUBLE_EQ(stock(till.sok), 10);
    EXPECT_EQ(count("IZMJENE_CIJENA"), 0);
    EXPECT_EQ(count("RACUNI_DETALJNO_LINKED", QStringLiteral("SKIDA = 0 AND NAKNADNO_SKIDANJE <> 0")), 1);
    pos::SumirajMaloprodajneRacune(till.db(), run());
    EXPECT_DOUBLE_EQ(stock(till.sok), 7);
    EXPECT_EQ(count("IZMJENE_CIJENA"), 1);
}

TEST_F(ReceiptSumming, ASecondRunOfAnotherDayContinuesTheNumbersAndLeavesTheFirstAlone)
{
    receiptSold(1, till.multiuser, { { till.kruh, 2 } });
    receiptSold(2, secondTill, { { till.kruh, 1 } }, "gotovina", test::tillDate.addDays(1));
    pos::SumirajMaloprodajneRacune(till.db(), run());
    pos::ReceiptSumming next = run();
    next.od = next.doDana = test::tillDate.addDays(1);
    pos::SumirajMaloprodajneRacune(till.db(), next);
    EXPECT_DOUBLE_EQ(stock(till.kruh), 7);
    EXPECT_EQ(count("RACUNI", QStringLiteral("SUMARNI <> 0")), 2);
    EXPECT_EQ(count("IZMJENE_CIJENA"), 0); // sold at the lot's price
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(\"BROJ RACUNA\") - MIN(\"BROJ RACUNA\") FROM RACUNI")), 1);
    EXPECT_EQ(unsummed(), 0);
    // A run that finds nothing writes nothing.
    pos::SumirajMaloprodajneRacune(till.db(), next);
    EXPECT_EQ(count("RACUNI"), 2);
}

// The summing takes only retail receipts: while receipts are summed, one
// under other terms is posted on its own, as with summing off (whatever
// the deferred deduction's setting, which the Z does not run then). It is
// numbered in the receipts' series, has its trade-book row and takes its
// goods off the lot at once; the summing then takes the retail ones, so
// that every sale is off the lot and on the article card.
TEST_F(ReceiptSumming, AReceiptUnderOtherTermsIsPostedOnItsOwnAndLeavesTheLotAtOnce)
{
    db::Database &db = till.db();
    const int kupac = till.customer("Obrt Horvat", QVariant());
    db.exec(QStringLiteral("UPDATE PARTNERI SET ODGODA = 15 WHERE SIFRA = ?"), { kupac });
    // An invoice of terms 2 the book already holds.
    db.exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, NAKNADNO_SKIDANJE, "
                           "DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\") VALUES (?, 1, ?, 40, 0, 0, ?, ?, ?)"),
        { test::shop, test::tillYear, db::isoDate(test::tillDate), kupac, test::wholesaleTerms });
    receiptSold(1, till.multiuser, { { till.sok, 3 } });

    const pos::IzborUvjeta terms
        = pos::izaberiUvjetProdaje(db, { test::shop, test::tillYear, true, false, true }, test::wholesaleTerms);
    EXPECT_EQ(terms.brojRacuna, 41);
    test::TillSale entry = sale(40); // typed over the proposal: taken
    entry.receipt().kupac = kupac;
    entry.receipt().uvjetProdaje = test::wholesaleTerms;
    ASSERT_EQ(entry.enter(till.sok, 2).outcome, pos::EntryOutcome::Added);
    pos::ReceiptPosting p = entry.posting();
    p.sumiranje = true; // the deferred deduction stays on, as the configuration keeps it with summing
    p.debugMode = true;
    EXPECT_EQ(entry.post(p), 41);

    EXPECT_EQ(count("RACUNI", QStringLiteral("\"BROJ RACUNA\" = 41 AND SKIDA <> 0 AND NAKNADNO_SKIDANJE = 0")), 1);
    EXPECT_EQ(count("STAVKE_RACUNA", QStringLiteral("BROJ_RACUNA = 41 AND TIP_STAVKE = 'ART'")), 1);
    EXPECT_EQ(count("RACUNI_DETALJNO_LINKED", QStringLiteral("\"UVJET PRODAJE\" <> 1")), 0);
    EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE", QStringLiteral("TIP_DOKUMENTA = '1RAČUN' AND BROJ_DOKUMENTA = 41")),
        1);
    EXPECT_DOUBLE_EQ(stock(till.sok), 8);

    pos::SumirajMaloprodajneRacune(db, run());
    EXPECT_EQ(unsummed(), 0);
    EXPECT_DOUBLE_EQ(stock(till.sok), 5);
    EXPECT_DOUBLE_EQ(lotOf(0, till.sok).slobodno, 5);
    EXPECT_DOUBLE_EQ(onCard(test::shop, till.sok), 5);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db, true));
}

// A shop selling from its stock warehouse: the posting brings the goods
// over, as it does for a receipt that takes them at once, and the lines
// hold them on the shop's lot, which the summing takes them off. The
// store keeps what is left, free to sell; a new count of the free
// quantities agrees.
TEST_F(ReceiptSumming, GoodsSoldFromTheStockWarehouseComeOverAtPostingAndTheSummingTakesThemOffTheShop)
{
    db::Database &db = till.db();
    zalihe = test::store;
    postedNote(test::store, 1, 0, { { till.sok, 10, 2.4, 4 } });
    receiptSold(1, till.multiuser, { { till.sok, 3 } });

    EXPECT_EQ(count("MEDUSKLADISNICE"), 1);
    const Lot store = lotOf(0, till.sok, test::store);
    EXPECT_DOUBLE_EQ(store.kolicina, 7);
    EXPECT_DOUBLE_EQ(store.slobodno, 7);
    EXPECT_DOUBLE_EQ(lotOf(0, till.sok).kolicina, 13);
    EXPECT_DOUBLE_EQ(lotOf(0, till.sok).slobodno, 10);
    core::resetFreeQuantities(db);
    EXPECT_DOUBLE_EQ(lotOf(0, till.sok, test::store).slobodno, 7);
    EXPECT_DOUBLE_EQ(lotOf(0, till.sok).slobodno, 10);

    pos::SumirajMaloprodajneRacune(db, run());
    EXPECT_DOUBLE_EQ(lotOf(0, till.sok).kolicina, 10);
    EXPECT_DOUBLE_EQ(lotOf(0, till.sok).slobodno, 10);
    EXPECT_DOUBLE_EQ(lotOf(0, till.sok, test::store).kolicina, 7);
    EXPECT_DOUBLE_EQ(onCard(test::shop, till.sok), 10);
    EXPECT_DOUBLE_EQ(onCard(test::store, till.sok), 7);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db, true));
}

// Thirds came in: the till's hold took the sale off the free quantity to
// every digit, and the summing takes it off the lot the same way, so that
// a recount finds the free quantity the postings left. Rounded to ten
// decimals instead, the lot would lie a hair below its free quantity, which
// the next third to come in would show at the tenth decimal.
TEST_F(ReceiptSumming, GoodsSoldOfThirdsLeaveTheLotAndItsFreeQuantityOneFigure)
{
    db::Database &db = till.db();
    const int secer = till.article("Šećer", "3850009", test::untaxedGroup);
    postedNote(test::shop, 2, 0, { { secer, 16.0 / 3, 1.2, 2 } });
    receiptSold(1, till.multiuser, { { secer, 1.333 } });

    pos::SumirajMaloprodajneRacune(db, run());
    const double slobodno = lotOf(0, secer).slobodno;
    core::resetFreeQuantities(db);
    EXPECT_EQ(lotOf(0, secer).slobodno, slobodno) << "a recount moves the free quantity by "
                                                 << lotOf(0, secer).slobodno - slobodno;
}

struct Refusal
{
    const char *name;
    const char *event;
    const char *table;
};

class ReceiptSummingRefusals : public ReceiptSumming, public ::testing::WithParamInterface<Refusal>
{
};

// A write refused at any step leaves every receipt unsummed and the lots,
// the lines' prices, the books and the payments as they were.
TEST_P(ReceiptSummingRefusals, LeaveEveryReceiptUnsummed)
{
    receiptSold(1, till.multiuser, { { till.sok, 3 }, { till.kruh, 2 } });
    receiptSold(2, secondTill, { { till.sok, 2, 10 } });
    const Snapshot before = snapshot();
    test::RefusedWrites refused(till.db(), QLatin1String(GetParam().event), QLatin1String(GetParam().table),
        QStringLiteral("1 = 1"), QStringLiteral("zaključano"));
    EXPECT_THROW(pos::SumirajMaloprodajneRacune(till.db(), run()), Error);
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Run, ReceiptSummingRefusals,
    ::testing::Values(Refusal { "lot", "UPDATE", "NABAVE" }, Refusal { "price_change", "INSERT", "STAVKE_IZMJENA_CIJENA" },
        Refusal { "book", "INSERT", "TRGOVACKA_KNJIGA_VELEPRODAJE" }, Refusal { "header", "INSERT", "RACUNI" },
        Refusal { "line", "INSERT", "STAVKE_RACUNA" }, Refusal { "payment", "INSERT", "NAPLATA" }),
    [](const ::testing::TestParamInfo<Refusal> &info) { return std::string(info.param.name); });

struct RunFailure
{
    const char *name;
    const char *metoda;
    double kolicina; // juice sold on the day
    const char *message;
};

class ReceiptSummingFailures : public ReceiptSumming, public ::testing::WithParamInterface<RunFailure>
{
};

TEST_P(ReceiptSummingFailures, StopTheRunWithTheirMessageAndWriteNothing)
{
    receiptSold(1, till.multiuser, { { till.sok, GetParam().kolicina } });
    metoda = QString::fromUtf8(GetParam().metoda);
    const Snapshot before = snapshot();
    try {
        pos::SumirajMaloprodajneRacune(till.db(), run());
        ADD_FAILURE() << "the run went through";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QString::fromUtf8(GetParam().message));
    }
    EXPECT_EQ(snapshot(), before);
}

INSTANTIATE_TEST_SUITE_P(Run, ReceiptSummingFailures,
    ::testing::Values(RunFailure { "fifo", "FIFO", 1,
                          "Naknadno sumiranje maloprodajnih računa nije podržano ako se skladište vodi po FIFO "
                          "metodi." },
        RunFailure { "short", "Prosječna cijena", 12, "Nedovoljna količina artikla 'Sok'. Potrebno je još 2 kom." }),
    [](const ::testing::TestParamInfo<RunFailure> &info) { return std::string(info.param.name); });

TEST_F(ReceiptSumming, APaymentMatchingAnEarlierSummaryReceiptOfTheDayStopsTheRun)
{
    receiptSold(1, till.multiuser, { { till.kruh, 2 } });
    pos::SumirajMaloprodajneRacune(till.db(), run());
    receiptSold(2, secondTill, { { till.kruh, 1 } });
    const Snapshot before = snapshot();
    try {
        pos::SumirajMaloprodajneRacune(till.db(), run());
        ADD_FAILURE() << "the run went through";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), pos::naplataSumarnihGreska);
    }
    EXPECT_EQ(snapshot(), before);
}

// On a server, the tills write a day's receipts in bulk while the server
// gathers no statistics of its own (as the tests' server never does): the
// run leaves its planner knowing the detailed tables, so that summing the
// next day looks up each receipt's lines by its number instead of testing
// every line of the year against every receipt.
TEST_F(ReceiptSumming, LeavesTheServerPlanningTheNextDayFromTheReceiptsRows)
{
    if (!till.db().onServer())
        GTEST_SKIP() << "a file plans by its indexes alone";
    const QDate nextDay = test::tillDate.addDays(1);
    receiptSold(1, till.multiuser, { { till.kruh, 2 } });
    {
        db::Transaction transaction(till.db());
        for (int broj = 2; broj <= 600; ++broj) {
            till.db().exec(QStringLiteral("INSERT INTO RACUNI_DETALJNO (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", "
                                          "SKIDA, NAKNADNO_SKIDANJE, DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\") "
                                          "VALUES (?, 1, ?, ?, 0, -1, ?, ?, 1)"),
                { test::shop, test::tillYear, broj, db::isoDate(nextDay), test::retailCustomer });
            for (int artikal : { till.sok, till.kruh })
                till.db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DETALJNO (SKLADISTE, IRA, GODINA, "
                                              "BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA) "
                                              "VALUES (?, 1, ?, ?, 'ART', ?, 0, 1)"),
                    { test::shop, test::tillYear, broj, artikal });
        }
        transaction.commit();
    }
    pos::SumirajMaloprodajneRacune(till.db(), run());

    // The server explains no prepared statement: the test's own constants
    // are written into the text.
    const QString day = QStringLiteral("'%1'").arg(db::isoDate(nextDay));
    QString summing = db::storedQuery(QStringLiteral("STAVKE_RACUNA_SUMIRANJE_DETALJNO"));
    QSqlQuery q = till.db().exec(QStringLiteral("EXPLAIN ")
        + summing.replace(QStringLiteral(":QSkladiste"), QString::number(test::shop))
              .replace(QStringLiteral(":QGodina"), QString::number(test::tillYear))
              .replace(QStringLiteral(":DATUM1"), day)
              .replace(QStringLiteral(":DATUM2"), day));
    QString plan;
    while (q.next())
        plan += q.value(0).toString() + u'\n';
    EXPECT_FALSE(plan.contains(QStringLiteral("Join Filter"))) << plan.toStdString();
}

// A new company's day as a shop runs it: the template pays in euro, the
// configuration takes the summing under the average price method, the
// till's receipts wait in the detailed tables and print their totals in
// euro, an invoice's amount reads in euro words, and the Z's summing takes
// every receipt's goods off the lots, which agree with the article cards.
TEST_F(ReceiptSumming, ANewCompanysDayIsInEuroAndEverySaleLeavesTheStock)
{
    db::Database &db = till.db();
    ASSERT_EQ(core::nazivDomaceValute(db), QStringLiteral("EUR"));
    const QString summingKey = QStringLiteral("Sumiranje maloprodajnih računa");
    EXPECT_THROW(provjeriPostavkuTvrtke(db, summingKey, QStringLiteral("DA")), Error) << "the template keeps FIFO";
    db.exec(QStringLiteral("UPDATE Konfiguracija SET Vrijednost = ? WHERE Naziv = 'Vođenje skladišta'"), { metoda });
    EXPECT_NO_THROW(provjeriPostavkuTvrtke(db, summingKey, QStringLiteral("DA")));

    // The shop's data, as the owner types them before the first receipt.
    db.exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Trgovina Šipak d.o.o.', ADRESA = 'Ilica 12', "
                           "MJESTO = '10000 Zagreb', OIB = '12345678903'"));
    db.exec(QStringLiteral("UPDATE SKLADISTA SET ADRESA = 'Ilica 12' WHERE SIFRA = ?"), { test::shop });

    receiptSold(1, till.multiuser, { { till.sok, 2 }, { till.kruh, 1 } });
    receiptSold(2, secondTill, { { till.sok, 1, 10 } });
    const QStringList text
        = pos::tekstPosRacuna(db, { true, test::shop, 1, test::tillYear, 1 }, { test::shop, false, {}, {}, 5, 852 });
    EXPECT_TRUE(text.join(u'\n').contains(QStringLiteral("UKUPNO EUR :"))) << text.join(u'\n').toStdString();
    EXPECT_FALSE(text.join(u'\n').contains(QStringLiteral(" kn ")));
    EXPECT_EQ(core::IznosSlovima(12.5, core::nazivDomaceValute(db)), QStringLiteral("dvanaest eura i pedeset centi"));

    EXPECT_EQ(stock(till.sok), 10);
    pos::SumirajMaloprodajneRacune(db, run());
    EXPECT_EQ(unsummed(), 0);
    EXPECT_EQ(stock(till.sok), 7);
    EXPECT_EQ(stock(till.kruh), 9);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db, true));
}

} // namespace receiptsumming
