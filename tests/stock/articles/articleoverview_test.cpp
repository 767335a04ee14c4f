/*
 * Checks the article overview and the stock sum against lots, receiving notes and vehicle rows
 * written with plain SQL into a temporary company database. The fixture makes the article under
 * test and a neighbour whose rows must stay out of the results. The table-driven tests clear the
 * tested article's rows, insert those of one case through the fixture's helpers, then read the
 * overview and compare. Cases of one test share a database, so this cleanup has to come before the
 * inserts.
 */
#include "stock/articles/articleoverview.h"
#include "stock/engine/stockquantity.h"
#include "support/tempcompany.h"

#include <QVariant>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace velto;

// Named, so that its constants meet no other test file's of the program.
namespace articleoverviewtest {
namespace {

// Warehouse and year the overview is asked for. The row structs below default to them, so a case
// names either one only to put a row outside the queried scope.
constexpr int skladiste = 1;
constexpr int godina = 2026;

// One row of NABAVE. The QVariant members start invalid and are stored as SQL NULL, which lets a
// case tell a missing quantity or price from 0.
struct Lot
{
    // The qualifier is needed: a plain skladiste here would name the member being initialised, not
    // the constant.
    int skladiste = articleoverviewtest::skladiste;
    int godina = articleoverviewtest::godina;
    int brojPrimke = 0;
    QVariant kolicina {};
    QVariant nabavna {};
    QVariant veleprodajna {};
};

// One line of a receiving note together with the data of the note itself. The supplier counts only
// for the line that creates the note; a further line of an existing note leaves it unchanged.
struct Stavka
{
    int brojPrimke;
    QVariant dobavljac; // partner name; none for a note without a supplier
    QString tip = QStringLiteral("ART");
    int skladiste = articleoverviewtest::skladiste;
    int godina = articleoverviewtest::godina;
};

// The fixture hides the result type of the same name inside the tests, so that type is written
// stock::PregledArtikla throughout.
class PregledArtikla : public ::testing::Test
{
protected:
    void SetUp() override
    {
        artikal = artikalNazvan(QStringLiteral("Vijak"));
        // Another article with newer lots and notes that must never count.
        susjed = artikalNazvan(QStringLiteral("Matica"));
        // Lot 50 is higher than the lots of the price cases, which end at 12, and it holds stock.
        // A query that ignored the article would return prices 99 and 199 and add 7 to the stock.
        lot(susjed, { .brojPrimke = 50, .kolicina = 7, .nabavna = 99, .veleprodajna = 199 });
        stavka(susjed, { .brojPrimke = 50, .dobavljac = QStringLiteral("Susjedov dobavljač") });
    }

    int artikalNazvan(const QString &naziv)
    {
        return int(company.db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES (?)"), { naziv }));
    }

    void lot(int sifraArtikla, const Lot &l)
    {
        company.db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                         "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { l.skladiste, l.godina, l.brojPrimke, sifraArtikla, l.kolicina, l.nabavna, l.veleprodajna });
    }

    // Reuses the partner when the name is already there. Partners are not deleted between cases,
    // so a supplier such as Metal d.d. keeps a single row.
    QVariant partnerNazvan(const QString &naziv)
    {
        db::Database &db = company.db();
        const QVariant sifra = db.scalar(QStringLiteral("SELECT SIFRA FROM PARTNERI WHERE NAZIV = ?"), { naziv });
        return sifra.isValid()
            ? sifra
            : db.insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES (?, 1)"), { naziv });
    }

    // A receiving-note line of the article; the note is added when missing.
    void stavka(int sifraArtikla, const Stavka &s)
    {
        db::Database &db = company.db();
        // A note is identified by warehouse, year and number together, so note 9 of warehouse 2 is
        // added even if warehouse 1 has its own note 9.
        const QVariant imaPrimku = db.scalar(
            QStringLiteral("SELECT 1 FROM PRIMKE WHERE SKLADISTE = ? AND GODINA = ? AND \"BROJ PRIMKE\" = ?"),
            { s.skladiste, s.godina, s.brojPrimke });
        if (!imaPrimku.isValid()) {
            // A null supplier leaves the note's supplier code NULL instead of adding a partner
            // without a name.
            const QVariant partner = s.dobavljac.isNull() ? QVariant() : partnerNazvan(s.dobavljac.toString());
            db.exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", \"SIFRA DOBAVLJACA\") "
                                   "VALUES (?, ?, ?, ?)"),
                { s.skladiste, s.godina, s.brojPrimke, partner });
        }
        db.exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA) "
                               "VALUES (?, ?, ?, ?, ?)"),
            { s.skladiste, s.godina, s.brojPrimke, s.tip, sifraArtikla });
    }

    // Reads the database anew on each call, so rows must be inserted before it.
    stock::PregledArtikla pregled() { return stock::pregledArtikla(company.db(), skladiste, godina, artikal); }

    test::TempCompany company;
    int artikal = 0;
    int susjed = 0;
};

// Prices come from one lot, while the stock is the sum over the lots of that warehouse and year:
// quantities 4 and -1 give 3. Markup is a fraction of the purchase price: 40 and 50 give (50 - 40)
// / 40 = 0.25.
TEST_F(PregledArtikla, PricesComeFromTheNewestLotThatHoldsStock)
{
    using P = std::optional<double>;
    const struct
    {
        const char *why;
        std::vector<Lot> lots;
        // An empty optional means no value and differs from 0: a purchase price of 0 is reported
        // as 0, but the markup is empty because it would divide by zero.
        P nabavna, veleprodajna, marza;
        double stanje;
    } cases[] = {
        { "newest lot holding stock wins over newer empty ones",
            { { .brojPrimke = 3, .kolicina = 5, .nabavna = 10, .veleprodajna = 12 },
                { .brojPrimke = 8, .kolicina = 0, .nabavna = 20, .veleprodajna = 30 },
                { .brojPrimke = 12, .kolicina = 0, .nabavna = 40, .veleprodajna = 50 } },
            10, 12, 0.2, 5 },
        { "all lots empty: the newest lot",
            { { .brojPrimke = 3, .kolicina = 0, .nabavna = 10, .veleprodajna = 12 },
                { .brojPrimke = 8, .kolicina = 0, .nabavna = 20, .veleprodajna = 30 },
                { .brojPrimke = 12, .kolicina = 0, .nabavna = 40, .veleprodajna = 50 } },
            40, 50, 0.25, 0 },
        { "a negative lot holds stock and is newer",
            { { .brojPrimke = 4, .kolicina = 4, .nabavna = 10, .veleprodajna = 12 },
                { .brojPrimke = 7, .kolicina = -1, .nabavna = 8, .veleprodajna = 10 } },
            8, 10, 0.25, 3 },
        { "a lot without quantity holds nothing",
            { { .brojPrimke = 3, .kolicina = 5, .nabavna = 10, .veleprodajna = 12 },
                { .brojPrimke = 8, .kolicina = {}, .nabavna = 20, .veleprodajna = 30 } },
            10, 12, 0.2, 5 },
        { "lots only in another warehouse or year",
            { { .skladiste = 2, .brojPrimke = 3, .kolicina = 5, .nabavna = 10, .veleprodajna = 12 },
                { .godina = 2025, .brojPrimke = 4, .kolicina = 6, .nabavna = 10, .veleprodajna = 12 } },
            {}, {}, {}, 0 },
        { "purchase price 0 has no markup", { { .brojPrimke = 0, .kolicina = 2.5, .nabavna = 0, .veleprodajna = 12 } },
            0, 12, {}, 2.5 },
        { "prices the lot leaves empty", { { .brojPrimke = 0, .kolicina = 1, .nabavna = {}, .veleprodajna = {} } }, {},
            {}, {}, 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // Removes only the tested article's lots, so the neighbour's lot 50 is present in each
        // case.
        company.db().exec(QStringLiteral("DELETE FROM NABAVE WHERE SIFRA_ARTIKLA = ?"), { artikal });
        for (const Lot &l : c.lots)
            lot(artikal, l);
        const stock::PregledArtikla p = pregled();
        EXPECT_EQ(p.nabavnaCijena, c.nabavna);
        EXPECT_EQ(p.veleprodajnaCijena, c.veleprodajna);
        // Stops the test before the markup is dereferenced when only one side has a value.
        ASSERT_EQ(p.marza.has_value(), c.marza.has_value());
        if (c.marza) {
            EXPECT_NEAR(*p.marza, *c.marza, 1e-12);
        }
        EXPECT_DOUBLE_EQ(p.stanje, c.stanje);
    }
}

// The highest note number decides, not the order of insertion: note 9 is inserted before note 4
// and still wins. If the highest note has no supplier, the text is empty and does not fall back to
// a lower note.
TEST_F(PregledArtikla, LastSupplierIsThatOfTheHighestNoteWithAnArticleLine)
{
    const struct
    {
        const char *why;
        std::vector<Stavka> stavke;
        QString expected;
    } cases[] = {
        { "no receiving note", {}, {} },
        { "the higher of two notes",
            { { .brojPrimke = 9, .dobavljac = QStringLiteral("Drvo d.o.o.") },
                { .brojPrimke = 4, .dobavljac = QStringLiteral("Metal d.d.") } },
            QStringLiteral("Drvo d.o.o. : primka 9") },
        { "a transfer receipt without supplier outranks the purchases",
            { { .brojPrimke = 4, .dobavljac = QStringLiteral("Metal d.d.") },
                { .brojPrimke = 9, .dobavljac = QStringLiteral("Drvo d.o.o.") },
                { .brojPrimke = 100002, .dobavljac = {} } },
            {} },
        { "only article lines count",
            { { .brojPrimke = 4, .dobavljac = QStringLiteral("Metal d.d.") },
                { .brojPrimke = 9, .dobavljac = QStringLiteral("Drvo d.o.o."), .tip = QStringLiteral("AMB") } },
            QStringLiteral("Metal d.d. : primka 4") },
        { "notes of another warehouse or year do not count",
            { { .brojPrimke = 4, .dobavljac = QStringLiteral("Metal d.d.") },
                { .brojPrimke = 9, .dobavljac = QStringLiteral("Drvo d.o.o."), .skladiste = 2 },
                { .brojPrimke = 10, .dobavljac = QStringLiteral("Staklo j.d.o.o."), .godina = 2025 } },
            QStringLiteral("Metal d.d. : primka 4") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        company.db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKI WHERE SIFRA = ?"), { artikal });
        // Notes left from an earlier case would be found by stavka() and keep their old supplier.
        // Note 50 stays because it belongs to the neighbour.
        company.db().exec(QStringLiteral("DELETE FROM PRIMKE WHERE \"BROJ PRIMKE\" <> 50"));
        for (const Stavka &s : c.stavke)
            stavka(artikal, s);
        EXPECT_EQ(pregled().zadnjiDobavljac.toStdString(), c.expected.toStdString());
    }
}

// Only the neighbour gets a vehicle row. The final count of 1 shows that reading either overview
// added no row.
TEST_F(PregledArtikla, VehicleMarkFollowsTheVehicleRowAndWritesNothing)
{
    company.db().exec(QStringLiteral("INSERT INTO ARTIKLI_VOZILA (SIFRA, MODEL) VALUES (?, 'Golf')"), { susjed });
    EXPECT_FALSE(pregled().vozilo);
    EXPECT_TRUE(stock::pregledArtikla(company.db(), skladiste, godina, susjed).vozilo);
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM ARTIKLI_VOZILA")).toInt(), 1);
}

// The lots give 4 + 1.5 = 5.5, without the neighbour's 7. The code may come as a number or as
// text; an invalid QVariant and a null string both give 0, as does a year without lots.
TEST_F(PregledArtikla, StockSumIsZeroForAnEmptyArticleCode)
{
    lot(artikal, { .brojPrimke = 1, .kolicina = 4 });
    lot(artikal, { .brojPrimke = 2, .kolicina = 1.5 });
    db::Database &db = company.db();
    EXPECT_DOUBLE_EQ(stock::KolicinaNaSkladistu(db, skladiste, godina, artikal), 5.5);
    EXPECT_DOUBLE_EQ(stock::KolicinaNaSkladistu(db, skladiste, godina, QString::number(artikal)), 5.5);
    EXPECT_DOUBLE_EQ(stock::KolicinaNaSkladistu(db, skladiste, godina, QVariant()), 0);
    EXPECT_DOUBLE_EQ(stock::KolicinaNaSkladistu(db, skladiste, godina, QString()), 0);
    EXPECT_DOUBLE_EQ(stock::KolicinaNaSkladistu(db, skladiste, godina + 1, artikal), 0);
}

} // namespace
} // namespace articleoverviewtest
