#include "stock/packaging/documentpackaging.h"
#include "stock/packaging/packagingreturn.h"
#include "support/tillcompany.h"

#include <gtest/gtest.h>

#include <optional>

using namespace velto;

namespace {

// The juice goes out in a bottle (0.5 deposit) and, for this test, in a
// crate too (one crate per 10 units, 3.0 deposit).
class DocumentPackaging : public ::testing::Test
{
protected:
    DocumentPackaging()
    {
        gajba = int(till.db().insert(
            QStringLiteral("INSERT INTO AMBALAZA (NAZIV, JED_M, CIJENA) VALUES ('Gajba', 'kom', 3)")));
        till.db().exec(QStringLiteral("INSERT INTO ARTIKLI_AMBALAZA (Artikal, Ambalaza, Kolicina) VALUES (?, ?, 0.1)"),
            { till.sok, gajba });
        lines = { test::shop, 1, test::tillYear, 1, till.multiuser };
    }

    // The crates the document holds, or none when it has no crate line.
    std::optional<test::StoredLine> crates()
    {
        for (const test::StoredLine &l : till.lines())
            if (l.sifra == gajba)
                return l;
        return std::nullopt;
    }

    test::TillCompany till;
    int gajba = 0;
    stock::DocumentLines lines;
};

TEST_F(DocumentPackaging, LinesAreAddedGrowAndShrink)
{
    till.db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                  "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, RBR_STAVKE, Multiuser_sifra) "
                                  "VALUES (?, 1, ?, 1, 'ART', ?, 1, 20, 1, ?)"),
        { test::shop, test::tillYear, till.sok, till.multiuser });
    stock::UpisiAmbalazuRacuna(till.db(), lines, till.sok, 20);

    QList<test::StoredLine> rows = till.lines();
    ASSERT_EQ(rows.size(), 3);
    // Both kinds of one call share the next line number.
    const test::StoredLine &bottles = rows[1];
    EXPECT_EQ(bottles.tip, QStringLiteral("AMB"));
    EXPECT_EQ(bottles.sifra, till.boca);
    EXPECT_EQ(bottles.rbr, 2);
    EXPECT_EQ(rows[2].rbr, 2);
    EXPECT_DOUBLE_EQ(bottles.kolicina, 20);
    EXPECT_DOUBLE_EQ(bottles.cijenaBezRabata, 0.5);
    EXPECT_DOUBLE_EQ(bottles.ukupno, 10);
    EXPECT_EQ(bottles.grupaPoreza, QStringLiteral("AMBALAŽA"));
    EXPECT_EQ(bottles.tipOporezivanja, 7);
    EXPECT_DOUBLE_EQ(rows[2].kolicina, 2);
    EXPECT_DOUBLE_EQ(rows[2].ukupno, 6);

    // A second entry grows the same lines; no line is added.
    stock::UpisiAmbalazuRacuna(till.db(), lines, till.sok, 10);
    rows = till.lines();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_DOUBLE_EQ(rows[1].kolicina, 30);
    EXPECT_DOUBLE_EQ(rows[1].vrijednost, 15);
    EXPECT_DOUBLE_EQ(rows[1].nabavnaVrijednost, 15);
    EXPECT_DOUBLE_EQ(rows[2].kolicina, 3);

    // Taking back 10 shrinks both; taking back the rest of the crates
    // deletes that line, and the others keep their numbers.
    stock::OduzmiAmbalazuRacuna(till.db(), lines, till.sok, 10);
    rows = till.lines();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_DOUBLE_EQ(rows[1].kolicina, 20);
    EXPECT_DOUBLE_EQ(rows[1].ukupno, 10);
    EXPECT_DOUBLE_EQ(rows[2].kolicina, 2);
    stock::OduzmiAmbalazuRacuna(till.db(), lines, till.sok, 20);
    rows = till.lines();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].tip, QStringLiteral("ART"));
}

TEST_F(DocumentPackaging, QuantitiesAddUpAsDecimalsAndALineGoesOnlyWhenItIsEmpty)
{
    const struct
    {
        const char *why;
        QList<double> entered; // juice per line entered
        QList<double> takenBack; // juice per line deleted
        std::optional<double> left; // crates; none when the line is gone
    } cases[] = {
        { "tenths add up to their decimal", { 1, 1, 1 }, {}, 0.3 },
        { "tenths taken back leave nothing", { 1, 1, 1 }, { 1, 1, 1 }, std::nullopt },
        { "a return line brings its packaging negative", { -5 }, {}, -0.5 },
        { "a line of nothing still brings its packaging line", { 0 }, {}, 0.0 },
        { "more taken back than the line holds", { 1 }, { 2 }, -0.1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        till.db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO"));
        for (double kolicina : c.entered)
            stock::UpisiAmbalazuRacuna(till.db(), lines, till.sok, kolicina);
        for (double kolicina : c.takenBack)
            stock::OduzmiAmbalazuRacuna(till.db(), lines, till.sok, kolicina);
        const std::optional<test::StoredLine> line = crates();
        ASSERT_EQ(line.has_value(), c.left.has_value());
        if (!line)
            continue;
        EXPECT_EQ(line->tip, QStringLiteral("AMB"));
        EXPECT_EQ(line->kolicina, *c.left);
        EXPECT_DOUBLE_EQ(line->ukupno, 3 * *c.left);
        EXPECT_DOUBLE_EQ(line->vrijednost, 3 * *c.left);
    }
}

TEST_F(DocumentPackaging, ArticleWithoutPackagingAndOtherDocumentsAreLeftAlone)
{
    const int other = till.multiuser + 1000;
    stock::DocumentLines otherLines = lines;
    otherLines.multiuser = other;
    stock::UpisiAmbalazuRacuna(till.db(), otherLines, till.sok, 5);
    stock::UpisiAmbalazuRacuna(till.db(), lines, till.kruh, 5);
    EXPECT_TRUE(till.lines().isEmpty());
    // Nothing to take back: skipped without a failure.
    stock::OduzmiAmbalazuRacuna(till.db(), lines, till.sok, 5);
    EXPECT_EQ(till.lines(other).size(), 2);
    EXPECT_DOUBLE_EQ(till.lines(other)[0].kolicina, 5);
}

TEST_F(DocumentPackaging, OnlyOneLineOfAKindChangesWhenTheReceiptNumberChangedBetweenEntries)
{
    stock::UpisiAmbalazuRacuna(till.db(), lines, till.sok, 20);
    // Bottles handed out under the receipt's new number.
    stock::DocumentLines renumbered = lines;
    renumbered.brojRacuna = 2;
    stock::UpisiPovratAmbalaze(till.db(), renumbered, till.boca, -5);
    const auto bottles = [&] {
        QList<double> quantities;
        for (const test::StoredLine &l : till.lines())
            if (l.sifra == till.boca)
                quantities << l.kolicina;
        return quantities;
    };
    ASSERT_EQ(bottles(), (QList<double> { 20, 5 }));

    // The earlier line grows; the other keeps its quantity.
    stock::UpisiAmbalazuRacuna(till.db(), renumbered, till.sok, 10);
    EXPECT_EQ(bottles(), (QList<double> { 30, 5 }));
    // Two lines of the kind: nothing is taken back from either.
    stock::OduzmiAmbalazuRacuna(till.db(), lines, till.sok, 10);
    EXPECT_EQ(bottles(), (QList<double> { 30, 5 }));
}

} // namespace
