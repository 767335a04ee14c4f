/*
 * Posts receipts through the till's own posting and checks the control tape, the text that writes
 * a day's receipts out again. One test compares the tape with a golden text, others check which
 * receipts belong to a day and how a service's discount is shown. The last two guard its cost: the
 * number of statements must not grow with the receipts, and the day's queries must not scan whole
 * tables. Receipts are numbered by the fixture's counter, which has to keep step with the numbers
 * the posting gives.
 */
#include "goldentext.h"
#include "pos/controltape.h"
#include "pos/servicelines.h"
#include "support/queryplans.h"
#include "support/receiptpostingfixture.h"

#include <QSqlDriver>

#include <sqlite3.h>

#include <functional>

using namespace velto;

namespace {

// A shop's day at the till, written out again as the control tape.
class ControlTape : public test::ReceiptPostingTest
{
protected:
    // The company and shop details are fixed here because they can appear in the text compared
    // with the golden file; a change to them may need a change there. The two lots of 100 are
    // large enough for every sale below.
    void SetUp() override
    {
        till.db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Trgovina Šipak d.o.o.', ADRESA = 'Ilica 12', "
                                      "MJESTO = '10000 Zagreb', OIB = '12345678903', \"MB/JMBG\" = '0123456', "
                                      "TELEFON = '01/234-5678', OZNAKA_NA_RACUNU = 'R-1'"));
        till.db().exec(QStringLiteral("UPDATE SKLADISTA SET ADRESA = 'Ilica 1' WHERE SIFRA = ?"), { test::shop });
        settings.sifraSkladista = test::shop;
        settings.codePage = 1250;
        settings.lineFeedNumber = 1;
        settings.dodatniTekst = QStringLiteral("Hvala!");
        settings.podnozje = QStringLiteral("Velto");
        lot(1, till.sok, 100, 2.00);
        lot(2, till.kruh, 100, 1.00);
    }

    // Enters one line, posts it and adds the payment row by hand, as the tape reads payments from
    // a table of their own. A summed receipt has its payment in NAPLATA_DETALJNO, an ordinary one
    // in NAPLATA. The amount is stored as given and not worked out from the quantity.
    int sell(int artikal, double kolicina, const char *tip, double iznos, bool sumiranje = false)
    {
        const int broj = ++m_next;
        enter(artikal, kolicina, 0, broj);
        pos::ReceiptPosting p = posting(broj);
        p.sumiranje = sumiranje;
        // Both kinds of receipt share one run of numbers from 1, so the counter must match. If it
        // did not, the payment below would go to another receipt.
        EXPECT_EQ(post(p), broj);
        till.db().exec(QStringLiteral("INSERT INTO %1 (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Iznos) "
                                      "VALUES (?, 1, ?, ?, ?, ?)")
                           .arg(sumiranje ? QLatin1String("NAPLATA_DETALJNO") : QLatin1String("NAPLATA")),
            { test::shop, test::tillYear, broj, QString::fromUtf8(tip), iznos });
        return broj;
    }

    // A receipt header that some condition keeps off the tape of the till's day.
    void header(int broj, int skladiste, int ira, int godina, const char *datum, int uvjet)
    {
        till.db().exec(
            QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, "
                           "\"SIFRA PARTNERA\", \"UVJET PRODAJE\", KORISNIK) VALUES (?, ?, ?, ?, ?, ?, ?, 'x')"),
            { skladiste, ira, godina, broj, QString::fromLatin1(datum), test::retailCustomer, uvjet });
    }

    // The settings are read at each call, so a test can change one of them and write the same day
    // out again.
    pos::ControlTape tape(const QDate &dan, bool sumirani = false, int godina = test::tillYear)
    {
        return pos::tekstKontrolneTrake(till.db(), { dan, sumirani, godina }, settings);
    }

    pos::PosReceiptSettings settings;
    int m_next = 0;
};

// Three receipts of the day, one of them cancelled since (the tape shows
// what was printed), in the order of their numbers whoever posted them;
// receipts of another warehouse, book, year, day or sales terms stay off.
TEST_F(ControlTape, ADayOfThreeReceiptsReadsAsTheGoldenText)
{
    const int first = sell(till.kruh, 2, "gotovina", 2.00);
    const int second = sell(till.sok, 1, "kartica", 3.00);
    sell(till.kruh, 1, "žiro račun", 1.00);
    till.db().exec(
        QStringLiteral("UPDATE RACUNI SET STORNO = -1, DATUM_STORNA = '2026-12-17' WHERE \"BROJ RACUNA\" = ?"),
        { second });
    // Gives the receipts different users, so that an order by user would no longer pass for the
    // order by number.
    till.db().exec(QStringLiteral("UPDATE RACUNI SET KORISNIK = 'druga' WHERE \"BROJ RACUNA\" = ?"), { first });
    // Each of these headers differs from the tape's day in a single condition, so one that is no
    // longer checked puts exactly its own header on the tape. The first three can reuse number 1
    // because their warehouse, book or year differs; the other three share all of those with the
    // real receipts and need free numbers.
    header(1, test::store, 1, test::tillYear, "2026-12-17", test::retailTerms);
    header(1, test::shop, 2, test::tillYear, "2026-12-17", test::retailTerms);
    header(1, test::shop, 1, test::tillYear - 1, "2026-12-17", test::retailTerms);
    header(90, test::shop, 1, test::tillYear, "2026-12-16", test::retailTerms);
    header(91, test::shop, 1, test::tillYear, "2026-12-18", test::retailTerms);
    header(92, test::shop, 1, test::tillYear, "2026-12-17", test::wholesaleTerms);

    const pos::ControlTape t = tape(test::tillDate);
    EXPECT_EQ(t.receipts, 3);
    // Joined into one string, so that a failure shows the two texts whole.
    EXPECT_EQ(t.lines.join(u'\n').toStdString(), test::goldenText("control-tape.txt").join(u'\n').toStdString());
}

TEST_F(ControlTape, WhichReceiptsTheDayHolds)
{
    // The first sale becomes receipt 1 in the ordinary tables and the second receipt 2 in the
    // detailed ones. Each tape must hold its own receipt only, not both.
    sell(till.kruh, 1, "gotovina", 1.00);
    sell(till.kruh, 2, "gotovina", 2.00, true);
    const struct
    {
        const char *name;
        QDate dan;
        bool sumirani;
        int godina;
        const char *numbers; // the receipts on the tape
    } cases[] = {
        { "ordinary tables", test::tillDate, false, test::tillYear, "1" },
        { "summed: the detailed tables", test::tillDate, true, test::tillYear, "2" },
        { "a day without receipts", test::tillDate.addDays(-1), false, test::tillYear, "" },
        { "another year being posted", test::tillDate, false, test::tillYear + 1, "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const pos::ControlTape t = tape(c.dan, c.sumirani, c.godina);
        QStringList numbers;
        for (const QString &line : t.lines)
            if (line.startsWith(QStringLiteral("RAČUN br.:")))
                numbers << line.mid(10).section(u' ', 0, 0);
        EXPECT_EQ(numbers.join(u',').toStdString(), c.numbers);
        EXPECT_EQ(t.receipts, numbers.size());
        // A day without receipts gives no lines at all, not even a heading.
        EXPECT_EQ(t.lines.isEmpty(), numbers.isEmpty());
    }
}

// The tape's print writes every service with its discount, "0%" too; on
// screen it reads as the receipt did.
TEST_F(ControlTape, OnlyThePrintedTapeShowsAServiceWithoutDiscount)
{
    const int usluga = int(till.db().insert(
        QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, CIJENA, GRUPA_P) VALUES ('Dostava', 'kom', 4, ?)"),
        { test::pdv }));
    // No discount is set on the line, which is the case where the printed tape and the screen
    // differ.
    pos::ServiceLine line;
    line.usluga = usluga;
    line.kolicina = 1;
    {
        db::Transaction transaction(till.db());
        pos::UpisiUslugu(till.db(), receipt(1), line);
        transaction.commit();
    }
    ASSERT_EQ(post(posting(1)), 1);
    // The same posted receipt is written out twice with only the setting changed, so the
    // difference can come from nothing else.
    for (const bool printer : { false, true }) {
        SCOPED_TRACE(printer);
        settings.popustUslugeUvijek = printer;
        const QStringList lines = tape(test::tillDate).lines;
        // The whole line is compared: 11 characters of text, 27 spaces and "0%" make 40. On screen
        // the line must end with the name, without padding.
        const QString first = printer ? QStringLiteral("1   Dostava") + QString(15 + 12, u' ') + QStringLiteral("0%")
                                      : QStringLiteral("1   Dostava");
        EXPECT_TRUE(lines.contains(first)) << lines.join(u'\n').toStdString();
    }
}

// The statements a company file's connection runs while the work runs.
int statementsRun(db::Database &db, const std::function<void()> &work)
{
    // For SQLite, Qt's driver handle holds a sqlite3 pointer. The cast is valid for such a
    // connection alone, which is why the caller skips when the tests run on a server.
    auto *connection = *static_cast<sqlite3 *const *>(db.connection().driver()->handle().constData());
    int count = 0;
    // Captures nothing, as SQLite takes a plain C function; the counter reaches it through the
    // context pointer. It is called when a statement starts running, so one prepared once and run
    // ten times counts ten.
    const auto counted = [](unsigned, void *context, void *, void *) {
        ++*static_cast<int *>(context);
        return 0;
    };
    sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, counted, &count);
    work();
    // Tracing is switched off before returning, because the callback writes to a local variable
    // that ends with this function.
    sqlite3_trace_v2(connection, 0, nullptr, nullptr);
    return count;
}

// A shop's day holds hundreds of receipts: the tape reads them all with the
// same few statements, not each receipt's rows apart (the articles, one
// with its packaging, read once each).
TEST_F(ControlTape, ADayReadsInTheSameStatementsWhateverItsReceipts)
{
    if (test::onTestServer())
        GTEST_SKIP() << "counted by the file's own connection";
    // Both articles are sold before the first count, so the receipts added later bring no new
    // article to read.
    sell(till.kruh, 2, "gotovina", 2.00);
    sell(till.sok, 1, "kartica", 3.00);
    const auto statementsOfTheDay = [&] {
        return statementsRun(till.db(), [&] { tape(test::tillDate); });
    };
    // Counted with two receipts on the tape, as the base for the comparison with six.
    const int one = statementsOfTheDay();
    for (int more = 0; more < 4; ++more)
        sell(more % 2 ? till.kruh : till.sok, 1, more % 2 ? "gotovina" : "kartica", 1.00);
    // Makes sure the tape really grew to 2 + 4 receipts; otherwise equal counts would prove
    // nothing.
    ASSERT_EQ(tape(test::tillDate).receipts, 6);
    EXPECT_EQ(statementsOfTheDay(), one);
}

TEST(ControlTapePlans, TheDaysReceiptsAreFoundOnTheirDateIndex)
{
    if (test::onTestServer())
        GTEST_SKIP() << "the plans of SQLite's query planner";
    test::TempCompany company;
    for (const bool sumirani : { false, true }) {
        SCOPED_TRACE(sumirani);
        // The ordinary and the summed day are both tried, since they read different tables. The
        // queries for headers, lines and payments all take the same bound values, so one list
        // serves the three.
        const pos::PosReceipts day = pos::racuniDana({ QDate(2026, 12, 17), sumirani, 2026 }, 1);
        for (const QString &sql :
            { pos::upitZaglavljaPosRacuna(day), pos::upitStavkiPosRacuna(day), pos::upitNaplatePosRacuna(day) })
            EXPECT_EQ(test::fullScans(company.db(), sql, day.values), "") << sql.toStdString();
    }
}

} // namespace
