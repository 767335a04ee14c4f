/*
 * Checks the sums of purchase and sales documents at two levels: the database functions that add
 * up stored lines, and the kit functions that put such sums into labels. The database tests insert
 * rows into a temporary company, mix in rows of other owners and expect these to leave the result
 * unchanged. The label tests need no database: they pass a callable that returns fixed sums or
 * throws, then read the label texts, their visibility and the unrounded total kept with the last
 * label. Between the two, one test covers the parsing of number fields, whose exception a label
 * test uses as its failure.
 */
#include "core/documenttotals.h"
#include "core/numberformat.h"
#include "db/error.h"
#include "documentrows.h"
#include "kit/totallabels.h"
#include "support/tempcompany.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace velto;
using core::PurchaseAndSale;
using core::SalesDocument;
using core::SalesDocumentKey;
using core::SalesTotals;

namespace {

// The test framework builds a new fixture for each test, so the rows one test inserts never reach
// the sums of another.
class DocumentTotals : public ::testing::Test
{
protected:
    db::Database &db() { return company.db(); }

    test::TempCompany company;
};

TEST_F(DocumentTotals, TemporaryLinesSumOnlyUnderTheirOwnCode)
{
    const struct
    {
        const char *table;
        QVariantMap line; // one line's columns besides the code
        PurchaseAndSale perLine;
        std::function<PurchaseAndSale(db::Database &, int)> sum;
    } cases[] = {
        {"STAVKE_PRIMKE_PRIVREMENO",
         {{"NABAVNA_VRIJEDNOST", 10.25}, {"VRIJEDNOST", 20.5}},
         {10.25, 20.5},
         core::ZbrojPrivremenePrimke},
        {"STAVKE_SPECIFIKACIJA_PRIVREMENO",
         {{"SKLADISTE", 1}, {"GODINA", 2026}, {"BROJ_SPECIFIKACIJE", 1}, {"SIFRA_ARTIKLA", 1}, {"BROJ_PRIMKE", 1},
          {"NABAVNA_VRIJEDNOST", 4}, {"VRIJEDNOST", 6.125}},
         {4, 6.125},
         core::ZbrojPrivremeneSpecifikacije},
    };
    for (const auto &c : cases) {
        // Two lines go in under code 7 and one under code 8. For the receiving note the purchase
        // sum must be 2 * 10.25 = 20.5; a sum blind to the code would give 30.75.
        for (int code : {7, 7, 8}) {
            QVariantMap line = c.line;
            line.insert(QStringLiteral("Multiuser_sifra"), code);
            test::insertRow(db(), QLatin1String(c.table), line);
        }
        const PurchaseAndSale own = c.sum(db(), 7);
        EXPECT_DOUBLE_EQ(own.purchase, 2 * c.perLine.purchase) << c.table;
        EXPECT_DOUBLE_EQ(own.sale, 2 * c.perLine.sale) << c.table;
        // No line carries code 9. A sum over no rows must come out as plain zero, not as an error.
        const PurchaseAndSale none = c.sum(db(), 9);
        EXPECT_EQ(none.purchase, 0) << c.table;
        EXPECT_EQ(none.sale, 0) << c.table;
    }
}

TEST_F(DocumentTotals, SalesDocumentBeingEnteredKeepsItsUnroundedSums)
{
    // All three lines share this key, so the code alone tells the two entries apart.
    const QVariantMap key{{"SKLADISTE", 1}, {"IRA", 1}, {"GODINA", 2026}, {"BROJ_RACUNA", 0}};
    // Code 5 adds up to 10.004 + 0.333 = 10.337. Rounding each line to two decimals first would
    // give 10.33, and the 500 of code 6 would show at once if it were counted.
    const std::tuple<int, int, double> lines[] = {{5, 1, 10.004}, {5, 2, 0.333}, {6, 1, 500.0}};
    for (const auto &[code, article, amount] : lines) {
        QVariantMap line = test::salesLine(key, QStringLiteral("ART"), amount, amount / 4, amount * 1.25);
        line.insert(QStringLiteral("Multiuser_sifra"), code);
        // Inserting under a key the map already holds replaces the value, so the article number
        // takes the place of the 1 that salesLine set.
        line.insert(QStringLiteral("SIFRA"), article);
        test::insertRow(db(), QStringLiteral("STAVKE_RACUNA_PRIVREMENO"), line);
    }
    const SalesTotals t = core::ZbrojPrivremenogRacuna(db(), 5);
    EXPECT_DOUBLE_EQ(t.value, 10.337);
    EXPECT_DOUBLE_EQ(t.tax, 10.337 / 4);
    EXPECT_DOUBLE_EQ(t.total, 10.337 * 1.25);
}

// Each posted kind sums the lines of exactly its own warehouse, book, year
// and number.
TEST_F(DocumentTotals, PostedSalesDocumentsSumOnlyTheirOwnLines)
{
    const SalesDocumentKey own{2, 3, 2025, 5};
    for (const test::PostedSales &kind : test::postedSales) {
        // Gives the differing sum functions one signature, so the checks below serve each kind.
        // The delivery note's function takes no book, so k.ira goes unused there.
        const std::function<SalesTotals(const SalesDocumentKey &)> sum = [&](const SalesDocumentKey &k) {
            switch (kind.document) {
            case SalesDocument::Racun:
            case SalesDocument::RacunDetaljno:
                return core::ZbrojRacuna(db(), k.skladiste, k.ira, k.godina, k.broj, kind.document);
            case SalesDocument::Predracun: return core::ZbrojPredracuna(db(), k.skladiste, k.ira, k.godina, k.broj);
            case SalesDocument::Otpremnica: return core::ZbrojOtpremnice(db(), k.skladiste, k.godina, k.broj);
            case SalesDocument::Ponuda: return core::ZbrojPonude(db(), k.skladiste, k.ira, k.godina, k.broj);
            }
            // The switch returns for each listed kind; this line is there for a value outside
            // them, which the compiler must allow for.
            return SalesTotals{};
        };
        test::postHeader(db(), kind, own);
        // The two line types count alike: 10.004 + 5 = 15.004 in value, 2.501 + 1.25 = 3.751 in
        // tax and 12.505 + 6.25 = 18.755 in total.
        test::postLine(db(), kind, own, QStringLiteral("ART"), 10.004, 2.501, 12.505);
        test::postLine(db(), kind, own, QStringLiteral("USL"), 5, 1.25, 6.25);
        // Each neighbour differs from the own key in one part: warehouse, year or number. If the
        // sum ignored that part, the neighbour's 1000 would enter it.
        QList<SalesDocumentKey> neighbours{{3, 3, 2025, 5}, {2, 3, 2026, 5}, {2, 3, 2025, 6}};
        // For a kind without a book, keyColumns leaves IRA out. A neighbour differing in the book
        // alone would then get the very key of the own document, and its lines would rightly be
        // summed.
        if (kind.book)
            neighbours << SalesDocumentKey{2, 4, 2025, 5};
        for (const SalesDocumentKey &other : neighbours) {
            test::postHeader(db(), kind, other);
            test::postLine(db(), kind, other, QStringLiteral("ART"), 1000, 250, 1250);
        }

        const SalesTotals t = sum(own);
        EXPECT_DOUBLE_EQ(t.value, 15.004) << kind.lines;
        EXPECT_DOUBLE_EQ(t.tax, 3.751) << kind.lines;
        EXPECT_DOUBLE_EQ(t.total, 18.755) << kind.lines;
        const SalesTotals empty = sum({2, 3, 2025, 99});
        EXPECT_EQ(empty.total, 0) << kind.lines;
    }
}

TEST_F(DocumentTotals, PostedReceivingNoteSumsItsOwnLines)
{
    // The first note is the one summed; each of the others differs from it in one part of the key.
    const std::tuple<int, int, int> notes[] = {{1, 2026, 4}, {2, 2026, 4}, {1, 2025, 4}, {1, 2026, 5}};
    for (const auto &[skladiste, godina, broj] : notes) {
        // The header's number column has a space in its name where the line's has an underscore.
        // insertRow quotes column names, so both work.
        test::insertRow(db(), QStringLiteral("PRIMKE"),
                        {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ PRIMKE", broj}});
        for (const char *tip : {"ART", "AMB"}) {
            // The amounts are made from the key so that a wrong line shows. Warehouse 2 would
            // bring 204 and number 5 would bring 105 into the purchase sum, while year 2025
            // changes the sale sum.
            test::insertRow(db(), QStringLiteral("STAVKE_PRIMKI"),
                            {{"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ_PRIMKE", broj}, {"TIP_STAVKE", tip},
                             {"NABAVNA_VRIJEDNOST", skladiste * 100 + broj}, {"VRIJEDNOST", godina}});
        }
    }
    const PurchaseAndSale s = core::ZbrojPrimke(db(), 1, 2026, 4);
    EXPECT_DOUBLE_EQ(s.purchase, 2 * 104);
    EXPECT_DOUBLE_EQ(s.sale, 2 * 2026);
}

TEST(DocumentKeys, OnlyWholeNumbersAreKeys)
{
    EXPECT_EQ(core::wholeNumber(QStringLiteral("12")), 12);
    EXPECT_EQ(core::wholeNumber(QStringLiteral(" 7 ")), 7);
    // Empty text must throw instead of passing for 0, and a number with a decimal comma must not
    // be cut to its whole part.
    for (const char *text : {"", "12a", "abc", "1,5"})
        EXPECT_THROW(core::wholeNumber(QLatin1String(text)), Error) << text;
}

// The value labels and headings beneath the grids of a shown window.
class TotalLabels : public ::testing::Test
{
protected:
    // A child widget reports itself visible only while its window is shown, so without this the
    // visibility checks would fail from the start.
    void SetUp() override { window.show(); }

    kit::SalesTotalLabels salesLabels() { return {&label5, &label9, &label7, &label10, &label8, &label6}; }
    bool anyHidden() const
    {
        for (const QLabel *l : {&label5, &label9, &label7, &label10, &label8, &label6}) {
            if (!l->isVisible())
                return true;
        }
        return false;
    }

    // Must stay declared before the labels. Members are destroyed in reverse order, so the labels
    // leave their parent first; otherwise the window would delete children that are members of the
    // fixture.
    QWidget window;
    QLabel label5{&window}, label9{&window}, label7{&window}, label10{&window}, label8{&window}, label6{&window};
};

TEST_F(TotalLabels, SumsAreShownInTheCurrencyFormatAndZeroWhenTheyFail)
{
    kit::showTotals(label8, label6, [] { return PurchaseAndSale{1234.5, 0.125}; });
    EXPECT_EQ(label8.text(), core::formatCurrency(1234.5));
    EXPECT_EQ(label6.text(), core::formatCurrency(0.125));

    // A number field holding letters.
    kit::showTotals(label8, label6,
                     [] { return PurchaseAndSale{0, double(core::wholeNumber(QStringLiteral("x")))}; });
    // wholeNumber throws inside the callable, so no sum exists at all. Both labels must drop the
    // amounts of the first call.
    EXPECT_EQ(label8.text(), core::formatCurrency(0));
    EXPECT_EQ(label6.text(), core::formatCurrency(0));
}

TEST_F(TotalLabels, DocumentBeingEnteredKeepsItsUnroundedTotalInTheTag)
{
    kit::showSalesTotals(salesLabels(), [] { return SalesTotals{10.004, 2.501, 12.505}; }, true,
                          kit::KeepTotal::InTag);
    EXPECT_EQ(label10.text(), core::formatCurrency(10.004));
    EXPECT_EQ(label8.text(), core::formatCurrency(2.501));
    EXPECT_EQ(label6.text(), core::formatCurrency(12.505));
    EXPECT_DOUBLE_EQ(kit::unroundedTotal(label6), 12.505);
    EXPECT_FALSE(anyHidden());

    // A posted document's sum leaves the kept total alone.
    kit::showSalesTotals(salesLabels(), [] { return SalesTotals{1, 2, 3}; }, true);
    // This call leaves out the last argument, so the label shows the new total of 3 while the tag
    // still holds 12.505.
    EXPECT_DOUBLE_EQ(kit::unroundedTotal(label6), 12.505);
}

TEST_F(TotalLabels, FailedSalesSumShowsZeroAndTouchesNothingElse)
{
    kit::showSalesTotals(salesLabels(), [] { return SalesTotals{10, 2.5, 12.5}; }, true, kit::KeepTotal::InTag);
    // The callable throws and the user lacks the right to prices as well, which shows which of the
    // two takes effect.
    kit::showSalesTotals(
        salesLabels(), []() -> SalesTotals { throw db::DbError(QStringLiteral("no table")); }, false,
        kit::KeepTotal::InTag);
    // The value label keeps the 10 of the first call; only tax and total fall back to zero.
    EXPECT_EQ(label10.text(), core::formatCurrency(10));
    EXPECT_EQ(label8.text(), core::formatCurrency(0));
    EXPECT_EQ(label6.text(), core::formatCurrency(0));
    EXPECT_DOUBLE_EQ(kit::unroundedTotal(label6), 12.5);
    // Although the right was passed as false, a failed sum hides nothing.
    EXPECT_FALSE(anyHidden());
}

TEST_F(TotalLabels, UserWhoMayNotChangePricesSeesNoTotalsButTheTotalIsKept)
{
    kit::showSalesTotals(salesLabels(), [] { return SalesTotals{10, 2.5, 12.5}; }, false, kit::KeepTotal::InTag);
    for (const QLabel *l : {&label5, &label9, &label7, &label10, &label8, &label6})
        EXPECT_FALSE(l->isVisible());
    // Hiding the labels must not cost the kept total, which can still be read from the hidden
    // label.
    EXPECT_DOUBLE_EQ(kit::unroundedTotal(label6), 12.5);

    // Nothing shows them again, not even a user's later sum with the right.
    kit::showSalesTotals(salesLabels(), [] { return SalesTotals{1, 1, 2}; }, true);
    EXPECT_FALSE(label6.isVisible());
}

} // namespace
