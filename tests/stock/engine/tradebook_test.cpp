/*
 * Exercises the running trade books and the stock check of the engine against a temporary company
 * database. Three fixtures supply the data: one appends wholesale rows and reads their balances
 * back, one built on it writes rows by hand into either book, and one sets up a single article
 * with its documents, book rows and lot. The tests call the engine, then compare row numbers,
 * balances, query plans and the exact text of the errors it throws. Engine calls and direct SQL
 * work on the same database within a test, so row numbers depend on the order of the statements.
 */
#include "core/documentrows.h"
#include "core/money.h"
#include "core/postingerror.h"
#include "db/error.h"
#include "db/plannerstatistics.h"
#include "db/transaction.h"
#include "db/values.h"
#include "stock/engine/stockcheck.h"
#include "stock/engine/tradebook.h"
#include "support/queryplans.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSqlQuery>

#include <functional>
#include <tuple>

using namespace velto;

namespace {

// Changing this year takes more than this line: the insertion case writes the date 2024-01-01 as
// text, and the expected error messages contain "godina 2024".
constexpr int bookYear = 2024;

// GoogleTest builds a new fixture object for each test, so each has a company of its own and the
// first row of a book there is number 1. The literal row numbers in the tests depend on that.
class TradeBook : public ::testing::Test
{
protected:
    db::Database &db() { return company.db(); }

    // Appends one row and returns the number the engine gave it. The incoming amount raises the
    // balance and the outgoing one lowers it. Each row is a RASHOD with document number 1, so a
    // test that has to tell documents apart must set the numbers itself.
    int append(int skladiste, double in, double out, int year = bookYear)
    {
        stock::TradeBookRow row;
        row.skladiste = skladiste;
        row.godina = year;
        row.tipDokumenta = QStringLiteral("RASHOD");
        row.brojDokumenta = 1;
        row.datum = QDate(year, 3, 1);
        row.nabavaVrijednost = in;
        row.prodajaVrijednost = out;
        return stock::appendWholesaleRow(db(), row);
    }

    // Balances come in RBR order, and a position in the list is not a row number once rows are
    // missing: with rows 1 and 3 left, index 1 holds row 3.
    QList<double> balances(int skladiste, int year = bookYear)
    {
        QList<double> found;
        QSqlQuery rows = db().exec(QStringLiteral("SELECT STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                                  "WHERE SKLADISTE = ? AND GODINA = ? ORDER BY RBR"),
            { skladiste, year });
        while (rows.next())
            found << rows.value(0).toDouble();
        return found;
    }

    test::TempCompany company;
};

TEST_F(TradeBook, AnEmptyBookStartsAtRowOneWithNothingInStock)
{
    EXPECT_EQ(stock::NoviRbrKnjigeVeleprodaje(db(), 1, bookYear), 1);
    EXPECT_EQ(stock::StanjeKnjigeVeleprodaje(db(), 1, bookYear), 0);
    EXPECT_EQ(stock::NoviRbrKnjigeMaloprodaje(db(), 1, bookYear), 1);
    EXPECT_EQ(stock::StanjeKnjigeMaloprodaje(db(), 1, bookYear), 0);
}

TEST_F(TradeBook, RowsRunTheStockValuePerWarehouseAndYear)
{
    EXPECT_EQ(append(1, 150, 0), 1);
    EXPECT_EQ(append(1, 0, 40), 2);
    EXPECT_EQ(append(2, 70, 0), 1) << "another warehouse has a book of its own";
    EXPECT_EQ(append(1, 5, 0, bookYear + 1), 1) << "a new year starts again from 1";
    // The second balance is 150 - 40 = 110. The 70 of warehouse 2 and the 5 of the next year must
    // not appear here.
    EXPECT_EQ(balances(1), (QList<double>{ 150, 110 }));
    EXPECT_EQ(stock::StanjeKnjigeVeleprodaje(db(), 1, bookYear), 110);
    EXPECT_EQ(stock::NoviRbrKnjigeVeleprodaje(db(), 1, bookYear), 3);
    // A new year does not take over the closing balance: it stands at 5, not at 110 + 5.
    EXPECT_EQ(stock::StanjeKnjigeVeleprodaje(db(), 1, bookYear + 1), 5);
}

TEST_F(TradeBook, RecomputingAfterARowWasRemovedKeepsTheGapsAndSumsWhatIsLeft)
{
    append(1, 100, 0);
    append(1, 50, 0);
    append(1, 0, 30);
    append(2, 999, 0);
    // The balances were 100, 150 and 120. Deleting row 2 in plain SQL leaves row 3 at a stale 120
    // until the recomputation makes it 100 - 30 = 70.
    db().exec(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND RBR = 2"));
    stock::PreracunajKnjiguVeleprodaje(db(), 1, bookYear);
    EXPECT_EQ(balances(1), (QList<double>{ 100, 70 }));
    EXPECT_EQ(balances(2), (QList<double>{ 999 }));
    EXPECT_EQ(stock::NoviRbrKnjigeVeleprodaje(db(), 1, bookYear), 4) << "a removed number is not given again";
}

TEST_F(TradeBook, AddingToARowCarriesTheDifferenceIntoEveryLaterBalance)
{
    append(1, 100, 0);
    append(1, 0, 30);
    append(1, 20, 0);
    // Adds 15 to the incoming amount of row 1 and 0 to the outgoing one. The balances 100, 70 and
    // 90 each rise by 15.
    stock::addToWholesaleRow(db(), 1, bookYear, 1, 15, 0);
    EXPECT_EQ(balances(1), (QList<double>{ 115, 85, 105 }));
    // The stored amount is checked too, because a call that only shifted the balances would pass
    // the comparison above and be undone by the next recomputation.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NABAVA_VRIJEDNOST FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                         "WHERE SKLADISTE = 1 AND RBR = 1"))
                  .toDouble(),
        115);
}

TEST_F(TradeBook, AReceivingNoteCountsTheSellingValueOfItsArticlesOnly)
{
    // This opening row puts the receiving note at row 2 and shows that its balance builds on what
    // was there: 10 + 150 = 160.
    append(1, 10, 0);
    const QVariantMap line{ { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), bookYear },
        { QStringLiteral("BROJ_PRIMKE"), 4 }, { QStringLiteral("Multiuser_sifra"), 7 } };
    // Each item starts as a copy of the shared line. Inserting Multiuser_sifra again replaces the
    // 7 from that copy, which lets one item belong to another user while the note number stays the
    // same.
    auto item = [&](const char *tip, int sifra, double vrijednost, int multiuser = 7) {
        QVariantMap row = line;
        row.insert(QStringLiteral("TIP_STAVKE"), QString::fromLatin1(tip));
        row.insert(QStringLiteral("SIFRA"), sifra);
        row.insert(QStringLiteral("VRIJEDNOST"), vrijednost);
        row.insert(QStringLiteral("Multiuser_sifra"), multiuser);
        test::insertRow(db(), QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"), row);
    };
    item("ART", 1, 100);
    item("ART", 2, 50);
    // This item is left out for its type and the next one for its user, 8 instead of 7. Only 100 +
    // 50 = 150 may reach the book, and their large values would show at once in the sum.
    item("AMB", 3, 999);
    item("ART", 4, 1000, 8);
    const int rbr = stock::KnjiziPrimkuUKnjiguVeleprodaje(db(), 1, bookYear, 4, QDate(bookYear, 5, 2), QString(), 7);
    EXPECT_EQ(rbr, 2);
    QSqlQuery row = db().exec(QStringLiteral("SELECT TIP_DOKUMENTA, BROJ_DOKUMENTA, DATUM, OPIS, NABAVA_VRIJEDNOST, "
                                             "PRODAJA_VRIJEDNOST, STANJE_ROBE FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                             "WHERE SKLADISTE = 1 AND GODINA = ? AND RBR = 2"),
        { bookYear });
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), QStringLiteral("PRIMKA"));
    EXPECT_EQ(row.value(1).toInt(), 4);
    EXPECT_EQ(db::dateFromIso(row.value(2)), QDate(bookYear, 5, 2));
    EXPECT_EQ(row.value(3).toString(), QStringLiteral("PRIMKA 4 ")) << "an empty supplier keeps the blank";
    EXPECT_EQ(row.value(4).toDouble(), 150);
    EXPECT_EQ(row.value(5).toDouble(), 0);
    EXPECT_EQ(row.value(6).toDouble(), 160);
}

// An article item without a value fails the row instead of leaving it
// short; packaging without one does not count anyway.
TEST_F(TradeBook, AReceivingNoteItemWithoutAValueFailsTheRow)
{
    append(1, 10, 0);
    // Takes the value as a QVariant, so that a null one of type double can be written as SQL NULL,
    // which is different from a value of 0.
    auto item = [&](const char *tip, int sifra, const QVariant &vrijednost) {
        test::insertRow(db(), QStringLiteral("STAVKE_PRIMKE_PRIVREMENO"),
            { { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), bookYear },
                { QStringLiteral("BROJ_PRIMKE"), 4 }, { QStringLiteral("Multiuser_sifra"), 7 },
                { QStringLiteral("TIP_STAVKE"), QString::fromLatin1(tip) }, { QStringLiteral("SIFRA"), sifra },
                { QStringLiteral("VRIJEDNOST"), vrijednost } });
    };
    item("ART", 1, 100);
    item("AMB", 3, QVariant(QMetaType::fromType<double>()));
    EXPECT_NO_THROW(stock::KnjiziPrimkuUKnjiguVeleprodaje(db(), 1, bookYear, 4, QDate(bookYear, 5, 2), QString(), 7));
    // Removes the row that the successful call wrote. Only the opening row is left, so the count
    // of 1 at the end proves that the failing call left nothing in the book.
    db().exec(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE RBR = 2"));

    item("ART", 2, QVariant(QMetaType::fromType<double>()));
    // A try block is used because both the step and the message are compared. The message must
    // name article 2, the one without a value, and not article 1 or the packaging.
    try {
        stock::KnjiziPrimkuUKnjiguVeleprodaje(db(), 1, bookYear, 4, QDate(bookYear, 5, 2), QString(), 7);
        FAIL() << "the row was written without the item's value";
    } catch (const core::PostingError &e) {
        EXPECT_EQ(e.step(), QStringLiteral("Greška kod knjiženja u trgovačku knjigu veleprodaje"));
        EXPECT_EQ(e.message(), QStringLiteral("Stavka primke s artiklom šifre 2 nema vrijednosti."));
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM TRGOVACKA_KNJIGA_VELEPRODAJE")).toInt(), 1);
}

// Recomputed from the first row a posting changed, the book holds to the
// cent what the whole recomputation makes of it: after a row early in the
// year went, the first row went, a cancellation's counter-row came after
// every row, a row dated before the others came last, and rows merged into
// a later one. Each change leaves the later balances wrong until then.
TEST_F(TradeBook, RecomputingFromTheFirstChangedRowAgreesWithTheWholeBook)
{
    // The row numbers go into the SQL as text because one placeholder binds one value, not a list
    // such as "8, 9".
    const auto removeRows = [this](const QString &rbrs) {
        db().exec(
            QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = 1 AND RBR IN (%1)").arg(rbrs));
    };
    const struct
    {
        const char *name;
        // The number returned must not be higher than the lowest row touched, since the
        // recomputation starts there and leaves earlier rows as they are.
        std::function<int()> change; // returns the first RBR it changed
    } cases[] = {
        { "a deletion early in the year",
            [&] {
                removeRows(QStringLiteral("3"));
                return 3;
            } },
        { "the first row deleted",
            [&] {
                removeRows(QStringLiteral("1"));
                return 1;
            } },
        { "a cancellation",
            [&] {
                // With 30 rows in the book this is 31. The cancelled document, RASHOD 5, exists
                // because the loop below gives document number i to row i.
                const int rbr = stock::NoviRbrKnjigeVeleprodaje(db(), 1, bookYear);
                EXPECT_TRUE(stock::upisiProtuRedKnjige(db(), 1, bookYear, QStringLiteral("RASHOD"), 5, rbr,
                    QStringLiteral("STORNO RASHODA"), QStringLiteral("Storno "), QDate(bookYear, 12, 1)));
                return rbr;
            } },
        { "an insertion dated before existing rows",
            [&] {
                const int rbr = stock::NoviRbrKnjigeVeleprodaje(db(), 1, bookYear);
                // The row is dated before the appended ones, which carry 1 March, yet its number
                // is the last. Balances follow RBR and not the date, so its planted 0 must become
                // the balance of row 30 plus 17.01 - 0.3 = 16.71.
                test::insertRow(db(), QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"),
                    { { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), bookYear },
                        { QStringLiteral("RBR"), rbr }, { QStringLiteral("DATUM"), QStringLiteral("2024-01-01") },
                        { QStringLiteral("NABAVA_VRIJEDNOST"), 17.01 }, { QStringLiteral("PRODAJA_VRIJEDNOST"), 0.3 },
                        { QStringLiteral("STANJE_ROBE"), 0 } });
                return rbr;
            } },
        { "rows merged into a later one",
            [&] {
                removeRows(QStringLiteral("8, 9"));
                // Rows 8, 9 and 10 together moved the balance by 1234.32 - 987.74 + 1234.26 =
                // 1480.84. Row 10 alone now moves it by 4321.09 - 1.00 = 4320.09, so the closing
                // balance rises by 2839.25.
                db().exec(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET NABAVA_VRIJEDNOST = 4321.09 "
                                         "WHERE SKLADISTE = 1 AND RBR = 10"));
                // Row 8 no longer exists, so the recomputation must also accept a starting number
                // without a row and go on from row 7 to row 10.
                return 8;
            } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The book is emptied for each case, so that numbering starts from 1 again and the row
        // numbers written into the cases hit the intended rows.
        db().exec(QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE"));
        for (int i = 1; i <= 30; ++i) {
            // Every third row takes goods out: row 1 has 1234.63 in and 0.10 out, row 3 has 0 in
            // and 987.68 out. Most such fractions have no exact binary form, so small errors can
            // build up over the 30 rows.
            const int rbr = append(1, i % 3 ? 1234.56 + i * 0.07 : 0, i % 3 ? 0.1 * i : 987.65 + i * 0.01);
            // Appended rows share document number 1. Giving each its own number leaves one row
            // that matches the cancelled document.
            db().exec(QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET BROJ_DOKUMENTA = ? "
                                     "WHERE SKLADISTE = 1 AND GODINA = ? AND RBR = ?"),
                { i, bookYear, rbr });
        }
        append(2, 999, 0);
        const QList<double> before = balances(1);
        const int from = c.change();
        stock::PreracunajKnjiguVeleprodaje(db(), 1, bookYear, from);
        // This copy must be taken before the next call, because the whole recomputation writes
        // over the same rows.
        QList<double> fromPoint = balances(1);
        stock::PreracunajKnjiguVeleprodaje(db(), 1, bookYear);
        QList<double> whole = balances(1);
        // Sums started at different rows can differ in their last binary digits, so both lists are
        // rounded to two decimals before they are compared for equality.
        for (QList<double> *list : { &fromPoint, &whole })
            for (double &balance : *list)
                balance = core::round2(balance);
        EXPECT_EQ(fromPoint, whole);
        // Guards the comparison above: a change that moved nothing would let both recomputations
        // agree without proving anything.
        EXPECT_NE(whole.last(), core::round2(before.last())) << "the change moved the closing balance";
        EXPECT_EQ(balances(2), (QList<double> { 999 })) << "another warehouse's book stays";
    }
}

// The reads of the book's rows in a recomputation from near the end of a
// large year, on a company with planner statistics. Each step that reads
// the book bounds it by RBR: SQLite's SEARCH with "RBR", a server's index
// condition on rbr; a server's whole read is named too.
std::string unboundedBookReads(db::Database &db, const stock::BookStatement &s)
{
    const bool server = db.onServer();
    // EXPLAIN in either form only plans the statement and does not run it, so the balances are
    // still untouched when this function returns.
    QSqlQuery plan
        = db.exec(QStringLiteral("EXPLAIN ") + (server ? QString() : QStringLiteral("QUERY PLAN ")) + s.sql, s.values);
    QStringList steps;
    // SQLite gives the description of a step in its fourth column, a server in its only one.
    // Trimming removes the indentation of the server's plan, which the startsWith tests below
    // depend on.
    while (plan.next())
        steps << plan.value(server ? 0 : 3).toString().trimmed();
    QStringList unbounded;
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString &step = steps[i];
        if (!server) {
            // SQLite may name the table by its alias, so both the table name and p are matched. A
            // new alias in the statement has to be added here, or its reads would go unnoticed. A
            // SEARCH bounded only by SKLADISTE and GODINA still counts as unbounded.
            static const QRegularExpression read(QStringLiteral("^(SCAN|SEARCH) (TRGOVACKA_KNJIGA_VELEPRODAJE|p)\\b"));
            if (read.match(step).hasMatch() && !step.contains(QStringLiteral("RBR")))
                unbounded << step;
            continue;
        }
        // Steps that do not scan the book are passed over. A Bitmap Heap step is passed over too,
        // because it gets its rows from an index step below it, and the condition to look for
        // stands there. Names are in lower case because the server folds unquoted names.
        if (!step.contains(QStringLiteral("Scan "))
            || !step.contains(QStringLiteral(" on trgovacka_knjiga_veleprodaje"))
            || step.contains(QStringLiteral("Bitmap Heap")))
            continue;
        bool bounded = false;
        // The details of a step follow it up to the next line that starts with an arrow. Stopping
        // there keeps the index condition of another step from being credited to this one.
        for (qsizetype j = i + 1; j < steps.size() && !steps[j].startsWith(QStringLiteral("->")); ++j)
            bounded = bounded
                || (steps[j].startsWith(QStringLiteral("Index Cond")) && steps[j].contains(QStringLiteral("rbr")));
        if (!bounded)
            unbounded << step;
    }
    // The whole plan is added only when something was found, so an empty result still means
    // success and a failed test shows the steps around the fault.
    if (!unbounded.isEmpty())
        unbounded << u'\n' + steps.join(u'\n');
    return unbounded.join(QStringLiteral("; ")).toStdString();
}

TEST_F(TradeBook, ARecomputationFromARowWalksTheKeyFromThere)
{
    // Writes 5000 rows in one statement: numbers 1 to 4000 for warehouse 1, and 4001 to 5000 as
    // rows 1 to 1000 of warehouse 2. Each row moves the balance by 10 - 3 = 7, but all balances
    // are stored as 0.
    db().exec(
        QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                       "INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                       "BROJ_DOKUMENTA, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, STANJE_ROBE) "
                       "SELECT CASE WHEN i > 4000 THEN 2 ELSE 1 END, ?, CASE WHEN i > 4000 THEN i - 4000 ELSE i END, "
                       "'RACUN', i, 10, 3, 0 FROM n"),
        { bookYear });
    // The statistics must be refreshed after the rows are in, since the planner chooses between an
    // index and a full read by the sizes it has on record.
    db::refreshPlannerStatistics(db());
    EXPECT_EQ(unboundedBookReads(db(), stock::preracunKnjigeVeleprodaje(1, bookYear, 3990)), "");
    stock::PreracunajKnjiguVeleprodaje(db(), 1, bookYear, 3990);
    // Index 3989 is row 3990. Row 3989 still holds the stored 0, so the first recomputed balance
    // is 0 + 7.
    EXPECT_DOUBLE_EQ(balances(1).at(3989), 7) << "from a row before it of no balance";
    // Rows 3990 to 4000 are 11 rows, and 11 * 7 = 77. A recomputation of the whole book would give
    // 28000, so this also shows that earlier rows were not summed again.
    EXPECT_DOUBLE_EQ(balances(1).last(), 77);
}

// Rows written by hand into either book: the number of their own kind,
// the next RBR and the running value continued, the totals the value plus
// the tax; only the values without tax move the balance.
class DirectEntry : public TradeBook
{
protected:
    // The defaults stand for a row that was not found: number 0 and an empty type, which no entry
    // written here has.
    struct Row
    {
        int rbr = 0, broj = 0;
        QString tip;
        double nabavaUkupno = 0, prodajaUkupno = 0, stanje = 0;
    };

    static QString table(stock::TrgovackaKnjiga knjiga)
    {
        return knjiga == stock::TrgovackaKnjiga::Veleprodaja ? QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE")
                                                             : QStringLiteral("TRGOVACKA_KNJIGA_MALOPRODAJE");
    }

    // Reads the row in the year bookYear only. For the wholesale book a literal 0 takes the place
    // of NABAVA_UKUPNO to keep the columns in position, so nabavaUkupno says nothing about a
    // wholesale row.
    Row row(stock::TrgovackaKnjiga knjiga, int skladiste, int rbr)
    {
        const bool retail = knjiga == stock::TrgovackaKnjiga::Maloprodaja;
        QSqlQuery q = db().exec(QStringLiteral("SELECT RBR, BROJ_DOKUMENTA, TIP_DOKUMENTA, %1, PRODAJA_UKUPNO, "
                                               "STANJE_ROBE FROM %2 WHERE SKLADISTE = ? AND GODINA = ? AND RBR = ?")
                                    .arg(retail ? QStringLiteral("NABAVA_UKUPNO") : QStringLiteral("0"), table(knjiga)),
            { skladiste, bookYear, rbr });
        if (!q.next())
            return {};
        return { q.value(0).toInt(), q.value(1).toInt(), q.value(2).toString(), q.value(3).toDouble(),
            q.value(4).toDouble(), q.value(5).toDouble() };
    }

    // The year chooses the book and also dates the entry, so the two cannot disagree. The result
    // is the RBR of the new row, not the document number of the entry.
    int enter(stock::TrgovackaKnjiga knjiga, int skladiste, double in, double inTax, double out, double outTax,
        int year = bookYear)
    {
        stock::DirektanUpis upis;
        upis.datum = QDate(year, 4, 1);
        upis.opis = QStringLiteral("Ručno");
        upis.nabavaVrijednost = in;
        upis.nabavaPorez = inTax;
        upis.prodajaVrijednost = out;
        upis.prodajaPorez = outTax;
        return stock::UpisiDirektnoUKnjigu(db(), knjiga, skladiste, year, upis);
    }

    // Writes the row past the engine with whatever balance the caller gives, which is how a test
    // can plant a wrong one.
    void retailRow(int skladiste, int rbr, const char *tip, double in, double out, double stanje)
    {
        test::insertRow(db(), QStringLiteral("TRGOVACKA_KNJIGA_MALOPRODAJE"),
            { { QStringLiteral("SKLADISTE"), skladiste }, { QStringLiteral("GODINA"), bookYear },
                { QStringLiteral("RBR"), rbr }, { QStringLiteral("TIP_DOKUMENTA"), QString::fromUtf8(tip) },
                { QStringLiteral("BROJ_DOKUMENTA"), 1 }, { QStringLiteral("NABAVA_VRIJEDNOST"), in },
                { QStringLiteral("PRODAJA_VRIJEDNOST"), out }, { QStringLiteral("STANJE_ROBE"), stanje } });
    }
};

TEST_F(DirectEntry, ARetailEntryContinuesItsBookAndNumbersItsOwnKind)
{
    using enum stock::TrgovackaKnjiga;
    EXPECT_EQ(enter(Maloprodaja, 1, 100, 25, 30, 7.5), 1);
    const Row first = row(Maloprodaja, 1, 1);
    EXPECT_EQ(first.broj, 1);
    EXPECT_EQ(first.tip, QStringLiteral("DIREKTAN UPIS"));
    EXPECT_DOUBLE_EQ(first.nabavaUkupno, 125);
    EXPECT_DOUBLE_EQ(first.prodajaUkupno, 37.5);
    // The balance is 100 - 30 = 70. With the taxes in it, it would be 125 - 37.5 = 87.5.
    EXPECT_DOUBLE_EQ(first.stanje, 70) << "taxes do not move the balance";

    EXPECT_EQ(enter(Maloprodaja, 1, 0, 25, 0, 0), 2);
    EXPECT_DOUBLE_EQ(row(Maloprodaja, 1, 2).nabavaUkupno, 25);
    EXPECT_DOUBLE_EQ(row(Maloprodaja, 1, 2).stanje, 70) << "a purchase tax alone leaves the balance";
    EXPECT_EQ(enter(Maloprodaja, 1, -100, 0, 0, 0), 3);
    // The balance goes from 70 to 70 - 100 = -30 and is not held at zero.
    EXPECT_DOUBLE_EQ(row(Maloprodaja, 1, 3).stanje, -30) << "a negative amount moves it with its sign";
    EXPECT_EQ(row(Maloprodaja, 1, 3).broj, 3);
    EXPECT_EQ(enter(Maloprodaja, 1, 0, 0, 0.1, 0.2), 4);
    // Compared exactly on purpose: 0.1 + 0.2 added as doubles gives slightly more than 0.3, and
    // EXPECT_DOUBLE_EQ would let that pass.
    EXPECT_EQ(row(Maloprodaja, 1, 4).prodajaUkupno, 0.3) << "a total keeps the decimals of its amounts";

    EXPECT_EQ(enter(Maloprodaja, 2, 5, 0, 0, 0), 1) << "another warehouse";
    EXPECT_EQ(enter(Maloprodaja, 1, 5, 0, 0, 0, bookYear + 1), 1) << "another year";
    EXPECT_EQ(row(Maloprodaja, 2, 1).broj, 1);
    // Four entries were made in this warehouse and year, so the next is 5. The entries for
    // warehouse 2 and for the next year do not count.
    EXPECT_EQ(stock::NoviBrojDirektnogUpisaMaloprodaje(db(), 1, bookYear), 5);
    EXPECT_EQ(stock::NoviBrojDirektnogUpisaVeleprodaje(db(), 1, bookYear), 1) << "the other book counts apart";
}

TEST_F(DirectEntry, AWholesaleEntryFollowsThePostedRowsWithANumberOfItsOwn)
{
    using enum stock::TrgovackaKnjiga;
    append(1, 150, 0);
    append(1, 0, 40);
    // The posted rows leave 150 - 40 = 110, and the entry makes it 110 + 20 - 5 = 125. The
    // purchase tax of 99 is large so that a leak would show, as a balance of 224 or a purchase
    // value of 119.
    EXPECT_EQ(enter(Veleprodaja, 1, 20, 99, 5, 1.25), 3);
    const Row entered = row(Veleprodaja, 1, 3);
    EXPECT_EQ(entered.broj, 1) << "posted rows do not count";
    EXPECT_DOUBLE_EQ(entered.prodajaUkupno, 6.25);
    EXPECT_DOUBLE_EQ(entered.stanje, 125);
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT NABAVA_VRIJEDNOST FROM TRGOVACKA_KNJIGA_VELEPRODAJE "
                                                "WHERE SKLADISTE = 1 AND RBR = 3"))
                         .toDouble(),
        20);
    EXPECT_EQ(enter(Veleprodaja, 1, 1, 0, 0, 0), 4);
    // Row number and entry number run apart: this is row 4 of the book but only the second one
    // written by hand.
    EXPECT_EQ(row(Veleprodaja, 1, 4).broj, 2);
}

// Deleting a row written by hand recomputes the rest of its book, of
// whatever date; a posted document's row stays, with the book untouched.
TEST_F(DirectEntry, DeletingAnEntryRecomputesItsBookAndAPostedRowIsRefused)
{
    using enum stock::TrgovackaKnjiga;
    append(1, 100, 0);
    enter(Veleprodaja, 1, 50, 0, 0, 0);
    // This row is dated 1 March, before the entry of 1 April, but follows it by number. Deleting
    // the entry must still lower its balance, from 120 to 70.
    append(1, 0, 30);
    append(2, 999, 0);
    stock::ObrisiDirektanUpis(db(), Veleprodaja, 1, bookYear, 2);
    EXPECT_EQ(balances(1), (QList<double>{ 100, 70 }));
    EXPECT_EQ(balances(2), (QList<double>{ 999 }));
    EXPECT_NO_THROW(stock::ObrisiDirektanUpis(db(), Veleprodaja, 1, bookYear, 2)) << "a row gone is no error";

    try {
        stock::ObrisiDirektanUpis(db(), Veleprodaja, 1, bookYear, 1);
        FAIL() << "a posted document's row was deleted";
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Iz trgovačke knjige brišu se samo stavke direktnog upisa: "
                                              "stavka dokumenta RASHOD briše se s dokumentom."));
    }
    // The refusal must come before anything is written, so the balances are read again after the
    // error.
    EXPECT_EQ(balances(1), (QList<double>{ 100, 70 }));

    retailRow(1, 1, "DIREKTAN UPIS", 10, 0, 10);
    retailRow(1, 2, "DIREKTAN UPIS", 20, 0, 30);
    retailRow(1, 3, "DIREKTAN UPIS", 0, 5, 999); // a balance gone wrong is put right too
    // With the first row gone the sum starts from zero: row 2 becomes 20, and row 3 becomes 20 - 5
    // = 15 in place of the planted 999.
    stock::ObrisiDirektanUpis(db(), Maloprodaja, 1, bookYear, 1);
    EXPECT_DOUBLE_EQ(row(Maloprodaja, 1, 2).stanje, 20);
    EXPECT_DOUBLE_EQ(row(Maloprodaja, 1, 3).stanje, 15);
    EXPECT_EQ(balances(1), (QList<double>{ 100, 70 })) << "the wholesale book is another";
}

// The article card and the check against the lots: a receipt, a sale and a
// price change of one article, and then a lot that no document explains.
class StockCheck : public ::testing::Test
{
protected:
    // Builds figures that agree from every side. The documents leave 10 - 3 = 7 pieces, worth 7 *
    // 4 = 28 at purchase and 7 * 6 = 42 at the new selling price. The lot holds the same 7 pieces
    // at 4 and 6, and the book closes at 50 - 15 + 7 = 42. The tests below rely on these numbers,
    // so a change to one needs the others and the expected messages changed with it.
    void SetUp() override
    {
        db::Database &d = company.db();
        // RBR_TK ties a document to its row in the book. The receipt has 1, the sale 2 and the
        // price change 3, which must match the order in which the book rows are appended below.
        // Column names are spelled with a space or an underscore as the table has them.
        test::insertRow(d, QStringLiteral("PRIMKE"),
            { { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), bookYear },
                { QStringLiteral("BROJ PRIMKE"), 1 }, { QStringLiteral("RBR_TK"), 1 } });
        test::insertRow(d, QStringLiteral("STAVKE_PRIMKI"),
            { { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), bookYear },
                { QStringLiteral("BROJ_PRIMKE"), 1 }, { QStringLiteral("TIP_STAVKE"), QStringLiteral("ART") },
                { QStringLiteral("SIFRA"), 5 }, { QStringLiteral("KOLICINA"), 10 },
                { QStringLiteral("NABAVNA_CIJENA"), 4 }, { QStringLiteral("CIJENA"), 5 } });
        test::insertRow(d, QStringLiteral("RASHODI"),
            { { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), bookYear },
                { QStringLiteral("BROJ_RASHODA"), 1 }, { QStringLiteral("RBR_TK"), 2 } });
        test::insertRow(d, QStringLiteral("STAVKE_RASHODA"),
            { { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), bookYear },
                { QStringLiteral("BROJ_RASHODA"), 1 }, { QStringLiteral("SIFRA_ARTIKLA"), 5 },
                { QStringLiteral("BROJ_PRIMKE"), 0 }, { QStringLiteral("KOLICINA"), 3 },
                { QStringLiteral("NABAVNA_CIJENA"), 4 }, { QStringLiteral("CIJENA"), 5 } });
        test::insertRow(d, QStringLiteral("IZMJENE_CIJENA"),
            { { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), bookYear },
                { QStringLiteral("BROJ_IZMJENE_CIJENA"), 1 }, { QStringLiteral("RBR_TK"), 3 } });
        // The price change covers the 7 pieces left after the sale and is worth 7 * (6 - 5) = 7.
        test::insertRow(d, QStringLiteral("STAVKE_IZMJENA_CIJENA"),
            { { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), bookYear },
                { QStringLiteral("BROJ_IZMJENE_CIJENA"), 1 }, { QStringLiteral("BROJ_PRIMKE"), 0 },
                { QStringLiteral("ARTIKAL"), 5 }, { QStringLiteral("KOLICINA"), 7 },
                { QStringLiteral("STARA_CIJENA"), 5 }, { QStringLiteral("NOVA_CIJENA"), 6 } });
        // The book holds what the documents moved: 50 in, 15 out, 7 more.
        for (const auto &[tip, nabava, prodaja] : { std::tuple { "PRIMKA", 50.0, 0.0 },
                 std::tuple { "RASHOD", 0.0, 15.0 }, std::tuple { "IZMJENA CIJENA", 7.0, 0.0 } }) {
            stock::TradeBookRow row;
            row.skladiste = 1;
            row.godina = bookYear;
            row.tipDokumenta = QString::fromUtf8(tip);
            row.brojDokumenta = 1;
            row.nabavaVrijednost = nabava;
            row.prodajaVrijednost = prodaja;
            // The engine assigns the numbers 1, 2 and 3 and the balances 50, 35 and 42 in the
            // order of the loop, so reordering the list would break the link to RBR_TK.
            stock::appendWholesaleRow(d, row);
        }
        // 7 on hand at purchase 4 and the new selling price 6.
        test::insertRow(d, QStringLiteral("NABAVE"),
            { { QStringLiteral("SKLADISTE"), 1 }, { QStringLiteral("GODINA"), bookYear },
                { QStringLiteral("BROJ_PRIMKE"), 0 }, { QStringLiteral("SIFRA_ARTIKLA"), 5 },
                { QStringLiteral("KOLICINA"), 7 }, { QStringLiteral("NABAVNA CIJENA"), 4 },
                { QStringLiteral("VELEPRODAJNA CIJENA"), 6 } });
    }

    test::TempCompany company;
};

// A row written by hand and deleted moves no goods: the lots still match
// the cards, and the book's balance less the row still matches the lots.
TEST_F(StockCheck, PassesAfterARowIsWrittenIntoTheBookByHandAndDeleted)
{
    stock::DirektanUpis upis;
    upis.datum = QDate(bookYear, 4, 1);
    upis.nabavaVrijednost = 500;
    // The entry lifts the book to 42 + 500 = 542 while the lots stay at 42. The check passes only
    // if it takes the 500 off first.
    const int rbr
        = stock::UpisiDirektnoUKnjigu(company.db(), stock::TrgovackaKnjiga::Veleprodaja, 1, bookYear, upis);
    EXPECT_EQ(rbr, 4);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(company.db(), true));
    stock::ObrisiDirektanUpis(company.db(), stock::TrgovackaKnjiga::Veleprodaja, 1, bookYear, rbr);
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(company.db(), true));
}

TEST_F(StockCheck, TheCardListsEveryMovementInTheOrderOfTheBook)
{
    QSqlQuery card = company.db().exec(QStringLiteral("SELECT RBR, TIP_DOKUMENTA, \"KOLIČINA ULAZ\", "
                                                      "\"KOLIČINA IZLAZ\", \"VELEPRODAJNA VRIJEDNOST\" "
                                                      "FROM KARTICA_ARTIKLA WHERE SKLADISTE = 1 AND GODINA = ? "
                                                      "AND ARTIKAL = 5 ORDER BY RBR"),
        { bookYear });
    QStringList seen;
    while (card.next())
        seen << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(card.value(0).toInt())
                    .arg(card.value(1).toString())
                    .arg(card.value(2).toDouble())
                    .arg(card.value(3).toDouble())
                    .arg(card.value(4).toDouble());
    // The sale has a negative value, 3 * 5 = 15 going out. The price change shows no quantity in
    // or out, although its item names 7 pieces, and carries only its value of 7.
    EXPECT_EQ(seen, (QStringList{ QStringLiteral("1 PRIMKA 10 0 50"), QStringLiteral("2 RASHOD 0 3 -15"),
                        QStringLiteral("3 IZMJENA CIJENA 0 0 7") }));
}

TEST_F(StockCheck, PassesWhenTheLotsMatchTheCardsAndNamesTheValueThatDiffers)
{
    // The untouched data must pass first, otherwise a failure below could not be put down to the
    // change of its case.
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(company.db(), true));

    struct Case
    {
        const char *change;
        const char *message; // empty: the check passes
        // With false the check lets through the quantity of 8 that it reports with true, as the
        // second and fourth cases show.
        bool debugMode = true;
    };
    // A quantity of 8 puts the purchase value at 32 against 28 and the selling value at 48 against
    // 42, and the purchase value is the one reported. A price of 6.5 gives 7 * 6.5 = 45.50. A book
    // balance off by 0.009 is tolerated, one off by 2 is not.
    const Case cases[] = {
        { "UPDATE NABAVE SET \"NABAVNA CIJENA\" = 4.0005", "" }, // 0.0035 off: within the tolerance
        { "UPDATE NABAVE SET KOLICINA = 8",
            "S ovom promjenom pojavila bi se razlika stanja skladišta i kartica artikala u nabavnoj vrijednosti, "
            "skladište 1, godina 2024, artikal 5: zalihe 32,00, a kartice 28,00." },
        { "UPDATE NABAVE SET \"VELEPRODAJNA CIJENA\" = 6.5",
            "S ovom promjenom pojavila bi se razlika stanja skladišta i kartica artikala u prodajnoj vrijednosti, "
            "skladište 1, godina 2024, artikal 5: zalihe 45,50, a kartice 42,00." },
        { "UPDATE NABAVE SET KOLICINA = 8", "", false },
        { "UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET STANJE_ROBE = 42.009 WHERE RBR = 3", "" },
        { "UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET STANJE_ROBE = 40 WHERE RBR = 3",
            "S ovom promjenom pojavila bi se razlika stanja skladišta i trgovačke knjige veleprodaje: skladište 1, "
            "godina 2024, zalihe 42,00, a knjiga 40,00." },
    };
    for (const Case &c : cases) {
        // Nothing commits this transaction. Each case counts on its change being rolled back at
        // the end of the pass, so that the next one starts from the data of SetUp.
        db::Transaction undo(company.db());
        company.db().exec(QString::fromUtf8(c.change));
        const QString expected = QString::fromUtf8(c.message);
        try {
            stock::ProvjeriSkladisteIKartice(company.db(), c.debugMode);
            // Reaching this line is right only for a case with an empty message. A case that
            // should pass but throws fails in the handler, where its message is compared with the
            // empty one.
            EXPECT_TRUE(expected.isEmpty()) << c.change;
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.message(), expected) << c.change;
            EXPECT_EQ(e.step(), QStringLiteral("Greška kod provjere."));
        }
    }
}

// The check on a full year of two warehouses' books: each book is reached
// along its key, its last row and its rows written by hand, never read
// whole.
TEST_F(StockCheck, TheBookOfAFullYearIsReachedAlongItsKey)
{
    db::Database &d = company.db();
    // Numbers start at 4 because SetUp already wrote rows 1 to 3 for warehouse 1. The added rows
    // move nothing and repeat the balance of 42, so each still follows from the one before. The
    // first row of warehouse 2 has none before it and brings in the 42 itself.
    d.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) "
                          "INSERT INTO TRGOVACKA_KNJIGA_VELEPRODAJE (SKLADISTE, GODINA, RBR, TIP_DOKUMENTA, "
                          "BROJ_DOKUMENTA, NABAVA_VRIJEDNOST, PRODAJA_VRIJEDNOST, STANJE_ROBE) "
                          "SELECT CASE WHEN i > 4000 THEN 2 ELSE 1 END, ?, CASE WHEN i > 4000 THEN i - 4000 ELSE i END + 3, "
                          "'1RAČUN', i, CASE WHEN i = 4001 THEN 42 ELSE 0 END, 0, 42 FROM n"),
        { bookYear });
    db::refreshPlannerStatistics(d);
    // The statement comes from the engine instead of being repeated here, so the plan that is
    // checked follows any change to its SQL.
    const stock::BookStatement s = stock::zaliheIKnjiga();
    EXPECT_EQ(test::tableScans(d, s.sql, s.values, { QStringLiteral("TRGOVACKA_KNJIGA_VELEPRODAJE"),
                                                         QStringLiteral("K"), QStringLiteral("D"), QStringLiteral("C") }),
        "");
    EXPECT_NO_THROW(stock::ProvjeriSkladisteIKartice(d, true));
}

// Rows broken behind the program's back, each found and named, though the
// sums over everything still agree or the book's last balance still
// matches the lots.
TEST_F(StockCheck, EachBrokenRowIsFoundAndNamed)
{
    // In the first case article 5 loses a piece and article 6 gains one at the same prices, so the
    // totals stay at 28 and 42. In the others the last balance stays at 42 and only the step from
    // row to row gives the fault away: with the sale changed to 10, row 2 should hold 50 - 10 = 40
    // but has 35.
    const struct
    {
        const char *why;
        QStringList changes;
        const char *message;
    } cases[] = {
        { "two articles apart in opposite directions",
            { QStringLiteral("UPDATE NABAVE SET KOLICINA = 6 WHERE SIFRA_ARTIKLA = 5"),
                QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                               "\"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") VALUES (1, %1, 0, 6, 1, 4, 6)")
                    .arg(bookYear) },
            "S ovom promjenom pojavila bi se razlika stanja skladišta i kartica artikala u nabavnoj vrijednosti, "
            "skladište 1, godina 2024, artikal 5 Čokolada: zalihe 24,00, a kartice 28,00." },
        { "a middle row's amount changed",
            { QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET PRODAJA_VRIJEDNOST = 10 WHERE RBR = 2") },
            "S ovom promjenom pojavila bi se razlika u trgovačkoj knjizi veleprodaje: skladište 1, godina 2024, "
            "redni broj 2 (RASHOD 1) ima stanje robe 35,00, a prema prethodnom redu i svom iznosu 40,00." },
        { "a middle row's balance changed",
            { QStringLiteral("UPDATE TRGOVACKA_KNJIGA_VELEPRODAJE SET STANJE_ROBE = 30 WHERE RBR = 2") },
            "S ovom promjenom pojavila bi se razlika u trgovačkoj knjizi veleprodaje: skladište 1, godina 2024, "
            "redni broj 2 (RASHOD 1) ima stanje robe 30,00, a prema prethodnom redu i svom iznosu 35,00." },
        { "a middle row deleted",
            { QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE RBR = 2") },
            "S ovom promjenom pojavila bi se razlika u trgovačkoj knjizi veleprodaje: skladište 1, godina 2024, "
            "redni broj 3 (IZMJENA CIJENA 1) ima stanje robe 42,00, a prema prethodnom redu i svom iznosu 57,00." },
        { "the first row deleted",
            { QStringLiteral("DELETE FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE RBR = 1") },
            "S ovom promjenom pojavila bi se razlika u trgovačkoj knjizi veleprodaje: skladište 1, godina 2024, "
            "redni broj 2 (RASHOD 1) ima stanje robe 35,00, a prema prethodnom redu i svom iznosu -15,00." },
    };
    // The name appears in the message after the number of the article. Without this row only the
    // number is shown, as in the messages of the test before last.
    company.db().exec(QStringLiteral("INSERT INTO ARTIKLI (SIFRA, NAZIV) VALUES (5, 'Čokolada')"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        db::Transaction undo(company.db());
        for (const QString &change : c.changes)
            company.db().exec(change);
        try {
            stock::ProvjeriZaliheKarticeIKnjigu(company.db());
            // ADD_FAILURE records the failure and goes on, so the remaining cases still run. FAIL
            // would leave the test at the first one.
            ADD_FAILURE() << "passed";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
            EXPECT_EQ(e.step(), QStringLiteral("Greška kod provjere."));
        }
    }
}

} // namespace
