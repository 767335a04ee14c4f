/*
 * Checks how purchased articles get onto a receiving note, as temporary lines kept under an
 * instance's multiuser code or as lines added to a note already posted. The tests write through
 * the purchasing functions and read the stored rows back, with SQL or the fixture's line lists.
 * Temporary entry brings packaging along and has its own exception for a duplicate, while posted
 * entry reports refusals as posting errors with a step and a cause. Other tests cover finding the
 * article, checking the input, showing stock and last price, and loading a posted line for a
 * change.
 */
#include "core/postingerror.h"
#include "purchasing/receivingitems.h"
#include "purchasing/receivingpackaging.h"
#include "receivingfixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <limits>

using namespace velto;
using purchasing::ReceivingLine;

namespace {

class ReceivingItems : public test::ReceivingFixture
{
protected:
    // Writes under note number 7, which the article's line keeps and its packaging does not. A
    // braced line reads article, quantity, purchase price, purchase value, selling price, selling
    // value.
    void newLine(const ReceivingLine &line, int code = multiuser)
    {
        purchasing::UpisiStavkuPrivremeno(db(), skladiste, godina, code, 7, line);
    }

    // The whole row of the article's temporary line, its columns by name.
    QVariantMap temporaryRow(int sifra)
    {
        // Packaging lies in the same table, hence the type in the condition. The multiuser code is
        // not in it, so the article should stand under one code when this is called.
        QSqlQuery q = db().exec(QStringLiteral("SELECT * FROM STAVKE_PRIMKE_PRIVREMENO WHERE SIFRA = ? AND "
                                               "TIP_STAVKE = 'ART'"),
                                {sifra});
        QVariantMap row;
        if (q.next())
            for (int i = 0; i < q.record().count(); ++i)
                row.insert(q.record().fieldName(i).toUpper(), q.value(i));
        return row;
    }

    // "value|value" of the code's packaging line of a kind: quantity and
    // every value column.
    QString packagingFigures(int ambalaza)
    {
        QSqlQuery q = db().exec(QStringLiteral("SELECT KOLICINA, FAKTURNA_VRIJEDNOST, NETTO_FAKTURNA_VRIJEDNOST, "
                                               "NABAVNA_VRIJEDNOST, VRIJEDNOST, CIJENA, \"RUC_%\", BROJ_PRIMKE "
                                               "FROM STAVKE_PRIMKE_PRIVREMENO WHERE TIP_STAVKE = 'AMB' AND SIFRA = ?"),
                                {ambalaza});
        QStringList all;
        // Rows are joined with a semicolon, so a second line for the same packaging would show up
        // and not pass for a merged one.
        while (q.next()) {
            QStringList figures;
            for (int i = 0; i < 8; ++i)
                figures << QString::number(q.value(i).toDouble());
            all << figures.join(u'|');
        }
        return all.join(u';');
    }
};

TEST_F(ReceivingItems, TemporaryLinesAreNumberedAfterEveryLineOfTheCodeAndBringTheirPackaging)
{
    newLine({pivo, 10, 4, 40, 5, 50});
    // Another instance numbers its own lines.
    newLine({kruh, 1, 1, 1, 2, 2}, multiuser + 1);
    // A negative quantity passes and takes its packaging off.
    newLine({sok, -4, 2, -8, 3, -12});
    newLine({kruh, 3, 1, 3, 2, 6});

    EXPECT_EQ(temporaryLines(), (QStringList{QStringLiteral("ART %1 1 10").arg(pivo),
                                             QStringLiteral("AMB %1 2 16").arg(boca), // 20, then 4 less
                                             QStringLiteral("AMB %1 3 0.5").arg(gajba),
                                             QStringLiteral("ART %1 4 -4").arg(sok),
                                             QStringLiteral("ART %1 5 3").arg(kruh)}));
    EXPECT_EQ(temporaryLines(multiuser + 1), QStringList{QStringLiteral("ART %1 1 1").arg(kruh)});
    // Packaging goes at its price, without margin, under note number 0;
    // a grown line's values follow its quantity.
    EXPECT_EQ(packagingFigures(boca), QStringLiteral("16|8|8|8|8|0.5|0|0"));
    EXPECT_EQ(packagingFigures(gajba), QStringLiteral("0.5|1.5|1.5|1.5|1.5|3|0|0"));
}

TEST_F(ReceivingItems, PackagingInTenthsAddsUpToItsDecimal)
{
    tie(kruh, gajba, 0.1);
    for (int i = 0; i < 3; ++i)
        purchasing::UpisiAmbalazuPrimke(db(), skladiste, godina, multiuser, kruh, 1);
    // Adding 0.1 three times in doubles gives 0.30000000000000004. The comparison is exact because
    // EXPECT_DOUBLE_EQ would accept that remainder, and packagingFigures prints only six
    // significant digits.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM STAVKE_PRIMKE_PRIVREMENO WHERE TIP_STAVKE = 'AMB' "
                                         "AND SIFRA = ?"),
                          {gajba})
                  .toDouble(),
              0.3);
    EXPECT_EQ(packagingFigures(gajba), QStringLiteral("0.3|0.9|0.9|0.9|0.9|3|0|0"));
}

TEST_F(ReceivingItems, ALineCarriesItsPricesUnroundedWithTheMarginOfItsGroup)
{
    newLine({kruh, 10, 4, 40, 5, 50});
    // A purchase price of 1/3 would reveal any rounding to a fixed number of decimals.
    newLine({sok, 3, 1.0 / 3, 1, 0.7, 2.1});
    QVariantMap row = temporaryRow(kruh);
    // The margin follows from the line's values: 50 / 40 - 1 is 25 %, and 50 - 40 = 10 is its
    // amount. With the other percentages at 0, the invoice, net and purchase prices are all 4. The
    // 12.5 is not passed in; it comes from the article's group.
    const std::pair<const char *, double> expected[] = {
        {"SKLADISTE", skladiste}, {"GODINA", godina}, {"BROJ_PRIMKE", 7}, {"KOLICINA", 10},
        {"FAKTURNA_CIJENA", 4}, {"FAKTURNA_VRIJEDNOST", 40}, {"RABAT_%", 0}, {"RABAT_IZNOS", 0},
        {"NETTO_FAKTURNA_CIJENA", 4}, {"NETTO_FAKTURNA_VRIJEDNOST", 40}, {"CARINA_%", 0}, {"CARINA_IZNOS", 0},
        {"SPEDICIJA_%", 0}, {"SPEDICIJA_IZNOS", 0}, {"ZTR_%", 0}, {"ZTR_IZNOS", 0}, {"NABAVNA_CIJENA", 4},
        {"NABAVNA_VRIJEDNOST", 40}, {"RUC_%", 25}, {"RUC_IZNOS", 10}, {"CIJENA", 5}, {"VRIJEDNOST", 50},
        {"MALOPRODAJNA_MARZA", 12.5}, {"MULTIUSER_SIFRA", multiuser}};
    for (const auto &[column, value] : expected) {
        SCOPED_TRACE(column);
        // A missing column would read as 0 and pass where 0 is expected, so its presence is
        // checked first.
        ASSERT_TRUE(row.contains(QLatin1String(column)));
        EXPECT_DOUBLE_EQ(row.value(QLatin1String(column)).toDouble(), value);
    }
    EXPECT_EQ(row.value(QStringLiteral("TIP_STAVKE")).toString(), QStringLiteral("ART"));
    row = temporaryRow(sok);
    EXPECT_DOUBLE_EQ(row.value(QStringLiteral("NABAVNA_CIJENA")).toDouble(), 1.0 / 3);
    EXPECT_DOUBLE_EQ(row.value(QStringLiteral("RUC_%")).toDouble(), (2.1 / 1 - 1) * 100);
    EXPECT_DOUBLE_EQ(row.value(QStringLiteral("MALOPRODAJNA_MARZA")).toDouble(), 30);
}

TEST_F(ReceivingItems, ARefusedTemporaryLineLeavesNothingBehind)
{
    newLine({pivo, 10, 4, 40, 5, 50});
    const QStringList before = temporaryLines();
    // Pivo comes again with another quantity and other prices and is still a duplicate, so the
    // article's code decides. A purchase value of 0 is refused because the margin percentage
    // divides by it.
    const struct
    {
        const char *why;
        ReceivingLine line;
        QString message;
        bool duplicate;
    } cases[] = {
        {"the article again", {pivo, 5, 1, 5, 2, 10}, "Ova stavka je već upisana.", true},
        {"its group is gone", {bezGrupe, 1, 1, 1, 2, 2}, "Grupa artikla ne postoji, pa stavka ne može dobiti "
                                                         "maloprodajnu maržu.", false},
        {"bought for nothing", {kruh, 1, 1, 0, 2, 2}, "Nabavna vrijednost stavke je nula, pa se razlika u cijeni u "
                                                      "postotku ne može izračunati.", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // The flag tells which exception the case should raise, so a duplicate reported as a
        // general Error fails too.
        try {
            newLine(c.line);
            ADD_FAILURE() << "written";
        } catch (const purchasing::DuplicateItem &e) {
            EXPECT_TRUE(c.duplicate);
            EXPECT_EQ(e.message(), c.message);
        } catch (const Error &e) {
            EXPECT_FALSE(c.duplicate);
            EXPECT_EQ(e.message(), c.message);
        }
        // Five more pivo would have raised the bottles to 30 and the crates to 0.75, and the list
        // shows quantities.
        EXPECT_EQ(temporaryLines(), before); // the packaging did not grow either
    }
}

TEST_F(ReceivingItems, ALineWhosePackagingFailsIsNotWrittenEither)
{
    // The packaging's kinds cannot be read.
    db().exec(QStringLiteral("ALTER TABLE AMBALAZA RENAME TO AMBALAZA_STARA"));
    // The article's line and its packaging stand or fall together: the error names the packaging
    // step, yet the article's line must be missing as well.
    try {
        newLine({pivo, 10, 4, 40, 5, 50});
        ADD_FAILURE() << "written";
    } catch (const core::PostingError &e) {
        EXPECT_EQ(e.step(), QStringLiteral("Greška kod upisa ambalaže."));
    }
    EXPECT_TRUE(temporaryLines().isEmpty());
}

TEST_F(ReceivingItems, TheCheckWantsAnArticleAndAQuantity)
{
    // An empty refused means the line is accepted. 4294967297 is 2^32 + 1 and would become code 1
    // if cut to 32 bits. When both inputs are wrong the article is reported. A quantity of 1e-12
    // passes, so 0 is compared without a tolerance.
    const struct
    {
        const char *why;
        QVariant artikal;
        double kolicina;
        std::optional<purchasing::RefusedItem::Field> refused;
    } cases[] = {
        {"none chosen", QVariant(), 1, purchasing::RefusedItem::Field::Artikal},
        {"a name typed", QStringLiteral("Pivo"), 1, purchasing::RefusedItem::Field::Artikal},
        {"no such code", 999999, 1, purchasing::RefusedItem::Field::Artikal},
        {"beyond 32 bits", QStringLiteral("4294967297"), 1, purchasing::RefusedItem::Field::Artikal},
        {"quantity 0", pivo, 0, purchasing::RefusedItem::Field::Kolicina},
        {"the article before the quantity", QVariant(), 0, purchasing::RefusedItem::Field::Artikal},
        {"negative quantity", pivo, -1, std::nullopt},
        {"code as text", QString::number(kruh), 1e-12, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        try {
            const int sifra = purchasing::ProvjeriStavku(db(), c.artikal, c.kolicina);
            EXPECT_FALSE(c.refused);
            EXPECT_EQ(sifra, c.artikal.toInt());
        } catch (const purchasing::RefusedItem &e) {
            ASSERT_TRUE(c.refused);
            EXPECT_EQ(e.field(), *c.refused);
            EXPECT_EQ(e.message(), *c.refused == purchasing::RefusedItem::Field::Artikal
                                       ? QStringLiteral("Nije izabran artikal !")
                                       : QStringLiteral("Količina nesmije biti nula !"));
        }
    }
}

TEST_F(ReceivingItems, APostedLineFollowsTheNotesLastLineAndRefusesAsAPostingStep)
{
    postedNote(12, 100);
    postedLine(12, "ART", sok, 1, 2, 1, 2);
    postedLine(12, "AMB", boca, 2, 2, 0.5, 0.5);
    postedNote(13, 10);
    postedLine(13, "ART", kruh, 9, 1, 1, 2);

    purchasing::UpisiStavkuKnjizenu(db(), skladiste, godina, 12, {kruh, 10, 4, 40, 5, 50});
    EXPECT_EQ(postedLines(12), (QStringList{QStringLiteral("ART %1 1 2").arg(sok),
                                            QStringLiteral("AMB %1 2 2").arg(boca),
                                            QStringLiteral("ART %1 3 10").arg(kruh)})); // no packaging
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT MALOPRODAJNA_MARZA FROM STAVKE_PRIMKI WHERE BROJ_PRIMKE = 12 "
                                                "AND SIFRA = ?"),
                                 {kruh})
                         .toDouble(),
                     12.5);

    const struct
    {
        const char *why;
        ReceivingLine line;
        QString cause;
    } cases[] = {
        {"the article again", {sok, 1, 1, 1, 2, 2}, "Ova stavka je već upisana."},
        {"its group is gone", {bezGrupe, 1, 1, 1, 2, 2},
         "Grupa artikla ne postoji, pa stavka ne može dobiti maloprodajnu maržu."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        try {
            purchasing::UpisiStavkuKnjizenu(db(), skladiste, godina, 12, c.line);
            ADD_FAILURE() << "written";
        } catch (const core::PostingError &e) {
            // Refusals that a temporary line raises directly arrive here as a PostingError: the
            // step says what was being written, the message keeps the cause.
            EXPECT_EQ(e.step(), QStringLiteral("Greška kod upisa stavke artikla."));
            EXPECT_EQ(e.message(), c.cause);
        }
        EXPECT_EQ(postedLines(12).size(), 3);
    }
}

TEST_F(ReceivingItems, APostedLineLoadsItsPricesOnlyWithoutDiscountAndCosts)
{
    postedNote(12, 100);
    postedLine(12, "ART", sok, 1, 3, 2.5, 4);
    postedLine(12, "ART", kruh, 2, 2, 1, 2, 10.0);
    postedLine(12, "ART", pivo, 3, 5, 1, 2, 0.0, QVariant(QMetaType(QMetaType::Double)));
    // Without discount and costs the values are 3 × 2.5 = 7.5 and 3 × 4 = 12. Kruh has a discount
    // of 10 and pivo a NULL percentage, which is not taken as 0; both load their quantity with
    // zeros for prices and values.
    const struct
    {
        const char *why;
        int sifra;
        ReceivingLine expected;
    } cases[] = {
        {"none", sok, {sok, 3, 2.5, 7.5, 4, 12}},
        {"a discount", kruh, {kruh, 2, 0, 0, 0, 0}},
        {"an empty percentage", pivo, {pivo, 5, 0, 0, 0, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        const ReceivingLine line = purchasing::UcitajStavkuZaPromjenu(db(), skladiste, godina, 12, c.sifra);
        EXPECT_EQ(line.sifraArtikla, c.expected.sifraArtikla);
        EXPECT_DOUBLE_EQ(line.kolicina, c.expected.kolicina);
        EXPECT_DOUBLE_EQ(line.nabavnaCijena, c.expected.nabavnaCijena);
        EXPECT_DOUBLE_EQ(line.nabavnaVrijednost, c.expected.nabavnaVrijednost);
        EXPECT_DOUBLE_EQ(line.prodajnaCijena, c.expected.prodajnaCijena);
        EXPECT_DOUBLE_EQ(line.prodajnaVrijednost, c.expected.prodajnaVrijednost);
    }
    // Sok stands on note 12, not on 13; a line that is not there raises an error and does not load
    // as an empty one.
    EXPECT_THROW(purchasing::UcitajStavkuZaPromjenu(db(), skladiste, godina, 13, sok), Error);
}

TEST_F(ReceivingItems, TheArticleShowsItsStockAndTheLotOfTheHighestNote)
{
    const char *lot = "INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                      "\"VELEPRODAJNA CIJENA\") VALUES (?, ?, ?, ?, ?, ?)";
    db().exec(QString::fromLatin1(lot), {skladiste, godina, 3, pivo, 6, 7.0});
    db().exec(QString::fromLatin1(lot), {skladiste, godina, 5, pivo, 0, 9.5}); // emptied, yet the last
    db().exec(QString::fromLatin1(lot), {skladiste, godina - 1, 8, pivo, 100, 1.0});
    db().exec(QString::fromLatin1(lot), {skladiste + 1, godina, 9, pivo, 100, 2.0});

    // Stock adds the lots of this warehouse and year, 6 + 0. If either condition were dropped it
    // would be 106, and the price would come from note 8 or 9 instead of note 5.
    purchasing::ArticleOnHand shown = purchasing::PrikaziZalihuICijenu(db(), skladiste, godina, pivo);
    EXPECT_EQ(shown.jedinicaMjere, QStringLiteral("kom"));
    EXPECT_DOUBLE_EQ(shown.zaliha, 6);
    ASSERT_TRUE(shown.zadnjaCijena);
    EXPECT_DOUBLE_EQ(*shown.zadnjaCijena, 9.5);

    shown = purchasing::PrikaziZalihuICijenu(db(), skladiste, godina, kruh);
    EXPECT_DOUBLE_EQ(shown.zaliha, 0);
    // Without a lot there is no last price, which is kept apart from a price of 0.
    EXPECT_FALSE(shown.zadnjaCijena);
}

TEST_F(ReceivingItems, AnArticleIsFoundByItsCodeElseByTheBarcodeTyped)
{
    // The code wins over the text: kruh is found although 3850001 is pivo's barcode. A code that
    // matches no article does not end the search, because the text is then tried as a barcode.
    // Typing the name "Pivo" finds nothing.
    const struct
    {
        const char *why;
        QVariant sifra;
        QString tekst;
        std::optional<int> found;
    } cases[] = {
        {"its code", kruh, "3850001", kruh},
        {"a barcode", QVariant(), "3850001", pivo},
        {"no such code", 999999, "3850001", pivo},
        {"a code beyond 32 bits", QStringLiteral("2147483647"), "3850001", pivo},
        {"neither", QVariant(), "Pivo", std::nullopt},
        {"nothing typed", QVariant(), "", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(purchasing::nadjiArtikalPrimke(db(), c.sifra, c.tekst), c.found);
    }
}

} // namespace
