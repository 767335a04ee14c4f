/*
 * Checks the walk that levels invoices after the fact, sales::NaknadneIzmjeneCijena: where an
 * article line was sold at another price than its lot's, it writes a price change of quantity
 * times difference into the wholesale book. The first fixture writes notes, invoices and book rows
 * by plain SQL, so a test can leave an invoice unlevelled and name the exact stock value the walk
 * must reach. PostedSales goes through the posting functions instead, and there the walk has to
 * find nothing. Goods must be received before they are sold, and sold before the walk runs.
 */
#include "core/postingerror.h"
#include "db/values.h"
#include "sales/invoices/laterlevelling.h"
#include "stock/engine/automaticpricechange.h"
#include "stock/engine/salepricechange.h"
#include "stock/engine/tradebook.h"
#include "sales/deliverynotes/invoicesfromdeliverynotes.h"
#include "sales/invoices/invoicecancellation.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/stocklots.h"
#include "stock/pricechanges/pricechangelines.h"
#include "stock/pricechanges/pricechangeposting.h"
#include "support/receivingnotes.h"
#include "support/refusedwrites.h"
#include "support/shopcompany.h"
#include "support/stockpostings.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

// Named, so that its constants meet no other test file's of the program.
namespace laterlevellingtest {
namespace {

constexpr int skladiste = 1;
constexpr int godina = 2024;
const QDate datum(2024, 3, 5);

// Invoices posted before their lines were levelled, by a program that
// took their goods off the lots and wrote their sales into the book at the
// prices sold: lot 4 of article 7 at 10.00 and lot 5 of article 8 at 2.00,
// ten pieces each, the book holding their 120.00.
class LaterLevelling : public ::testing::Test
{
protected:
    // Lot 4 brings 10 * 10.00 = 100.00 and lot 5 brings 10 * 2.00 = 20.00, so the book opens at
    // 120.00. Partner 20 has to exist, because the walk levels no invoice whose partner is
    // missing. After a levelling the stock value again equals the pieces left times their lot
    // prices, which is a quick way to work out the figures expected below.
    void SetUp() override
    {
        exec("INSERT INTO PARTNERI (SIFRA, NAZIV) VALUES (20, 'Kupac d.o.o.')");
        for (int artikal : {7, 8})
            exec("INSERT INTO ARTIKLI (SIFRA, NAZIV) VALUES (?, ?)", {artikal, QStringLiteral("Artikal %1").arg(artikal)});
        lot(4, 7, 8.00, 10.00);
        lot(5, 8, 1.50, 2.00);
    }

    void exec(const char *sql, const QVariantList &values = {}) { company.db().exec(QString::fromUtf8(sql), values); }
    // A receiving note of ten pieces, its lot and its row in the book.
    void lot(int broj, int artikal, double nabavna, double cijena)
    {
        // The book row comes first because the note keeps its number in RBR_TK. The value entered
        // is 10 * cijena, not 10 * nabavna, since the book's stock is held at selling prices: lot
        // 4 counts as 100.00 and not as 80.00.
        const int rbr = bookRow("PRIMKA", broj, 10 * cijena, 0);
        exec("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, RBR_TK) VALUES (?, ?, ?, ?, ?)",
            {skladiste, godina, broj, db::isoDate(datum), rbr});
        exec("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, KOLICINA, NABAVNA_CIJENA, "
             "CIJENA) VALUES (?, ?, ?, 'ART', ?, 10, ?, ?)",
            {skladiste, godina, broj, artikal, nabavna, cijena});
        exec("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, \"NABAVNA CIJENA\", "
             "\"VELEPRODAJNA CIJENA\") VALUES (?, ?, ?, ?, 10, ?, ?)",
            {skladiste, godina, broj, artikal, nabavna, cijena});
    }
    // Appends one row and returns its number in the book, for the document to keep. A receipt
    // gives nabava and a sale gives prodaja, the other being 0; the first raises STANJE_ROBE and
    // the second lowers it.
    int bookRow(const char *tip, int broj, double nabava, double prodaja)
    {
        stock::TradeBookRow row;
        row.skladiste = skladiste;
        row.godina = godina;
        row.tipDokumenta = QString::fromUtf8(tip);
        row.brojDokumenta = broj;
        row.datum = datum;
        row.opis = row.tipDokumenta;
        row.nabavaVrijednost = nabava;
        row.prodajaVrijednost = prodaja;
        return stock::appendWholesaleRow(company.db(), row);
    }
    // Writes the header only. It must be there before line() is called, because line() sets RBR_TK
    // with an UPDATE that would otherwise match no row.
    void invoice(int broj, int partner, int year = godina, int ira = 1)
    {
        exec("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"SIFRA PARTNERA\", SKIDA) "
             "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {skladiste, ira, year, broj, db::isoDate(datum), partner, db::yesNo(true)});
    }
    // An article line takes its goods off its lot, when the lot is there,
    // and its sale out of the book at the price sold.
    void line(int broj, const char *tip, int sifra, int lot, double kolicina, double cijena, int rbr, int year = godina,
        int ira = 1)
    {
        const QVariant nabavna = scalar("SELECT \"NABAVNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                        "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?",
            {skladiste, year, lot, sifra});
        exec("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, BROJ_PRIMKE, "
             "KOLICINA, NABAVNA_CIJENA, CIJENA_, RBR_STAVKE) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {skladiste, ira, year, broj, QString::fromLatin1(tip), sifra, lot, kolicina, nabavna.toDouble(), cijena, rbr});
        // Services, packaging and lines on a missing lot stop here with their row already written:
        // the invoice has the line, but no goods or value have moved.
        if (QByteArray(tip) != "ART" || !nabavna.isValid())
            return;
        exec("UPDATE NABAVE SET KOLICINA = KOLICINA - ? WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_PRIMKE = ? "
             "AND SIFRA_ARTIKLA = ?",
            {kolicina, skladiste, year, lot, sifra});
        // Three pieces at 12.50 take 37.50 out of the book while the lot loses only 30.00 of its
        // value; that gap of 7.50 is what the walk has to make up. An invoice with two article
        // lines gets two book rows, and its header keeps the number of the last.
        const int row = bookRow("1RAČUN", broj, 0, kolicina * cijena);
        exec("UPDATE RACUNI SET RBR_TK = ? WHERE SKLADISTE = ? AND IRA = ? AND GODINA = ? AND \"BROJ RACUNA\" = ?",
            {row, skladiste, ira, year, broj});
    }
    QVariant scalar(const char *sql, const QVariantList &values = {})
    {
        return company.db().scalar(QString::fromUtf8(sql), values);
    }
    // A table name cannot be bound as a value, so it is put into the text. The temporary
    // QByteArray lives until the whole expression ends, which keeps the pointer handed to scalar()
    // valid.
    int count(const char *table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table)).toUtf8(), {}).toInt(); }
    // STANJE_ROBE is a running value, so the row with the highest RBR holds the stock after
    // everything posted in the year.
    double lastStock()
    {
        return scalar("SELECT STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ? "
                      "ORDER BY RBR DESC LIMIT 1",
            {skladiste, godina})
            .toDouble();
    }

    test::TempCompany company;
};

TEST_F(LaterLevelling, ThreeAt1250OverALotAt1000AddsSevenFiftyOnceAndNotAgain)
{
    invoice(3, 20);
    line(3, "ART", 7, 4, 3, 12.50, 1);
    line(3, "USL", 1, 0, 1, 99, 2); // a service never counts

    const QList<sales::LevelledInvoice> levelled = sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina);
    ASSERT_EQ(levelled.size(), 1);
    const int broj = levelled[0].brojIzmjene;
    EXPECT_EQ(levelled[0].brojRacuna, 3);

    // The change's line holds the quantity sold, not the ten pieces of the lot, with the lot's
    // price as the old one and the invoice's as the new one.
    QSqlQuery lines = company.db().exec(
        QStringLiteral("SELECT BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA FROM STAVKE_IZMJENA_CIJENA "
                       "WHERE SKLADISTE = ? AND GODINA = ? AND BROJ_IZMJENE_CIJENA = ?"),
        {skladiste, godina, broj});
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.value(0).toInt(), 4);
    EXPECT_EQ(lines.value(1).toInt(), 7);
    EXPECT_DOUBLE_EQ(lines.value(2).toDouble(), 3);
    EXPECT_DOUBLE_EQ(lines.value(3).toDouble(), 10.00);
    EXPECT_DOUBLE_EQ(lines.value(4).toDouble(), 12.50);
    EXPECT_FALSE(lines.next());

    // Book and header are joined by the number of the change, so a row comes back only if both
    // carry it. The checks then follow the links the other way: RBR_TK in the header must be this
    // row's own RBR, and BROJ_RACUNA the invoice levelled.
    QSqlQuery book = company.db().exec(
        QStringLiteral("SELECT T.NABAVA_VRIJEDNOST, T.STANJE_ROBE, T.OPIS, T.RBR, I.RBR_TK, I.BROJ_RACUNA, T.DATUM "
                       "FROM TRGOVACKA_KNJIGA_VELEPRODAJE T JOIN IZMJENE_CIJENA I ON I.SKLADISTE = T.SKLADISTE "
                       "AND I.GODINA = T.GODINA AND I.BROJ_IZMJENE_CIJENA = T.BROJ_DOKUMENTA "
                       "WHERE T.TIP_DOKUMENTA = 'IZMJENA CIJENA' AND T.BROJ_DOKUMENTA = ?"),
        {broj});
    ASSERT_TRUE(book.next());
    EXPECT_DOUBLE_EQ(book.value(0).toDouble(), 7.50);
    EXPECT_DOUBLE_EQ(book.value(1).toDouble(), 90.00);
    EXPECT_EQ(book.value(2).toString(), QStringLiteral("IZMJENA CIJENA (NIVELACIJA) %1 Kupac d.o.o.").arg(broj));
    EXPECT_EQ(book.value(3).toInt(), book.value(4).toInt());
    EXPECT_EQ(book.value(5).toInt(), 3);
    // The walk is given no date, so the row has to take the invoice's.
    EXPECT_EQ(db::dateFromIso(book.value(6)), datum);
    // The lot keeps its price; nothing is left behind under the walk's code.
    EXPECT_DOUBLE_EQ(scalar("SELECT \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE BROJ_PRIMKE = 4").toDouble(), 10.00);
    EXPECT_EQ(count("STAVKE_RACUNA_PRIVREMENO"), 0);

    // A second run finds the invoice levelled and writes nothing.
    const int bookRows = count("TRGOVACKA_KNJIGA_VELEPRODAJE");
    EXPECT_TRUE(sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina).isEmpty());
    EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), bookRows);
    EXPECT_EQ(count("IZMJENE_CIJENA"), 1);
    EXPECT_DOUBLE_EQ(lastStock(), 90.00);
}

// Invoices are numbered per book: invoice 3 of book 2 is levelled after
// invoice 3 of book 1, on a later walk too, and each only once.
TEST_F(LaterLevelling, TheSameNumberInAnotherBookIsLevelledOnItsOwn)
{
    invoice(3, 20);
    line(3, "ART", 7, 4, 3, 12.50, 1);
    ASSERT_EQ(sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina).size(), 1);

    invoice(3, 20, godina, 2);
    // Two pieces at 4.00 take 8.00 from the 90.00 left by the first walk, and 2 * (4.00 - 2.00) =
    // 4.00 comes back, which gives 86.00.
    line(3, "ART", 8, 5, 2, 4.00, 1, godina, 2);
    const QList<sales::LevelledInvoice> levelled = sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina);
    ASSERT_EQ(levelled.size(), 1);
    EXPECT_EQ(levelled[0].ira, 2);
    EXPECT_DOUBLE_EQ(lastStock(), 86.00);
    EXPECT_EQ(scalar("SELECT IZMJENA_CIJENA FROM RACUNI WHERE IRA = 2").toInt(), levelled[0].brojIzmjene);

    EXPECT_TRUE(sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina).isEmpty());
    EXPECT_EQ(count("IZMJENE_CIJENA"), 2);
    EXPECT_DOUBLE_EQ(lastStock(), 86.00);
}

// A price change the posting made names its invoice in the header, and so
// does one the walk made; one deleted since leaves the invoice to level.
TEST_F(LaterLevelling, AnInvoiceIsLevelledWhenItsHeaderNamesItsChange)
{
    invoice(4, 20);
    line(4, "ART", 7, 4, 3, 12.50, 1);
    // Invoice 4 gets its change the way a posting gives it: lot 4, article 7, three pieces from
    // 10.00 to 12.50. The book stands at 120.00 - 37.50 + 7.50 = 90.00 afterwards.
    const int posted = stock::KnjiziNivelacijuRacuna(company.db(), skladiste, godina, 4, datum, QStringLiteral("Kupac d.o.o."),
        {stock::PriceChangeRow{skladiste, godina, 0, 4, 7, 3, 10.00, 12.50}});
    // The walk goes by this number. Without it invoice 4 would look unlevelled and its 7.50 would
    // be added a second time.
    exec("UPDATE RACUNI SET IZMJENA_CIJENA = ? WHERE \"BROJ RACUNA\" = 4", {posted});
    invoice(5, 20);
    line(5, "ART", 7, 4, 2, 12.50, 1);
    exec("UPDATE RACUNI SET IZMJENA_CIJENA = 9 WHERE \"BROJ RACUNA\" = 5"); // a change that is gone

    // Only invoice 5 is left to level, because a number in the header does not count unless that
    // change exists. Its sale brings 90.00 down to 65.00, and 2 * (12.50 - 10.00) = 5.00 makes
    // 70.00.
    const QList<sales::LevelledInvoice> levelled = sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina);
    ASSERT_EQ(levelled.size(), 1);
    EXPECT_EQ(levelled[0].brojRacuna, 5);
    EXPECT_DOUBLE_EQ(lastStock(), 70.00);
}

// The cases share one company and run in order, so later ones sell from what earlier ones left on
// the lots. Invoice 13, of the third case, is never levelled and is still there when the last case
// walks.
TEST_F(LaterLevelling, WhatCountsAsADifference)
{
    // The change expected is the sum of quantity * (price sold - lot price). In the first case 3 *
    // 2.50 = 7.50 and 2 * (1.50 - 2.00) = -1.00 make a single row of 6.50; in the second 4 * (1.75
    // - 2.00) = -1.00.
    const struct
    {
        const char *why;
        QList<std::tuple<const char *, int, int, double, double>> lines; // kind, article, lot, quantity, price
        double change; // 0: nothing written
    } cases[] = {
        {"above and below net in one row", {{"ART", 7, 4, 3, 12.50}, {"ART", 8, 5, 2, 1.50}}, 7.50 - 1.00},
        {"below lowers the stock", {{"ART", 8, 5, 4, 1.75}}, -1.00},
        {"a difference past 10 decimals is none", {{"ART", 7, 4, 3, 10.00 + 1e-12}}, 0},
        {"packaging and a lot that is gone never count", {{"AMB", 7, 4, 3, 12.50}, {"ART", 7, 9, 3, 12.50}}, 0},
    };
    int broj = 10;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        invoice(++broj, 20);
        int rbr = 0;
        for (const auto &[tip, artikal, lot, kolicina, cijena] : c.lines)
            line(broj, tip, artikal, lot, kolicina, cijena, ++rbr);
        const int changes = count("IZMJENE_CIJENA");
        // Read after the lines are entered, so the sales are already out of the book and what
        // moves from here on is the walk's doing alone.
        const double before = lastStock();
        const QList<sales::LevelledInvoice> levelled = sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina);
        // There is one change for an invoice however many of its lines differ: the first case has
        // two such lines and still expects one.
        EXPECT_EQ(levelled.size(), c.change != 0 ? 1 : 0);
        EXPECT_EQ(count("IZMJENE_CIJENA"), changes + levelled.size());
        EXPECT_NEAR(lastStock(), before + c.change, 1e-9);
    }
}

TEST_F(LaterLevelling, OnlyTheYearGivenAndInvoicesWithAPartner)
{
    invoice(1, 99); // its partner is gone
    line(1, "ART", 7, 4, 3, 12.50, 1);
    invoice(2, 20, godina - 1); // another year's invoice keeps its own book
    // The lots belong to godina, so this line finds none under the earlier year and leaves lot 4
    // and the book untouched.
    line(2, "ART", 7, 4, 3, 12.50, 1, godina - 1);
    QList<int> bezPartnera;
    // An invoice whose partner cannot be found does not stop the walk. Its number goes to the
    // callback and it stays unlevelled, although its line differs from the lot by 7.50 in all.
    EXPECT_TRUE(sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina,
        [&](int, int broj) { bezPartnera << broj; })
                    .isEmpty());
    EXPECT_EQ(bezPartnera, QList<int>{1});
    EXPECT_EQ(count("IZMJENE_CIJENA"), 0);
}

// A step that fails leaves nothing of the walk: the invoice levelled
// before it is rolled back with it.
TEST_F(LaterLevelling, AFailingInvoiceLeavesNothingOfTheWalk)
{
    invoice(1, 20);
    line(1, "ART", 7, 4, 3, 12.50, 1);
    invoice(2, 20);
    line(2, "ART", 8, 5, 2, 3.00, 1);
    const double before = lastStock();
    // Set up only after the sales are entered, because their book rows have a NABAVA_VRIJEDNOST of
    // 0 and would be refused too. In the walk the 7.50 of invoice 1 passes the condition, while
    // the 2 * (3.00 - 2.00) = 2.00 of invoice 2 meets it and fails.
    const test::RefusedWrites refused(company.db(), QStringLiteral("INSERT"), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"),
        QStringLiteral("NEW.NABAVA_VRIJEDNOST < 5"), QStringLiteral("zaključano"));
    try {
        sales::NaknadneIzmjeneCijena(company.db(), skladiste, godina);
        ADD_FAILURE() << "the walk went on";
    } catch (const core::PostingError &error) {
        EXPECT_EQ(error.step(), QStringLiteral("Greška kod knjiženja izmijene cijena vezane za račun"));
        EXPECT_TRUE(error.message().contains(QStringLiteral("zaključano"))) << error.what();
    }
    EXPECT_EQ(count("IZMJENE_CIJENA"), 0);
    EXPECT_EQ(count("STAVKE_IZMJENA_CIJENA"), 0);
    // The headers belong to the same rollback: no invoice may go on naming a change that was
    // undone.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RACUNI WHERE IZMJENA_CIJENA <> 0").toInt(), 0);
    EXPECT_DOUBLE_EQ(lastStock(), before);
}

// Invoices this program posted, each levelled by its own posting: the walk
// finds nothing to level, and the lots stay with the cards and the book.
// Goods: ten pieces of an article at 4 / 5.
class PostedSales
{
public:
    // artikal and dobavljac have to be set before receive(), which puts both into the note. The
    // method chosen here then goes with each note, sale and till receipt of the object.
    explicit PostedSales(const QString &metoda)
        : metoda(metoda)
    {
        const test::shopcompany::Made made = test::shopcompany::make(db());
        artikal = made.goods.first();
        dobavljac = made.dobavljac;
        receive(5);
    }

    db::Database &db() { return company.db(); }
    void receive(double prodajna)
    {
        test::postReceivingNote(db(), {store, year, day, dobavljac, QStringLiteral("Kraš d.d."), metoda,
                                          {{artikal, 10, 4, prodajna}}});
    }
    // Takes the highest note number, so the answer can change after another receive(). The helpers
    // therefore ask for it anew each time and do not keep it.
    int lot()
    {
        return db().scalar(QStringLiteral("SELECT MAX(BROJ_PRIMKE) FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                          "AND SIFRA_ARTIKLA = ?"),
                       {store, year, artikal})
            .toInt();
    }
    double lotPrice()
    {
        return db().scalar(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? AND GODINA = ? "
                                          "AND BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                       {store, year, lot(), artikal})
            .toDouble();
    }
    // Sells two pieces with a purchase price of 4 and returns the document's number, which
    // cancel() and invoiceNote() need. Against the first lot's 5, a cijena of 5 leaves no
    // difference and one of 7 leaves 2 * (7 - 5) = 4.
    int sell(core::SalesDocument vrsta, int ira, double cijena)
    {
        test::SalesSale sale(db(), {vrsta, store, year, store, ira, day, metoda, true});
        sale.enter({artikal, lot(), 2, 4, cijena, 0});
        return sale.post();
    }
    int tillReceipt()
    {
        test::TillSale sale(db(), {store, year, store, day, metoda});
        sale.enter(artikal, 2);
        return sale.post();
    }
    // The line is written first and the posting follows with the same number and multiuser code,
    // which tie the two together. lotPrice() is read before anything is posted, so the old price
    // is the one the lot has at that moment.
    void priceChange(double nova)
    {
        const int multiuser = core::NovaMultiuserSifra(db());
        const stock::PriceChangeDraft draft{store, year, stock::NoviBrojIzmjeneCijena(db(), store, year), multiuser};
        stock::upisiStavkuIzmjene(db(), draft, lot(), artikal, lotPrice(), nova);
        stock::KnjiziIzmjenuCijena(db(), store, year, draft.broj, day, multiuser, true);
    }
    void cancel(int ira, int broj)
    {
        sales::InvoiceCancellation c;
        c.racun = {store, ira, year, broj, 0};
        c.datumStorna = day;
        c.formatBrojeva = QStringLiteral("#,##0.00");
        c.debugMode = true;
        sales::StornirajRacun(db(), c);
    }
    // The partner and the terms of sale are put on the note before it is invoiced. ASSERT_EQ needs
    // a function that returns void, and on failure it leaves only this helper, not the test that
    // called it.
    void invoiceNote(int otpremnica)
    {
        db().exec(QStringLiteral("UPDATE OTPREMNICE SET SIFRA_PARTNERA = 1, \"UVJET PRODAJE\" = 2 WHERE SKLADISTE = ? "
                                 "AND GODINA = ? AND BROJ_OTPREMNICE = ?"),
            {store, year, otpremnica});
        sales::DeliveryNoteInvoicing run;
        run.skladiste = store;
        run.godina = year;
        run.korisnik = QStringLiteral("admin");
        run.debugMode = true;
        run.izabrane = QList<int>{otpremnica};
        ASSERT_EQ(sales::RacuniIzOtpremnica(db(), run).size(), 1);
    }
    int invoices() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI")).toInt(); }

    static constexpr int store = test::shopcompany::store;
    static constexpr int year = test::shopcompany::year;
    static constexpr int wholesaleBook = test::shopcompany::wholesaleBook;
    const QDate day{year, 3, 5};
    const QString metoda;
    int artikal = 0;
    int dobavljac = 0;

private:
    // Declared last, so it is built after the other members. The constructor may therefore use
    // db() in its body but not in its initialisers.
    test::TempCompany company;
};

TEST(LaterLevellingOfPostings, LevelsNothingAPostingLevelled)
{
    using Vrsta = core::SalesDocument;
    const struct
    {
        const char *why;
        const QString *metoda;
        std::function<void(PostedSales &)> post;
    } cases[] = {
        {"an invoice at its lot's price, the lot re-priced later", &stock::metodaFifo,
         [](PostedSales &s) {
             // Sold at 5 from a lot at 5, the invoice needs no levelling; the lot goes to 6 only
             // afterwards. Compared with the lot's present price the sale would seem to need 2 *
             // (5 - 6) = -2, and the walk must not write that.
             s.sell(Vrsta::Racun, s.wholesaleBook, 5);
             s.priceChange(6);
         }},
        {"a till receipt at its lot's price, the lot re-priced later", &stock::metodaFifo,
         [](PostedSales &s) {
             // Without a retail margin the till sells at the lot's price.
             s.db().exec(QStringLiteral("UPDATE NABAVE SET MALOPRODAJNA_MARZA = 0"));
             s.tillReceipt();
             // Makes sure the receipt names no price change, so the walk cannot pass over it
             // merely because its header says it is levelled.
             ASSERT_EQ(s.db().scalar(QStringLiteral("SELECT IZMJENA_CIJENA FROM RACUNI")).toInt(), 0);
             s.priceChange(6);
         }},
        {"an invoice, then a receiving note at another price under the average price", &stock::metodaProsjecnaCijena,
         [](PostedSales &s) {
             // The order matters: the sale at 5 has to be posted while the lot is still at 5,
             // before the note at 7 comes in.
             s.sell(Vrsta::Racun, s.wholesaleBook, 5);
             s.receive(7);
         }},
        {"an invoice, then a receiving note at another price under the last price", &stock::metodaZadnjaCijena,
         [](PostedSales &s) {
             s.sell(Vrsta::Racun, s.wholesaleBook, 5);
             s.receive(7);
         }},
        {"a cancelled invoice, the lot re-priced later", &stock::metodaFifo,
         [](PostedSales &s) {
             // The inner call runs first and returns the number of the invoice to cancel. The
             // cancelled invoice keeps its row in RACUNI, so there is still one for the walk to
             // consider.
             s.cancel(s.wholesaleBook, s.sell(Vrsta::Racun, s.wholesaleBook, 5));
             s.priceChange(6);
         }},
        {"an invoice made from a delivery note sold above its lot's price", &stock::metodaFifo,
         [](PostedSales &s) { s.invoiceNote(s.sell(Vrsta::Otpremnica, 0, 7)); }},
        {"an invoice of a book that takes no goods", &stock::metodaFifo,
         [](PostedSales &s) { s.sell(Vrsta::Racun, 2, 7); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        PostedSales s(*c.metoda);
        ASSERT_NO_THROW(c.post(s));
        // With no invoice at all an empty result would prove nothing, so exactly one has to be
        // there. For the delivery note it is the invoice made from it.
        ASSERT_EQ(s.invoices(), 1);
        // Lots, cards and book have to agree before the walk as well, so that a difference found
        // after it can be put down to the walk.
        ASSERT_NO_THROW(stock::ProvjeriZaliheKarticeIKnjigu(s.db()));
        // Caught here so that the refusal's own text stands in the failure message and the check
        // that follows still runs.
        try {
            EXPECT_TRUE(sales::NaknadneIzmjeneCijena(s.db(), s.store, s.year).isEmpty());
        } catch (const Error &e) {
            ADD_FAILURE() << "the walk was refused: " << e.what();
        }
        EXPECT_NO_THROW(stock::ProvjeriZaliheKarticeIKnjigu(s.db()));
    }
}

// A walk whose levelling would leave the lots apart from the cards or the
// book is refused whole, naming what is apart: here a lot re-priced behind
// the program's back, its price change gone.
TEST(LaterLevellingOfPostings, AWalkThatWouldPartTheLotsFromTheBookLeavesNothing)
{
    PostedSales s(stock::metodaFifo);
    s.sell(core::SalesDocument::Racun, s.wholesaleBook, 5);
    s.priceChange(6);
    // With the change's records gone, nothing tells the walk that the lot stood at 5 when the
    // goods were sold. It finds 5 against 6 and would level by 2 * (5 - 6) = -2, while the book
    // row of the change to 6 is still there.
    s.db().exec(QStringLiteral("DELETE FROM STAVKE_IZMJENA_CIJENA"));
    s.db().exec(QStringLiteral("DELETE FROM IZMJENE_CIJENA"));
    s.db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 6"));
    // Taken after the deletions and before the walk, so the comparison at the end covers only what
    // the walk itself does.
    const QStringList before = test::tableDump(s.db(), {QStringLiteral("IZMJENE_CIJENA"),
                                                           QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"),
                                                           QStringLiteral("RACUNI")});
    try {
        sales::NaknadneIzmjeneCijena(s.db(), s.store, s.year);
        ADD_FAILURE() << "the walk committed";
    } catch (const core::PostingError &e) {
        // This step is the walk's check of the result; an invoice that fails to post gives another
        // one, as the failing invoice above shows.
        EXPECT_EQ(e.step(), QStringLiteral("Greška kod provjere."));
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("S ovom promjenom pojavila bi se razlika"))) << e.what();
    }
    EXPECT_EQ(test::tableDump(s.db(), {QStringLiteral("IZMJENE_CIJENA"), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"),
                                          QStringLiteral("RACUNI")}),
        before);
}

} // namespace
} // namespace laterlevellingtest
