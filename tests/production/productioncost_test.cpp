/*
 * Checks what IzracunajProizvodnuCijenu makes of one part's lots: the cost of the parts in one
 * product, or a PostingError when the part is short. A single test runs a table of cases over one
 * product with one part. For each case it clears the tables, writes the lots, the quantities held
 * by a work order and the bill's line, then compares the outcome with unitCost.
 */
#include "core/documentrows.h"
#include "core/postingerror.h"
#include "production/productioncost.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <optional>
#include <vector>

using namespace velto;

namespace productioncost {

constexpr int skladiste = 2;
constexpr int godina = 2024;
constexpr int multiuserRN = 40;

struct LotRow
{
    int brojPrimke;
    double kolicina;
    double nabavnaCijena;
    double heldByWorkOrder = 0; // under multiuserRN
};

struct CostCase
{
    const char *what;
    std::vector<LotRow> lots;
    double partQuantity; // per product
    std::optional<int> preferredLot;
    bool fromStock;
    double products;
    std::optional<double> unitCost; // none: the part is short
};

class ProductionCost : public ::testing::Test
{
protected:
    db::Database &db() { return company.db(); }

    int article(const char *naziv)
    {
        return int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (NAZIV) VALUES (?)"), { QString::fromUtf8(naziv) }));
    }

    void lot(int sifra, const LotRow &row)
    {
        test::insertRow(db(), QStringLiteral("NABAVE"),
            { { QStringLiteral("SKLADISTE"), skladiste }, { QStringLiteral("GODINA"), godina },
                { QStringLiteral("BROJ_PRIMKE"), row.brojPrimke }, { QStringLiteral("SIFRA_ARTIKLA"), sifra },
                { QStringLiteral("KOLICINA"), row.kolicina },
                { QStringLiteral("NABAVNA CIJENA"), row.nabavnaCijena } });
        // A lot of which nothing is held gets no row here. The held row carries the same Multiuser
        // code that the test passes in nacin.
        if (row.heldByWorkOrder != 0)
            test::insertRow(db(), QStringLiteral("STAVKE_RADNIH_NALOGA_PRIVREMENO"),
                { { QStringLiteral("SKLADISTE"), skladiste }, { QStringLiteral("GODINA"), godina },
                    { QStringLiteral("BROJ_RADNOG_NALOGA"), 1 }, { QStringLiteral("SIFRA_ARTIKLA"), sifra },
                    { QStringLiteral("BROJ_PRIMKE"), row.brojPrimke },
                    { QStringLiteral("KOLICINA"), row.heldByWorkOrder },
                    { QStringLiteral("Multiuser_sifra"), multiuserRN } });
    }

    test::TempCompany company;
};

TEST_F(ProductionCost, PartsArePricedFromStockOrFreelyAsTheDocumentAsks)
{
    // For a need of 5, stock gives 3 x 10 + 2 x 12 = 54, while free pricing takes 5 x 10 = 50 at
    // the first lot's price, whatever that lot holds. A lot at -2 adds to the need: -2 x 10 + 7 x
    // 12 = 64. With 3 of a lot's 4 held, 1 x 10 + 4 x 12 = 58. Two products need 6 x 4 = 24, so
    // one costs 12.
    const CostCase cases[] = {
        { "from stock, lot after lot", { { 1, 3, 10 }, { 2, 10, 12 } }, 5, std::nullopt, true, 1, 54 },
        { "freely, the first lot's price", { { 1, 3, 10 }, { 2, 10, 12 } }, 5, std::nullopt, false, 1, 50 },
        { "freely, a first lot holding nothing", { { 1, 0, 10 }, { 2, 10, 12 } }, 5, std::nullopt, false, 1, 50 },
        { "freely, a first lot below nothing", { { 1, -2, 10 }, { 2, 10, 12 } }, 5, std::nullopt, false, 1, 50 },
        { "a named lot short of the need", { { 1, 3, 10 }, { 2, 10, 12 } }, 5, 1, true, 1, std::nullopt },
        { "freely, a named lot short of the need", { { 1, 3, 10 }, { 2, 10, 12 } }, 5, 1, false, 1, 50 },
        { "a named lot the work order holds most of", { { 1, 10, 10, 8 } }, 5, 1, true, 1, 20 },
        { "lots that together hold too little", { { 1, 3, 10 }, { 2, 1, 12 } }, 5, std::nullopt, true, 1,
            std::nullopt },
        { "an empty lot passed, a negative one counted", { { 1, 0, 100 }, { 2, -2, 10 }, { 3, 10, 12 } }, 5,
            std::nullopt, true, 1, 64 },
        { "what the work order holds is not given", { { 1, 4, 10, 3 }, { 2, 10, 12 } }, 5, std::nullopt, true, 1, 58 },
        { "a fractional need from a named lot", { { 7, 0.5, 8 } }, 0.5, 7, true, 1, 4 },
        { "two products, the cost of one", { { 1, 10, 4 } }, 3, std::nullopt, true, 2, 12 },
        { "no lot at all, freely", {}, 1, std::nullopt, false, 1, std::nullopt },
    };
    const int proizvod = article("Stol");
    const int dio = article("Daska");
    const int sastavnica
        = int(db().insert(QStringLiteral("INSERT INTO SASTAVNICE (SIFRA_ARTIKLA) VALUES (?)"), { proizvod }));
    // The bill's costs are no part of the parts' cost.
    db().exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA_TROSKOVI (SIFRA_SASTAVNICE, OPIS, KOLICINA, CIJENA, "
                             "VRIJEDNOST) VALUES (?, 'Rad', 1, 100, 100)"),
        { sastavnica });
    for (const CostCase &c : cases) {
        SCOPED_TRACE(c.what);
        // The bill's header and its cost of 100 stay through all cases. The part's line is written
        // anew each time, since the quantity and the preferred lot differ from case to case.
        for (const char *table : { "NABAVE", "STAVKE_RADNIH_NALOGA_PRIVREMENO", "STAVKE_SASTAVNICA" })
            db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        for (const LotRow &row : c.lots)
            lot(dio, row);
        // Without a preferred lot BROJ_PRIMKE is written as a null of integer type, so the line
        // names no lot.
        db().exec(QStringLiteral("INSERT INTO STAVKE_SASTAVNICA (SIFRA_SASTAVNICE, SIFRA_DIJELA, KOLICINA, "
                                 "BROJ_PRIMKE) VALUES (?, ?, ?, ?)"),
            { sastavnica, dio, c.partQuantity,
                c.preferredLot ? QVariant(*c.preferredLot) : QVariant(QMetaType(QMetaType::Int)) });
        const production::NacinProizvodneCijene nacin { c.fromStock, multiuserRN };
        // Both outcomes are checked against unitCost: a price needs a value there, a PostingError
        // needs none. If a short part is priced after all, ASSERT_TRUE ends the test before the
        // empty optional is read.
        try {
            const double cost
                = production::IzracunajProizvodnuCijenu(db(), proizvod, c.products, skladiste, godina, nacin);
            ASSERT_TRUE(c.unitCost) << "priced at " << cost;
            EXPECT_DOUBLE_EQ(cost, *c.unitCost);
        } catch (const core::PostingError &e) {
            EXPECT_FALSE(c.unitCost) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("Nedovoljna količina artikla Daska")))
                << e.message().toStdString();
        }
    }
}

} // namespace productioncost
