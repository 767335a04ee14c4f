/*
 * Cancels and deletes posted receiving notes in a temporary company, running every test once for
 * each of three stock methods. The tests start from two notes: the first brings chocolate and
 * sugar, the second more chocolate at higher prices. The helpers cancel and remove wrap the
 * purchasing calls in a transaction whose commit is skipped when a refusal is thrown. The tests
 * then read notes, lines, lots and book from the tables, and several end by checking that lots,
 * article cards and book still agree. Which lot holds the goods depends on the method, so lots are
 * looked up through lotOf.
 */
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/transaction.h"
#include "pos/lineentry.h"
#include "postednote.h"
#include "purchasing/receivingnotecancellation.h"
#include "purchasing/receivingnotedeletion.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/pricechanges/pricechangelines.h"
#include "stock/pricechanges/pricechangeposting.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

// Undoing a posted receiving note under each stock method: cancelling it
// by a negated copy (the copy's records, the lots and the book) and
// deleting it, and the refusals of both that leave nothing behind.
namespace velto::test {
namespace {

// Notes and price changes here are posted under this code; the till test takes the next one, so
// that its receipt lines stay apart.
constexpr int cancellationMultiuser = 31;

class ReceivingNoteCancellation : public ::testing::TestWithParam<const QString *>
{
protected:
    // A line reads article, quantity, purchase price, selling price. Afterwards there are 20
    // chocolate and 5 sugar. At selling price that is 60 + 70 + 15 = 145 under "FIFO"; under
    // "Zadnja cijena" all the chocolate is at 7, which makes 155, the extra 10 coming from the
    // second note's price change.
    void SetUp() override
    {
        a = addStockArticles(db(), pdv);
        post(1, {{a.cokolada, 10, 4, 6}, {a.secer, 5, 2, 3}});
        // Chocolate again, dearer: under "Zadnja cijena" its selling price
        // is now 7.
        post(2, {{a.cokolada, 10, 5, 7}});
    }

    db::Database &db() { return company.db(); }
    const QString &metoda() const { return *GetParam(); }

    void post(int broj, const QList<NoteLine> &lines)
    {
        postNote(db(), cancellationMultiuser, broj, lines, metoda());
    }

    // Returns the number of the cancelling note. With zadrziCijene false, the goods are taken out
    // at the prices of the note itself.
    int cancel(int broj, bool zadrziCijene = false)
    {
        db::Transaction transaction(db());
        const int storno = purchasing::StornirajPrimku(db(), lotWarehouse, lotYear, broj, metoda(), zadrziCijene, true);
        transaction.commit();
        return storno;
    }

    void remove(int broj)
    {
        db::Transaction transaction(db());
        purchasing::ObrisiPrimku(db(), lotWarehouse, lotYear, broj, true);
        transaction.commit();
    }

    // Under "FIFO" a note's goods lie in a lot with the note's own number. The other two methods
    // keep an article's goods in one lot under number 0, whichever note brought them.
    int lotOf(int broj) const { return metoda() == stock::metodaFifo ? broj : 0; }

    // An absent lot counts as 0, just like an emptied one; where the row itself must be missing,
    // the tests ask stockLot directly.
    double lotQuantity(int broj, int artikal)
    {
        const std::optional<StockLot> lot = stockLot(db(), lotOf(broj), artikal);
        return lot ? lot->kolicina : 0;
    }

    // The lots against the article cards, and the book's last balance
    // against the lots' value at selling price.
    void expectConsistent()
    {
        EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(db(), true));
        // The row with the highest RBR carries the current balance. After note 1 is cancelled
        // under "FIFO", 145 - 75 leaves 70 in the book, and the lots hold 10 chocolate at 7.
        const double book = db().scalar(QStringLiteral("SELECT STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                                       "WHERE SKLADISTE = ? AND GODINA = ? ORDER BY RBR DESC LIMIT 1"),
                                        {lotWarehouse, lotYear})
                                .toDouble();
        const double lots = db().scalar(QStringLiteral("SELECT COALESCE(SUM(KOLICINA * \"VELEPRODAJNA CIJENA\"), 0) "
                                                       "FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ?"),
                                        {lotWarehouse, lotYear})
                                .toDouble();
        EXPECT_NEAR(book, lots, 1e-6);
    }

    int count(const char *sql)
    {
        return db().scalar(QString::fromLatin1(sql)).toInt();
    }

    // The first note's header as posted, changed, and put back.
    QVariantList firstHeader()
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT %1 FROM PRIMKE WHERE \"BROJ PRIMKE\" = 1").arg(headerColumns));
        EXPECT_TRUE(q.next());
        QVariantList values;
        for (int i = 0; i < q.record().count(); ++i)
            values << q.value(i);
        return values;
    }
    void change(const char *assignment)
    {
        // The assignment goes into the SQL as written, which lets a case set a column to NULL.
        db().exec(QStringLiteral("UPDATE PRIMKE SET %1 WHERE \"BROJ PRIMKE\" = 1").arg(QLatin1String(assignment)));
    }
    void restore(const QVariantList &header)
    {
        QStringList assignments;
        // The values are bound by position, so they must come in the order of headerColumns, as
        // firstHeader returns them. Splitting works because no column name contains a comma
        // followed by a space.
        for (const QString &column : headerColumns.split(QStringLiteral(", ")))
            assignments << column + QStringLiteral(" = ?");
        db().exec(QStringLiteral("UPDATE PRIMKE SET %1 WHERE \"BROJ PRIMKE\" = 1").arg(assignments.join(u',')),
                  header);
    }
    // Holds the columns that the refusal cases change. A case that changes another column needs it
    // added here, or its change would carry over into the next case.
    static inline const QString headerColumns
        = QStringLiteral("DATUM, \"SIFRA DOBAVLJACA\", \"DATUM DOKUMENTA DOBAVLJACA\", SkladisnaMetoda, VALUTA, "
                         "DATUM_VALUTE, TIP_PRIMKE");

    // What a cancellation writes: notes, lines, book rows, lots and
    // multiuser codes.
    QList<int> footprint()
    {
        // Temporary lines and multiuser codes are counted too, so working rows left by a
        // cancellation that broke off would show as well as a half-written note.
        QList<int> rows;
        for (const char *sql : {"SELECT COUNT(*) FROM PRIMKE", "SELECT COUNT(*) FROM STAVKE_PRIMKI",
                                "SELECT COUNT(*) FROM STAVKE_PRIMKE_PRIVREMENO",
                                "SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE", "SELECT COUNT(*) FROM NABAVE",
                                "SELECT COUNT(*) FROM Multiuser"})
            rows << count(sql);
        return rows;
    }

    // GoogleTest builds a new fixture object for each test, so each one works on its own company
    // and no test depends on another's postings.
    TempCompany company;
    StockArticles a;
};

TEST_P(ReceivingNoteCancellation, PostsTheNoteInMinusUnderTheNextNumber)
{
    const int storno = cancel(1);
    EXPECT_EQ(storno, 3);

    QSqlQuery header = db().exec(QStringLiteral("SELECT DATUM, \"SIFRA DOBAVLJACA\", \"DOKUMENT DOBAVLJACA\", "
                                                "TIP_PRIMKE, SkladisnaMetoda, RBR_TK FROM PRIMKE "
                                                "WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = 3"),
                                 {lotWarehouse, lotYear});
    ASSERT_TRUE(header.next());
    EXPECT_EQ(header.value(0).toString(), QStringLiteral("2026-03-01"));
    EXPECT_EQ(header.value(1).toInt(), 1);
    EXPECT_EQ(header.value(2).toString(), QStringLiteral("Storno primke 1-R-1"));
    EXPECT_EQ(header.value(3).toInt(), 1);
    EXPECT_EQ(header.value(4).toString(), metoda());

    QSqlQuery lines = db().exec(QStringLiteral("SELECT SIFRA, KOLICINA, NABAVNA_VRIJEDNOST, VRIJEDNOST, CIJENA "
                                               "FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 3 ORDER BY RBR_STAVKE"));
    // Quantity and values change sign while the price stays positive: -10 × 4 = -40 and -10 × 6 =
    // -60. Chocolate goes out at the 6 of note 1, even where note 2 has since raised its price to
    // 7.
    const double expected[][5] = {{double(a.cokolada), -10, -40, -60, 6}, {double(a.secer), -5, -10, -15, 3}};
    for (const auto &line : expected) {
        ASSERT_TRUE(lines.next());
        for (int column = 0; column < 5; ++column)
            EXPECT_NEAR(lines.value(column).toDouble(), line[column], 1e-9) << column;
    }
    EXPECT_FALSE(lines.next());

    // The amount booked here is the value at selling price, 60 + 15 = 75; the purchase value of
    // the note would be 50.
    EXPECT_NEAR(db().scalar(QStringLiteral("SELECT NABAVA_VRIJEDNOST FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                           "WHERE TIP_DOKUMENTA = 'PRIMKA' AND BROJ_DOKUMENTA = 3"))
                    .toDouble(),
                -75, 1e-9);

    // The cancelled goods leave the cancelled note's own lot under "FIFO";
    // the note itself and the other note's goods stay.
    EXPECT_NEAR(lotQuantity(1, a.cokolada), metoda() == stock::metodaFifo ? 0 : 10, 1e-9);
    EXPECT_NEAR(lotQuantity(1, a.secer), 0, 1e-9);
    // The cancelling note opens no lot under its own number.
    EXPECT_FALSE(stockLot(db(), 3, a.cokolada));
    EXPECT_EQ(count("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 1"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM STAVKE_PRIMKE_PRIVREMENO"), 0);
    expectConsistent();

    // The cancellation cancelled again posts the goods in plus.
    EXPECT_EQ(cancel(3), 4);
    // Under "FIFO" the returned goods lie in a lot of the new note 4, not in lot 1 again.
    EXPECT_NEAR(lotQuantity(metoda() == stock::metodaFifo ? 4 : 0, a.secer), 5, 1e-9);
    expectConsistent();
}

// A note of another program's postings or of finished products is
// cancelled in its own type's series.
TEST_P(ReceivingNoteCancellation, NumbersTheCancellationInItsTypesSeries)
{
    db().exec(QStringLiteral("UPDATE PRIMKE SET TIP_PRIMKE = 2 WHERE \"BROJ PRIMKE\" = 2"));
    const int storno = cancel(2);
    // The cancelled note has type 2 but number 2, and that number does not count in the series of
    // its type, which begins here at 100001.
    EXPECT_EQ(storno, 100001);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT TIP_PRIMKE FROM PRIMKE WHERE \"BROJ PRIMKE\" = ?"), {storno}).toInt(),
              2);
    // The next purchase is 3: number 2 stays taken although its note now has type 2, and 100001
    // does not pull this series up.
    EXPECT_EQ(core::NoviBrojPrimke(db(), lotWarehouse, lotYear, 1), 3);
    expectConsistent();
}

TEST_P(ReceivingNoteCancellation, KeepingThePricesLeavesTheSellingPriceUnderLastPrice)
{
    cancel(1, true);
    // Only "Zadnja cijena" moves the selling price of the goods on hand;
    // with the prices kept it stays the second note's.
    if (metoda() == stock::metodaZadnjaCijena) {
        EXPECT_NEAR(stockLot(db(), 0, a.cokolada)->prodajnaCijena, 7, 1e-9);
        // The line is posted at the price now in force, -10 × 7 = -70, and not at the 6 of note 1.
        EXPECT_NEAR(db().scalar(QStringLiteral("SELECT VRIJEDNOST FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 3 "
                                               "AND SIFRA = ?"),
                                {a.cokolada})
                        .toDouble(),
                    -70, 1e-9);
    } else {
        // Under the other two methods, asking to keep the prices leaves the line at the note's own
        // 6.
        EXPECT_NEAR(db().scalar(QStringLiteral("SELECT CIJENA FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 3 AND SIFRA = ?"),
                                {a.cokolada})
                        .toDouble(),
                    6, 1e-9);
    }
    expectConsistent();
}

TEST_P(ReceivingNoteCancellation, RefusalsLeaveNothingBehind)
{
    const struct
    {
        const char *name;
        int broj;
        std::function<void()> before;
        QString message;
    } cases[] = {
        {"no such note", 9, [] {}, QStringLiteral("Ne postoji proknjižena primka broj 9")},
        {"a supplier no longer known", 1, [this] { change("\"SIFRA DOBAVLJACA\" = 999"); },
         QStringLiteral("Dobavljač primke (šifra 999) ne postoji.")},
        // Only the supplier and its document may be missing.
        {"no date", 1, [this] { change("DATUM = NULL"); }, QStringLiteral("Primka broj 1 nema datum.")},
        {"no document date", 1, [this] { change("\"DATUM DOKUMENTA DOBAVLJACA\" = NULL"); },
         QStringLiteral("Primka broj 1 nema datum dokumenta dobavljača.")},
        {"no stock method", 1, [this] { change("SkladisnaMetoda = NULL"); },
         QStringLiteral("Primka broj 1 nema skladišnu metodu.")},
        {"no currency", 1, [this] { change("VALUTA = NULL"); }, QStringLiteral("Primka broj 1 nema valutu.")},
        {"no rate date", 1, [this] { change("DATUM_VALUTE = NULL"); },
         QStringLiteral("Primka broj 1 nema datum tečaja.")},
        {"no type", 1, [this] { change("TIP_PRIMKE = NULL"); }, QStringLiteral("Primka broj 1 nema tip primke.")},
        // Only purchases, notes of other postings and finished products
        // have a series of numbers.
        {"a type without a series", 1, [this] { change("TIP_PRIMKE = 7"); },
         QStringLiteral("Tip primke 7 nije očekivan. Greška kod dodjele novog broja primke.")},
        {"type 0", 1, [this] { change("TIP_PRIMKE = 0"); },
         QStringLiteral("Tip primke 0 nije očekivan. Greška kod dodjele novog broja primke.")},
    };
    // Taken once for all cases: they change column values and no row counts, so the same figures
    // must hold after every refusal.
    const QList<int> before = footprint();
    const QVariantList header = firstHeader();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        try {
            cancel(c.broj);
            ADD_FAILURE() << "no refusal";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.message().toStdString(), c.message.toStdString());
        }
        EXPECT_EQ(footprint(), before);
        // Without this the next case would still carry the previous fault and might be refused for
        // the wrong reason.
        restore(header);
    }

    // Goods of the note already gone: under "FIFO" its lot no longer holds
    // them, whatever other notes hold.
    db().exec(QStringLiteral("UPDATE PRIMKE SET \"SIFRA DOBAVLJACA\" = 1"));
    // Leaves 4 of the 5 sugar, one fewer than the cancellation has to take back.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 4, KOLICINA_PRIVREMENO = 4 WHERE BROJ_PRIMKE = ? "
                             "AND SIFRA_ARTIKLA = ?"),
              {lotOf(1), a.secer});
    if (metoda() == stock::metodaFifo) {
        EXPECT_THROW(cancel(1), core::PostingError);
        EXPECT_EQ(count("SELECT COUNT(*) FROM PRIMKE"), 2);
        // The sugar is what falls short, but the chocolate on the same note must stay untouched
        // too: one line refused means that no line is cancelled.
        EXPECT_NEAR(lotQuantity(1, a.cokolada), 10, 1e-9);
    }
}

TEST_P(ReceivingNoteCancellation, GoodsRepricedByHandAfterTheNoteAreNotCancelledAtItsPrice)
{
    const stock::PriceChangeDraft draft{lotWarehouse, lotYear, 1, cancellationMultiuser};
    // Sugar goes from 3, its price on note 1, to 2.5. The draft line has to be written before the
    // price change is posted.
    stock::upisiStavkuIzmjene(db(), draft, lotOf(1), a.secer, 3, 2.5);
    stock::KnjiziIzmjenuCijena(db(), lotWarehouse, lotYear, 1, QDate(2026, 3, 9), cancellationMultiuser, true);
    // With the prices kept, the goods leave at 7 and 2.5. The book loses 70 + 12.5 and keeps 70,
    // the value of the remaining ten chocolate.
    if (metoda() == stock::metodaZadnjaCijena) {
        // Cancelled at the prices the goods have now.
        cancel(1, true);
        expectConsistent();
        return;
    }
    // At the note's price the sugar would take 15 out of the book, although five at 2.5 are worth
    // 12.5, so the cancellation is refused.
    try {
        cancel(1);
        ADD_FAILURE() << "no refusal";
    } catch (const core::PostingError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Primku nije moguće stornirati jer je nakon nje rađena izmjena cijena "
                                              "artikla Šećer."));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM PRIMKE"), 2);
    expectConsistent();
}

TEST_P(ReceivingNoteCancellation, DeletionLeavesTheStockAsIfTheNoteWereNeverEntered)
{
    // The second note made a price change under "Zadnja cijena" (the
    // first note's chocolate from 6 to 7): it goes with the note.
    remove(2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM IZMJENE_CIJENA"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM STAVKE_IZMJENA_CIJENA"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE TIP_DOKUMENTA = 'IZMJENA CIJENA'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 2"), 0);
    EXPECT_FALSE(stockLot(db(), 2, a.cokolada));
    EXPECT_NEAR(lotQuantity(1, a.cokolada), 10, 1e-9);
    // The selling price must be the first note's 6 again, also where both notes shared a lot and
    // the second one had changed it.
    EXPECT_NEAR(stockLot(db(), lotOf(1), a.cokolada)->prodajnaCijena, 6, 1e-9);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE BROJ_DOKUMENTA = 2"), 0);
    expectConsistent();

    remove(1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PRIMKE"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM STAVKE_PRIMKI"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE"), 0);
    // A lot row may remain after the deletion as long as its quantity is 0.
    EXPECT_EQ(count("SELECT COUNT(*) FROM NABAVE WHERE KOLICINA <> 0"), 0);
    expectConsistent();
}

TEST_P(ReceivingNoteCancellation, DeletionRefusalsChangeNothing)
{
    // Returns the refusal's message, or "deleted" if the note went, so that one comparison covers
    // both outcomes. An exception of another type passes through and fails the test.
    const auto refused = [this](int broj) {
        try {
            remove(broj);
        } catch (const purchasing::RefusedDeletion &e) {
            return e.message();
        }
        return QStringLiteral("deleted");
    };
    EXPECT_EQ(refused(9), QStringLiteral("Ne postoji proknjižena primka broj 9"));

    // A storno note under "FIFO" holds no lot of its own to give back: its
    // goods are not there to take.
    int notes = 2;
    if (metoda() == stock::metodaFifo) {
        const int storno = cancel(1);
        EXPECT_TRUE(refused(storno).startsWith(QStringLiteral("Ovu primku nemožete izbrisati jer robe artikla Čokolada s nje više "
                                                              "nema na zalihi.")));
        // The cancellation added a third note, and the refused deletion must leave it in place.
        EXPECT_EQ(count("SELECT COUNT(*) FROM PRIMKE"), ++notes);
    }

    // Goods of the second note already gone: its stock would fall below
    // zero.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 5, KOLICINA_PRIVREMENO = 5 WHERE BROJ_PRIMKE = ? "
                             "AND SIFRA_ARTIKLA = ?"),
              {lotOf(2), a.cokolada});
    // Note 2 brought 10 chocolate and 5 are left, so deleting it would end at -5. The lots were
    // changed directly, without the book, so expectConsistent would not hold from here on.
    EXPECT_EQ(refused(2), QStringLiteral("Ovu primku nemožete izbrisati jer bi količina artikla Čokolada pala ispod nule."));
    EXPECT_EQ(count("SELECT COUNT(*) FROM PRIMKE"), notes);
    EXPECT_NEAR(lotQuantity(2, a.cokolada), 5, 1e-9);

}

TEST_P(ReceivingNoteCancellation, TheTillCannotSellCancelledGoods)
{
    cancel(1);
    pos::TillReceipt receipt;
    receipt.skladiste = lotWarehouse;
    receipt.godina = lotYear;
    receipt.skladisteZaliha = lotWarehouse;
    receipt.multiuser = cancellationMultiuser + 1;
    receipt.brojRacuna = 1;
    receipt.datum = QDate(lotYear, 3, 2);
    receipt.kupac = 1; // the template's "Kupac u maloprodaji", whom the till starts with
    pos::TillSettings settings;
    settings.skladisnaMetoda = metoda();
    const auto sell = [&](int artikal, double kolicina) {
        return pos::UpisiStavkuRacuna(db(), receipt, settings, artikal, pos::anyLot, kolicina, 0).outcome;
    };

    // The sugar came on the cancelled note alone; of the chocolate only the
    // second note's ten are left.
    EXPECT_EQ(sell(a.secer, 1), pos::EntryOutcome::NotEnoughStock);
    EXPECT_EQ(sell(a.cokolada, 11), pos::EntryOutcome::NotEnoughStock);
    // Comes after the refused eleven on purpose: had that attempt set any stock aside, ten would
    // no longer be available.
    ASSERT_EQ(sell(a.cokolada, 10), pos::EntryOutcome::Added);
    // Under "FIFO" the line has to name lot 2, since lot 1 is empty after the cancellation;
    // otherwise it names the shared lot 0.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT BROJ_PRIMKE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"),
                          {receipt.multiuser})
                  .toInt(),
              lotOf(2));
}

// GoogleTest allows only letters, digits and underscores in these names, so "Zadnja cijena" with
// its space cannot serve as it stands. The suffix goes by position and must follow the order of
// the values; a fourth method would get "Zadnja" a second time unless it is given its own case.
INSTANTIATE_TEST_SUITE_P(Methods, ReceivingNoteCancellation,
    ::testing::Values(&stock::metodaFifo, &stock::metodaProsjecnaCijena, &stock::metodaZadnjaCijena),
    [](const auto &info) { return info.index == 0 ? "Fifo" : info.index == 1 ? "Prosjecna" : "Zadnja"; });

} // namespace
} // namespace velto::test
