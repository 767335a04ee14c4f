#include "core/postingerror.h"
#include "core/receivingnotecorrection.h"
#include "db/transaction.h"
#include "postednote.h"
#include "purchasing/costspreading.h"
#include "purchasing/receivingitems.h"
#include "purchasing/receivingnotechanges.h"
#include "purchasing/receivingnotelines.h"
#include "stock/engine/itemchange.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>
#include <string>

// A receiving note's life under each stock method, step by step: posted,
// goods written off, a line changed, the header costs spread again, a line
// added. After every step the stock lots agree with the article cards and
// the wholesale book with the lots.
namespace velto::test {
namespace {

constexpr int consistencyMultiuser = 23;

class StockConsistency : public ::testing::TestWithParam<const QString *>
{
protected:
    void SetUp() override { a = addStockArticles(db(), pdv); }

    db::Database &db() { return company.db(); }
    const QString &metoda() const { return *GetParam(); }

    int post(int broj, const QList<NoteLine> &lines)
    {
        return postNote(db(), consistencyMultiuser, broj, lines, metoda());
    }

    // Goods written off a lot at its prices, with the write-off's row of
    // the book.
    void writeOff(int broj, int lot, int artikal, double kolicina)
    {
        QSqlQuery l = db().exec(QStringLiteral("SELECT \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" FROM NABAVE "
                                               "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                               "AND SIFRA_ARTIKLA = ?"),
            { lotWarehouse, lotYear, lot, artikal });
        ASSERT_TRUE(l.next());
        const double nabavna = l.value(0).toDouble();
        const double cijena = l.value(1).toDouble();
        db::Transaction transaction(db());
        stock::TradeBookRow row;
        row.skladiste = lotWarehouse;
        row.godina = lotYear;
        row.tipDokumenta = QStringLiteral("RASHOD");
        row.brojDokumenta = broj;
        row.datum = QDate(2026, 3, 20);
        row.opis = QStringLiteral("RASHOD %1").arg(broj);
        row.nabavaVrijednost = -kolicina * cijena;
        const int rbr = stock::appendWholesaleRow(db(), row);
        db().exec(QStringLiteral("INSERT INTO RASHODI (SKLADISTE, GODINA, BROJ_RASHODA, DATUM, RBR_TK) "
                                 "VALUES (?, ?, ?, '2026-03-20', ?)"),
            { lotWarehouse, lotYear, broj, rbr });
        db().exec(QStringLiteral("INSERT INTO STAVKE_RASHODA (SKLADISTE, GODINA, BROJ_RASHODA, SIFRA_ARTIKLA, "
                                 "BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { lotWarehouse, lotYear, broj, artikal, lot, kolicina, nabavna, kolicina * nabavna, cijena,
                kolicina * cijena });
        db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = KOLICINA - ?, KOLICINA_PRIVREMENO = "
                                 "KOLICINA_PRIVREMENO - ? WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                 "AND SIFRA_ARTIKLA = ?"),
            { kolicina, kolicina, lotWarehouse, lotYear, lot, artikal });
        stock::ProvjeriSkladisteIKartice(db(), true);
        transaction.commit();
    }

    // Refused: the message, the transaction rolled back; deleted: empty.
    std::string deleteLine(int broj, int artikal)
    {
        db::Transaction transaction(db());
        try {
            purchasing::ObrisiStavkuPrimke(db(), lotWarehouse, lotYear, broj, artikal);
            stock::ProvjeriSkladisteIKartice(db(), true);
        } catch (const Error &e) {
            return e.message().toStdString();
        }
        transaction.commit();
        return {};
    }

    void changeItem(int broj, int artikal, double kolicina, double nabavnaCijena, double cijena)
    {
        const double nabavna = kolicina * nabavnaCijena;
        db::Transaction transaction(db());
        stock::IzmijeniStavkuPrimke(db(), lotWarehouse, lotYear, broj, artikal,
            { kolicina, nabavnaCijena, nabavna, 0, 0, nabavnaCijena, nabavna, 0, 0, 0, 0, 0, 0, nabavnaCijena,
                nabavna, cijena, kolicina * cijena });
        stock::ProvjeriSkladisteIKartice(db(), true);
        transaction.commit();
    }

    // The lots against the article cards, and every row of the book the
    // row before it plus its goods in less its goods out, the last one the
    // lots' value at selling price.
    void expectConsistent()
    {
        EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
        QSqlQuery book = db().exec(QStringLiteral("SELECT RBR, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, STANJE_ROBE "
                                                  "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? "
                                                  "AND GODINA = ? ORDER BY RBR"),
            { lotWarehouse, lotYear });
        double stanje = 0;
        int rbr = 0;
        while (book.next()) {
            EXPECT_EQ(book.value(0).toInt(), ++rbr);
            stanje += book.value(1).toDouble() - book.value(2).toDouble();
            EXPECT_NEAR(book.value(3).toDouble(), stanje, 1e-6) << "RBR " << rbr;
        }
        const double lots = db().scalar(QStringLiteral("SELECT COALESCE(SUM(KOLICINA * \"VELEPRODAJNA CIJENA\"), 0) "
                                                       "FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ?"),
                                    { lotWarehouse, lotYear })
                                  .toDouble();
        EXPECT_NEAR(stanje, lots, 1e-6);
    }

    int lotOf(int broj) const { return metoda() == stock::metodaFifo ? broj : 0; }

    TempCompany company;
    StockArticles a;
};

TEST_P(StockConsistency, EveryStepKeepsTheBookTheLotsAndTheCardsEqual)
{
    const auto step = [&](const char *name, const std::function<void()> &work) {
        SCOPED_TRACE(name);
        try {
            work();
        } catch (const Error &e) {
            ADD_FAILURE() << e.message().toStdString();
        }
        expectConsistent();
    };
    step("first note", [&] { post(1, { { a.cokolada, 10, 4, 6 }, { a.secer, 5, 2, 3 } }); });
    // Chocolate at other prices: under "Zadnja cijena" the goods on hand
    // change price.
    step("second note", [&] { post(2, { { a.cokolada, 10, 5, 7 }, { a.dzem, 3, 1, 2 } }); });
    step("write-off", [&] { writeOff(1, lotOf(1), a.cokolada, 4); });

    step("purchase price of a line whose goods were written off", [&] { changeItem(1, a.cokolada, 10, 4.5, 6); });
    step("both prices of a line of goods on hand", [&] { changeItem(1, a.secer, 5, 2.2, 3.5); });

    step("costs spread again", [&] {
        core::HeaderCosts costs = purchasing::sumsOfPostedNote(db(), lotWarehouse, lotYear, 1);
        costs.ZAVISNI_TROSAK_IZNOS = 6;
        costs.ZAVISNI_TROSAK_POSTO = costs.ZAVISNI_TROSAK_IZNOS / costs.FAKTURNA_VRIJEDNOST * 100;
        purchasing::RasporediTroskoveKnjizene(db(), lotWarehouse, lotYear, 1, costs, true);
    });

    // Jam joins the first note at a selling price of its own; under
    // "Zadnja cijena" the jam of the second note changes price.
    step("line added to the first note", [&] {
        purchasing::addLineToPostedNote(db(), lotWarehouse, lotYear, 1, { a.dzem, 4, 1.5, 6, 2.5, 10 },
            QDate(2026, 3, 1), metoda(), true);
    });
    // Sugar joins the second note dearer: under "Zadnja cijena" a row of
    // the price change that note already made, whose book row lies before
    // the write-off.
    step("line added to the second note", [&] {
        purchasing::addLineToPostedNote(db(), lotWarehouse, lotYear, 2, { a.secer, 2, 2, 4, 4, 8 },
            QDate(2026, 3, 2), metoda(), true);
    });
    step("the added line's purchase price changed", [&] { changeItem(1, a.dzem, 4, 1.75, 2.5); });
    // The jam's selling price changes: averaged over both receipts under
    // "Prosječna cijena"; under "Zadnja cijena" the receipts now disagree
    // on it, which refuses the change.
    const bool lastPrice = metoda() == stock::metodaZadnjaCijena;
    step("the added line's selling price changed", [&] {
        try {
            changeItem(1, a.dzem, 4, 1.75, 3);
            EXPECT_FALSE(lastPrice);
        } catch (const core::PostingError &e) {
            EXPECT_TRUE(lastPrice);
            EXPECT_EQ(e.message().toStdString(),
                "Ovu stavku nije moguće promijeniti jer se mijenja prodajna cijena po primkama.");
        }
    });
    const double jam = metoda() == stock::metodaFifo ? 3 : lastPrice ? 2.5 : (4 * 3 + 3 * 2) / 7.0;
    EXPECT_NEAR(stockLot(db(), lotOf(1), a.dzem)->prodajnaCijena, jam, 1e-9);

    step("a line deleted from the second note", [&] { EXPECT_EQ(deleteLine(2, a.secer), ""); });
    // The first note's chocolate: under "FIFO" the write-off took from its
    // lot, under "Zadnja cijena" the second note changed its price by a
    // change of its own; under
    // "Prosječna cijena" the year is averaged again without it.
    step("a line deleted whose goods were written off", [&] {
        const std::string refusal = deleteLine(1, a.cokolada);
        if (metoda() == stock::metodaFifo)
            EXPECT_EQ(refusal, "Ovaj artikal primke nemožete obrisati jer su na njemu već rađeni rashodi.");
        else if (lastPrice)
            EXPECT_EQ(refusal, "Ovaj artikal primke nemožete obrisati jer su na njemu već rađene izmjene cijena vezane "
                               "za primke.");
        else
            EXPECT_EQ(refusal, "");
    });
    if (metoda() == stock::metodaProsjecnaCijena)
        expectLot(stockLot(db(), 0, a.cokolada), { 6, 6, 5, 7, 20 });
}

INSTANTIATE_TEST_SUITE_P(Methods, StockConsistency,
    ::testing::Values(&stock::metodaFifo, &stock::metodaProsjecnaCijena, &stock::metodaZadnjaCijena),
    [](const auto &info) { return info.index == 0 ? "Fifo" : info.index == 1 ? "Prosjecna" : "Zadnja"; });

} // namespace
} // namespace velto::test
