/*
 * Runs wholesale price changes through their whole life on a temporary company database: lines are
 * entered as a draft, posted into the lots, the change tables and the trade book, then deleted
 * again. A shared fixture receives goods on posted notes first, because a line takes its quantity
 * from a lot in stock. Most tests then compare dumps of the tables before and after a step, so a
 * refused or failed operation must leave them as they were. Some tests repeat under three stock
 * methods, where the lot number depends on the method; others fix FIFO, where a lot carries its
 * note's number.
 */
#include "core/postingerror.h"
#include "core/retailprice.h"
#include "db/transaction.h"
#include "db/values.h"
#include "kit/pagedrows.h"
#include "state/articlelists.h"
#include "stock/engine/automaticpricechange.h"
#include "stock/engine/cancellednotes.h"
#include "stock/engine/itemchange.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "stock/notes/stocknotes.h"
#include "stock/pricechanges/pricechangelines.h"
#include "stock/pricechanges/pricechangeposting.h"
#include "support/receivingnotes.h"
#include "support/refusedwrites.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <functional>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace pricechangetests {

// The Multiuser_sifra under which received() parks the lines of a receiving note until they are
// posted.
constexpr int noteCode = 7;
// The Multiuser_sifra of the price change's draft lines. The issue and return notes posted later
// in the tests use it as well.
constexpr int multiuser = 11;
// Receiving notes, price changes and issue notes all carry this one date, so a date cannot tell
// which of them came first; the trade-book row number has to.
const QDate datum(2026, 3, 5);

// Three articles of the 25 % tax group, goods received on posted notes
// under a stock method, and the price change being entered on them.
class PriceChange
{
public:
    explicit PriceChange(const QString &metoda)
        : metoda(metoda)
    {
        // Has to run in the body: db() reaches into company, which is built by then.
        a = test::addStockArticles(db(), test::pdv);
    }

    db::Database &db() { return company.db(); }

    // A note posted as its window posts it; `stornoOf` names the note it
    // cancels, whose lot its negative lines take their goods off.
    void received(int broj, const QList<test::NoteLine> &lines, int stornoOf = 0)
    {
        // The storno case calls received() while its own undo transaction is open, so this one
        // then nests inside that.
        db::Transaction transaction(db());
        test::addTemporaryLines(db(), noteCode, broj, lines);
        stock::ReceivingNoteHeader h;
        h.skladiste = lotWarehouse;
        h.godina = lotYear;
        h.brojPrimke = broj;
        h.datum = datum;
        h.skladisnaMetoda = metoda;
        // Zero marks an ordinary note, whose supplier document stays at its default. With stornoOf
        // 1 the document is built from note 1 and the text "R-1", and the same 1 goes to
        // KnjiziNabave below.
        if (stornoOf != 0)
            h.dokumentDobavljaca = stock::stornoDocument(stornoOf, QStringLiteral("R-%1").arg(stornoOf));
        stock::KnjiziZaglavljePrimke(db(), h);
        stock::KnjiziPrimkuUKnjiguVeleprodaje(db(), lotWarehouse, lotYear, broj, datum, QStringLiteral("Kraš"), noteCode);
        stock::KnjiziStavkePrimke(db(), broj, noteCode);
        stock::KnjiziNabave(db(), noteCode, datum, lotYear, metoda, stornoOf);
        // KnjiziNabave is given the code but no note number, so lines left behind under this code
        // could not be told from those of the next note received.
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { noteCode });
        transaction.commit();
    }

    // The number here is only the one proposed when entry begins; posting may hand out another, as
    // when number 1 has been taken meanwhile.
    stock::PriceChangeDraft draft(int broj = 1) const { return { lotWarehouse, lotYear, broj, multiuser }; }

    // Returns the number the change was really posted under, which callers must use from then on
    // in place of the one they passed. Tests that need false as the last argument call
    // KnjiziIzmjenuCijena themselves.
    int post(int broj = 1)
    {
        return stock::KnjiziIzmjenuCijena(db(), lotWarehouse, lotYear, broj, datum, multiuser, true);
    }

    // The lines being entered, a line a text: "BROJ_PRIMKE ARTIKAL KOLICINA
    // STARA_CIJENA NOVA_CIJENA".
    QStringList draftLines()
    {
        // Sorted by article and then by note, so expected lists follow the article codes and not
        // the order of entry. Whole numbers print without decimals: a quantity of 10.0 reads "10".
        QSqlQuery q = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA "
                                               "FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO WHERE Multiuser_sifra = ? "
                                               "ORDER BY ARTIKAL, BROJ_PRIMKE"),
            { multiuser });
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

    // The lot must exist, as the result of the lookup is dereferenced at once. Under the methods
    // other than FIFO the number to pass is 0, which lotOf() supplies.
    double lotPrice(int broj, int artikal) { return test::stockLot(db(), broj, artikal)->prodajnaCijena; }

    // A snapshot for comparing the state before and after an operation. It covers the lots, posted
    // changes, draft lines and trade book; a change to other tables, such as the articles or the
    // receiving notes, does not show in it.
    QStringList everything()
    {
        return test::tableDump(db(),
            { QStringLiteral("NABAVE"), QStringLiteral("IZMJENE_CIJENA"), QStringLiteral("STAVKE_IZMJENA_CIJENA"),
                QStringLiteral("STAVKE_IZMJENA_CIJENA_PRIVREMENO"), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE") });
    }

    // The lot of a FIFO note, lot 0 under the other methods.
    int lotOf(int note) const { return metoda == stock::metodaFifo ? note : 0; }

    // Written into each receiving note's header and passed on to KnjiziNabave, and read by lotOf()
    // to find where the goods ended up.
    QString metoda;
    // GoogleTest builds a new fixture object for each test, so each starts with its own company
    // and can number its notes and changes from 1.
    test::TempCompany company;
    test::StockArticles a;
};

// GetParam() can be used in the constructor because GoogleTest sets the parameter before it
// creates the fixture.
class PriceChangeByMethod
    : public ::testing::TestWithParam<QString>
    , public PriceChange
{
public:
    PriceChangeByMethod()
        : PriceChange(GetParam())
    {
    }
};

// The full round trip: pricing the stock down to its purchase price, checking each place the
// posting writes to, then deleting the change and expecting the first snapshot back.
TEST_P(PriceChangeByMethod, PostsTheLotsTheLinesAndTheBookRowAndDeletesThemAgain)
{
    received(1, { { a.cokolada, 10, 4, 5 }, { a.secer, 4, 2, 3 } });
    received(2, { { a.cokolada, 6, 4, 5 } });
    const QStringList before = everything();
    const QStringList bookBefore = test::wholesaleBook(db());

    // Proposes the purchase price as the new price of the goods in stock: 4 in place of 5 for one
    // article and 2 in place of 3 for the other.
    ASSERT_GT(stock::dodajNaNabavnuCijenu(db(), draft()), 0);
    const int broj = post();

    EXPECT_EQ(broj, 1);
    // Outside FIFO lotOf(1) and lotOf(2) are both 0, so this check and the next read the same
    // merged lot.
    EXPECT_DOUBLE_EQ(lotPrice(lotOf(1), a.cokolada), 4);
    EXPECT_DOUBLE_EQ(lotPrice(lotOf(2), a.cokolada), 4);
    EXPECT_DOUBLE_EQ(lotPrice(lotOf(1), a.secer), 2);
    // 16 × (4 − 5) + 4 × (2 − 3)
    const QStringList book = test::wholesaleBook(db());
    // The whole change makes one row in the book, however many lines it has.
    ASSERT_EQ(book.size(), bookBefore.size() + 1);
    const double stanje = stock::StanjeKnjigeVeleprodaje(db(), lotWarehouse, lotYear);
    EXPECT_TRUE(book.last().startsWith(QStringLiteral("%1 IZMJENA CIJENA 1 -20 ").arg(bookBefore.size() + 1)));
    // Goods worth 16 × 5 + 4 × 3 = 92 at the old prices, less 20, leave 72, which is also 16 × 4 +
    // 4 × 2 at the new ones.
    EXPECT_DOUBLE_EQ(stanje, 16 * 5 + 4 * 3 - 20);
    // The header remembers the number of its book row. Deletion depends on it to tell documents
    // made after the change from earlier ones.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT RBR_TK FROM IZMJENE_CIJENA WHERE BROJ_IZMJENE_CIJENA = 1")).toInt(),
        bookBefore.size() + 1);
    // FIFO keeps notes 1 and 2 as separate lots of the same article, so there are three lines; the
    // other methods merge them and leave one line per article.
    EXPECT_EQ(test::priceChangeRows(db(), broj).size(), metoda == stock::metodaFifo ? 3 : 2);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_IZMJENA_CIJENA WHERE GRUPA_POREZA IS NULL")).toInt(), 0);
    EXPECT_TRUE(draftLines().isEmpty());

    // The snapshot was taken before any line was entered, so the draft must come back empty too:
    // deletion does not turn the posted lines into a draft again.
    stock::ObrisiIzmjenuCijena(db(), lotWarehouse, lotYear, broj, true);
    EXPECT_EQ(everything(), before);
}

// A failure at any write of the deletion leaves the change, its lots and
// its book row as they were.
TEST_P(PriceChangeByMethod, ADeletionThatFailsAtAnyWriteLeavesTheChangeWhole)
{
    // The passes of the loop share one posted change and need no undo, since each failed deletion
    // has to leave it complete for the next.
    received(1, { { a.cokolada, 10, 4, 5 } });
    stock::upisiStavkuIzmjene(db(), draft(), lotOf(1), a.cokolada, 5, 6);
    const int broj = post();
    const QStringList posted = everything();
    // One write for each table the deletion touches. The lots, the book row, the lines and the
    // header must all go back together, whichever of them fails.
    for (const auto &[event, table] : { std::pair { "UPDATE", "NABAVE" }, { "DELETE", "TRGOVACKA_KNJIGA_VELEPRODAJE" },
             { "DELETE", "STAVKE_IZMJENA_CIJENA" }, { "DELETE", "IZMJENE_CIJENA" } }) {
        SCOPED_TRACE(std::string(event) + " " + table);
        // The condition 1 = 1 holds for any row, so the write fails whatever lot or document it is
        // aimed at.
        const test::RefusedWrites refused(
            db(), QLatin1String(event), QLatin1String(table), QStringLiteral("1 = 1"), QStringLiteral("kvar"));
        // A write that fails surfaces as a PostingError, whereas a deletion refused by a rule
        // throws a plain Error.
        EXPECT_THROW(stock::ObrisiIzmjenuCijena(db(), lotWarehouse, lotYear, broj, true), core::PostingError);
        EXPECT_EQ(everything(), posted);
    }
}

// Goods an issue note, a return note or a storno note took at the changed
// price after the change keep that price in their trade-book row: deleting
// the change then would leave the book apart from the lots, which with the
// stock check off nothing else notices.
TEST_P(PriceChangeByMethod, DeletionIsRefusedWhileALaterStockDocumentTookTheLotsGoods)
{
    received(1, { { a.cokolada, 10, 4, 5 } });
    stock::upisiStavkuIzmjene(db(), draft(), lotOf(1), a.cokolada, 5, 6);
    // Posted directly rather than through post(), which passes true as the last argument.
    const int broj = stock::KnjiziIzmjenuCijena(db(), lotWarehouse, lotYear, 1, datum, multiuser, false);
    // The opening shared by the three refusals; each case adds the kind of document that stands in
    // the way.
    const QString cannot
        = QStringLiteral("Ovu izmjenu cijena nemožete izbrisati jer su na artiklima iz izmjene cijena nakon "
                         "njenog izdavanja ");
    // Enters a single line for the repriced lot and posts it as note 1 of the given kind. Number 1
    // can serve for each case because its documents are undone afterwards.
    const auto note = [&](stock::StockNote kind, double kolicina) {
        stock::upisiStavkuNote(db(), kind, { lotWarehouse, lotYear, 1, a.cokolada, lotOf(1), kolicina, multiuser });
        stock::proknjiziNotu(db(), kind, { lotWarehouse, lotYear, multiuser, 1, datum, {}, 0, false });
    };
    struct Case
    {
        const char *later;
        std::function<void()> post;
        QString message;
    };
    const Case cases[] = {
        { "an issue note of every piece", [&] { note(stock::StockNote::Izdatnica, 10); },
            cannot + QStringLiteral("rađene izdatnice.") },
        { "a return note", [&] { note(stock::StockNote::Povratnica, 2); },
            cannot + QStringLiteral("rađene povratnice.") },
        { "a storno note of every piece", [&] { received(2, { { a.cokolada, -10, 4, 6 } }, 1); },
            cannot + QStringLiteral("rađene primke u minus.") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.later);
        // Never committed, so the later document disappears at the end of the pass and the next
        // case again finds only the change.
        db::Transaction undo(db());
        c.post();
        // Taken after the later document is posted, so the comparison below concerns the refused
        // deletion alone.
        const QStringList before = everything();
        try {
            stock::ObrisiIzmjenuCijena(db(), lotWarehouse, lotYear, broj, false);
            ADD_FAILURE() << "deleted";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(everything(), before);
        // The value of the goods at their lot prices, which the book balance must match to less
        // than half a cent. After a return note of 2 pieces that is 8 × 6 = 48. COALESCE turns the
        // NULL that SUM gives over no rows into 0.
        const double lots
            = db().scalar(QStringLiteral("SELECT COALESCE(SUM(KOLICINA * \"VELEPRODAJNA CIJENA\"), 0) FROM NABAVE "
                                         "WHERE SKLADISTE = ? AND GODINA = ?"),
                      { lotWarehouse, lotYear })
                  .toDouble();
        EXPECT_NEAR(stock::StanjeKnjigeVeleprodaje(db(), lotWarehouse, lotYear), lots, 0.004);
    }
}

// FIFO keeps a lot per note, while the average-price and last-price methods put the goods in lot
// 0; together they cover both ways of finding a lot.
INSTANTIATE_TEST_SUITE_P(Methods, PriceChangeByMethod,
    ::testing::Values(stock::metodaFifo, stock::metodaProsjecnaCijena, stock::metodaZadnjaCijena));

// With the method fixed, tests can write lot 1 for note 1 in their calls and expected lines.
class PriceChangeFifo
    : public ::testing::Test
    , public PriceChange
{
public:
    PriceChangeFifo()
        : PriceChange(stock::metodaFifo)
    {
    }
};

TEST_F(PriceChangeFifo, FillsTakeEachLotOnceAndKeepTheFirstPrice)
{
    // The last figure, where given, is the retail margin in percent; at 0 the retail price is the
    // wholesale price plus tax alone.
    received(1, { { a.cokolada, 10, 8, 9.5, 0 }, { a.secer, 2, 1, 10.01, 0 }, { a.dzem, 3, 1, 10 } });
    // Without a tax group no retail price with tax can be worked out, so the rounding fill passes
    // this article over and reports 2 lines from three lots.
    db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = NULL WHERE SIFRA = ?"), { a.dzem });

    // The retail price with tax to the cent: 10,01 × 1,25 = 12,5125 → 12,51;
    // 9,50 × 1,25 = 11,875, a half, → 11,88.
    EXPECT_EQ(stock::dodajZaokruzeniMpc(db(), draft()), 2);
    // The new wholesale price is the rounded retail price with the tax taken out again: 11.88 /
    // 1.25 = 9.504 and 12.51 / 1.25 = 10.008.
    EXPECT_EQ(draftLines(),
        QStringList({ QStringLiteral("1 %1 10 9.5 %2").arg(a.cokolada).arg(11.88 / 1.25),
            QStringLiteral("1 %1 2 10.01 %2").arg(a.secer).arg(12.51 / 1.25) }));
    // Lots already entered keep their line; the article without a tax
    // group comes in now.
    EXPECT_EQ(stock::dodajNaNabavnuCijenu(db(), draft()), 1);
    // Both chosen articles already have a line from the first fill, so a 10 % change adds nothing
    // and their rounded prices stay.
    EXPECT_EQ(stock::dodajUPostotku(db(), draft(), { a.cokolada, a.secer }, 10, true), 0);
    EXPECT_EQ(draftLines().size(), 3);
}

// The retail price rounded is the one the till charges, with the lot's
// retail margin: a price already in whole cents stays, and the new wholesale
// price with its margin and tax is in whole cents.
TEST_F(PriceChangeFifo, RoundingTheRetailPriceKeepsTheMarginTheTillAdds)
{
    const struct
    {
        // The wholesale price, the margin in percent, and the retail price to the cent with margin
        // and tax: 2.3 × 1.10 × 1.25 = 3.1625 gives 3.16.
        double cijena, marza, charged;
    } cases[] = {
        { 3.19, 25, 4.98 }, // 4,984375: rounded without the margin, the till would charge 4,99
        { 10.01, 0, 12.51 }, // 12,5125
        { 9.5, 20, 14.25 }, // already whole cents
        { 2.3, 10, 3.16 }, // 3,1625
    };
    int broj = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cijena);
        // Lots of earlier passes are still in stock and lots with a line are skipped, so the draft
        // must be emptied for the count below to hold.
        db().exec(QStringLiteral("DELETE FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO"));
        received(++broj, { { a.cokolada, 10, 1, c.cijena, c.marza } });
        // Each pass adds one lot and the fill takes them all, so pass 3 enters three lines. A
        // price already in whole cents gets its line too.
        ASSERT_EQ(stock::dodajZaokruzeniMpc(db(), draft()), broj);
        const double nova = db().scalar(QStringLiteral("SELECT NOVA_CIJENA FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO "
                                                       "WHERE BROJ_PRIMKE = ?"),
                                    { broj })
                                .toDouble();
        // Before any rounding the new price must already land on the cent: 4.98 / (1.25 × 1.25) =
        // 3.1872, which brings back 4.98.
        EXPECT_NEAR(core::maloprodajnaCijenaNezaokruzena(nova, c.marza, 25), c.charged, 1e-9);
        EXPECT_EQ(core::MaloprodajnaCijena(nova, c.marza, 25), c.charged);
    }
}

TEST_F(PriceChangeFifo, PercentageTakesTheChosenArticlesFromTheirBasePrice)
{
    received(1, { { a.cokolada, 10, 8, 9.5 }, { a.secer, 2, 1, 20 }, { a.dzem, 3, 1, 10 } });
    struct Case
    {
        QList<int> articles;
        double postotak;
        // Chooses the base of the percentage: the purchase price when true, the current wholesale
        // price when false.
        bool odNabavne;
        QStringList lines;
    };
    // The first case gives 8 × 1.10 = 8.8 from the purchase price, the second 20 × 0.95 = 19 from
    // the wholesale price. An empty choice means no article, not the whole stock.
    const Case cases[] = {
        { { a.cokolada }, 10, true, { QStringLiteral("1 %1 10 9.5 8.8").arg(a.cokolada) } },
        { { a.secer }, -5, false, { QStringLiteral("1 %1 2 20 19").arg(a.secer) } },
        { {}, 10, false, {} },
    };
    for (const Case &c : cases) {
        db().exec(QStringLiteral("DELETE FROM STAVKE_IZMJENA_CIJENA_PRIVREMENO"));
        stock::dodajUPostotku(db(), draft(), c.articles, c.postotak, c.odNabavne);
        EXPECT_EQ(draftLines(), c.lines);
        // The choice is kept as a mark on the articles, and marks of the previous call must be
        // cleared: the last case expects none although the one before it marked an article.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI WHERE IZABRAN <> 0")).toInt(),
            c.articles.size());
    }
}

TEST_F(PriceChangeFifo, ALineIsEnteredOncePerLot)
{
    received(1, { { a.cokolada, 10, 4, 5 } });
    stock::upisiStavkuIzmjene(db(), draft(), 1, a.cokolada, 5, 6);
    // Lot 1 already has its line, and lot 9 was never received.
    const std::pair<int, QString> refused[] = {
        { 1, QStringLiteral("Ova stavka je već upisana.") },
        { 9, QStringLiteral("Artikal nema zalihu po izabranoj primci.") },
    };
    for (const auto &[lot, message] : refused) {
        try {
            // Offers 7 where the existing line says 6, so the check after the loop also shows that
            // a refused entry does not overwrite the first price.
            stock::upisiStavkuIzmjene(db(), draft(), lot, a.cokolada, 5, 7);
            ADD_FAILURE() << "lot " << lot << " was taken";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), message);
        }
    }
    EXPECT_EQ(draftLines(), QStringList { QStringLiteral("1 %1 10 5 6").arg(a.cokolada) });
}

TEST_F(PriceChangeFifo, TheBookRowSumsEveryLinesChangeOfValue)
{
    received(1, { { a.cokolada, 10, 4, 5 }, { a.secer, 4, 2, 3 } });
    stock::upisiStavkuIzmjene(db(), draft(), 1, a.cokolada, 5, 6);
    stock::upisiStavkuIzmjene(db(), draft(), 1, a.secer, 3, 2.5);
    // The fixture's own receipt is in the balance already, so the change is measured as a
    // difference.
    const double before = stock::StanjeKnjigeVeleprodaje(db(), lotWarehouse, lotYear);

    // Another user took number 1 meanwhile.
    db().exec(QStringLiteral("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA) VALUES (?, ?, 1)"),
        { lotWarehouse, lotYear });
    // The number asked for is occupied, so the posting moves to the next free one instead of
    // failing, and the lines below are found under 2.
    EXPECT_EQ(post(1), 2);
    // One price rises and one falls: 10 × (6 − 5) + 4 × (2.5 − 3) = 10 − 2 = 8.
    EXPECT_DOUBLE_EQ(stock::StanjeKnjigeVeleprodaje(db(), lotWarehouse, lotYear), before + 8);
    EXPECT_EQ(test::priceChangeRows(db(), 2),
        QStringList({ QStringLiteral("1 %1 10 5 6").arg(a.cokolada), QStringLiteral("1 %1 4 3 2.5").arg(a.secer) }));
}

TEST_F(PriceChangeFifo, ALotThatChangedSinceItsLineRefusesThePosting)
{
    received(1, { { a.cokolada, 10, 4, 5 }, { a.secer, 4, 2, 3 } });
    struct Case
    {
        // Each statement has one placeholder, filled with the code of the second article.
        const char *change;
        const char *message;
    };
    // A quantity of 4 was entered, and both fewer and more pieces refuse the posting, as do
    // another price and a lot that is gone.
    const Case cases[] = {
        { "UPDATE NABAVE SET KOLICINA = 3 WHERE SIFRA_ARTIKLA = ?", "Količina artikla Šećer se promijenila." },
        { "UPDATE NABAVE SET KOLICINA = 5 WHERE SIFRA_ARTIKLA = ?", "Količina artikla Šećer se promijenila." },
        // The line holds the lot's own figure: a change past the 10th
        // decimal is goods that moved all the same.
        { "UPDATE NABAVE SET KOLICINA = 4.00000000001 WHERE SIFRA_ARTIKLA = ?",
            "Količina artikla Šećer se promijenila." },
        { "UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 3.01 WHERE SIFRA_ARTIKLA = ?", "Promijenjena je cijena artikla Šećer" },
        { "DELETE FROM NABAVE WHERE SIFRA_ARTIKLA = ?", "Napravljen je storno primke po kojoj je ušao artikal Šećer" },
    };
    for (const Case &c : cases) {
        db::Transaction undo(db());
        // The lines go in before the lot is altered; entered afterwards, they would take the
        // altered quantity and agree with it. This first line stays valid, so the snapshot also
        // proves that its lot is not repriced when the other line fails.
        stock::upisiStavkuIzmjene(db(), draft(), 1, a.cokolada, 5, 6);
        stock::upisiStavkuIzmjene(db(), draft(), 1, a.secer, 3, 2.5);
        db().exec(QString::fromUtf8(c.change), { a.secer });
        const QStringList before = everything();
        try {
            post();
            ADD_FAILURE() << c.change;
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
            // The message gives the reason and step() names the operation that was under way.
            EXPECT_EQ(e.step(), QStringLiteral("Greška kod knjiženja izmjene cijena"));
        }
        EXPECT_EQ(everything(), before) << c.change;
    }
}

TEST_F(PriceChangeFifo, OldPricesThatDifferBeyondTheTenthDecimalPass)
{
    received(1, { { a.cokolada, 10, 4, 5 } });
    // The old price is handed in by the caller, unlike the quantity, which is the lot's own
    // figure. A difference of 0.00000000001 therefore passes here, while the same difference in
    // quantity refuses the posting.
    stock::upisiStavkuIzmjene(db(), draft(), 1, a.cokolada, 5.00000000001, 6);
    EXPECT_EQ(post(), 1);
    EXPECT_DOUBLE_EQ(lotPrice(1, a.cokolada), 6);
}

TEST_F(PriceChangeFifo, DeletionIsRefusedWhileADocumentIsTiedToTheChangeOrTookItsGoodsLater)
{
    received(1, { { a.cokolada, 10, 4, 5 } });
    stock::upisiStavkuIzmjene(db(), draft(), 1, a.cokolada, 5, 6);
    const int broj = post();
    // The change's place in the trade book. The cases use rbr + 1 for a document made after it and
    // rbr − 1 for one made before.
    const int rbr = db().scalar(QStringLiteral("SELECT RBR_TK FROM IZMJENE_CIJENA")).toInt();
    const QString cannot = QStringLiteral("Ovu izmjenu cijena nemožete izbrisati jer ");
    struct Case
    {
        // Rows are written straight into the tables, so each case sets up only the link or the
        // book number that the deletion has to notice.
        QStringList statements;
        QString message; // empty: allowed
    };
    const Case cases[] = {
        { { QStringLiteral("UPDATE IZMJENE_CIJENA SET BROJ_PRIMKE = 1") },
            cannot + QStringLiteral("je vezana na postojeću primku broj 1") },
        { { QStringLiteral("UPDATE IZMJENE_CIJENA SET BROJ_RACUNA = 4") },
            cannot + QStringLiteral("je vezana na postojeći račun broj 4") },
        // A delivery note's levelling: only the note names the change.
        { { QStringLiteral("INSERT INTO OTPREMNICE (SKLADISTE, GODINA, BROJ_OTPREMNICE, IZMJENA_CIJENA) "
                           "VALUES (1, 2026, 3, %1)")
                  .arg(broj) },
            cannot + QStringLiteral("je vezana na postojeću otpremnicu broj 3") },
        { { QStringLiteral("INSERT INTO RASHODI (SKLADISTE, GODINA, BROJ_RASHODA, RBR_TK) VALUES (1, 2026, 1, %1)")
                  .arg(rbr + 1),
              QStringLiteral("INSERT INTO STAVKE_RASHODA (SKLADISTE, GODINA, BROJ_RASHODA, SIFRA_ARTIKLA, BROJ_PRIMKE) "
                             "VALUES (1, 2026, 1, %1, 1)")
                  .arg(a.cokolada) },
            cannot + QStringLiteral("su na artiklima iz izmjene cijena nakon njenog izdavanja rađeni rashodi.") },
        { { QStringLiteral("INSERT INTO INVENTURE (SKLADISTE, GODINA, BROJ_INVENTURE, RBR_TK) VALUES (1, 2026, 1, %1)")
                  .arg(rbr + 1),
              QStringLiteral("INSERT INTO STAVKE_INVENTURA (SKLADISTE, GODINA, BROJ_INVENTURE, SIFRA_ARTIKLA, "
                             "BROJ_PRIMKE) VALUES (1, 2026, 1, %1, 1)")
                  .arg(a.cokolada) },
            cannot + QStringLiteral("su na artiklima iz izmjene cijena nakon njenog izdavanja rađene inventure.") },
        // Every later document counts, not only the highest-numbered one:
        // invoice 9 came before the change, invoice 1 after it.
        { { QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", RBR_TK) "
                           "VALUES (1, 1, 2026, 9, %1)")
                  .arg(rbr - 1),
              QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                             "BROJ_PRIMKE) VALUES (1, 1, 2026, 9, 'ART', %1, 1)")
                  .arg(a.cokolada),
              QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", RBR_TK) "
                             "VALUES (1, 1, 2026, 1, %1)")
                  .arg(rbr + 1),
              QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                             "BROJ_PRIMKE) VALUES (1, 1, 2026, 1, 'ART', %1, 1)")
                  .arg(a.cokolada) },
            cannot + QStringLiteral("su na artiklima iz izmjene cijena nakon njenog izdavanja rađeni računi.") },
        // A write-off before the change took nothing of what it priced.
        { { QStringLiteral("INSERT INTO RASHODI (SKLADISTE, GODINA, BROJ_RASHODA, RBR_TK) VALUES (1, 2026, 1, %1)")
                  .arg(rbr - 1),
              QStringLiteral("INSERT INTO STAVKE_RASHODA (SKLADISTE, GODINA, BROJ_RASHODA, SIFRA_ARTIKLA, BROJ_PRIMKE) "
                             "VALUES (1, 2026, 1, %1, 1)")
                  .arg(a.cokolada) },
            {} },
    };
    for (const Case &c : cases) {
        db::Transaction undo(db());
        for (const QString &statement : c.statements)
            db().exec(statement);
        const QStringList before = everything();
        try {
            // With false here as well, the refusal has to come from the documents themselves.
            stock::ObrisiIzmjenuCijena(db(), lotWarehouse, lotYear, broj, false);
            // Reaching this line means the deletion went through, which is right only for the case
            // without a message; the lot must then be back at 5.
            EXPECT_TRUE(c.message.isEmpty()) << c.statements.first().toStdString();
            EXPECT_DOUBLE_EQ(lotPrice(1, a.cokolada), 5);
        } catch (const core::PostingError &e) {
            ADD_FAILURE() << e.message().toStdString();
        } catch (const Error &e) {
            // If the allowed case is refused, its empty expected message makes this comparison
            // fail.
            EXPECT_EQ(e.message(), c.message);
            EXPECT_EQ(everything(), before);
        }
    }
}

TEST_F(PriceChangeFifo, DeletionTakesBackOnlyWhatTheChangeAddedToALotThatGrewSince)
{
    received(1, { { a.cokolada, 10, 4, 5 } });
    stock::upisiStavkuIzmjene(db(), draft(), 1, a.cokolada, 5, 6);
    const int broj = post();
    // Ten more at 8 since: 10 × 6 + 10 × 8 = 140 in the lot.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 20, \"VELEPRODAJNA CIJENA\" = 7"));
    // The change added 10 × (6 − 5) = 10 to the value of the lot, and only that is taken off.
    // Putting the old price of 5 back would also wipe out what the later goods brought.
    stock::ObrisiIzmjenuCijena(db(), lotWarehouse, lotYear, broj, false);
    // 130 of value over 20 pieces gives 6.5.
    EXPECT_DOUBLE_EQ(lotPrice(1, a.cokolada), (140 - 10.0) / 20);
    EXPECT_FALSE(stock::postojiIzmjenaCijena(db(), lotWarehouse, lotYear, broj));
    EXPECT_TRUE(test::priceChangeRows(db(), broj).isEmpty());
}

TEST_P(PriceChangeByMethod, AnItemRepricedByHandKeepsItsSellingPriceButNotItsPurchasePrice)
{
    received(1, { { a.cokolada, 10, 4, 5 } });
    stock::upisiStavkuIzmjene(db(), draft(), lotOf(1), a.cokolada, 5, 6);
    post();
    // Builds the item's values by position: 10 pieces, the purchase price with its total, and at
    // the end the selling price with its total. With 4.2 and 5 the totals are 42 and 50.
    const auto item = [](double nabavna, double cijena) {
        return stock::ReceivingItemValues { 10, nabavna, 10 * nabavna, 0, 0, nabavna, 10 * nabavna, 0, 0, 0, 0, 0, 0,
            nabavna, 10 * nabavna, cijena, 10 * cijena };
    };
    try {
        // The note's own selling price is still 5, even though the lot now stands at 6, so 5.5
        // counts as a change and is refused.
        stock::IzmijeniStavkuPrimke(db(), lotWarehouse, lotYear, 1, a.cokolada, item(4, 5.5));
        ADD_FAILURE() << "the selling price changed";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(),
            QStringLiteral("Ovoj stavci nije moguće promijeniti prodajnu cijenu jer je nakon primke rađena izmjena "
                           "cijena artikla."));
    }
    // Passing the note's 5 leaves the selling price as it was, so the new purchase price is
    // accepted.
    stock::IzmijeniStavkuPrimke(db(), lotWarehouse, lotYear, 1, a.cokolada, item(4.2, 5));
    // The correction must not carry the note's 5 back into the lot, or the price change would be
    // lost.
    EXPECT_DOUBLE_EQ(lotPrice(lotOf(1), a.cokolada), 6);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
}

TEST_F(PriceChangeFifo, ReDatingChangesTheHeaderAloneAndProposesTheNextNumber)
{
    received(1, { { a.cokolada, 10, 4, 5 } });
    stock::upisiStavkuIzmjene(db(), draft(), 1, a.cokolada, 5, 6);
    const int broj = post();
    EXPECT_EQ(stock::NoviBrojIzmjeneCijena(db(), lotWarehouse, lotYear), broj + 1);
    stock::promijeniDatumIzmjeneCijena(db(), lotWarehouse, lotYear, broj, QDate(2026, 4, 1));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DATUM FROM IZMJENE_CIJENA")).toString(), QStringLiteral("2026-04-01"));
    // The book also holds the receiving note's row, so the type picks out the change's own, which
    // keeps the date it was posted with.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DATUM FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                         "WHERE TIP_DOKUMENTA = 'IZMJENA CIJENA'"))
                  .toString(),
        db::isoDate(datum));
}

// The line entry's list of notes with goods: each note once, lowest first,
// a note whose every lot is empty left out wherever it lies, a shortfall
// counted; lots of other warehouses and years, and those of other articles
// when one is asked, stay out.
TEST(PriceChangeLots, EachNoteWithGoodsIsListedOnceInOrder)
{
    test::TempCompany company;
    db::Database &db = company.db();
    const test::StockArticles a = test::addStockArticles(db, test::pdv);
    const struct
    {
        int skladiste, godina, broj, artikal;
        // A QVariant, so that a lot can be stored with NULL for its quantity as well as with zero.
        QVariant kolicina;
    } lots[] = {
        { lotWarehouse, lotYear, 0, a.cokolada, 0 },
        { lotWarehouse, lotYear, 2, a.cokolada, 0 },
        { lotWarehouse, lotYear, 2, a.secer, QVariant() },
        { lotWarehouse, lotYear, 3, a.secer, 4 },
        { lotWarehouse, lotYear, 3, a.cokolada, 5 },
        { lotWarehouse, lotYear, 5, a.cokolada, 0 },
        { lotWarehouse, lotYear, 5, a.secer, -2 },
        { lotWarehouse, lotYear, 7, a.secer, 0 },
        { lotWarehouse, lotYear, 9, a.cokolada, 1 },
        { lotWarehouse, lotYear, 11, a.secer, 0 },
        { lotWarehouse + 1, lotYear, 4, a.secer, 3 },
        { lotWarehouse, lotYear - 1, 6, a.secer, 3 },
        { lotWarehouse, lotYear + 1, 1, a.secer, 3 },
    };
    for (const auto &lot : lots)
        db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA) "
                               "VALUES (?, ?, ?, ?, ?)"),
            { lot.skladiste, lot.godina, lot.broj, lot.artikal, lot.kolicina });
    // The flag adds the condition on the article, so the values must then hold its code as a third
    // entry after warehouse and year.
    const auto notes = [&db](bool artikal, const QVariantList &values) {
        kit::PagedRows rows;
        rows.read(db, popisPrimkiSaZalihom(artikal, values));
        // The rows arrive in pages; without fetching until none are left, the check would see only
        // those loaded so far.
        while (rows.canFetchMore({}))
            rows.fetchMore({});
        QList<int> numbers;
        for (int row = 0; row < rows.rowCount(); ++row)
            numbers << rows.index(row, 0).data().toInt();
        return numbers;
    };
    EXPECT_EQ(notes(false, { lotWarehouse, lotYear }), (QList<int> { 3, 5, 9 }));
    // Note 9 drops out because it holds only the other article.
    EXPECT_EQ(notes(true, { lotWarehouse, lotYear, a.secer }), (QList<int> { 3, 5 }));
    // A warehouse without lots gives an empty list, not an error.
    EXPECT_EQ(notes(false, { lotWarehouse + 2, lotYear }), QList<int>());
}

} // namespace
