/*
 * Covers the sale of a composite article: its bill is read into components, the price is spread
 * over them, and each is written as a line of its own with a hold on its lot.
 * UcitajSastavneDijelove supplies the component list, CijenaPoDijelovima prices it and
 * UpisiSlozeniArtikal writes it, all three with the same ComponentStock, which says which
 * warehouse and year to use and whether stock must suffice. The tests also check that a refusal
 * part of the way through leaves no trace, and how components are added by hand or listed without
 * a lot.
 */
#include "sales/lines/compositeline.h"
#include "sales/salesfixture.h"
#include "support/compositecompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace compositeline {

using test::pdv;

// A table of legs A (2 per table) and tops B (1 per table) on their single
// lots, and a document's temporary lines.
class CompositeLine : public test::SalesFixture
{
protected:
    void SetUp() override
    {
        // The order follows the references: articles first, then the bill that names the table,
        // then the bill's rows, which need the bill's key. The lots give one table a component
        // price of 2 × 5 + 1 × 10 = 20.
        SalesFixture::SetUp();
        stol = article("Stol", "ST");
        noga = article("A noga", "A-1");
        ploca = article("B ploča", "B-1");
        const int bill
            = int(db().insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), { stol }));
        for (auto [dio, kolicina] : { std::pair { noga, 2.0 }, std::pair { ploca, 1.0 } })
            db().exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA) "
                                     "VALUES (?, ?, ?)"),
                { bill, dio, kolicina });
        lot(noga, 100, 3.5, 5);
        lot(ploca, 100, 6, 10);
        context.skladiste = skladiste;
        context.godina = godina;
        context.uvjetProdaje = 2;
        context.nazivUvjeta = QStringLiteral("Veleprodaja");
    }

    int article(const char *naziv, const char *opis)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, OPIS, GRUPA_P) VALUES (?, ?, ?)"),
            { QString::fromUtf8(naziv), QString::fromUtf8(opis), pdv }));
    }

    void lot(int artikal, double kolicina, double nabavna, double veleprodajna)
    {
        // The same quantity goes into KOLICINA and KOLICINA_PRIVREMENO, so a new lot has nothing
        // held.
        db().exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                                 "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                                 "VALUES (?, ?, 0, ?, ?, ?, ?, ?)"),
            { skladiste, godina, artikal, kolicina, kolicina, nabavna, veleprodajna });
    }

    QStringList lines() { return test::compositecompany::lines(db(), instanceCode); }

    // The components are read afresh from the bill for every sale, so changes a test makes to the
    // lots are seen. With izZalihe false the sale is written as an offer, which does not ask for
    // enough stock.
    void sell(double kolicina, double cijena, bool izZalihe = true)
    {
        const sales::ComponentStock stock { skladiste, godina, izZalihe };
        sales::UpisiSlozeniArtikal(db(), document, context, sales::UcitajSastavneDijelove(db(), stol, stock), kolicina,
            cijena, stock, skladiste);
    }

    double free(int artikal)
    {
        return db()
            .scalar(QStringLiteral("SELECT KOLICINA_PRIVREMENO FROM NABAVE WHERE SIFRA_ARTIKLA = ?"), { artikal })
            .toDouble();
    }

    int stol = 0;
    int noga = 0;
    int ploca = 0;
    sales::LineContext context;
    const stock::DocumentLines document { skladiste, 1, godina, 17, instanceCode };
};

TEST_F(CompositeLine, ThePriceIsSpreadOverTheComponentsByTheirLotsPrices)
{
    const sales::ComponentStock stock { skladiste, godina, true };
    const QList<sales::SastavniDio> dijelovi = sales::UcitajSastavneDijelove(db(), stol, stock);
    // The checks below index the list, so a wrong size has to end the test here.
    ASSERT_EQ(dijelovi.size(), 2);
    EXPECT_EQ(dijelovi[0].artikal, noga);
    // The values are for the quantity in one table: 2 legs at 3.5 are 7, and at 5 they are 10.
    // With 10 for the top the whole comes to 20.
    EXPECT_EQ(dijelovi[0].nabavnaVrijednost, 7);
    EXPECT_EQ(dijelovi[0].prodajnaVrijednost, 10);
    EXPECT_DOUBLE_EQ(sales::CijenaPoDijelovima(db(), dijelovi, stock), 20);

    // Each component's price is multiplied by the price asked over the components' price. At 30
    // the factor is 30 / 20 = 1.5, so a leg goes from 5 to 7.5 and the top from 10 to 15, and
    // three tables take 6 legs and 3 tops. Price 0 is allowed and gives lines at 0, with the
    // purchase prices unchanged.
    const struct
    {
        const char *what;
        double kolicina, cijena;
        QStringList lines;
    } cases[] = {
        { "at 30, half again the components' price", 3, 30,
            { QStringLiteral("A noga 6 7,5 3,5"), QStringLiteral("B ploča 3 15 6") } },
        { "at the components' price", 1, 20, { QStringLiteral("A noga 2 5 3,5"), QStringLiteral("B ploča 1 10 6") } },
        { "given away", 1, 0, { QStringLiteral("A noga 2 0 3,5"), QStringLiteral("B ploča 1 0 6") } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the next case would merge into the lines of the last one. Deleting the rows
        // does not give back what they held, which is why the holds add up over the three cases.
        db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO"));
        sell(c.kolicina, c.cijena);
        QStringList expected = c.lines;
        // The rows above are written with decimal commas and the lines read back have points.
        for (QString &line : expected)
            line.replace(u',', u'.');
        EXPECT_EQ(lines(), expected);
    }
    // Each sale held its components on their lots.
    EXPECT_DOUBLE_EQ(free(noga), 100 - 6 - 2 - 2);
}

TEST_F(CompositeLine, AShortComponentStopsTheWholeSale)
{
    // Both parts are now short for one table, which needs 1 top and 2 legs, and the message names
    // the first component. KOLICINA_PRIVREMENO is still 100, so the refusal comes from KOLICINA.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 0.5 WHERE SIFRA_ARTIKLA = ?"), { ploca });
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 1.5 WHERE SIFRA_ARTIKLA = ?"), { noga });
    try {
        sell(1, 30);
        FAIL() << "sold without stock";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nedovoljna količina artikla A noga"));
    }
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_DOUBLE_EQ(free(noga), 100);
    // An offer prices and writes from whatever lot there is.
    sell(1, 30, false);
    EXPECT_EQ(lines().size(), 2);
    // A later component refused takes back the earlier one written.
    db().exec(QStringLiteral("UPDATE STAVKE_RACUNA_PRIVREMENO SET TIP_OPOREZIVANJA = 8 WHERE SIFRA = ?"), { ploca });
    // The top's line now has another taxation type, so the second component is refused after the
    // legs were merged. Had that stayed, the legs' line would show 4 and their lot 96 free;
    // instead the first offer's 2 and 98 remain.
    EXPECT_THROW(sell(1, 30, false), Error);
    EXPECT_EQ(lines().first(), QStringLiteral("A noga 2 7.5 3.5"));
    EXPECT_DOUBLE_EQ(free(noga), 98);

    const sales::ComponentStock stock { skladiste, godina, true };
    // The last row is a component made up by hand, without values. A quarter of a leg fits in the
    // 1.5 in stock, so the shortage check is not what stops it: a price of 30 cannot be shared out
    // in proportion to a total of 0.
    const struct
    {
        const char *what;
        QList<sales::SastavniDio> dijelovi;
        double kolicina, cijena;
        const char *message;
    } refused[] = {
        { "no components", {}, 1, 30, "Složeni artikal nema nijednog sastavnog dijela." },
        { "no quantity", sales::UcitajSastavneDijelove(db(), stol, stock), 0, 30,
            "Količina složenog artikla mora biti veća od nule." },
        // A negative quantity would give the components back to their lots.
        { "a negative quantity", sales::UcitajSastavneDijelove(db(), stol, stock), -1, 30,
            "Količina složenog artikla mora biti veća od nule." },
        { "a price over components that cost nothing", { { noga, QString(), QString(), 0.25, {}, {} } }, 1, 30,
            "Cijena se ne može raspodijeliti na sastavne dijelove bez cijene." },
    };
    // Set after the lists above were loaded, so it matters for the last row, whose price is looked
    // up from the lot.
    db().exec(QStringLiteral("UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 0 WHERE SIFRA_ARTIKLA = ?"), { noga });
    for (const auto &c : refused) {
        SCOPED_TRACE(c.what);
        try {
            sales::UpisiSlozeniArtikal(db(), document, context, c.dijelovi, c.kolicina, c.cijena, stock, skladiste);
            ADD_FAILURE() << "written";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
    // These are the two lines of the accepted offer; no refused sale added one.
    EXPECT_EQ(lines().size(), 2);
}

TEST_F(CompositeLine, AComponentAddedForTheSaleIsAnArticleOfAQuantityAboveNothing)
{
    // The article may come as text, as a combo box would give it, and the quantity is read with a
    // decimal comma. The sale value stays empty, as the component comes from no bill.
    const sales::SastavniDio dio = sales::dodaniSastavniDio(db(), QString::number(ploca), QStringLiteral("0,25"));
    EXPECT_EQ(dio.artikal, ploca);
    EXPECT_EQ(dio.naziv, QStringLiteral("B ploča"));
    EXPECT_EQ(dio.sifra, QStringLiteral("B-1"));
    EXPECT_DOUBLE_EQ(dio.kolicina, 0.25);
    EXPECT_FALSE(dio.prodajnaVrijednost);
    // No choice at all and a number that matches no article give different messages. Zero and
    // negative quantities share one.
    const struct
    {
        QVariant artikal;
        const char *kolicina, *message;
    } refused[] = {
        { QVariant(), "1", "Nije izabran artikal !" },
        { 999999, "1", "Artikal nije izabran" },
        { ploca, "0", "Količina sastavnog dijela mora biti veća od nule." },
        { ploca, "-2", "Količina sastavnog dijela mora biti veća od nule." },
    };
    for (const auto &r : refused) {
        SCOPED_TRACE(r.message);
        try {
            sales::dodaniSastavniDio(db(), r.artikal, QString::fromLatin1(r.kolicina));
            ADD_FAILURE() << "added";
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(r.message));
        }
    }
}

TEST_F(CompositeLine, APartNeverReceivedIsStillAComponentWithoutValues)
{
    db().exec(QStringLiteral("DELETE FROM NABAVE WHERE SIFRA_ARTIKLA = ?"), { ploca });
    const QList<sales::SastavniDio> dijelovi = sales::UcitajSastavneDijelove(db(), stol, { skladiste, godina, false });
    ASSERT_EQ(dijelovi.size(), 2);
    EXPECT_EQ(dijelovi[1].artikal, ploca);
    // The part stays in the list, but its value is empty, not 0. The price of the whole cannot be
    // worked out then and throws, even for an offer.
    EXPECT_FALSE(dijelovi[1].prodajnaVrijednost);
    EXPECT_THROW(sales::CijenaPoDijelovima(db(), dijelovi, { skladiste, godina, false }), Error);
    // The leg is an ordinary article with no bill, so there is nothing to load.
    EXPECT_THROW(sales::UcitajSastavneDijelove(db(), noga, { skladiste, godina, false }), Error);
}

} // namespace compositeline
