/*
 * Checks how UcitajPrimkuUMeduskladisnicu puts the article lines of a posted receiving note onto a
 * transfer, priced from the stock lots. A new transfer collects them in a temporary table and only
 * holds the goods; a correction changes the posted lines, lots, target note and trade books at
 * once. Source notes are made either by the real posting steps, so that lots and article cards
 * agree, or by plain inserts when a test needs lots of its own. The fixture's accept() then makes
 * the call in a transaction, and the stored rows are read back as text and compared with expected
 * text. Refusals must leave the tables as they were.
 */
#include "db/error.h"
#include "db/transaction.h"
#include "db/values.h"
#include "stock/engine/receivingnoterecords.h"
#include "stock/engine/stocklots.h"
#include "stock/engine/tradebook.h"
#include "stock/transfers/transferfromreceivingnote.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace {

constexpr int shopWarehouse = 2; // the target warehouse
// Lines of a new transfer are stored under this code in Multiuser_sifra. It differs from the code
// of the source notes, so the two kinds of temporary rows cannot be taken for one another.
constexpr int transferOwner = 9;
constexpr int sourceNoteOwner = 7; // the code the test notes are written under
constexpr int pickedTransfer = 4;
// The same number goes into the transfer's BROJ_ODREDISNE_PRIMKE and onto the note in the shop,
// which is what ties the two documents together.
constexpr int shopNote = 100001;
const QDate noteDate(2026, 3, 5);

const QString stockMethods[] = { stock::metodaFifo, stock::metodaProsjecnaCijena, stock::metodaZadnjaCijena };

// A company with warehouse 1 (the source), a shop and three articles; the
// receiving notes of the source are posted as the posting does it, so that
// the lots and the article cards agree.
class TransferFromNote : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a = test::addStockArticles(db(), test::pdv);
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Dućan')"), { shopWarehouse });
    }

    db::Database &db() { return company.db(); }

    // Runs the posting steps of a purchase note: temporary lines, header, trade-book row, note
    // lines, then lots. The steps after the header find their lines by sourceNoteOwner, so the
    // temporary rows have to be there first.
    void post(const QString &metoda, int broj, const QList<test::NoteLine> &lines)
    {
        db::Transaction transaction(db());
        test::addTemporaryLines(db(), sourceNoteOwner, broj, lines);
        writeHeader(lotWarehouse, broj, metoda, stock::PrimkaNabave);
        stock::KnjiziPrimkuUKnjiguVeleprodaje(
            db(), lotWarehouse, lotYear, broj, noteDate, QStringLiteral("Kraš"), sourceNoteOwner);
        stock::KnjiziStavkePrimke(db(), broj, sourceNoteOwner);
        stock::KnjiziNabave(db(), sourceNoteOwner, noteDate, lotYear, metoda);
        // Tests post several notes under the same code. Without this delete the lines of the first
        // note would still be lying there when the second is posted.
        db().exec(
            QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), { sourceNoteOwner });
        transaction.commit();
    }

    // Serves notes of both warehouses; tip tells a purchase from a note made by a transfer. The
    // method is stored with the note, and it later decides which lot a line is taken from.
    int writeHeader(int skladiste, int broj, const QString &metoda, int tip)
    {
        stock::ReceivingNoteHeader h;
        h.skladiste = skladiste;
        h.godina = lotYear;
        h.brojPrimke = broj;
        h.datum = noteDate;
        h.skladisnaMetoda = metoda;
        h.datumValute = noteDate;
        h.tipPrimke = tip;
        return stock::KnjiziZaglavljePrimke(db(), h);
    }

    // A note written straight into its tables (no lots), for lots the test
    // puts itself; they leave the cards behind, so the check is off.
    void writeNote(const QString &metoda, int broj, const QList<std::pair<int, double>> &articles)
    {
        // Stays off for the rest of the test, since accept() passes the flag on. The next test
        // gets a new fixture, with the check on again.
        checkLots = false;
        writeHeader(lotWarehouse, broj, metoda, stock::PrimkaNabave);
        // The note lines get the price 1 for both purchase and sale. Tests that expect 2 and 3, or
        // 5 and 6, thereby show that the prices come from the lot and not from the note.
        for (const auto &[artikal, kolicina] : articles)
            db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                     "KOLICINA, NABAVNA_CIJENA, CIJENA) VALUES (?, ?, ?, 'ART', ?, ?, 1, 1)"),
                { lotWarehouse, lotYear, broj, artikal, kolicina });
    }

    // Starts the lot with its whole quantity free, KOLICINA_PRIVREMENO being equal to KOLICINA.
    // The retail margin is fixed at 15, which is why lines expected from such lots end with 15.
    // Pass 0 as broj for the lot that the notes share under the average or last price.
    void putLot(int broj, int artikal, double kolicina, double nabavna, double prodajna)
    {
        db().exec(
            QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                           "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 15)"),
            { lotWarehouse, lotYear, broj, artikal, kolicina, kolicina, nabavna, prodajna });
    }

    // A transfer posted into the shop with nothing on it yet: its header and
    // trade-book row in the source, its receiving note and row in the shop.
    void postEmptyTransfer(const QString &metoda)
    {
        // The row is appended before the transfer's header is written because the header keeps the
        // returned number in RBR_TK.
        const int rbr = stock::appendWholesaleRow(db(),
            { lotWarehouse, lotYear, QStringLiteral("MEĐUSKLADIŠNICA"), pickedTransfer, noteDate,
                QStringLiteral("MEĐUSKLADIŠNICA 4 Dućan") });
        db().exec(
            QStringLiteral("INSERT INTO MEDUSKLADISNICE (SKLADISTE, GODINA, BROJ_MEDUSKLADISNICE, "
                           "ODREDISNO_SKLADISTE, BROJ_ODREDISNE_PRIMKE, DATUM, RBR_TK) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { lotWarehouse, lotYear, pickedTransfer, shopWarehouse, shopNote, db::isoDate(noteDate), rbr });
        writeHeader(shopWarehouse, shopNote, metoda, stock::PrimkaMeduskladisnice);
        // The row starts without a value. A correction has to bring it up to the worth of the
        // goods, as the test of the books checks.
        stock::appendWholesaleRow(db(),
            { shopWarehouse, lotYear, QStringLiteral("PRIMKA"), shopNote, noteDate, QStringLiteral("PRIMKA 100001 ") });
    }

    // Returns the messages about lines that were skipped. The metoda argument does not pick the
    // source lot: tests leave it at FIFO for notes posted under other methods and still expect lot
    // 0. When the call throws, commit() is not reached, and the tests of refusals count on nothing
    // having been kept.
    QStringList accept(int broj, bool ispravak = false, const QString &metoda = stock::metodaFifo)
    {
        stock::TransferTarget t;
        t.skladiste = lotWarehouse;
        t.godina = lotYear;
        t.brojMeduskladisnice = pickedTransfer;
        t.ispravak = ispravak;
        t.multiuser = transferOwner;
        db::Transaction transaction(db());
        const QStringList shortStock = stock::UcitajPrimkuUMeduskladisnicu(db(), t, broj, metoda, checkLots);
        transaction.commit();
        return shortStock;
    }

    // The transfer's lines, one text each: "article lot q NC NV C V OC OV
    // margin rbr", rbr "-" when empty.
    QStringList transferLines(const char *table)
    {
        // The table name is put into the text because SQL parameters can stand only for values.
        // Sorting by article makes the result independent of the order in which lines were
        // written. Rows of all users are read, so a test that cares about the owner has to ask for
        // it separately.
        QSqlQuery q = db().exec(QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, "
                                               "NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, ODREDISNA_CIJENA, "
                                               "ODREDISNA_VRIJEDNOST, MALOPRODAJNA_MARZA, RBR_STAVKE FROM %1 "
                                               "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_MEDUSKLADISNICE = ? "
                                               "ORDER BY SIFRA_ARTIKLA")
                                    .arg(QLatin1String(table)),
            { lotWarehouse, lotYear, pickedTransfer });
        QStringList rows;
        while (q.next()) {
            QStringList values;
            // QString::number keeps six significant digits, so 0.1 + 0.2 and 0.3 both read "0.3"
            // and rounding in the last bits does not fail a comparison.
            for (int c = 0; c < 10; ++c)
                values << QString::number(q.value(c).toDouble());
            values << (q.value(10).isNull() ? QStringLiteral("-") : q.value(10).toString());
            rows << values.join(u' ');
        }
        return rows;
    }
    QStringList newLines() { return transferLines("STAVKE_MEDUSKLADISNICA_PRIVREMENO"); }

    // KOLICINA is what lies in the warehouse, KOLICINA_PRIVREMENO what is still free to take. The
    // column name is set into the SQL text, so pass only literals.
    double lotQuantity(int skladiste, int broj, int artikal, const char *column = "KOLICINA")
    {
        return db()
            .scalar(QStringLiteral("SELECT %1 FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                   "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?")
                        .arg(QLatin1String(column)),
                { skladiste, lotYear, broj, artikal })
            .toDouble();
    }

    // Builds the text transferLines() gives for a line whose target price equals the source's sale
    // price. For example, article 2 from lot 1 with q 4, nc 1.5, vpc 2.25 and margin 10 gives "2 1
    // 4 1.5 6 2.25 9 2.25 9 10 -". The closing "-" expects a line without an ordinal number.
    QString line(int artikal, int lot, double q, double nc, double vpc, double marza)
    {
        return QStringList { QString::number(artikal), QString::number(lot), QString::number(q), QString::number(nc),
            QString::number(nc * q), QString::number(vpc), QString::number(vpc * q), QString::number(vpc),
            QString::number(vpc * q), QString::number(marza), QStringLiteral("-") }
            .join(u' ');
    }

    test::TempCompany company;
    test::StockArticles a;
    bool checkLots = true; // the lots against the cards before the commit
};

// The same under each stock method a note may be posted under.
class TransferFromNoteByMethod : public TransferFromNote, public ::testing::WithParamInterface<QString>
{
};

// Each TEST_P of this suite runs once per entry of stockMethods, with the method as its parameter.
INSTANTIATE_TEST_SUITE_P(Methods, TransferFromNoteByMethod, ::testing::ValuesIn(stockMethods));

TEST_P(TransferFromNoteByMethod, NewTransferTakesEveryArticleLineAtItsLotsPrices)
{
    const QString metoda = GetParam();
    post(metoda, 1, { { a.cokolada, 10, 2, 3, 20 }, { a.secer, 4, 1.5, 2.25, 10 } });
    // Packaging of the note stays behind.
    db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                             "KOLICINA) VALUES (?, ?, 1, 'AMB', ?, 10)"),
        { lotWarehouse, lotYear, a.dzem });
    // FIFO keeps a lot per note, numbered like the note; under the other two methods the goods lie
    // in the shared lot 0.
    const int lot = metoda == stock::metodaFifo ? 1 : 0;

    EXPECT_TRUE(accept(1).isEmpty());

    EXPECT_EQ(newLines(), QStringList({ line(a.cokolada, lot, 10, 2, 3, 20), line(a.secer, lot, 4, 1.5, 2.25, 10) }));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO "
                                         "WHERE Multiuser_sifra = ?"),
                      { transferOwner })
                  .toInt(),
        2);
    // The goods stay on hand, held for the transfer.
    EXPECT_EQ(lotQuantity(lotWarehouse, lot, a.cokolada), 10);
    // All 10 were free and the transfer takes all 10, so nothing is left for another document
    // although the goods have not moved yet.
    EXPECT_EQ(lotQuantity(lotWarehouse, lot, a.cokolada, "KOLICINA_PRIVREMENO"), 0);
}

TEST_F(TransferFromNote, TheMethodRecordedOnTheNoteChoosesTheLot)
{
    // Each note's article has its own lot and a lot 0, at other prices.
    const struct
    {
        const char *metoda;
        int note;
        int expectedLot;
    } cases[] = {
        { "FIFO", 1, 1 },
        { "Prosječna cijena", 2, 0 },
        { "Zadnja cijena", 3, 0 },
        { "", 4, 0 },
    };
    // Each case creates its own article, so its lot 0 holds no goods of the other cases. Of the
    // four, only FIFO expects the lot that bears the note's number.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.metoda);
        const int artikal = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A, GRUPA_P) "
                                                           "VALUES (?, ?, ?)"),
            { QStringLiteral("Artikal %1").arg(c.note), a.grupa, test::pdv }));
        writeNote(QString::fromUtf8(c.metoda), c.note, { { artikal, 4 } });
        putLot(c.note, artikal, 4, 2, 3);
        putLot(0, artikal, 4, 5, 6);
        // newLines() does not tell notes apart, so the line of the previous case has to go before
        // this one is compared.
        db().exec(QStringLiteral("DELETE FROM STAVKE_MEDUSKLADISNICA_PRIVREMENO"));

        EXPECT_TRUE(accept(c.note).isEmpty());

        // The prices give the lot away: lot 0 was put in at 5 and 6, the note's own lot at 2 and
        // 3. In both the sale price is one above the purchase price, hence nc + 1.
        const double nc = c.expectedLot == 0 ? 5 : 2;
        EXPECT_EQ(newLines(), QStringList({ line(artikal, c.expectedLot, 4, nc, nc + 1, 15) }));
    }
}

TEST_F(TransferFromNote, ALineItsLotCannotGiveWhollyIsSkippedWithAMessage)
{
    const int med = int(db().insert(
        QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A, GRUPA_P) VALUES ('Med', ?, ?)"), { a.grupa, test::pdv }));
    // The comparison needs a tolerance, and these quantities bound it. In doubles 0.1 + 0.2
    // exceeds 0.3 by about 5.6e-17 and must pass, while šećer lacks 0.0001 of its 5 and must be
    // skipped.
    writeNote(stock::metodaFifo, 1, { { a.cokolada, 5 }, { a.secer, 5 }, { a.dzem, 5 }, { med, 0.1 + 0.2 } });
    putLot(1, a.cokolada, 5, 2, 3); // exactly enough
    putLot(1, a.secer, 4.9999, 2, 3); // a little short
    putLot(1, med, 0.3, 2, 3); // as much, but for the last bit of a double
    // Džem has no lot left at all.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA_PRIVREMENO = 0"));

    // The two lines that can be given are still taken; a short line costs only itself, unlike a
    // repeated lot, which refuses the whole note.
    const QStringList messages = accept(1);

    EXPECT_EQ(messages,
        QStringList({ stock::nedovoljnaKolicinaMessage(QStringLiteral("Šećer")),
            stock::nedovoljnaKolicinaMessage(QStringLiteral("Džem")) }));
    // The wording is spelled out once here, since the other checks build it with the same function
    // as the code under test. value(0) gives an empty string on an empty list, so a failure above
    // does not end in a crash.
    EXPECT_EQ(messages.value(0),
        QStringLiteral("Artikal Šećer nema dovoljnu količinu na skladištu i neće biti upisan u međuskladišnicu."));
    // The free quantity plays no part.
    EXPECT_EQ(newLines(), QStringList({ line(a.cokolada, 1, 5, 2, 3, 15), line(med, 1, 0.1 + 0.2, 2, 3, 15) }));
}

TEST_F(TransferFromNote, SkippedLinesAreToldInTheNotesOrderUnnumberedFirst)
{
    // A note that a transfer filled: its own lines are numbered, the one a
    // transfer brought has no number.
    writeNote(stock::metodaFifo, 1, { { a.cokolada, 5 }, { a.secer, 5 }, { a.dzem, 5 } });
    // Džem becomes 1 and šećer 2, the reverse of the order in which they were inserted, while
    // čokolada is left out by the WHERE and keeps its empty number.
    db().exec(QStringLiteral("UPDATE STAVKE_PRIMKI SET RBR_STAVKE = CASE WHEN SIFRA = ? THEN 1 ELSE 2 END "
                             "WHERE SIFRA <> ?"),
        { a.dzem, a.cokolada });

    // No lots were put in, so all three lines are short and the messages reveal the order in which
    // the note was read.
    EXPECT_EQ(accept(1),
        QStringList({ stock::nedovoljnaKolicinaMessage(QStringLiteral("Čokolada")),
            stock::nedovoljnaKolicinaMessage(QStringLiteral("Džem")),
            stock::nedovoljnaKolicinaMessage(QStringLiteral("Šećer")) }));
}

TEST_F(TransferFromNote, ANoteWithoutArticlesAddsNothingAndAMissingOneIsRefused)
{
    writeHeader(lotWarehouse, 1, stock::metodaFifo, stock::PrimkaNabave);
    db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA) "
                             "VALUES (?, ?, 1, 'AMB', ?, 3)"),
        { lotWarehouse, lotYear, a.dzem });

    // A note with packaging only is valid: no message, no line and no error. That differs from
    // note 2 below, which has no header at all.
    EXPECT_TRUE(accept(1).isEmpty());
    EXPECT_TRUE(newLines().isEmpty());

    try {
        // An error is expected here rather than a returned message, because a note that cannot be
        // found leaves no line to skip.
        accept(2);
        ADD_FAILURE() << "a note that is not posted was taken";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ne postoji proknjižena primka broj 2"));
    }
}

TEST_F(TransferFromNote, ALotAlreadyOnTheTransferRefusesTheWholeNote)
{
    // Under the average every note's goods are the one lot 0.
    post(stock::metodaProsjecnaCijena, 1, { { a.cokolada, 10, 2, 3 } });
    // Šećer comes first and is not on the transfer yet; čokolada comes second and is, by way of
    // lot 0. So the refusal strikes after a line that could have been taken.
    post(stock::metodaProsjecnaCijena, 2, { { a.secer, 4, 1, 2 }, { a.cokolada, 1, 2, 3 } });
    accept(1);
    const QStringList once = newLines();

    for (int note : { 1, 2 }) {
        SCOPED_TRACE(note);
        try {
            accept(note);
            ADD_FAILURE() << "the lot went onto the transfer twice";
        } catch (const Error &e) {
            // For note 1 the very same lines come again; for note 2 only the lot is shared. Both
            // end in the same message, so the clash is one of article and lot, not of the note.
            EXPECT_EQ(e.message(), QStringLiteral("Ova stavka je već upisana."));
        }
        EXPECT_EQ(newLines(), once) << "šećer of note 2 came before the refused line";
    }

    // Another user's transfer of the same number is apart.
    db().exec(
        QStringLiteral("UPDATE STAVKE_MEDUSKLADISNICA_PRIVREMENO SET Multiuser_sifra = ?"), { transferOwner + 1 });
    // The stored line now belongs to code 10 while accept() writes under 9. Note 2, refused a
    // moment ago, therefore goes through with čokolada from the same lot.
    EXPECT_NO_THROW(accept(2));
}

// A warehouse's wholesale book: "RBR TIP NABAVA STANJE" per row.
QStringList wholesaleRowsOf(db::Database &db, int skladiste)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT RBR, TIP_DOKUMENTA, NABAVA_VRIJEDNOST, STANJE_ROBE "
                                         "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? "
                                         "ORDER BY RBR"),
        { skladiste, lotYear });
    QStringList rows;
    // The numbers go through arg(double) here and in the expected texts alike, so whole values
    // read without decimals, as in "1 PRIMKA 40 40".
    while (q.next())
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(q.value(0).toInt())
                    .arg(q.value(1).toString())
                    .arg(q.value(2).toDouble())
                    .arg(q.value(3).toDouble());
    return rows;
}

// Under "Zadnja cijena" the target stock may make a price change of its own,
// which the tests of the stock lots cover.
class CorrectedTransfer : public TransferFromNote, public ::testing::WithParamInterface<QString>
{
};

INSTANTIATE_TEST_SUITE_P(
    Methods, CorrectedTransfer, ::testing::Values(stock::metodaFifo, stock::metodaProsjecnaCijena));

TEST_P(CorrectedTransfer, MovesTheGoodsAtOnceAndKeepsLotsCardsAndBooksAgreeing)
{
    const QString metoda = GetParam();
    // Under the average the second note's goods join the first's at an
    // averaged price, which the transfer takes.
    post(metoda, 1, { { a.cokolada, 10, 2, 4 } });
    // Džem is bought at 0 on purpose, to reach the margin calculation where there is no purchase
    // price to divide by.
    post(metoda, 2, { { a.cokolada, 10, 3, 5 }, { a.dzem, 2, 0, 5 } });
    postEmptyTransfer(metoda);
    const bool fifo = metoda == stock::metodaFifo;
    const int lot = fifo ? 2 : 0;
    // The averages come from 10 pieces of each note: (10 * 2 + 10 * 3) / 20 = 2.5 for the purchase
    // price and (10 * 4 + 10 * 5) / 20 = 4.5 for the sale price. FIFO takes the second note's own
    // 3 and 5.
    const double nc = fifo ? 3 : 2.5;
    const double vpc = fifo ? 5 : 4.5;

    // With the check of the lots against the cards on.
    EXPECT_TRUE(accept(2, true, metoda).isEmpty());

    EXPECT_EQ(transferLines("STAVKE_MEDUSKLADISNICA"),
        QStringList({ line(a.cokolada, lot, 10, nc, vpc, 20), line(a.dzem, lot, 2, 0, 5, 20) }));
    // A correction writes into the posted table directly, so nothing may be left waiting in the
    // temporary one.
    EXPECT_TRUE(newLines().isEmpty());
    // FIFO empties lot 2, which held just the 10 pieces; the shared lot 0 held 20 and keeps 10.
    // Unlike with a new transfer, the quantity on hand falls together with the free one.
    EXPECT_NEAR(lotQuantity(lotWarehouse, lot, a.cokolada), fifo ? 0 : 10, 1e-9);
    EXPECT_NEAR(lotQuantity(lotWarehouse, lot, a.cokolada, "KOLICINA_PRIVREMENO"), fifo ? 0 : 10, 1e-9);

    QSqlQuery noteLine = db().exec(QStringLiteral("SELECT KOLICINA, FAKTURNA_CIJENA, NETTO_FAKTURNA_VRIJEDNOST, "
                                                  "NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST, \"RUC_%\", RUC_IZNOS, "
                                                  "MALOPRODAJNA_MARZA, RBR_STAVKE FROM STAVKE_PRIMKI "
                                                  "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
                                                  "AND TIP_STAVKE = 'ART' ORDER BY SIFRA"),
        { shopWarehouse, lotYear, shopNote });
    ASSERT_TRUE(noteLine.next());
    EXPECT_EQ(noteLine.value(0).toDouble(), 10);
    EXPECT_NEAR(noteLine.value(1).toDouble(), nc, 1e-9);
    EXPECT_NEAR(noteLine.value(2).toDouble(), 10 * nc, 1e-9);
    EXPECT_NEAR(noteLine.value(3).toDouble(), 10 * nc, 1e-9);
    EXPECT_NEAR(noteLine.value(5).toDouble(), 10 * vpc, 1e-9);
    // The margin is reckoned on the purchase price: 100 * (5 / 3 - 1), about 66.67, under FIFO and
    // 100 * (4.5 / 2.5 - 1) = 80 under the average. The amount on the next line is 20 in both
    // cases.
    EXPECT_NEAR(noteLine.value(6).toDouble(), 100 * (vpc / nc - 1), 1e-9);
    EXPECT_NEAR(noteLine.value(7).toDouble(), 10 * (vpc - nc), 1e-9);
    // Lines brought by a transfer stay without an ordinal number, which is why such lines come
    // first when a note is read in its order.
    EXPECT_TRUE(noteLine.value(9).isNull());
    ASSERT_TRUE(noteLine.next()) << "the line bought at nothing";
    // With a purchase price of 0 the percentage has no meaning and is stored as 0, while the
    // amount is still the full sale value, 2 * 5 = 10.
    EXPECT_EQ(noteLine.value(6).toDouble(), 0);
    EXPECT_EQ(noteLine.value(7).toDouble(), 10);

    // The shop holds the goods at the transfer's prices.
    QSqlQuery shopLot = db().exec(QStringLiteral("SELECT KOLICINA, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\" "
                                                 "FROM NABAVE WHERE SKLADISTE = ? AND SIFRA_ARTIKLA = ?"),
        { shopWarehouse, a.cokolada });
    ASSERT_TRUE(shopLot.next());
    EXPECT_EQ(shopLot.value(0).toDouble(), 10);
    EXPECT_NEAR(shopLot.value(1).toDouble(), nc, 1e-9);
    EXPECT_NEAR(shopLot.value(2).toDouble(), vpc, 1e-9);

    // Čokolada at the sale price plus 2 * 5 for džem: 60 under FIFO, 55 under the average. The
    // source book stood at 100 after the two notes and falls to 40 or 45, the transfer being
    // entered as a negative value; the shop's book rises by the same amount.
    const double value = 10 * vpc + 10;
    EXPECT_EQ(wholesaleRowsOf(db(), lotWarehouse),
        QStringList({ QStringLiteral("1 PRIMKA 40 40"), QStringLiteral("2 PRIMKA 60 100"),
            QStringLiteral("3 MEĐUSKLADIŠNICA %1 %2").arg(-value).arg(100 - value) }));
    EXPECT_EQ(wholesaleRowsOf(db(), shopWarehouse), QStringList({ QStringLiteral("1 PRIMKA %1 %1").arg(value) }));
}

TEST_F(TransferFromNote, ACorrectionTheTargetNoteRefusesWritesNothing)
{
    post(stock::metodaFifo, 1, { { a.cokolada, 10, 2, 4 }, { a.secer, 3, 1, 2 } });
    postEmptyTransfer(stock::metodaFifo);
    // The target note already holds šećer, from elsewhere.
    db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA) "
                             "VALUES (?, ?, ?, 'ART', ?, 0)"),
        { shopWarehouse, lotYear, shopNote, a.secer });
    // These are the places a correction writes to: the lots, the transfer's lines, the target
    // note's lines and the trade book. The dump is taken after the setup, so it already holds the
    // šećer line put in by hand.
    const QStringList tables { QStringLiteral("NABAVE"), QStringLiteral("STAVKE_MEDUSKLADISNICA"),
        QStringLiteral("STAVKE_PRIMKI"), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE") };
    const QStringList before = test::tableDump(db(), tables);

    try {
        accept(1, true);
        ADD_FAILURE() << "the target note took šećer twice";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ova stavka je već upisana."));
    }
    // Čokolada could have been moved without a clash, so equal dumps show that it was not moved on
    // its own either.
    EXPECT_EQ(test::tableDump(db(), tables), before);

    // A transfer that is not posted cannot be corrected.
    db().exec(QStringLiteral("DELETE FROM MEDUSKLADISNICE"));
    // Only a correction needs the posted header; the tests of new transfers add lines without
    // having one in MEDUSKLADISNICE.
    EXPECT_THROW(accept(1, true), Error);
}

} // namespace
