/*
 * Tests the routine that turns an article's bill into temporary work-order lines: materials taken
 * from lots, cost lines, and the finished product as a line of a receiving note. The fixture
 * writes articles, lots and bills straight into a temporary company, make() runs the routine for
 * the article Stol, and the tests read the temporary tables back. Materials and costs are found
 * under one multiuser code and the product line under another. Shortages and refusals arrive as a
 * PostingError that carries a step and a message.
 */
#include "core/documentrows.h"
#include "core/postingerror.h"
#include "db/transaction.h"
#include "production/billofmaterials.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <cmath>
#include <optional>
#include <vector>

using namespace velto;

namespace {

// The warehouses, the order number and the codes all differ from each other, so a value written to
// the wrong column shows up in the checks.
constexpr int godinaNaloga = 2024;
constexpr int skladisteRN = 2; // the work-order warehouse, whose lots give the materials
constexpr int skladistePrimke = 1;
constexpr int brojRN = 15;
// Code of the material and cost rows. The product line goes under the separate code given to
// make().
constexpr int multiuserRN = 40;

// A lot of the part as a case sets it up. The year can be left out and is then that of the work
// order.
struct LotRow
{
    int brojPrimke;
    double kolicina;
    int year = godinaNaloga;
};

struct TakenRow
{
    int brojPrimke;
    double kolicina;
    // Quantities are sums of doubles and are compared with a tolerance: 0.1 taken three times is
    // not exactly 0.3.
    bool operator==(const TakenRow &o) const
    {
        return brojPrimke == o.brojPrimke && std::abs(kolicina - o.kolicina) < 1e-9;
    }
};

// GoogleTest finds this by its name and argument type and uses it to show rows in a failed
// comparison.
void PrintTo(const TakenRow &row, std::ostream *os)
{
    *os << "lot " << row.brojPrimke << ": " << row.kolicina;
}

class BillOfMaterials : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The group's margin of 30 is what a product gets when it has no lot to take a margin
        // from. The last test relies on it.
        grupa = static_cast<int>(
            db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV, MALOPRODAJNA_MARZA) VALUES ('Namještaj', 30)")));
        stol = article("Stol");
        daska = article("Daska");
        vijak = article("Vijak");
    }

    db::Database &db() { return company.db(); }

    int article(const char *naziv)
    {
        return static_cast<int>(db().insert(
            QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A) VALUES (?, ?)"), { QString::fromUtf8(naziv), grupa }));
    }

    // Adds a lot to the work-order warehouse unless told otherwise. The margin matters only for
    // lots of the product, the two prices for lots of a material.
    void lot(int sifra, const LotRow &row, double nabavna = 4, double veleprodajna = 6, double marza = 0,
        int skladiste = skladisteRN)
    {
        test::insertRow(db(), QStringLiteral("NABAVE"),
            { { QStringLiteral("SKLADISTE"), skladiste }, { QStringLiteral("GODINA"), row.year },
                { QStringLiteral("BROJ_PRIMKE"), row.brojPrimke }, { QStringLiteral("SIFRA_ARTIKLA"), sifra },
                { QStringLiteral("KOLICINA"), row.kolicina }, { QStringLiteral("NABAVNA CIJENA"), nabavna },
                { QStringLiteral("VELEPRODAJNA CIJENA"), veleprodajna },
                { QStringLiteral("MALOPRODAJNA_MARZA"), marza } });
    }

    // Written by plain SQL and not by UpisiSastavnicu, which refuses a second bill for an article.
    // One test needs two bills of the same product.
    int bill(int product)
    {
        return static_cast<int>(
            db().insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), { product }));
    }

    // Without a lot number an integer NULL is bound, which means that any lot will do. A 0 is not
    // null and stays a lot number.
    void part(int sastavnica, int sifra, double kolicina, const QVariant &brojPrimke = {})
    {
        db().exec(
            QStringLiteral("INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA, BROJ_PRIMKE) "
                           "VALUES (?, ?, ?, ?)"),
            { sastavnica, sifra, kolicina, brojPrimke.isNull() ? QVariant(QMetaType::fromType<int>()) : brojPrimke });
    }

    // The value is stored beside quantity and price, as a bill's cost line holds it.
    void cost(int sastavnica, const char *opis, double kolicina, double cijena)
    {
        db().exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA_TROSKOVI (SIFRA_SASTAVNICE, OPIS, KOLICINA, CIJENA, "
                                 "VRIJEDNOST) VALUES (?, ?, ?, ?, ?)"),
            { sastavnica, QString::fromUtf8(opis), kolicina, cijena, kolicina * cijena });
    }

    // Makes the given quantity of Stol. The defaults are, for each piece, 10 of material, 2 of
    // dependent costs and a selling price of 20.
    void make(double kolicina, int multiuserPrimke = 70, double cijenaMaterijala = 10, double zavisniTroskovi = 2,
        double prodajnaCijena = 20)
    {
        production::UpisiSastavnicuURadniNalog(db(), stol, skladisteRN, skladistePrimke, brojRN, multiuserRN,
            multiuserPrimke, kolicina, cijenaMaterijala, zavisniTroskovi, prodajnaCijena, godinaNaloga);
    }

    // Reads what was taken of one article, ordered by lot number, so the result can be compared
    // with a list written in that order.
    std::vector<TakenRow> taken(int sifra)
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA FROM STAVKE_RADNIH_NALOGA_PRIVREMENO "
                                               "WHERE Multiuser_sifra = ? AND SIFRA_ARTIKLA = ? ORDER BY BROJ_PRIMKE"),
            { multiuserRN, sifra });
        std::vector<TakenRow> rows;
        while (q.next())
            rows.push_back({ q.value(0).toInt(), q.value(1).toDouble() });
        return rows;
    }

    // Counts the whole table, whatever the code.
    int count(const char *table)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    // GoogleTest builds a new fixture for each test, so each starts with a company of its own.
    test::TempCompany company;
    int grupa = 0;
    int stol = 0;
    int daska = 0;
    int vijak = 0;
};

// The materials of one part taken from the lots of the work-order warehouse
// and year, over one or more products made under one code: the rows
// written and, when the lots cannot give the need, the shortage.
TEST_F(BillOfMaterials, TakesAPartLotByLot)
{
    // Lots are used in the order of their numbers. With 2 in lot 3 and 5 in lot 7, a need of 4
    // takes 2 and 2. A second product of 4 finds only 3 left, so the rows stop at 2 and 5 and the
    // call reports a shortage. A lot of -2 is taken as it stands and raises a need of 4 to 6,
    // which lots 3 and 7 then give as 3 and 3.
    const struct
    {
        const char *name;
        std::vector<LotRow> lots;
        // Each entry becomes a line of its own for the same article. With 2 and 3, the first line
        // empties lot 3 and the second takes its 3 from lot 7.
        std::vector<double> perUnit; // lines of the part on the bill
        // Null lets the routine go through the lots. A number ties the part to that lot alone,
        // even when others hold enough.
        QVariant namedLot;
        // The calls share the material code, so a later product has to count what the earlier ones
        // took.
        std::vector<double> products; // one call each
        std::vector<TakenRow> rows;
        // The underscore is there because short is a keyword.
        bool short_ = false;
    } cases[] = {
        { "two lots give one need", { { 3, 2 }, { 7, 5 } }, { 1 }, {}, { 4 }, { { 3, 2 }, { 7, 2 } } },
        { "a second product fills the lots up and runs short", { { 3, 2 }, { 7, 5 } }, { 1 }, {}, { 4, 4 },
            { { 3, 2 }, { 7, 5 } }, true },
        { "a named lot holding the need exactly", { { 3, 4 }, { 7, 5 } }, { 1 }, 3, { 4 }, { { 3, 4 } } },
        { "a named lot holding less than the need, no other lot tried", { { 3, 3 }, { 7, 5 } }, { 1 }, 3, { 4 }, {},
            true },
        { "a named lot 0 is a lot", { { 0, 9 }, { 3, 5 } }, { 1 }, 0, { 4 }, { { 0, 4 } } },
        { "a named lot partly taken before fills up and the rest comes from nowhere", { { 3, 5 }, { 7, 9 } }, { 1 }, 3,
            { 3, 3 }, { { 3, 5 } } },
        { "one article on two lines continues on the rows of the first", { { 3, 2 }, { 7, 5 } }, { 2, 3 }, {}, { 1 },
            { { 3, 2 }, { 7, 3 } } },
        { "a negative first lot makes the need grow", { { 2, -2 }, { 3, 3 }, { 7, 5 } }, { 1 }, {}, { 4 },
            { { 2, -2 }, { 3, 3 }, { 7, 3 } } },
        { "an empty lot is passed over", { { 3, 0 }, { 7, 5 } }, { 1 }, {}, { 4 }, { { 7, 4 } } },
        { "lots of another year are never taken", { { 3, 9, godinaNaloga - 1 }, { 7, 5 } }, { 1 }, {}, { 4 },
            { { 7, 4 } } },
        { "no lot at all", {}, { 1 }, {}, { 1 }, {}, true },
        { "a negative quantity takes the whole need from the first lot", { { 3, 2 }, { 7, 5 } }, { 1 }, {}, { -4 },
            { { 3, -4 } } },
        { "fractions that add up to a lot exactly", { { 3, 0.3 }, { 7, 5 } }, { 0.1 }, {}, { 1, 1, 1 },
            { { 3, 0.3 } } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Never committed, so the bill, the lots and the rows written are undone at the end of
        // each pass and the next case does not meet them.
        db::Transaction work(db());
        const int sastavnica = bill(stol);
        for (double perUnit : c.perUnit)
            part(sastavnica, daska, perUnit, c.namedLot);
        for (const LotRow &row : c.lots)
            lot(daska, row);
        // Stays empty when all the products go through. The first error ends the loop over them.
        std::optional<core::PostingError> error;
        int call = 0;
        try {
            // Each product under a code of its own: the product line of one
            // article comes once per code.
            for (double kolicina : c.products)
                make(kolicina, 70 + call++);
        } catch (const core::PostingError &e) {
            error = e;
        }
        // Read while the transaction is still open, which also shows what a failed call had
        // written before it gave up.
        EXPECT_EQ(taken(daska), c.rows);
        if (c.short_) {
            EXPECT_TRUE(error);
            // EXPECT_TRUE does not stop the test, so the error is checked again before it is used.
            if (error) {
                EXPECT_EQ(error->message(), QStringLiteral("Nedovoljna količina artikla Daska."));
                EXPECT_EQ(error->step(), production::upisStavkeRadnogNaloga);
            }
        } else {
            // The streamed message is evaluated only when the check fails, that is, when there is
            // an error to read.
            EXPECT_FALSE(error) << error->message().toStdString();
        }
        // Each case on a clean company; the rollback is the caller's.
    }
}

// The rows of a material carry the lot's prices and the work order's
// number; the parts are taken in the order of their names.
TEST_F(BillOfMaterials, WritesMaterialRowsAtTheLotsPrices)
{
    // Entered with Vijak first, against the order of the names.
    const int sastavnica = bill(stol);
    part(sastavnica, vijak, 4);
    part(sastavnica, daska, 2);
    lot(daska, { 3, 10 }, 4.5, 7.25);
    lot(vijak, { 5, 100 }, 0.1, 0.2);
    make(3);

    QSqlQuery q = db().exec(QStringLiteral("SELECT SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, SIFRA_ARTIKLA, KOLICINA, "
                                           "NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, PRODAJNA_CIJENA, PRODAJNA_VRIJEDNOST, "
                                           "BROJ_PRIMKE FROM STAVKE_RADNIH_NALOGA_PRIVREMENO WHERE Multiuser_sifra = ? "
                                           "ORDER BY SIFRA_ARTIKLA"),
        { multiuserRN });
    // Rows come by article key, and Daska was created before Vijak. Three products with 2 boards
    // each need 6: at 4.5 that is 27, at the selling price of 7.25 it is 43.5.
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), skladisteRN);
    EXPECT_EQ(q.value(1).toInt(), godinaNaloga);
    EXPECT_EQ(q.value(2).toInt(), brojRN);
    EXPECT_EQ(q.value(3).toInt(), daska);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 6);
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 4.5);
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 27);
    EXPECT_DOUBLE_EQ(q.value(7).toDouble(), 7.25);
    EXPECT_DOUBLE_EQ(q.value(8).toDouble(), 43.5);
    EXPECT_EQ(q.value(9).toInt(), 3);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(3).toInt(), vijak);
    // 3 x 4 = 12 screws, worth 1.2 at 0.1 and 2.4 at 0.2.
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 12);
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 1.2);
    EXPECT_DOUBLE_EQ(q.value(8).toDouble(), 2.4);
}

// The cost lines of every bill of the article, times the quantity, and
// the product as a line of a receiving note of finished products.
TEST_F(BillOfMaterials, WritesTheCostsOfEveryBillAndTheProductLine)
{
    // The earlier bill supplies the parts, while the cost lines come from both.
    const int first = bill(stol);
    part(first, daska, 1);
    cost(first, "Rad", 2, 1.5);
    const int second = bill(stol);
    part(second, vijak, 1); // the parts of the first bill only
    cost(second, "Lakiranje", 1, 0.5);
    lot(daska, { 3, 100 });
    // The product's margin is that of its first lot where it is received,
    // whatever its quantity.
    lot(stol, { 0, 1, godinaNaloga - 1 }, 0, 0, 99, skladistePrimke); // another year's
    // The lot that decides the margin: it has the lowest number in the receiving warehouse and
    // year, and it counts although it is empty. The result is 35, not the 40 of lot 9.
    lot(stol, { 4, 0 }, 0, 0, 35, skladistePrimke);
    lot(stol, { 9, 5 }, 0, 0, 40, skladistePrimke);
    lot(stol, { 1, 5 }, 0, 0, 45); // the work-order warehouse's
    // The receiving note already holds a line under the product's code.
    test::insertRow(db(), QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"),
        { { QStringLiteral("SKLADISTE"), skladistePrimke }, { QStringLiteral("GODINA"), godinaNaloga },
            { QStringLiteral("BROJ_PRIMKE"), 1 }, { QStringLiteral("TIP_STAVKE"), QStringLiteral("ART") },
            { QStringLiteral("SIFRA"), vijak }, { QStringLiteral("RBR_STAVKE"), 4 },
            { QStringLiteral("Multiuser_sifra"), 70 } });
    // Products of earlier work orders were received under 200001.
    test::insertRow(db(), QStringLiteral("PRIMKE"),
        { { QStringLiteral("SKLADISTE"), skladistePrimke }, { QStringLiteral("GODINA"), godinaNaloga },
            { QStringLiteral("BROJ PRIMKE"), 200001 }, { QStringLiteral("TIP_PRIMKE"), 3 } });

    // Three pieces, each with 10 of material and 2 of dependent costs, sold at 20.
    make(3, 70, 10, 2, 20);

    QSqlQuery costs = db().exec(QStringLiteral("SELECT SKLADISTE, GODINA, BROJ_RADNOG_NALOGA, OPIS, KOLICINA, CIJENA, "
                                               "VRIJEDNOST FROM STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO "
                                               "WHERE Multiuser_sifra = ? ORDER BY OPIS DESC"),
        { multiuserRN });
    // Descending order of the descriptions puts Rad before Lakiranje.
    ASSERT_TRUE(costs.next());
    EXPECT_EQ(costs.value(0).toInt(), skladisteRN);
    EXPECT_EQ(costs.value(1).toInt(), godinaNaloga);
    EXPECT_EQ(costs.value(2).toInt(), brojRN);
    EXPECT_EQ(costs.value(3).toString(), QStringLiteral("Rad"));
    // Quantity and value grow with the pieces made and the price stays: 2 x 3 = 6, and 6 x 1.5 =
    // 9.
    EXPECT_DOUBLE_EQ(costs.value(4).toDouble(), 6);
    EXPECT_DOUBLE_EQ(costs.value(5).toDouble(), 1.5);
    EXPECT_DOUBLE_EQ(costs.value(6).toDouble(), 9);
    ASSERT_TRUE(costs.next());
    EXPECT_EQ(costs.value(3).toString(), QStringLiteral("Lakiranje"));
    EXPECT_DOUBLE_EQ(costs.value(6).toDouble(), 1.5);
    EXPECT_FALSE(costs.next());
    // Vijak stands on the second bill only, so no row of it may appear.
    EXPECT_TRUE(taken(vijak).empty());

    QSqlQuery p = db().exec(
        QStringLiteral("SELECT SKLADISTE, GODINA, BROJ_PRIMKE, KOLICINA, FAKTURNA_CIJENA, FAKTURNA_VRIJEDNOST, "
                       "\"RABAT_%\", RABAT_IZNOS, NETTO_FAKTURNA_CIJENA, NETTO_FAKTURNA_VRIJEDNOST, \"ZTR_%\", "
                       "ZTR_IZNOS, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, \"RUC_%\", RUC_IZNOS, CIJENA, VRIJEDNOST, "
                       "MALOPRODAJNA_MARZA, RBR_STAVKE FROM STAVKE_PRIMKE_PRIVREMENO "
                       "WHERE Multiuser_sifra = 70 AND SIFRA = ? AND TIP_STAVKE = 'ART'"),
        { stol });
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.value(0).toInt(), skladistePrimke);
    EXPECT_EQ(p.value(1).toInt(), godinaNaloga);
    // One above the highest number already used for such notes, 200001.
    EXPECT_EQ(p.value(2).toInt(), 200002);
    // In the order of the columns from KOLICINA to MALOPRODAJNA_MARZA. The invoice value is 3 x 10
    // = 30 with no rebate. Dependent costs are 2 on 10, so 20 % and 6 in all. The purchase price
    // becomes 12 and its value 36. Selling for 60 leaves 24, which is 66.67 % of 36.
    const double expected[] = { 3, 10, 30, 0, 0, 10, 30, 20, 6, 12, 36, (60.0 / 36 - 1) * 100, 24, 20, 60, 35 };
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(p.value(3 + i).toDouble(), expected[i], 1e-9) << "column " << 3 + i;
    EXPECT_EQ(p.value(19).toInt(), 5);
}

// What the routine refuses, and the values it defines where a share has no
// base.
TEST_F(BillOfMaterials, RefusesWhatItCannotMakeAndDefinesSharesWithoutABase)
{
    // An article without a bill: nothing is written.
    try {
        // FAIL leaves the test by a return and not by an exception, so the handler below sees only
        // what make() throws.
        make(1);
        FAIL() << "no bill";
    } catch (const core::PostingError &e) {
        EXPECT_EQ(e.step(), production::upisStavkeRadnogNaloga);
        EXPECT_EQ(e.message(), QStringLiteral("Artikal Stol nema sastavnicu."));
    }

    // A bill without parts, of work alone: its cost lines and its product,
    // no material.
    const int sastavnica = bill(stol);
    cost(sastavnica, "Rad", 1, 3);
    {
        // Ends without a commit. This frees code 70 for the next make(), which would otherwise
        // find the product line already there.
        db::Transaction work(db());
        make(1);
        EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO"), 1);
        EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_PRIVREMENO"), 0);
        EXPECT_EQ(count("STAVKE_PRIMKE_PRIVREMENO"), 1);
    }
    // Shows that the rows went with the transaction, and that the routine had not committed them
    // itself.
    EXPECT_EQ(count("STAVKE_RADNIH_NALOGA_TROSKOVI_PRIVREMENO"), 0);

    // Materials that cost nothing and a product never made in the
    // work-order warehouse: no percentage, the group's margin.
    part(sastavnica, daska, 1);
    lot(daska, { 3, 10 });
    // Two pieces at 5 with no cost at all: the gain is 2 x 5 - 0 = 10, while both percentages
    // would divide by zero and are stored as 0. This call runs outside a transaction, so its
    // product line stays for the last case.
    make(2, 70, 0, 0, 5);
    QSqlQuery p = db().exec(QStringLiteral("SELECT \"ZTR_%\", \"RUC_%\", RUC_IZNOS, MALOPRODAJNA_MARZA "
                                           "FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = 70"));
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.value(0).toDouble(), 0);
    EXPECT_EQ(p.value(1).toDouble(), 0);
    EXPECT_DOUBLE_EQ(p.value(2).toDouble(), 10);
    EXPECT_DOUBLE_EQ(p.value(3).toDouble(), 30);

    // The same article made twice under one code: its product line is
    // already there.
    try {
        // Lot 3 still has 8 of its 10, so a shortage cannot be the reason for the refusal.
        make(1, 70);
        FAIL() << "second product line";
    } catch (const core::PostingError &e) {
        // The same constant serves as the step and as the message of this error.
        EXPECT_EQ(e.step(), production::stavkaVecUpisana);
        EXPECT_EQ(e.message(), production::stavkaVecUpisana);
    }
}

} // namespace
