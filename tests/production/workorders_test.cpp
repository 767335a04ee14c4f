/*
 * Checks production work orders from entry to cancel: taking products into an order, posting it,
 * correcting it, cancelling it and loading one kept unfinished. A fixture builds a temporary
 * company with sugar in two lots and three bills of materials, and the tests either call the
 * production functions directly or drive the windows by keys and clicks. Accepted lines go into
 * temporary tables under two instance codes, posting moves them to the posted tables, the lots and
 * the stock book, and a cancel takes them back. Refusals are checked by comparing table dumps from
 * before and after the call. The stock method in metoda has to be set before SetUp, because the
 * opening receipts are posted by it.
 */
#include "core/postingerror.h"
#include "db/values.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "masterdata/newwarehousedialog.h"
#include "production/opendocumentpicker.h"
#include "production/orderopening.h"
#include "production/productioncost.h"
#include "production/unfinishedworkorders.h"
#include "production/workordercancel.h"
#include "production/workorderlistwindow.h"
#include "production/workorderproductdialog.h"
#include "production/workorders.h"
#include "production/workorderwindow.h"
#include "purchasing/receivingnotedeletion.h"
#include "reports/prints/workorderprints.h"
#include "reports/running/reportcontrol.h"
#include "state/childwindows.h"
#include "state/programfolder.h"
#include "support/companyyears.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/pdftext.h"
#include "support/receivingnotes.h"
#include "support/stockpostings.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <functional>
#include <map>

using namespace velto;

namespace {

// Expected strings further down write the warehouse codes as digits, such as "1 1 0" for a lot
// here and "2 200001 3" for one in the shop, so neither code can change without them.
constexpr int skladiste = test::lotWarehouse;
constexpr int ducan = 2;
// Materials and costs of an order in the making are kept under multiuser, its products under
// multiuserProizvodnje. The two values differ, so a query that filters by the wrong one finds
// nothing.
constexpr int multiuser = 41;
constexpr int multiuserProizvodnje = 42;
// The same day is spelled out as 2026-03-10 and 10.03.2026 in expected values and in the stored
// order's INSERT, which ties these tests to a lotYear of 2026.
const QDate datum(test::lotYear, 3, 10);

// Sugar in two lots of the warehouse: receiving note 1 brought 4 at 10,
// note 2 10 at 12, both sold at 15. A cake takes 2 of it per unit and
// costs 6 of work; a biscuit takes 1; a pie takes 1 from the first lot.
class HandMadeWorkOrder : public ::testing::Test
{
protected:
    // Builds the stock that the expected numbers start from: 4 x 15 + 10 x 15 = 210 at selling
    // price, booked in rows 1 and 2 of the warehouse's book. That is why later checks skip two
    // rows with mid(2) and expect a work order in row 3.
    void SetUp() override
    {
        a = test::addStockArticles(db(), test::pdv);
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Dućan')"), { ducan });
        torta = bill("Torta", { 2, QVariant() });
        // Hung on the cake's bill through lastBill, so it has to come before the next bill() call,
        // which overwrites that member.
        db().exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA_TROSKOVI (SIFRA_SASTAVNICE, OPIS, KOLICINA, CIJENA, "
                                 "VRIJEDNOST) VALUES (?, 'Rad', 2, 3, 6)"),
            { lastBill });
        kolac = bill("Kolač", { 1, QVariant() });
        pita = bill("Pita", { 1, 1 });
        // The order matters, since the lots are numbered by it: under FIFO 4 at 10 becomes lot 1
        // and 10 at 12 lot 2. The average and last price methods keep one lot numbered 0 instead.
        for (const auto &[kolicina, nabavna] : { std::pair { 4.0, 10.0 }, std::pair { 10.0, 12.0 } })
            receive(kolicina, nabavna);
    }

    // Sugar into the warehouse, sold at 15.
    void receive(double kolicina, double nabavna)
    {
        // Posts by the method that metoda holds at the time of the call. A receipt made after an
        // order was posted moves the price of a single shared lot, which the cancel tests make use
        // of.
        test::postReceivingNote(db(),
            { skladiste, test::lotYear, datum, 0, QStringLiteral("Mlin"), metoda, { { a.secer, kolicina, nabavna, 15 } },
                {} });
    }

    db::Database &db() { return company.db(); }

    // The program state of a clerk of the warehouse, instance codes as the
    // rules' tests use them.
    void logOn()
    {
        // The instance codes and the stock method set below have to equal those that order() fills
        // in. Rows a test writes with accept() then belong to the same order that an opened window
        // shows and prices.
        test::logOn(company.path());
        state().GodinaKnjizenja = test::lotYear;
        state().NazivSkladista = QStringLiteral("Veleprodaja");
        state().SkladisnaMetoda = metoda;
        state().FormatBrojeva = test::formatBrojeva;
        state().MultiuserSifra = multiuser;
        state().MultiuserSifraProizvodnje = multiuserProizvodnje;
        state().VidljiveNabavneCijene = true;
        state().DebugMode = true;
    }

    // One line of a bill: how much sugar a unit takes and from which lot. A null brojPrimke lets
    // the lots be taken from the oldest on; a number binds the part to that lot alone, as the pie
    // is bound to lot 1.
    struct Part
    {
        double kolicina;
        QVariant brojPrimke;
    };
    // Creates the article, its bill and the bill's single part, and returns the article's code,
    // not the bill's. The bill's code stays in lastBill for a caller that wants to add cost lines.
    int bill(const char *naziv, const Part &part)
    {
        const int artikal = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A, GRUPA_P) VALUES (?, ?, ?)"),
            { QString::fromUtf8(naziv), a.grupa, test::pdv }));
        lastBill = int(db().insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), { artikal }));
        db().exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA, BROJ_PRIMKE) "
                                 "VALUES (?, ?, ?, ?)"),
            { lastBill, a.secer, part.kolicina, part.brojPrimke });
        return artikal;
    }

    // Fills in what the production functions need to know about an order, so the rules can be run
    // without a window. The number 1 is only a wish: posting returns the number really used, which
    // is the next one when 1 is taken.
    production::NewWorkOrder order(int odrediste = ducan)
    {
        production::NewWorkOrder o;
        o.skladiste = skladiste;
        o.nazivSkladista = QStringLiteral("Veleprodaja");
        o.godina = test::lotYear;
        o.odrediste = odrediste;
        o.broj = 1;
        o.datum = datum;
        o.opis = QStringLiteral("Za sajam");
        o.multiuser = multiuser;
        o.multiuserProizvodnje = multiuserProizvodnje;
        o.skladisnaMetoda = metoda;
        o.debugMode = true;
        return o;
    }

    // Material price 20, dependent cost 5 and selling price 40 per unit are handed in ready. They
    // are round numbers and not what the bill yields, which for three cakes is 21.33 and 6. Three
    // units thus cost 3 x 25 = 75 and sell for 120.
    void accept(int sifra, double kolicina, int odrediste = ducan)
    {
        production::PrihvatiProizvod(db(), order(odrediste), { sifra, kolicina, 20, 5, 40 });
    }

    // "BROJ_PRIMKE KOLICINA" of the work order's sugar rows.
    QStringList materials(const char *table = "STAVKE_RADNIH_NALOGA_PRIVREMENO")
    {
        // Reads the whole table without an instance filter, which works because each test has a
        // company of its own. Sorting by lot lets the result be compared as it stands.
        QSqlQuery q = db().exec(
            QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA FROM %1 ORDER BY BROJ_PRIMKE").arg(QLatin1String(table)));
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1 %2").arg(q.value(0).toInt()).arg(q.value(1).toDouble());
        return rows;
    }

    // "RBR TIP BROJ NABAVA STANJE" of a warehouse's book.
    QStringList book(int sifraSkladista)
    {
        // NABAVA_VRIJEDNOST carries selling values in these rows: six units of sugar leaving at 15
        // show as -90 and bring the balance from 210 to 120. Each string ends with the row's OPIS,
        // so an order reads "3 RADNI NALOG 1 -90 120 RADNI NALOG 1".
        QSqlQuery q = db().exec(QStringLiteral("SELECT RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, NABAVA_VRIJEDNOST, "
                                               "STANJE_ROBE, OPIS FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? "
                                               "ORDER BY RBR"),
            { sifraSkladista });
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(q.value(0).toInt())
                        .arg(q.value(1).toString())
                        .arg(q.value(2).toInt())
                        .arg(q.value(3).toDouble())
                        .arg(q.value(4).toDouble())
                        .arg(q.value(5).toString());
        return rows;
    }

    // Dumps lots, notes, the stock book, posted orders and the temporary lines, so two equal dumps
    // mean that a call left these tables as they were. A table beyond them, such as
    // OtvoreniDokumenti, has to be checked apart.
    QStringList everything()
    {
        return test::tableDump(db(),
            { QStringLiteral("NABAVE"), QStringLiteral("PRIMKE"), QStringLiteral("STAVKE_PRIMKI"),
                QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"), QStringLiteral("RADNI_NALOZI"),
                QStringLiteral("STAVKE_RADNIH_NALOGA"), QStringLiteral("STAVKE_RADNIH_NALOGA_TROSKOVI"),
                QStringLiteral("STAVKE_RADNIH_NALOGA_PRIVREMENO"),
                QStringLiteral("STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO"), QStringLiteral("STAVKE_PRIMKE_PRIVREMENO") });
    }

    // Read by receive(), order() and logOn(), so one member decides the method for receipts,
    // orders and windows alike. A derived fixture can replace it in its constructor, which runs
    // before SetUp.
    QString metoda = QStringLiteral("FIFO");
    // In the product entry, by keys: the cake chosen by its first letter,
    // three of it typed and the field left.
    static void typeThreeCakes(production::WorkOrderProductDialog *dialog)
    {
        // Key events go by focus, so the dialog is activated and the list focused first. Callers
        // read the material price as soon as this returns: leaving the quantity field is what has
        // it worked out.
        test::activate(dialog);
        dialog->productList->setFocus();
        QTest::keyClicks(dialog->productList, QStringLiteral("T"));
        QTest::keyClick(dialog->productList, Qt::Key_Return);
        test::retype(dialog->quantityEdit, QStringLiteral("3"));
        QTest::keyClick(dialog->quantityEdit, Qt::Key_Return);
    }

    // gtest makes a new fixture object for each test, so lots, orders and document numbers start
    // afresh every time.
    test::TempCompany company;
    test::StockArticles a;
    // Code of the bill that bill() made last. The three members after it are article codes, which
    // is what orders and lots refer to.
    int lastBill = 0;
    int torta = 0;
    int kolac = 0;
    int pita = 0;
};

TEST_F(HandMadeWorkOrder, AProductTakesItsPartsOldestLotFirstAndAddsItsLineAndCosts)
{
    // Three cakes need 3 x 2 = 6 sugar, five biscuits need 5. After the cakes lot 1 is used up and
    // lot 2 has given 2, so the biscuits' 5 join the same row as 2 + 5 = 7 instead of opening a
    // second row for that lot.
    accept(torta, 3);
    EXPECT_EQ(materials(), QStringList({ "1 4", "2 2" })) << "need 6: the first lot's 4, then 2 of the second";
    accept(kolac, 5);
    EXPECT_EQ(materials(), QStringList({ "1 4", "2 7" })) << "the first lot is used up; the second row grows";

    QSqlQuery p = db().exec(QStringLiteral("SELECT SKLADISTE, BROJ_PRIMKE, RBR_STAVKE, KOLICINA, FAKTURNA_VRIJEDNOST, "
                                           "\"ZTR_%\", ZTR_IZNOS, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", "
                                           "RUC_IZNOS, VRIJEDNOST FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ? "
                                           "AND SIFRA = ?"),
        { multiuserProizvodnje, torta });
    ASSERT_TRUE(p.next());
    // Per unit, 20 of material and 5 of dependent cost make 25, sold at 40. So 3 x 20 = 60, 5 / 20
    // = 25 %, 3 x 5 = 15, 3 x 25 = 75, (40 - 25) / 25 = 60 %, 3 x 15 = 45 and 3 x 40 = 120. The
    // values follow the SELECT's columns, and the loop's 12 is their count.
    const double expected[] = { ducan, 200001, 1, 3, 60, 25, 15, 25, 75, 60, 45, 120 };
    for (int c = 0; c < 12; ++c)
        EXPECT_NEAR(p.value(c).toDouble(), expected[c], 1e-9) << c;
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT RBR_STAVKE FROM STAVKE_PRIMKE_PRIVREMENO WHERE SIFRA = ?"), { kolac })
                  .toInt(),
        2);

    // The bill's cost line, 2 at 3, is multiplied by the three cakes: 6 at 3 makes 18. The
    // biscuit's bill has no cost line, so no second row may follow, and GOT_PR_SIFRA ties this one
    // to the cake.
    QSqlQuery c = db().exec(QStringLiteral("SELECT OPIS, KOLICINA, CIJENA, VRIJEDNOST, GOT_PR_SIFRA FROM "
                                           "STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO WHERE Multiuser_sifra = ?"),
        { multiuser });
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.value(0).toString(), QStringLiteral("Rad"));
    EXPECT_DOUBLE_EQ(c.value(1).toDouble(), 6);
    EXPECT_DOUBLE_EQ(c.value(2).toDouble(), 3);
    EXPECT_DOUBLE_EQ(c.value(3).toDouble(), 18);
    EXPECT_EQ(c.value(4).toInt(), torta);
    EXPECT_FALSE(c.next());
    // The lots still show 4 + 10. What an open order takes is known from its temporary rows and
    // not from a reduced lot.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(KOLICINA_PRIVREMENO) FROM NABAVE")).toDouble(), 14)
        << "a work order in the making holds nothing";
}

TEST_F(HandMadeWorkOrder, ARefusedProductWritesNothing)
{
    // The biscuit gives the duplicate case a line to collide with and leaves 3 in lot 1 and 10 in
    // lot 2. Seven cakes would need 14 of those 13, and five pies 5 from lot 1 alone.
    accept(kolac, 1);
    struct Case
    {
        int product;
        double kolicina;
        int odrediste;
        const char *message;
    };
    const Case cases[] = {
        { torta, 0, ducan, "Količina nesmije biti nula !" },
        { torta, -2, ducan, "Količina mora biti veća od nule !" },
        { torta, 1, 0, "Nije izabrano odredišno skladište !" },
        { kolac, 1, ducan, "Ova stavka je već upisana." },
        { torta, 7, ducan, "Nedovoljna količina artikla Šećer." },
        { pita, 5, ducan, "Nedovoljna količina artikla Šećer." },
    };
    // Taken once for the whole loop: each refused call has to leave the tables as they were, so
    // the next case starts from the same state.
    const QStringList before = everything();
    for (const Case &c : cases) {
        try {
            accept(c.product, c.kolicina, c.odrediste);
            ADD_FAILURE() << c.message;
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(everything(), before) << c.message;
    }
}

TEST_F(HandMadeWorkOrder, TheQuantityIsHeldToWhatThePartsLotsCanGive)
{
    // Leaves 2 + 10 = 12 sugar for later products. Six cakes need just that; seven need 14, so the
    // quantity is held to 6 and the message names the missing 2,00.
    accept(kolac, 2); // takes 2 of the first lot
    struct Case
    {
        int product;
        double typed;
        double held;
        const char *message;
    };
    // The fixed middle part of the messages. The | in the cases marks where it goes in, between
    // the part's name and the amount that is short.
    const QString rest = QStringLiteral(". Količina će biti postavljena na najveću dopuštenu vrijednost. Potrebno je još ");
    // The pie may draw on lot 1 alone, where 2 of 4 are left: three pies are held to 2 and lack 1.
    // For five, the lot's whole 4 is below the need, so it counts as 0, less the 2 already taken
    // gives -2, and 5 - (-2) = 7 is reported missing. The held quantity can therefore be negative.
    const Case cases[] = {
        { torta, 6, 6, nullptr },
        { torta, 7, 6, "Nedovoljna zaliha artikla Šećer|2,00." },
        { pita, 2, 2, nullptr },
        { pita, 3, 2, "Nedovoljna zaliha artikla Šećer po izabranoj primci u sastavnici|1,00." },
        // The lot holds less than the need: it counts as nothing.
        { pita, 5, -2, "Nedovoljna zaliha artikla Šećer po izabranoj primci u sastavnici|7,00." },
    };
    for (const Case &c : cases) {
        const production::HeldQuantity held = production::KolicinaPoZalihi(db(), order(), c.product, c.typed);
        EXPECT_NEAR(held.kolicina, c.held, 1e-9) << c.typed;
        // A quantity that fits brings no message at all, so a null message in a case stands for an
        // empty list.
        QStringList expected;
        if (c.message)
            expected << QString::fromUtf8(c.message).replace(QLatin1Char('|'), rest);
        EXPECT_EQ(held.poruke, expected);
    }
}

// The parameter is the destination warehouse. With the shop, the order and the products' note land
// in two books; with the order's own warehouse they share one, and the order of their rows
// matters.
class HandMadeWorkOrderPosting : public HandMadeWorkOrder, public ::testing::WithParamInterface<int>
{ };

TEST_P(HandMadeWorkOrderPosting, ProductsComeInByTheirNoteAndMaterialsLeaveTheirLots)
{
    const int odrediste = GetParam();
    accept(torta, 3, odrediste);
    // No order holds number 1 yet, so the wished number is the one returned.
    EXPECT_EQ(production::ProknjiziRadniNalog(db(), order(odrediste)), 1);

    QSqlQuery h = db().exec(QStringLiteral("SELECT OPIS, DATUM, RBR_TK, ODREDISNO_SKLADISTE, BROJ_PRIMKE FROM "
                                           "RADNI_NALOZI WHERE SKLADISTE = ? AND BROJ_RADNOG_NALOGA = 1"),
        { skladiste });
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toString(), QStringLiteral("Za sajam"));
    EXPECT_EQ(h.value(1).toString(), QStringLiteral("2026-03-10"));
    // Rows 1 and 2 of the book are the sugar receipts, so the order takes row 3 wherever its
    // products go.
    EXPECT_EQ(h.value(2).toInt(), 3);
    EXPECT_EQ(h.value(3).toInt(), odrediste);
    EXPECT_EQ(h.value(4).toInt(), 200001);

    QSqlQuery n = db().exec(QStringLiteral("SELECT TIP_PRIMKE, \"DOKUMENT DOBAVLJACA\", RBR_TK FROM PRIMKE "
                                           "WHERE SKLADISTE = ? AND \"BROJ PRIMKE\" = 200001"),
        { odrediste });
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.value(0).toInt(), 3);
    // The note names the order and the warehouse it came from, since the note itself may stand in
    // another warehouse.
    EXPECT_EQ(n.value(1).toString(), QStringLiteral("Radni nalog br. 1/Skladište:Veleprodaja"));

    // Six units of sugar at the selling price of 15 leave with 90, and 210 - 90 = 120 remains.
    const QString rn = QStringLiteral("3 RADNI NALOG 1 -90 120 RADNI NALOG 1");
    // In the same warehouse the products' note becomes row 4 and adds 3 x 40 = 120 to the 120
    // left, giving 240. In the shop, whose book was empty, the same note is row 1 with a balance
    // of 120.
    if (odrediste == skladiste) {
        EXPECT_EQ(n.value(2).toInt(), 4);
        EXPECT_EQ(book(skladiste).mid(2),
            QStringList({ rn, QStringLiteral("4 PRIMKA 200001 120 240 PRIMKA-RAD.NALOG 200001 Veleprodaja") }))
            << "the work order's row first, each balance after the one before";
    } else {
        EXPECT_EQ(n.value(2).toInt(), 1);
        EXPECT_EQ(book(skladiste).mid(2), QStringList({ rn }));
        EXPECT_EQ(book(ducan), QStringList({ QStringLiteral("1 PRIMKA 200001 120 120 PRIMKA-RAD.NALOG 200001 Dućan") }));
    }

    // Gives a lot as quantity, temporary quantity, cost price and selling price. A lot that isn't
    // there gives an empty string, so its absence shows as a failed comparison instead of a read
    // from an empty result.
    const auto lot = [&](int sklad, int brojPrimke, int artikal) {
        QSqlQuery q = db().exec(QStringLiteral("SELECT KOLICINA, KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", "
                                               "\"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? AND "
                                               "BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
            { sklad, brojPrimke, artikal });
        return q.next() ? QStringLiteral("%1 %2 %3 %4")
                              .arg(q.value(0).toDouble())
                              .arg(q.value(1).toDouble())
                              .arg(q.value(2).toDouble())
                              .arg(q.value(3).toDouble())
                        : QString();
    };
    // Lot 1 gives its whole 4 but stays as a row of zero, and lot 2 keeps 10 - 2 = 8. A cancel
    // returns the material to these rows and refuses when one is gone, so an emptied lot must not
    // be deleted.
    EXPECT_EQ(lot(skladiste, 1, a.secer), QStringLiteral("0 0 10 15"));
    EXPECT_EQ(lot(skladiste, 2, a.secer), QStringLiteral("8 8 12 15"));
    EXPECT_EQ(lot(odrediste, 200001, torta), QStringLiteral("3 3 25 40"));

    EXPECT_EQ(materials("STAVKE_RADNIH_NALOGA"), QStringList({ "1 4", "2 2" }));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RADNIH_NALOGA WHERE GRUPA_POREZA IS NULL")).toInt(), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT GOT_PR_SIFRA FROM STAVKE_RADNIH_NALOGA_TROSKOVI")).toInt(), torta);
    // Posting empties the temporary tables. A row left behind would join the next order made under
    // the same instance codes.
    for (const char *table : { "STAVKE_RADNIH_NALOGA_PRIVREMENO", "STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO",
             "STAVKE_PRIMKE_PRIVREMENO" })
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(), 0) << table;
}

// The code is turned into a word because gtest accepts only letters, digits and underscores in
// these names, and the word tells a failed run's destination.
INSTANTIATE_TEST_SUITE_P(Destinations, HandMadeWorkOrderPosting, ::testing::Values(ducan, skladiste),
    [](const auto &info) { return info.param == ducan ? std::string("AnotherWarehouse") : std::string("ItsOwn"); });

// A service made of work alone: its bill has a cost line and no parts. It
// costs no material, is accepted with its costs and no material rows, and
// is posted with a work-order row of 0 beside the note of its products.
TEST_F(HandMadeWorkOrder, AProductOfCostsAloneIsMadeWithoutMaterials)
{
    // Inserted by hand and not through bill(), which would give the article a part.
    const int montaza = int(db().insert(
        QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A, GRUPA_P) VALUES ('Montaža', ?, ?)"), { a.grupa, test::pdv }));
    const int sastavnica
        = int(db().insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), { montaza }));
    db().exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA_TROSKOVI (SIFRA_SASTAVNICE, OPIS, KOLICINA, CIJENA, "
                             "VRIJEDNOST) VALUES (?, 'Rad', 2, 3, 6)"),
        { sastavnica });
    // With no parts there is nothing to price: the result is 0 and not an error. The dependent
    // costs then carry the whole cost, 2 x 3 = 6 per unit.
    const double cijena = production::IzracunajProizvodnuCijenu(db(), montaza, 3, skladiste, test::lotYear);
    EXPECT_DOUBLE_EQ(cijena, 0);
    production::PrihvatiProizvod(
        db(), order(), { montaza, 3, cijena, production::ZavisniTroskoviSastavnice(db(), montaza), 40 });
    EXPECT_TRUE(materials().isEmpty());
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT SUM(VRIJEDNOST) FROM STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO"))
                         .toDouble(),
        18);

    EXPECT_EQ(production::ProknjiziRadniNalog(db(), order()), 1);
    // The order takes its row in the warehouse's book even when no material leaves, so the balance
    // stays at 210. The products still come in at 3 x 40 = 120 in the shop.
    EXPECT_EQ(book(skladiste).mid(2), QStringList({ QStringLiteral("3 RADNI NALOG 1 0 210 RADNI NALOG 1") }));
    EXPECT_EQ(book(ducan), QStringList({ QStringLiteral("1 PRIMKA 200001 120 120 PRIMKA-RAD.NALOG 200001 Dućan") }));
    EXPECT_TRUE(materials("STAVKE_RADNIH_NALOGA").isEmpty());
    // The lot's cost price is the material's 0 plus the 6 of work.
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT \"NABAVNA CIJENA\" FROM NABAVE WHERE SKLADISTE = ? "
                                               "AND SIFRA_ARTIKLA = ?"),
                             { ducan, montaza })
                         .toDouble(),
        6);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM NABAVE WHERE SKLADISTE = ?"), { skladiste })
                  .toDouble(),
        14)
        << "the sugar stays where it was";
}

// Changes the stock between accepting and posting, to show that posting compares the accepted
// lines with the lots anew.
TEST_F(HandMadeWorkOrder, APostingRefusedAtAMaterialLeavesNothingBehind)
{
    struct Case
    {
        const char *change;
        const char *message;
    };
    // The accepted order wants 4 of lot 1 and 2 of lot 2, both at a selling price of 15. Lot 1 cut
    // to 3 is one short, a price of 16 on lot 2 no longer matches the accepted row, and with lot 2
    // gone its 2 have nowhere to come from.
    const Case cases[] = {
        { "UPDATE NABAVE SET KOLICINA = 3 WHERE BROJ_PRIMKE = 1", "Nedovoljna količina artikla Šećer" },
        { "UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 16 WHERE BROJ_PRIMKE = 2",
            "Promijenjena je cijena artikla Šećer" },
        { "DELETE FROM NABAVE WHERE BROJ_PRIMKE = 2", "Napravljen je storno primke po kojoj je ušao artikal Šećer" },
    };
    accept(torta, 3);
    for (const Case &c : cases) {
        // Never committed, so the change is undone at the end of the pass; the shortage in lot 1
        // would otherwise be met by the cases after it. Posting therefore runs inside an open
        // transaction and has to take back its own writes while leaving the change made here,
        // which the dump already includes.
        db::Transaction changed(db());
        db().exec(QString::fromUtf8(c.change));
        const QStringList before = everything();
        try {
            production::ProknjiziRadniNalog(db(), order());
            ADD_FAILURE() << c.message;
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(everything(), before) << c.message;
    }
}

TEST_F(HandMadeWorkOrder, ATakenNumberGivesTheNextAndGivingUpDropsEveryLine)
{
    // A bare header is enough to take number 1.
    db().exec(QStringLiteral("INSERT INTO RADNI_NALOZI (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA) VALUES (?, ?, 1)"),
        { skladiste, test::lotYear });
    accept(torta, 1);
    EXPECT_EQ(production::ProknjiziRadniNalog(db(), order()), 2);

    accept(torta, 1);
    // Both codes are passed because materials and costs lie under the first and products under the
    // second. With one of them left out, some of the three tables would keep their rows.
    production::OdustaniOdRadnogNaloga(db(), multiuser, multiuserProizvodnje);
    for (const char *table : { "STAVKE_RADNIH_NALOGA_PRIVREMENO", "STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO",
             "STAVKE_PRIMKE_PRIVREMENO" })
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(), 0) << table;
}

TEST_F(HandMadeWorkOrder, ARemovedProductTakesItsShareFromTheHighestLotDown)
{
    accept(torta, 3); // 4 of lot 1, 2 of lot 2
    accept(kolac, 5); // lot 2 grows to 7
    const auto products = [&] {
        QSqlQuery q = db().exec(QStringLiteral("SELECT RBR_STAVKE, SIFRA FROM STAVKE_PRIMKE_PRIVREMENO ORDER BY RBR_STAVKE"));
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1 %2").arg(q.value(0).toInt()).arg(q.value(1).toInt() == torta ? "torta" : "kolač");
        return rows;
    };
    const auto costs = [&] {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO")).toInt();
    };

    const QStringList before = everything();
    try {
        production::ObrisiProizvod(db(), order(), torta);
        ADD_FAILURE();
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Brisati možete samo zadnju stavku !"));
    }
    EXPECT_EQ(everything(), before) << "under FIFO only the last line goes";

    // Only the method passed in differs; the rows are still those written under FIFO. The cakes' 6
    // come off the highest lot, 7 - 6 = 1, and lot 1 keeps its 4 although the cakes had taken
    // them. The remaining line moves up to number 1.
    production::NewWorkOrder average = order();
    average.skladisnaMetoda = QStringLiteral("Prosječna cijena");
    production::ObrisiProizvod(db(), average, torta);
    EXPECT_EQ(products(), QStringList({ "1 kolač" }));
    EXPECT_EQ(materials(), QStringList({ "1 4", "2 1" })) << "6 taken back from the second lot's 7";
    // The one cost row belonged to the cake and goes with it. The value of the reduced material
    // row has to follow its quantity: 1 x 12 = 12.
    EXPECT_EQ(costs(), 0);
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT NABAVNA_VRIJEDNOST FROM STAVKE_RADNIH_NALOGA_PRIVREMENO "
                                                "WHERE BROJ_PRIMKE = 2"))
                         .toDouble(),
        12);

    // The biscuit is now the last line, so FIFO allows its removal. Its 5 equal the 4 + 1 that the
    // two rows still hold.
    production::ObrisiProizvod(db(), order(), kolac);
    EXPECT_EQ(products(), QStringList());
    EXPECT_EQ(materials(), QStringList()) << "a share equal to what the rows hold deletes them";
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM NABAVE")).toDouble(), 14) << "lots untouched";
}

// A work order is dated only in a company's years, posted or its date
// corrected later, from its window or without it: a date past them is
// refused naming its field, and nothing is written.
TEST_F(HandMadeWorkOrder, AWorkOrderIsDatedOnlyInTheCompanysYears)
{
    const auto storedDate = [&](int broj) {
        return db().scalar(QStringLiteral("SELECT DATUM FROM RADNI_NALOZI WHERE BROJ_RADNOG_NALOGA = ?"), { broj });
    };
    accept(torta, 1);
    ASSERT_EQ(production::ProknjiziRadniNalog(db(), order()), 1);
    // Order 1 is there to have its date corrected. This second cake stays unposted, so that the
    // refused postings have lines they could have written.
    accept(torta, 1);
    for (const test::CompanyYear &c : test::companyYears) {
        SCOPED_TRACE(c.year);
        const QDate date(c.year, 6, 30);
        const QStringList before = everything();
        const QVariant correctedBefore = storedDate(1);
        production::NewWorkOrder dated = order();
        dated.datum = date;
        // An accepted year is tried by correction alone. Posting in it would use up the waiting
        // lines, which the later years and the last check still need.
        if (c.accepted) {
            production::ispraviDatumRadnogNaloga(db(), skladiste, test::lotYear, 1, date);
            EXPECT_EQ(db::dateFromIso(storedDate(1)), date);
            continue;
        }
        // Both ways of giving an order a date have to refuse with the same message, though one
        // writes a new header and the other changes an old one.
        const std::pair<const char *, std::function<void()>> writes[] = {
            { "posted", [&] { production::ProknjiziRadniNalog(db(), dated); } },
            { "corrected", [&] { production::ispraviDatumRadnogNaloga(db(), skladiste, test::lotYear, 1, date); } },
        };
        for (const auto &[what, write] : writes) {
            try {
                write();
                ADD_FAILURE() << what;
            } catch (const Error &e) {
                EXPECT_EQ(e.message(), test::companyYearRefusal("Datum")) << what;
            }
        }
        EXPECT_EQ(everything(), before);
        // Order 1 may carry the date of an accepted year from an earlier pass, so it is compared
        // with what stood before this pass and not with the date it was posted under.
        EXPECT_EQ(storedDate(1), correctedBefore);
    }
    // Getting number 2 also shows that no refused posting used up a number.
    EXPECT_EQ(production::ProknjiziRadniNalog(db(), order()), 2) << "the lines typed are still there to post";
}

TEST_F(HandMadeWorkOrder, APostedWorkOrderIsListedAndItsDateAndDescriptionCorrected)
{
    accept(torta, 3);
    production::ProknjiziRadniNalog(db(), order());
    // The posting above got its settings from order(), while the list and the order's window need
    // the program state, so the log-on can wait until here.
    logOn();
    production::WorkOrderListWindow list;
    list.numberEdit->setText(QStringLiteral("2"));
    EXPECT_EQ(test::messageOf([&] { list.acceptChoice(); }), QStringLiteral("Ne postoji proknjiženi radni nalog broj 2"));
    list.numberEdit->setText(QStringLiteral("1"));
    EXPECT_EQ(list.descriptionLabel->text(), QStringLiteral("Za sajam"));
    list.acceptChoice();

    // A posted order opens under the name Form57_ISPRAVAK, one in the making under Form57.
    auto *window = qobject_cast<production::WorkOrderWindow *>(test::documentWindow(QStringLiteral("Form57_ISPRAVAK")));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Radni nalog br.1 - Za sajam"));
    EXPECT_EQ(test::rows(window, "Data1"), 1) << "the products' receiving note";
    // The cakes' sugar came from two lots, hence two rows; below it is the single cost row.
    EXPECT_EQ(test::rows(window, "Data2"), 2);
    EXPECT_EQ(test::rows(window, "Data4"), 1);
    // Once an order is posted, its number, the entry and deletion of products and the posting
    // itself are closed. The description stays open to change, as the next steps show.
    for (QWidget *control : std::initializer_list<QWidget *> {
             window->numberField(), window->postButton, window->entryButton, window->deleteButton })
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    test::activate(window);
    window->descriptionEdit->setFocus();
    test::retype(window->descriptionEdit, QStringLiteral("Za zimski sajam"));
    // The focus is still in the description here. A window that saved only when the field is left
    // could lose the text, so the close itself has to write it.
    window->close();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT OPIS FROM RADNI_NALOZI WHERE BROJ_RADNOG_NALOGA = 1")).toString(),
        QStringLiteral("Za zimski sajam")) << "written as the window closes with the field still in use";
    test::closeDocumentWindows();
}

TEST_F(HandMadeWorkOrder, AWorkOrderMadeByKeysIsPosted)
{
    logOn();
    production::ZapocniRadniNalog();
    auto *window = qobject_cast<production::WorkOrderWindow *>(test::documentWindow(QStringLiteral("Form57")));
    ASSERT_TRUE(window);
    // With no product there is nothing to post; the button is checked again after the first line
    // is in.
    EXPECT_FALSE(window->postButton->isEnabled());
    // "Sastavnice" opens the one bills-of-materials window beside the order.
    window->billsButton->click();
    QWidget *bills = findChildWindow(QStringLiteral("Form60"));
    ASSERT_TRUE(bills);
    EXPECT_TRUE(bills->isVisible());
    bills->close();
    // A deletion asked for with deleteLater waits for the event loop, to which a test function
    // doesn't return by itself. Sending these events finishes off the closed window before the
    // next steps go on.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    test::activate(window);
    test::retype(window->descriptionEdit, QStringLiteral("Za sajam"));
    // A warehouse added through "..." is offered at once, in name order.
    test::whenModalShown([](QWidget *modal) {
        auto *dialog = qobject_cast<masterdata::NewWarehouseDialog *>(modal);
        // An unexpected modal is closed, because one left open would keep the click below from
        // returning.
        if (!dialog) {
            modal->close();
            return;
        }
        dialog->nameEdit->setText(QStringLiteral("Atelje"));
        dialog->addressEdit->setText(QStringLiteral("Ilica 3"));
        dialog->phoneEdit->setText(QStringLiteral("01 234"));
        QTest::mouseClick(dialog->acceptButton, Qt::LeftButton);
    });
    QTest::mouseClick(window->newWarehouseButton, Qt::LeftButton);
    auto *destination = test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"));
    // Atelje sorts ahead of Dućan, so finding it at index 0 shows both that the list was read
    // again and that it is ordered by name.
    EXPECT_EQ(destination->itemText(0), QStringLiteral("Atelje"));
    destination->setFocus();
    QTest::keyClicks(destination, QStringLiteral("D"));
    ASSERT_EQ(destination->currentText(), QStringLiteral("Dućan"));

    // Doubles as the sign that the cake has been entered: once it is filled, any later modal is
    // closed at once, which brings the entry to its end.
    QStringList shown;
    const auto enter = [&](QWidget *modal) {
        auto *dialog = qobject_cast<production::WorkOrderProductDialog *>(modal);
        if (!dialog || !shown.isEmpty()) {
            modal->close();
            return;
        }
        typeThreeCakes(dialog);
        // Read before a price is typed, so these fields show what the quantity alone brought
        // about.
        shown << dialog->quantityEdit->text() << dialog->materialEdit->text() << dialog->dependentEdit->text();
        // The price is reached by keys and not by setting the focus, so it has to lie in the
        // dialog's tab order.
        test::tabTo(dialog, dialog->priceEdit);
        test::retype(dialog->priceEdit, QStringLiteral("40"));
        QTest::keyClick(dialog->priceEdit, Qt::Key_Return);
        shown << dialog->taxedPriceEdit->text();
        QTest::mouseClick(dialog->acceptButton, Qt::LeftButton);
    };
    const QStringList told
        = test::messagesDuring([&] { QTest::mouseClick(window->entryButton, Qt::LeftButton); }, {}, enter);
    EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
    // Materials of 4 at 10 and 2 at 12 for three cakes; the bill's work per
    // cake; the price with 25 % tax.
    EXPECT_EQ(shown, QStringList({ "3,00", "21,3333333333333", "6,00", "50" }));
    // The number is fixed as soon as the order has a line.
    EXPECT_FALSE(window->numberField()->isEnabled());
    EXPECT_EQ(test::rows(window, "Data1"), 1);
    EXPECT_EQ(test::rows(window, "Data2"), 2);
    EXPECT_EQ(test::rows(window, "Data4"), 1);
    ASSERT_TRUE(window->postButton->isEnabled());

    // The prints go to a printer that keeps them.
    QTemporaryDir folder;
    // The report layouts are copied into a temporary program folder, which is put in place for the
    // printing and reset at the end of the test.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("reports")));
    const QDir layouts(QStringLiteral(VELTO_REPORT_LAYOUTS_DIR));
    for (const QString &layout : layouts.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(layouts.filePath(layout), folder.filePath(QStringLiteral("reports/") + layout)));
    setProgramFolder(folder.path());
    QList<reports::Report> printed;
    // Replaced as a whole, so no setting from an earlier test remains, and then given an output
    // that collects reports instead of printing them. That function refers to the local list
    // printed, so the control is replaced again before the test ends.
    reports::reportControl() = reports::ReportControl();
    reports::reportControl().setPrinterOutput([&](const reports::Report &report) { printed.append(report); });
    // This prints the order while its lines are still temporary. The second report comes from the
    // posting, because printCheck is switched on, so the list holds the two in that order.
    reports::IspisRadnogNalogaUIzradi(1);
    window->printCheck->setChecked(true);

    // A QPointer turns null when its window is deleted, so a deleted window and one merely hidden
    // both count as closed, and a deleted one is never asked whether it is visible.
    QPointer<production::WorkOrderWindow> open(window);
    const QStringList posting
        = test::messagesDuring([&] { QTest::mouseClick(window->postButton, Qt::LeftButton); });
    EXPECT_TRUE(posting.isEmpty()) << posting.join(u'\n').toStdString();
    EXPECT_TRUE(!open || !open->isVisible()) << "a posted work order closes its window without a question";
    QSqlQuery n = db().exec(QStringLiteral("SELECT KOLICINA, NABAVNA_CIJENA, CIJENA FROM STAVKE_PRIMKI WHERE "
                                           "SKLADISTE = ? AND BROJ_PRIMKE = 200001 AND SIFRA = ?"),
        { ducan, torta });
    ASSERT_TRUE(n.next());
    EXPECT_DOUBLE_EQ(n.value(0).toDouble(), 3);
    // The cost price here is the one the dialog worked out: 4 x 10 + 2 x 12 = 64 for three cakes,
    // plus 6 of work each, about 27.33.
    EXPECT_NEAR(n.value(1).toDouble(), 64.0 / 3 + 6, 1e-9);
    EXPECT_DOUBLE_EQ(n.value(2).toDouble(), 40);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT OPIS FROM RADNI_NALOZI WHERE BROJ_RADNOG_NALOGA = 1")).toString(),
        QStringLiteral("Za sajam"));

    ASSERT_EQ(printed.size(), 2) << "the order in the making, then the posted one";
    const QString making = test::pdfText(printed[0], folder.filePath(QStringLiteral("u_izradi.pdf")));
    ASSERT_FALSE(making.isEmpty()) << "pdftotext (poppler-utils) is needed";
    const QString posted = test::pdfText(printed[1], folder.filePath(QStringLiteral("r_nalog.pdf")));
    for (const char *expected : { "Torta", "Šećer" })
        EXPECT_TRUE(making.contains(QString::fromUtf8(expected))) << expected << making.toStdString();
    for (const char *expected : { "Za sajam", "Šećer", "Rad" })
        EXPECT_TRUE(posted.contains(QString::fromUtf8(expected))) << expected << posted.toStdString();
    reports::reportControl() = reports::ReportControl();
    setProgramFolder(QString());
    test::closeDocumentWindows();
}

// A stock-taking of every lot of the warehouse, each counted at its book
// quantity.
void countEverything(db::Database &db)
{
    // Dated the same day as the orders. A stock-taking made before an order and one made after it
    // thus can't be told apart by date, yet the first must allow a cancel and the second must stop
    // it.
    test::StocktakingEntry counting(db, skladiste, test::lotYear);
    counting.prepare();
    counting.post(datum);
}

// The parameter is the name of the stock method, which receipts, orders and the program state
// share through metoda.
class WorkOrderCancel : public HandMadeWorkOrder, public ::testing::WithParamInterface<const char *>
{
protected:
    // Set in the constructor because the base SetUp, which runs after it, already posts the
    // receipts by metoda. The member's default of FIFO is in place by now and is replaced.
    WorkOrderCancel() { metoda = QString::fromUtf8(GetParam()); }

    // With bezPrimke false, a cancel is refused when the products' note is already gone.
    void cancel(int broj = 1, bool bezPrimke = false)
    {
        production::StornirajRadniNalog(db(), { skladiste, test::lotYear, broj }, bezPrimke, true);
    }

    // "BROJ_PRIMKE KOLICINA KOLICINA_PRIVREMENO NABAVNA" of the sugar lots.
    QStringList sugarLots()
    {
        // The numbers are rounded because giving quantities back and working out an average price
        // in doubles can leave tiny remainders, which would otherwise show in the strings.
        QSqlQuery q = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\" "
                                               "FROM NABAVE WHERE SKLADISTE = ? AND SIFRA_ARTIKLA = ? ORDER BY BROJ_PRIMKE"),
            { skladiste, a.secer });
        QStringList rows;
        while (q.next())
            rows << QStringLiteral("%1 %2 %3 %4")
                        .arg(q.value(0).toInt())
                        .arg(core::round10(q.value(1).toDouble()))
                        .arg(core::round10(q.value(2).toDouble()))
                        .arg(core::roundTo(q.value(3).toDouble(), 6));
        return rows;
    }
};

TEST_P(WorkOrderCancel, TheMaterialsGoBackExactlyAndAMovedPriceIsRecosted)
{
    // A stock-taking before the order does not stand in its way.
    countEverything(db());
    // A company file whose design does not yet tie the lines to their
    // header: the cancel takes them itself.
    if (!db().onServer())
        db().exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    // Three cakes and five biscuits take 11 of the 14 sugar. The whole dump is compared, so a
    // leftover line, note or book row fails the check just as a wrong quantity or price does.
    for (int odrediste : { ducan, skladiste }) {
        const QStringList before = everything();
        accept(torta, 3, odrediste);
        accept(kolac, 5, odrediste);
        // Number 1 is expected in both passes, because the first cancel has freed it.
        ASSERT_EQ(production::ProknjiziRadniNalog(db(), order(odrediste)), 1);
        cancel();
        EXPECT_EQ(everything(), before) << "as if never posted, destination " << odrediste;
    }

    // Sugar bought dearer after the order: its single lot's price counted the
    // order's goods as gone at the old one.
    accept(torta, 3);
    production::ProknjiziRadniNalog(db(), order());
    // This receipt comes after the posting, so a single lot is priced while the order's 6 units
    // are out of it. The cancel has to price the lot as if they had never left: 280 / 20 = 14.
    // Under FIFO each lot has its own price and just gets its 4 or 2 back.
    receive(6, 20);
    cancel();
    // at() throws for a method without an entry, so a method added to the instantiation needs one
    // here too.
    const std::map<QString, QStringList> expected {
        { QStringLiteral("FIFO"), { "1 4 4 10", "2 10 10 12", "3 6 6 20" } },
        { QStringLiteral("Prosječna cijena"), { "0 20 20 14" } },
        { QStringLiteral("Zadnja cijena"), { "0 20 20 14" } },
    };
    EXPECT_EQ(sugarLots(), expected.at(metoda)) << "(4 x 10 + 10 x 12 + 6 x 20) / 20 on the single lot";
    // The order's row disappears from the book; it isn't balanced by an opposite row.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE TIP_DOKUMENTA = "
                                         "'RADNI NALOG'"))
                  .toInt(),
        0);
}

// Cakes that come into a lot of cakes in the shop carry that lot's retail
// margin, not the group's: the posting and the cancel leave the lot as it
// was.
TEST_P(WorkOrderCancel, TheCancelLeavesTheMarginOfALotTheProductCameInto)
{
    // Puts two cakes into the shop before the order, at the cost of 25 and the price of 40 that
    // accept() gives its products too. The margin is then what sets this lot apart.
    test::postReceivingNote(db(),
        { ducan, test::lotYear, datum, 0, QStringLiteral("Mlin"), metoda, { { torta, 2, 25, 40 } }, {} });
    // As if the note had been typed at a margin of 30.
    for (const char *update : { "UPDATE NABAVE SET MALOPRODAJNA_MARZA = 30 WHERE SKLADISTE = ? AND SIFRA_ARTIKLA = ?",
             "UPDATE STAVKE_PRIMKI SET MALOPRODAJNA_MARZA = 30 WHERE SKLADISTE = ? AND SIFRA = ?" })
        db().exec(QString::fromUtf8(update), { ducan, torta });
    // Keeps the lines of the dump that carry the table's name and the shop's code, so the shop's
    // lots are compared and the warehouse's sugar is left out.
    const auto cakes = [&] {
        return test::tableDump(db(), { QStringLiteral("NABAVE") }).filter(QStringLiteral("NABAVE:%1|").arg(ducan));
    };
    const QStringList before = cakes();
    accept(torta, 3);
    ASSERT_EQ(production::ProknjiziRadniNalog(db(), order()), 1);
    // The lowest lot number is the lot that was there before the order. Under FIFO the new cakes
    // get lot 200001 beside it; under the other two methods they go into that lot itself.
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT MALOPRODAJNA_MARZA FROM NABAVE WHERE SKLADISTE = ? "
                                                "AND SIFRA_ARTIKLA = ? ORDER BY BROJ_PRIMKE LIMIT 1"),
                             { ducan, torta })
                         .toDouble(),
        30);
    cancel();
    EXPECT_EQ(cakes(), before);
}

INSTANTIATE_TEST_SUITE_P(StockMethods, WorkOrderCancel,
    ::testing::Values("FIFO", "Prosječna cijena", "Zadnja cijena"), [](const auto &info) {
        // The names go by index because two of the methods' own names hold a space and one a
        // letter outside ASCII, which gtest doesn't accept. The order here has to follow the list
        // of values above.
        return std::string(info.index == 0 ? "Fifo" : info.index == 1 ? "AveragePrice" : "LastPrice");
    });

TEST_F(HandMadeWorkOrder, ACancelIsRefusedWhenLaterDocumentsUsedTheOrder)
{
    accept(torta, 3);
    production::ProknjiziRadniNalog(db(), order());
    // Added when the products' note can't be cancelled. The note is cancelled as part of the
    // order's cancel, so what blocks the note stops the whole.
    const QString noNote = QStringLiteral("\nZbog nemogućnosti storniranja primke storno radnog naloga je prekinut");
    struct Case
    {
        std::function<void()> change;
        QString message;
    };
    // The first case changes nothing and asks for an order that doesn't exist; the others cancel
    // order 1. The invoice line takes from lot 200001, where the cakes came in, and the price case
    // sets 16,5 on a lot the order took at 15. The last message is worded as a question, since a
    // caller may choose to go on without the note.
    const Case cases[] = {
        { [] { }, QStringLiteral("Ne postoji proknjiženi radni nalog broj 2") },
        // The cake sold off its lot in the shop.
        { [&] {
             db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                      "SIFRA, BROJ_PRIMKE, KOLICINA) VALUES (?, 1, ?, 1, 'ART', ?, 200001, 1)"),
                 { ducan, test::lotYear, torta });
         },
            QStringLiteral("Ovu primku nemožete izbrisati jer su iz njenih nabava već rađeni računi.") + noNote },
        { [&] { countEverything(db()); },
            QStringLiteral("Ovaj radni nalog nemožete stornirati jer su na artiklima iz radnog naloga nakon njegovog "
                           "knjiženja rađene inventure.") },
        { [&] { db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 16.5 WHERE BROJ_PRIMKE = 2")); },
            QStringLiteral("Ovaj radni nalog nemožete izbrisati jer artikal Šećer ima na radnom nalogu cijenu 15 a na "
                           "skladištu cijenu 16,5.") },
        { [&] { db().exec(QStringLiteral("DELETE FROM NABAVE WHERE BROJ_PRIMKE = 1")); },
            QStringLiteral("Ovaj radni nalog nemožete izbrisati jer više ne postoji nabava artikla 'Šećer' (primka 1) "
                           "na koju bi se materijal vratio.") },
        { [&] { db().exec(QStringLiteral("DELETE FROM PRIMKE WHERE \"BROJ PRIMKE\" = 200001")); },
            QStringLiteral("Odredišna primka je već stornirana. Želite li nastaviti sa stornom radnog naloga!") },
    };
    int broj = 2;
    for (const Case &c : cases) {
        // Not committed, so the changes of the cases don't add up. The dump is taken after the
        // change and thus shows what the refused cancel itself would have written.
        db::Transaction changed(db());
        c.change();
        const QStringList before = everything();
        try {
            production::StornirajRadniNalog(db(), { skladiste, test::lotYear, broj }, false, true);
            ADD_FAILURE() << c.message.toStdString();
        } catch (const production::RefusedWorkOrderCancel &e) {
            EXPECT_EQ(e.message(), c.message);
        }
        EXPECT_EQ(everything(), before) << c.message.toStdString();
        // Only the first pass asks for the missing order 2.
        broj = 1;
    }
    // A price beyond the tenth decimal is the same price.
    db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 15.00000000001 WHERE BROJ_PRIMKE = 2"));
    // The price now differs from the order's 15 by 1e-11. A comparison of the raw doubles would
    // call that a changed price and refuse.
    production::StornirajRadniNalog(db(), { skladiste, test::lotYear, 1 }, false, true);
    EXPECT_FALSE(production::zaglavljeRadnogNaloga(db(), skladiste, test::lotYear, 1));
}

TEST_F(HandMadeWorkOrder, TheListCancelsTheChosenOrderAfterItsQuestions)
{
    accept(torta, 3);
    production::ProknjiziRadniNalog(db(), order());
    accept(kolac, 1);
    // order() asks for number 1 again, which is taken, so this one becomes order 2 and its
    // products' note 200002.
    production::ProknjiziRadniNalog(db(), order());
    // The second order's products' note deleted from its own list.
    purchasing::ObrisiPrimku(db(), ducan, test::lotYear, 200002, true);
    logOn();
    production::WorkOrderListWindow list;
    EXPECT_TRUE(test::messagesDuring([&] { list.deleteChoice(); }).isEmpty()) << "an empty number asks nothing";

    list.numberEdit->setText(QStringLiteral("1"));
    // No answer function is passed, so the question is not agreed to and the order stays.
    const QStringList no = test::messagesDuring([&] { list.deleteChoice(); });
    EXPECT_EQ(no, QStringList({ QStringLiteral("Želite li izbrisati radni nalog!") }));
    EXPECT_TRUE(production::zaglavljeRadnogNaloga(db(), skladiste, test::lotYear, 1));

    // Gives the text of the button to choose for each question that comes up. An empty string, as
    // firstOnly gives for its second question, agrees to nothing.
    const auto yes = [](const QMessageBox &) { return QStringLiteral("Da"); };
    EXPECT_EQ(test::messagesDuring([&] { list.deleteChoice(); }, yes),
        QStringList({ QStringLiteral("Želite li izbrisati radni nalog!") }));
    EXPECT_FALSE(production::zaglavljeRadnogNaloga(db(), skladiste, test::lotYear, 1));
    EXPECT_EQ(list.numberList->count(), 1) << "the cancelled order is no longer listed";
    EXPECT_TRUE(list.dateLabel->text().isEmpty());
    EXPECT_TRUE(list.descriptionLabel->text().isEmpty());
    // The number is still in the field after the cancel, so the same step asks again and only then
    // finds that there is no order 1.
    EXPECT_EQ(test::messagesDuring([&] { list.deleteChoice(); }, yes),
        QStringList({ QStringLiteral("Želite li izbrisati radni nalog!"),
            QStringLiteral("Ne postoji proknjiženi radni nalog broj 1") }));

    // Without its note the rest is cancelled only when the user says so.
    list.numberEdit->setText(QStringLiteral("2"));
    const QString gone = QStringLiteral("Odredišna primka je već stornirana. Želite li nastaviti sa stornom radnog naloga!");
    // Counts its calls to agree to the deletion but not to going on without the note. The counter
    // lives in the lambda, which is why it has to be mutable.
    const auto firstOnly = [n = 0](const QMessageBox &) mutable { return n++ == 0 ? QStringLiteral("Da") : QString(); };
    EXPECT_EQ(test::messagesDuring([&] { list.deleteChoice(); }, firstOnly),
        QStringList({ QStringLiteral("Želite li izbrisati radni nalog!"), gone }));
    EXPECT_TRUE(production::zaglavljeRadnogNaloga(db(), skladiste, test::lotYear, 2));
    // Agreeing to both questions carries the cancel through without the note.
    EXPECT_EQ(test::messagesDuring([&] { list.deleteChoice(); }, yes),
        QStringList({ QStringLiteral("Želite li izbrisati radni nalog!"), gone }));
    EXPECT_FALSE(production::zaglavljeRadnogNaloga(db(), skladiste, test::lotYear, 2));
    // The 6 of the first order and the 1 of the second are back, so the lots hold 4 + 10 again.
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM NABAVE WHERE SKLADISTE = ?"), { skladiste })
                         .toDouble(),
        14)
        << "every material back";
}

// A recordset text as ADO persists one: the schema's fields (a name that is
// no XML name coded, its own in rs:name), then the rows.
QString persisted(const QList<std::pair<QString, QString>> &fields, const QStringList &rows, const QString &pending = {})
{
    QString xml = QStringLiteral(
        "<xml xmlns:s='uuid:BDC6E3F0-6DA3-11d1-A2A3-00AA00C14882' xmlns:dt='uuid:C2F41010-65B3-11d1-A29F-00AA00C14882'\n"
        " xmlns:rs='urn:schemas-microsoft-com:rowset' xmlns:z='#RowsetSchema'>\n<s:Schema id='RowsetSchema'>\n"
        "<s:ElementType name='row' content='eltOnly' rs:updatable='true'>\n");
    // Counts the fields and not the coded names: a code is c plus the position from zero, while
    // rs:number counts from 1. ZTR_% as the ninth field is thus c8, and the rows have to use that
    // name, so a field put in ahead of it shifts the code.
    int coded = 0;
    for (const auto &[name, type] : fields) {
        // Of the column names used here, those with a percent sign are the ones XML doesn't allow
        // as attribute names, so that sign is what is tested for.
        const bool plain = !name.contains(QLatin1Char('%'));
        xml += QStringLiteral("<s:AttributeType name='%1'%2 rs:number='%3' rs:nullable='true' rs:write='true'>"
                              "<s:datatype dt:type='%4' dt:maxLength='8'/></s:AttributeType>\n")
                   .arg(plain ? name : QStringLiteral("c%1").arg(coded), plain ? QString() : QStringLiteral(" rs:name='%1'").arg(name))
                   .arg(coded + 1)
                   .arg(type);
        ++coded;
    }
    xml += QStringLiteral("<s:extends type='rs:rowbase'/>\n</s:ElementType>\n</s:Schema>\n<rs:data>\n");
    for (const QString &row : rows)
        xml += QStringLiteral("<z:row %1/>\n").arg(row);
    // Goes inside rs:data after the ordinary rows, where ADO writes records not yet saved to the
    // database, such as an rs:insert block.
    xml += pending + QStringLiteral("</rs:data>\n</xml>\n");
    return xml;
}

// A work order kept unfinished: three cakes for the shop, their sugar from
// both lots (4 and 2) and their work, as accepting them writes them, under
// codes of another instance.
class UnfinishedWorkOrder : public HandMadeWorkOrder
{
protected:
    // Writes one record of the store. The lines are the same whatever warehouse, year, kind or
    // number is given, so a list that leaves a record out does so by the record's own columns. A
    // non-empty costsXml replaces the cost rows, which lets a load fail at the last of its three
    // lists.
    void store(int broj, int sklad = skladiste, int godina = test::lotYear, const char *dokument = "RADNI_NALOZI",
        const QString &costsXml = {})
    {
        // The figures are those accept() writes for three cakes: 60 of material, 25 % or 15 of
        // costs, 75 in all, 60 % or 45 of margin, 120 at selling price. c8 and c12 are ZTR_% and
        // RUC_% by position. Multiuser_sifra 7 is neither code of this instance, so lines loaded
        // with it unchanged would not belong to the open order.
        const QString products = persisted(
            { { "SKLADISTE", "int" }, { "GODINA", "int" }, { "BROJ_PRIMKE", "int" }, { "TIP_STAVKE", "string" },
                { "SIFRA", "int" }, { "KOLICINA", "float" }, { "FAKTURNA_CIJENA", "float" },
                { "FAKTURNA_VRIJEDNOST", "float" }, { "ZTR_%", "float" }, { "ZTR_IZNOS", "float" },
                { "NABAVNA_CIJENA", "float" }, { "NABAVNA_VRIJEDNOST", "float" }, { "RUC_%", "float" },
                { "RUC_IZNOS", "float" }, { "CIJENA", "float" }, { "VRIJEDNOST", "float" }, { "RBR_STAVKE", "int" },
                { "Multiuser_sifra", "int" } },
            { QStringLiteral("SKLADISTE='%1' GODINA='%2' BROJ_PRIMKE='200001' TIP_STAVKE='ART' SIFRA='%3' KOLICINA='3' "
                             "FAKTURNA_CIJENA='20' FAKTURNA_VRIJEDNOST='60' c8='25' ZTR_IZNOS='15' NABAVNA_CIJENA='25' "
                             "NABAVNA_VRIJEDNOST='75' c12='60' RUC_IZNOS='45' CIJENA='40' VRIJEDNOST='120' "
                             "RBR_STAVKE='1' Multiuser_sifra='7'")
                    .arg(ducan)
                    .arg(test::lotYear)
                    .arg(torta) });
        // Declares its decimals as r8 where the products use float, so a reader has to cope with
        // both type names.
        const QList<std::pair<QString, QString>> materialFields { { "SKLADISTE", "int" }, { "GODINA", "int" },
            { "BROJ_RADNOG_NALOGA", "int" }, { "SIFRA_ARTIKLA", "int" }, { "KOLICINA", "r8" },
            { "NABAVNA_CIJENA", "r8" }, { "NABAVNA_VRIJEDNOST", "r8" }, { "PRODAJNA_CIJENA", "r8" },
            { "PRODAJNA_VRIJEDNOST", "r8" }, { "BROJ_PRIMKE", "int" }, { "Multiuser_sifra", "int" } };
        // Filled once per lot: 4 at 10 gives 40 at cost and 4 x 15 = 60 at selling price, 2 at 12
        // gives 24 and 30.
        const QString material = QStringLiteral("SKLADISTE='%1' GODINA='%2' BROJ_RADNOG_NALOGA='0' SIFRA_ARTIKLA='%3' "
                                                "KOLICINA='%4' NABAVNA_CIJENA='%5' NABAVNA_VRIJEDNOST='%6' "
                                                "PRODAJNA_CIJENA='15' PRODAJNA_VRIJEDNOST='%7' BROJ_PRIMKE='%8' "
                                                "Multiuser_sifra='7'");
        const QString materials = persisted(materialFields,
            { material.arg(skladiste).arg(test::lotYear).arg(a.secer).arg(4).arg(10).arg(40).arg(60).arg(1),
                material.arg(skladiste).arg(test::lotYear).arg(a.secer).arg(2).arg(12).arg(24).arg(30).arg(2) });
        // The cost row was added to the recordset after it was last read.
        const QString costs = !costsXml.isEmpty() ? costsXml
                                                  : persisted({ { "SKLADISTE", "int" }, { "GODINA", "int" },
                                                                  { "OPIS", "string" }, { "KOLICINA", "float" },
                                                                  { "CIJENA", "float" }, { "VRIJEDNOST", "float" },
                                                                  { "GOT_PR_SIFRA", "int" }, { "Multiuser_sifra", "int" } },
                                                        {},
                                                        QStringLiteral("<rs:insert><z:row SKLADISTE='%1' GODINA='%2' "
                                                                       "OPIS='Rad' KOLICINA='6' CIJENA='3' "
                                                                       "VRIJEDNOST='18' GOT_PR_SIFRA='%3' "
                                                                       "Multiuser_sifra='7'/></rs:insert>\n")
                                                            .arg(skladiste)
                                                            .arg(test::lotYear)
                                                            .arg(torta));
        // The three XML columns hold products, materials and costs, in this order.
        db().exec(QStringLiteral("INSERT INTO OtvoreniDokumenti (Skladiste, Godina, Dokument, Broj, Datum, Opis, "
                                 "OdredisnoSkladiste, Stavke1XML, Stavke2XML, Stavke3XML) "
                                 "VALUES (?, ?, ?, ?, '2026-03-10', 'Za sajam', ?, ?, ?, ?)"),
            { sklad, godina, QLatin1String(dokument), broj, ducan, products, materials, costs });
    }

    QStringList storedNumbers()
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT Broj FROM OtvoreniDokumenti ORDER BY Broj"));
        QStringList numbers;
        while (q.next())
            numbers << q.value(0).toString();
        return numbers;
    }
};

TEST_F(UnfinishedWorkOrder, AStoredOrderIsPickedLoadedAndPostedLeavingTheStore)
{
    // Numbers 0, 5 and 9 match the order's warehouse, year and kind. 6 belongs to the shop, 7 to
    // the year before and 8 to another kind, so they may not be offered. 0 counts as a number like
    // the rest, and the records go in out of order so that the list has to sort them.
    store(5);
    store(6, ducan);
    store(7, skladiste, test::lotYear - 1);
    store(8, skladiste, test::lotYear, "RADNI_NALOZI_DORADA");
    store(0);
    store(9);
    logOn();
    production::ZapocniRadniNalog();
    auto *window = qobject_cast<production::WorkOrderWindow *>(test::documentWindow(QStringLiteral("Form57")));
    ASSERT_TRUE(window);
    test::activate(window);
    ASSERT_TRUE(window->loadButton->isVisible()) << "offered while the store holds work orders";

    // "Brisanje" deletes the chosen one at once; "Odustani" loads nothing.
    QStringList listed;
    // Set up before the click, because the click doesn't return while the picker is open.
    test::whenModalShown([&](QWidget *modal) {
        auto *picker = qobject_cast<production::OpenDocumentPicker *>(modal);
        ASSERT_TRUE(picker);
        for (int row = 0; row < picker->grid->model()->rowCount(); ++row)
            listed << picker->grid->model()->index(row, 0).data().toString();
        // Row 2 is order 9. It leaves the store even though the picker is cancelled right after,
        // so a deletion doesn't wait for the choice to be accepted.
        picker->grid->selectRow(2);
        picker->deleteButton->click();
        picker->cancelButton->click();
    });
    window->loadButton->click();
    EXPECT_EQ(listed, QStringList({ "0", "5", "9" })) << "this warehouse's, year's and kind's, by number";
    EXPECT_EQ(storedNumbers(), QStringList({ "0", "5", "6", "7", "8" }));
    EXPECT_EQ(test::rows(window, "Data1"), 0);

    test::whenModalShown([&](QWidget *modal) {
        auto *picker = qobject_cast<production::OpenDocumentPicker *>(modal);
        ASSERT_TRUE(picker);
        // With 9 gone the rows are 0 and 5, so row 1 is order 5.
        picker->grid->selectRow(1);
        picker->acceptButton->click();
    });
    window->loadButton->click();
    // Number, date, description and destination come from the record's own columns, the three
    // lists below from its XML.
    EXPECT_EQ(window->numberField()->text(), QStringLiteral("5"));
    EXPECT_EQ(window->dateField()->text(), QStringLiteral("10.03.2026"));
    EXPECT_EQ(window->descriptionEdit->text(), QStringLiteral("Za sajam"));
    EXPECT_EQ(test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->currentText(), QStringLiteral("Dućan"));
    EXPECT_EQ(test::rows(window, "Data1"), 1);
    EXPECT_EQ(test::rows(window, "Data2"), 2);
    EXPECT_EQ(test::rows(window, "Data4"), 1);
    EXPECT_TRUE(window->postButton->isEnabled());
    // Both rows were stored under code 7, so finding them under multiuser shows that the load
    // replaced the code.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RADNIH_NALOGA_PRIVREMENO WHERE "
                                         "Multiuser_sifra = ?"),
                  { multiuser })
                  .toInt(),
        2)
        << "the rows are this instance's";

    // A second load would join its rows to those already there.
    const QStringList before = everything();
    // Order 9 was deleted above. Getting this message, and not one about a missing record, shows
    // that lines already entered are looked at first.
    EXPECT_EQ(test::messageOf([&] { window->UcitajOtvoreniDokument(skladiste, test::lotYear, 9); }),
        QStringLiteral("Otvoreni radni nalog može se učitati samo u prazan radni nalog."));
    EXPECT_EQ(everything(), before);

    // Posted under another number than it was kept under, it leaves the
    // store all the same.
    db().exec(QStringLiteral("INSERT INTO RADNI_NALOZI (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA) VALUES (?, ?, 5)"),
        { skladiste, test::lotYear });
    // Number 5 has just been taken, so the order is posted as 6. The window showed 5, hence the
    // message that tells the new number.
    const QStringList posting = test::messagesDuring([&] { QTest::mouseClick(window->postButton, Qt::LeftButton); });
    EXPECT_EQ(posting, QStringList({ QStringLiteral("Radni nalog je proknjižen pod brojem 6") }));
    // Order 5 leaves the store by the number it was loaded under. The 6 that remains is the shop's
    // record, which must not go just because the posted order got the same number.
    EXPECT_EQ(storedNumbers(), QStringList({ "0", "6", "7", "8" }));
    QSqlQuery lots = db().exec(QStringLiteral("SELECT SKLADISTE, BROJ_PRIMKE, KOLICINA FROM NABAVE ORDER BY SKLADISTE, "
                                              "BROJ_PRIMKE"));
    QStringList stock;
    while (lots.next())
        stock << QStringLiteral("%1 %2 %3").arg(lots.value(0).toInt()).arg(lots.value(1).toInt()).arg(lots.value(2).toDouble());
    // Warehouse, lot and quantity: lot 1 gave its 4, lot 2 is down from 10 to 8, and the three
    // cakes lie in the shop under note 200001.
    EXPECT_EQ(stock, QStringList({ "1 1 0", "1 2 8", "2 200001 3" }));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RADNIH_NALOGA_TROSKOVI WHERE "
                                         "BROJ_RADNOG_NALOGA = 6"))
                  .toInt(),
        1);
    test::closeDocumentWindows();
}

TEST_F(UnfinishedWorkOrder, AFailedLoadWritesNothing)
{
    const QString unknownColumn = persisted({ { "OPIS", "string" }, { "BOJA", "string" } }, { "OPIS='Rad' BOJA='plava'" });
    struct Case
    {
        QString costs;
        const char *message;
    };
    // Costs are the last of the three lists, so both failures come after products and materials
    // have been read: one through a column the table lacks, one through text that breaks off
    // inside a tag.
    const Case cases[] = {
        { unknownColumn, "Tablica STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO nema stupac BOJA." },
        { QStringLiteral("<xml><rs:data"), "Zapis otvorenog dokumenta nije ispravan skup redova." },
    };
    for (const Case &c : cases) {
        store(1, skladiste, test::lotYear, "RADNI_NALOZI", c.costs);
        const QStringList before = everything();
        try {
            production::UcitajOtvoreniRadniNalog(db(), skladiste, test::lotYear, 1, multiuser, multiuserProizvodnje);
            ADD_FAILURE() << c.message;
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(everything(), before) << "the products and materials read before it are not kept";
        // The next case stores number 1 again, so this record is cleared first.
        db().exec(QStringLiteral("DELETE FROM OtvoreniDokumenti"));
    }
}

TEST_F(HandMadeWorkOrder, TheMaterialPriceLeavesOutWhatTheOrderAlreadyTakes)
{
    // Gives the window the same instance codes that order() uses. The biscuits accepted below are
    // written past the window, and yet count as lines of the order it has open.
    logOn();
    production::ZapocniRadniNalog();
    auto *window = qobject_cast<production::WorkOrderWindow *>(test::documentWindow(QStringLiteral("Form57")));
    ASSERT_TRUE(window);
    test::activate(window);
    auto *destination = test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"));
    destination->setBoundValue(ducan);
    // The order already takes 2 of the first lot's 4: three cakes need 6,
    // 2 at 10 there and 4 at 12 from the next lot.
    accept(kolac, 2);
    QString shown;
    test::whenModalShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<production::WorkOrderProductDialog *>(modal);
        ASSERT_TRUE(dialog);
        typeThreeCakes(dialog);
        // Copied out while the dialog is open; the comparison waits until the click has returned.
        shown = dialog->materialEdit->text();
        dialog->close();
    });
    QTest::mouseClick(window->entryButton, Qt::LeftButton);
    EXPECT_EQ(shown, QStringLiteral("22,6666666666667")) << "(2 x 10 + 4 x 12) / 3";
    test::closeDocumentWindows();
}

// The material price names a part that no lot can give by where it looked
// for it, and leaves the price as it was.
TEST_F(HandMadeWorkOrder, TheMaterialPriceNamesAPartWithoutALot)
{
    // The open order holds the second lot whole under the shop: the stock
    // cap counts the order's warehouse alone, the price every row of the
    // lot, so three cakes pass the cap and find 4 of the 6 they need.
    logOn();
    production::ZapocniRadniNalog();
    auto *window = qobject_cast<production::WorkOrderWindow *>(test::documentWindow(QStringLiteral("Form57")));
    ASSERT_TRUE(window);
    test::activate(window);
    test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"))->setBoundValue(ducan);
    // Takes 10, the whole of lot 2, under the shop's code. The cap therefore sees 4 + 10 = 14 for
    // the 6 needed, while the price calculation is left with the 4 of lot 1.
    db().exec(QStringLiteral("INSERT INTO STAVKE_RADNIH_NALOGA_PRIVREMENO (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, "
                             "SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, Multiuser_sifra) VALUES (?, ?, 0, ?, 2, 10, ?)"),
        { ducan, test::lotYear, a.secer, multiuser });
    QString shown;
    const QStringList told = test::messagesDuring([&] { QTest::mouseClick(window->entryButton, Qt::LeftButton); }, {},
        [&](QWidget *modal) {
            auto *dialog = qobject_cast<production::WorkOrderProductDialog *>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            typeThreeCakes(dialog);
            shown = dialog->materialEdit->text();
            dialog->close();
        });
    // One message in all: the stock cap let the quantity of three pass, so the text comes from the
    // price calculation.
    EXPECT_EQ(told.join(u'\n').toStdString(), "Na ovom skladištu nema podataka o artiklu 'Šećer'.");
    // No partial price is shown: 4 of the 6 could have been priced at 10, but the field keeps its
    // 0,00.
    EXPECT_EQ(shown, QStringLiteral("0,00"));
    test::closeDocumentWindows();
}

// A list read when it opens (its own reading) that can no longer be read
// once the cancel is committed.
class UnreadableAfterCancel : public production::WorkOrderListWindow
{
protected:
    // While the base class is being constructed, a virtual call reaches the base's own version, so
    // the list can open normally. Once the object is complete, a call comes here and throws. If
    // the numbers were first read after construction, the window would fail before there was a
    // cancel to speak of.
    std::optional<kit::PagedList> pagedNumbers() const override
    {
        throw Error(QStringLiteral("Veza s bazom je prekinuta."));
    }
};

TEST_F(HandMadeWorkOrder, AListThatFailsAfterTheCancelSaysTheOrderIsCancelled)
{
    accept(torta, 3);
    production::ProknjiziRadniNalog(db(), order());
    logOn();
    UnreadableAfterCancel list;
    list.numberEdit->setText(QStringLiteral("1"));
    const QStringList told
        = test::messagesDuring([&] { list.deleteChoice(); }, [](const QMessageBox &) { return QStringLiteral("Da"); });
    // The list is read again after the cancel has been committed, so a failed reading can't undo
    // it. The user first gets the error and then the word that order 1 is cancelled; with the
    // error alone it would look as if the cancel had failed.
    EXPECT_EQ(told,
        QStringList({ QStringLiteral("Želite li izbrisati radni nalog!"), QStringLiteral("Veza s bazom je prekinuta."),
            QStringLiteral("Radni nalog broj 1 je storniran.") }))
        << told.join(u'|').toStdString();
    EXPECT_FALSE(production::zaglavljeRadnogNaloga(db(), skladiste, test::lotYear, 1));
}

} // namespace
