/*
 * Checks what posting a till receipt does with the articles that a service on it consumes: they
 * leave stock through a specifikacija tied to the receipt, or the whole posting fails and the
 * receipt stays at the till. Lines are entered first, then a posting is built and run in one
 * transaction, and the tables are read back. Three tests call the posting directly under the
 * average price and share a service with its lots. The last presses F12 in a till window and reads
 * the messages shown.
 */
#include "core/postingerror.h"
#include "db/values.h"
#include "pos/receiptposting.h"
#include "pos/servicelines.h"
#include "support/receiptpostingfixture.h"
#include "support/refusedwrites.h"
#include "support/tillcompany.h"
#include "tillfixture.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// A shop under the average price whose washes use 1.5 bottles of juice
// each (a stand-in for any article a service consumes).
class ReceiptServiceSpec : public test::ReceiptPostingTest
{
protected:
    static constexpr int secondCode = 77; // the instance's MultiuserSifraProizvodnje

    // The method is set before anything is entered, because enter() and posting() both copy metoda
    // at the moment they are called. The fixture's default is FIFO, under which a specifikacija
    // for a service is refused.
    ReceiptServiceSpec()
    {
        metoda = QStringLiteral("Prosječna cijena");
        pranje = int(till.db().insert(
            QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, CIJENA, GRUPA_P) VALUES ('Pranje', 'kom', 30, ?)"),
            { test::pdv }));
        // Links the wash to the juice at 1.5 per unit of service, so two washes need 2 × 1.5 = 3
        // bottles.
        till.db().exec(QStringLiteral("INSERT INTO USLUGE_SPECIFIKACIJA_ARTIKALA (USLUGA, ARTIKAL, KOLICINA) "
                                      "VALUES (?, ?, 1.5)"),
            { pranje, till.sok });
        // Both lots carry receiving note number 0. The fixture's lot() derives the purchase price
        // as 0.6 of the selling price: bread 6 against 10, juice 12 against 20.
        lot(0, till.kruh, 10, 10);
        lot(0, till.sok, 10, 20);
    }

    // Adds the service line to the same receipt number 1 that enter() writes to by default, so
    // articles and services end up on one receipt.
    void enterService(int usluga, double kolicina)
    {
        pos::UpisiUslugu(till.db(), receipt(), { usluga, kolicina, 0, {} });
    }

    // Hides the fixture's posting(int), so tests of this class get the multiuser code without
    // asking for it. Another receipt number has to be set on the result.
    pos::ReceiptPosting posting()
    {
        pos::ReceiptPosting p = ReceiptPostingTest::posting();
        p.multiuserProizvodnje = secondCode;
        return p;
    }

    // How far the lots stand from the article cards, in purchase and in
    // selling value: the lots of these tests came in without a note, so a
    // posting must leave the gap as it found it.
    std::pair<double, double> cardGap()
    {
        // COALESCE turns the sum of an empty result into 0, so the differences stay numbers.
        QSqlQuery q = till.db().exec(QStringLiteral("SELECT COALESCE(SUM(NabaveNIznos), 0) - COALESCE(SUM(KarticaNIznos), 0), "
                                                    "COALESCE(SUM(NabaveIznos), 0) - COALESCE(SUM(KarticaIznos), 0) "
                                                    "FROM \"3Provjera\""));
        q.next();
        return { q.value(0).toDouble(), q.value(1).toDouble() };
    }

    int pranje = 0;
};

// Posts one bread and two washes, then follows the juice through the specifikacija's header, its
// line, the trade book and the lot.
TEST_F(ReceiptServiceSpec, TheArticlesOfAServiceLeaveStockWithTheReceipt)
{
    enter(till.kruh, 1);
    enterService(pranje, 2);
    pos::ReceiptPosting p = posting();
    // The lines were entered under receipt 1. Posting as 3 shows that the specifikacija refers to
    // the number given to the posting.
    p.brojRacuna = 3;
    // Read before the posting, since the test compares the gap before and after instead of
    // expecting zero.
    const auto gap = cardGap();
    ASSERT_EQ(post(p), 3);
    // The articles' cards lost what the lots lost.
    EXPECT_NEAR(cardGap().first, gap.first, 0.004);
    EXPECT_NEAR(cardGap().second, gap.second, 0.004);

    QSqlQuery h = till.db().exec(QStringLiteral("SELECT SKLADISTE, GODINA, BROJ_SPECIFIKACIJE, DATUM, IRA, "
                                                "GODINA_RACUNA, BROJ_RACUNA, RBR_TK FROM SPECIFIKACIJE"));
    ASSERT_TRUE(h.next());
    EXPECT_EQ(h.value(0).toInt(), test::shop);
    EXPECT_EQ(h.value(1).toInt(), test::tillYear);
    EXPECT_EQ(h.value(2).toInt(), 1);
    EXPECT_EQ(db::dateFromIso(h.value(3)), test::tillDate);
    EXPECT_EQ(h.value(4).toInt(), 1);
    EXPECT_EQ(h.value(5).toInt(), test::tillYear);
    EXPECT_EQ(h.value(6).toInt(), 3);
    // The receipt's own row comes first.
    EXPECT_EQ(h.value(7).toInt(), 2);
    EXPECT_FALSE(h.next());

    // One line is expected, for the juice: 2 × 1.5 = 3 bottles from note 0, worth 3 × 20 = 60 at
    // the selling price. The bread was sold directly and must not appear here.
    QSqlQuery l = till.db().exec(QStringLiteral("SELECT SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA, VRIJEDNOST "
                                                "FROM STAVKE_SPECIFIKACIJA"));
    ASSERT_TRUE(l.next());
    EXPECT_EQ(l.value(0).toInt(), till.sok);
    EXPECT_EQ(l.value(1).toInt(), 0);
    EXPECT_DOUBLE_EQ(l.value(2).toDouble(), 3);
    EXPECT_DOUBLE_EQ(l.value(3).toDouble(), 60);
    EXPECT_FALSE(l.next());

    EXPECT_EQ(till.db()
                  .scalar(QStringLiteral("SELECT OPIS FROM TRGOVACKA_KNJIGA_VELEPRODAJE WHERE RBR = 2"))
                  .toString(),
        QStringLiteral("SPECIFIKACIJA 1 veza na račun 3"));
    // Juice falls from 10 to 7 through the service and bread from 10 to 9 through its own line.
    EXPECT_DOUBLE_EQ(lotOf(0, till.sok).kolicina, 7);
    EXPECT_DOUBLE_EQ(lotOf(0, till.kruh).kolicina, 9);
    // The specifikacija's lines pass through a temporary table, which must be empty again after a
    // successful posting.
    EXPECT_EQ(count("STAVKE_SPECIFIKACIJA_PRIVREMENO"), 0);
    // The service itself stays on the posted receipt as a USL line; its articles are recorded
    // apart from it.
    EXPECT_EQ(count("STAVKE_RACUNA", QStringLiteral("TIP_STAVKE = 'USL'")), 1);
}

// A summed receipt lies in the detailed tables: it gets no specifikacija,
// and the service's articles stay on stock.
TEST_F(ReceiptServiceSpec, ASummedReceiptGetsNone)
{
    enterService(pranje, 2);
    pos::ReceiptPosting p = posting();
    p.sumiranje = true;
    p.naknadnoSkidanje = true;
    ASSERT_EQ(post(p), 1);
    EXPECT_EQ(count("RACUNI_DETALJNO"), 1);
    EXPECT_EQ(count("SPECIFIKACIJE"), 0);
    // Two washes would have taken 3 bottles, so an untouched 10 shows that nothing was deducted.
    EXPECT_DOUBLE_EQ(lotOf(0, till.sok).kolicina, 10);
}

// A refusal of the specifikacija, or a write it cannot make, leaves the
// receipt unposted and the till with its lines.
TEST_F(ReceiptServiceSpec, AFailedSpecifikacijaLeavesTheReceiptUnposted)
{
    enter(till.kruh, 1);
    enterService(pranje, 2);
    const QList<test::StoredLine> entered = till.lines();
    // Shared by both loops below. It expects both lots at 10, so a case that changes a lot must
    // restore it before calling this.
    const auto unposted = [&] {
        EXPECT_EQ(count("RACUNI"), 0);
        EXPECT_EQ(count("STAVKE_RACUNA"), 0);
        EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), 0);
        EXPECT_EQ(count("SPECIFIKACIJE"), 0);
        EXPECT_EQ(count("STAVKE_SPECIFIKACIJA"), 0);
        EXPECT_EQ(count("STAVKE_SPECIFIKACIJA_PRIVREMENO"), 0);
        EXPECT_EQ(till.lines().size(), entered.size());
        EXPECT_DOUBLE_EQ(lotOf(0, till.kruh).kolicina, 10);
        EXPECT_DOUBLE_EQ(lotOf(0, till.sok).kolicina, 10);
    };
    const QString step = QStringLiteral("Greška kod upisa stavki specifikacije artikala vezanih na uslugu");

    const struct
    {
        const char *name;
        const char *metoda;
        // Juice on the lot before the attempt. The washes need 3, so 2.9 falls just short, while
        // 10 leaves the FIFO method as the reason for the refusal.
        double naLotu;
        const char *message;
    } refusals[] = {
        { "FIFO", "FIFO", 10,
            "Automatske specifikacije vezane na usluge nisu podržane ako se skladište vodi po FIFO metodi." },
        { "too little", "Prosječna cijena", 2.9, "Nedovoljna količina artikla Sok" },
    };
    for (const auto &c : refusals) {
        SCOPED_TRACE(c.name);
        till.db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = ? WHERE SIFRA_ARTIKLA = ?"), { c.naLotu, till.sok });
        pos::ReceiptPosting p = posting();
        // The method is changed on the posting alone; the lines were already entered under the
        // average price.
        p.skladisnaMetoda = QString::fromUtf8(c.metoda);
        try {
            post(p);
            ADD_FAILURE() << "posted";
        } catch (const core::PostingError &e) {
            EXPECT_EQ(e.step(), step);
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
        // Compared with the case's own quantity before the lot is put back to 10, as the reset
        // would hide a partial deduction.
        EXPECT_DOUBLE_EQ(lotOf(0, till.sok).kolicina, c.naLotu);
        till.db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 10 WHERE SIFRA_ARTIKLA = ?"), { till.sok });
        unposted();
    }

    // Each row refuses one write of the specifikacija. The conditions on the trade book and NABAVE
    // let the receipt's own book row and the bread's deduction through, so the failure falls in
    // the specifikacija's step.
    const struct
    {
        const char *event;
        const char *table;
        QString condition;
    } writes[] = {
        { "INSERT", "STAVKE_SPECIFIKACIJA_PRIVREMENO", QStringLiteral("1 = 1") },
        { "INSERT", "TRGOVACKA_KNJIGA_VELEPRODAJE", QStringLiteral("NEW.TIP_DOKUMENTA = 'SPECIFIKACIJA'") },
        { "INSERT", "SPECIFIKACIJE", QStringLiteral("1 = 1") },
        { "UPDATE", "NABAVE", QStringLiteral("NEW.SIFRA_ARTIKLA = %1").arg(till.sok) },
        { "INSERT", "STAVKE_SPECIFIKACIJA", QStringLiteral("1 = 1") },
        { "DELETE", "STAVKE_SPECIFIKACIJA_PRIVREMENO", QStringLiteral("1 = 1") },
    };
    for (const auto &c : writes) {
        SCOPED_TRACE(std::string(c.event) + " " + c.table);
        {
            // The inner block ends the life of the refusal before unposted() runs and before the
            // next case sets up its own.
            test::RefusedWrites refused(till.db(), QString::fromLatin1(c.event), QString::fromLatin1(c.table),
                c.condition, QStringLiteral("Zapis je zaključan."));
            try {
                post(posting());
                ADD_FAILURE() << "posted";
            } catch (const core::PostingError &e) {
                EXPECT_EQ(e.step(), step);
                // The refusal's text is searched for within the message, so wording around it does
                // not matter.
                EXPECT_TRUE(e.message().contains(QStringLiteral("Zapis je zaključan."))) << e.message().toStdString();
            }
        }
        unposted();
    }
}

// F12 at a till whose receipt holds a service that uses an article, with
// the stock kept by "FIFO": the cashier reads why, and the receipt stays.
class TillServiceSpec : public test::TillFixture
{
};

TEST_F(TillServiceSpec, F12TellsTheRefusalAndKeepsTheReceipt)
{
    const int sampon = article(QStringLiteral("Šampon"), QStringLiteral("S-1"), QStringLiteral("3850009"));
    lot(sampon, 1, 10, 8);
    const int pranje = int(db().insert(QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, CIJENA) VALUES ('Pranje', 'kom', 30)")));
    db().exec(QStringLiteral("INSERT INTO USLUGE_SPECIFIKACIJA_ARTIKALA (USLUGA, ARTIKAL, KOLICINA) VALUES (?, ?, 1)"),
        { pranje, sampon });
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    // Written to the receipt the open window is holding, so that F12 finds the line.
    pos::UpisiUslugu(db(), till->receipt(), { pranje, 1, 0, {} });

    const QStringList told = messagesOf([] { press(Qt::Key_F12); });
    // The cashier gets two messages in this order: the specific reason, then the general notice of
    // a failed transaction.
    ASSERT_EQ(told.size(), 2);
    EXPECT_EQ(told[0], QStringLiteral("Automatske specifikacije vezane na usluge nisu podržane ako se skladište vodi po "
                                      "FIFO metodi."));
    EXPECT_EQ(told[1], db::failedTransactionMessage);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI")).toInt(), 0);
    // The service line still waits in the temporary table and the number box still shows 1, so the
    // same receipt remains open at the till.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM STAVKE_RACUNA_PRIVREMENO")).toInt(), 1);
    EXPECT_EQ(till->numberEdit->text(), QStringLiteral("1"));
}

} // namespace
