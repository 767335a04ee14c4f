#include "core/cashtakings.h"
#include "core/postingerror.h"
#include "db/database.h"
#include "db/transaction.h"
#include "db/values.h"
#include "support/queryplans.h"
#include "support/refusedwrites.h"
#include "support/tempcompany.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

constexpr int godina = 2026;
const QDate dan(godina, 5, 4);
const QString dnevniPromet = QStringLiteral("promet u gotovini");

// One takings row of the book: number, cash receipts, base, tax.
struct TakingsRow
{
    int redniBroj;
    double primici, bezPoreza, porez;
    bool operator==(const TakingsRow &) const = default;
};

void PrintTo(const TakingsRow &r, std::ostream *os)
{
    *os << '#' << r.redniBroj << ' ' << r.primici << " = " << r.bezPoreza << " + " << r.porez;
}

class CashTakings : public ::testing::Test
{
protected:
    void SetUp() override { oznaka(QStringLiteral("R-2")); }

    db::Database &db() { return company.db(); }

    void oznaka(const QString &text)
    {
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OZNAKA_NA_RACUNU = ?"), {text});
    }

    // An invoice of one line of this base and total.
    void invoice(int broj, int uvjet, double osnovica, double ukupno, int godinaRacuna = godina)
    {
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"UVJET PRODAJE\") "
                                 "VALUES (1, 1, ?, ?, ?)"),
                  {godinaRacuna, broj, uvjet});
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                 "BROJ_PRIMKE, VRIJEDNOST_, UKUPNO_) VALUES (1, 1, ?, ?, 'ART', 1, 0, ?, ?)"),
                  {godinaRacuna, broj, osnovica, ukupno});
    }

    void collect(int broj, const QString &tip, double iznos, const QDate &datum = dan, int godinaRacuna = godina)
    {
        db().exec(QString::fromUtf8("INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Datum, "
                                    "Iznos) VALUES (1, 1, ?, ?, ?, ?, ?)"),
                  {godinaRacuna, broj, tip, db::isoDate(datum), iznos});
    }

    void handTyped(int redniBroj, const QDate &datum, const QString &opis)
    {
        db().exec(QStringLiteral("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\", "
                                 "\"NADNEVAK PRIMITKA / IZDATKA\", \"OPIS ISPRAVA\", \"PRIMICI U GOTOVINI\") "
                                 "VALUES (?, ?, ?, ?, 1)"),
                  {godina, redniBroj, db::isoDate(datum), opis});
    }

    void book() { core::KnjiziGotovinskiPrometUKpi(db(), dan, godina, QStringLiteral("#,##0.00")); }

    QList<TakingsRow> takings()
    {
        QList<TakingsRow> rows;
        QSqlQuery q = db().exec(
            QStringLiteral("SELECT \"REDNI BROJ\", \"PRIMICI U GOTOVINI\", \"UKUPNI PRIMICI\", \"PDV U PRIMICIMA\" "
                           "FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS WHERE \"OPIS ISPRAVA\" = ? ORDER BY \"REDNI BROJ\""),
            {dnevniPromet});
        while (q.next())
            rows << TakingsRow{q.value(0).toInt(), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()};
        return rows;
    }
    int allRows()
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS")).toInt();
    }

    test::TempCompany company;
};

TEST_F(CashTakings, RetailCollectionsOfTheDayBecomeOneRowAtTheEndOfTheBook)
{
    handTyped(4, dan.addDays(-10), QStringLiteral("uplata"));
    handTyped(2, dan, QStringLiteral("ulazni račun")); // another writer's row of the same day
    invoice(1, 1, 100, 125);
    collect(1, QStringLiteral("gotovina"), 100);
    collect(1, QStringLiteral("kartica"), 25);
    collect(1, QString::fromUtf8("žiro račun"), 40);          // no takings
    invoice(2, 2, 100, 125);
    collect(2, QStringLiteral("gotovina"), 125);               // wholesale
    invoice(3, 1, 100, 125, godina - 1);
    collect(3, QStringLiteral("gotovina"), 125, dan, godina - 1); // another year's invoice
    collect(1, QStringLiteral("gotovina"), 7, dan.addDays(1)); // another day

    book();
    // The lines count once per collection, which keeps their 25 % rate.
    EXPECT_EQ(takings(), (QList<TakingsRow>{{5, 125, 100, 25}}));
    EXPECT_EQ(allRows(), 3);

    // Booked again: the row keeps its number and takes the new amounts.
    handTyped(9, dan.addDays(-20), QStringLiteral("uplata"));
    collect(1, QString::fromUtf8("ček"), 12.5);
    book();
    EXPECT_EQ(takings(), (QList<TakingsRow>{{5, 137.5, 110, 27.5}}));

    // Nothing left collected: the row goes.
    db().exec(QStringLiteral("DELETE FROM NAPLATA WHERE \"Broj računa\" = 1"));
    book();
    EXPECT_TRUE(takings().isEmpty());
    EXPECT_EQ(allRows(), 3);
}

// Each invoice's lines count once, weighed by the share of its total the
// day's takings paid: one paid in cash and by card counts whole, one paid
// partly by bank transfer only in its cash share, and one cancelled on the
// day (its counter-collections) not at all; cancelled a day later, its
// share comes out on that day.
TEST_F(CashTakings, EachInvoiceWeighsByTheShareItsTakingsPaid)
{
    invoice(1, 1, 100, 125);
    collect(1, QStringLiteral("gotovina"), 50);
    collect(1, QStringLiteral("kartica"), 75);
    invoice(2, 1, 100, 100);
    collect(2, QStringLiteral("gotovina"), 40);
    collect(2, QString::fromUtf8("žiro račun"), 60);
    invoice(3, 1, 100, 125);
    collect(3, QStringLiteral("gotovina"), 125);
    collect(3, QStringLiteral("gotovina"), -125); // cancelled the same day
    invoice(4, 1, 80, 100);
    collect(4, QString::fromUtf8("ček"), 100);
    collect(4, QString::fromUtf8("ček"), -100, dan.addDays(1)); // cancelled the next day
    book();
    // 125 of the 25 % invoice with its base 100, 40 of the untaxed one, 100
    // of the second 25 % one with its base 80.
    EXPECT_EQ(takings(), (QList<TakingsRow> { { 1, 265, 220, 45 } }));
    core::KnjiziGotovinskiPrometUKpi(db(), dan.addDays(1), godina, QStringLiteral("#,##0.00"));
    EXPECT_EQ(takings(), (QList<TakingsRow> { { 1, 265, 220, 45 }, { 2, -100, -80, -20 } }));
}

TEST_F(CashTakings, SumsAreTestedKindByKindAndRoundedAsShown)
{
    invoice(1, 1, 10, 12.5);
    collect(1, QStringLiteral("gotovina"), 100);
    collect(1, QStringLiteral("kartica"), -100);
    book();
    EXPECT_EQ(takings(), (QList<TakingsRow>{{1, 0, 0, 0}}));

    // 10 / 1,25 = 8; 10,004 is shown and kept as 10,00, the tax counted
    // from the unrounded takings.
    db().exec(QStringLiteral("DELETE FROM NAPLATA"));
    collect(1, QStringLiteral("gotovina"), 10.004);
    book();
    const QList<TakingsRow> rows = takings();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].primici, 10.0);
    EXPECT_EQ(rows[0].bezPoreza, 8.0);
    EXPECT_NEAR(rows[0].porez, 2.004, 1e-9);
}

TEST_F(CashTakings, OnlyACompanyTaxedOnCollectionsKeepsTheRow)
{
    invoice(1, 1, 100, 125);
    collect(1, QStringLiteral("gotovina"), 125);
    for (const QString &mark : {QStringLiteral("R-1"), QString()}) {
        oznaka(mark);
        book();
        EXPECT_EQ(allRows(), 0) << mark.toStdString();
    }
}

TEST_F(CashTakings, TakingsWithoutATaxBaseAreBookedWhole)
{
    // An invoice whose lines are gone still has its collection.
    db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"UVJET PRODAJE\") "
                             "VALUES (1, 1, ?, 1, 1)"),
              {godina});
    collect(1, QStringLiteral("gotovina"), 50);
    book();
    EXPECT_EQ(takings(), (QList<TakingsRow>{{1, 50, 50, 0}}));
}

// A row that cannot be written leaves the date's row as it was, whether
// the caller holds a transaction (which it then rolls back) or not.
TEST_F(CashTakings, AFailedReplacementKeepsTheDatesRow)
{
    invoice(1, 1, 100, 125);
    collect(1, QStringLiteral("gotovina"), 125);
    book();
    const QList<TakingsRow> booked { { 1, 125, 100, 25 } };
    ASSERT_EQ(takings(), booked);
    collect(1, QStringLiteral("kartica"), 50);
    for (const bool callersTransaction : { false, true }) {
        SCOPED_TRACE(callersTransaction ? "in the caller's transaction" : "without a transaction");
        const test::RefusedWrites refused(db(), QStringLiteral("INSERT"),
            QStringLiteral("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"), QStringLiteral("1 = 1"), QStringLiteral("zaključano"));
        if (callersTransaction) {
            db::Transaction transaction(db());
            EXPECT_THROW(book(), core::PostingError);
        } else {
            EXPECT_THROW(book(), core::PostingError);
        }
        EXPECT_EQ(takings(), booked);
    }
    book();
    EXPECT_EQ(takings(), (QList<TakingsRow> { { 1, 175, 140, 35 } }));
}

// The year rebuilt gives every date the row that booking it day by day
// gave, also where the rows were changed since; a date whose collections
// are gone loses its row, and one that fails leaves the whole book as it
// was.
TEST_F(CashTakings, TheYearRebuiltAgreesWithEachDayBooked)
{
    handTyped(1, dan, QStringLiteral("uplata"));
    invoice(1, 1, 100, 125);
    invoice(2, 1, 40, 44);
    invoice(3, 2, 100, 125); // wholesale
    collect(1, QStringLiteral("gotovina"), 125, dan.addDays(2));
    collect(2, QStringLiteral("kartica"), 22, dan.addDays(2));
    collect(2, QString::fromUtf8("ček"), 22, dan.addDays(-3));
    collect(3, QStringLiteral("gotovina"), 125, dan.addDays(5));
    const QString format = QStringLiteral("#,##0.00");
    for (const QDate &d : { dan.addDays(2), dan.addDays(-3) })
        core::KnjiziGotovinskiPrometUKpi(db(), d, godina, format);
    // The second invoice, paid half on each day, gives each half its base.
    const QList<TakingsRow> dayByDay { { 2, 147, 120, 27 }, { 3, 22, 20, 2 } };
    ASSERT_EQ(takings(), dayByDay);

    db().exec(QStringLiteral(
        "UPDATE KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS SET \"PRIMICI U GOTOVINI\" = 1 WHERE \"REDNI BROJ\" = 2"));
    db().exec(QStringLiteral("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\", "
                             "\"NADNEVAK PRIMITKA / IZDATKA\", \"OPIS ISPRAVA\", \"PRIMICI U GOTOVINI\") "
                             "VALUES (?, 4, ?, ?, 9)"),
        { godina, db::isoDate(dan.addDays(7)), dnevniPromet });
    const QList<TakingsRow> changed = takings();
    {
        const test::RefusedWrites refused(db(), QStringLiteral("INSERT"),
            QStringLiteral("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"), QStringLiteral("1 = 1"), QStringLiteral("zaključano"));
        EXPECT_THROW(core::KnjiziSveGotovinskePrometeUKpi(db(), godina, format), core::PostingError);
        EXPECT_EQ(takings(), changed);
    }
    core::KnjiziSveGotovinskePrometeUKpi(db(), godina, format);
    EXPECT_EQ(takings(), dayByDay);
    EXPECT_EQ(allRows(), 3);
}

// The day's collections along their date, each invoice's lines along
// their key, on either engine.
TEST_F(CashTakings, LookUpsWalkIndexes)
{
    const QVariantList day { QStringLiteral("2026-05-04"), godina };
    for (const QString &sql : { core::upitOsnoviceNaplata(), core::upitNaplataPoVrsti() }) {
        EXPECT_EQ(test::fullScans(db(), sql, day), "") << sql.toStdString();
        EXPECT_EQ(test::hashedSubqueries(db(), sql, day), "") << sql.toStdString();
    }
}

} // namespace
