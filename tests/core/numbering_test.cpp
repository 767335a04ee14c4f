/*
 * Checks which number a new document gets in each of the company's series. Most series continue
 * after the highest number for their warehouse and year, and leave gaps below it unfilled.
 * Receiving notes and invoices are harder: several series share one key there, so a candidate
 * taken by another series is passed over until a free one is found. The tests write rows directly,
 * ask for the next number, add more rows and ask again, which makes the order of inserts and
 * checks part of each test. Two further tests guard the speed of that search, one by the clock and
 * one by the query plan.
 */
#include "core/documentcounter.h"
#include "core/numbering.h"
#include "db/error.h"
#include "support/queryplans.h"
#include "support/tempcompany.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;
using core::Dokument;

namespace {

class Numbering : public ::testing::Test
{
protected:
    // The names in more are separated by commas and must match moreValues in number and order.
    // They go into the statement as given, so a name with a space has to come already quoted.
    void add(const char *table, const char *column, int skladiste, int godina, int broj, const QString &more = {},
             const QVariantList &moreValues = {})
    {
        QVariantList values{skladiste, godina, broj};
        values << moreValues;
        QString columns = QStringLiteral("SKLADISTE, GODINA, %1").arg(QLatin1String(column));
        QString marks = QStringLiteral("?, ?, ?");
        for (const QString &c : more.split(u',', Qt::SkipEmptyParts)) {
            columns += QStringLiteral(", ") + c.trimmed();
            marks += QStringLiteral(", ?");
        }
        company.db().exec(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(table), columns, marks), values);
    }
    void invoice(int skladiste, int knjiga, int godina, int broj, int uvjet, const char *table = "RACUNI")
    {
        add(table, "\"BROJ RACUNA\"", skladiste, godina, broj, QStringLiteral("IRA, \"UVJET PRODAJE\""),
            {knjiga, uvjet});
    }
    // first is a QVariant so that a test can store NULL, a missing starting number, as well as a
    // figure.
    void terms(int sifra, bool own, const QVariant &first)
    {
        company.db().exec(
            QStringLiteral("UPDATE UVJETI_PRODAJE SET SAMOSTALNA_NUMERACIJA = ?, POCETNI_BR_RACUNA = ? WHERE SIFRA = ?"),
            {own ? -1 : 0, first, sifra});
    }

    test::TempCompany company;
};

TEST_F(Numbering, EachKindCountsPerWarehouseAndYearWithoutFillingGaps)
{
    const struct
    {
        Dokument kind;
        const char *table;
        const char *column;
    } kinds[] = {
        {Dokument::IzmjenaCijena, "IZMJENE_CIJENA", "BROJ_IZMJENE_CIJENA"},
        {Dokument::Meduskladisnica, "MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE"},
        {Dokument::MaloprodajnaMeduskladisnica, "MALOPRODAJNE_MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE"},
        {Dokument::Narudzbenica, "NARUDZBENICE", "BROJ_NARUDZBENICE"},
        {Dokument::Inventura, "INVENTURE", "BROJ_INVENTURE"},
        {Dokument::RadniNalog, "RADNI_NALOZI", "BROJ_RADNOG_NALOGA"},
        {Dokument::Dopis, "DOPISI", "BROJ_DOPISA"},
        {Dokument::Situacija, "SITUACIJE", "BROJ"},
        {Dokument::Specifikacija, "SPECIFIKACIJE", "BROJ_SPECIFIKACIJE"},
        {Dokument::Rezervacija, "REZERVACIJE", "\"BROJ REZERVACIJE\""},
        {Dokument::PovratnicaDobavljacu, "POVRATNICE_DOBAVLJACIMA", "BROJ_POVRATNICE_DOBAVLJACU"},
        {Dokument::Rashod, "RASHODI", "BROJ_RASHODA"},
        {Dokument::Izdatnica, "IZDATNICE", "BROJ"},
        {Dokument::Povratnica, "POVRATNICE", "BROJ"},
        {Dokument::Otpremnica, "OTPREMNICE", "BROJ_OTPREMNICE"},
        {Dokument::Odjava, "ODJAVE", "BROJ_ODJAVE"},
    };
    for (const auto &k : kinds) {
        EXPECT_EQ(core::NoviBroj(company.db(), k.kind, 1, 2026), 1) << k.table;
        // The gap at 3 and 4 is there on purpose: the next number is to be 6, not 3.
        for (int broj : {1, 2, 5})
            add(k.table, k.column, 1, 2026, broj);
        // Both foreign numbers are higher than 5, so counting across warehouses or years would
        // give 41 or 91 instead of 6.
        add(k.table, k.column, 2, 2026, 40); // another warehouse
        add(k.table, k.column, 1, 2025, 90); // another year
        EXPECT_EQ(core::NoviBroj(company.db(), k.kind, 1, 2026), 6) << k.table;
        EXPECT_EQ(core::NoviBroj(company.db(), k.kind, 2, 2026), 41) << k.table;
        EXPECT_EQ(core::NoviBroj(company.db(), k.kind, 1, 2025), 91) << k.table;
        EXPECT_EQ(core::NoviBroj(company.db(), k.kind, 3, 2026), 1) << k.table;
    }
}

TEST_F(Numbering, ReceivingNotesCountPerType)
{
    // Each type has its own range in one table: type 1 from 1, type 2 from 100001, type 3 from
    // 200001.
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 1), 1);
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 2), 100001);
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 3), 200001);
    // No other type has a series.
    for (int tip : {0, 4, 7})
        EXPECT_THROW(core::NoviBrojPrimke(company.db(), 1, 2026, tip), Error) << tip;

    // With 7 and 100001 stored in warehouse 1, type 1 goes on with 8 and not with 100002, because
    // only numbers within its range count for it.
    add("PRIMKE", "\"BROJ PRIMKE\"", 1, 2026, 7, QStringLiteral("TIP_PRIMKE"), {1});
    add("PRIMKE", "\"BROJ PRIMKE\"", 1, 2026, 100001, QStringLiteral("TIP_PRIMKE"), {2});
    add("PRIMKE", "\"BROJ PRIMKE\"", 2, 2026, 30, QStringLiteral("TIP_PRIMKE"), {1});
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 1), 8);
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 2), 100002);
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 3), 200001);
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 2, 2026, 1), 31);

    // A note numbered in another type's range neither takes its type's
    // numbering there nor has its number given again.
    add("PRIMKE", "\"BROJ PRIMKE\"", 1, 2026, 9, QStringLiteral("TIP_PRIMKE"), {7});
    add("PRIMKE", "\"BROJ PRIMKE\"", 1, 2026, 150000, QStringLiteral("TIP_PRIMKE"), {1});
    EXPECT_THROW(core::NoviBrojPrimke(company.db(), 1, 2026, 7), Error);
    // The range decides here, not the type written on the note. Note 9 of type 7 lies among the
    // numbers of type 1, so the next there is 10 and not 8. Note 150000 has type 1 but lies in the
    // range of type 2, so it moves type 2 to 150001 and leaves type 1 alone.
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 1), 10);
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 2), 150001);

    // A type that outgrew its range passes over the next type's notes.
    add("PRIMKE", "\"BROJ PRIMKE\"", 1, 2026, 100000, QStringLiteral("TIP_PRIMKE"), {1});
    add("PRIMKE", "\"BROJ PRIMKE\"", 1, 2026, 100002, QStringLiteral("TIP_PRIMKE"), {2});
    // Type 1 has used the last number of its range, 100000. Its next would be 100001, but that one
    // and 100002 belong to notes of type 2, so it gets 100003.
    EXPECT_EQ(core::NoviBrojPrimke(company.db(), 1, 2026, 1), 100003);
}

TEST_F(Numbering, ProFormasAndOfficeDocumentsCountPerBookAndType)
{
    // Pro formas are counted per book as well: number 4 in book 1 leaves book 2 at 1.
    add("PREDRACUNI", "\"BROJ RACUNA\"", 1, 2026, 4, QStringLiteral("IRA"), {1});
    EXPECT_EQ(core::NoviBrojPredracuna(company.db(), 1, 2026, 1), 5);
    EXPECT_EQ(core::NoviBrojPredracuna(company.db(), 1, 2026, 2), 1);

    // Here the type of document takes the place of the book in the key.
    add("WordDokumenti", "BROJ", 1, 2026, 3, QStringLiteral("TIP_DOKUMENTA"), {2});
    EXPECT_EQ(core::NoviBrojWordDokumenta(company.db(), 1, 2026, 2), 4);
    EXPECT_EQ(core::NoviBrojWordDokumenta(company.db(), 1, 2026, 1), 1);
}

TEST_F(Numbering, InvoicesShareOneSequenceExceptRetailAndOwnNumbering)
{
    terms(1, false, 1);
    terms(2, false, 1);
    terms(3, true, 500);
    EXPECT_EQ(core::NoviBrojRacuna(company.db(), 1, 2026, 1, 2), 1);
    // No invoice of condition 3 exists yet, so its starting number is taken as it is, without
    // adding one.
    EXPECT_EQ(core::NoviBrojRacuna(company.db(), 1, 2026, 1, 3), 500) << "own numbering starts at its first number";
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1), 1);

    for (int broj = 1; broj <= 12; ++broj)
        invoice(1, 1, 2026, broj, 2);
    invoice(1, 1, 2026, 500, 3);
    // Retail 40 lies above the 12 of condition 2 but below 500, so it shows in the retail series
    // alone, whose next number is 41.
    invoice(1, 1, 2026, 40, 1);  // retail
    invoice(1, 2, 2026, 900, 2); // another book
    // Condition 2 itself got only as far as 12, yet it continues after 500, the invoice of
    // condition 3.
    EXPECT_EQ(core::NoviBrojRacuna(company.db(), 1, 2026, 1, 2), 501) << "the shared sequence counts them all";
    EXPECT_EQ(core::NoviBrojRacuna(company.db(), 1, 2026, 1, 3), 501);
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1), 41);
    // A starting number matters only to an empty series: 1000 does not lift the receipts, which
    // already stand at 40.
    terms(1, true, 1000);
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1), 41) << "own numbering of terms 1 is moot";
    EXPECT_EQ(core::NoviBrojRacuna(company.db(), 1, 2026, 2, 2), 901);
}

// The series of a book share its key: a series' next number that another
// series took is passed over to the first free one after it, in the
// company tables as in the detailed ones; below a series' own highest
// number no gap is filled.
TEST_F(Numbering, ASeriesPassesOverTheNumbersOtherSeriesOfItsBookTook)
{
    terms(3, true, 500);
    // The second pass works in the other table, which is still empty of invoices, so the same
    // steps must give the same numbers.
    for (const bool detaljno : {false, true}) {
        SCOPED_TRACE(detaljno ? "detailed" : "company");
        const char *table = detaljno ? "RACUNI_DETALJNO" : "RACUNI";
        // The three helpers ask the database at each call and so see the rows added in between.
        const auto retail = [&] { return core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1, detaljno); };
        const auto shared = [&] { return core::NoviBrojRacuna(company.db(), 1, 2026, 1, 2, detaljno); };
        const auto own = [&] { return core::NoviBrojRacuna(company.db(), 1, 2026, 1, 3, detaljno); };

        for (int broj = 1; broj <= 3; ++broj)
            invoice(1, 1, 2026, broj, 1, table); // till receipts
        // The shared series has no invoice yet and would begin at 1; receipts hold 1 to 3.
        EXPECT_EQ(shared(), 4);
        invoice(1, 1, 2026, 4, 2, table);
        invoice(1, 1, 2026, 5, 2, table);
        // After receipt 3 the numbers 4 and 5 are taken by invoices, so the next receipt is 6.
        EXPECT_EQ(retail(), 6);

        // Receipts 6 and 8: the shared series takes 7 above its own 5,
        // the retail series never goes back below its own 8.
        invoice(1, 1, 2026, 6, 1, table);
        invoice(1, 1, 2026, 8, 1, table);
        EXPECT_EQ(shared(), 7);
        EXPECT_EQ(retail(), 9);

        // Own numbering from 500, where receipts and invoices were typed.
        invoice(1, 1, 2026, 500, 1, table);
        invoice(1, 1, 2026, 501, 2, table);
        // The own series is still empty and starts at 500; 500 and 501 are taken, which leaves
        // 502.
        EXPECT_EQ(own(), 502);
        EXPECT_EQ(shared(), 502);
        // The receipt typed as 500 is now the highest of its series, so retail too leaves its 9
        // behind and passes over 501.
        EXPECT_EQ(retail(), 502);
        // Numbers of another book, warehouse or year take nothing.
        invoice(1, 2, 2026, 502, 2, table);
        invoice(2, 1, 2026, 502, 2, table);
        invoice(1, 1, 2025, 502, 2, table);
        EXPECT_EQ(own(), 502);
    }
}

// A book of many receipts: the next invoice passes over them all at once.
// Joined against itself, such a run took half a minute on a server whose
// statistics had not caught up with it.
TEST_F(Numbering, ASeriesPassesOverALongRunOfOtherNumbersAtOnce)
{
    // One recursive statement writes 20000 receipts, far faster than as many single inserts.
    company.db().exec(QStringLiteral("WITH RECURSIVE n(broj) AS (SELECT 1 UNION ALL SELECT broj + 1 FROM n "
                                     "WHERE broj < 20000) INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, "
                                     "\"BROJ RACUNA\", \"UVJET PRODAJE\") SELECT 1, 1, 2026, broj, 1 FROM n"));
    // Started only after the receipts are in, so the limit covers the two searches and one insert.
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(core::NoviBrojRacuna(company.db(), 1, 2026, 1, 2), 20001);
    invoice(1, 1, 2026, 20001, 2);
    // The highest receipt is 20000, and 20001 has just gone to the invoice.
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1), 20002);
    // Wide enough for a slow machine, yet far below the time of a search that joins the run
    // against itself.
    EXPECT_LT(clock.elapsed(), 5000);
}

// The free number is one walk of the key's index from the series' next
// number, neither reading a table whole nor sorting.
TEST_F(Numbering, TheFreeNumberWalksTheKeysIndex)
{
    // The wording of a plan belongs to each database engine, so on the test server there is
    // nothing to compare.
    if (test::onTestServer())
        GTEST_SKIP() << "the plans of SQLite's query planner";
    const struct
    {
        const char *name;
        core::Counter counter;
        core::NumberKey key;
    } cases[] = {
        {"invoices", {"RACUNI", "\"BROJ RACUNA\""}, {{"SKLADISTE", 1}, {"IRA", 1}, {"GODINA", 2026}}},
        {"detailed receipts", {"RACUNI_DETALJNO", "\"BROJ RACUNA\""}, {{"SKLADISTE", 1}, {"IRA", 1}, {"GODINA", 2026}}},
        {"receiving notes", {"PRIMKE", "\"BROJ PRIMKE\""}, {{"SKLADISTE", 1}, {"GODINA", 2026}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The 5 is merely a number to start searching from; the plan is examined, not the result.
        const core::FreeNumberQuery q = core::firstFreeNumberQuery(c.counter, c.key, 5);
        EXPECT_EQ(test::fullScans(company.db(), q.sql, q.values), "") << q.sql.toStdString();
        // The fourth column of SQLite's plan holds the description of a step. A sort appears there
        // as a temporary B-tree, which means the index did not deliver the rows in order.
        QSqlQuery plan = company.db().exec(QStringLiteral("EXPLAIN QUERY PLAN ") + q.sql, q.values);
        while (plan.next())
            EXPECT_FALSE(plan.value(3).toString().contains(QStringLiteral("TEMP B-TREE")))
                << plan.value(3).toString().toStdString();
    }
}

TEST_F(Numbering, RetailStartsAtTheStartingNumberOfTermsOne)
{
    terms(1, false, 100);
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1), 100);
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1, true), 100);
    invoice(1, 1, 2026, 100, 1, "RACUNI_DETALJNO");
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1, true), 101);
    // The detailed receipt 100 does not use up the company's own 100, as the two tables count
    // separately.
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(company.db(), 1, 2026, 1), 100) << "detailed receipts count apart";
}

TEST_F(Numbering, MissingTermsOrStartingNumberIsAnError)
{
    // A condition that does not exist must raise an error, not fall back to the shared sequence.
    EXPECT_THROW(core::NoviBrojRacuna(company.db(), 1, 2026, 1, 9999), Error);
    terms(3, true, QVariant());
    EXPECT_THROW(core::NoviBrojRacuna(company.db(), 1, 2026, 1, 3), Error);
    // Zero is a starting number like another and is returned as such; only NULL counts as missing.
    terms(3, true, 0);
    EXPECT_EQ(core::NoviBrojRacuna(company.db(), 1, 2026, 1, 3), 0);
}

TEST_F(Numbering, CancellationOrdinalIsSharedByThreeKinds)
{
    EXPECT_EQ(core::NoviRbrStornoDokumenta(company.db(), 1, 2026), 1);
    // The highest ordinal over the tables decides: 4 on an invoice and 7 on a price change give 8.
    // The 20 belongs to warehouse 2 and is not counted.
    add("RACUNI", "\"BROJ RACUNA\"", 1, 2026, 1, QStringLiteral("IRA, RBR_STORNO_DOKUMENTA"), {1, 4});
    add("IZMJENE_CIJENA", "BROJ_IZMJENE_CIJENA", 1, 2026, 1, QStringLiteral("RBR_STORNO_DOKUMENTA"), {7});
    add("SPECIFIKACIJE", "BROJ_SPECIFIKACIJE", 2, 2026, 1, QStringLiteral("RBR_STORNO_DOKUMENTA"), {20});
    EXPECT_EQ(core::NoviRbrStornoDokumenta(company.db(), 1, 2026), 8);
}

} // namespace
