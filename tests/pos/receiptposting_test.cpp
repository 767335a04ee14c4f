/*
 * Posts a till's entered lines as a receipt and reads the tables back to check the header, trade
 * book row, lines and lots. A test sets up lots, enters lines, which already lowers the lots' free
 * quantity, and then calls post(), which returns the number the receipt got. That order matters,
 * because posting works from the temporary lines and the holds that entry left behind. The tests
 * share the fixture's till and database, so later steps within one test build on the numbers and
 * quantities of earlier ones. Failures are expected as a PostingError that leaves the stored rows
 * and lots unchanged.
 */
#include "core/postingerror.h"
#include "db/transaction.h"
#include "db/values.h"
#include "pos/lineentry.h"
#include "pos/receiptposting.h"
#include "support/receiptpostingfixture.h"
#include "support/refusedwrites.h"
#include "support/tillcompany.h"

#include <QSqlQuery>

#include <functional>

#include <gtest/gtest.h>

using namespace velto;

namespace {

using ReceiptPosting = test::ReceiptPostingTest;

// The parameter is the name of a stock method in UTF-8, copied into the fixture's metoda before
// goods are entered; the names are listed at the end of the file.
class ReceiptPostingByMethod : public ReceiptPosting, public ::testing::WithParamInterface<const char *>
{
};

// The same sale, 6 bread and 2 juice, runs under each method; what differs is which lots the goods
// leave and, under FIFO, the price of part of the bread.
TEST_P(ReceiptPostingByMethod, PostsHeaderTradeBookRowLinesAndLots)
{
    {
        metoda = QString::fromUtf8(GetParam());
        const bool fifo = metoda == QLatin1String("FIFO");
        // FIFO: the bread comes from two lots; the others keep one lot 0.
        if (fifo) {
            // Lot 1 cannot cover the 6 loaves, so entry has to go on into lot 2, which has another
            // price. This shows that each part is sold at its own lot's price.
            lot(1, till.kruh, 3, 10);
            lot(2, till.kruh, 5, 11);
            lot(1, till.sok, 4, 20);
        } else {
            lot(0, till.kruh, 8, 10);
            lot(0, till.sok, 4, 20);
        }
        enter(till.kruh, 6);
        enter(till.sok, 2);
        // Copied before posting, since posting empties the till; its size is later the expected
        // number of posted lines, however many lines the lots split the bread into.
        const QList<test::StoredLine> entered = till.lines();
        const auto [vrijednost, porez] = articleSales();
        // FIFO gives 30 + 33 + 40 = 103, a single lot gives 60 + 40 = 100. The packaging line is
        // not part of this sum.
        EXPECT_DOUBLE_EQ(vrijednost, fifo ? 3 * 10 + 3 * 11 + 2 * 20 : 6 * 10 + 2 * 20);
        const int sokLot = fifo ? 1 : 0;
        // Read between entry and posting: 2 of the 4 are already held, so free quantity is 2 while
        // the quantity is still 4. Posting must not lower the free part a second time.
        const Lot sokHeld = lotOf(sokLot, till.sok);

        EXPECT_EQ(post(posting()), 1);

        QSqlQuery h = till.db().exec(
            QStringLiteral("SELECT SKIDA, NAKNADNO_SKIDANJE, PLACENO, DATUM, \"SIFRA PARTNERA\", \"UVJET PRODAJE\", "
                           "\"ISPORUKA NAZIV\", \"DATUM ISPORUKE\", \"NACIN ISPORUKE\", OTPREMNICA, \"ROK PLACANJA\", "
                           "\"DOSPIJECE RACUNA\", \"NACIN PLACANJA\", \"POZIV NA BROJ\", IZMJENA_CIJENA, RBR_TK, KORISNIK "
                           "FROM RACUNI WHERE SKLADISTE = ? AND IRA = 1 AND GODINA = ? AND \"BROJ RACUNA\" = 1"),
            { test::shop, test::tillYear });
        ASSERT_TRUE(h.next());
        EXPECT_EQ(h.value(0).toInt(), db::Yes);
        EXPECT_EQ(h.value(1).toInt(), db::No);
        EXPECT_EQ(h.value(2).toInt(), db::Yes);
        EXPECT_EQ(h.value(3).toString(), QStringLiteral("2026-12-17"));
        EXPECT_EQ(h.value(4).toInt(), test::retailCustomer);
        EXPECT_EQ(h.value(5).toInt(), test::retailTerms);
        EXPECT_EQ(h.value(6).toString(), QStringLiteral("Kupac u maloprodaji"));
        EXPECT_EQ(h.value(7).toString(), QStringLiteral("2026-12-17"));
        EXPECT_EQ(h.value(8).toString(), QStringLiteral("osobno"));
        // The delivery note takes the receipt's own number, as does the payment reference further
        // down.
        EXPECT_EQ(h.value(9).toString(), QStringLiteral("1"));
        // Zero days to pay, so the due date checked next is the receipt's own date.
        EXPECT_EQ(h.value(10).toInt(), 0);
        EXPECT_EQ(h.value(11).toString(), QStringLiteral("2026-12-17"));
        EXPECT_EQ(h.value(12).toString(), QStringLiteral("gotovinom"));
        EXPECT_EQ(h.value(13).toString(), QStringLiteral("1"));
        EXPECT_EQ(h.value(14).toInt(), 0);
        // Links the header to its trade book row, whose RBR is checked to be the same 1 below.
        EXPECT_EQ(h.value(15).toInt(), 1);
        EXPECT_EQ(h.value(16).toString(), QStringLiteral("blagajnik"));

        QSqlQuery t = till.db().exec(QStringLiteral("SELECT RBR, TIP_DOKUMENTA, BROJ_DOKUMENTA, OPIS, NABAVA_VRIJEDNOST, "
                                                    "PRODAJA_VRIJEDNOST, PRODAJA_POREZ, PRODAJA_UKUPNO, STANJE_ROBE "
                                                    "FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE SKLADISTE = ? AND GODINA = ?"),
            { test::shop, test::tillYear });
        ASSERT_TRUE(t.next());
        EXPECT_EQ(t.value(0).toInt(), 1);
        EXPECT_EQ(t.value(1).toString(), QStringLiteral("1RAČUN"));
        EXPECT_EQ(t.value(2).toInt(), 1);
        EXPECT_EQ(t.value(3).toString(), QStringLiteral("RAČUN 1 Maloprodaja"));
        EXPECT_DOUBLE_EQ(t.value(4).toDouble(), 0);
        EXPECT_DOUBLE_EQ(t.value(5).toDouble(), vrijednost);
        EXPECT_DOUBLE_EQ(t.value(6).toDouble(), porez);
        EXPECT_DOUBLE_EQ(t.value(7).toDouble(), vrijednost + porez);
        // The lots were set up without a row in this book, so the balance starts from nothing and
        // the sale alone takes it below zero, to -103 under FIFO and -100 otherwise.
        EXPECT_DOUBLE_EQ(t.value(8).toDouble(), -vrijednost);
        // One receipt makes one row, even when its goods come from several lots.
        EXPECT_FALSE(t.next());

        // Every line, packaging too, moved under the number; none is left.
        EXPECT_EQ(count("STAVKE_RACUNA", QStringLiteral("SKLADISTE = ? AND BROJ_RACUNA = 1"), { test::shop }),
            entered.size());
        EXPECT_EQ(count("STAVKE_RACUNA", QStringLiteral("TIP_STAVKE = 'AMB'")), 1);
        EXPECT_DOUBLE_EQ(till.db()
                             .scalar(QStringLiteral("SELECT SUM(VRIJEDNOST_) FROM STAVKE_RACUNA WHERE TIP_STAVKE = 'ART'"))
                             .toDouble(),
            vrijednost);
        EXPECT_TRUE(till.lines().isEmpty());

        // The lots lost what was sold; their free quantity, lowered when
        // the lines were entered, stays where it was and now equals it.
        if (fifo) {
            // The first lot gives all its 3 loaves and the second the remaining 3 of its 5, which
            // leaves 2.
            EXPECT_DOUBLE_EQ(lotOf(1, till.kruh).kolicina, 0);
            EXPECT_DOUBLE_EQ(lotOf(1, till.kruh).slobodno, 0);
            EXPECT_DOUBLE_EQ(lotOf(2, till.kruh).kolicina, 2);
            EXPECT_DOUBLE_EQ(lotOf(2, till.kruh).slobodno, 2);
        } else {
            EXPECT_DOUBLE_EQ(lotOf(0, till.kruh).kolicina, 2);
            EXPECT_DOUBLE_EQ(lotOf(0, till.kruh).slobodno, 2);
        }
        EXPECT_DOUBLE_EQ(lotOf(sokLot, till.sok).kolicina, 2);
        EXPECT_DOUBLE_EQ(lotOf(sokLot, till.sok).slobodno, sokHeld.slobodno);
        EXPECT_DOUBLE_EQ(sokHeld.slobodno, 2);
    }
}


// A service line with its employee, as the service dialog leaves them.
void addService(db::Database &db, int multiuser, int broj)
{
    // Written straight into the temporary table under the till's multiuser key, so that posting
    // picks it up with the entered goods. The lot number is 0 because a service leaves no lot, and
    // 30 plus 7.5 tax makes 37.5.
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                           "SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, POREZ_IZNOS, UKUPNO_, OPIS, RBR_STAVKE, "
                           "Multiuser_sifra) VALUES (?, 1, ?, ?, 'USL', 7, 0, 1, 30, 30, 7.5, 37.5, 'Šišanje', 9, ?)"),
        { test::shop, test::tillYear, broj, multiuser });
    // Repeats the service line's warehouse, book, year, number, type, code and lot; these tie the
    // employee to the line, and must stay equal to the values above.
    db.exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DJELATNICI_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                           "TIP_STAVKE, SIFRA, BROJ_PRIMKE, DJELATNIK, Multiuser_sifra) VALUES (?, 1, ?, ?, 'USL', 7, 0, 4, ?)"),
        { test::shop, test::tillYear, broj, multiuser });
}

// Three ways a typed number is replaced: it is taken in the retail series, it is taken under terms
// with their own series, or it is below 1.
TEST_F(ReceiptPosting, ATakenNumberGivesWayToTheNextOfTheTermsAndTheEmployeesFollowTheirService)
{
    lot(1, till.kruh, 10, 10);
    enter(till.kruh, 1);
    EXPECT_EQ(post(posting()), 1);

    // Typed as 1 again: another till posted 1 meanwhile.
    enter(till.kruh, 2);
    addService(till.db(), till.multiuser, 1);
    EXPECT_EQ(post(posting()), 2);
    EXPECT_EQ(till.db().scalar(QStringLiteral("SELECT OTPREMNICA FROM RACUNI WHERE \"BROJ RACUNA\" = 2")).toString(),
        QStringLiteral("2"));
    // The bread and the service, both moved from the typed number 1 to 2.
    EXPECT_EQ(count("STAVKE_RACUNA", QStringLiteral("BROJ_RACUNA = 2")), 2);
    EXPECT_EQ(count("STAVKE_RACUNA_DJELATNICI", QStringLiteral("BROJ_RACUNA = 2 AND SIFRA = 7 AND DJELATNIK = 4")), 1);
    EXPECT_EQ(count("STAVKE_RACUNA_DJELATNICI_PRIVREMENO"), 0);
    // 10 less the 1 of the first receipt and the 2 of this one.
    EXPECT_DOUBLE_EQ(lotOf(1, till.kruh).kolicina, 7);

    // Terms 2, numbered from 500, for a customer with 15 days: paid by
    // transfer, due later; the taken number gives way to the terms' series.
    till.db().exec(QStringLiteral("UPDATE UVJETI_PRODAJE SET SAMOSTALNA_NUMERACIJA = -1, POCETNI_BR_RACUNA = 500 "
                                  "WHERE SIFRA = ?"),
        { test::wholesaleTerms });
    const int kupac = till.customer("Obrt Horvat", QVariant());
    till.db().exec(QStringLiteral("UPDATE PARTNERI SET ODGODA = 15 WHERE SIFRA = ?"), { kupac });
    enter(till.kruh, 1, 0, 2);
    // Number 2 is already posted, so the typed number cannot stand, and the replacement comes from
    // the start of the terms' series, not from 3.
    pos::ReceiptPosting p = posting(2);
    p.kupac = kupac;
    p.uvjetProdaje = test::wholesaleTerms;
    const int broj = post(p);
    EXPECT_EQ(broj, 500);
    QSqlQuery h = till.db().exec(QStringLiteral("SELECT \"ROK PLACANJA\", \"DOSPIJECE RACUNA\", \"NACIN PLACANJA\", "
                                                "PLACENO, \"ISPORUKA NAZIV\", RBR_TK FROM RACUNI WHERE \"BROJ RACUNA\" = ?"),
        { broj });
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), 15);
    // 15 days after 17 December 2026.
    EXPECT_EQ(h.value(1).toString(), QStringLiteral("2027-01-01"));
    EXPECT_EQ(h.value(2).toString(), QStringLiteral("virmanom"));
    EXPECT_EQ(h.value(3).toInt(), db::Yes);
    EXPECT_EQ(h.value(4).toString(), QStringLiteral("Obrt Horvat"));
    // The trade book counts its rows across both series: this is the third posting, although the
    // receipt is number 500.
    EXPECT_EQ(h.value(5).toInt(), 3);

    // A number below 1 names no receipt either: the next retail one.
    enter(till.kruh, 1, 0, 0);
    // Receipt 500 belongs to the other terms' series and does not push the retail one forward:
    // after 1 and 2 comes 3, not 501.
    EXPECT_EQ(post(posting(0)), 3);
}

TEST_F(ReceiptPosting, DeferredDeductionAndABookThatTakesNothingLeaveTheLots)
{
    struct Case
    {
        // The first two flags are the settings, the last two what the header must then say. A
        // deferred receipt has SKIDA off although its book does take stock.
        const char *name;
        bool naknadno;
        bool knjigaSkida;
        int skida, naknadnoFlag;
    };
    // The book's setting changes before a receipt waits on it: a recount
    // of the lots reads the book as it is now.
    const Case cases[] = {
        { "book takes nothing", false, false, db::No, db::No },
        { "deferred", true, true, db::No, db::Yes },
    };
    // The shop sells its own lots, as the till here does: the lines hold
    // the lot their warehouse's row names.
    till.db().exec(QStringLiteral("UPDATE SKLADISTA SET SKLADISTE_ZALIHA = 0 WHERE SIFRA = ?"), { test::shop });
    lot(1, till.kruh, 10, 10);
    int broj = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, so the second one turns deduction back on after the first turned
        // it off.
        till.db().exec(QStringLiteral("UPDATE KNJIGE_IRA SET SKIDA = ? WHERE SIFRA = 1"), { db::yesNo(c.knjigaSkida) });
        // A discount needs no price change when no goods leave the stock now.
        enter(till.kruh, 2, 10, broj);
        pos::ReceiptPosting p = posting(broj);
        p.naknadnoSkidanje = c.naknadno;
        EXPECT_EQ(post(p), broj);
        QSqlQuery h = till.db().exec(
            QStringLiteral("SELECT SKIDA, NAKNADNO_SKIDANJE FROM RACUNI WHERE \"BROJ RACUNA\" = ?"), { broj });
        ASSERT_TRUE(h.next());
        EXPECT_EQ(h.value(0).toInt(), c.skida);
        EXPECT_EQ(h.value(1).toInt(), c.naknadnoFlag);
        ++broj;
    }
    // The deferred receipt's goods stay held until the day's deduction;
    // the book that takes nothing gives its hold back.
    EXPECT_DOUBLE_EQ(lotOf(1, till.kruh).kolicina, 10);
    // The first case holds 2 and gives them back, the second holds 2 and keeps them: 10 - 2 = 8,
    // while the quantity stays 10 in both.
    EXPECT_DOUBLE_EQ(lotOf(1, till.kruh).slobodno, 8);
    // Both lines keep the number of the lot they were entered from, even though nothing was taken
    // off it.
    EXPECT_EQ(count("STAVKE_RACUNA", QStringLiteral("BROJ_PRIMKE = 1")), 2);
}

TEST_F(ReceiptPosting, SummedRetailReceiptsGoToTheDetailedTablesWithoutTradeBookRowOrEmployees)
{
    lot(1, till.kruh, 10, 10);
    enter(till.kruh, 2);
    // Gives the till an employee row, so the checks below can show that a summed receipt drops it
    // from the temporary table without storing it.
    addService(till.db(), till.multiuser, 1);
    pos::ReceiptPosting p = posting();
    p.sumiranje = true;
    p.naknadnoSkidanje = true;
    EXPECT_EQ(post(p), 1);
    EXPECT_EQ(count("RACUNI_DETALJNO", QStringLiteral("\"BROJ RACUNA\" = 1 AND SKIDA = 0 AND RBR_TK = 0")), 1);
    EXPECT_EQ(count("STAVKE_RACUNA_DETALJNO", QStringLiteral("BROJ_RACUNA = 1")), 2);
    EXPECT_EQ(count("RACUNI"), 0);
    EXPECT_EQ(count("STAVKE_RACUNA"), 0);
    EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), 0);
    EXPECT_EQ(count("STAVKE_RACUNA_DJELATNICI"), 0);
    EXPECT_EQ(count("STAVKE_RACUNA_DJELATNICI_PRIVREMENO"), 0);
    // The detailed series is the one tested: 1 is taken there now.
    enter(till.kruh, 1);
    // RACUNI is still empty, so a search there would give 1 again.
    EXPECT_EQ(post(p), 2);
}

// A posting that fails anywhere leaves the company as it was and the till
// with its lines, their holds on the lots included.
TEST_F(ReceiptPosting, AFailureAtAnyStepLeavesNothingBehind)
{
    struct Case
    {
        // The event and table name the write that is refused; the step is the text the error must
        // carry. Lots, lines, employees and the clearing of the till share one step.
        const char *event;
        const char *table;
        const char *step;
    };
    const Case cases[] = {
        { "INSERT", "TRGOVACKA_KNJIGA_VELEPRODAJE", "Greška kod knjiženja u trgovačku knjigu veleprodaje" },
        { "INSERT", "RACUNI", "Greška kod knjiženja zaglavlja računa" },
        { "UPDATE", "NABAVE", "Greška kod knjiženja stavki računa" },
        { "INSERT", "STAVKE_RACUNA", "Greška kod knjiženja stavki računa" },
        { "INSERT", "STAVKE_RACUNA_DJELATNICI", "Greška kod knjiženja stavki računa" },
        { "DELETE", "STAVKE_RACUNA_PRIVREMENO", "Greška kod knjiženja stavki računa" },
    };
    lot(1, till.kruh, 3, 10);
    lot(2, till.kruh, 5, 10);
    // Takes 3 from each lot, so a failed posting has two lots to restore, and 2 of the second
    // remain free.
    enter(till.kruh, 6);
    addService(till.db(), till.multiuser, 1);
    const QList<test::StoredLine> entered = till.lines();
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.event) + " " + c.table);
        {
            // The inner block ends the object's life before the checks, so one case's refusal does
            // not reach into the next.
            test::RefusedWrites refused(till.db(), QString::fromLatin1(c.event), QString::fromLatin1(c.table),
                QStringLiteral("1 = 1"), QStringLiteral("Zapis je zaključan."));
            try {
                // The lines are not entered again between cases; each round relies on the previous
                // failure having left them in the till.
                post(posting());
                ADD_FAILURE() << "posted";
            } catch (const core::PostingError &e) {
                EXPECT_EQ(e.step(), QString::fromUtf8(c.step));
                // Looks for the database's refusal inside the message, which may hold more text
                // around it; the shortfalls below compare the whole message.
                EXPECT_TRUE(e.message().contains(QStringLiteral("Zapis je zaključan."))) << e.message().toStdString();
            }
        }
        EXPECT_EQ(count("RACUNI"), 0);
        EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), 0);
        EXPECT_EQ(count("STAVKE_RACUNA"), 0);
        EXPECT_EQ(count("STAVKE_RACUNA_DJELATNICI"), 0);
        EXPECT_EQ(count("STAVKE_RACUNA_DJELATNICI_PRIVREMENO"), 1);
        EXPECT_EQ(till.lines().size(), entered.size());
        EXPECT_DOUBLE_EQ(lotOf(1, till.kruh).kolicina, 3);
        EXPECT_DOUBLE_EQ(lotOf(2, till.kruh).kolicina, 5);
        // Still 5 - 3 = 2: the hold made at entry survives the failure.
        EXPECT_DOUBLE_EQ(lotOf(2, till.kruh).slobodno, 2);
    }

    // The lots as the posting finds them: one cancelled, one short.
    struct Shortfall
    {
        const char *sql;
        const char *message;
    };
    // The order matters, as the changes add up: the second case deletes the lot the first one
    // shortened. That lot is short by 0.0000001, which is too much to be taken as rounding.
    const Shortfall shortfalls[] = {
        { "UPDATE NABAVE SET KOLICINA = 2.9999999 WHERE BROJ_PRIMKE = 2", "Nedovoljna količina artikla Kruh" },
        { "DELETE FROM NABAVE WHERE BROJ_PRIMKE = 2", "Napravljen je storno primke po kojoj je ušao artikal Kruh" },
    };
    for (const Shortfall &c : shortfalls) {
        SCOPED_TRACE(c.message);
        till.db().exec(QString::fromLatin1(c.sql));
        try {
            post(posting());
            ADD_FAILURE() << "posted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), QStringLiteral("Greška kod knjiženja stavki računa"));
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        EXPECT_EQ(count("RACUNI"), 0);
        // This lot could have given its 3 loaves, yet it keeps them when the other lot fails.
        EXPECT_DOUBLE_EQ(lotOf(1, till.kruh).kolicina, 3);
        EXPECT_EQ(till.lines().size(), entered.size());
    }
}

// Counterpart of the short lot above: here 0.00000000001 is missing, which vanishes at ten
// decimals, so the posting goes through.
TEST_F(ReceiptPosting, ALotLeftWithLessThanTenDecimalsOfShortfallEndsAtZero)
{
    lot(1, till.kruh, 3, 10);
    enter(till.kruh, 3);
    // Changed after entry, so the line already holds the full 3.
    till.db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 2.99999999999 WHERE BROJ_PRIMKE = 1"));
    EXPECT_EQ(post(posting()), 1);
    // Compared with exact zero, so a remainder of about -0.00000000001 left in the lot would fail.
    EXPECT_EQ(lotOf(1, till.kruh).kolicina, 0.0);
}

INSTANTIATE_TEST_SUITE_P(StockMethods, ReceiptPostingByMethod,
    ::testing::Values("FIFO", "Prosječna cijena", "Zadnja cijena"));

} // namespace
