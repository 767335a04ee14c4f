/*
 * Checks how entries of the KPI book are stored, read back, changed, renumbered and validated, on
 * a temporary company's database. Tests write entries through books::UpisiStavkuKPI, call the
 * function in question and compare what is left, often by selecting numbers and descriptions
 * straight from the table. A description carries the number its entry was first given, so an entry
 * can still be recognised once its number changes. Entries under the following year stand beside
 * the tested ones in several tests to show that the work stays within one year.
 */
#include "books/kpibook.h"
#include "db/error.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <vector>

using namespace velto;

namespace {

constexpr int godina = 2024;

class KpiBook : public ::testing::Test
{
protected:
    db::Database &db() { return company.db(); }

    // The year is passed apart from the date, and nothing here makes the two agree. entry(9, ...)
    // stays recognisable as "Stavka 9" even after renumbering gives it 1.
    void entry(int redniBroj, const QDate &datum, int year = godina)
    {
        books::StavkaKpi s;
        s.redniBroj = redniBroj;
        s.datum = datum;
        s.opis = QStringLiteral("Stavka %1").arg(redniBroj);
        books::UpisiStavkuKPI(db(), year, s);
    }

    // The year's numbers by their descriptions' old numbers, in number order.
    std::vector<std::pair<int, QString>> numbers(int year = godina)
    {
        std::vector<std::pair<int, QString>> rows;
        QSqlQuery q = db().exec(QStringLiteral("SELECT \"REDNI BROJ\", \"OPIS ISPRAVA\" FROM "
                                               "KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS WHERE GODINA = ? "
                                               "ORDER BY \"REDNI BROJ\""),
            { year });
        while (q.next())
            rows.emplace_back(q.value(0).toInt(), q.value(1).toString());
        return rows;
    }

    test::TempCompany company;
};

TEST_F(KpiBook, AnEntryIsStoredWholeUnderItsYearAndReadBack)
{
    books::StavkaKpi s;
    s.redniBroj = 4;
    // The date may lie in another year: the book's year is the one posted.
    s.datum = QDate(2023, 12, 31);
    s.brojTemeljnice = QStringLiteral("T-1");
    s.opis = QString::fromUtf8("Žiro uplata");
    // Each amount gets its own value, 1234.56, 1235.56 and so on, so two columns swapped in
    // writing or reading would show up.
    for (int i = 0; i < books::kpiIznosa; ++i)
        s.iznosi[i] = 1234.56 + i;
    s.tipUpisa = 1;
    books::UpisiStavkuKPI(db(), godina, s);

    const books::StavkaKpi read = books::StavkaKpiBroja(db(), godina, 4);
    EXPECT_EQ(read.datum, s.datum);
    EXPECT_EQ(read.brojTemeljnice, s.brojTemeljnice);
    EXPECT_EQ(read.opis, s.opis);
    // Compared exactly, so the doubles have to come back from the database unrounded.
    EXPECT_EQ(read.iznosi, s.iznosi);
    EXPECT_EQ(read.tipUpisa, 1);
    // The following year has no number 4, and asking for it throws instead of returning an empty
    // entry.
    EXPECT_THROW(books::StavkaKpiBroja(db(), godina + 1, 4), Error);
}

TEST_F(KpiBook, NewNumbersFollowTheHighestOfTheYear)
{
    EXPECT_EQ(books::NoviRedniBrojKpi(db(), godina), 1);
    entry(57, QDate(2024, 1, 2));
    entry(2, QDate(2024, 1, 3));
    entry(90, QDate(2025, 1, 3), godina + 1);
    // 57 was written before 2, so 58 shows that the highest number counts, not the latest one; the
    // 90 of the next year must not raise it to 91.
    EXPECT_EQ(books::NoviRedniBrojKpi(db(), godina), 58);
}

// A number the year holds is refused on a new entry and on a change to
// it, leaving both entries as they were; a change of an entry gone
// meanwhile writes nothing.
TEST_F(KpiBook, TakenNumbersAndGoneEntriesAreRefused)
{
    entry(1, QDate(2024, 1, 2));
    entry(2, QDate(2024, 1, 3));
    entry(1, QDate(2025, 1, 3), godina + 1); // the same number in another year

    books::StavkaKpi taken;
    taken.redniBroj = 2;
    taken.datum = QDate(2024, 1, 4);
    taken.opis = QStringLiteral("Nova");
    try {
        books::UpisiStavkuKPI(db(), godina, taken);
        FAIL() << "a taken number was written";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Stavka pod ovim rednim brojem je već upisana !"));
    }
    // The number passed is the one the entry has now, and the new one is in the struct: entry 1
    // would become 2, which is held.
    EXPECT_THROW(books::PromijeniStavkuKPI(db(), godina, 1, taken), Error);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(numbers(), (std::vector<std::pair<int, QString>> { { 1, "Stavka 1" }, { 2, "Stavka 2" } }));

    books::StavkaKpi changed = books::StavkaKpiBroja(db(), godina, 1);
    changed.redniBroj = 7;
    changed.opis = QStringLiteral("Promijenjena");
    books::PromijeniStavkuKPI(db(), godina, 1, changed);
    EXPECT_EQ(numbers(), (std::vector<std::pair<int, QString>> { { 2, "Stavka 2" }, { 7, "Promijenjena" } }));
    // A change that looked for number 1 without the year would have altered this entry too.
    EXPECT_EQ(numbers(godina + 1), (std::vector<std::pair<int, QString>> { { 1, "Stavka 1" } }));

    books::ObrisiStavkuKPI(db(), godina, 2);
    EXPECT_THROW(books::PromijeniStavkuKPI(db(), godina, 2, changed), Error);
    EXPECT_EQ(numbers(), (std::vector<std::pair<int, QString>> { { 7, "Promijenjena" } }));
}

TEST_F(KpiBook, RenumberingFollowsTheDatesThenTheOldNumbers)
{
    books::RenumerirajKnjiguKPI(db(), godina); // an empty book stays empty
    entry(5, QDate(2024, 1, 2));
    entry(9, QDate(2024, 1, 1));
    entry(12, QDate(2024, 1, 1));
    entry(3, QDate(2025, 1, 1), godina + 1);
    books::RenumerirajKnjiguKPI(db(), godina);
    // 9 and 12 share 1 January and keep their old order, while 5 is dated a day later: 9, 12, 5
    // become 1, 2, 3.
    EXPECT_EQ(numbers(),
        (std::vector<std::pair<int, QString>> { { 1, "Stavka 9" }, { 2, "Stavka 12" }, { 3, "Stavka 5" } }));
    EXPECT_EQ(numbers(godina + 1), (std::vector<std::pair<int, QString>> { { 3, "Stavka 3" } }));
}

TEST_F(KpiBook, TheCheckRefusesTheFirstTextTooLong)
{
    const struct
    {
        // Lengths of the two texts, at their limits of 10 and 255 or one past them. When both are
        // too long, the voucher number's message is the one expected.
        int temeljnica, opis;
        const char *message;
    } cases[] = {
        { 10, 255, "" },
        { 11, 255, "Broj temeljnice je duži od 10 znakova !" },
        { 11, 256, "Broj temeljnice je duži od 10 znakova !" },
        { 10, 256, "Opis je duži od 255 znakova !" },
    };
    for (const auto &c : cases) {
        books::StavkaKpi s;
        s.brojTemeljnice = QString(c.temeljnica, QLatin1Char('1'));
        s.opis = QString(c.opis, QChar(0x17E)); // ž: characters, not bytes
        EXPECT_EQ(books::ProvjeriStavkuKPI(s), QString::fromUtf8(c.message)) << c.temeljnica << " " << c.opis;
    }
}

} // namespace
