#include "core/postingerror.h"
#include "db/transaction.h"
#include "postednote.h"
#include "purchasing/receivingnotecancellation.h"
#include "purchasing/receivingnotechanges.h"
#include "purchasing/receivingnotedeletion.h"
#include "purchasing/receivingnotelines.h"
#include "sales/invoices/invoicecancellation.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "stock/pricechanges/pricechangelines.h"
#include "stock/pricechanges/pricechangeposting.h"
#include "support/receivingnotes.h"
#include "support/refusedwrites.h"
#include "support/shopcompany.h"
#include "support/stockpostings.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

// Deleting a posted receiving note and one of its items under each stock
// method: the lots, prices and trade book it leaves, worked out by hand;
// the refusals of a later use, a lot that is gone and an unknown method;
// and a failure at any write that leaves the note whole.
namespace velto::test::notedeletion {
namespace {

constexpr int multiuser = 41;

class NoteDeletion : public ::testing::TestWithParam<const QString *>
{
public:
    void SetUp() override
    {
        a = addStockArticles(db(), pdv);
        // Chocolate 10 at 4 (selling 6) and sugar 5 at 2 (3); then
        // chocolate 10 more at 5 (7) and jam 4 at 3 (5). Under "Zadnja
        // cijena" the second note reprices the chocolate on hand (10 from 6
        // to 7) by a price change of its own.
        postNote(db(), multiuser, 1, { { a.cokolada, 10, 4, 6 }, { a.secer, 5, 2, 3 } }, metoda());
        postNote(db(), multiuser, 2, { { a.cokolada, 10, 5, 7 }, { a.dzem, 4, 3, 5 } }, metoda());
    }

    db::Database &db() { return company.db(); }
    const QString &metoda() const { return *GetParam(); }
    bool fifo() const { return metoda() == stock::metodaFifo; }
    int lotOf(int broj) const { return fifo() ? broj : 0; }

    void remove(int broj)
    {
        db::Transaction transaction(db());
        purchasing::ObrisiPrimku(db(), lotWarehouse, lotYear, broj, true);
        transaction.commit();
    }

    // What the step was refused with; "deleted" when it was not.
    QString refusalOf(const std::function<void()> &step)
    {
        try {
            step();
        } catch (const Error &e) {
            return e.message();
        }
        return QStringLiteral("deleted");
    }

    QStringList stock()
    {
        return tableDump(db(),
            { QStringLiteral("PRIMKE"), QStringLiteral("STAVKE_PRIMKI"), QStringLiteral("NABAVE"),
                QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"), QStringLiteral("IZMJENE_CIJENA"),
                QStringLiteral("STAVKE_IZMJENA_CIJENA") });
    }

    int count(const QString &sql) { return db().scalar(sql).toInt(); }

    // A later document's article line on the article's lot, with its header
    // after every row of the book.
    void laterWriteOff(int artikal, int lot)
    {
        const int rbr = count(QStringLiteral("SELECT MAX(RBR) FROM TRGOVACKA_KNJIGA_VELEPRODAJE")) + 1;
        db().exec(QStringLiteral("INSERT INTO RASHODI (SKLADISTE, GODINA, BROJ_RASHODA, RBR_TK) VALUES (?, ?, 1, ?)"),
            { lotWarehouse, lotYear, rbr });
        db().exec(QStringLiteral("INSERT INTO STAVKE_RASHODA (SKLADISTE, GODINA, BROJ_RASHODA, SIFRA_ARTIKLA, "
                                 "BROJ_PRIMKE, KOLICINA) VALUES (?, ?, 1, ?, ?, 0)"),
            { lotWarehouse, lotYear, artikal, lot });
    }

    void laterInvoice(int artikal, int lot, double cijena)
    {
        const int rbr = count(QStringLiteral("SELECT MAX(RBR) FROM TRGOVACKA_KNJIGA_VELEPRODAJE")) + 1;
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", RBR_TK) "
                                 "VALUES (?, 1, ?, 1, ?)"),
            { lotWarehouse, lotYear, rbr });
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                 "BROJ_PRIMKE, KOLICINA, CIJENA_BEZ_RABATA) VALUES (?, 1, ?, 1, 'ART', ?, ?, 0, ?)"),
            { lotWarehouse, lotYear, artikal, lot, cijena });
    }

    TempCompany company;
    StockArticles a;
};

// Lot, quantity, purchase and selling price.
struct Lot
{
    int artikal;
    double kolicina, nabavna, prodajna;
};

void expectLots(db::Database &db, int lot, const QList<Lot> &lots)
{
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM NABAVE")).toInt(), lots.size());
    for (const Lot &l : lots) {
        SCOPED_TRACE(l.artikal);
        const std::optional<StockLot> found = stockLot(db, lot, l.artikal);
        ASSERT_TRUE(found);
        EXPECT_NEAR(found->kolicina, l.kolicina, 1e-9);
        EXPECT_NEAR(found->privremeno, l.kolicina, 1e-9);
        EXPECT_NEAR(found->nabavnaCijena, l.nabavna, 1e-9);
        EXPECT_NEAR(found->prodajnaCijena, l.prodajna, 1e-9);
    }
}

// After the second note the stock is the first note's alone under every
// method: chocolate 10 at 4 (6), sugar 5 at 2 (3), no jam; the book holds
// the first note's row, 10 × 6 + 5 × 3 = 75.
TEST_P(NoteDeletion, TheStockIsAsIfTheNoteWereNeverEntered)
{
    remove(2);
    expectLots(db(), lotOf(1), { { a.cokolada, 10, 4, 6 }, { a.secer, 5, 2, 3 } });
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PRIMKE")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 2")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM IZMJENE_CIJENA")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_IZMJENA_CIJENA")), 0);
    QSqlQuery book = db().exec(QStringLiteral("SELECT NABAVA_VRIJEDNOST, STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE"));
    ASSERT_TRUE(book.next());
    EXPECT_NEAR(book.value(0).toDouble(), 75, 1e-9);
    EXPECT_NEAR(book.value(1).toDouble(), 75, 1e-9);
    EXPECT_FALSE(book.next());
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
}

// A note of hundreds of thousands deleted off a lot that also holds a
// third: the quantity on hand and the free quantity lose the same decimal,
// though the engine's difference near a million is a last bit off it.
TEST_P(NoteDeletion, ALargeNoteLeavesTheFreeQuantityAtTheQuantityOnHand)
{
    postNote(db(), multiuser, 3, { { a.secer, 1.0 / 3, 2, 3 } }, metoda());
    postNote(db(), multiuser, 4, { { a.secer, 744565.178, 5.54, 8.31 } }, metoda());
    remove(4);
    const std::optional<StockLot> lot = stockLot(db(), lotOf(3), a.secer);
    ASSERT_TRUE(lot);
    EXPECT_EQ(lot->privremeno, lot->kolicina);
}

// One item of the second note: its chocolate leaves as the whole note's
// would, its jam and its book row's other value stay (4 × 5 = 20 of the
// row's 90).
TEST_P(NoteDeletion, AnItemTakesItsGoodsAndItsPriceChangeLine)
{
    db::Transaction transaction(db());
    purchasing::ObrisiStavkuPrimke(db(), lotWarehouse, lotYear, 2, a.cokolada, true);
    transaction.commit();
    if (fifo()) {
        EXPECT_FALSE(stockLot(db(), 2, a.cokolada));
    }
    const std::optional<StockLot> chocolate = stockLot(db(), lotOf(1), a.cokolada);
    ASSERT_TRUE(chocolate);
    EXPECT_NEAR(chocolate->kolicina, 10, 1e-9);
    EXPECT_NEAR(chocolate->nabavnaCijena, 4, 1e-9);
    EXPECT_NEAR(chocolate->prodajnaCijena, 6, 1e-9);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM STAVKE_IZMJENA_CIJENA")), 0);
    EXPECT_NEAR(db().scalar(QStringLiteral("SELECT NABAVA_VRIJEDNOST FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                           "WHERE TIP_DOKUMENTA = 'PRIMKA' AND BROJ_DOKUMENTA = 2"))
                    .toDouble(),
        20, 1e-9);
    EXPECT_NEAR(db().scalar(QStringLiteral("SELECT STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                           "ORDER BY RBR DESC LIMIT 1"))
                    .toDouble(),
        75 + 20, 1e-9);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
}

// A third note brought 10 more chocolates at 6 (selling 7) after the
// second: the second note's chocolate leaves the goods of the other two
// with their value, 10 × 6 + 10 × 7 = 130, whatever the price the lot had
// before the second note.
TEST_P(NoteDeletion, AnItemBeforeAnotherReceiptLeavesTheLotTheOthersValue)
{
    postNote(db(), multiuser, 3, { { a.cokolada, 10, 6, 7 } }, metoda());
    db::Transaction transaction(db());
    purchasing::ObrisiStavkuPrimke(db(), lotWarehouse, lotYear, 2, a.cokolada, true);
    transaction.commit();
    if (fifo()) {
        EXPECT_FALSE(stockLot(db(), 2, a.cokolada));
        EXPECT_NEAR(stockLot(db(), 3, a.cokolada)->prodajnaCijena, 7, 1e-9);
    } else {
        const StockLot lot = *stockLot(db(), 0, a.cokolada);
        EXPECT_NEAR(lot.kolicina, 20, 1e-9);
        EXPECT_NEAR(lot.nabavnaCijena, 5, 1e-9);
        EXPECT_NEAR(lot.prodajnaCijena, 6.5, 1e-9);
    }
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
}

// The first note's chocolate was typed at a retail margin of 30, the
// second's took the group's 25: with the second note's chocolate gone,
// the lot holds the first note's goods at the first note's margin again.
TEST_P(NoteDeletion, TheLotKeepsTheMarginOfTheGoodsLeft)
{
    db().exec(QStringLiteral("UPDATE STAVKE_PRIMKI SET MALOPRODAJNA_MARZA = 30 WHERE BROJ_PRIMKE = 1 AND SIFRA = ?"),
        { a.cokolada });
    if (fifo())
        db().exec(QStringLiteral("UPDATE NABAVE SET MALOPRODAJNA_MARZA = 30 WHERE BROJ_PRIMKE = 1 AND SIFRA_ARTIKLA = ?"),
            { a.cokolada });
    const struct
    {
        const char *what;
        std::function<void()> remove;
    } cases[] = {
        { "the item", [&] { purchasing::ObrisiStavkuPrimke(db(), lotWarehouse, lotYear, 2, a.cokolada, true); } },
        { "the whole note", [&] { purchasing::ObrisiPrimku(db(), lotWarehouse, lotYear, 2, true); } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        db::Transaction scratch(db());
        c.remove();
        const std::optional<StockLot> lot = stockLot(db(), lotOf(1), a.cokolada);
        ASSERT_TRUE(lot);
        EXPECT_DOUBLE_EQ(lot->marza, 30);
    }
}

// Each refusal says why and changes nothing.
TEST_P(NoteDeletion, RefusalsChangeNothing)
{
    const QString note = QStringLiteral("Ovu primku nemožete izbrisati jer ");
    const QString item = QStringLiteral("Ovaj artikal primke nemožete obrisati jer ");
    const bool last = metoda() == stock::metodaZadnjaCijena;
    const struct Case
    {
        const char *name;
        std::function<void(NoteDeletion &)> setup;
        QString noteRefusal;
        QString itemRefusal; // deleting the note's chocolate
    } cases[] = {
        { "a later invoice of the note's chocolate at the note's price",
            [](NoteDeletion &t) { t.laterInvoice(t.a.cokolada, t.lotOf(2), 7); },
            note + QStringLiteral("su iz njenih nabava već rađeni računi."),
            item + QStringLiteral("su na njemu već rađeni računi.") },
        // Under "Zadnja cijena" goods sold at another price than the one
        // the note set were not the note's.
        { "a later invoice of the note's chocolate at another price",
            [](NoteDeletion &t) { t.laterInvoice(t.a.cokolada, t.lotOf(2), 6.5); },
            note + QStringLiteral("su iz njenih nabava već rađeni računi."),
            last ? QStringLiteral("deleted") : item + QStringLiteral("su na njemu već rađeni računi.") },
        { "a later write-off of the note's jam", [](NoteDeletion &t) { t.laterWriteOff(t.a.dzem, t.lotOf(2)); },
            note + QStringLiteral("je iz njenih nabava već rađen rashod."), QStringLiteral("deleted") },
        { "the chocolate's lot gone",
            [](NoteDeletion &t) {
                t.db().exec(QStringLiteral("DELETE FROM NABAVE WHERE BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                    { t.lotOf(2), t.a.cokolada });
            },
            note + QStringLiteral("robe artikla Čokolada s nje više nema na zalihi."),
            item + QStringLiteral("ga više nema na skladištu.") },
        { "the chocolate's lot short of the note's goods",
            [](NoteDeletion &t) {
                t.db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 9.5 WHERE BROJ_PRIMKE = ? "
                                           "AND SIFRA_ARTIKLA = ?"),
                    { t.lotOf(2), t.a.cokolada });
            },
            note + QStringLiteral("bi količina artikla Čokolada pala ispod nule."),
            item + QStringLiteral("bi njegova količina na skladištu pala ispod nule.") },
        { "a note of no known stock method",
            [](NoteDeletion &t) { t.db().exec(QStringLiteral("UPDATE PRIMKE SET SkladisnaMetoda = ''")); },
            note + QStringLiteral("nije poznata skladišna metoda po kojoj je proknjižena."),
            item + QStringLiteral("nije poznata skladišna metoda po kojoj je primka proknjižena.") },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db::Transaction undone(db());
        c.setup(*this);
        const QStringList before = stock();
        EXPECT_EQ(refusalOf([&] { purchasing::ObrisiPrimku(db(), lotWarehouse, lotYear, 2, true); }), c.noteRefusal);
        EXPECT_EQ(stock(), before);
        // The item's deletion is its own: a refusal rolls back what it did.
        const QString itemRefusal
            = refusalOf([&] { purchasing::ObrisiStavkuPrimke(db(), lotWarehouse, lotYear, 2, a.cokolada); });
        EXPECT_EQ(itemRefusal, c.itemRefusal);
        if (itemRefusal != QStringLiteral("deleted")) {
            EXPECT_EQ(stock(), before);
        }
    }
}

// The first note cancelled after the second, under "Zadnja cijena" at the
// prices of the day: its storno took chocolate off the single lot at the
// price the second note set (7), and its sugar, so neither note can go:
// the second's price change would leave the storno's goods at a price the
// lot never had, the first's goods would come off twice. Under "FIFO" the
// storno took the first note's own lots.
TEST_P(NoteDeletion, AStornoAfterTheNoteHoldsItOnTheSingleLot)
{
    {
        db::Transaction transaction(db());
        purchasing::StornirajPrimku(db(), lotWarehouse, lotYear, 1, metoda(),
            metoda() == stock::metodaZadnjaCijena, true);
        transaction.commit();
    }
    const QString inMinus = QStringLiteral("Ovu primku nemožete izbrisati jer je iz njenih nabava već rađena primka "
                                           "u minus.");
    const QStringList before = stock();
    // Under "Zadnja cijena" the second note's price change holds the first
    // already.
    EXPECT_EQ(refusalOf([&] { remove(1); }).toStdString(),
        (metoda() == stock::metodaZadnjaCijena
                ? QStringLiteral("Ovu primku nemožete izbrisati jer je iz njenih nabava već rađena izmjena cijena.")
                : inMinus)
            .toStdString());
    if (fifo()) {
        EXPECT_EQ(refusalOf([&] { remove(2); }), QStringLiteral("deleted"));
        EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
        return;
    }
    EXPECT_EQ(refusalOf([&] { remove(2); }).toStdString(), inMinus.toStdString());
    EXPECT_EQ(stock(), before);
    EXPECT_EQ(
        refusalOf([&] { purchasing::ObrisiStavkuPrimke(db(), lotWarehouse, lotYear, 2, a.cokolada, true); })
            .toStdString(),
        "Ovaj artikal primke nemožete obrisati jer su na njemu već rađene primke u minus.");
    // The jam the storno did not touch still goes.
    EXPECT_EQ(refusalOf([&] { purchasing::ObrisiStavkuPrimke(db(), lotWarehouse, lotYear, 2, a.dzem, true); }),
        QStringLiteral("deleted"));
    EXPECT_NE(stock(), before);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
}

// A later invoice of the note's jam and a write-off of its chocolate:
// under "FIFO" the kinds are asked in their order for the whole note, so
// the invoice tells the refusal; on the single lot each article is asked
// in turn, and the chocolate, the note's first article, is the write-off's.
TEST_P(NoteDeletion, TheFirstUsedArticleTellsTheRefusalOnTheSingleLot)
{
    laterInvoice(a.dzem, lotOf(2), 5);
    laterWriteOff(a.cokolada, lotOf(2));
    const QStringList before = stock();
    EXPECT_EQ(refusalOf([&] { remove(2); }),
        fifo() ? QStringLiteral("Ovu primku nemožete izbrisati jer su iz njenih nabava već rađeni računi.")
               : QStringLiteral("Ovu primku nemožete izbrisati jer je iz njenih nabava već rađen rashod."));
    EXPECT_EQ(stock(), before);
}

// A later price change of the chocolate, typed by hand, holds the note;
// the note's own never does.
TEST_P(NoteDeletion, ALaterPriceChangeHoldsTheNote)
{
    const int lot = lotOf(2);
    const int draft = 77;
    stock::upisiStavkuIzmjene(db(), { lotWarehouse, lotYear, stock::NoviBrojIzmjeneCijena(db(), lotWarehouse, lotYear), draft },
        lot, a.cokolada, stockLot(db(), lot, a.cokolada)->prodajnaCijena, 8);
    stock::KnjiziIzmjenuCijena(db(), lotWarehouse, lotYear, 0, QDate(2026, 3, 20), draft, true);
    const QStringList before = stock();
    EXPECT_EQ(refusalOf([&] { remove(2); }),
        QStringLiteral("Ovu primku nemožete izbrisati jer je iz njenih nabava već rađena izmjena cijena."));
    // Under "Zadnja cijena" its old price, 7, is the price the note set.
    EXPECT_EQ(refusalOf([&] { purchasing::ObrisiStavkuPrimke(db(), lotWarehouse, lotYear, 2, a.cokolada); }),
        QStringLiteral("Ovaj artikal primke nemožete obrisati jer su na njemu već rađene izmjene cijena."));
    EXPECT_EQ(stock(), before);
}

// A failure at any write of the deletion leaves the note, its lots, its
// price change and the book as they were, inside the caller's transaction.
TEST_P(NoteDeletion, AFailureAtAnyWriteLeavesTheNoteWhole)
{
    // A row after the note's, whose balance the deletion rewrites.
    stock::DirektanUpis later;
    later.datum = QDate(lotYear, 12, 1);
    later.nabavaVrijednost = 5;
    stock::UpisiDirektnoUKnjigu(db(), stock::TrgovackaKnjiga::Veleprodaja, lotWarehouse, lotYear, later);
    const QStringList before = stock();
    const struct
    {
        const char *event;
        const char *table;
    } writes[] = {
        { "UPDATE", "NABAVE" },
        { "DELETE", "NABAVE" },
        { "DELETE", "STAVKE_PRIMKI" },
        { "UPDATE", "TRGOVACKA_KNJIGA_VELEPRODAJE" },
        { "DELETE", "TRGOVACKA_KNJIGA_VELEPRODAJE" },
        { "DELETE", "STAVKE_IZMJENA_CIJENA" },
        { "DELETE", "IZMJENE_CIJENA" },
        { "DELETE", "PRIMKE" },
    };
    int failed = 0;
    for (const auto &w : writes) {
        SCOPED_TRACE(std::string(w.event) + " " + w.table);
        const RefusedWrites refused(db(), QLatin1String(w.event), QLatin1String(w.table), QStringLiteral("1 = 1"),
            QStringLiteral("kvar"));
        db::Transaction caller(db());
        try {
            purchasing::ObrisiPrimku(db(), lotWarehouse, lotYear, 2, true);
        } catch (const Error &) {
            ++failed;
            EXPECT_EQ(stock(), before);
        }
    }
    // Under "FIFO" the note's lots go whole; under the other methods the
    // chocolate's lot is rewritten, under "Zadnja cijena" its price change
    // goes too.
    EXPECT_EQ(failed, fifo() ? 5 : metoda() == stock::metodaZadnjaCijena ? 8 : 6);
}

// Under "Prosječna cijena" 10 Čokolada received at 6 (selling 10), 2 sold
// at the till, then 5 received at 8 (selling 13) and the second note's
// item deleted, or its selling price changed to 14. A sale before the
// note, standing or cancelled since, took no goods of it and holds
// neither; one after it does. Worked out by hand: the lot keeps what the
// first note and the sale left, 8 at 10 (10 with the sale cancelled), or
// takes the new average, (8 × 10 + 5 × 14) / 13.
TEST(NoteItemAfterASale, OnlyASaleAfterTheNoteHoldsItsItem)
{
    using namespace shopcompany;
    enum class Sale { Before, BeforeCancelled, After };
    enum class Step { Delete, ChangeSellingPrice };
    const struct
    {
        const char *name;
        Sale sale;
        Step step;
        QString refusal; // empty: made
        double kolicina, prodajna;
    } cases[] = {
        { "deleted after a sale before it", Sale::Before, Step::Delete, {}, 8, 10 },
        { "deleted after a cancelled sale before it", Sale::BeforeCancelled, Step::Delete, {}, 10, 10 },
        { "deleted before a sale", Sale::After, Step::Delete,
            QStringLiteral("Ovaj artikal primke nemožete obrisati jer su na njemu već rađeni računi."), 13, 11 },
        { "repriced after a sale before it", Sale::Before, Step::ChangeSellingPrice, {}, 13, 150.0 / 13 },
        { "repriced before a sale", Sale::After, Step::ChangeSellingPrice,
            QStringLiteral("Ovu stavku nije moguće promijeniti jer već postoje računi sa tim artiklom."), 13, 11 },
    };
    const QDate day(2026, 3, 2);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempCompany company;
        db::Database &db = company.db();
        const Made made = make(db);
        const int cokolada = made.goods[0];
        const auto receive = [&](double kolicina, double nabavna, double prodajna) {
            return postReceivingNote(db, { store, year, day, made.dobavljac, QStringLiteral("Kraš d.d."),
                                             stock::metodaProsjecnaCijena, { { cokolada, kolicina, nabavna, prodajna } } });
        };
        const auto sell = [&] {
            TillSale till(db, { .skladiste = store, .godina = year, .skladisteZaliha = store, .datum = day,
                                  .metoda = stock::metodaProsjecnaCijena });
            ASSERT_EQ(till.enter(cokolada, 2).outcome, pos::EntryOutcome::Added);
            const int broj = till.post();
            if (c.sale != Sale::BeforeCancelled)
                return;
            sales::InvoiceCancellation storno;
            storno.racun = { store, db.scalar(QStringLiteral("SELECT IRA FROM RACUNI")).toInt(), year, broj, 0 };
            storno.datumStorna = day;
            storno.formatBrojeva = QStringLiteral("#,##0.00");
            sales::StornirajRacun(db, storno);
        };
        receive(10, 6, 10);
        if (c.sale != Sale::After)
            sell();
        const int second = receive(5, 8, 13);
        if (c.sale == Sale::After)
            sell();
        const QStringList before = tableDump(db,
            { QStringLiteral("NABAVE"), QStringLiteral("STAVKE_PRIMKI"), QStringLiteral("STAVKE_RACUNA"),
                QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE") });

        QString refusal;
        try {
            db::Transaction transaction(db);
            if (c.step == Step::Delete)
                purchasing::ObrisiStavkuPrimke(db, store, year, second, cokolada, false);
            else
                purchasing::changePostedLine(db, store, year, second, { cokolada, 5, 8, 40, 14, 70 }, false);
            transaction.commit();
        } catch (const Error &e) {
            refusal = e.message();
        }

        EXPECT_EQ(refusal.toStdString(), c.refusal.toStdString());
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(tableDump(db,
                          { QStringLiteral("NABAVE"), QStringLiteral("STAVKE_PRIMKI"), QStringLiteral("STAVKE_RACUNA"),
                              QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE") }),
                before);
        }
        const std::optional<StockLot> lot = stockLot(db, 0, cokolada);
        ASSERT_TRUE(lot);
        EXPECT_NEAR(lot->kolicina, c.kolicina, 1e-9);
        EXPECT_NEAR(lot->prodajnaCijena, c.prodajna, 1e-9);
        // The lot's value is the book's, and the cards agree with the lot.
        EXPECT_NEAR(db.scalar(QStringLiteral("SELECT STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                             "ORDER BY RBR DESC LIMIT 1"))
                        .toDouble(),
            lot->kolicina * lot->prodajnaCijena, 1e-6);
        EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db, true));
    }
}

INSTANTIATE_TEST_SUITE_P(Methods, NoteDeletion,
    ::testing::Values(&stock::metodaFifo, &stock::metodaProsjecnaCijena, &stock::metodaZadnjaCijena),
    [](const auto &info) { return info.index == 0 ? "Fifo" : info.index == 1 ? "Prosjecna" : "Zadnja"; });

} // namespace
} // namespace velto::test::notedeletion
