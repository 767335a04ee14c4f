// A retail warehouse's goods priced in the calculation, by a price change
// or by the transfer that brings them in, then sold at the till: the till
// charges the shelf price the calculation showed, and levels no more than
// the lot's retail margin and the line's discount.
#include "core/money.h"
#include "core/multiuser.h"
#include "core/numbering.h"
#include "core/retailprice.h"
#include "db/database.h"
#include "db/transaction.h"
#include "production/productioncost.h"
#include "production/workorders.h"
#include "purchasing/pricecalculation.h"
#include "purchasing/pricecalculationdata.h"
#include "purchasing/receivingitems.h"
#include "purchasing/receivingnoteposting.h"
#include "stock/pricechanges/pricechangelines.h"
#include "stock/pricechanges/pricechangeposting.h"
#include "support/stockpostings.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

using namespace velto;

namespace shelfprice {
namespace {

constexpr int prodavaonica = 1;
constexpr int skladiste = 2; // a wholesale warehouse the shop may sell from
constexpr int godina = 2026;
const QDate datum(2026, 12, 28);
constexpr int pdv5 = 880458554;
constexpr int pdv13 = 880458553;

// Where the lot the till sells from got its price: the calculation of a
// note of the shop; a price change after it; the calculation of a note of
// the wholesale warehouse and the automatic transfer at the till; a work
// order of the shop making the article from a material so received.
enum class Put { Kalkulacija, IzmjenaCijena, Meduskladisnica, RadniNalog };

struct Case
{
    const char *name;
    double nabavna;
    double marza; // the wholesale margin typed in the calculation
    int grupaPoreza;
    double maloprodajnaMarza; // the article group's retail margin
    double rabat; // at the till
    Put put;
    std::optional<double> cijena; // typed in the price change, or for the work order's product
    double naPolici; // the retail price with tax the shelf shows, by hand
    std::optional<double> nivelacija; // the receipt's levelling value, by hand; none: no levelling
};

void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// 3 boxes sold of each. 0,80 + 20 % is 0,96, at 5 % 1,008, shown as 1,01;
// 1,00 + 33 % at 13 % is 1,5029, shown as 1,50; 0,77 + 10 % is 0,85, at
// 25 % 1,0625, shown as 1,06; 2,37 + 25 % is 2,96, at 25 % 3,70 exactly.
// With a retail margin of 20 %, 0,96 is 1,2096 with tax, shown as 1,21: the
// lot keeps 0,96, and its levelling is the margin's, 3 × (1,21 / 1,05 −
// 0,96). A 10 % discount on 1,01
// charges 0,91: 3 × (0,91 − 1,01) / 1,05. A lot at 1,05 with tax changed
// to 0,96 shows 1,01 like the first. The wholesale warehouse keeps 0,96,
// which the shop's till charges as 1,01 too, and the automatic transfer
// brings it into the shop at the price that gives. A product made at 0,96
// shows 1,01 too.
const Case cases[] = {
    { "CalculatedAtFivePercent", 0.80, 20, pdv5, 0, 0, Put::Kalkulacija, std::nullopt, 1.01, std::nullopt },
    { "CalculatedAtThirteenPercent", 1.00, 33, pdv13, 0, 0, Put::Kalkulacija, std::nullopt, 1.50, std::nullopt },
    { "CalculatedAtTwentyFivePercent", 0.77, 10, test::pdv, 0, 0, Put::Kalkulacija, std::nullopt, 1.06,
        std::nullopt },
    { "CalculatedInWholeCents", 2.37, 25, test::pdv, 0, 0, Put::Kalkulacija, std::nullopt, 3.70, std::nullopt },
    { "WithARetailMargin", 0.80, 20, pdv5, 20, 0, Put::Kalkulacija, std::nullopt, 1.21, 3 * (1.21 / 1.05 - 0.96) },
    { "AtADiscount", 0.80, 20, pdv5, 0, 10, Put::Kalkulacija, std::nullopt, 1.01, 3 * (0.91 - 1.01) / 1.05 },
    { "ByAPriceChange", 0.50, 100, pdv5, 0, 0, Put::IzmjenaCijena, 0.96, 1.01, std::nullopt },
    { "ByTheAutomaticTransfer", 0.80, 20, pdv5, 0, 0, Put::Meduskladisnica, std::nullopt, 1.01, std::nullopt },
    { "ByAWorkOrder", 0.50, 20, pdv5, 0, 0, Put::RadniNalog, 0.96, 1.01, std::nullopt },
};

class ShelfPriceSale : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, MALOPRODAJA, SKLADISTE_ZALIHA) "
                                 "VALUES (?, 'Prodavaonica', -1, ?), (?, 'Skladište', 0, ?)"),
            { prodavaonica, prodavaonica, skladiste, skladiste });
        const Case &c = GetParam();
        const int grupa = int(db().insert(QStringLiteral("INSERT INTO GRUPE_A (NAZIV, MALOPRODAJNA_MARZA) "
                                                         "VALUES ('Hrana', ?)"),
            { c.maloprodajnaMarza }));
        const auto article = [&](const char *naziv) {
            return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, JED_M, GRUPA_A, GRUPA_P) "
                                                  "VALUES (?, 'kom', ?, ?)"),
                { QString::fromUtf8(naziv), grupa, c.grupaPoreza }));
        };
        artikal = article("Kutija");
        karton = article("Karton");
    }

    db::Database &db() { return company.db(); }

    // The calculation of 10 boxes as "Prihvati" saves it into note 1 of
    // the warehouse, posted under FIFO: the lot is the note's. Returns the
    // retail price the calculation worked out.
    double receive(const Case &c, int uSkladiste, int sifra)
    {
        purchasing::CalculationContext context;
        context.kolicina = 10;
        context.formatBrojeva = test::formatBrojeva;
        purchasing::PriceCalculation calc;
        calc.set(purchasing::Polje::PorezPosto, core::stopaPorezaArtikla(db(), artikal), context);
        calc.set(purchasing::Polje::MaloprodajnaMarza, c.maloprodajnaMarza, context);
        calc.set(purchasing::Polje::MarzaPosto, c.marza, context);
        calc.left(purchasing::Polje::FakturnaCijena, c.nabavna, context);

        const int multiuser = core::NovaMultiuserSifra(db());
        purchasing::UpisiStavkuPrivremeno(
            db(), uSkladiste, godina, multiuser, 1, purchasing::calculatedLine(sifra, calc, context));
        purchasing::NewReceivingNote n;
        n.skladiste = uSkladiste;
        n.godina = godina;
        n.typedNumber = 1;
        n.datum = datum;
        n.dobavljac = QStringLiteral("Kraš d.d.");
        n.datumDokumentaDobavljaca = datum;
        n.skladisnaMetoda = QStringLiteral("FIFO");
        n.datumValute = datum;
        n.multiuser = multiuser;
        EXPECT_EQ(purchasing::postReceivingNote(db(), n, {}, true), 1);
        return calc[purchasing::Polje::MaloprodajnaCijena];
    }

    void changePrice(double nova)
    {
        const stock::PriceChangeDraft draft { prodavaonica, godina, 1, core::NovaMultiuserSifra(db()) };
        const double stara = db().scalar(QStringLiteral("SELECT \"VELEPRODAJNA CIJENA\" FROM NABAVE WHERE "
                                                        "SKLADISTE = ? AND BROJ_PRIMKE = 1"),
                                     { prodavaonica })
                                 .toDouble();
        stock::upisiStavkuIzmjene(db(), draft, 1, artikal, stara, nova);
        stock::KnjiziIzmjenuCijena(db(), prodavaonica, godina, 1, datum, draft.multiuser, true);
    }

    // 10 boxes made in the shop of a carton each, at the price given.
    void make(double cijena)
    {
        const int sastavnica
            = int(db().insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), { artikal }));
        db().exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA) "
                                 "VALUES (?, ?, 1)"),
            { sastavnica, karton });
        production::NewWorkOrder order;
        order.skladiste = prodavaonica;
        order.nazivSkladista = QStringLiteral("Prodavaonica");
        order.godina = godina;
        order.odrediste = prodavaonica;
        order.broj = core::NoviBroj(db(), core::Dokument::RadniNalog, prodavaonica, godina);
        order.datum = datum;
        order.multiuser = core::NovaMultiuserSifra(db());
        order.multiuserProizvodnje = core::NovaMultiuserSifra(db());
        order.skladisnaMetoda = QStringLiteral("FIFO");
        order.debugMode = true;
        production::PrihvatiProizvod(db(), order,
            { artikal, 10, production::IzracunajProizvodnuCijenu(db(), artikal, 10, prodavaonica, godina),
                production::ZavisniTroskoviSastavnice(db(), artikal), cijena });
        production::ProknjiziRadniNalog(db(), order);
    }

    // The article's lot in the warehouse.
    int lot(int skladiste)
    {
        return db()
            .scalar(QStringLiteral("SELECT MIN(BROJ_PRIMKE) FROM NABAVE WHERE SKLADISTE = ? AND SIFRA_ARTIKLA = ?"),
                { skladiste, artikal })
            .toInt();
    }

    test::TempCompany company;
    int artikal = 0;
    int karton = 0; // the box's material
};

TEST_P(ShelfPriceSale, ChargesTheShelfPriceAndLevelsOnlyTheMarginAndTheDiscount)
{
    const Case &c = GetParam();
    const int zaliha = c.put == Put::Meduskladisnica ? skladiste : prodavaonica;
    const double izracunata = receive(c, zaliha, c.put == Put::RadniNalog ? karton : artikal);
    if (c.put == Put::IzmjenaCijena)
        changePrice(*c.cijena);
    else if (c.put == Put::RadniNalog)
        make(*c.cijena);
    else
        EXPECT_DOUBLE_EQ(izracunata, c.naPolici) << "the calculation's retail price";
    EXPECT_EQ(core::MaloprodajnaCijenaLota(db(), zaliha, godina, lot(zaliha), artikal), c.naPolici);

    test::TillSale sale(db(), { prodavaonica, godina, zaliha, datum, QStringLiteral("FIFO") });
    ASSERT_EQ(sale.enter(artikal, 3, c.rabat).outcome, pos::EntryOutcome::Added);
    const int racun = sale.post();

    // Charged at the shelf price, in cents, before its discount.
    QSqlQuery line = db().exec(QStringLiteral("SELECT CIJENA_BEZ_RABATA, \"POREZ_%\" FROM STAVKE_RACUNA "
                                              "WHERE SKLADISTE = ? AND BROJ_RACUNA = ? AND SIFRA = ?"),
        { prodavaonica, racun, artikal });
    ASSERT_TRUE(line.next());
    EXPECT_TRUE(core::samePrice(line.value(0).toDouble() * (1 + line.value(1).toDouble() / 100), c.naPolici));

    QSqlQuery levelling = db().exec(QStringLiteral("SELECT COUNT(*), SUM(L.KOLICINA * (L.NOVA_CIJENA - L.STARA_CIJENA)) "
                                                   "FROM IZMJENE_CIJENA H JOIN STAVKE_IZMJENA_CIJENA L "
                                                   "ON L.SKLADISTE = H.SKLADISTE AND L.GODINA = H.GODINA "
                                                   "AND L.BROJ_IZMJENE_CIJENA = H.BROJ_IZMJENE_CIJENA "
                                                   "WHERE H.SKLADISTE = ? AND H.BROJ_RACUNA = ?"),
        { prodavaonica, racun });
    ASSERT_TRUE(levelling.next());
    EXPECT_EQ(levelling.value(0).toInt(), c.nivelacija ? 1 : 0);
    if (c.nivelacija) {
        EXPECT_NEAR(levelling.value(1).toDouble(), *c.nivelacija, 1e-9);
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? "
                                         "AND TIP_DOKUMENTA = 'IZMJENA CIJENA' AND OPIS LIKE '%Maloprodaja'"),
                  { prodavaonica })
                  .toInt(),
        c.nivelacija ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Prices, ShelfPriceSale, ::testing::ValuesIn(cases), [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace shelfprice
