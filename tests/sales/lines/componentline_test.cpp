/*
 * Runs the writing of one component of a composite article into a document's temporary lines
 * against a test database. Each test writes through UpisiStavkuSastavnogDijela, then reads back
 * the line from STAVKE_RACUNA_PRIVREMENO and the quantity still free from NABAVE, because the two
 * must change together. The cases cover a first write, a merge into a line of the same article, a
 * merge into a discounted ordinary line, and refusals that must leave both tables as they were.
 */
#include "db/error.h"
#include "sales/lines/articlelinewriter.h"
#include "sales/lines/componentline.h"
#include "sales/salesfixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace componentline {

using test::neoporezivo;
using test::pdv;

// Two articles on their single lots (average prices): a taxed one and one
// of an untaxed group, and a document's temporary lines.
class ComponentLine : public test::SalesFixture
{
protected:
    // The base fixture goes first, since the inserts below need its database. Both lots start with
    // 20 in stock and 20 free, so any hold can be read as the difference from 20.
    void SetUp() override
    {
        SalesFixture::SetUp();
        daska = article("Daska", pdv);
        kruh = article("Kruh", neoporezivo);
        for (int artikal : { daska, kruh })
            db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                     "KOLICINA_PRIVREMENO) VALUES (?, ?, 0, ?, 20, 20)"),
                { skladiste, godina, artikal });
        context.skladiste = skladiste;
        context.godina = godina;
        context.uvjetProdaje = 2;
        context.nazivUvjeta = QStringLiteral("Veleprodaja");
    }

    int article(const char *naziv, int grupaPoreza)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_P) VALUES (?, ?)"),
            { QString::fromUtf8(naziv), grupaPoreza }));
    }

    void write(int artikal, double kolicina, double nabavna, double cijena)
    {
        sales::UpisiStavkuSastavnogDijela(db(), document, context, { artikal, kolicina, nabavna, cijena }, skladiste);
    }

    // KOLICINA_PRIVREMENO falls as lines take hold of stock, while KOLICINA is the stock itself.
    // Filtering by article is enough here because each article has a single lot.
    double free(int artikal)
    {
        return db()
            .scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SIFRA_ARTIKLA = ?"), { artikal })
            .toDouble();
    }

    // The article's line: columns by name.
    QVariantMap line(int artikal)
    {
        QSqlQuery q
            = db().select(QStringLiteral("SELECT BROJ_PRIMKE, KOLICINA, NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, "
                                         "\"RUC_%\", RUC_IZNOS, CIJENA_BEZ_RABATA, VRIJEDNOST_BEZ_RABATA, "
                                         "RABAT_IZNOS, CIJENA_, VRIJEDNOST_, GRUPA_POREZA, \"POREZ_%\", "
                                         "POREZ_IZNOS, UKUPNO_, TIP_OPOREZIVANJA, RBR_STAVKE "
                                         "FROM STAVKE_RACUNA_PRIVREMENO WHERE SIFRA = ? AND TIP_STAVKE = 'ART'"),
                { artikal });
        // The map stays empty when the article has no line, which the refusal test relies on. Keys
        // are put in upper case so that lookups do not depend on how the driver reports column
        // names.
        QVariantMap row;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                row[q.record().fieldName(i).toUpper()] = q.value(i);
        return row;
    }

    int daska = 0;
    int kruh = 0;
    sales::LineContext context;
    // Initialised while the fixture is constructed, before SetUp runs, so the inherited members it
    // reads must have their values by then.
    const stock::DocumentLines document { skladiste, 1, godina, 17, instanceCode };
};

TEST_F(ComponentLine, AComponentIsWrittenTaxedAndHeldThenMergedByQuantity)
{
    write(daska, 2, 5, 8);
    QVariantMap l = line(daska);
    // First write: 2 at 8 is value 16 against purchase value 10, so the margin is 6 or 60 %, the
    // tax 4 and the total 20. Merged with 3 at 10 bought at 6: value 16 + 30 = 46, price 46 / 5 =
    // 9.2, margin 46 - 28 = 18, tax 11.5 and total 57.5. Amounts are added up and prices derived
    // from the sums; the line keeps its number.
    const struct
    {
        const char *column;
        double first, merged;
    } cases[] = {
        { "BROJ_PRIMKE", 0, 0 },
        { "KOLICINA", 2, 5 },
        { "NABAVNA_CIJENA", 5, 5.6 }, // (2 × 5 + 3 × 6) / 5
        { "NABAVNA_VRIJEDNOST", 10, 28 },
        { "CIJENA_BEZ_RABATA", 8, 9.2 },
        { "VRIJEDNOST_BEZ_RABATA", 16, 46 },
        { "VRIJEDNOST_", 16, 46 },
        { "RUC_IZNOS", 6, 18 },
        { "RUC_%", 60, (46.0 / 28 - 1) * 100 },
        { "POREZ_%", 25, 25 },
        { "POREZ_IZNOS", 4, 11.5 },
        { "UKUPNO_", 20, 57.5 },
        { "RBR_STAVKE", 1, 1 },
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(l.value(QString::fromUtf8(c.column)).toDouble(), c.first) << c.column;
    EXPECT_EQ(l.value(QStringLiteral("GRUPA_POREZA")).toString(), QStringLiteral("PDV"));
    EXPECT_EQ(l.value(QStringLiteral("TIP_OPOREZIVANJA")).toInt(), 10);
    EXPECT_DOUBLE_EQ(free(daska), 18);

    write(daska, 3, 6, 10);
    l = line(daska);
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(l.value(QString::fromUtf8(c.column)).toDouble(), c.merged) << c.column;
    // The merge holds only the 3 added, so 20 - 2 - 3 = 15 stay free.
    EXPECT_DOUBLE_EQ(free(daska), 15);

    // An untaxed group takes the untaxed condition, as every line does;
    // the next line is numbered after the first.
    write(kruh, 1, 1, 2);
    l = line(kruh);
    EXPECT_DOUBLE_EQ(l.value(QStringLiteral("POREZ_IZNOS")).toDouble(), 0);
    EXPECT_DOUBLE_EQ(l.value(QStringLiteral("UKUPNO_")).toDouble(), 2);
    EXPECT_EQ(l.value(QStringLiteral("TIP_OPOREZIVANJA")).toInt(), 7);
    EXPECT_EQ(l.value(QStringLiteral("RBR_STAVKE")).toInt(), 2);
}

TEST_F(ComponentLine, AComponentAddedToADiscountedLineKeepsItsAmountsConsistent)
{
    sales::ArticleLineEntry ordinary;
    ordinary.artikal = daska;
    // In order: quantity 1, purchase price 5, purchase value 5, price 100, discount 10 %, value
    // 100 and discount amount 10. The two figures with tax are left at 0.
    ordinary.figures = { 1, 5, 5, 100, 10, 100, 10, 0, 0 };
    ordinary.stopaPoreza = 25;
    ordinary.grupaPoreza = QStringLiteral("PDV");
    ordinary.tipOporezivanja = 10;
    sales::UpisiStavkuRacunaPrivremeno(db(), document, ordinary, skladiste, false);
    write(daska, 1, 5, 100);
    const QVariantMap l = line(daska);
    // The component brings no discount of its own, so the net value is 90 + 100 = 190 and the
    // discount amount stays 10. Tax is 25 % of 190, which is 47.5, and the total must equal the
    // sum of the two columns, 237.5.
    EXPECT_DOUBLE_EQ(l.value(QStringLiteral("VRIJEDNOST_")).toDouble(), 190);
    EXPECT_DOUBLE_EQ(l.value(QStringLiteral("RABAT_IZNOS")).toDouble(), 10);
    EXPECT_DOUBLE_EQ(l.value(QStringLiteral("POREZ_IZNOS")).toDouble(), 47.5);
    EXPECT_DOUBLE_EQ(l.value(QStringLiteral("UKUPNO_")).toDouble(),
        l.value(QStringLiteral("VRIJEDNOST_")).toDouble() + l.value(QStringLiteral("POREZ_IZNOS")).toDouble());
    // Both writes hold one piece, the ordinary line as well as the component.
    EXPECT_DOUBLE_EQ(free(daska), 18);
}

TEST_F(ComponentLine, ARefusedComponentWritesAndHoldsNothing)
{
    // A line has to exist before the loop: the taxation type can only clash with one already
    // written for the same article.
    write(daska, 2, 5, 8);
    sales::LineContext export_ = context;
    export_.uvjetProdaje = 3;
    export_.nazivUvjeta = QStringLiteral("Izvoz");
    const struct
    {
        const char *what;
        sales::LineContext context;
        sales::ComponentLine dio;
        const char *message;
    } cases[] = {
        { "no quantity", context, { kruh, 0, 1, 2 }, "Količina sastavnog dijela mora biti veća od nule." },
        { "a negative quantity", context, { kruh, -1, 1, 2 }, "Količina sastavnog dijela mora biti veća od nule." },
        { "another taxation type", export_, { daska, 1, 5, 8 },
            "Tip oporezivanja nije isti kao za već upisani isti artikal." },
        { "no such article", context, { 999999, 1, 1, 2 }, "Artikal 999999 ne postoji." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        try {
            sales::UpisiStavkuSastavnogDijela(db(), document, c.context, c.dio, skladiste);
            // Reached only when no Error was thrown. It records the failure without leaving the
            // test, so the remaining cases still run.
            ADD_FAILURE() << "written";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
    // The first line keeps its quantity of 2 and its hold. The refused article has neither a line
    // nor a hold, so its 20 are still free.
    EXPECT_DOUBLE_EQ(line(daska).value(QStringLiteral("KOLICINA")).toDouble(), 2);
    EXPECT_TRUE(line(kruh).isEmpty());
    EXPECT_DOUBLE_EQ(free(daska), 18);
    EXPECT_DOUBLE_EQ(free(kruh), 20);

    // A line of the article under another tax group.
    db().exec(
        QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET GRUPA_POREZA = 'PDV 13%' WHERE SIFRA = ?"), { daska });
    // The group is changed directly in the table because write takes the group from the article.
    // The message names the group of the component being added, not the one on the line.
    try {
        write(daska, 1, 5, 8);
        ADD_FAILURE() << "written";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Grupa poreza 'PDV' nije ista kao za već upisani isti artikal."));
    }
}

} // namespace componentline
