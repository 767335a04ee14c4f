/*
 * Takes a rework order from its first entered line to its cancel. Consumed goods and costs wait in
 * temporary tables, products take them over or share their value, the posting moves the stock and
 * writes the order with a receiving note, and the cancel reverses it. ReworkOrder calls the
 * production functions directly and compares dumps of the tables from before and after;
 * ReworkOrderWindows goes the same way through windows and dialogs. A posting succeeds only when a
 * product has taken the entered lines, so the tests enter lines first and products after them.
 */
#include "core/numbering.h"
#include "core/postingerror.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "production/orderopening.h"
#include "production/reworkconsumeddialog.h"
#include "production/reworkcostdialog.h"
#include "production/reworkorderlistwindow.h"
#include "production/reworkorders.h"
#include "production/reworkorderwindow.h"
#include "production/reworkproductdialog.h"
#include "production/workordercancel.h"
#include "reports/running/reportcontrol.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/pdftext.h"
#include "support/receivingnotes.h"
#include "support/refusedwrites.h"
#include "support/stockpostings.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace velto;

// Named: the area's test files are compiled together.
namespace reworktest {

// A list as a failure shows it.
std::string joined(const QStringList &list)
{
    return list.join(QStringLiteral(" | ")).toStdString();
}

constexpr int skladiste = test::lotWarehouse;
constexpr int ducan = 2;
// Rows that are not posted yet are filed under these two codes: VrijednostZaRaspodjelu is asked
// with the first about consumed and cost lines, products() reads the products with the second.
constexpr int multiuser = 51;
constexpr int multiuserProizvodnje = 52;
const QDate datum(test::lotYear, 4, 14);

// Sugar (10 at 12, sold at 15) and chocolate (10 at 6, sold at 8) in the
// warehouse; jam and the chocolate itself are what the orders make. Five of
// each consumed are worth 60 and 30, an hour of work 10.
class ReworkOrder : public ::testing::TestWithParam<const char *>
{
public:
    void SetUp() override
    {
        // The parameter is the stock method's name, read as UTF-8 because of "Prosječna cijena".
        // The receiving note below and order() both use it, so goods come in and go out by the
        // same method.
        metoda = QString::fromUtf8(GetParam());
        a = test::addStockArticles(db(), test::pdv);
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Dućan')"), { ducan });
        test::postReceivingNote(db(),
            { skladiste, test::lotYear, datum, 0, QStringLiteral("Mlin"), metoda,
                { { a.secer, 10, 12, 15 }, { a.cokolada, 10, 6, 8 } }, {} });
    }

    db::Database &db() { return company.db(); }

    // Relies on an article having one lot in the warehouse, as SetUp leaves it. With several lots
    // the query, which has no ORDER BY, could return any of them.
    int lotOf(int artikal)
    {
        return db()
            .scalar(QStringLiteral("SELECT BROJ_PRIMKE FROM NABAVE WHERE SKLADISTE = ? AND SIFRA_ARTIKLA = ?"),
                { skladiste, artikal })
            .toInt();
    }

    // Each call builds a new order with the same fields, so the lines entered through one and the
    // posting made with another belong together. A test that wants another destination or a
    // situacija sets it on the order it posts.
    production::NewWorkOrder order(int odrediste = ducan)
    {
        production::NewWorkOrder o = production::radniNalogDoradaUIzradi();
        o.skladiste = skladiste;
        o.nazivSkladista = QStringLiteral("Veleprodaja");
        o.godina = test::lotYear;
        o.odrediste = odrediste;
        o.broj = 1;
        o.datum = datum;
        o.opis = QStringLiteral("Pakiranje");
        o.multiuser = multiuser;
        o.multiuserProizvodnje = multiuserProizvodnje;
        o.skladisnaMetoda = metoda;
        o.debugMode = true;
        return o;
    }

    // Sugar and chocolate, five each, and an hour of work.
    void enterLines()
    {
        production::UpisiUtrosenuStavku(db(), order(), { a.secer, lotOf(a.secer), 5 });
        production::UpisiUtrosenuStavku(db(), order(), { a.cokolada, lotOf(a.cokolada), 5 });
        production::UpisiTrosak(db(), order(), { QStringLiteral("Rad"), 1, 10 });
    }

    // nabavna is the price typed for the product. With uprosjeci the average of all lines takes
    // its place, which is why the averaged calls can pass 0.
    void product(int sifra, double kolicina, double nabavna, double prodajna, bool uprosjeci = false)
    {
        production::UpisiProizvod(db(), order(), { sifra, kolicina, nabavna, prodajna }, uprosjeci);
    }

    // "SIFRA KOLICINA FAKTURNA NETTO NABAVNA NABAVNA_VRIJEDNOST RUC_% RUC_IZNOS CIJENA VRIJEDNOST" of the products.
    QStringList products()
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT SIFRA, KOLICINA, FAKTURNA_CIJENA, NETTO_FAKTURNA_CIJENA, "
                                               "NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA, "
                                               "VRIJEDNOST FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ? "
                                               "ORDER BY RBR_STAVKE"),
            { multiuserProizvodnje });
        QStringList rows;
        while (q.next()) {
            QStringList row { name(q.value(0).toInt()) };
            // Rounding to six places and the six significant digits of QString::number cut off the
            // tail of a division: a margin of 10 / 30 is compared as 33.3333.
            for (int c = 1; c < 10; ++c)
                row << QString::number(core::roundTo(q.value(c).toDouble(), 6));
            rows << row.join(u' ');
        }
        return rows;
    }

    // The product each consumed and cost line went into, in line order.
    QStringList marks(const char *consumed = "STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO",
        const char *costs = "STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO")
    {
        // Consumed lines come first, then costs, each table by falling value, so after enterLines
        // the order is sugar, chocolate, work. The table names are parameters because the lines of
        // a posted order lie in tables of their own with the same column.
        QStringList rows;
        for (const char *table : { consumed, costs }) {
            QSqlQuery q = db().exec(QStringLiteral("SELECT GOT_PR_SIFRA FROM %1 ORDER BY NABAVNA_VRIJEDNOST DESC")
                                        .arg(QLatin1String(table)));
            // GOT_PR_SIFRA holds the number of the article that took the line, or 1 when the
            // line's value was shared out by averaging. A line that nobody took reads as 0 and is
            // shown by name() as "-".
            while (q.next())
                rows << (q.value(0).toInt() == 1 ? QStringLiteral("uprosječeno") : name(q.value(0).toInt()));
        }
        return rows;
    }

    QString name(int artikal)
    {
        return artikal == 0
            ? QStringLiteral("-")
            : db().scalar(QStringLiteral("SELECT NAZIV FROM ARTIKLI WHERE SIFRA = ?"), { artikal }).toString();
    }

    QStringList everything()
    {
        // Posted and temporary tables are dumped together. A comparison thus shows a posting that
        // left something behind as well as a refused one that used up the entered lines.
        return test::tableDump(db(),
            { QStringLiteral("NABAVE"), QStringLiteral("PRIMKE"), QStringLiteral("STAVKE_PRIMKI"),
                QStringLiteral("IZMJENE_CIJENA"), QStringLiteral("STAVKE_IZMJENA_CIJENA"),
                QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"), QStringLiteral("RADNI_NALOZI_DORADA"),
                QStringLiteral("STAVKE_RADNIH_NALOGA_DORADA"), QStringLiteral("STAVKE_RADNIH_NALOGA_DORADA_USLUGE"),
                QStringLiteral("STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO"),
                QStringLiteral("STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO"),
                QStringLiteral("STAVKE_PRIMKE_PRIVREMENO") });
    }

    // bezPrimke keeps its default in these tests, so a receiving note that is already gone stops
    // the cancel with a question instead of being passed over.
    void cancel(int broj = 1, bool bezPrimke = false)
    {
        production::PostedWorkOrderKey key { skladiste, test::lotYear, broj };
        key.kind = &production::radniNalogDorada();
        production::StornirajRadniNalog(db(), key, bezPrimke, true);
    }

    QString metoda;
    test::TempCompany company;
    test::StockArticles a;
};

TEST_P(ReworkOrder, ProductsTakeTheLinesByAssignmentOrShareTheirValueByAveraging)
{
    struct Case
    {
        const char *what;
        // The lambdas reach the fixture through a ReworkOrder reference. A test class derived from
        // it could not use protected members that way, so the fixture's helpers are public.
        std::function<void(ReworkOrder &)> enter;
        QStringList products;
        QStringList marks;
    };
    // After the quantity an expected row lists three purchase prices, the purchase value, the
    // margin in percent and as an amount, the selling price and the selling value. Four jars at
    // 100 / 4 = 25, sold at 40, give (40 - 25) / 25 = 60 % and 4 x 15 = 60.
    const Case cases[] = {
        { "assignment: 60 + 30 + 10 over four jars, sold at 40",
            [](ReworkOrder &t) {
                t.enterLines();
                EXPECT_DOUBLE_EQ(production::VrijednostZaRaspodjelu(t.db(), multiuser, false), 100);
                t.product(t.a.dzem, 4, 25, 40);
            },
            { "Džem 4 25 25 25 100 60 60 40 160" }, { "Džem", "Džem", "Džem" } },
        { "a second product takes only the lines entered after the first",
            [](ReworkOrder &t) {
                // The two jars take the sugar, 60 / 2 = 30 each, and only the work entered later
                // is left for the next product. That one sells below its cost, 8 against 10, so
                // its margin is negative: -20 % and -2.
                production::UpisiUtrosenuStavku(t.db(), t.order(), { t.a.secer, t.lotOf(t.a.secer), 5 });
                t.product(t.a.dzem, 2, 30, 40);
                production::UpisiTrosak(t.db(), t.order(), { QStringLiteral("Rad"), 1, 10 });
                EXPECT_DOUBLE_EQ(production::VrijednostZaRaspodjelu(t.db(), multiuser, false), 10);
                t.product(t.a.secer, 1, 10, 8);
            },
            { "Džem 2 30 30 30 60 33.3333 20 40 80", "Šećer 1 10 10 10 10 -20 -2 8 8" }, { "Džem", "Šećer" } },
        { "averaging: lines worth 100 over 2 + 3, the first product's own price replaced",
            [](ReworkOrder &t) {
                // The jam is typed at 50 and ends at 20, since 100 is shared by 2 + 3 units. With
                // true, VrijednostZaRaspodjelu counts the lines although the jam already took
                // them. The chocolate sells at 8, which gives (8 - 20) x 3 = -36.
                t.enterLines();
                t.product(t.a.dzem, 2, 50, 40);
                EXPECT_DOUBLE_EQ(production::VrijednostZaRaspodjelu(t.db(), multiuser, true), 100);
                t.product(t.a.cokolada, 3, 0, 8, true);
            },
            { "Džem 2 20 20 20 40 100 40 40 80", "Čokolada 3 20 20 20 60 -60 -36 8 24" },
            { "uprosječeno", "uprosječeno", "uprosječeno" } },
        { "a product that cost nothing has a margin of 0",
            [](ReworkOrder &t) {
                // Costs of 10 and -10 leave nothing to share out. A percentage of a purchase price
                // of 0 cannot be computed and is written as 0, while the margin amount is still
                // the full selling value, 40 and 8.
                production::UpisiTrosak(t.db(), t.order(), { QStringLiteral("Rad"), 1, 10 });
                production::UpisiTrosak(t.db(), t.order(), { QStringLiteral("Povrat"), -1, 10 });
                t.product(t.a.dzem, 1, 0, 40);
                t.product(t.a.cokolada, 1, 0, 8, true);
            },
            { "Džem 1 0 0 0 0 0 40 40 40", "Čokolada 1 0 0 0 0 0 8 8 8" }, { "uprosječeno", "uprosječeno" } },
    };
    for (const Case &c : cases) {
        // The transaction is not committed, so what a case enters is gone at the end of its round
        // and the next case starts without lines or products.
        db::Transaction scratch(db());
        c.enter(*this);
        EXPECT_EQ(joined(products()), joined(c.products)) << c.what;
        EXPECT_EQ(joined(marks()), joined(c.marks)) << c.what;
    }

    // The product's row, the marking of the lines and the averaging stand or
    // fall together.
    enterLines();
    product(a.dzem, 2, 50, 40);
    const auto dump = [&] {
        return test::tableDump(db(),
            { QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"), QStringLiteral("STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO"),
                QStringLiteral("STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO") });
    };
    // The jam has taken all lines, so the averaged sugar makes four kinds of write: it inserts its
    // own row, reprices the jam and changes the marks in both line tables. Each of them is refused
    // in turn.
    const QList<test::WriteStep> steps { { "INSERT", "STAVKE_PRIMKE_PRIVREMENO" },
        { "UPDATE", "STAVKE_PRIMKE_PRIVREMENO" }, { "UPDATE", "STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO" },
        { "UPDATE", "STAVKE_RADNIH_NALOGA_DORADA_USLUGE_PRIVREMENO" } };
    test::expectEachRefusalLeavesAllAsItWas(
        db(), steps, [&] { product(a.secer, 3, 0, 15, true); }, dump);
    // Now this cost line is the only one waiting. A product that takes it by assignment inserts
    // its row and marks the cost, so just those two steps of the list are refused.
    production::UpisiTrosak(db(), order(), { QStringLiteral("Prijevoz"), 1, 5 });
    test::expectEachRefusalLeavesAllAsItWas(
        db(), { steps[0], steps[3] }, [&] { product(a.secer, 1, 5, 15); }, dump);
}

// A product's numbers are refused as a work order refuses its product's:
// nothing of it is written, the lines wait for the next one.
TEST_P(ReworkOrder, AProductIsRefusedAsAWorkOrdersProductIs)
{
    enterLines();
    const QStringList before = everything();
    // The row with both numbers negative fixes the order of the checks: the price is complained of
    // before the quantity. A quantity of 0 has a message of its own, and 1e14 lies above the upper
    // limit of 1e13.
    const struct
    {
        double kolicina;
        double nabavna;
        const char *message;
    } cases[] = {
        { -3, 25, "Količina mora biti veća od nule !" },
        { -3, -33.33, "Broj u polju \"Nabavna cijena\" ne smije biti negativan." },
        { 0, 25, "Količina nesmije biti nula !" },
        { 4, -25, "Broj u polju \"Nabavna cijena\" ne smije biti negativan." },
        { 4, 1e14, "Broj u polju \"Nabavna cijena\" nije u dopuštenom rasponu od -10.000.000.000.000 do "
                   "10.000.000.000.000." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kolicina << " at " << c.nabavna);
        try {
            product(a.dzem, c.kolicina, c.nabavna, 40);
            ADD_FAILURE() << "accepted";
        } catch (const Error &e) {
            EXPECT_EQ(e.message().toStdString(), c.message);
        }
        EXPECT_EQ(joined(everything()), joined(before));
    }
}

// A product that comes into a lot of the destination carries that lot's
// retail margin, whatever the group's is: the posting leaves the lot's
// margin as it was and so does the cancel, which takes the goods off again.
TEST_P(ReworkOrder, TheCancelLeavesTheMarginOfALotTheProductCameInto)
{
    // A margin of 0 is among the cases because it is a value like any other: the product has to
    // take it over too, not fall back on the group's margin.
    for (const double marza : { 25.0, 30.0, 0.0 }) {
        SCOPED_TRACE(testing::Message() << "a lot at " << marza << " %");
        db::Transaction scratch(db());
        // Puts jam into the destination before the order makes any, at 8 against the order's 25.
        // The margin is then written to the lot and to the note's line alike, so that the two
        // agree.
        test::postReceivingNote(db(),
            { ducan, test::lotYear, datum, 0, QStringLiteral("Mlin"), metoda, { { a.dzem, 10, 8, 12 } }, {} });
        // As if the note had been typed at that margin.
        for (const char *update : { "UPDATE NABAVE SET MALOPRODAJNA_MARZA = ? WHERE SKLADISTE = ? AND SIFRA_ARTIKLA = ?",
                 "UPDATE STAVKE_PRIMKI SET MALOPRODAJNA_MARZA = ? WHERE SKLADISTE = ? AND SIFRA = ?" })
            db().exec(QString::fromUtf8(update), { marza, ducan, a.dzem });
        const auto lots = [&] {
            // The temporary quantity and both prices are read along with the margin, so a cancel
            // that put the quantity right but left a changed price behind would be noticed.
            QSqlQuery q = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, KOLICINA_PRIVREMENO, "
                                                   "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\", MALOPRODAJNA_MARZA "
                                                   "FROM NABAVE WHERE SKLADISTE = ? ORDER BY BROJ_PRIMKE"),
                { ducan });
            QStringList rows;
            while (q.next()) {
                QStringList row;
                for (int c = 0; c < 6; ++c)
                    row << QString::number(core::roundTo(q.value(c).toDouble(), 6));
                rows << row.join(u' ');
            }
            return rows;
        };
        const QStringList before = lots();
        enterLines();
        product(a.dzem, 4, 25, 40);
        ASSERT_NO_THROW(production::ProknjiziRadniNalogDorada(db(), order()));
        // 200001 is the note the posting writes for the order's products, so this is the margin
        // the incoming jam was given.
        EXPECT_NEAR(db().scalar(QStringLiteral("SELECT MALOPRODAJNA_MARZA FROM STAVKE_PRIMKI WHERE TIP_STAVKE = 'ART' "
                                               "AND BROJ_PRIMKE = 200001"))
                        .toDouble(),
            marza, 1e-9);
        ASSERT_NO_THROW(cancel());
        EXPECT_EQ(joined(lots()), joined(before));
    }
}

TEST_P(ReworkOrder, APostedOrderMovesTheGoodsAndTheCancelPutsEverythingBack)
{
    // A company file whose design does not tie the lines to their header:
    // the cancel takes them itself.
    if (!db().onServer())
        db().exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    for (int odrediste : { ducan, skladiste }) {
        for (bool uprosjeci : { false, true }) {
            SCOPED_TRACE(testing::Message() << "destination " << odrediste << (uprosjeci ? ", averaged" : ""));
            const QStringList before = everything();
            enterLines();
            product(a.dzem, 4, 25, 40);
            // The fifth unit brings the purchase price from 25 down to 100 / 5 = 20. The selling
            // values do not depend on it, so the trade book below changes only by the added
            // chocolate.
            if (uprosjeci)
                product(a.cokolada, 1, 0, 8, true);
            // The lines were entered with the default destination. The one that counts is on the
            // order handed to the posting, as the header and the jam's lot show below.
            production::NewWorkOrder o = order(odrediste);
            o.situacija = 7;
            int broj = 0;
            ASSERT_NO_THROW(broj = production::ProknjiziRadniNalogDorada(db(), o));
            ASSERT_EQ(broj, 1);

            QSqlQuery h = db().exec(QStringLiteral("SELECT OPIS, SITUACIJA, ODREDISNO_SKLADISTE, BROJ_PRIMKE, RBR_TK "
                                                   "FROM RADNI_NALOZI_DORADA"));
            ASSERT_TRUE(h.next());
            EXPECT_EQ(h.value(0).toString(), QStringLiteral("Pakiranje"));
            EXPECT_EQ(h.value(1).toInt(), 7);
            EXPECT_EQ(h.value(2).toInt(), odrediste);
            EXPECT_EQ(h.value(3).toInt(), 200001);
            EXPECT_EQ(marks("STAVKE_RADNIH_NALOGA_DORADA", "STAVKE_RADNIH_NALOGA_DORADA_USLUGE"),
                uprosjeci ? QStringList({ "uprosječeno", "uprosječeno", "uprosječeno" })
                          : QStringList({ "Džem", "Džem", "Džem" }));
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RADNIH_NALOGA_DORADA WHERE "
                                                 "GRUPA_POREZA IS NULL OR GRUPA_POREZA = ''"))
                          .toInt(),
                0);
            // Type 3 is the note written by the order, as against the one SetUp posted. Its
            // document text names the warehouse the goods came from, also when they go to another
            // one.
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"DOKUMENT DOBAVLJACA\" FROM PRIMKE WHERE TIP_PRIMKE = 3"))
                          .toString(),
                QStringLiteral("Radni nalog dorada br. 1/Skladište:Veleprodaja"));
            // Consumed goods leave at their selling value (5 x 15 + 5 x 8),
            // the products come in at theirs (4 x 40, and 1 x 8 averaged).
            const QString order = QStringLiteral("RADNI NALOG DORADA 1 -115");
            const QString note = QStringLiteral("PRIMKA 200001 %1").arg(uprosjeci ? 168 : 160);
            // The note from SetUp is in the trade book as a PRIMKA too, so of that type only
            // number 200001 is let through. Sorting the type downwards puts the order's row before
            // the note's.
            QSqlQuery b = db().exec(QStringLiteral("SELECT SKLADISTE, TIP_DOKUMENTA, BROJ_DOKUMENTA, NABAVA_VRIJEDNOST "
                                                   "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE TIP_DOKUMENTA <> 'PRIMKA' "
                                                   "OR BROJ_DOKUMENTA = 200001 ORDER BY TIP_DOKUMENTA DESC"));
            QStringList rows;
            while (b.next())
                rows << QStringLiteral("%1 %2 %3")
                            .arg(b.value(1).toString())
                            .arg(b.value(2).toInt())
                            .arg(b.value(3).toDouble());
            EXPECT_EQ(joined(rows), joined({ order, note }));
            EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM NABAVE WHERE SKLADISTE = ? AND "
                                                        "SIFRA_ARTIKLA = ?"),
                                     { skladiste, a.secer })
                                 .toDouble(),
                5);
            // When odrediste is the warehouse itself, the jam comes in where the sugar went out.
            // The sums go by article, so the two movements do not mix.
            EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM NABAVE WHERE SKLADISTE = ? AND "
                                                        "SIFRA_ARTIKLA = ?"),
                                     { odrediste, a.dzem })
                                 .toDouble(),
                4);
            EXPECT_EQ(
                db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO")).toInt(), 0);

            ASSERT_NO_THROW(cancel());
            EXPECT_EQ(joined(everything()), joined(before))
                << "the order, its lines, its note and its rows gone, the lots as they were";
        }
    }
}

TEST_P(ReworkOrder, AnOrderRefusedAtAnyStepLeavesNothingAndUsesNoNumber)
{
    struct Case
    {
        const char *what;
        std::function<void(ReworkOrder &)> enter;
        QString message;
        // Only the case "no destination" sets this, to 0; the others post to the shop.
        int odrediste = ducan;
    };
    const Case cases[] = {
        { "a consumed line no product took",
            [](ReworkOrder &t) {
                t.enterLines();
                t.product(t.a.dzem, 4, 25, 40);
                production::UpisiUtrosenuStavku(t.db(), t.order(), { t.a.secer, t.lotOf(t.a.secer), 1 });
            },
            QStringLiteral(
                "Postoje upisane stavke koje nisu uključene u složeni artikal. Knjiženje nije dozvoljeno.") },
        { "a cost line no product took",
            [](ReworkOrder &t) {
                // The transport is entered after the jam has taken everything else. Consumed lines
                // and cost lines are checked apart, and each kind has its own message.
                t.enterLines();
                t.product(t.a.dzem, 4, 25, 40);
                production::UpisiTrosak(t.db(), t.order(), { QStringLiteral("Prijevoz"), 1, 5 });
            },
            QStringLiteral("Postoje upisane stavke troškova koje nisu uključene u složeni artikal. Knjiženje nije "
                           "dozvoljeno.") },
        { "nothing entered", [](ReworkOrder &) {}, production::nemaProizvoda },
        { "no destination",
            [](ReworkOrder &t) {
                t.enterLines();
                t.product(t.a.dzem, 4, 25, 40);
            },
            QStringLiteral("Nije izabrano skladište !"), 0 },
        { "the second of two lines on one lot finds it short",
            [](ReworkOrder &t) {
                // The two sugar lines ask for 5 + 6 = 11 of a lot of 10. Each fits the lot by
                // itself and is accepted when entered; the shortage shows only when the posting
                // takes one after the other. The chocolate's 72 is the value of the second line, 6
                // x 12.
                t.enterLines();
                t.product(t.a.dzem, 4, 25, 40);
                production::UpisiUtrosenuStavku(t.db(), t.order(), { t.a.secer, t.lotOf(t.a.secer), 6 });
                t.product(t.a.cokolada, 1, 72, 8);
            },
            QStringLiteral("Nedovoljna količina artikla Šećer") },
        { "a lot repriced since the line was entered",
            [](ReworkOrder &t) {
                // The line was entered while the lot sold at 15. The posting compares that price
                // with the lot's present one and stops when it finds 16.
                t.enterLines();
                t.product(t.a.dzem, 4, 25, 40);
                t.db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 16 WHERE SIFRA_ARTIKLA = ?"),
                    { t.a.secer });
            },
            QStringLiteral("Promijenjena je prodajna cijena artikla Šećer") },
        { "a lot gone since",
            [](ReworkOrder &t) {
                t.enterLines();
                t.product(t.a.dzem, 4, 25, 40);
                t.db().exec(QStringLiteral("DELETE FROM NABAVE WHERE SIFRA_ARTIKLA = ?"), { t.a.cokolada });
            },
            QStringLiteral("Napravljen je storno primke po kojoj je ušao artikal Čokolada") },
    };
    for (const Case &c : cases) {
        db::Transaction scratch(db());
        c.enter(*this);
        // Taken after the lines and products are entered, so they too must still be there once the
        // posting has been refused.
        const QStringList before = everything();
        try {
            production::ProknjiziRadniNalogDorada(db(), order(c.odrediste));
            ADD_FAILURE() << c.what;
        } catch (const Error &e) {
            EXPECT_EQ(e.message().toStdString(), c.message.toStdString()) << c.what;
        }
        EXPECT_EQ(joined(everything()), joined(before)) << c.what;
        EXPECT_EQ(core::NoviBrojRadnogNalogaDorada(db(), skladiste, test::lotYear), 1) << c.what;
    }

    // A write that fails anywhere in the posting takes everything back.
    enterLines();
    product(a.dzem, 4, 25, 40);
    // NABAVE is listed twice because the posting touches it in two ways: an UPDATE takes the
    // consumed goods off their lots, and an INSERT opens the lot for the jam. The last entry is
    // the clearing of the temporary lines, so a failure at the very end is covered as well.
    test::expectEachRefusalLeavesAllAsItWas(
        db(),
        { { "INSERT", "RADNI_NALOZI_DORADA" }, { "UPDATE", "NABAVE" }, { "INSERT", "NABAVE" },
            { "INSERT", "STAVKE_RADNIH_NALOGA_DORADA" }, { "INSERT", "STAVKE_RADNIH_NALOGA_DORADA_USLUGE" },
            { "INSERT", "PRIMKE" }, { "INSERT", "STAVKE_PRIMKI" }, { "INSERT", "TRGOVACKA_KNJIGA_VELEPRODAJE" },
            { "DELETE", "STAVKE_RADNIH_NALOGA_DORADA_PRIVREMENO" } },
        [&] { production::ProknjiziRadniNalogDorada(db(), order()); }, [&] { return everything(); });
}

TEST_P(ReworkOrder, TheCancelIsRefusedWhenLaterDocumentsStandAgainstIt)
{
    enterLines();
    product(a.dzem, 4, 25, 40);
    production::ProknjiziRadniNalogDorada(db(), order());
    const int lot = lotOf(a.secer);
    // Follows the message of a receiving note that cannot be cancelled: the cancel of the order
    // passes the note's reason on and adds that it was broken off because of it.
    const QString noNote = QStringLiteral("\nZbog nemogućnosti storniranja primke storno radnog naloga je prekinut");
    struct Case
    {
        std::function<void()> change;
        QString message;
    };
    const Case cases[] = {
        { [] {}, QStringLiteral("Ne postoji proknjiženi radni nalog dorade broj 2") },
        { [&] {
             // An invoice for one of the jars. Under FIFO its line names the lot, 200001; under
             // the average price the lot is 0, so the refusal cannot rest on the lot's number
             // alone.
             db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", RBR_TK) "
                                      "VALUES (?, 1, ?, 1, 99)"),
                 { ducan, test::lotYear });
             db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                      "SIFRA, BROJ_PRIMKE, KOLICINA) VALUES (?, 1, ?, 1, 'ART', ?, ?, 1)"),
                 { ducan, test::lotYear, a.dzem, metoda == QStringLiteral("FIFO") ? 200001 : 0 });
         },
            QStringLiteral("Ovu primku nemožete izbrisati jer su iz njenih nabava već rađeni računi.") + noNote },
        { [&] {
             // The old and the new price are both 15, so the sugar still sells at the same price.
             // What stands against the cancel is the price change document itself, not a
             // difference in price.
             db().exec(QStringLiteral("INSERT INTO IZMJENE_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, RBR_TK) "
                                      "VALUES (?, ?, 1, 99)"),
                 { skladiste, test::lotYear });
             db().exec(QStringLiteral("INSERT INTO STAVKE_IZMJENA_CIJENA (SKLADISTE, GODINA, BROJ_IZMJENE_CIJENA, "
                                      "BROJ_PRIMKE, ARTIKAL, KOLICINA, STARA_CIJENA, NOVA_CIJENA) "
                                      "VALUES (?, ?, 1, ?, ?, 5, 15, 15)"),
                 { skladiste, test::lotYear, lot, a.secer });
         },
            QStringLiteral("Ovaj radni nalog dorade nemožete stornirati jer su na artiklima iz radnog naloga nakon "
                           "njegovog knjiženja rađene izmjene cijena.") },
        { [&] {
             // The opposite of the case before: the price has changed, but no document of a price
             // change stands behind it. The comparison with the order's line finds it.
             db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 16 WHERE SKLADISTE = ? AND "
                                      "SIFRA_ARTIKLA = ?"),
                 { skladiste, a.secer });
         },
            QStringLiteral(
                "Ovaj radni nalog dorade nemožete izbrisati jer neki artikal iz radnog naloga više nema istu "
                "cijenu na skladištu.") },
        { [&] {
             // The chocolate has no lot left to go back to. The message names that lot's number,
             // which lotOf reads while the list of cases is being built; after change() has run,
             // the row would be gone.
             db().exec(QStringLiteral("DELETE FROM NABAVE WHERE SKLADISTE = ? AND SIFRA_ARTIKLA = ?"),
                 { skladiste, a.cokolada });
         },
            QStringLiteral("Ovaj radni nalog dorade nemožete izbrisati jer više ne postoji nabava artikla 'Čokolada' "
                           "(primka %1) na koju bi se materijal vratio.")
                .arg(lotOf(a.cokolada)) },
        { [&] { db().exec(QStringLiteral("DELETE FROM PRIMKE WHERE TIP_PRIMKE = 3")); },
            QStringLiteral(
                "Odredišna primka je već stornirana. Želite li nastaviti sa stornom radnog naloga dorade!") },
    };
    // The first case changes nothing and asks for order 2, which does not exist. The end of the
    // loop sets 1, the posted order, for all cases after it.
    int broj = 2;
    for (const Case &c : cases) {
        db::Transaction changed(db());
        c.change();
        const QStringList before = everything();
        // Only a RefusedWorkOrderCancel is caught. Any other error leaves the loop and fails the
        // test, so an ordinary database error cannot pass for a refusal.
        try {
            cancel(broj);
            ADD_FAILURE() << c.message.toStdString();
        } catch (const production::RefusedWorkOrderCancel &e) {
            EXPECT_EQ(e.message().toStdString(), c.message.toStdString());
        }
        EXPECT_EQ(joined(everything()), joined(before)) << c.message.toStdString();
        broj = 1;
    }
}

// Test names may hold only letters, digits and underscores, which "Prosječna cijena" does not keep
// to, so the names are chosen by the parameter's index.
INSTANTIATE_TEST_SUITE_P(StockMethods, ReworkOrder, ::testing::Values("FIFO", "Prosječna cijena"),
    [](const auto &info) { return std::string(info.index == 0 ? "Fifo" : "AveragePrice"); });

// The windows, driven by keys as a clerk of the warehouse drives them.
class ReworkOrderWindows : public ReworkOrder
{
protected:
    // The windows take the warehouse, year, stock method and codes from the program's shared
    // state, not from an order object. The values repeat those of order(), so that the dialogs
    // find the lots SetUp posted.
    void logOn()
    {
        test::logOn(company.path());
        state().GodinaKnjizenja = test::lotYear;
        state().SifraSkladista = skladiste;
        state().NazivSkladista = QStringLiteral("Veleprodaja");
        state().SkladisnaMetoda = metoda;
        state().FormatBrojeva = test::formatBrojeva;
        state().MultiuserSifra = multiuser;
        state().MultiuserSifraProizvodnje = multiuserProizvodnje;
        state().VidljiveNabavneCijene = true;
        state().DebugMode = true;
    }

    // The n-th row of the list (Čokolada, Džem, Šećer, ...) by arrow keys.
    static void choose(QComboBox *combo, int n)
    {
        // n counts from 0 and the list starts with no row chosen, so n + 1 presses are needed:
        // choose(combo, 2) presses Down three times to reach Šećer. It would land elsewhere if a
        // row were already chosen.
        combo->setFocus(Qt::TabFocusReason);
        for (int i = 0; i <= n; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        QTest::keyClick(test::focused(), Qt::Key_Tab);
    }

    static void type(QWidget *field, const QString &text)
    {
        // The old text is selected first, in a plain field or in the line edit inside a combo, so
        // that typing replaces it. The keys go to the widget that has the focus, which need not be
        // field itself, and Tab then leaves it.
        field->setFocus(Qt::TabFocusReason);
        if (auto *edit = qobject_cast<QLineEdit *>(field))
            edit->selectAll();
        if (auto *combo = qobject_cast<QComboBox *>(field))
            combo->lineEdit()->selectAll();
        QTest::keyClicks(test::focused(), text);
        QTest::keyClick(test::focused(), Qt::Key_Tab);
    }
};

TEST_P(ReworkOrderWindows, AnOrderKeyedInIsPostedPrintedCorrectedAndReversedFromItsList)
{
    logOn();
    // A work order of this program instance is composing its products.
    db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKE_PRIVREMENO (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                             "KOLICINA, RBR_STAVKE, Multiuser_sifra) VALUES (?, ?, 200001, 'ART', ?, 1, 1, ?)"),
        { ducan, test::lotYear, a.dzem, multiuserProizvodnje });
    // Asked once the rework order is open and again after it has closed: the row just inserted
    // belongs to another document and has to outlive both.
    const auto workOrderProducts = [&] {
        return db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"),
                { multiuserProizvodnje })
            .toInt();
    };
    // A bowl of another group, last in the lists.
    const qint64 posude = db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV) VALUES ('Ambalaža')"));
    db().exec(
        QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A, GRUPA_P) VALUES ('Zdjela', ?, ?)"), { posude, test::pdv });
    production::ZapocniRadniNalogDorada();
    auto *window = qobject_cast<production::ReworkOrderWindow *>(test::documentWindow(QStringLiteral("Form152")));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->numberField()->text(), QStringLiteral("1"));
    EXPECT_FALSE(window->postButton->isEnabled());
    EXPECT_EQ(workOrderProducts(), 1) << "a new rework order leaves the work order's products alone";
    test::activate(window);
    test::retype(window->descriptionEdit, QStringLiteral("Pakiranje"));
    // Without a destination the entry ends at this message, so the shop has to be chosen before
    // the first line. Below, a typed D selects it.
    EXPECT_EQ(joined(test::messagesDuring([&] { QTest::mouseClick(window->consumedEntryButton, Qt::LeftButton); })),
        "Nije izabrano skladište !");
    auto *destination = test::child<kit::BoundCombo>(window, QStringLiteral("DBCombo1"));
    destination->setFocus();
    QTest::keyClicks(destination, QStringLiteral("D"));
    ASSERT_EQ(destination->currentText(), QStringLiteral("Dućan"));

    // Gathers what the dialogs display, in the order they are opened: three texts from each of the
    // two consumed dialogs, then two from the product dialog. The checks with mid(0, 3) and mid(6)
    // depend on that order.
    QStringList shown;
    const auto consume = [&](int artikal, const QString &kolicina) {
        // artikal and kolicina are captured by value, because the returned lambda runs after
        // consume has returned and its parameters are gone. The rest is captured by reference and
        // lives as long as the test.
        return [&, artikal, kolicina](QWidget *modal) {
            auto *dialog = qobject_cast<production::ReworkConsumedDialog *>(modal);
            // A modal window of another kind is closed at once. Left open, it would keep the click
            // that opened it from returning, and the test would hang.
            if (!dialog) {
                modal->close();
                return;
            }
            test::activate(dialog);
            choose(dialog->articleCombo, artikal);
            shown << dialog->lotCombo->currentText() << dialog->stockLabel->text() << dialog->sellingPriceLabel->text();
            type(dialog->quantityEdit, kolicina);
            QTest::mouseClick(dialog->acceptButton, Qt::LeftButton);
        };
    };
    // Sugar, twelve asked of its lot's ten, then chocolate.
    for (const auto &[artikal, kolicina] : { std::pair { 2, "12" }, std::pair { 0, "5" } }) {
        // Asking for 12 is not refused: the dialog tells the clerk, lowers the quantity to the
        // lot's 10 and writes the line. The value offered to the product later, 160, counts those
        // 10.
        const QStringList told
            = test::messagesDuring([&] { QTest::mouseClick(window->consumedEntryButton, Qt::LeftButton); }, {},
                consume(artikal, QString::fromUtf8(kolicina)));
        EXPECT_EQ(told.join(u'|').toStdString(),
            artikal == 2 ? "Nedovoljna zaliha artikla. Količina će biti postavljena na najveću dopuštenu vrijednost."
                         : "")
            << artikal;
    }
    const QString lot = QString::number(lotOf(a.secer));
    EXPECT_EQ(joined(shown.mid(0, 3)), joined({ lot, QStringLiteral("10,00 + 0,00 kom"), QStringLiteral("15,00") }));
    EXPECT_TRUE(window->postButton->isEnabled());
    // Lines no product took: refused before anything is written, and said once.
    EXPECT_EQ(joined(test::messagesDuring([&] { QTest::mouseClick(window->postButton, Qt::LeftButton); })),
        "Postoje upisane stavke koje nisu uključene u složeni artikal. Knjiženje nije dozvoljeno.");
    // Twelve asked, the lot's ten taken.
    EXPECT_EQ(test::rows(window, "Data2"), 2);

    // Enter alone leads through the dialog: after the description, the quantity and the price, a
    // fourth one completes it. Only the first field is addressed by name; the others are reached
    // through the focus, so their order is tested too.
    const auto cost = [&](QWidget *modal) {
        auto *dialog = qobject_cast<production::ReworkCostDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        test::activate(dialog);
        QTest::keyClicks(dialog->descriptionEdit, QStringLiteral("Rad"));
        QTest::keyClick(dialog->descriptionEdit, Qt::Key_Return);
        QTest::keyClicks(test::focused(), QStringLiteral("1"));
        QTest::keyClick(test::focused(), Qt::Key_Return);
        QTest::keyClicks(test::focused(), QStringLiteral("10"));
        QTest::keyClick(test::focused(), Qt::Key_Return);
        QTest::keyClick(test::focused(), Qt::Key_Return);
    };
    EXPECT_TRUE(
        test::messagesDuring([&] { QTest::mouseClick(window->costEntryButton, Qt::LeftButton); }, {}, cost).isEmpty());
    EXPECT_EQ(test::rows(window, "Data4"), 1);

    // 10 x 12 + 5 x 6 + 10 over five jars, proposed once the quantity is left.
    const auto jam = [&](QWidget *modal) {
        auto *dialog = qobject_cast<production::ReworkProductDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        test::activate(dialog);
        // The price is read twice. With no quantity yet, the dialog offers the whole waiting value
        // of 160; after 5 has been typed and left, it offers 160 / 5 = 32.
        choose(dialog->articleCombo, 1);
        shown << dialog->purchasePriceEdit->text();
        type(dialog->quantityEdit, QStringLiteral("5"));
        shown << dialog->purchasePriceEdit->text();
        type(dialog->sellingPriceEdit, QStringLiteral("40"));
        QTest::mouseClick(dialog->acceptButton, Qt::LeftButton);
    };
    EXPECT_TRUE(test::messagesDuring([&] { QTest::mouseClick(window->productEntryButton, Qt::LeftButton); }, {}, jam)
                    .isEmpty());
    EXPECT_EQ(joined(shown.mid(6)), joined({ QStringLiteral("160,00"), QStringLiteral("32,00") }));
    EXPECT_EQ(test::rows(window, "Data1"), 1);
    // Every line taken: a further product would average, after the question.
    EXPECT_EQ(joined(test::messagesDuring([&] { QTest::mouseClick(window->productEntryButton, Qt::LeftButton); })),
        joined({ QStringLiteral("Nema upisanih stavke koje nisu uključene u složeni artikal, bit će uprosječene "
                                "nabavne cijene artikala koji se zadužuju na osnovu cijena artikala koji se "
                                "razdužuju. Želite li nastaviti upis ?") }));
    EXPECT_EQ(joined(test::messagesDuring([&] { window->deleteConsumed(); })), "Nema označenog artikla za brisanje.");
    // One more sugar of the same lot, not yet taken: "Brisanje" deletes the
    // row chosen, and refuses the one the jars took.
    test::messagesDuring(
        [&] { QTest::mouseClick(window->consumedEntryButton, Qt::LeftButton); }, {}, consume(2, QStringLiteral("1")));
    ASSERT_EQ(test::rows(window, "Data2"), 3);
    auto *consumedGrid = test::child<kit::BoundGrid>(window, QStringLiteral("DBGrid2"));
    // Two sugar rows now share name and lot and differ only in whether a product took them, which
    // shows as a value or a null in "složeni artikal". With taken true the row whose isNull() is
    // false matches. The row is searched for again on every call, as a deletion may move the rows;
    // -1 means there is none.
    const auto sugarRow = [&](bool taken) {
        for (int row = 0; row < window->consumedLines()->rowCount(); ++row) {
            const QSqlRecord line = window->consumedLines()->record(row);
            if (line.value(QStringLiteral("artikal")).toString() == QStringLiteral("Šećer")
                && line.value(QStringLiteral("složeni artikal")).isNull() != taken)
                return row;
        }
        return -1;
    };
    consumedGrid->setCurrentIndex(consumedGrid->model()->index(sugarRow(true), 0));
    EXPECT_EQ(joined(test::messagesDuring([&] { window->deleteConsumed(); })),
        "Ovaj artikal nemožete izbrisati jer je već uključen u složeni artikal.");
    EXPECT_NE(sugarRow(false), -1) << "the sugar not yet taken is still there";
    consumedGrid->setCurrentIndex(consumedGrid->model()->index(sugarRow(false), 0));
    EXPECT_TRUE(test::messagesDuring([&] { window->deleteConsumed(); }).isEmpty());
    EXPECT_EQ(test::rows(window, "Data2"), 2);
    EXPECT_NE(sugarRow(true), -1);

    // Yes: three bars of chocolate share the value with the jars, 160 over
    // eight units, the purchase price locked.
    bool locked = false;
    int everyArticle = 0;
    int ofTheGroup = 0;
    const auto bars = [&](QWidget *modal) {
        auto *dialog = qobject_cast<production::ReworkProductDialog *>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        test::activate(dialog);
        locked = !dialog->purchasePriceEdit->isEnabled();
        // The group narrows the list to its articles: "Hrana", after "Ambalaža".
        everyArticle = dialog->articleCombo->count();
        choose(dialog->groupCombo, 1);
        ofTheGroup = dialog->articleCombo->count();
        choose(dialog->articleCombo, 0);
        type(dialog->quantityEdit, QStringLiteral("3"));
        type(dialog->sellingPriceEdit, QStringLiteral("10"));
        QTest::mouseClick(dialog->acceptButton, Qt::LeftButton);
    };
    const auto yesOnce = [](const QMessageBox &) { return QStringLiteral("Da"); };
    EXPECT_EQ(joined(test::messagesDuring(
                  [&] { QTest::mouseClick(window->productEntryButton, Qt::LeftButton); }, yesOnce, bars)),
        "Nema upisanih stavke koje nisu uključene u složeni artikal, bit će uprosječene nabavne cijene artikala koji "
        "se zadužuju na osnovu cijena artikala koji se razdužuju. Želite li nastaviti upis ?");
    EXPECT_TRUE(locked);
    // The four are Čokolada, Džem, Šećer and Zdjela; the last is in "Ambalaža" and drops out when
    // "Hrana" is chosen.
    EXPECT_EQ(everyArticle, 4);
    EXPECT_EQ(ofTheGroup, 3);
    // The window files its products under productionCode(), a code apart from
    // multiuserProizvodnje. Were they the same, the work order's row would appear among these
    // prices.
    QSqlQuery averaged
        = db().exec(QStringLiteral("SELECT KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST FROM "
                                   "STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ? ORDER BY RBR_STAVKE"),
            { window->productionCode() });
    QStringList prices;
    while (averaged.next())
        prices << QStringLiteral("%1 %2 %3")
                      .arg(averaged.value(0).toDouble())
                      .arg(averaged.value(1).toDouble())
                      .arg(averaged.value(2).toDouble());
    // 160 / (5 + 3) = 20 replaces the 32 the jars were entered at. The values, 100 and 60, add up
    // to the 160 that was consumed.
    EXPECT_EQ(joined(prices), "5 20 100 | 3 20 60");
    EXPECT_EQ(test::rows(window, "Data1"), 2);

    // A lot repriced since its line was entered: the posting says why once,
    // which step failed and that nothing changed, and the order stays.
    db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 16 WHERE SIFRA_ARTIKLA = ?"), { a.secer });
    EXPECT_EQ(joined(test::messagesDuring([&] { QTest::mouseClick(window->postButton, Qt::LeftButton); })),
        joined({ QStringLiteral("Promijenjena je prodajna cijena artikla Šećer"),
            QStringLiteral("Greška kod knjiženja radnog naloga dorada"), db::failedTransactionMessage }));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(test::rows(window, "Data2"), 2);
    // Back to the price the sugar was entered at; otherwise the posting below would be refused for
    // the same reason.
    db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 15 WHERE SIFRA_ARTIKLA = ?"), { a.secer });

    // The posting prints the order straight away.
    QTemporaryDir folder;
    // Printing looks for the layouts under reports in the program folder, so they are copied into
    // a temporary folder that stands in for it until the end of the printing part.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("reports")));
    const QDir layouts(QStringLiteral(VELTO_REPORT_LAYOUTS_DIR));
    for (const QString &layout : layouts.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(layouts.filePath(layout), folder.filePath(QStringLiteral("reports/") + layout)));
    setProgramFolder(folder.path());
    QList<reports::Report> printed;
    // The report control is shared by the whole program. It is reset and given an output that
    // keeps each report in printed instead of sending it to a printer. That lambda refers to a
    // local list, so the control is reset again after the checks, before the list goes out of
    // scope.
    reports::reportControl() = reports::ReportControl();
    reports::reportControl().setPrinterOutput([&](const reports::Report &report) { printed.append(report); });
    window->printCheck->setChecked(true);
    // A successful posting closes the window, which may be destroyed with it. From here on only
    // the QPointer is asked, as it turns null when its object dies; window itself must not be used
    // again.
    QPointer<production::ReworkOrderWindow> open(window);
    const QStringList posting = test::messagesDuring([&] { QTest::mouseClick(window->postButton, Qt::LeftButton); });
    EXPECT_TRUE(posting.isEmpty()) << posting.join(u'\n').toStdString();
    EXPECT_TRUE(!open || !open->isVisible());
    // Qt carries out deleteLater from the event loop, and none runs at the level of the test, so
    // the deferred deletions are sent by hand. Whatever the window clears when it is destroyed is
    // then done before the rows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(workOrderProducts(), 1) << "closing the rework order left the work order's products";
    // Counted over all codes: the one row is the work order's, so the two products of the rework
    // order are gone from the temporary table.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_PRIMKE_PRIVREMENO")).toInt(), 1);
    ASSERT_EQ(printed.size(), 1);
    const QString text = test::pdfText(printed[0], folder.filePath(QStringLiteral("r_nalog_dor.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    // The number, the consumed lines with their values, the cost line.
    for (const char *expected : { "RADNI NALOG DORADA br. 1/2026", "Pakiranje", "Šećer", "120,00", "Čokolada", "30,00",
             "Usluge dorade", "Rad", "10,00" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << text.toStdString();
    reports::reportControl() = reports::ReportControl();
    setProgramFolder(QString());

    // Opened from its list, its date and description corrected as they are left.
    {
        // The list lives only within this block. The window it opens for the correction stays and
        // is found by its object name, which differs from that of a new order.
        production::ReworkOrderListWindow list;
        list.numberEdit->setText(QStringLiteral("1"));
        list.acceptChoice();
    }
    auto *corrected
        = qobject_cast<production::ReworkOrderWindow *>(test::documentWindow(QStringLiteral("Form152_ISPRAVAK")));
    ASSERT_TRUE(corrected);
    // In a posted order the number is fixed and the entry of consumed lines is closed. The lines
    // are still shown, with the same counts as before the posting.
    EXPECT_FALSE(corrected->numberField()->isEnabled());
    EXPECT_FALSE(corrected->consumedEntryButton->isEnabled());
    EXPECT_EQ(test::rows(corrected, "Data1"), 2);
    EXPECT_EQ(test::rows(corrected, "Data2"), 2);
    EXPECT_EQ(test::rows(corrected, "Data4"), 1);
    test::activate(corrected);
    // No button stores the changes: a field is written when it is left. The date is typed last and
    // left only by closing the window, so close() has to store it as well.
    test::retype(corrected->descriptionEdit, QStringLiteral("Pakiranje za sajam"));
    QTest::keyClick(corrected->descriptionEdit, Qt::Key_Tab);
    corrected->dateField()->setFocus();
    test::retype(corrected->dateField(), QStringLiteral("15.04.2026"));
    corrected->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::optional<production::WorkOrderHeader> header
        = production::zaglavljeRadnogNaloga(db(), skladiste, test::lotYear, 1, production::radniNalogDorada());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->opis.toStdString(), "Pakiranje za sajam");
    EXPECT_EQ(header->datum, QDate(2026, 4, 15));

    // The next order's number: one taken or no number gives the next free.
    production::ZapocniRadniNalogDorada();
    auto *next = qobject_cast<production::ReworkOrderWindow *>(test::documentWindow(QStringLiteral("Form152")));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->numberField()->text(), QStringLiteral("2"));
    // An empty told means the number is accepted. 1 belongs to the posted order and x1 is not a
    // number, so both give a message and fall back to 2. 7 is free and stays, although the numbers
    // before it are unused.
    for (const auto &[typed, told] : { std::pair { "1", "Radni nalog dorada pod ovim brojem je već napravljen !" },
             std::pair { "x1", "Nije ispravno upisan broj !" }, std::pair { "7", "" } }) {
        test::activate(next);
        next->numberField()->setFocus();
        test::retype(next->numberField(), QString::fromUtf8(typed));
        EXPECT_EQ(joined(test::messagesDuring([&] { QTest::keyClick(next->numberField(), Qt::Key_Return); })), told)
            << typed;
        EXPECT_EQ(next->numberField()->text().toStdString(), std::string(*told ? "2" : typed)) << typed;
    }
    next->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Reversed from the list after its question.
    production::ReworkOrderListWindow list;
    list.numberEdit->setText(QStringLiteral("1"));
    const auto yes = [](const QMessageBox &) { return QStringLiteral("Da"); };
    EXPECT_EQ(
        joined(test::messagesDuring([&] { list.deleteChoice(); }, yes)), "Želite li izbrisati radni nalog dorade!");
    EXPECT_FALSE(production::zaglavljeRadnogNaloga(db(), skladiste, test::lotYear, 1, production::radniNalogDorada()));
    // SetUp brought in 10 of sugar and 10 of chocolate. The order took 10 and 5, and the cancel
    // returned them. The jars and bars had gone to the shop, so they never counted in this
    // warehouse.
    EXPECT_DOUBLE_EQ(
        db().scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM NABAVE WHERE SKLADISTE = ?"), { skladiste }).toDouble(),
        20)
        << "every consumed article back on its lot";
    // Document windows stand on their own and would outlive the fixture's company, so they are
    // closed before it is torn down.
    test::closeDocumentWindows();
}

// Both line dialogs show the lot of the article they are given: its unit,
// its stock and its two prices in the currency format, the purchase price
// only to whom may see it; an article without a lot shows prices of 0.
TEST_P(ReworkOrderWindows, TheLineDialogsShowTheLotsStockAndPricesInTheCurrencyFormat)
{
    // Gives the jam a lot in the warehouse, at a purchase price above a thousand so that the
    // grouping point shows, 1.234,50. The bowl added next gets no lot and has a unit of its own,
    // par.
    test::postReceivingNote(db(),
        { skladiste, test::lotYear, datum, 0, QStringLiteral("Mlin"), metoda, { { a.dzem, 2, 1234.5, 2500 } }, {} });
    db().exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A, GRUPA_P, JED_M) VALUES ('Zdjela', ?, ?, 'par')"),
        { a.grupa, test::pdv });
    logOn();
    production::ZapocniRadniNalogDorada();
    auto *window = qobject_cast<production::ReworkOrderWindow *>(test::documentWindow(QStringLiteral("Form152")));
    ASSERT_TRUE(window);
    using Dialog = std::function<std::unique_ptr<production::ReworkLineDialog>()>;
    // The dialogs are kept as functions, because each case needs a new one, built after the
    // setting for the purchase prices has been changed.
    const Dialog consumed = [&] { return std::make_unique<production::ReworkConsumedDialog>(*window); };
    const Dialog product = [&] { return std::make_unique<production::ReworkProductDialog>(*window, false); };
    struct Case
    {
        const char *dialog;
        Dialog open;
        int artikal; // in the list: Čokolada, Džem, Šećer, Zdjela
        const char *shown; // unit | stock | purchase | selling
    };
    const Case cases[] = {
        { "Form168", consumed, 1, "kom | 2,00 + 0,00 kom | 1.234,50 | 2.500,00" },
        { "Form169", product, 1, "kom | 2,00 + 0,00 kom | 1.234,50 | 2.500,00" },
        { "Form169", product, 3, "par | 0,00 + 0,00 par | 0,00 | 0,00" },
    };
    for (const bool vidljive : { true, false }) {
        state().VidljiveNabavneCijene = vidljive;
        for (const Case &c : cases) {
            const std::unique_ptr<production::ReworkLineDialog> dialog = c.open();
            // A child widget reports itself visible only once its window is shown. Without show()
            // the labels would count as hidden in both rounds, and the round that expects them
            // hidden would prove nothing.
            dialog->show();
            test::activate(dialog.get());
            EXPECT_EQ(test::child<QLabel>(dialog.get(), QStringLiteral("Label7"))->text(), QStringLiteral("Nabavna cijena :"));
            EXPECT_EQ(test::child<QLabel>(dialog.get(), QStringLiteral("Label9"))->text(), QStringLiteral("Prodajna cijena :"));
            // The setting decides only whether the labels are visible. The price text is filled in
            // either way, so the comparison further down expects the same strings in both rounds.
            for (const char *label : { "Label7", "Label8" })
                EXPECT_EQ(test::child<QLabel>(dialog.get(), QLatin1String(label))->isVisible(), vidljive)
                    << c.dialog << ' ' << label;
            choose(dialog->articleCombo, c.artikal);
            EXPECT_EQ(joined({ dialog->unitLabel->text(), dialog->stockLabel->text(),
                          dialog->purchasePriceLabel->text(), dialog->sellingPriceLabel->text() }),
                c.shown)
                << c.dialog << ' ' << c.artikal;
        }
    }
    test::closeDocumentWindows();
}

// The suite inherits a parameter from ReworkOrder and needs values of its own to run. Only the two
// window tests run here: the tests of ReworkOrder belong to that suite and are not repeated by the
// inheritance.
INSTANTIATE_TEST_SUITE_P(Fifo, ReworkOrderWindows, ::testing::Values("FIFO"));

} // namespace reworktest
