/*
 * Checks how a price calculation gets its starting values from the database and how its result
 * goes back into the temporary lines. The defaults of an article come from its groups, the note's
 * header and the supplier, with an earlier purchase offered beside them, and startCalculation
 * moves them into the calculation. A saved item is loaded directly into one instead. The fixture
 * gives each source a different figure, so a wrong value shows where it was taken from.
 */
#include "purchasing/pricecalculationdata.h"

#include "db/error.h"
#include "receivingfixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;
using purchasing::CalculationHeader;
using purchasing::Polje;

namespace {

class CalculationData : public test::ReceivingFixture
{
protected:
    void SetUp() override
    {
        // Runs first because the updates below change rows that must already be there.
        ReceivingFixture::SetUp();
        const qlonglong porez
            = db().insert(QStringLiteral("INSERT INTO GRUPE_POREZA (NAZIV, STOPA) VALUES ('PDV 13', 13)"));
        // Has no WHERE, so every article gets the 13 % tax group and customs of 8, apart from the
        // 6 the header brings in the defaults test.
        db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = ?, \"CARINA%\" = 8"), { porez });
        db().exec(QStringLiteral("UPDATE GRUPE_A SET VELEPRODAJNA_MARZA = 20"));
        gbp = int(db().insert(QStringLiteral("INSERT INTO VALUTE (NAZIV) VALUES ('GBP')")));
        // The rate is dated like the notes of earlierNote, whose invoice price of 75 thereby
        // converts to 75 / 7.5 = 10 pounds.
        db().exec(
            QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (?, '2026-03-02', 7.5)"), { gbp });
    }

    int supplier(double rabat)
    {
        // The counter gives each supplier of a test its own name, and the key of the new row is
        // returned for the header.
        return int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, RABAT) VALUES (?, ?)"),
            { QStringLiteral("Dobavljač %1").arg(++suppliers), rabat }));
    }

    // A posted note in pounds with the article's line at invoice price 75
    // (10 in pounds), discount 4 % and price without tax 90.
    void earlierNote(int broj, int skl = skladiste, int god = godina)
    {
        db().exec(QStringLiteral("INSERT INTO PRIMKE (SKLADISTE, GODINA, \"BROJ PRIMKE\", DATUM, VALUTA, DATUM_VALUTE) "
                                 "VALUES (?, ?, ?, '2026-03-02', ?, '2026-03-02')"),
            { skl, god, broj, gbp });
        // Notes numbered above 100000 get the price 95 instead of 90, so a test can tell from the
        // price which note was found. The net price 72 is 75 less 4 %.
        db().exec(QStringLiteral("INSERT INTO STAVKE_PRIMKI (SKLADISTE, GODINA, BROJ_PRIMKE, TIP_STAVKE, SIFRA, "
                                 "RBR_STAVKE, KOLICINA, FAKTURNA_CIJENA, \"RABAT_%\", NETTO_FAKTURNA_CIJENA, CIJENA) "
                                 "VALUES (?, ?, ?, 'ART', ?, 1, 1, 75, 4, 72, ?)"),
            { skl, god, broj, kruh, broj > 100000 ? 95.0 : 90.0 });
    }

    purchasing::ArticleDefaults defaults(const CalculationHeader &header = {})
    {
        return purchasing::UcitajPodatkeArtikla(db(), skladiste, godina, kruh, header);
    }

    int gbp = 0;
    int suppliers = 0;
};

TEST_F(CalculationData, DefaultsComeFromTheGroupsTheHeaderAndTheSupplier)
{
    const struct
    {
        const char *why;
        double supplierDiscount; // < 0: no supplier chosen
        bool carinaIzArtikala;
        double rabat, carina;
    } cases[] = {
        { "no supplier", -1, false, 3, 6 },
        { "supplier without discount", 0, false, 3, 6 },
        { "supplier's discount wins", 5, false, 5, 6 },
        { "customs from the article", 0, true, 3, 8 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // The header brings discount 3, customs 6, forwarding 2 and other costs 1. A supplier's
        // discount replaces the 3 only when it isn't zero, and the flag switches customs to the
        // article's 8.
        CalculationHeader header { 7.5, 3, 6, 2, 1, c.carinaIzArtikala };
        // A supplier with discount 0 is still inserted and set, so it is tested apart from a
        // header without a supplier, although both end at 3.
        if (c.supplierDiscount >= 0)
            header.sifraDobavljaca = supplier(c.supplierDiscount);
        const purchasing::ArticleDefaults d = defaults(header);
        EXPECT_EQ(d.porezPosto, 13);
        EXPECT_EQ(d.marzaPosto, 20);
        EXPECT_EQ(d.maloprodajnaMarza, 12.5);
        EXPECT_EQ(d.rabatPosto, c.rabat);
        EXPECT_EQ(d.carinaPosto, c.carina);
        EXPECT_EQ(d.spedicijaPosto, 2);
        EXPECT_EQ(d.ztrPosto, 1);
        EXPECT_FALSE(d.earlier);
    }
}

TEST_F(CalculationData, TheArticlesPriceInCurrencyShowsWhenItIsNotZero)
{
    // An amount as small as 0.00000000001 counts as zero, and NULL is treated the same: the text
    // stays empty, without the currency's name.
    const std::pair<QVariant, QString> cases[]
        = { { 12.5, "12,50 GBP" }, { 0.0, "" }, { 0.00000000001, "" }, { QVariant(), "" } };
    for (const auto &[cijena, shown] : cases) {
        db().exec(QStringLiteral("UPDATE ARTIKLI SET CIJENA_U_VALUTI = ?, VALUTA = ? WHERE SIFRA = ?"),
            { cijena, gbp, kruh });
        EXPECT_EQ(defaults().cijenaUValuti, shown) << cijena.toString().toStdString();
    }
}

TEST_F(CalculationData, TheEarlierItemIsOnTheNoteOfTheHighestNumberOfTheWarehouseAndYear)
{
    // All four notes bear the same date, so only the number can decide. Compared as text, 15 would
    // come after 100002; as numbers it does not. The two higher ones belong to another warehouse
    // and another year and must be passed over.
    earlierNote(15);
    earlierNote(100002);
    earlierNote(100003, skladiste + 1);
    earlierNote(100004, skladiste, godina - 1);
    const purchasing::ArticleDefaults d = defaults();
    ASSERT_TRUE(d.earlier);
    // The net price 72 at the rate of 7.5 on the note's date.
    EXPECT_EQ(d.earlier->nettoUValuti, QStringLiteral("9,60 GBP"));
    EXPECT_EQ(d.earlier->fakturnaCijenaUValuti, 10);
    EXPECT_EQ(d.earlier->cijena, 95);

    // Taken over, at the open note's rate 1: invoice price 10, discount
    // 4 %, and the margin worked out from the earlier price.
    const purchasing::CalculationContext c { 2, 1, 0, false, QStringLiteral("#,##0.00") };
    purchasing::PriceCalculation calc;
    // With true the earlier price of 95 is kept and the margin follows from it, in place of the
    // group's 20 %.
    purchasing::startCalculation(calc, d, true, c);
    EXPECT_EQ(calc[Polje::FakturnaCijena], 10);
    EXPECT_EQ(calc[Polje::RabatPosto], 4);
    EXPECT_EQ(calc[Polje::NabavnaCijena], 9.6);
    EXPECT_EQ(calc[Polje::CijenaBezPoreza], 95);
    EXPECT_NEAR(calc[Polje::MarzaPosto], (95 / 9.6 - 1) * 100, 1e-9);
    // Not taken over: the percentages only.
    purchasing::PriceCalculation fresh;
    purchasing::startCalculation(fresh, d, false, c);
    EXPECT_EQ(fresh[Polje::CijenaUValuti], 0);
    EXPECT_EQ(fresh[Polje::MarzaPosto], 20);
}

TEST_F(CalculationData, AnArticleWithoutItsTaxGroupIsRefused)
{
    db().exec(QStringLiteral("UPDATE ARTIKLI SET GRUPA_P = NULL"));
    // A missing tax group must stop the loading and not pass as a rate of zero.
    EXPECT_THROW(defaults(), Error);
}

TEST_F(CalculationData, ASavedItemLoadsPerUnitFromItsStoredQuantityAndStopsAtAZeroOne)
{
    earlierNote(15);
    // The stored value 750 is deliberately not 4 times the price 75. The 100 expected below can
    // therefore only come from 750 / 7.5, not from multiplying a price by a quantity.
    db().exec(QStringLiteral("UPDATE STAVKE_PRIMKI SET KOLICINA = 4, FAKTURNA_VRIJEDNOST = 750, RABAT_IZNOS = 10, "
                             "NETTO_FAKTURNA_VRIJEDNOST = 740, \"CARINA_%\" = 0, CARINA_IZNOS = 0, "
                             "\"SPEDICIJA_%\" = 0, SPEDICIJA_IZNOS = 0, \"ZTR_%\" = 0, ZTR_IZNOS = 0, "
                             "NABAVNA_CIJENA = 72, NABAVNA_VRIJEDNOST = 288, \"RUC_%\" = 25, RUC_IZNOS = 72"));
    // The window carries the quantity typed in the entry, 6.
    const purchasing::CalculationContext c { 6, 7.5, 0.5, true, QStringLiteral("#,##0.00") };
    purchasing::PriceCalculation calc;
    purchasing::UcitajStavkuPrimke(db(), skladiste, godina, 15, kruh, calc, c);
    EXPECT_EQ(calc[Polje::CijenaUValuti], 10);
    EXPECT_EQ(calc[Polje::VrijednostUValuti], 100);
    EXPECT_EQ(calc[Polje::CijenaSAmbalazom], 10.5);
    EXPECT_EQ(calc[Polje::VrijednostSAmbalazom], 103); // 100 + 6 × 0.5
    // Divided by the stored quantity, 10 / 4; the 6 of the context would give 1.67. The margin
    // amount likewise is 72 / 4 = 18.
    EXPECT_EQ(calc[Polje::RabatCijena], 2.5);
    EXPECT_EQ(calc[Polje::RabatVrijednost], 10);
    EXPECT_EQ(calc[Polje::MarzaIznos], 18);
    EXPECT_EQ(calc[Polje::CijenaBezPoreza], 90);

    db().exec(QStringLiteral("UPDATE STAVKE_PRIMKI SET KOLICINA = 0"));
    purchasing::PriceCalculation stopped;
    // The discount per unit is the first amount divided by the stored quantity, so a zero there
    // throws and leaves the calculation partly loaded.
    EXPECT_THROW(purchasing::UcitajStavkuPrimke(db(), skladiste, godina, 15, kruh, stopped, c), Error);
    EXPECT_EQ(stopped[Polje::RabatPosto], 4); // loaded before the per-unit discount
    EXPECT_EQ(stopped[Polje::RabatCijena], 0);
}

TEST_F(CalculationData, ACalculatedLineAddedToTheSameArticlesLineSumsItsValues)
{
    const purchasing::CalculationContext c { 2, 1, 0, false, QStringLiteral("#,##0.00") };
    purchasing::PriceCalculation calc;
    calc.set(Polje::RabatPosto, 10, c);
    calc.set(Polje::CarinaPosto, 5, c);
    calc.set(Polje::MarzaPosto, 20, c);
    calc.set(Polje::MaloprodajnaMarza, 40, c);
    calc.left(Polje::FakturnaCijena, 100, c);
    const purchasing::ReceivingLine first = purchasing::calculatedLine(pivo, calc, c);
    // The first line has to be in the table before the second can be added to it.
    purchasing::UpisiStavkuPrivremeno(db(), skladiste, godina, multiuser, 7, first);
    // Only the discount and the invoice price change for the second line. Customs 5 %, margin 20 %
    // and retail margin 40 % stay in the calculation from the first.
    calc.set(Polje::RabatPosto, 0, c);
    calc.left(Polje::FakturnaCijena, 50, c);
    purchasing::DodajNaPostojecuStavku(
        db(), skladiste, godina, multiuser, 7, purchasing::calculatedLine(pivo, calc, c));
    QSqlQuery q = db().exec(QStringLiteral("SELECT KOLICINA, FAKTURNA_VRIJEDNOST, \"RABAT_%\", RABAT_IZNOS, "
                                           "NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, \"RUC_%\", MALOPRODAJNA_MARZA "
                                           "FROM STAVKE_PRIMKE_PRIVREMENO WHERE SIFRA = ? AND TIP_STAVKE = 'ART'"),
        { pivo });
    ASSERT_TRUE(q.next());
    // 2 at 100 less 10 % plus 5 % customs (94,50), 2 at 50 plus 5 % (52,50).
    const double expected[] = { 4, 300, 20.0 / 3, 20, 73.5, 294, 88.2, 20, 40 };
    // The percentages and unit prices are worked out again from the sums, not averaged: discount
    // 20 on 300 is 6.67 %, where the mean of 10 and 0 would be 5. The purchase price is 294 / 4 =
    // 73.5, and with 20 % margin the price is 88.2.
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(q.value(i).toDouble(), expected[i], 1e-9) << i;
    // The packaging came for both quantities: 2 bottles a piece.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM STAVKE_PRIMKE_PRIVREMENO WHERE SIFRA = ? "
                                         "AND TIP_STAVKE = 'AMB'"),
                      { boca })
                  .toDouble(),
        8);
}

} // namespace
