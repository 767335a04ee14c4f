/*
 * Checks that the lots of one warehouse are brought to the highest price a source warehouse holds
 * for the same article. IzjednaciCijeneSaSkladistem writes its result as lines of an open price
 * change in STAVKE_IZMJENA_CIJENA_PRIVREMENO, and lot prices stay as they are until those lines
 * are posted. Two tests call it directly and compare the lines as text, one posts the lines and
 * runs the stock check over lots, book and cards, and one reaches it through the dialog. Lines are
 * found again by user key, warehouse, year and change number, so writing and reading have to use
 * the same four values.
 */
#include "core/numbering.h"
#include "db/error.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "state/programstate.h"
#include "stock/engine/automaticpricechange.h"
#include "stock/engine/stockcheck.h"
#include "stock/pricechanges/priceequalising.h"
#include "stock/pricechanges/priceequalisingdialog.h"
#include "stock/stockrows.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QListWidget>
#include <QPushButton>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace velto::test {
namespace {

constexpr int druga = 2; // the warehouse whose prices are taken
// The user key the open lines are stored under; lines() filters by it.
constexpr int multiuser = 9;
constexpr int brojIzmjene = 4;

class PriceEqualising : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a = addStockArticles(db(),
            int(db().insert(QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) "
                                           "VALUES ('PDV', 25)"))));
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Maloprodaja')"), { druga });
        // A group apart from the "Hrana" used by the tests, so that a run over one group can be
        // seen to leave the other's article alone.
        pica = int(db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Pića')")));
        sok = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A) VALUES ('Sok', ?)"), { pica }));
    }

    db::Database &db() { return company.db(); }

    // Writes a lot directly, with no receiving note or book row behind it. That is enough for
    // computing lines; the posting test uses postNote instead, because the stock check compares
    // the lots with the book.
    void lot(int skladiste, int broj, int artikal, double kolicina, double cijena, int godina = god)
    {
        db().exec(
            QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                           "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA) "
                           "VALUES (?, ?, ?, ?, ?, ?, 1, ?, 0)"),
            { skladiste, godina, broj, artikal, kolicina, kolicina, cijena });
    }

    // The target is fixed to skl and god; izvor is the warehouse the prices come from. Returns the
    // number of lines written.
    int equalise(int izvor, const QStringList &grupe, int izmjena = brojIzmjene)
    {
        return stock::IzjednaciCijeneSaSkladistem(db(), { skl, god, izmjena, multiuser }, izvor, grupe);
    }

    // "BROJ_PRIMKE ARTIKAL KOLICINA STARA_CIJENA NOVA_CIJENA" of the open
    // change's lines, in lot order.
    QStringList lines()
    {
        // Reads change number brojIzmjene only. A test that passes equalise() another number has
        // to query the table itself, as the posting test does.
        QSqlQuery q = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA "
                                               "FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO WHERE Multiuser_sifra = ? "
                                               "AND SKLADISTE = ? AND GODINA = ? AND BROJ_IZMJENE_CIJENA = ? "
                                               "ORDER BY ARTIKAL, BROJ_PRIMKE"),
            { multiuser, skl, god, brojIzmjene });
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toInt())
                        .arg(q.value(2).toDouble())
                        .arg(q.value(3).toDouble())
                        .arg(q.value(4).toDouble());
        return rows;
    }

    // Has to keep the field order and number formatting of lines(), since the two are compared as
    // strings.
    QString row(int broj, int artikal, double kolicina, double stara, double nova)
    {
        return QStringLiteral("%1 %2 %3 %4 %5").arg(broj).arg(artikal).arg(kolicina).arg(stara).arg(nova);
    }

    TempCompany company;
    StockArticles a;
    int pica = 0;
    int sok = 0;
};

TEST_F(PriceEqualising, StockedLotsTakeTheHighestPriceTheOtherWarehouseHolds)
{
    // The other warehouse: chocolate at 10 and 12 (and 20 with nothing
    // held, or in another year), sugar at 3 only with nothing held, jam
    // at 5 held short.
    lot(druga, 1, a.cokolada, 4, 10);
    lot(druga, 2, a.cokolada, 1, 12);
    lot(druga, 3, a.cokolada, 0, 20);
    lot(druga, 3, a.cokolada, 5, 30, god - 1);
    lot(druga, 1, a.secer, 0, 3);
    lot(druga, 1, a.dzem, -2, 5);
    lot(druga, 1, sok, 1, 2);
    // This warehouse.
    lot(skl, 5, a.cokolada, 3, 9);
    lot(skl, 6, a.cokolada, 2, 12); // already at the highest price
    lot(skl, 7, a.cokolada, 0, 9); // nothing held
    lot(skl, 8, a.cokolada, -1, 15); // short, above it: lowered
    lot(skl, 5, a.secer, 3, 1);
    lot(skl, 5, a.dzem, 2, 4);
    lot(skl, 5, sok, 2, 1);

    // The three are chocolate lots 5 and 8, brought to 12, and jam lot 5, brought to 5. Negative
    // stock counts on both sides, zero stock on neither: the chocolate at 20 is ignored, and sugar
    // gets no line because its one source price has nothing held.
    EXPECT_EQ(equalise(druga, { QStringLiteral("Hrana") }), 3);
    EXPECT_EQ(lines(),
        (QStringList { row(5, a.cokolada, 3, 9, 12), row(8, a.cokolada, -1, 15, 12), row(5, a.dzem, 2, 4, 5) }));

    // The same group again: its lots are already there; the other group's
    // lines before it stay.
    try {
        // Groups are worked through in the order given, so the line for Sok is written before
        // "Hrana" runs into its existing lines.
        equalise(druga, { QStringLiteral("Pića"), QStringLiteral("Hrana") });
        ADD_FAILURE();
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Ova stavka je već upisana."));
    }
    // The three lines from before plus the one for Sok; the error does not take that one back.
    EXPECT_EQ(lines().size(), 4);
    EXPECT_TRUE(lines().contains(row(5, sok, 2, 1, 2)));
    // An empty list of groups means none, not all of them, so it also raises no error over the
    // lines already there.
    EXPECT_EQ(equalise(druga, {}), 0);
}

// With source and target the same, the highest price is 12 from lot 6. That lot needs no line, and
// the other two rise to it.
TEST_F(PriceEqualising, TheWarehouseItselfBringsItsLotsToTheirHighestPrice)
{
    lot(skl, 5, a.cokolada, 3, 10);
    lot(skl, 6, a.cokolada, 2, 12);
    lot(skl, 7, a.cokolada, 4, 11);
    EXPECT_EQ(equalise(skl, { QStringLiteral("Hrana") }), 2);
    EXPECT_EQ(lines(), (QStringList { row(5, a.cokolada, 3, 10, 12), row(7, a.cokolada, 4, 11, 12) }));
}

TEST_F(PriceEqualising, PostedLinesKeepLotsTradeBookAndCardsAgreeing)
{
    // Two FIFO notes make two lots of one article: 10 pieces at 10 and 5 at 12, so the book stands
    // at 100 + 60 = 160 before the change.
    postNote(db(), { 5, 1, "FIFO", a.cokolada, 10, 4, 10 });
    postNote(db(), { 6, 2, "FIFO", a.cokolada, 5, 4, 12 });
    stock::PreracunajKnjiguVeleprodaje(db(), skl, god);
    const int broj = core::NoviBroj(db(), core::Dokument::IzmjenaCijena, skl, god);
    ASSERT_EQ(equalise(skl, { QStringLiteral("Hrana") }, broj), 1);

    // Posted through the price change's writers, as its "Proknjiži" does.
    db::Transaction transaction(db());
    // The lines were stored under broj before the header existed, so the header has to be given
    // that same number.
    ASSERT_EQ(stock::startDeliveryNotePriceChange(db(), skl, god, QDate(2026, 3, 2)), broj);
    double value = 0;
    QSqlQuery q = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA "
                                           "FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO WHERE Multiuser_sifra = ?"),
        { multiuser });
    while (q.next()) {
        const stock::PriceChangeRow r { skl, god, broj, q.value(0).toInt(), q.value(1).toInt(), q.value(2).toDouble(),
            q.value(3).toDouble(), q.value(4).toDouble() };
        stock::appendPriceChangeRow(db(), r);
        db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = ? WHERE SKLADISTE = ? AND GODINA = ? "
                                 "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { r.novaCijena, skl, god, r.brojPrimke, r.artikal });
        // Summed over the lines because the book takes one row for the whole change: here 10 * (12
        // - 10) = 20.
        value += r.value();
    }
    stock::appendPriceChangeToBook(db(), skl, god, broj, QDate(2026, 3, 2), value);
    // Runs only after the change's lines, the lot prices and the book row are all written, since
    // it compares them with each other, and before the commit.
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
    transaction.commit();

    EXPECT_EQ(priceChangeRows(db(), broj), (QStringList { row(5, a.cokolada, 10, 10, 12) }));
    // Row 3 follows the two notes: 160 + 20 = 180.
    EXPECT_EQ(wholesaleBook(db()).last(), QStringLiteral("3 IZMJENA CIJENA %1 20 180").arg(broj));
    // Only the selling price has moved, from 10 to 12; quantity, purchase price and the 17,5
    // margin are as postNote left them.
    expectLot(stockLot(db(), 5, a.cokolada), { 10, 10, 4, 12, 17.5 });
}

TEST_F(PriceEqualising, TheDialogAsksForAWarehouseAndOffersEveryGroupChosen)
{
    // Set before the dialog is built: its constructor receives the change's key but no database.
    state().PutanjaBaze = company.location();
    lot(druga, 1, a.cokolada, 4, 10);
    lot(skl, 5, a.cokolada, 3, 9);
    stock::PriceEqualisingDialog dialog({ skl, god, brojIzmjene, multiuser });
    // Guards the next check, which an empty list would also pass with 0 equal to 0.
    ASSERT_GE(dialog.groupList->count(), 2);
    EXPECT_EQ(dialog.groupList->selectedItems().size(), dialog.groupList->count());
    EXPECT_EQ(dialog.warehouseCombo->currentIndex(), -1);
    QString told;
    // Prepared before the click, because the message comes up while the click is being handled.
    answerMessage(QStringLiteral("U redu"), &told);
    dialog.acceptButton->click();
    EXPECT_EQ(told, QStringLiteral("Velto|Nije izabrano odredišno skladište !"));
    EXPECT_TRUE(lines().isEmpty());

    // Chooses the warehouse by its code, not by its position in the list. The same dialog then
    // accepts, so the refusal before it left it usable.
    dialog.warehouseCombo->setBoundValue(druga);
    dialog.acceptButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(lines(), (QStringList { row(5, a.cokolada, 3, 9, 10) }));
}

} // namespace
} // namespace velto::test
