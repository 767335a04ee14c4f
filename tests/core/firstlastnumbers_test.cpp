/*
 * Checks the lookups of the lowest and highest document number, by named kind or by invoice book,
 * and the default dates of a period. Each lookup test fills a temporary company with rows inside
 * the asked range and with rows of other warehouses or years whose numbers would displace the
 * expected ends. A range without documents must give 0, while an unknown kind must throw, so the
 * two cases stay distinct. The period test needs no database and passes its own date for today.
 */
#include "core/firstlastnumbers.h"
#include "db/error.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The helpers write rows straight into the tables, and first and last shorten the two lookups by
// kind. Each test gets a company of its own.
class FirstLastNumbers : public ::testing::Test
{
protected:
    // A document row; `extra` names one more column (book, terms, type)
    // given `extraValue`.
    void add(const char *table, const char *column, int skladiste, int godina, int broj, const char *extra = nullptr,
             int extraValue = 0)
    {
        // Column names become part of the statement text, so a name with a space must arrive
        // already quoted, as "BROJ RACUNA" does. The values are bound instead.
        QString columns = QStringLiteral("SKLADISTE, GODINA, %1").arg(QLatin1String(column));
        QString marks = QStringLiteral("?, ?, ?");
        QVariantList values{skladiste, godina, broj};
        // Columns, marks and values must grow together, or the statement would have more places
        // than values.
        if (extra) {
            columns += QStringLiteral(", ") + QLatin1String(extra);
            marks += QStringLiteral(", ?");
            values << extraValue;
        }
        company.db().exec(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(QLatin1String(table), columns, marks), values);
    }
    // An invoice needs both a book and terms of sale, one column more than add can take.
    void invoice(int skladiste, int knjiga, int godina, int broj, int uvjet)
    {
        company.db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", "
                                         "\"UVJET PRODAJE\") VALUES (?, ?, ?, ?, ?)"),
                          {skladiste, knjiga, godina, broj, uvjet});
    }
    int first(int skladiste, int godina, const QString &vrsta)
    {
        return core::PrviBrojDokumenta(company.db(), skladiste, godina, vrsta);
    }
    int last(int skladiste, int godina, const QString &vrsta)
    {
        return core::ZadnjiBrojDokumenta(company.db(), skladiste, godina, vrsta);
    }

    test::TempCompany company;
};

TEST_F(FirstLastNumbers, EachKindSpansItsWarehouseAndYear)
{
    // Three documents of warehouse 1 in 2026; `extra` tells them apart where
    // the kind spans more than one sequence (books, receiving-note types).
    const struct
    {
        const char *vrsta;
        const char *table;
        const char *column;
        // The lowest number stands in the middle, so a lookup that took the first row inserted
        // would return 5 instead of 3. Where a second book or type is given, it holds the highest
        // number, so a lookup limited to one sequence would miss it.
        int numbers[3];
        const char *extra;
        int extraValues[3];
    } kinds[] = {
        {"Primka", "PRIMKE", "\"BROJ PRIMKE\"", {5, 3, 100001}, "TIP_PRIMKE", {1, 1, 2}},
        {"Izmjena cijena", "IZMJENE_CIJENA", "BROJ_IZMJENE_CIJENA", {5, 3, 9}, nullptr, {}},
        {"Međuskladišnica", "MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE", {5, 3, 9}, nullptr, {}},
        {"Povratnica dobavljaču", "POVRATNICE_DOBAVLJACIMA", "BROJ_POVRATNICE_DOBAVLJACU", {5, 3, 9}, nullptr, {}},
        {"Radni nalog", "RADNI_NALOZI", "BROJ_RADNOG_NALOGA", {5, 3, 9}, nullptr, {}},
        {"Radni nalog dorada", "RADNI_NALOZI_DORADA", "BROJ_RADNOG_NALOGA", {5, 3, 9}, nullptr, {}},
        {"Inventura", "INVENTURE", "BROJ_INVENTURE", {5, 3, 9}, nullptr, {}},
        {"Maloprodajna međuskladišnica", "MALOPRODAJNE_MEDUSKLADISNICE", "BROJ_MEDUSKLADISNICE", {5, 3, 9}, nullptr, {}},
        {"Specifikacija", "SPECIFIKACIJE", "BROJ_SPECIFIKACIJE", {5, 3, 9}, nullptr, {}},
        {"Rashod", "RASHODI", "BROJ_RASHODA", {5, 3, 9}, nullptr, {}},
        {"Izdatnica", "IZDATNICE", "BROJ", {5, 3, 9}, nullptr, {}},
        {"Povratnica", "POVRATNICE", "BROJ", {5, 3, 9}, nullptr, {}},
        {"Odjava", "ODJAVE", "BROJ_ODJAVE", {5, 3, 9}, nullptr, {}},
        {"Ponuda", "PONUDE", "\"BROJ RACUNA\"", {5, 3, 9}, "IRA", {1, 1, 2}},
    };
    for (const auto &k : kinds) {
        // Some names hold letters outside ASCII, so the bytes must be read as UTF-8 to match the
        // exact name.
        const QString vrsta = QString::fromUtf8(k.vrsta);
        // Asked before the rows go in: an empty range has 0 at both ends.
        EXPECT_EQ(first(1, 2026, vrsta), 0) << k.vrsta;
        EXPECT_EQ(last(1, 2026, vrsta), 0) << k.vrsta;
        for (int i = 0; i < 3; ++i)
            add(k.table, k.column, 1, 2026, k.numbers[i], k.extra, k.extraValues[i]);
        // The outsiders carry 1 and 200002, below and above all the numbers in range. One that
        // slipped in would turn the first number from 3 into 1 or the last into 200002.
        add(k.table, k.column, 2, 2026, 1, k.extra, k.extraValues[0]); // another warehouse
        add(k.table, k.column, 2, 2026, 200002, k.extra, k.extraValues[0]); // another warehouse
        add(k.table, k.column, 1, 2025, 1, k.extra, k.extraValues[0]); // another year
        add(k.table, k.column, 1, 2025, 200002, k.extra, k.extraValues[0]); // another year
        EXPECT_EQ(first(1, 2026, vrsta), 3) << k.vrsta;
        EXPECT_EQ(last(1, 2026, vrsta), k.numbers[2]) << k.vrsta;
        EXPECT_EQ(first(3, 2026, vrsta), 0) << k.vrsta;
        EXPECT_EQ(last(1, 2024, vrsta), 0) << k.vrsta;
    }
}

TEST_F(FirstLastNumbers, InvoiceKindsSpanEveryBookAndTheBookRangeSpansEveryTerms)
{
    // The last argument is the terms of sale: 1 makes a retail invoice, while 2 and 3 both count
    // as wholesale.
    invoice(1, 1, 2026, 4, 2);
    invoice(1, 1, 2026, 7, 3);
    invoice(1, 2, 2026, 2, 2);
    invoice(1, 1, 2026, 1, 1); // retail
    invoice(1, 2, 2026, 30, 1);
    // With wholesale terms, 90 would displace the wholesale end of 7 if the warehouse were
    // ignored; the retail 99 below would likewise displace 30 if the year were.
    invoice(2, 1, 2026, 90, 2); // another warehouse
    invoice(1, 1, 2025, 99, 1); // another year

    // The wholesale numbers are 4 and 7 in book 1 and 2 in book 2, so the range from 2 to 7 takes
    // its ends from different books.
    EXPECT_EQ(first(1, 2026, QStringLiteral("Veleprodajni račun")), 2);
    EXPECT_EQ(last(1, 2026, QStringLiteral("Veleprodajni račun")), 7);
    EXPECT_EQ(first(1, 2026, QStringLiteral("Maloprodajni račun")), 1);
    EXPECT_EQ(last(1, 2026, QStringLiteral("Maloprodajni račun")), 30);

    // Here the book counts and the terms do not: book 1 holds 4, 7 and the retail 1, so its range
    // runs from 1 to 7.
    EXPECT_EQ(core::PrviBrojRacuna(company.db(), 1, 2026, 1), 1);
    EXPECT_EQ(core::ZadnjiBrojRacuna(company.db(), 1, 2026, 1), 7);
    EXPECT_EQ(core::PrviBrojRacuna(company.db(), 1, 2026, 2), 2);
    EXPECT_EQ(core::ZadnjiBrojRacuna(company.db(), 1, 2026, 2), 30);
    EXPECT_EQ(core::PrviBrojRacuna(company.db(), 1, 2026, 3), 0);
    EXPECT_EQ(core::ZadnjiBrojRacuna(company.db(), 1, 2026, 3), 0);
    EXPECT_EQ(core::ZadnjiBrojRacuna(company.db(), 1, 2024, 1), 0);
}

TEST_F(FirstLastNumbers, BookOfReceiptsAndExpendituresCountsTheYearOverAllWarehouses)
{
    const QString kpi = QStringLiteral("KPI");
    // The next entry is the last number plus one, so the 0 of an empty year makes numbering start
    // at 1.
    EXPECT_EQ(last(1, 2026, kpi) + 1, 1) << "the first entry of a year";
    // Starting at 2 shows that the first number is read from the rows and not taken to be 1.
    for (int rbr : {2, 3, 4})
        company.db().exec(QStringLiteral("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\") "
                                         "VALUES (?, ?)"),
                          {2026, rbr});
    company.db().exec(
        QStringLiteral("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\") VALUES (2025, 80)"));
    // The entries are stored without a warehouse, so two different ones must give the same range,
    // and the 80 of 2025 must stay out of it.
    for (int skladiste : {1, 7}) {
        EXPECT_EQ(first(skladiste, 2026, kpi), 2);
        EXPECT_EQ(last(skladiste, 2026, kpi), 4);
    }
    EXPECT_EQ(last(1, 2027, kpi), 0);
}

TEST_F(FirstLastNumbers, OnlyTheExactNameIsKnown)
{
    // Covers wrong case, missing diacritics, a trailing space and empty text. None may be matched
    // loosely or answered with 0, which would read as a kind without documents.
    for (const char *naziv : {"primka", "PRIMKA", "Meduskladisnica", "Veleprodajni racun", "kpi", "Primka ", ""}) {
        EXPECT_THROW(first(1, 2026, QString::fromUtf8(naziv)), Error) << naziv;
        EXPECT_THROW(last(1, 2026, QString::fromUtf8(naziv)), Error) << naziv;
    }
}

TEST(DefaultPeriod, EndsTodayOnlyInTheCurrentYear)
{
    // Passing a fixed date keeps the expected ends the same on whatever day the test runs.
    const QDate danas(2026, 3, 10);
    const struct
    {
        int godina;
        QDate end;
    } cases[] = {
        {2026, danas},
        {2025, QDate(2025, 12, 31)},
        {2027, QDate(2027, 12, 31)},
    };
    for (const auto &c : cases) {
        // The start is 1 January for each year. With today at 10 March 2026, the period of 2026
        // ends that day, while 2025 and 2027 run to 31 December.
        EXPECT_EQ(core::PocetniDatumRazdoblja(c.godina), QDate(c.godina, 1, 1)) << c.godina;
        EXPECT_EQ(core::ZavrsniDatumRazdoblja(c.godina, danas), c.end) << c.godina;
    }
    // Without the second argument the function must use the system's current date.
    EXPECT_EQ(core::ZavrsniDatumRazdoblja(QDate::currentDate().year()), QDate::currentDate());
}

} // namespace
