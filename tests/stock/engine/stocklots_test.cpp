#include "core/money.h"
#include "core/postingerror.h"
#include "db/transaction.h"
#include "stock/engine/lotdeduction.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "support/receivingnotes.h"
#include "support/refusedwrites.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;
using test::expectLot;
using test::lotWarehouse;
using test::lotYear;

namespace {

constexpr int multiuser = 7;
const QDate datum(2026, 3, 5);

// A company with three articles, and receiving notes posted into it.
class Lots
{
public:
    Lots() { a = test::addStockArticles(db(), test::pdv); }

    db::Database &db() { return company.db(); }

    void writeHeader(int broj, const QString &metoda)
    {
        stock::ReceivingNoteHeader h;
        h.skladiste = lotWarehouse;
        h.godina = lotYear;
        h.brojPrimke = broj;
        h.datum = datum;
        h.sifraDobavljaca = 3;
        h.dokumentDobavljaca = QStringLiteral("R-1");
        h.skladisnaMetoda = metoda;
        stock::KnjiziZaglavljePrimke(db(), h);
    }

    // A receiving note posted as the posting does it: header, trade-book
    // row, lines, lots; its temporary lines gone after the commit.
    void post(const QString &metoda, int broj, const QList<test::NoteLine> &lines, int stornirana = 0)
    {
        db::Transaction transaction(db());
        test::addTemporaryLines(db(), multiuser, broj, lines);
        writeHeader(broj, metoda);
        stock::KnjiziPrimkuUKnjiguVeleprodaje(
            db(), lotWarehouse, lotYear, broj, datum, QStringLiteral("Kraš"), multiuser);
        stock::KnjiziStavkePrimke(db(), broj, multiuser);
        stock::KnjiziNabave(db(), multiuser, datum, lotYear, metoda, stornirana);
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { multiuser });
        transaction.commit();
    }

    // A note whose posting fails: the error, nothing of it kept.
    core::PostingError refused(const QString &metoda, int broj, const QList<test::NoteLine> &lines, int stornirana = 0)
    {
        const QStringList before = dump();
        try {
            post(metoda, broj, lines, stornirana);
        } catch (const core::PostingError &e) {
            EXPECT_EQ(dump(), before);
            return e;
        }
        ADD_FAILURE() << "the posting was not refused";
        return core::PostingError({}, {});
    }

    // A lot as earlier postings left it.
    void putLot(int broj, int artikal, double kolicina, double nabavna, double prodajna)
    {
        db().exec(
            QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                           "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 10)"),
            { lotWarehouse, lotYear, broj, artikal, kolicina, kolicina, nabavna, prodajna });
    }

    std::optional<test::StockLot> lot(int broj, int artikal) { return test::stockLot(db(), broj, artikal); }

    int priceChangeOfNote(int broj)
    {
        return db()
            .scalar(QStringLiteral("SELECT IZMJENA_CIJENA FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? "
                                   "AND \"BROJ PRIMKE\" = ?"),
                { lotWarehouse, lotYear, broj })
            .toInt();
    }

    int count(const QString &sql) { return db().scalar(sql).toInt(); }

    QStringList dump()
    {
        return test::tableDump(db(),
            { QStringLiteral("PRIMKE"), QStringLiteral("STAVKE_PRIMKI"), QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"),
                QStringLiteral("NABAVE"), QStringLiteral("IZMJENE_CIJENA"), QStringLiteral("STAVKE_IZMJENA_CIJENA"),
                QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE") });
    }

    QString price(int artikal, double stara, double nova, double kolicina)
    {
        return QStringLiteral("0 %1 %2 %3 %4").arg(artikal).arg(kolicina).arg(stara).arg(nova);
    }

    test::TempCompany company;
    test::StockArticles a;
};

QStringList texts(std::initializer_list<const char *> rows)
{
    QStringList list;
    for (const char *row : rows)
        list << QString::fromUtf8(row);
    return list;
}

// Two notes under each stock method: note 1 brings 10 pieces of chocolate
// at purchase 5 and selling 8, note 2 another 30 at 7 and 12 (margin 30)
// and 5 of sugar at 2 and 3.
TEST(StockLots, EachMethodKeepsItsLotsPricesAndTradeBook)
{
    const struct
    {
        QString metoda;
        int lot; // the lot that holds note 2's goods
        test::StockLot chocolate; // of note 2
        bool priceChange;
        QStringList book;
    } cases[] = {
        { stock::metodaFifo, 2, { 30, 30, 7, 12, 30 }, false, texts({ "1 PRIMKA 1 80 80", "2 PRIMKA 2 375 455" }) },
        { stock::metodaProsjecnaCijena, 0, { 40, 40, 6.5, 11, 30 }, false,
            texts({ "1 PRIMKA 1 80 80", "2 PRIMKA 2 375 455" }) },
        // The 10 pieces on hand go from 8 to 12: the stock gains 40.
        { stock::metodaZadnjaCijena, 0, { 40, 40, 6.5, 12, 30 }, true,
            texts({ "1 PRIMKA 1 80 80", "2 PRIMKA 2 375 455", "3 IZMJENA CIJENA 1 40 495" }) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.metoda.toStdString());
        Lots lots;
        lots.post(c.metoda, 1, { { lots.a.cokolada, 10, 5, 8 } });
        lots.post(c.metoda, 2, { { lots.a.cokolada, 30, 7, 12, 30 }, { lots.a.secer, 5, 2, 3 } });

        expectLot(lots.lot(c.lot, lots.a.cokolada), c.chocolate);
        expectLot(lots.lot(c.lot, lots.a.secer), { 5, 5, 2, 3, 20 });
        if (c.metoda == stock::metodaFifo)
            expectLot(lots.lot(1, lots.a.cokolada), { 10, 10, 5, 8, 20 });
        EXPECT_EQ(lots.count(QStringLiteral("SELECT COUNT(*) FROM NABAVE")), c.lot == 0 ? 2 : 3);
        EXPECT_EQ(test::wholesaleBook(lots.db()), c.book);
        // Each header keeps the RBR of its own trade-book row.
        EXPECT_EQ(lots.count(QStringLiteral("SELECT RBR_TK FROM PRIMKE WHERE \"BROJ PRIMKE\" = 2")), 2);
        if (c.priceChange) {
            EXPECT_EQ(lots.priceChangeOfNote(2), 1);
            EXPECT_EQ(test::priceChangeRows(lots.db(), 1), QStringList { lots.price(lots.a.cokolada, 8, 12, 10) });
            QSqlQuery header = lots.db().exec(QStringLiteral("SELECT BROJ_PRIMKE, DATUM, RBR_TK FROM IZMJENE_CIJENA "
                                                             "WHERE SKLADISTE = 1 AND BROJ_IZMJENE_CIJENA = 1"));
            ASSERT_TRUE(header.next());
            EXPECT_EQ(header.value(0).toInt(), 2);
            EXPECT_EQ(header.value(1).toString(), QStringLiteral("2026-03-05"));
            EXPECT_EQ(header.value(2).toInt(), 3);
        } else {
            EXPECT_EQ(lots.priceChangeOfNote(2), 0);
            EXPECT_EQ(lots.count(QStringLiteral("SELECT COUNT(*) FROM IZMJENE_CIJENA")), 0);
        }
    }
}

// Under "Zadnja cijena" the goods on hand that change selling price make a
// price-change row; a lot with nothing on hand simply takes the new price.
// A lot that had no selling price has a value of 0 on the books, so its
// goods on hand gain their whole new value through the change.
TEST(StockLots, LastPriceChangesThePriceOfGoodsOnHand)
{
    const struct
    {
        const char *what;
        double onHand;
        double oldPrice;
        double newPrice;
        bool change;
        double bookValue;
    } cases[] = {
        { "a dearer price", 10, 5, 6, true, 10 },
        { "a cheaper price", 10, 5, 4, true, -10 },
        { "a lot without a selling price", 10, 0, 6, true, 60 },
        { "a lot with nothing on hand", 0, 5, 6, false, 0 },
        { "a price that differs beyond ten decimals", 10, 5, 5 + 1e-12, false, 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Lots lots;
        lots.putLot(0, lots.a.cokolada, c.onHand, 4, c.oldPrice);
        lots.post(stock::metodaZadnjaCijena, 1, { { lots.a.cokolada, 10, 5, c.newPrice } });

        // The purchase price is averaged; the selling price is the last.
        const double nabavna = c.onHand == 0 ? 5 : 4.5;
        expectLot(lots.lot(0, lots.a.cokolada), { c.onHand + 10, c.onHand + 10, nabavna, c.newPrice, 20 });
        const QString primka = QStringLiteral("1 PRIMKA 1 %1 %1").arg(10 * c.newPrice);
        if (c.change) {
            EXPECT_EQ(lots.priceChangeOfNote(1), 1);
            EXPECT_EQ(test::priceChangeRows(lots.db(), 1),
                QStringList { lots.price(lots.a.cokolada, c.oldPrice, c.newPrice, c.onHand) });
            EXPECT_EQ(test::wholesaleBook(lots.db()),
                QStringList({ primka,
                    QStringLiteral("2 IZMJENA CIJENA 1 %1 %2").arg(c.bookValue).arg(10 * c.newPrice + c.bookValue) }));
        } else {
            EXPECT_EQ(lots.priceChangeOfNote(1), 0);
            EXPECT_EQ(lots.count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_IZMJENA_CIJENA")), 0);
            EXPECT_EQ(test::wholesaleBook(lots.db()), QStringList { primka });
        }
    }
}

// One posting makes at most one price change, whose trade-book row holds
// the value of all its rows; the next posting makes the next change. Every
// posting completes the tax group of price-change rows that have none.
TEST(StockLots, OnePostingMakesOnePriceChangeForAllItsArticles)
{
    Lots lots;
    for (int artikal : { lots.a.cokolada, lots.a.secer, lots.a.dzem })
        lots.putLot(0, artikal, 10, 4, 5);
    // A row that an older posting left without its tax group.
    lots.db().exec(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, "
                                  "BROJ_PRIMKE, ARTIKAL) VALUES (1, 2025, 9, 0, ?)"),
        { lots.a.dzem });

    lots.post(stock::metodaZadnjaCijena, 1,
        { { lots.a.cokolada, 1, 4, 6 }, { lots.a.secer, 1, 4, 7 }, { lots.a.dzem, 1, 4, 5 } });
    EXPECT_EQ(test::priceChangeRows(lots.db(), 1),
        QStringList({ lots.price(lots.a.cokolada, 5, 6, 10), lots.price(lots.a.secer, 5, 7, 10) }));
    EXPECT_EQ(test::wholesaleBook(lots.db()), texts({ "1 PRIMKA 1 18 18", "2 IZMJENA CIJENA 1 30 48" }));
    EXPECT_EQ(lots.count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_IZMJENA_CIJENA WHERE GRUPA_POREZA = 'PDV' "
                                        "AND \"POREZ_%\" = 25")),
        3);

    lots.post(stock::metodaZadnjaCijena, 2, { { lots.a.dzem, 1, 4, 8 } });
    EXPECT_EQ(lots.priceChangeOfNote(2), 2);
    EXPECT_EQ(test::priceChangeRows(lots.db(), 2), QStringList { lots.price(lots.a.dzem, 5, 8, 11) });
    EXPECT_EQ(test::wholesaleBook(lots.db()).last(), QStringLiteral("4 IZMJENA CIJENA 2 33 89"));
}

// Goods that bring a single lot to zero leave it at its prices: at other
// prices the posting is refused, under both single-lot methods, purchase
// price first.
TEST(StockLots, ZeroTotalAtOtherPricesIsRefused)
{
    const QString purchase = QString::fromUtf8("Nabavna cijena artikla 'Čokolada' na zalihi (4) nije ista nabavnoj "
                                               "cijeni na stavci (4,5) a zbroj količina je nula. Nije dozvoljeno "
                                               "knjiženje.");
    const QString selling = QString::fromUtf8("Prodajna cijena artikla 'Čokolada' na zalihi (5) nije ista prodajnoj "
                                              "cijeni na stavci (6) a zbroj količina je nula. Nije dozvoljeno "
                                              "knjiženje.");
    const struct
    {
        double nabavna;
        double prodajna;
        const QString &refusal; // empty: posted
    } cases[] = {
        { 4.5, 5, purchase },
        { 4.5, 6, purchase },
        { 4, 6, selling },
        { 4, 5, QString() },
    };
    for (const QString &metoda : { stock::metodaProsjecnaCijena, stock::metodaZadnjaCijena }) {
        for (const auto &c : cases) {
            SCOPED_TRACE((metoda + QStringLiteral(" %1 %2").arg(c.nabavna).arg(c.prodajna)).toStdString());
            Lots lots;
            lots.putLot(0, lots.a.cokolada, 10, 4, 5);
            if (c.refusal.isEmpty()) {
                lots.post(metoda, 1, { { lots.a.cokolada, -10, c.nabavna, c.prodajna } });
                expectLot(lots.lot(0, lots.a.cokolada), { 0, 0, 4, 5, 20 });
                EXPECT_EQ(lots.count(QStringLiteral("SELECT COUNT(*) FROM IZMJENE_CIJENA")), 0);
            } else {
                const core::PostingError e
                    = lots.refused(metoda, 1, { { lots.a.cokolada, -10, c.nabavna, c.prodajna } });
                EXPECT_EQ(e.message(), c.refusal);
                EXPECT_EQ(e.step(), QString::fromUtf8("Greška kod knjiženja nabave"));
            }
        }
    }
}

// A large lot whose sale leaves 238461.26100000003 in binary holds
// 238461.261 to 10 decimals: the return of all of it leaves the lot at
// exactly 0 at its prices, so a return at another price is refused and the next receipt
// brings its own price, not one divided by a remainder of 1e-10.
TEST(StockLots, ReturnOfALargeLotLeavesItAtExactlyZero)
{
    const QString refusal = QString::fromUtf8("Nabavna cijena artikla 'Čokolada' na zalihi (5) nije ista nabavnoj "
                                              "cijeni na stavci (4,5) a zbroj količina je nula. Nije dozvoljeno "
                                              "knjiženje.");
    for (const QString &metoda : { stock::metodaProsjecnaCijena, stock::metodaZadnjaCijena }) {
        SCOPED_TRACE(metoda.toStdString());
        Lots lots;
        const int c = lots.a.cokolada;
        lots.post(metoda, 1, { { c, 238461.265, 5, 8 } });
        stock::skiniSLota(lots.db(), lotWarehouse, lotYear, 0, c, 0.004);
        EXPECT_EQ(core::round10(lots.lot(0, c)->kolicina), 238461.261);

        EXPECT_EQ(lots.refused(metoda, 2, { { c, -238461.261, 4.5, 8 } }).message(), refusal);
        lots.post(metoda, 2, { { c, -238461.261, 5, 8 } });
        EXPECT_EQ(lots.lot(0, c)->kolicina, 0);
        lots.post(metoda, 3, { { c, 10, 5, 8 } });
        expectLot(lots.lot(0, c), { 10, 10.004, 5, 8, 20 });
    }
}

// Goods into the single lot and goods cancelled off a note's lot change
// its free quantity by the decimal they change its quantity on hand by:
// near a million the plain sum is a last digit off, and the lot would
// hold other goods than it has free.
TEST(StockLots, LargeQuantitiesKeepTheFreeQuantityEqualToTheQuantityOnHand)
{
    const struct
    {
        QString metoda;
        int lot;
        double first;
        double second; // the second note's, cancelling the first under FIFO
        double left;
    } cases[] = {
        { stock::metodaProsjecnaCijena, 0, 705136.45, 78348.494, 783484.944 },
        { stock::metodaFifo, 1, 587926.937, -79157.485, 508769.452 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.metoda.toStdString());
        Lots lots;
        const int cokolada = lots.a.cokolada;
        lots.post(c.metoda, 1, { { cokolada, c.first, 5, 8 } });
        lots.post(c.metoda, 2, { { cokolada, c.second, 5, 8 } }, c.lot);
        const std::optional<test::StockLot> lot = lots.lot(c.lot, cokolada);
        ASSERT_TRUE(lot.has_value());
        EXPECT_EQ(lot->kolicina, c.left);
        EXPECT_EQ(lot->privremeno, c.left);
    }
}

// A cancelling posting under FIFO takes the goods off the cancelled note's
// lot, so that nothing of them can be sold any more; it cannot take more
// than the lot holds. Without a note to cancel a negative item is a lot of
// its own.
TEST(StockLots, CancellingPostingEmptiesTheCancelledLot)
{
    Lots lots;
    lots.post(stock::metodaFifo, 1, { { lots.a.cokolada, 10, 5, 8 }, { lots.a.secer, 4, 2, 3 } });
    lots.db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 3, KOLICINA_PRIVREMENO = 3 WHERE SIFRA_ARTIKLA = ?"),
        { lots.a.secer }); // one piece sold

    const core::PostingError e
        = lots.refused(stock::metodaFifo, 2, { { lots.a.cokolada, -10, 5, 8 }, { lots.a.secer, -4, 2, 3 } }, 1);
    EXPECT_EQ(e.message(),
        QString::fromUtf8("Na zalihi primke broj 1 nema dovoljno artikla 'Šećer' za storno: na zalihi je 3, a "
                          "stornira se 4."));

    lots.post(stock::metodaFifo, 2, { { lots.a.cokolada, -10, 5, 8 } }, 1);
    expectLot(lots.lot(1, lots.a.cokolada), { 0, 0, 5, 8, 20 });
    EXPECT_FALSE(lots.lot(2, lots.a.cokolada).has_value());
    EXPECT_EQ(test::wholesaleBook(lots.db()).last(), QStringLiteral("2 PRIMKA 2 -80 12"));

    lots.post(stock::metodaFifo, 3, { { lots.a.secer, -1, 2, 3 } });
    expectLot(lots.lot(3, lots.a.secer), { -1, -1, 2, 3, 20 });
    expectLot(lots.lot(1, lots.a.secer), { 3, 3, 2, 3, 20 });
}

// A cancelling posting compares the lot with the note as both are to 10
// decimals: what sums of tenths or earlier roundings left on the lot
// neither refuses it nor stays on the lot, which ends at exactly 0 at its
// prices; goods short by the tenth decimal, or at another price, are still
// refused.
TEST(StockLots, CancellationTakesTheLotAsItIsToTenDecimals)
{
    const QString fifoShort = QString::fromUtf8("Na zalihi primke broj 1 nema dovoljno artikla 'Čokolada' za storno: "
                                                "na zalihi je 4,9999999999, a stornira se 5.");
    const QString otherPrice = QString::fromUtf8("Nabavna cijena artikla 'Čokolada' na zalihi (2) nije ista nabavnoj "
                                                 "cijeni na stavci (2,5) a zbroj količina je nula. Nije dozvoljeno "
                                                 "knjiženje.");
    const struct
    {
        const char *name;
        double naZalihi;
        double storno;
        double nabavna;
        QString fifoRefusal; // empty: posted
        QString singleLotRefusal;
    } cases[] = {
        { "sums of tenths", 0.1 + 0.2 + 3.3, 3.6, 2, {}, {} },
        { "what rounding to ten decimals left", 4.99999999995, 5, 2, {}, {} },
        { "short by the tenth decimal", 4.9999999999, 5, 2, fifoShort, {} },
        { "another price", 4.99999999995, 5, 2.5, {}, otherPrice },
    };
    for (const QString &metoda : { stock::metodaFifo, stock::metodaProsjecnaCijena, stock::metodaZadnjaCijena }) {
        const bool fifo = metoda == stock::metodaFifo;
        const int lot = fifo ? 1 : 0;
        for (const auto &c : cases) {
            SCOPED_TRACE((metoda + u' ' + QString::fromUtf8(c.name)).toStdString());
            // A short single lot is averaged, not refused.
            if (!fifo && c.fifoRefusal.size())
                continue;
            Lots lots;
            const int artikal = lots.a.cokolada;
            lots.post(metoda, 1, { { artikal, c.storno, 2, 3 } });
            lots.db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ?"), { c.naZalihi });

            const QList<test::NoteLine> storno { { artikal, -c.storno, c.nabavna, 3 } };
            const QString &refusal = fifo ? c.fifoRefusal : c.singleLotRefusal;
            if (!refusal.isEmpty()) {
                EXPECT_EQ(lots.refused(metoda, 2, storno, 1).message().toStdString(), refusal.toStdString());
                continue;
            }
            lots.post(metoda, 2, storno, 1);
            const std::optional<test::StockLot> after = lots.lot(lot, artikal);
            ASSERT_TRUE(after.has_value());
            EXPECT_EQ(after->kolicina, 0);
            EXPECT_EQ(after->nabavnaCijena, 2);
            EXPECT_EQ(after->prodajnaCijena, 3);
        }
    }
}

TEST(StockLots, NoteWithoutArticlesIsRefused)
{
    Lots lots;
    test::NoteLine packaging { lots.a.cokolada, 2, 1, 1 };
    packaging.tip = "AMB";
    const core::PostingError e = lots.refused(stock::metodaFifo, 1, { packaging });
    EXPECT_EQ(e.step(), QString::fromUtf8("Greška kod knjiženja nabave"));
    EXPECT_EQ(e.message(), QStringLiteral("Primka nema nijedne stavke artikla."));
}

// Under "FIFO" every line of a note makes its own lot: a lot of the note
// that is there already (another instance's, an earlier posting's of the
// number) refuses the note, whichever of its lines meets it, and the note
// leaves nothing behind.
TEST(StockLots, FifoNoteMeetingALotOfItsOwnIsRefused)
{
    Lots lots;
    lots.putLot(4, lots.a.secer, 1, 2, 3);
    for (const QList<test::NoteLine> &lines : { QList<test::NoteLine> { { lots.a.secer, 5, 2, 3 } },
             QList<test::NoteLine> { { lots.a.cokolada, 2, 5, 8 }, { lots.a.dzem, 1, 4, 6 }, { lots.a.secer, 5, 2, 3 } } }) {
        SCOPED_TRACE(lines.size());
        const core::PostingError e = lots.refused(stock::metodaFifo, 4, lines);
        EXPECT_EQ(e.step(), QString::fromUtf8("Greška kod knjiženja nabave"));
        EXPECT_EQ(e.message(), QStringLiteral("Ova stavka je već upisana."));
    }
    lots.post(stock::metodaFifo, 5, { { lots.a.secer, 5, 2, 3 }, { lots.a.cokolada, 2, 5, 8 } });
    ASSERT_TRUE(lots.lot(5, lots.a.secer));
    EXPECT_DOUBLE_EQ(lots.lot(5, lots.a.secer)->kolicina, 5);
    EXPECT_DOUBLE_EQ(lots.lot(4, lots.a.secer)->kolicina, 1);
}

// A FIFO note's new lots are free for all they hold, but for what a till
// receipt waiting for the day's end owes one of them (its line entered
// before the goods came), and a count of the warehouse begun before gets a
// row of each new lot: whether anything waits or is counted, every lot of
// the note comes out the same.
TEST(StockLots, FifoLotsAreFreeButForWhatWaitingReceiptsOwe)
{
    const struct {
        const char *name;
        bool waiting;
        bool counting;
        double freeSugar;
    } cases[] = { { "nothing waits", false, false, 5 }, { "a receipt waits", true, false, 5 - 2 },
        { "a count is begun", false, true, 5 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        Lots lots;
        if (c.waiting) {
            lots.db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", "
                                          "NAKNADNO_SKIDANJE) VALUES (?, 1, ?, 1, -1)"),
                { lotWarehouse, lotYear });
            lots.db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                          "SIFRA, BROJ_PRIMKE, KOLICINA, RBR_STAVKE) VALUES (?, 1, ?, 1, 'ART', ?, 6, 2, 1)"),
                { lotWarehouse, lotYear, lots.a.secer });
        }
        if (c.counting)
            lots.db().exec(QStringLiteral("INSERT INTO INVENTURE_PRIVREMENO (SKLADISTE, GODINA, BROJ_INVENTURE, "
                                          "Multiuser_sifra) VALUES (?, ?, 1, 44)"),
                { lotWarehouse, lotYear });
        lots.post(stock::metodaFifo, 6, { { lots.a.secer, 5, 2, 3 }, { lots.a.cokolada, 2, 5, 8 } });
        ASSERT_TRUE(lots.lot(6, lots.a.secer));
        ASSERT_TRUE(lots.lot(6, lots.a.cokolada));
        EXPECT_DOUBLE_EQ(lots.lot(6, lots.a.secer)->kolicina, 5);
        EXPECT_DOUBLE_EQ(lots.lot(6, lots.a.secer)->privremeno, c.freeSugar);
        EXPECT_DOUBLE_EQ(lots.lot(6, lots.a.cokolada)->privremeno, 2);
        EXPECT_DOUBLE_EQ(lots.lot(6, lots.a.cokolada)->nabavnaCijena, 5);
        EXPECT_DOUBLE_EQ(lots.lot(6, lots.a.cokolada)->prodajnaCijena, 8);
        EXPECT_EQ(lots.count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_INVENTURA_PRIVREMENO WHERE BROJ_INVENTURE = 0 "
                                            "AND BROJ_PRIMKE = 6")),
            c.counting ? 2 : 0);
    }
}

// KnjiziNabavuArtikla: one article added to a note that exists.
class OneArticle : public ::testing::Test
{
protected:
    double post(int broj, int artikal, double kolicina, double nabavna, double prodajna, double marza = 20,
        const QString &metoda = stock::metodaZadnjaCijena)
    {
        db::Transaction transaction(lots.db());
        const double used = stock::KnjiziNabavuArtikla(
            lots.db(), lotWarehouse, lotYear, broj, artikal, kolicina, nabavna, prodajna, marza, datum, metoda);
        transaction.commit();
        return used;
    }

    // A posted note: its header and its row in the trade book.
    void postedNote(int broj)
    {
        lots.writeHeader(broj, stock::metodaZadnjaCijena);
        stock::TradeBookRow row;
        row.skladiste = lotWarehouse;
        row.godina = lotYear;
        row.tipDokumenta = QStringLiteral("PRIMKA");
        row.brojDokumenta = broj;
        row.nabavaVrijednost = 100;
        stock::appendWholesaleRow(lots.db(), row);
    }

    core::PostingError refused(const std::function<void()> &posting)
    {
        const QStringList before = lots.dump();
        try {
            posting();
        } catch (const core::PostingError &e) {
            EXPECT_EQ(lots.dump(), before);
            EXPECT_EQ(e.step(), QString::fromUtf8("Greška kod upisa nove nabave artikla."));
            return e;
        }
        ADD_FAILURE() << "not refused";
        return core::PostingError({}, {});
    }

    Lots lots;
};

// A margin of exactly 0 stands for the article group's, under every
// method; any other margin is the lot's.
TEST_F(OneArticle, MarginZeroTakesTheGroupsMargin)
{
    postedNote(1);
    EXPECT_EQ(post(1, lots.a.cokolada, 10, 4, 5, 0), test::lotGroupMargin);
    EXPECT_DOUBLE_EQ(lots.lot(0, lots.a.cokolada)->marza, test::lotGroupMargin);
    EXPECT_DOUBLE_EQ(post(1, lots.a.secer, 10, 4, 5, 0.0001, stock::metodaFifo), 0.0001);
    expectLot(lots.lot(1, lots.a.secer), { 10, 10, 4, 5, 0.0001 });
    EXPECT_EQ(post(1, lots.a.dzem, 10, 4, 5, 0, stock::metodaProsjecnaCijena), test::lotGroupMargin);
}

// The price changes of one note gather on one price change, whose row in
// the trade book follows at once and grows with every later row, carrying
// the difference into the stock value of the rows after it.
TEST_F(OneArticle, PriceChangesOfANoteGatherOnOneChangeAndItsBookRow)
{
    lots.putLot(0, lots.a.cokolada, 10, 4, 5);
    lots.putLot(0, lots.a.secer, 20, 4, 5);
    postedNote(1);

    post(1, lots.a.cokolada, 10, 5, 6);
    EXPECT_EQ(lots.priceChangeOfNote(1), 1);
    EXPECT_EQ(lots.count(QStringLiteral("SELECT RBR_TK FROM IZMJENE_CIJENA WHERE BROJ_IZMJENE_CIJENA = 1")), 2);
    EXPECT_EQ(test::wholesaleBook(lots.db()), texts({ "1 PRIMKA 1 100 100", "2 IZMJENA CIJENA 1 10 110" }));
    expectLot(lots.lot(0, lots.a.cokolada), { 20, 20, 4.5, 6, 20 });

    postedNote(2); // a later document
    post(1, lots.a.secer, 5, 4, 7);
    EXPECT_EQ(lots.count(QStringLiteral("SELECT COUNT(*) FROM IZMJENE_CIJENA")), 1);
    EXPECT_EQ(test::priceChangeRows(lots.db(), 1),
        QStringList({ lots.price(lots.a.cokolada, 5, 6, 10), lots.price(lots.a.secer, 5, 7, 20) }));
    EXPECT_EQ(test::wholesaleBook(lots.db()),
        texts({ "1 PRIMKA 1 100 100", "2 IZMJENA CIJENA 1 50 150", "3 PRIMKA 2 100 250" }));

    // A lot with nothing on hand still gets its row, of no value.
    lots.putLot(0, lots.a.dzem, 0, 4, 5);
    post(1, lots.a.dzem, 1, 4, 9);
    EXPECT_EQ(test::priceChangeRows(lots.db(), 1).last(), lots.price(lots.a.dzem, 5, 9, 0));
    EXPECT_EQ(test::wholesaleBook(lots.db()).last(), QStringLiteral("3 PRIMKA 2 100 250"));
}

// A note that its posting already linked to a price change: a later line
// adds its row and its value to that change.
TEST_F(OneArticle, LineAddedToAPostedNoteJoinsItsPriceChange)
{
    lots.putLot(0, lots.a.cokolada, 10, 4, 5);
    lots.putLot(0, lots.a.secer, 10, 4, 5);
    lots.post(stock::metodaZadnjaCijena, 1, { { lots.a.cokolada, 10, 4, 6 } });
    post(1, lots.a.secer, 10, 4, 8);
    EXPECT_EQ(test::priceChangeRows(lots.db(), 1),
        QStringList({ lots.price(lots.a.cokolada, 5, 6, 10), lots.price(lots.a.secer, 5, 8, 10) }));
    EXPECT_EQ(test::wholesaleBook(lots.db()), texts({ "1 PRIMKA 1 60 60", "2 IZMJENA CIJENA 1 40 100" }));
}

// Under "Zadnja cijena" an added line that empties the lot at the lot's
// purchase price gives it its selling price: the price change carries the
// difference, so the book still holds the lot's value, nothing. Under
// "Prosječna cijena" no change would carry it, and the line is refused.
TEST_F(OneArticle, ZeroTotalAtAnotherSellingPrice)
{
    postedNote(1);
    lots.putLot(0, lots.a.cokolada, 10, 4, 5);
    post(1, lots.a.cokolada, -10, 4, 6);
    expectLot(lots.lot(0, lots.a.cokolada), { 0, 0, 4, 6, 20 });
    EXPECT_EQ(test::priceChangeRows(lots.db(), 1), QStringList { lots.price(lots.a.cokolada, 5, 6, 10) });
    EXPECT_EQ(test::wholesaleBook(lots.db()).last(), QStringLiteral("2 IZMJENA CIJENA 1 10 110"));

    lots.putLot(0, lots.a.secer, 10, 4, 5);
    EXPECT_EQ(refused([&] { post(1, lots.a.secer, -10, 4, 6, 20, stock::metodaProsjecnaCijena); }).message(),
        QString::fromUtf8("Prodajna cijena artikla 'Šećer' na zalihi (5) nije ista prodajnoj cijeni na stavci (6) a "
                          "zbroj količina je nula. Nije dozvoljeno knjiženje."));
}

TEST_F(OneArticle, RefusalsLeaveNothingBehind)
{
    postedNote(1);
    lots.putLot(0, lots.a.cokolada, 10, 4, 5);
    lots.putLot(1, lots.a.secer, 10, 4, 5);
    const int noGroup
        = int(lots.db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A) VALUES ('Sol', 999)")));
    const struct
    {
        const char *what;
        std::function<void()> posting;
        QString message;
    } cases[] = {
        { "an article that does not exist", [&] { post(1, 99999, 1, 1, 1); },
            QString::fromUtf8("Artikal šifre 99999 ne postoji.") },
        { "margin 0 of an article without its group", [&] { post(1, noGroup, 1, 1, 1, 0); },
            QString::fromUtf8("Grupa artikla šifre 999 ne postoji.") },
        { "a note that does not exist", [&] { post(5, lots.a.dzem, 1, 1, 1); },
            QString::fromUtf8("Ne postoji proknjižena primka broj 5.") },
        { "an article already in a lot of the note", [&] { post(1, lots.a.secer, 1, 1, 1, 20, stock::metodaFifo); },
            QString::fromUtf8("Ova stavka je već upisana.") },
        { "a zero total at another purchase price", [&] { post(1, lots.a.cokolada, -10, 5, 6); },
            QString::fromUtf8("Nabavna cijena artikla 'Čokolada' na zalihi (4) nije ista nabavnoj cijeni na stavci "
                              "(5) a zbroj količina je nula. Nije dozvoljeno knjiženje.") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refused(c.posting).message(), c.message);
    }
}

// Undoing a price change sets the selling price of every lot it names back
// to the old one, whatever the lot holds now, and touches nothing else; a
// lot that is gone is skipped. A failure half-way reaches the caller, whose
// rollback keeps every lot as it was.
TEST(StockLots, UndoingAPriceChangeRestoresTheOldSellingPrices)
{
    Lots lots;
    lots.putLot(0, lots.a.cokolada, 10, 4, 9); // changed again since
    lots.putLot(0, lots.a.secer, 20, 3, 7);
    const auto row = [&](int godina, int broj, int artikal, double stara) {
        lots.db().exec(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, "
                                      "BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA) "
                                      "VALUES (1, ?, ?, 0, ?, 1, ?, 100)"),
            { godina, broj, artikal, stara });
    };
    row(lotYear, 1, lots.a.cokolada, 5);
    row(lotYear, 1, lots.a.secer, 6);
    row(lotYear, 1, lots.a.dzem, 2); // its lot is gone
    row(lotYear, 2, lots.a.cokolada, 1);
    row(lotYear - 1, 1, lots.a.cokolada, 1);

    const QStringList before = lots.dump();
    {
        test::RefusedWrites locked(lots.db(), QStringLiteral("UPDATE"), QStringLiteral("NABAVE"),
            QStringLiteral("NEW.SIFRA_ARTIKLA = %1").arg(lots.a.secer), QStringLiteral("Zapis je zaključan."));
        db::Transaction transaction(lots.db());
        try {
            stock::VratiStareCijeneIzmjene(lots.db(), lotWarehouse, lotYear, 1);
            ADD_FAILURE() << "the refused lot was not reported";
        } catch (const core::PostingError &e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8("Zapis je zaključan."))) << e.message().toStdString();
        }
    }
    EXPECT_EQ(lots.dump(), before);

    stock::VratiStareCijeneIzmjene(lots.db(), lotWarehouse, lotYear, 1);
    expectLot(lots.lot(0, lots.a.cokolada), { 10, 10, 4, 5, 10 });
    expectLot(lots.lot(0, lots.a.secer), { 20, 20, 3, 6, 10 });
    EXPECT_FALSE(lots.lot(0, lots.a.dzem).has_value());
    EXPECT_EQ(lots.count(QStringLiteral("SELECT COUNT(*) FROM NABAVE")), 2);
}

} // namespace
