#include "core/freequantities.h"
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "stock/transfers/transferlines.h"
#include "stock/transfers/transferreversal.h"
#include "support/holdcases.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <functional>
#include <memory>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace {

constexpr int targetShop = 2;       // the target warehouse
constexpr int transferClerk = 9;      // the multiuser code of the transfer window
constexpr int sourceNotesOwner = 7;  // the code the source's notes are posted under
const QDate transferDay(2026, 3, 5);

const QString transferStockMethods[] = { stock::metodaFifo, stock::metodaProsjecnaCijena, stock::metodaZadnjaCijena };

// Warehouse 1 with two receiving notes of chocolate and one of sugar,
// posted as the posting does it, so that lots and article cards agree and
// every step below runs the stock check; a shop as the target.
class Transfers : public ::testing::TestWithParam<QString>
{
protected:
    void SetUp() override { fresh(); }

    // A company as the fixture makes it, anew.
    void fresh()
    {
        company = std::make_unique<test::TempCompany>();
        a = test::addStockArticles(db(), test::pdv);
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Dućan')"), { targetShop });
        post(1, { { a.cokolada, 10, 2, 3, 20 }, { a.secer, 4, 1.5, 2, 10 } });
        post(2, { { a.cokolada, 5, 4, 3, 30 } });
    }

    db::Database &db() { return company->db(); }
    QString metoda() const { return GetParam(); }
    bool fifo() const { return metoda() == stock::metodaFifo; }
    int lot(int broj) const { return fifo() ? broj : 0; }

    void post(int broj, const QList<test::NoteLine> &lines)
    {
        db::Transaction transaction(db());
        test::addTemporaryLines(db(), sourceNotesOwner, broj, lines);
        stock::ReceivingNoteHeader h;
        h.skladiste = lotWarehouse;
        h.godina = lotYear;
        h.brojPrimke = broj;
        h.datum = transferDay;
        h.skladisnaMetoda = metoda();
        h.datumValute = transferDay;
        h.tipPrimke = stock::PrimkaNabave;
        stock::KnjiziZaglavljePrimke(db(), h);
        stock::KnjiziPrimkuUKnjiguVeleprodaje(db(), lotWarehouse, lotYear, broj, transferDay, QStringLiteral("Kraš"), sourceNotesOwner);
        stock::KnjiziStavkePrimke(db(), broj, sourceNotesOwner);
        stock::KnjiziNabave(db(), sourceNotesOwner, transferDay, lotYear, metoda());
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { sourceNotesOwner });
        transaction.commit();
    }

    stock::OpenTransfer open(int broj = 1, int skladiste = lotWarehouse, int code = transferClerk) const
    {
        return { skladiste, lotYear, code, broj };
    }

    // One step in a transaction of its own, as the windows run them.
    void inTransaction(const std::function<void()> &step)
    {
        db::Transaction transaction(db());
        step();
        transaction.commit();
    }

    void addLine(int artikal, int brojPrimke, double q, double cijena, const stock::OpenTransfer &t)
    {
        inTransaction([&] { stock::UpisiStavkuMeduskladisnice(db(), t, { artikal, brojPrimke, q, cijena }); });
    }
    void addLine(int artikal, int brojPrimke, double q, double cijena) { addLine(artikal, brojPrimke, q, cijena, open()); }

    stock::PostedTransfer postTransfer(int broj = 1, int from = lotWarehouse, int to = targetShop, int code = transferClerk)
    {
        stock::TransferPosting p;
        p.transfer = open(broj, from, code);
        p.odrediste = to;
        p.datum = transferDay;
        p.skladisnaMetoda = metoda();
        p.debugMode = checkLots;
        stock::PostedTransfer posted;
        inTransaction([&] { posted = stock::KnjiziNovuMeduskladisnicu(db(), p); });
        return posted;
    }

    // The message of a step that must be refused, its transaction rolled back.
    QString refusal(const std::function<void()> &step)
    {
        try {
            inTransaction(step);
        } catch (const Error &e) {
            return e.message();
        }
        return {};
    }

    // Every lot of every warehouse: "warehouse lot article quantity free NC VC".
    QStringList lots()
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT SKLADISTE, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, KOLICINA_PRIVREMENO, "
                                               "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                                               "ORDER BY SKLADISTE, BROJ_PRIMKE, SIFRA_ARTIKLA"));
        QStringList rows;
        while (q.next()) {
            QStringList values;
            for (int c = 0; c < 7; ++c)
                values << QString::number(q.value(c).toDouble(), 'g', 12);
            rows << values.join(u' ');
        }
        return rows;
    }

    // Both trade books: "warehouse rbr type number in balance".
    QStringList books()
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT SKLADISTE, RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, NABAVA_VRIJEDNOST, "
                                               "STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE ORDER BY SKLADISTE, RBR"));
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toString())
                        .arg(q.value(3).toInt())
                        .arg(q.value(4).toDouble(), 0, 'g', 12)
                        .arg(q.value(5).toDouble(), 0, 'g', 12);
        return rows;
    }

    double lotValue(int skladiste, int broj, int artikal, const char *column)
    {
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                   "AND SIFRA_ARTIKLA = ?")
                        .arg(QLatin1String(column)),
                { skladiste, lotYear, broj, artikal })
            .toDouble();
    }

    int count(const QString &sql, const QVariantList &values = {}) { return db().scalar(sql, values).toInt(); }

    // The chocolate of both notes goes to the shop at 3,5 without tax:
    // 4 and 2 of the two lots under "FIFO", 6 of the one lot otherwise.
    void enterChocolate()
    {
        if (fifo()) {
            addLine(a.cokolada, 1, 4, 3.5);
            addLine(a.cokolada, 2, 2, 3.5);
        } else {
            addLine(a.cokolada, 0, 6, 3.5);
        }
    }

    std::unique_ptr<test::TempCompany> company;
    test::StockArticles a;
    bool checkLots = true; // lots against article cards before each commit
};

INSTANTIATE_TEST_SUITE_P(Methods, Transfers, ::testing::ValuesIn(transferStockMethods));

TEST_P(Transfers, PostingMovesTheGoodsOntoATransferNoteOfTheTargetAtTheTargetPrice)
{
    enterChocolate();
    const double purchaseValue = fifo() ? 4 * 2 + 2 * 4 : 6 * (10 * 2 + 5 * 4) / 15.0;
    const stock::PostedTransfer posted = postTransfer();

    EXPECT_EQ(posted.broj, 1);
    EXPECT_EQ(posted.brojPrimke, 100001);
    // The note: type 2, named after the transfer, one line per article.
    QSqlQuery note = db().exec(QStringLiteral("SELECT TIP_PRIMKE, \"DOKUMENT DOBAVLJACA\", RBR_TK FROM PRIMKE "
                                              "WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = 100001"),
        { targetShop, lotYear });
    ASSERT_TRUE(note.next());
    EXPECT_EQ(note.value(0).toInt(), 2);
    EXPECT_EQ(note.value(1).toString(), QStringLiteral("Međuskl.1/Veleprodaja"));
    QSqlQuery line = db().exec(QStringLiteral("SELECT KOLICINA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, GRUPA_POREZA "
                                              "FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND BROJ_PRIMKE = 100001"),
        { targetShop });
    ASSERT_TRUE(line.next());
    EXPECT_DOUBLE_EQ(line.value(0).toDouble(), 6);
    EXPECT_NEAR(line.value(1).toDouble(), purchaseValue, 1e-9);
    EXPECT_DOUBLE_EQ(line.value(2).toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(line.value(3).toDouble(), 21);
    EXPECT_FALSE(line.value(4).toString().isEmpty());
    EXPECT_FALSE(line.next());

    // The shop's lot: the note's own under "FIFO", the article's one lot
    // otherwise; the purchase price the source's, the selling price the
    // typed one.
    const int shopLot = fifo() ? 100001 : 0;
    EXPECT_DOUBLE_EQ(lotValue(targetShop, shopLot, a.cokolada, "KOLICINA"), 6);
    EXPECT_DOUBLE_EQ(lotValue(targetShop, shopLot, a.cokolada, "KOLICINA_PRIVREMENO"), 6);
    EXPECT_NEAR(lotValue(targetShop, shopLot, a.cokolada, "\"NABAVNA CIJENA\""), purchaseValue / 6, 1e-9);
    EXPECT_DOUBLE_EQ(lotValue(targetShop, shopLot, a.cokolada, "\"VELEPRODAJNA CIJENA\""), 3.5);
    // The source's lots lost the goods; what they held for the lines went
    // with them.
    if (fifo()) {
        EXPECT_DOUBLE_EQ(lotValue(lotWarehouse, 1, a.cokolada, "KOLICINA"), 6);
        EXPECT_DOUBLE_EQ(lotValue(lotWarehouse, 1, a.cokolada, "KOLICINA_PRIVREMENO"), 6);
        EXPECT_DOUBLE_EQ(lotValue(lotWarehouse, 2, a.cokolada, "KOLICINA"), 3);
    } else {
        EXPECT_DOUBLE_EQ(lotValue(lotWarehouse, 0, a.cokolada, "KOLICINA"), 9);
        EXPECT_DOUBLE_EQ(lotValue(lotWarehouse, 0, a.cokolada, "KOLICINA_PRIVREMENO"), 9);
    }
    // Both books: the goods out of the source at its selling price (6 × 3),
    // into the shop at the target price (6 × 3,5).
    const double before = 10 * 3 + 4 * 2 + 5 * 3;
    EXPECT_EQ(books(),
        QStringList({ QStringLiteral("1 1 PRIMKA 1 38 38"), QStringLiteral("1 2 PRIMKA 2 15 53"),
            QStringLiteral("1 3 MEĐUSKLADIŠNICA 1 -18 %1").arg(before - 18), QStringLiteral("2 1 PRIMKA 100001 21 21") }));
    EXPECT_EQ(count(QStringLiteral("SELECT RBR_TK FROM MEDUSKLADISNICE WHERE BROJ_MEDUSKLADISNICE = 1")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_MEDUSKLADISNICA WHERE GRUPA_POREZA IS NULL")), 0);
}

TEST_P(Transfers, ALineHoldsItsGoodsUntilItIsDeletedOrTheTransferStartsAnew)
{
    const int l = lot(1);
    const double free = lotValue(lotWarehouse, l, a.cokolada, "KOLICINA_PRIVREMENO");
    addLine(a.cokolada, l, 3, 3.2);
    addLine(a.cokolada, l, 1, 4);
    addLine(a.secer, lot(1), 2, 2);

    // One line of the article and lot: values summed, prices their averages,
    // numbers in the order of entry.
    QSqlQuery q = db().exec(QStringLiteral("SELECT KOLICINA, ODREDISNA_VRIJEDNOST, ODREDISNA_CIJENA, RBR_STAVKE "
                                           "FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO WHERE SIFRA_ARTIKLA = ?"),
        { a.cokolada });
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 4);
    EXPECT_DOUBLE_EQ(q.value(1).toDouble(), 13.6);
    EXPECT_DOUBLE_EQ(q.value(2).toDouble(), 3.4);
    EXPECT_EQ(q.value(3).toInt(), 1);
    EXPECT_FALSE(q.next());
    EXPECT_EQ(count(QStringLiteral("SELECT RBR_STAVKE FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO WHERE SIFRA_ARTIKLA = ?"),
                  { a.secer }),
        2);
    EXPECT_DOUBLE_EQ(lotValue(lotWarehouse, l, a.cokolada, "KOLICINA_PRIVREMENO"), free - 4);
    EXPECT_DOUBLE_EQ(lotValue(lotWarehouse, l, a.cokolada, "KOLICINA"), fifo() ? 10 : 15);

    inTransaction([&] { stock::ObrisiPrivremenuStavkuMeduskladisnice(db(), open(), a.cokolada, l); });
    EXPECT_DOUBLE_EQ(lotValue(lotWarehouse, l, a.cokolada, "KOLICINA_PRIVREMENO"), free);
    inTransaction([&] { stock::ObrisiPrivremeneMeduskladisnice(db(), transferClerk); });
    EXPECT_DOUBLE_EQ(lotValue(lotWarehouse, lot(1), a.secer, "KOLICINA_PRIVREMENO"), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO")), 0);
}

// Holds far larger or finer than the lots, on two lots and by two
// transfers, thrown away with each whole transfer: each throw leaves the
// lots as a count of every lot finds them, the other transfer's holds
// kept, and the last leaves them exactly free. Adding back a sum of doubles
// leaves a hair, or at 10^9 whole pieces, behind.
TEST_P(Transfers, HoldsThrownAwayWithTheTransferLeaveTheLotsExactlyFree)
{
    constexpr int otherClerk = transferClerk + 1;
    const int l = lot(1);
    const std::pair<int, double> goods[] = { { a.cokolada, lotValue(lotWarehouse, l, a.cokolada, "KOLICINA") },
        { a.secer, lotValue(lotWarehouse, l, a.secer, "KOLICINA") } };
    for (const test::HoldCase &c : test::holdCases()) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.holds.size(); ++i)
            for (const auto &[artikal, onHand] : goods)
                addLine(artikal, l, c.holds[i], 3, open(1, lotWarehouse, i % 2 ? otherClerk : transferClerk));
        for (const int code : { transferClerk, otherClerk }) {
            inTransaction([&] { stock::ObrisiPrivremeneMeduskladisnice(db(), code); });
            // A count of every lot, rolled back: it shows, and mends nothing.
            const QStringList left = lots();
            db::Transaction probe(db());
            core::resetFreeQuantities(db());
            EXPECT_EQ(lots(), left);
        }
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO")), 0);
        for (const auto &[artikal, onHand] : goods) {
            const double free = lotValue(lotWarehouse, l, artikal, "KOLICINA_PRIVREMENO");
            EXPECT_EQ(free, onHand) << artikal << ": " << QString::number(free, 'g', 17).toStdString();
        }
    }
}

TEST_P(Transfers, PostingIsRefusedWholeWhenALotChangedSinceItsLineWasEntered)
{
    const struct
    {
        const char *change;
        const char *told;
    } cases[] = {
        { "UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 3.3 WHERE SIFRA_ARTIKLA = ?", "Promijenjena je cijena artikla Čokolada" },
        { "UPDATE NABAVE SET KOLICINA = 1, KOLICINA_PRIVREMENO = 1 WHERE SIFRA_ARTIKLA = ?", "Nedovoljna količina artikla Čokolada" },
        { "DELETE FROM NABAVE WHERE SIFRA_ARTIKLA = ?", "Napravljen je storno primke po kojoj je ušao artikal Čokolada" },
    };
    for (const auto &c : cases) {
        addLine(a.secer, lot(1), 1, 2);
        addLine(a.cokolada, lot(1), 3, 3);
        db().exec(QLatin1String(c.change), { a.cokolada });
        const QStringList before = lots();
        const QStringList booksBefore = books();
        EXPECT_EQ(refusal([&] { postTransfer(); }), QString::fromUtf8(c.told));
        EXPECT_EQ(lots(), before);
        EXPECT_EQ(books(), booksBefore);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM MEDUSKLADISNICE")), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO")), 2);
        fresh();
    }
    EXPECT_EQ(refusal([&] { postTransfer(); }), QStringLiteral("Međuskladišnica nema stavki."));
    addLine(a.secer, lot(1), 1, 2);
    EXPECT_EQ(refusal([&] { postTransfer(1, lotWarehouse, lotWarehouse); }),
        QStringLiteral("Nije izabrano odredišno skladište !"));
}

TEST_P(Transfers, ANumberTakenMeanwhileGivesWayToTheNextFree)
{
    addLine(a.secer, lot(1), 1, 2);
    EXPECT_EQ(postTransfer(1).broj, 1);
    addLine(a.secer, lot(1), 1, 2);
    // The window still proposed 1.
    const stock::PostedTransfer second = postTransfer(1);
    EXPECT_EQ(second.broj, 2);
    EXPECT_EQ(second.brojPrimke, 100002);
}

TEST_P(Transfers, TheWholeStockTakesEveryLotOnceAndPostsItAll)
{
    // A lot of another year and one of the shop, put in by hand: no cards
    // to check the lots against.
    checkLots = false;
    db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                             "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") VALUES "
                             "(?, ?, 7, ?, 5, 5, 1, 2), (?, ?, 7, ?, 5, 5, 1, 2)"),
        { lotWarehouse, lotYear - 1, a.dzem, targetShop, lotYear, a.dzem });
    int taken = 0;
    inTransaction([&] { taken = stock::UcitajSkladisteUMeduskladisnicu(db(), open()); });
    EXPECT_EQ(taken, fifo() ? 3 : 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO WHERE RBR_STAVKE IS NULL "
                                   "AND CIJENA = ODREDISNA_CIJENA AND SKLADISTE = ? AND GODINA = ?"),
                  { lotWarehouse, lotYear }),
        taken);
    // Again: refused whole, the lines of the first as they were.
    const QStringList held = lots();
    EXPECT_EQ(refusal([&] { stock::UcitajSkladisteUMeduskladisnicu(db(), open()); }),
        QStringLiteral("Ova stavka je već upisana."));
    EXPECT_EQ(lots(), held);

    postTransfer();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? AND KOLICINA <> 0"),
                  { lotWarehouse, lotYear }),
        0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE SKLADISTE = ? AND BROJ_PRIMKE = 100001"),
                  { targetShop }),
        2);
}

TEST_P(Transfers, CancellingRestoresBothWarehousesExactly)
{
    const QStringList lotsBefore = lots();
    const QStringList booksBefore = books();
    enterChocolate();
    addLine(a.secer, lot(1), 4, 2.5);
    inTransaction([&] { stock::ObrisiPrivremeneMeduskladisnice(db(), transferClerk); });
    const QStringList unheld = lots();
    enterChocolate();
    addLine(a.secer, lot(1), 4, 2.5);
    postTransfer();

    inTransaction([&] { stock::StornirajMeduskladisnicu(db(), { lotWarehouse, lotYear, 1 }, true); });
    EXPECT_EQ(lots(), lotsBefore);
    EXPECT_EQ(unheld, lotsBefore);
    EXPECT_EQ(books(), booksBefore);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM MEDUSKLADISNICE")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_MEDUSKLADISNICA")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRIMKE WHERE SKLADISTE = ?"), { targetShop }), 0);
    // The number is free again.
    addLine(a.secer, lot(1), 1, 2);
    EXPECT_EQ(postTransfer(1).broj, 1);
}

TEST_P(Transfers, DeletingAPostedLineGivesTheGoodsBackOnBothSides)
{
    const QStringList lotsBefore = lots();
    addLine(a.secer, lot(1), 4, 2.5);
    addLine(a.cokolada, lot(1), 3, 3.5);
    postTransfer();
    const stock::PostedTransferKey key { lotWarehouse, lotYear, 1 };

    inTransaction([&] { stock::ObrisiStavkuMeduskladisnice(db(), key, a.secer, lot(1), true); });
    inTransaction([&] { stock::ObrisiStavkuMeduskladisnice(db(), key, a.cokolada, lot(1), true); });

    // The source has all of its goods back, the shop none of them.
    EXPECT_EQ(lots(), lotsBefore);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE SKLADISTE = ?"), { targetShop }), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_MEDUSKLADISNICA")), 0);
    // Both rows of the books are worth nothing now.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE TIP_DOKUMENTA = ? "
                                   "AND ABS(NABAVA_VRIJEDNOST) > 0.0000001"),
                  { QStringLiteral("MEĐUSKLADIŠNICA") }),
        0);
    EXPECT_NEAR(db().scalar(QStringLiteral("SELECT NABAVA_VRIJEDNOST FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                           "WHERE SKLADISTE = ?"),
                        { targetShop })
                    .toDouble(),
        0, 1e-9);
}

// A later price change, stock-taking or use of the goods in the shop keeps
// the transfer as it is: neither a line nor the whole can be taken back.
TEST_P(Transfers, LaterDocumentsForbidTakingTheTransferBack)
{
    const QString priceChanged = QStringLiteral("jer su na njoj nakon izrade međuskladišnice rađene izmjene cijena.");
    const struct
    {
        const char *what;
        std::function<void()> later;
        QString lineTold;  // the end of the line deletion's message
        QString wholeTold; // the end of the storno's message
    } cases[] = {
        { "price change",
            [this] {
                db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 3.3 WHERE SKLADISTE = ? "
                                           "AND SIFRA_ARTIKLA = ?"),
                    { lotWarehouse, a.cokolada });
            },
            priceChanged, QStringLiteral("nakon njenog knjiženja rađene izmjene cijena.") },
        { "stock-taking",
            [this] {
                db().exec(QStringLiteral("INSERT INTO INVENTURE (SKLADISTE, GODINA, BROJ_INVENTURE, RBR_TK) "
                                           "VALUES (?, ?, 1, 99)"),
                    { lotWarehouse, lotYear });
                db().exec(QStringLiteral("INSERT INTO STAVKE_INVENTURA (SKLADISTE, GODINA, BROJ_INVENTURE, "
                                           "BROJ_PRIMKE, SIFRA_ARTIKLA) VALUES (?, ?, 1, ?, ?)"),
                    { lotWarehouse, lotYear, lot(1), a.cokolada });
            },
            QStringLiteral("jer su na njoj nakon izrade međuskladišnice rađene inventure."),
            QStringLiteral("nakon njenog knjiženja rađene inventure.") },
        { "the shop's goods moved on",
            [this] {
                const int shopLot = fifo() ? 100001 : 0;
                addLine(a.cokolada, shopLot, 3, 3.5, open(1, targetShop, transferClerk + 1));
                postTransfer(1, targetShop, lotWarehouse, transferClerk + 1);
            },
            QString(), QStringLiteral("storno međuskladišnice je prekinut.") },
    };
    for (const auto &c : cases) {
        addLine(a.cokolada, lot(1), 3, 3.5);
        postTransfer();
        c.later();
        const QStringList lotsThen = lots();
        const QStringList booksThen = books();
        const stock::PostedTransferKey key { lotWarehouse, lotYear, 1 };

        const QString line = refusal([&] { stock::ObrisiStavkuMeduskladisnice(db(), key, a.cokolada, lot(1), false); });
        EXPECT_FALSE(line.isEmpty()) << c.what;
        if (!c.lineTold.isEmpty()) {
            EXPECT_TRUE(line.endsWith(c.lineTold)) << c.what << " " << line.toStdString();
        }
        const QString whole = refusal([&] { stock::StornirajMeduskladisnicu(db(), key, false); });
        EXPECT_TRUE(whole.endsWith(c.wholeTold)) << c.what << " " << whole.toStdString();
        EXPECT_EQ(lots(), lotsThen) << c.what;
        EXPECT_EQ(books(), booksThen) << c.what;
        fresh();
    }
}

} // namespace
