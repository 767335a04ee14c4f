/*
 * Posts till receipts whose line prices differ from the selling prices of the lots they take from,
 * and checks the price change that the posting records with them. A test puts lots into the shop,
 * enters temporary receipt lines, may override their price, and posts. It then reads back the
 * change's header and rows, the wholesale trade book, the link stored on the receipt and the lots
 * themselves. The fixture's helpers work on one shop and one year, and the order matters: lots
 * before lines, hand-set prices before posting. The last test calls the price-change step directly
 * inside its own transaction, without posting a receipt.
 */
#include "core/postingerror.h"
#include "db/transaction.h"
#include "db/values.h"
#include "pos/lineentry.h"
#include "pos/receiptposting.h"
#include "stock/engine/salepricechange.h"
#include "stock/engine/tradebook.h"
#include "support/receiptpostingfixture.h"
#include "support/refusedwrites.h"
#include "support/tillcompany.h"

#include <QSqlQuery>

#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class ReceiptPriceChange : public test::ReceiptPostingTest
{
protected:
    // The lots of the shop came in on receiving notes, as their posting
    // leaves them: each lot beside its note's item (lot 0 of the averaging
    // methods on note 1), and one trade-book row for them all.
    void received(const QList<std::tuple<int, int, double, double>> &lots)
    {
        // Taken before the row exists, so that the note headers can carry it as RBR_TK. Nothing
        // else may be appended to the book before the row at the end of this method, or the
        // headers would point at another row.
        const int rbr = stock::NoviRbrKnjigeVeleprodaje(till.db(), test::shop, test::tillYear);
        double vrijednost = 0;
        for (const auto &[broj, artikal, kolicina, cijena] : lots) {
            // Lot 0 belongs to no single note, so it maps to note 1; lots 1 and 2 keep their own
            // number.
            const int primka = std::max(broj, 1);
            // Several articles can share a note, as bread and juice do in lot 1 under FIFO, so the
            // header is inserted for the first of them alone.
            if (count("PRIMKE", QStringLiteral("\"BROJ PRIMKE\" = ?"), { primka }) == 0)
                till.db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, RBR_TK) "
                                              "VALUES (?, ?, ?, ?, ?)"),
                    { test::shop, test::tillYear, primka, db::isoDate(test::tillDate), rbr });
            lot(broj, artikal, kolicina, cijena);
            till.db().exec(
                QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                               "KOLICINA, NABAVNA_CIJENA, CIJENA) VALUES (?, ?, ?, 'ART', ?, ?, ?, ?)"),
                { test::shop, test::tillYear, primka, artikal, kolicina, cijena * 0.6, cijena });
            // Summed at selling price, not at the purchase price of 0.6 of it, so that the book
            // starts at the same figure stockValue() gives: 3 * 10 + 5 * 11 + 4 * 20 = 165 for the
            // FIFO lots.
            vrijednost += kolicina * cijena;
        }
        stock::TradeBookRow row;
        row.skladiste = test::shop;
        row.godina = test::tillYear;
        row.tipDokumenta = QStringLiteral("PRIMKA");
        row.brojDokumenta = 1;
        row.datum = test::tillDate;
        row.opis = QStringLiteral("PRIMKA 1");
        row.nabavaVrijednost = vrijednost;
        stock::appendWholesaleRow(till.db(), row);
    }

    // A line's price after discount set by hand, its value with it.
    void price(int artikal, double cijena)
    {
        // Changes every article line of that code in the temporary table, whatever its receipt, so
        // it must run after enter() and while the table holds just the receipt under test.
        till.db().exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET CIJENA_ = ?, VRIJEDNOST_ = KOLICINA * ? "
                                      "WHERE SIFRA = ? AND TIP_STAVKE = 'ART'"),
            { cijena, cijena, artikal });
    }

    double sellingPrice(int broj, int artikal)
    {
        return till.db()
            .scalar(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                   "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { test::shop, test::tillYear, broj, artikal })
            .toDouble();
    }

    // Values the quantities on hand at the lots' own selling prices. Posting lowers those
    // quantities, so a test that needs the earlier value has to read it first.
    double stockValue()
    {
        return till.db()
            .scalar(QStringLiteral("SELECT SUM(KOLICINA * \"VELEPRODAJNA CIJENA\") FROM NABAVE WHERE SKLADISTE = ?"),
                { test::shop })
            .toDouble();
    }

    struct Row
    {
        int lot;
        int artikal;
        double kolicina, stara, nova;
    };
    QList<Row> changeRows(int broj)
    {
        // NOVA_CIJENA closes the sort order because two lines can be levelled against the same lot
        // and article; without it their rows could come back in either order and the checks by
        // index would be unstable.
        QSqlQuery q = till.db().exec(
            QStringLiteral("SELECT BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA, GRUPA_POREZA "
                           "FROM STAVKE_IZMJENA_CIJENA WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_IZMJENE_CIJENA = ? "
                           "ORDER BY ARTIKAL, BROJ_PRIMKE, NOVA_CIJENA"),
            { test::shop, test::tillYear, broj });
        QList<Row> rows;
        while (q.next()) {
            // The tax group is left for the next typed price change to fill.
            EXPECT_TRUE(q.value(5).isNull());
            rows << Row { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble(), q.value(3).toDouble(),
                q.value(4).toDouble() };
        }
        return rows;
    }

    void expectNoPriceChange()
    {
        // Counts over whole tables, not one receipt, so it fits just those tests where no earlier
        // posting has made a change.
        EXPECT_EQ(count("IZMJENE_CIJENA"), 0);
        EXPECT_EQ(count("STAVKE_IZMJENA_CIJENA"), 0);
        EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE", QStringLiteral("TIP_DOKUMENTA = 'IZMJENA CIJENA'")), 0);
    }
};

class ReceiptPriceChangeByMethod : public ReceiptPriceChange, public ::testing::WithParamInterface<const char *>
{
};

// Bread sold at a discount, juice above its price, its bottle not at all:
// the sold quantities are levelled to the lines' prices right before the
// receipt's own row, and the book keeps the value of the lots.
TEST_P(ReceiptPriceChangeByMethod, LevelsTheSoldQuantityOfEachLineAtAnotherPrice)
{
    metoda = QString::fromUtf8(GetParam());
    const bool fifo = metoda == QLatin1String("FIFO");
    if (fifo)
        received({ { 1, till.kruh, 3, 10 }, { 2, till.kruh, 5, 11 }, { 1, till.sok, 4, 20 } });
    else
        received({ { 0, till.kruh, 8, 10 }, { 0, till.sok, 4, 20 } });
    // FIFO keeps the juice under the number of its note, the averaging methods under lot 0.
    const int sokLot = fifo ? 1 : 0;
    // 165 under FIFO, 160 under the other two methods.
    const double stanjePrije = stockValue();
    // The 10 % discount applies to the lot's price. Under FIFO the six pieces split into 3 of lot
    // 1 at 9 and 3 of lot 2 at 9.9; the single lot gives 6 at 9.
    enter(till.kruh, 6, 10);
    enter(till.sok, 2);
    price(till.sok, 25);
    // Read after the juice price is overridden, since it must include it: 3 * 9 + 3 * 9.9 + 2 * 25
    // = 106.7 under FIFO, 6 * 9 + 2 * 25 = 104 otherwise.
    const double vrijednost = articleSales().first;

    pos::ReceiptPosting p = posting();
    p.debugMode = true;
    EXPECT_EQ(post(p), 1);

    QSqlQuery h = till.db().exec(QStringLiteral("SELECT BROJ_IZMJENE_CIJENA, BROJ_RACUNA, DATUM, RBR_TK, BROJ_PRIMKE, "
                                                "BROJ_SPECIFIKACIJE, STORNO FROM IZMJENE_CIJENA WHERE SKLADISTE = ? "
                                                "AND GODINA = ?"),
        { test::shop, test::tillYear });
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), 1);
    EXPECT_EQ(h.value(1).toInt(), 1);
    EXPECT_EQ(h.value(2).toString(), QStringLiteral("2026-12-17"));
    // Row 1 of the book is the receiving note's, so the change takes 2 and leaves 3 for the
    // receipt.
    EXPECT_EQ(h.value(3).toInt(), 2);
    // A change made for a receipt names no receiving note.
    EXPECT_EQ(h.value(4).toInt(), 0);
    EXPECT_EQ(h.value(5).toInt(), 0);
    EXPECT_EQ(h.value(6).toInt(), db::No);
    EXPECT_FALSE(h.next());

    // One row per differing line, with the line's quantity, not the lot's.
    // In the order of article and lot: the juice has the lower code.
    const QList<Row> expected = fifo
        ? QList<Row> { { 1, till.sok, 2, 20, 25 }, { 1, till.kruh, 3, 10, 9 }, { 2, till.kruh, 3, 11, 9.9 } }
        : QList<Row> { { 0, till.sok, 2, 20, 25 }, { 0, till.kruh, 6, 10, 9 } };
    const QList<Row> rows = changeRows(1);
    ASSERT_EQ(rows.size(), expected.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].lot, expected[i].lot);
        EXPECT_EQ(rows[i].artikal, expected[i].artikal);
        EXPECT_DOUBLE_EQ(rows[i].kolicina, expected[i].kolicina);
        EXPECT_DOUBLE_EQ(rows[i].stara, expected[i].stara);
        EXPECT_NEAR(rows[i].nova, expected[i].nova, 1e-9);
    }
    // Sold quantity times new price less old: -3 - 3.3 + 10 = 3.7 under FIFO, -6 + 10 = 4
    // otherwise. Discounted prices such as 9.9 have no exact binary form, hence the tolerance
    // wherever this sum is compared.
    const double nivelacija = fifo ? 3 * (9 - 10) + 3 * (9.9 - 11) + 2 * (25 - 20) : 6 * (9 - 10) + 2 * (25 - 20);

    QSqlQuery t
        = till.db().exec(QStringLiteral("SELECT RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, "
                                        "PRODAJA_VRIJEDNOST, PRODAJA_POREZ, PRODAJA_UKUPNO, STANJE_ROBE "
                                        "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? "
                                        "AND RBR > 1 ORDER BY RBR"),
            { test::shop, test::tillYear });
    ASSERT_TRUE(t.next());
    EXPECT_EQ(t.value(0).toInt(), 2);
    EXPECT_EQ(t.value(1).toString(), QStringLiteral("IZMJENA CIJENA"));
    EXPECT_EQ(t.value(2).toInt(), 1);
    EXPECT_EQ(t.value(3).toString(), QStringLiteral("2026-12-17"));
    EXPECT_EQ(t.value(4).toString(), QStringLiteral("IZMJENA CIJENA (NIVELACIJA) 1 Maloprodaja"));
    // The levelling is booked on the purchase side and may be negative; the sales columns of its
    // row stay 0.
    EXPECT_NEAR(t.value(5).toDouble(), nivelacija, 1e-9);
    EXPECT_DOUBLE_EQ(t.value(6).toDouble(), 0);
    EXPECT_DOUBLE_EQ(t.value(7).toDouble(), 0);
    EXPECT_DOUBLE_EQ(t.value(8).toDouble(), 0);
    EXPECT_NEAR(t.value(9).toDouble(), stanjePrije + nivelacija, 1e-9);
    ASSERT_TRUE(t.next());
    EXPECT_EQ(t.value(0).toInt(), 3);
    EXPECT_EQ(t.value(1).toString(), QStringLiteral("1RAČUN"));
    // Under FIFO 165 + 3.7 - 106.7 = 62.
    EXPECT_NEAR(t.value(9).toDouble(), stanjePrije + nivelacija - vrijednost, 1e-9);
    EXPECT_FALSE(t.next());

    // The receipt points at its change by number, and its own book row comes right after the
    // change's.
    EXPECT_EQ(count("RACUNI", QStringLiteral("\"BROJ RACUNA\" = 1 AND IZMJENA_CIJENA = 1 AND RBR_TK = 3")), 1);
    // The lots keep their prices; the book's value is theirs after the sale.
    EXPECT_DOUBLE_EQ(sellingPrice(fifo ? 1 : 0, till.kruh), 10);
    if (fifo) {
        EXPECT_DOUBLE_EQ(sellingPrice(2, till.kruh), 11);
    }
    EXPECT_DOUBLE_EQ(sellingPrice(sokLot, till.sok), 20);
    // Two pieces of bread at 11 and two of juice at 20 make the same 62. Without the levelling row
    // the book would end at 58.3, because the sale is booked at the lines' prices while the lots
    // keep theirs.
    EXPECT_NEAR(stockValue(), stanjePrije + nivelacija - vrijednost, 1e-9);

    // The next receipt's change takes the next number.
    enter(till.kruh, 1, 50, 2);
    EXPECT_EQ(post(posting(2)), 2);
    // Book row 3 went to the first receipt, so the second change gets 4.
    EXPECT_EQ(count("IZMJENE_CIJENA", QStringLiteral("BROJ_IZMJENE_CIJENA = 2 AND BROJ_RACUNA = 2 AND RBR_TK = 4")), 1);
    EXPECT_EQ(count("RACUNI", QStringLiteral("\"BROJ RACUNA\" = 2 AND IZMJENA_CIJENA = 2")), 1);
}

// The two averaging methods share the expectations of a single lot 0; FIFO alone has a lot per
// note.
INSTANTIATE_TEST_SUITE_P(
    StockMethods, ReceiptPriceChangeByMethod, ::testing::Values("FIFO", "Prosječna cijena", "Zadnja cijena"));

TEST_F(ReceiptPriceChange, ALineWithANegativeQuantityLevelsItsNegativeQuantity)
{
    received({ { 1, till.kruh, 5, 10 } });
    enter(till.kruh, 3, 10);
    // No WHERE is needed, as the table holds one line. The value of -18 for -2 pieces keeps the
    // discounted price of 9.
    till.db().exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET KOLICINA = -2, VRIJEDNOST_ = -18"));
    pos::ReceiptPosting p = posting();
    p.debugMode = true;
    EXPECT_EQ(post(p), 1);
    const QList<Row> rows = changeRows(1);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows[0].kolicina, -2);
    // A negative quantity turns the sign of the levelling: -2 * (9 - 10) = 2.
    EXPECT_DOUBLE_EQ(till.db()
                         .scalar(QStringLiteral("SELECT NABAVA_VRIJEDNOST FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE "
                                                "TIP_DOKUMENTA = 'IZMJENA CIJENA'"))
                         .toDouble(),
        2);
    // Taking -2 off the lot adds to it: 5 + 2 = 7.
    EXPECT_DOUBLE_EQ(lotOf(1, till.kruh).kolicina, 7);
}

TEST_F(ReceiptPriceChange, NothingIsLevelledUnlessGoodsLeaveTheStockNowAtAnotherPrice)
{
    struct Case
    {
        const char *name;
        bool naknadno = false;
        bool knjigaSkida = true;
        // The discount stays on by default, so the last two cases do have a price difference and
        // it is the deduction setting that keeps the change away.
        double rabat = 10;
        double cijena = 0; // set by hand when not 0
    };
    // In the second case 10.00000000004 equals 10 once rounded to ten decimals, so it counts as
    // the same price.
    const Case cases[] = {
        { "at the lot's price", false, true, 0 },
        { "differing beyond ten decimals", false, true, 0, 10 + 4e-11 },
        { "deferred deduction", true, true },
        { "a book that takes nothing", false, false },
    };
    lot(1, till.kruh, 50, 10);
    int broj = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Written for every case, since the book's setting outlives the receipt that was posted
        // with it.
        till.db().exec(QStringLiteral("UPDATE KNJIGE_IRA SET SKIDA = ? WHERE SIFRA = 1"), { db::yesNo(c.knjigaSkida) });
        enter(till.kruh, 2, c.rabat, broj);
        if (c.cijena != 0)
            price(till.kruh, c.cijena);
        pos::ReceiptPosting p = posting(broj);
        p.naknadnoSkidanje = c.naknadno;
        EXPECT_EQ(post(p), broj);
        expectNoPriceChange();
        // A receipt without a change stores 0 as its link, not null.
        EXPECT_EQ(count("RACUNI", QStringLiteral("\"BROJ RACUNA\" = ? AND IZMJENA_CIJENA = 0"), { broj }), 1);
        ++broj;
    }

    // Services and packaging are never levelled.
    till.db().exec(QStringLiteral("UPDATE KNJIGE_IRA SET SKIDA = -1 WHERE SIFRA = 1"));
    lot(1, till.sok, 5, 20);
    enter(till.sok, 1, 0, broj);
    // Entering juice also brings a line for its bottle. With the article line gone and the price
    // set to 99, a levelled bottle would show up as a change row.
    till.db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE TIP_STAVKE = 'ART'"));
    till.db().exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET CIJENA_ = 99"));
    // Makes sure a line is left, or the posting would prove nothing about packaging.
    ASSERT_EQ(till.lines().size(), 1);
    EXPECT_EQ(post(posting(broj)), broj);
    expectNoPriceChange();
}

// A write of the step that the company refuses takes the whole receipt
// back with it.
TEST_F(ReceiptPriceChange, ARefusedWriteOfTheStepLeavesNothingBehind)
{
    struct Case
    {
        const char *table;
        const char *condition;
    };
    // The conditions narrow the refusal to the price-change step: the book refuses the change's
    // row but would still accept the receipt's own.
    const Case cases[] = {
        { "IZMJENE_CIJENA", "1 = 1" },
        { "STAVKE_IZMJENA_CIJENA", "NEW.ARTIKAL IS NOT NULL" },
        { "TRGOVACKA_KNJIGA_VELEPRODAJE", "NEW.TIP_DOKUMENTA = 'IZMJENA CIJENA'" },
    };
    // Six pieces at 10 % off take 3 at 9 and 3 at 10.8, so the step has rows to write in all three
    // tables. The lots are placed without a receiving note in the trade book, which is why the
    // book must be empty afterwards.
    lot(1, till.kruh, 3, 10);
    lot(2, till.kruh, 5, 12);
    enter(till.kruh, 6, 10);
    const QList<test::StoredLine> entered = till.lines();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        {
            // Lives in the inner block, so the refusal ends before the checks and before the next
            // case sets up its own.
            test::RefusedWrites refused(till.db(), QStringLiteral("INSERT"), QString::fromLatin1(c.table),
                QString::fromLatin1(c.condition), QStringLiteral("Zapis je zaključan."));
            try {
                post(posting());
                ADD_FAILURE() << "posted";
            } catch (const core::PostingError &e) {
                EXPECT_EQ(e.step(), QStringLiteral("Greška kod knjiženja izmijene cijena vezane za račun"));
                EXPECT_TRUE(e.message().contains(QStringLiteral("Zapis je zaključan."))) << e.message().toStdString();
            }
        }
        expectNoPriceChange();
        EXPECT_EQ(count("RACUNI"), 0);
        EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), 0);
        // The entered lines must survive the rollback, as the next case posts the same ones again.
        EXPECT_EQ(till.lines().size(), entered.size());
        EXPECT_DOUBLE_EQ(lotOf(1, till.kruh).kolicina, 3);
        EXPECT_DOUBLE_EQ(lotOf(2, till.kruh).kolicina, 5);
    }
}

class TransferredPriceChange : public ReceiptPriceChange, public ::testing::WithParamInterface<const char *>
{
};

// Sold from the stock warehouse: every line is compared with the one lot
// the transfer's receiving note made here, whichever lot of the stock
// warehouse it came from.
TEST_P(TransferredPriceChange, ComparesEachLineWithTheLotTheTransferMadeHere)
{
    metoda = QString::fromUtf8(GetParam());
    const bool fifo = metoda == QLatin1String("FIFO");
    // Differs from the lines' lot numbers 1 to 3, so a row that took its lot from the line would
    // be noticed.
    const int primkaPrijenosa = 7;
    const int lotHere = fifo ? primkaPrijenosa : 0;
    lot(lotHere, till.kruh, 8, 10);
    // Lines of the stock warehouse's lots 1 to 3 at those lots' prices.
    for (const auto &[fromLot, cijena] :
        std::initializer_list<std::pair<int, double>> { { 1, 11.0 }, { 2, 12.0 }, { 3, 10.0 } })
        till.db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                      "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, RBR_STAVKE, "
                                      "Multiuser_sifra) VALUES (?, 1, ?, 1, 'ART', ?, ?, 2, ?, ?, ?, ?)"),
            { test::shop, test::tillYear, till.kruh, fromLot, cijena, 2 * cijena, fromLot, till.multiuser });

    pos::ReceiptPosting p = posting();
    p.skladisteZaliha = test::store;
    stock::AutomaticDocuments automatski;
    automatski.brojPrimkeMeduskladisnice = primkaPrijenosa;
    db::Transaction transaction(till.db());
    // Called without the rest of the posting, with the transfer's note number handed in through
    // the automatic documents, as the step needs it to find the lot under FIFO.
    EXPECT_EQ(stock::KnjiziIzmjenuCijenaRacuna(till.db(), p, 1, QStringLiteral("Maloprodaja"), automatski), 1);
    transaction.commit();

    const QList<Row> rows = changeRows(1);
    // Three lines give two rows: the one at 10 matches the price of the lot here.
    ASSERT_EQ(rows.size(), 2);
    for (const Row &row : rows) {
        EXPECT_EQ(row.lot, lotHere);
        EXPECT_DOUBLE_EQ(row.kolicina, 2);
        EXPECT_DOUBLE_EQ(row.stara, 10);
    }
    // Both rows name the same lot and article, so the new price alone decides which comes first.
    EXPECT_DOUBLE_EQ(rows[0].nova, 11);
    EXPECT_DOUBLE_EQ(rows[1].nova, 12);
    // 2 * (11 - 10) + 2 * (12 - 10) = 6, the value of both rows in one book row.
    EXPECT_DOUBLE_EQ(till.db()
                         .scalar(QStringLiteral("SELECT NABAVA_VRIJEDNOST FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE "
                                                "TIP_DOKUMENTA = 'IZMJENA CIJENA'"))
                         .toDouble(),
        2 * 1 + 2 * 2);
}

INSTANTIATE_TEST_SUITE_P(
    StockMethods, TransferredPriceChange, ::testing::Values("FIFO", "Prosječna cijena", "Zadnja cijena"));

} // namespace
