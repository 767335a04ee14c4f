/*
 * Builds receiving notes row by row in a temporary company and checks what
 * loadReceivingNoteForCorrection gives back: header, exchange rate, line bindings, totals, cost
 * percentages and the names of controls to disable, hide or show. The tests start from the rates
 * stored by SetUp, add notes and lines through the fixture's helpers, then load by note number.
 * The last test covers the loads that must throw Error.
 */
#include "core/receivingnotecorrection.h"
#include "db/error.h"
#include "documentrows.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;
using core::ReceivingNoteCorrection;

namespace {

class ReceivingNoteCorrectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Currency 2 gets different rates on two consecutive days, so a lookup that took the
        // newest rate (7.6) instead of the one for the note's rate date (7.5) would show.
        db().exec(QStringLiteral("INSERT INTO VALUTE (SIFRA, NAZIV) VALUES (2, 'GBP')"));
        db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES "
                                 "(1, '2025-02-01', 1), (2, '2025-02-01', 7.5), (2, '2025-02-02', 7.6)"));
    }

    db::Database &db() { return company.db(); }

    // The note is dated 3 February but its DATUM_VALUTE is 1 February, which keeps the two dates
    // distinguishable. The supplier is a QVariant so that a null one can be stored.
    void note(int broj, const QVariant &dobavljac, int valuta = 2)
    {
        test::insertRow(db(), QStringLiteral("PRIMKE"),
                        {{"SKLADISTE", 1}, {"GODINA", 2025}, {"BROJ PRIMKE", broj}, {"DATUM", "2025-02-03"},
                         {"SIFRA DOBAVLJACA", dobavljac}, {"DOKUMENT DOBAVLJACA", "R-77/2025"},
                         {"DATUM DOKUMENTA DOBAVLJACA", "2025-02-01"}, {"VALUTA", valuta},
                         {"DATUM_VALUTE", "2025-02-01"}});
    }

    // invoice value, discount, net, customs, forwarding, other costs,
    // purchase value, selling value
    void line(int broj, const char *tip, int sifra, std::initializer_list<double> amounts)
    {
        // The order must match the amounts passed in. At most eight may be given, since the index
        // is not checked; a shorter list leaves the remaining columns out of the row.
        static const char *const columns[] = {"FAKTURNA_VRIJEDNOST", "RABAT_IZNOS", "NETTO_FAKTURNA_VRIJEDNOST",
                                              "CARINA_IZNOS", "SPEDICIJA_IZNOS", "ZTR_IZNOS",
                                              "NABAVNA_VRIJEDNOST", "VRIJEDNOST"};
        QVariantMap row{{"SKLADISTE", 1}, {"GODINA", 2025}, {"BROJ_PRIMKE", broj}, {"TIP_STAVKE", tip},
                        {"SIFRA", sifra}};
        int i = 0;
        for (double amount : amounts)
            row.insert(QLatin1String(columns[i++]), amount);
        test::insertRow(db(), QStringLiteral("STAVKE_PRIMKI"), row);
    }

    int supplier()
    {
        return int(
            db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES ('Dobavljač d.o.o.', -1)")));
    }

    // Runs the binding's own query and steps through it, so the count reflects the binding's
    // filter and not the whole table.
    int rows(const core::ItemBinding &binding)
    {
        QSqlQuery q = core::openBinding(db(), binding);
        int n = 0;
        while (q.next())
            ++n;
        return n;
    }

    test::TempCompany company;
};

TEST_F(ReceivingNoteCorrectionTest, NoteOpensWithItsHeaderRateGridsAndTotals)
{
    note(12, supplier());
    line(12, "ART", 1, {800, 80, 720, 36, 7.2, 14.4, 777.6, 1000});
    line(12, "ART", 2, {300, 20, 280, 14, 2.8, 5.6, 302.4, 400});
    line(12, "AMB", 1, {0, 0, 0, 0, 0, 0, 20, 20});
    // A second note with larger amounts: if its line leaked in, there would be 3 article lines and
    // a purchase total of 6140 instead of 1100.
    note(13, 2);
    line(13, "ART", 1, {5000, 500, 4500, 450, 45, 45, 5040, 6000});

    const ReceivingNoteCorrection c = core::loadReceivingNoteForCorrection(db(), 1, 2025, 12, QStringLiteral("FIFO"));
    EXPECT_EQ(c.SifraValute, 2);
    EXPECT_EQ(c.DatumValute, QDate(2025, 2, 1));
    EXPECT_DOUBLE_EQ(c.Tecaj, 7.5);
    EXPECT_EQ(c.number, QStringLiteral("12"));
    EXPECT_EQ(c.date, QStringLiteral("03.02.2025"));
    EXPECT_EQ(c.supplierDocument, QStringLiteral("R-77/2025"));
    EXPECT_EQ(c.supplierDocumentDate, QStringLiteral("01.02.2025"));
    ASSERT_TRUE(c.supplier);
    EXPECT_EQ(c.supplier->name, QStringLiteral("Dobavljač d.o.o."));
    EXPECT_EQ(c.Caption, QStringLiteral("Primka br.12 - Dobavljač d.o.o."));

    EXPECT_EQ(rows(c.articleLines), 2);
    EXPECT_EQ(rows(c.packagingLines), 1);
    QSqlQuery suppliers = db().exec(c.supplierList);
    QStringList names;
    while (suppliers.next())
        names << suppliers.value(QStringLiteral("NAZIV")).toString();
    // The list comparison also checks the order. Only the first name was added by this test; the
    // other is already in the temporary company.
    EXPECT_EQ(names, (QStringList{"Dobavljač d.o.o.", "Prijenos iz prošle godine"}));

    // The packaging line counts too: 777.6 + 302.4 + 20 = 1100, and 1000 + 400 + 20 = 1420.
    EXPECT_DOUBLE_EQ(c.totals.purchase, 1100);
    EXPECT_DOUBLE_EQ(c.totals.sale, 1420);

    // Discount of the invoice value, the costs of the net invoice value.
    EXPECT_DOUBLE_EQ(c.costs.FAKTURNA_VRIJEDNOST, 1100);
    EXPECT_DOUBLE_EQ(c.costs.RABAT_IZNOS, 100);
    EXPECT_DOUBLE_EQ(c.costs.RABAT_POSTO, 100.0 * 100 / 1100);
    EXPECT_DOUBLE_EQ(c.costs.CARINA_IZNOS, 50);
    // The net invoice value is 720 + 280 = 1000, so customs of 36 + 14 = 50 make 5 percent; taken
    // of the gross 1100 they would be about 4.55.
    EXPECT_DOUBLE_EQ(c.costs.CARINA_POSTO, 5);
    EXPECT_DOUBLE_EQ(c.costs.SPEDICIJA_IZNOS, 10);
    EXPECT_DOUBLE_EQ(c.costs.SPEDICIJA_POSTO, 1);
    EXPECT_DOUBLE_EQ(c.costs.ZAVISNI_TROSAK_IZNOS, 20);
    EXPECT_DOUBLE_EQ(c.costs.ZAVISNI_TROSAK_POSTO, 2);

    // These lists hold for FIFO; under the other methods tested below, Command7 moves from shown
    // to hidden.
    EXPECT_EQ(c.disabled, (QStringList{"Text1", "Command1"}));
    EXPECT_EQ(c.hidden, QStringList{"Check1"});
    EXPECT_EQ(c.shown, (QStringList{"Command5", "Command8", "Command7"}));
}

TEST_F(ReceivingNoteCorrectionTest, HeaderCostsSpreadIsOfferedOnlyUnderFifo)
{
    note(1, 2);
    const struct
    {
        const char *method;
        bool offered;
    } cases[] = {{"FIFO", true}, {"Prosječna cijena", false}, {"Zadnja cijena", false}};
    for (const auto &c : cases) {
        const ReceivingNoteCorrection loaded =
            core::loadReceivingNoteForCorrection(db(), 1, 2025, 1, QString::fromUtf8(c.method));
        EXPECT_EQ(loaded.shown.contains(QStringLiteral("Command7")), c.offered) << c.method;
        EXPECT_EQ(loaded.hidden.contains(QStringLiteral("Command7")), !c.offered) << c.method;
    }
}

// A note made by a transfer or a work order: no supplier, no invoice values.
TEST_F(ReceivingNoteCorrectionTest, NoteWithoutSupplierOrInvoiceValueOpens)
{
    note(3, QVariant(), 1);
    line(3, "ART", 1, {0, 0, 0, 0, 0, 0, 50, 80});
    const ReceivingNoteCorrection c = core::loadReceivingNoteForCorrection(db(), 1, 2025, 3, QStringLiteral("FIFO"));
    EXPECT_FALSE(c.supplier);
    EXPECT_EQ(c.Caption, QStringLiteral("Primka br.3"));
    EXPECT_DOUBLE_EQ(c.Tecaj, 1);
    // Invoice and net values are both zero here, so a plain division would give NaN, which fails
    // this comparison; the percentages must come out as 0.
    for (double percent : {c.costs.RABAT_POSTO, c.costs.CARINA_POSTO, c.costs.SPEDICIJA_POSTO,
                           c.costs.ZAVISNI_TROSAK_POSTO})
        EXPECT_EQ(percent, 0);
    EXPECT_DOUBLE_EQ(c.totals.sale, 80);
}

TEST_F(ReceivingNoteCorrectionTest, MissingNoteOrRateIsRefused)
{
    try {
        core::loadReceivingNoteForCorrection(db(), 1, 2025, 9, QStringLiteral("FIFO"));
        // Reached only if the load did not throw; without it a missing note that loads would pass
        // unnoticed.
        ADD_FAILURE();
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ne postoji proknjižena primka broj 9"));
    }
    // Supplier 2 also loads in the tests above, so the rate is the only thing lacking; note 5 in
    // turn has a valid rate and lacks only its supplier.
    note(4, 2, 3); // a currency without a rate on the note's rate date
    EXPECT_THROW(core::loadReceivingNoteForCorrection(db(), 1, 2025, 4, QStringLiteral("FIFO")), Error);
    note(5, 999); // a supplier that is gone
    EXPECT_THROW(core::loadReceivingNoteForCorrection(db(), 1, 2025, 5, QStringLiteral("FIFO")), Error);
}

} // namespace
