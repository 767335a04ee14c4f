/*
 * Checks the next free numbers for documents outside the plain company tables: detailed receipts
 * and invoices in RACUNI_DETALJNO, offers and rework orders, and besides them the retail flag of a
 * warehouse. The tests insert documents with plain SQL and then ask the numbering routines what
 * comes next, so a result depends only on the rows present and on the sales conditions in
 * UVJETI_PRODAJE. Asking stores nothing: the same number comes back until a document takes it.
 */
#include "core/numbering.h"
#include "db/error.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The till's detailed receipts and invoices, offers, rework orders and the
// retail flag of a warehouse.
class DetailedAndOtherNumbers : public ::testing::Test
{
protected:
    db::Database &db() { return company.db(); }

    // The condition decides the series: 1 is a retail receipt, other conditions are invoices. The
    // two column names contain a space and so must be quoted.
    void invoice(const char *table, int skladiste, int knjiga, int godina, int broj, int uvjet)
    {
        db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"UVJET PRODAJE\") "
                                 "VALUES (?, ?, ?, ?, ?)")
                      .arg(QLatin1String(table)),
            { skladiste, knjiga, godina, broj, uvjet });
    }
    void detailed(int broj, int uvjet, int godina = 2026) { invoice("RACUNI_DETALJNO", 1, 1, godina, broj, uvjet); }
    // Changes an existing condition and adds none, so sifra must be one that a new company already
    // has. True is stored as -1.
    void terms(int sifra, bool own, int first)
    {
        db().exec(QStringLiteral("UPDATE UVJETI_PRODAJE SET SAMOSTALNA_NUMERACIJA = ?, POCETNI_BR_RACUNA = ? "
                                 "WHERE SIFRA = ?"),
            { own ? -1 : 0, first, sifra });
    }
    // The final true in this and the next helper selects RACUNI_DETALJNO; without it the routines
    // count in RACUNI.
    int nextReceipt(int godina = 2026) { return core::NoviBrojMaloprodajnogRacuna(db(), 1, godina, 1, true); }
    int nextInvoice(int uvjet, int godina = 2026) { return core::NoviBrojRacuna(db(), 1, godina, 1, uvjet, true); }

    test::TempCompany company;
};

TEST_F(DetailedAndOtherNumbers, FirstNumbersWithoutAnyDocument)
{
    terms(1, false, 300);
    // Condition 3 numbers on its own, so its 700 is used, while the 300 of condition 1 affects
    // receipts alone.
    terms(3, true, 700);
    EXPECT_EQ(nextReceipt(), 300) << "a detailed receipt starts at the first number of condition 1";
    EXPECT_EQ(nextInvoice(2), 1) << "a condition without numbering of its own starts at 1";
    EXPECT_EQ(nextInvoice(3), 700) << "a condition with its own numbering starts at its first number";
    EXPECT_EQ(core::NoviBrojPonude(db(), 1, 2026, 1), 1);
    EXPECT_EQ(core::NoviBrojRadnogNalogaDorada(db(), 1, 2026), 1);
}

TEST_F(DetailedAndOtherNumbers, ReceiptsAndInvoicesCountInTheDetailedTableAlone)
{
    // Receipts and invoices of one book share the key of RACUNI_DETALJNO,
    // so number 12 is the invoice's, and the invoices' next number passes
    // over the receipts after it.
    for (int broj = 1; broj <= 57; ++broj) {
        if (broj != 12)
            detailed(broj, 1);
    }
    detailed(12, 2);
    // The highest receipt is 57, so the next is 58; the 12 missing from the receipts is not looked
    // at again.
    EXPECT_EQ(nextReceipt(), 58);
    // Condition 2 has its highest invoice at 12 and would continue with 13, but receipts hold 13
    // to 57, so 58 is the first free. Conditions 3 and 4 start from the beginning and meet the
    // same run.
    for (int uvjet : { 2, 3, 4 })
        EXPECT_EQ(nextInvoice(uvjet), 58) << "condition " << uvjet;

    // What RACUNI holds counts only for the plain routines, and the other way round.
    invoice("RACUNI", 1, 1, 2026, 900, 1);
    invoice("RACUNI", 1, 1, 2026, 950, 2);
    EXPECT_EQ(nextReceipt(), 58);
    EXPECT_EQ(nextInvoice(2), 58);
    // Called without the last argument, the routines see only the two rows in RACUNI: receipt 900
    // gives 901 and invoice 950 gives 951.
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(db(), 1, 2026, 1), 901);
    EXPECT_EQ(core::NoviBrojRacuna(db(), 1, 2026, 1, 2), 951);

    // Other years never count.
    EXPECT_EQ(nextReceipt(2025), 1);
    EXPECT_EQ(nextInvoice(2, 2025), 1);
}

TEST_F(DetailedAndOtherNumbers, OwnNumberingStillCountsInTheSharedSequence)
{
    terms(5, true, 500);
    detailed(12, 2);
    detailed(500, 5);
    detailed(501, 5);
    // The shared sequence takes in the numbers of condition 5 as well, so it goes on after 501 and
    // not after its own 12.
    EXPECT_EQ(nextInvoice(2), 502);
    EXPECT_EQ(nextInvoice(5), 502);
}

TEST_F(DetailedAndOtherNumbers, OffersCountPerWarehouseBookAndYear)
{
    // Each row but the first two differs from them in exactly one part of the key, so a part left
    // out of the count would show as a number too high: 71 or 81 in place of 10.
    const struct
    {
        int skladiste, knjiga, godina, broj;
    } offers[] = { { 1, 1, 2026, 4 }, { 1, 1, 2026, 9 }, { 1, 2, 2026, 30 }, { 2, 1, 2026, 70 }, { 1, 1, 2025, 80 } };
    for (const auto &o : offers) {
        db().exec(QStringLiteral("INSERT INTO PONUDE (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\") VALUES (?, ?, ?, ?)"),
            { o.skladiste, o.knjiga, o.godina, o.broj });
    }
    EXPECT_EQ(core::NoviBrojPonude(db(), 1, 2026, 1), 10);
    EXPECT_EQ(core::NoviBrojPonude(db(), 1, 2026, 2), 31);
    EXPECT_EQ(core::NoviBrojPonude(db(), 2, 2026, 1), 71);
    EXPECT_EQ(core::NoviBrojPonude(db(), 1, 2025, 1), 81);
    // A book without offers begins at 1.
    EXPECT_EQ(core::NoviBrojPonude(db(), 1, 2026, 3), 1);
}

TEST_F(DetailedAndOtherNumbers, ReworkOrdersCountPerWarehouseAndYear)
{
    // Rework orders have no book, so warehouse and year alone make up the key.
    const struct
    {
        int skladiste, godina, broj;
    } orders[] = { { 1, 2026, 3 }, { 1, 2026, 8 }, { 2, 2026, 40 }, { 1, 2025, 60 } };
    for (const auto &o : orders) {
        db().exec(
            QStringLiteral("INSERT INTO RADNI_NALOZI_DORADA (SKLADISTE, GODINA, BROJ_RADNOG_NALOGA) VALUES (?, ?, ?)"),
            { o.skladiste, o.godina, o.broj });
    }
    EXPECT_EQ(core::NoviBrojRadnogNalogaDorada(db(), 1, 2026), 9);
    EXPECT_EQ(core::NoviBrojRadnogNalogaDorada(db(), 2, 2026), 41);
    EXPECT_EQ(core::NoviBrojRadnogNalogaDorada(db(), 1, 2025), 61);
    EXPECT_EQ(core::NoviBrojRadnogNalogaDorada(db(), 3, 2026), 1);
}

TEST_F(DetailedAndOtherNumbers, RetailWarehouseFlag)
{
    // insert returns the key of the new row, which is then used as the warehouse's number.
    const int retail = int(db().insert(QStringLiteral("INSERT INTO SKLADISTA (NAZIV, MALOPRODAJA) VALUES ('M', -1)")));
    const int wholesale
        = int(db().insert(QStringLiteral("INSERT INTO SKLADISTA (NAZIV, MALOPRODAJA) VALUES ('V', 0)")));
    EXPECT_TRUE(core::JeMaloprodajnoSkladiste(db(), retail));
    EXPECT_FALSE(core::JeMaloprodajnoSkladiste(db(), wholesale));
    // An unknown warehouse is an error and not simply "not retail", so a wrong number cannot pass
    // for a wholesale warehouse.
    EXPECT_THROW(core::JeMaloprodajnoSkladiste(db(), wholesale + 100), Error);
}

} // namespace
