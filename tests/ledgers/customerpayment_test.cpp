/*
 * Checks recording customer payments, closing invoices with them and entering opening balances,
 * against a temporary company database. Some tests call the ledger functions directly and compare
 * refusal messages and rows in UPLATE, NAPLATA and the receipts book; others drive the payment
 * dialogs by keyboard and then read the same tables. One fixture prepares the company, customer
 * and program state, and two derived fixtures add a dialog that must go before that state is
 * reset. Within a test the order of payments matters, since each one changes what the next may
 * still collect.
 */
#include "books/kpientrywindow.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/boundcombo.h"
#include "ledgers/customerclosingpaymentdialog.h"
#include "ledgers/customerpaymentdialog.h"
#include "ledgers/customerpaymentfields.h"
#include "ledgers/customerpayments.h"
#include "ledgers/invoicepayments.h"
#include "ledgers/outgoinginvoicepaymentdialog.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

namespace velto::ledgers {
namespace {

constexpr int skladiste = 2;
constexpr int godina = 2026;
// The pattern's dot comes out as a decimal comma in the expected messages, so 23.84 still open
// reads 23,84.
const QString format = QStringLiteral("#,##0.00");

// googletest builds a new fixture object for every test, so each test gets its own company, and
// invoice numbers and row counts start afresh.
class CustomerPayment : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program state is shared by the whole process, so it is put back to its defaults
        // before the test's values go in and again in TearDown; otherwise a year or a path set by
        // one test would reach the next.
        state() = ProgramState {};
        state().PutanjaBaze = company.location();
        state().SifraSkladista = skladiste;
        state().GodinaKnjizenja = godina;
        state().FormatBrojeva = format;
        kupac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, Kupac) VALUES ('Kupac d.o.o.', -1)")));
        // The key of the card type is looked up by name rather than assumed. It serves both as
        // input for card payments and as the value expected in the stored rows.
        visa = db().scalar(QStringLiteral("SELECT SIFRA FROM TIPOVI_KARTICA WHERE NAZIV = 'Visa'")).toInt();
    }

    void TearDown() override { state() = ProgramState {}; }

    db::Database &db() { return company.db(); }

    // Switches the firm to the kind whose collected payments belong in the receipts book. Tests
    // call it after any step that must still run under the mark the company starts with.
    void r2() { db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OZNAKA_NA_RACUNU = 'R-2'")); }

    // A posted invoice of one line of this base and total.
    KljucRacuna invoice(int broj, double osnovica, double ukupno, int uvjet = 2)
    {
        // The key is warehouse, book 1, year and number, so numbers must differ within one test. A
        // test that needs another book or a cancelled invoice changes the row by SQL afterwards.
        return test::postedInvoice(db(), { skladiste, 1, godina, broj }, kupac, osnovica, ukupno, uvjet);
    }

    // Date and document are fixed at 20 April and "izvod 3", and later checks of stored rows and
    // book descriptions rely on both. The kind defaults to cash without a card type.
    static UplataKupca uplata(double iznos, const QString &tip = QStringLiteral("gotovina"), QVariant tipKartice = {})
    {
        return { tip, QDate(godina, 4, 20), QStringLiteral("izvod 3"), iznos, tipKartice };
    }

    int count(const char *table) { return test::rowCount(db(), table); }

    // The refusal's message, or empty when the payment was recorded.
    QString pay(const KljucRacuna &racun, const UplataKupca &u)
    {
        // The book entry that NaplatiRacun may return is dropped here, so tests that look at it
        // call the function directly. An empty result means that nothing was thrown.
        try {
            NaplatiRacun(db(), racun, godina, u, format, porukeNaplateRacuna);
            return {};
        } catch (const Error &e) {
            return e.message();
        }
    }

    test::TempCompany company;
    int kupac = 0;
    int visa = 0;
};

TEST_F(CustomerPayment, CollectionsMayNotPassTheInvoiceTotalInCents)
{
    struct Case
    {
        double ukupno, naplaceno, iznos;
        const char *open; // what the refusal names still open; none: accepted
    };
    // Amounts are compared as whole cents, not as raw doubles. With a total of 63.84 and 40
    // collected, 23.84 is open, so 63.84 is refused; with a total of 100.004 the limit is 100.00,
    // so 100.00 passes and 100.01 does not.
    const Case cases[] = {
        { 100, 0, 100, nullptr },
        { 100, 100, 0.01, "0,00" },
        { 100, 60, 40, nullptr },
        { 100, 60, 40.01, "40,00" },
        { 63.84, 40, 63.84, "23,84" }, // the whole total typed again after a part
        { 100.004, 0, 100.00, nullptr },
        { 100.004, 0, 100.01, "100,00" },
        { 100.005, 0, 100.005, nullptr }, // both halves go to the even cent
    };
    int broj = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ukupno << " with " << c.naplaceno << " collected, paying " << c.iznos);
        const KljucRacuna racun = invoice(++broj, c.ukupno, c.ukupno);
        // The earlier part has to be accepted for the case to mean anything, so its failure ends
        // the test. It is skipped at 0, because a payment of 0 is refused.
        if (c.naplaceno != 0) {
            ASSERT_EQ(pay(racun, uplata(c.naplaceno)), QString());
        }
        const int before = count("UPLATE");
        EXPECT_EQ(pay(racun, uplata(c.iznos)),
            c.open ? porukeNaplateRacuna.preplaceno + QStringLiteral("\nOtvoreno je još %1.").arg(QString::fromUtf8(c.open))
                   : QString());
        // A refusal must leave no row behind, and an accepted payment adds exactly one. The next
        // check holds payments and closings to equal numbers, so neither table can gain a row
        // without the other.
        EXPECT_EQ(count("UPLATE"), before + (c.open ? 0 : 1));
        EXPECT_EQ(count("NAPLATA"), count("UPLATE"));
    }
}

// Checks which message wins when several things are wrong at once. The message set passed in also
// settles the order of the checks, so the same payment of 0 without a kind is answered differently
// by the two dialogs' sets.
TEST_F(CustomerPayment, AKindAndForACardItsTypeAreRequired)
{
    const KljucRacuna racun = invoice(1, 100, 125);
    EXPECT_EQ(pay(racun, uplata(10, QString())), porukeNaplateRacuna.bezVrste);
    EXPECT_EQ(pay(racun, uplata(10, QStringLiteral("bon"))), porukeNaplateRacuna.bezVrste);
    EXPECT_EQ(pay(racun, uplata(10, cardKind)), porukeNaplateRacuna.bezTipaKartice);
    // An amount of 0 is refused: the invoice's payment dialog asks for the
    // kind first, the closing payment dialog for the amount.
    struct Case
    {
        const PorukeUplate &poruke;
        UplataKupca uplata;
        QString message;
    };
    const Case cases[] = {
        { porukeNaplateRacuna, uplata(0, QString()), porukeNaplateRacuna.bezVrste },
        { porukeNaplateRacuna, uplata(0, cardKind), porukeNaplateRacuna.bezTipaKartice },
        { porukeNaplateRacuna, uplata(0), zeroAmountMessage },
        { porukeZatvaranjaRacuna, uplata(0, QString()), zeroAmountMessage },
        { porukeZatvaranjaRacuna, uplata(10, QString()), porukeZatvaranjaRacuna.bezVrste },
        { porukeZatvaranjaRacuna, uplata(0), zeroAmountMessage },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << qPrintable(c.poruke.bezVrste) << ", " << c.uplata.iznos << " " << qPrintable(c.uplata.tip));
        QString message;
        try {
            NaplatiRacun(db(), racun, godina, c.uplata, format, c.poruke);
        } catch (const RefusedPayment &e) {
            // Only a refusal is caught here; another exception fails the test instead of being
            // compared as a message. If nothing is thrown, the message stays empty and differs
            // from every expected text.
            message = e.message();
        }
        EXPECT_EQ(message.toStdString(), c.message.toStdString());
    }
    EXPECT_EQ(count("UPLATE"), 0);
    // An invoice that is not in the database is refused by its number, even though the payment
    // itself is complete, and again neither table gains a row.
    EXPECT_EQ(pay({ skladiste, 1, godina, 99 }, uplata(10)), QStringLiteral("Ne postoji proknjiženi račun broj 99"));
    EXPECT_EQ(count("UPLATE") + count("NAPLATA"), 0);
}

TEST_F(CustomerPayment, ThePaymentAndItsClosingCarryTheSameFigures)
{
    const KljucRacuna racun = invoice(7, 100, 125);
    ASSERT_EQ(pay(racun, uplata(25.5, cardKind, visa)), QString());
    // The card type is passed along with cash on purpose, to show that it is dropped when the
    // payment is stored.
    ASSERT_EQ(pay(racun, uplata(30, QStringLiteral("gotovina"), visa)), QString());
    // The join pairs each closing with its payment through the payment's key. Sorting by that key
    // puts the card payment first and the cash payment second, in the order they were recorded.
    QSqlQuery q = db().exec(
        QStringLiteral("SELECT U.Skladiste, U.Godina, U.Partner, U.Tip, U.Datum, U.Opis, U.Iznos, U.\"Tip kartice\", "
                       "N.\"Broj računa\", N.Tip, N.\"Opis dokumenta\", N.Iznos, N.\"Tip kartice\" FROM UPLATE U "
                       "JOIN NAPLATA N ON N.\"Sifra uplate\" = U.Sifra ORDER BY U.Sifra"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), skladiste);
    EXPECT_EQ(q.value(1).toInt(), godina);
    EXPECT_EQ(q.value(2).toInt(), kupac);
    EXPECT_EQ(q.value(3).toString(), cardKind);
    EXPECT_EQ(db::dateFromIso(q.value(4)), QDate(godina, 4, 20));
    EXPECT_EQ(q.value(5).toString(), QStringLiteral("izvod 3"));
    EXPECT_EQ(q.value(6).toDouble(), 25.5);
    EXPECT_EQ(q.value(7).toInt(), visa);
    EXPECT_EQ(q.value(8).toInt(), 7);
    EXPECT_EQ(q.value(9).toString(), cardKind);
    EXPECT_EQ(q.value(10).toString(), QStringLiteral("izvod 3"));
    EXPECT_EQ(q.value(11).toDouble(), 25.5);
    EXPECT_EQ(q.value(12).toInt(), visa);
    // Cash carries no card type, whatever the card list showed.
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(7).isNull());
    EXPECT_TRUE(q.value(12).isNull());
    EXPECT_FALSE(q.next());
}

// The second connection stands for another user on the same database file. After it collects 70 of
// 100, the first connection must see 30 open when it writes, so 100 is refused and 30 is accepted.
TEST_F(CustomerPayment, AnotherUsersPaymentCountsAtTheMomentOfWriting)
{
    const KljucRacuna racun = invoice(1, 100, 100);
    db::Database other(company.path());
    NaplatiRacun(other, racun, godina, uplata(70), format, porukeNaplateRacuna);
    EXPECT_EQ(pay(racun, uplata(100)), porukeNaplateRacuna.preplaceno + QStringLiteral("\nOtvoreno je još 30,00."));
    EXPECT_EQ(pay(racun, uplata(30)), QString());
    EXPECT_EQ(naplacenoRacuna(db(), racun), 100);
}

TEST_F(CustomerPayment, AnR2FirmsPaymentBecomesAReceiptOfItsKind)
{
    using books::KpiIznos;
    // The company still has its initial mark here, so no book entry comes back. This has to run
    // before r2(), which changes the mark for the rest of the test.
    EXPECT_EQ(NaplatiRacun(db(), invoice(1, 100, 122), godina, uplata(122), format, porukeNaplateRacuna), std::nullopt); // "R-1"
    r2();
    struct Case
    {
        QString tip;
        double osnovica, ukupno, iznos;
        KpiIznos stupac;
        double neto, pdv;
    };
    // The amount paid is split in the invoice's own proportion of base to total. Paying 50 on 100
    // of 125 gives 50 * 100 / 125 = 40 net and 10 tax; paying 10.01 gives 8.008, rounded to 8.01,
    // and the remaining 2.00 is tax. The kind of payment picks the column that receives the gross
    // amount.
    const Case cases[] = {
        { cardKind, 100, 122, 122, KpiIznos::PrimiciUGotovini, 100, 22 },
        { QStringLiteral("žiro račun"), 100, 125, 50, KpiIznos::PrimiciNaZiroRacun, 40, 10 },
        { QStringLiteral("u naravi"), 100, 125, 10.01, KpiIznos::PrimiciUNaravi, 8.01, 2 },
        { QStringLiteral("ček"), 100, 125, 10, KpiIznos::PrimiciUGotovini, 8, 2 },
        // Without a tax base the amount goes in untaxed.
        { QStringLiteral("gotovina"), 0, 40, 40, KpiIznos::PrimiciUGotovini, 40, 0 },
    };
    // Numbering starts above the invoice already posted in this test, so the cases use 11 to 15
    // and no key repeats.
    int broj = 10;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tip.toStdString());
        const auto stavka = NaplatiRacun(
            db(), invoice(++broj, c.osnovica, c.ukupno), godina, uplata(c.iznos, c.tip, visa), format, porukeNaplateRacuna);
        ASSERT_TRUE(stavka);
        books::StavkaKpi expected;
        expected.datum = QDate(godina, 4, 20);
        expected.brojTemeljnice = QStringLiteral("-");
        expected.opis = QStringLiteral("Kupac d.o.o., rn.%1-izvod 3").arg(broj);
        expected.iznos(c.stupac) = c.iznos;
        expected.iznos(KpiIznos::UkupniPrimici) = c.neto;
        // Every amount column is compared, so money landing in a column the case does not name
        // fails too. The tax column is taken from the case, because expected does not set it.
        for (int i = 0; i < books::kpiIznosa; ++i)
            EXPECT_NEAR(stavka->iznosi[i], i == int(KpiIznos::PdvUPrimicima) ? c.pdv : expected.iznosi[i], 1e-9) << i;
        EXPECT_EQ(stavka->opis, expected.opis);
        EXPECT_EQ(stavka->datum, expected.datum);
        EXPECT_EQ(stavka->brojTemeljnice, expected.brojTemeljnice);
    }
    // NaplatiRacun only hands the entry back for these invoices; writing it to the book is left to
    // the caller, so the table is still empty after five payments.
    EXPECT_EQ(count("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"), 0);
}

// The last argument of invoice is 1 here instead of the default 2, and that turns the result
// round: no entry is returned for confirmation, and the row for the day's cash takings is written
// to the book at once, 125 gross and 100 net.
TEST_F(CustomerPayment, AnR2FirmsRetailInvoiceRebooksTheDaysTakingsInstead)
{
    r2();
    EXPECT_EQ(NaplatiRacun(db(), invoice(1, 100, 125, 1), godina, uplata(125), format, porukeNaplateRacuna), std::nullopt);
    QSqlQuery q = db().exec(QStringLiteral("SELECT \"PRIMICI U GOTOVINI\", \"UKUPNI PRIMICI\", \"OPIS ISPRAVA\", "
                                           "\"NADNEVAK PRIMITKA / IZDATKA\" FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDouble(), 125);
    EXPECT_EQ(q.value(1).toDouble(), 100);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("promet u gotovini"));
    EXPECT_EQ(db::dateFromIso(q.value(3)), QDate(godina, 4, 20));
    EXPECT_FALSE(q.next());
}

// Seven invoices differ from an open one in one respect each, and only the first and the third may
// be listed. Every exclusion has its own invoice, so a lost condition shows up as an extra number
// in the list.
TEST_F(CustomerPayment, ACustomersOpenInvoicesAreThoseStillOwedInTheBook)
{
    db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Centrala')"), { skladiste });
    invoice(1, 100, 100); // nothing paid
    // 99.995 rounds to 100.00, so nothing is open, although the raw difference is half a cent.
    pay(invoice(2, 100, 100), uplata(99.995)); // in cents it is paid
    pay(invoice(3, 100, 100), uplata(40));
    invoice(4, 100, 100);
    db().exec(QStringLiteral("UPDATE RACUNI SET STORNO = -1 WHERE \"BROJ RACUNA\" = 4"));
    // Written by SQL because the helper always posts a line. Without lines the invoice has no
    // total, so nothing can be owed on it.
    db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"SIFRA PARTNERA\") "
                             "VALUES (?, 1, ?, 5, ?)"),
        { skladiste, godina, kupac }); // no lines
    invoice(6, 100, 100);
    db().exec(QStringLiteral("UPDATE RACUNI SET IRA = 2 WHERE \"BROJ RACUNA\" = 6"));
    invoice(7, 100, 100);
    db().exec(QStringLiteral("UPDATE RACUNI SET \"SIFRA PARTNERA\" = 1 WHERE \"BROJ RACUNA\" = 7"));

    QStringList open;
    for (const RacunZaUplatu &r : otvoreniRacuniKupca(db(), 1, kupac))
        open << r.opis;
    EXPECT_EQ(open, (QStringList { QStringLiteral("1/2026-Centrala"), QStringLiteral("3/2026-Centrala") }));
    // The full list keeps them all, including the paid, the cancelled and the one without lines,
    // and is not limited to one customer or book.
    EXPECT_EQ(sviRacuniZaUplatu(db()).size(), 7);
}

TEST_F(CustomerPayment, AnEarlierPaymentClosesInvoicesLaterAsFarAsItCovers)
{
    // Records a payment tied to no invoice and returns its key. The highest key is read straight
    // after the insert, while that row is still the newest. Passing a card type also makes the
    // kind a card payment.
    const auto paid = [&](double iznos, const QVariant &tipKartice = {}) {
        UpisiUplatuKupca(db(), skladiste, godina, kupac, uplata(iznos, tipKartice.isNull() ? QStringLiteral("gotovina") : cardKind, tipKartice), format);
        return db().scalar(QStringLiteral("SELECT MAX(Sifra) FROM UPLATE")).toLongLong();
    };
    const qint64 uplata150 = paid(150, visa);
    const qint64 uplata100 = paid(100.004);
    const KljucRacuna a = invoice(1, 100, 100);
    const KljucRacuna b = invoice(2, 500, 500);
    struct Case
    {
        KljucRacuna racun;
        qint64 sifraUplate;
        double iznos;
        QString refusal;
    };
    // The cases run in order and use up the same two payments. The first takes 100 of the 150,
    // leaving 50, so 50.01 is refused, 50 passes and then not even 0.01 is covered. The second
    // payment, 100.004, counts as 100.00, so asking for 100.004 is refused and 100 passes. Invoice
    // a is full by then, so a cent more is refused on the invoice's side although the payment has
    // money left.
    const Case cases[] = {
        { a, uplata150, 100, {} },
        { b, uplata150, 50.01, notCoveredMessage },
        { b, uplata150, 50, {} },
        { b, uplata150, 0.01, notCoveredMessage },
        { b, uplata100, 0, zeroAmountMessage },
        { a, uplata100, 0.01, porukeZatvaranjaRacuna.preplaceno + QStringLiteral("\nOtvoreno je još 0,00.") },
        { b, 9999, 1, noPaymentMessage },
        { b, uplata100, 100.004, notCoveredMessage }, // its open part is shown as 100,00
        { b, uplata100, 100, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "invoice " << c.racun.broj << " by " << c.iznos);
        const int before = count("NAPLATA");
        QString refusal;
        try {
            ZatvoriRacunUplatom(db(), c.racun, c.sifraUplate, c.iznos);
        } catch (const RefusedPayment &e) {
            refusal = e.message();
        }
        EXPECT_EQ(refusal, c.refusal);
        EXPECT_EQ(count("NAPLATA"), before + (c.refusal.isEmpty() ? 1 : 0));
    }
    EXPECT_EQ(naplacenoRacuna(db(), a), 100);
    // 50 from the first payment and 100 from the second; the refused attempts in between added
    // nothing.
    EXPECT_EQ(naplacenoRacuna(db(), b), 150);
    QSqlQuery q = db().exec(QStringLiteral("SELECT Tip, Datum, \"Opis dokumenta\", \"Tip kartice\" FROM NAPLATA "
                                           "WHERE \"Sifra uplate\" = ?"),
        { uplata150 });
    // Both closings made from the first payment take kind, date, document and card type from it,
    // since the call passes only the payment's key and an amount.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), cardKind);
        EXPECT_EQ(db::dateFromIso(q.value(1)), QDate(godina, 4, 20));
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("izvod 3"));
        EXPECT_EQ(q.value(3).toInt(), visa);
    }
    EXPECT_FALSE(q.next());
}

// The dialog, driven by the clerk's keys.
class InvoicePaymentByKeys : public CustomerPayment
{
protected:
    void open(const KljucRacuna &racun)
    {
        // A test may open the dialog several times. Deleting the previous one clears the QPointer,
        // and on the first call it is null, which delete accepts.
        delete dialog.data();
        dialog = new OutgoingInvoicePaymentDialog(racun);
        test::activate(dialog);
    }

    void TearDown() override
    {
        // The dialog goes before the base class resets the program state and before the company is
        // destroyed with the fixture, so it never outlives what it was opened on.
        if (dialog)
            delete dialog.data();
        CustomerPayment::TearDown();
    }

    // Date, kind (the how-manieth of the list), document and amount, each
    // ended by Enter, then Enter on "Prihvati"; the messages shown.
    QStringList enter(const QString &datum, int vrsta, const QString &dokument, const QString &iznos,
        std::function<void(QWidget *)> otherDialog = {})
    {
        return test::messagesDuring([&] { test::typeInvoicePayment(*dialog, datum, vrsta, dokument, iznos); },
            {}, otherDialog);
    }

    // Being hidden is not enough, since a cancelled dialog is hidden too; the result has to be
    // Accepted as well.
    bool accepted() const { return !dialog->isVisible() && dialog->result() == QDialog::Accepted; }

    QPointer<OutgoingInvoicePaymentDialog> dialog;
};

// Each opening proposes what is still owed: the whole total, then what a
// part left open, then nothing; more is refused with what is open.
TEST_F(InvoicePaymentByKeys, ItProposesWhatIsOwedRefusesMoreAndRecordsThePart)
{
    const KljucRacuna racun = invoice(5, 80, 100);
    open(racun);
    EXPECT_EQ(dialog->fields().amountEdit->text(), QStringLiteral("100,00"));
    EXPECT_EQ(dialog->fields().dateEdit->text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_FALSE(dialog->fields().cardTypeCombo->isVisible());

    EXPECT_EQ(enter(QStringLiteral("20.4.2026"), 1, QStringLiteral("blagajna"),
                  QStringLiteral("100,01")),
        QStringList { porukeNaplateRacuna.preplaceno + QStringLiteral("\nOtvoreno je još 100,00.") });
    EXPECT_TRUE(dialog->isVisible());
    // After the refusal the dialog stays open with the typed date, now written out with two digits
    // for the month, so the clerk need only correct the amount.
    EXPECT_EQ(dialog->fields().dateEdit->text(), QStringLiteral("20.04.2026"));
    EXPECT_EQ(count("UPLATE"), 0);

    // No card type is passed to enter, yet the stored row must carry the Visa key checked below.
    EXPECT_EQ(enter(QStringLiteral("21.4.2026"), 3, QStringLiteral("slip 9"), QStringLiteral("60")),
        QStringList());
    EXPECT_TRUE(accepted());
    {
        // Read and let go: an open read would keep the rows as they are now.
        QSqlQuery q
            = db().exec(QStringLiteral("SELECT Tip, Datum, \"Opis dokumenta\", Iznos, \"Tip kartice\" FROM NAPLATA"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), cardKind);
        EXPECT_EQ(db::dateFromIso(q.value(1)), QDate(godina, 4, 21));
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("slip 9"));
        EXPECT_EQ(q.value(3).toDouble(), 60);
        EXPECT_EQ(q.value(4).toInt(), visa);
    }

    // Paid in part: the 40,00 still open is proposed and pays it up.
    open(racun);
    EXPECT_EQ(dialog->fields().amountEdit->text(), QStringLiteral("40,00"));
    EXPECT_EQ(enter(QStringLiteral("22.4.2026"), 1, QStringLiteral("blagajna"), QStringLiteral("40,01")),
        QStringList { porukeNaplateRacuna.preplaceno + QStringLiteral("\nOtvoreno je još 40,00.") });
    EXPECT_EQ(enter(QStringLiteral("22.4.2026"), 1, QStringLiteral("blagajna"), QStringLiteral("40,00")),
        QStringList());
    EXPECT_TRUE(accepted());
    EXPECT_EQ(naplacenoRacuna(db(), racun), 100);

    // Paid up: nothing is proposed, and a cent more is still refused.
    open(racun);
    EXPECT_EQ(dialog->fields().amountEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(enter(QStringLiteral("23.4.2026"), 1, QStringLiteral("blagajna"), QStringLiteral("0,01")),
        QStringList { porukeNaplateRacuna.preplaceno + QStringLiteral("\nOtvoreno je još 0,00.") });
    // Only the 60 and the 40 were recorded; the three refused amounts left no payment.
    EXPECT_EQ(count("UPLATE"), 2);
}

TEST_F(InvoicePaymentByKeys, AnR2FirmsPaymentIsConfirmedIntoTheBook)
{
    r2();
    open(invoice(5, 100, 125));
    QString kpiOpis;
    // Accepting opens the book entry window, and the callback plays the clerk there: it reads the
    // proposed description before clicking, because the window's contents are wanted as first
    // shown. The row in the book appears only through that confirmation. Of the 50 paid on 100 of
    // 125, 40 is net and 10 is tax.
    EXPECT_EQ(enter(QStringLiteral("20.4.2026"), 0, QStringLiteral("izvod 1"), QStringLiteral("50"),
                  [&](QWidget *kpi) {
                      EXPECT_EQ(kpi->objectName(), QStringLiteral("Form129"));
                      kpiOpis = test::child<QLineEdit>(kpi, QStringLiteral("Text4"))->text();
                      QTest::mouseClick(test::child<QPushButton>(kpi, QStringLiteral("Command1")), Qt::LeftButton);
                  }),
        QStringList());
    EXPECT_TRUE(accepted());
    EXPECT_EQ(kpiOpis, QStringLiteral("Kupac d.o.o., rn.5-izvod 1"));
    QSqlQuery q = db().exec(QStringLiteral("SELECT \"REDNI BROJ\", \"PRIMICI NA ZIRO RACUN\", \"UKUPNI PRIMICI\", "
                                           "\"PDV U PRIMICIMA\", GODINA FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toDouble(), 50);
    EXPECT_EQ(q.value(2).toDouble(), 40);
    EXPECT_EQ(q.value(3).toDouble(), 10);
    EXPECT_EQ(q.value(4).toInt(), godina);
    EXPECT_EQ(count("UPLATE"), 1);
}

// The closing dialog, driven by the clerk's keys.
class ClosingPaymentByKeys : public CustomerPayment
{
protected:
    void TearDown() override
    {
        // The pointer stays null in a test that creates its own dialog, and deleting null does
        // nothing.
        delete dialog.data();
        CustomerPayment::TearDown();
    }
    // The key goes to whatever has the focus, so a sequence of presses also checks that each Enter
    // moved on to the right field.
    static void press(Qt::Key key) { QTest::keyClick(test::focused(), key); }

    QPointer<CustomerClosingPaymentDialog> dialog;
};

TEST_F(ClosingPaymentByKeys, ACustomersOpenInvoiceIsPaidAndTheDialogStaysForTheNext)
{
    db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (?, 'Centrala')"), { skladiste });
    pay(invoice(1, 100, 100), uplata(100));
    pay(invoice(2, 160, 200), uplata(50));
    // The year has to change before the dialog is created and after the old payments are recorded.
    // The new payment then carries 2027 while its closing keeps the invoice's year 2026, as the
    // query at the end shows.
    state().GodinaKnjizenja = godina + 1; // payments of the new year close last year's invoices
    dialog = new CustomerClosingPaymentDialog;
    test::activate(dialog);
    EXPECT_EQ(dialog->invoiceCombo->count(), 2);
    EXPECT_EQ(dialog->fields().kindCombo->currentText(), QStringLiteral("žiro račun"));

    const QStringList told = test::messagesDuring([&] {
        dialog->customerCombo->setFocus();
        QTest::keyClicks(test::focused(), QStringLiteral("Kupac d"));
        // Typing the beginning of the name is enough to choose the customer, and the list shrinks
        // from both invoices to the one still open. Down then picks it, and the amount becomes 200
        // - 50 = 150.
        EXPECT_EQ(dialog->invoiceCombo->count(), 1);
        press(Qt::Key_Enter);
        press(Qt::Key_Down);
        EXPECT_EQ(dialog->invoiceCombo->currentText(), QStringLiteral("2/2026-Centrala"));
        EXPECT_EQ(dialog->fields().amountEdit->text(), QStringLiteral("150,00"));
        press(Qt::Key_Enter);
        test::retype(test::focused(), QStringLiteral("3.1.2027"));
        press(Qt::Key_Enter);
        test::retype(test::focused(), QStringLiteral("izvod 1"));
        press(Qt::Key_Enter);
        test::retype(test::focused(), QStringLiteral("150,01"));
        press(Qt::Key_Enter);
        // Enter on the amount only moves the focus to the button; it takes a second Enter to
        // submit, here and in the next attempt.
        EXPECT_EQ(test::focused(), dialog->acceptButton);
        press(Qt::Key_Enter);
    });
    EXPECT_EQ(told, QStringList { porukeZatvaranjaRacuna.preplaceno + QStringLiteral("\nOtvoreno je još 150,00.") });
    // Still the two payments made during preparation, so the refused 150,01 was not recorded.
    EXPECT_EQ(count("UPLATE"), 2);
    EXPECT_EQ(test::messagesDuring([&] {
        dialog->fields().amountEdit->setFocus();
        test::retype(test::focused(), QStringLiteral("150"));
        press(Qt::Key_Enter);
        press(Qt::Key_Enter);
    }),
        QStringList());

    // After success the dialog is ready for another payment: amount and customer are cleared,
    // which brings the full invoice list back, while the document text stays for further payments
    // from the same statement.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->fields().amountEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(dialog->customerCombo->currentIndex(), -1);
    EXPECT_EQ(dialog->invoiceCombo->count(), 2);
    EXPECT_EQ(dialog->fields().documentEdit->text(), QStringLiteral("izvod 1"));
    QSqlQuery q = db().exec(QStringLiteral("SELECT U.Godina, N.Godina, U.Skladiste, U.Partner, U.Tip, U.Iznos FROM UPLATE U "
                                           "JOIN NAPLATA N ON N.\"Sifra uplate\" = U.Sifra WHERE U.Opis = 'izvod 1'"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), godina + 1);
    EXPECT_EQ(q.value(1).toInt(), godina);
    EXPECT_EQ(q.value(2).toInt(), skladiste);
    EXPECT_EQ(q.value(3).toInt(), kupac);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("žiro račun"));
    EXPECT_EQ(q.value(5).toDouble(), 150);
    EXPECT_EQ(naplacenoRacuna(db(), { skladiste, 1, godina, 2 }), 200);
}

TEST_F(CustomerPayment, OpeningBalancesAreOwedOrClaimedAndNeverZero)
{
    const QDate dan(godina, 1, 1);
    // The last argument chooses the side: true writes to Duguje, false to "Potražuje", and the
    // other column stays 0. A negative amount is allowed and keeps its sign; only 0 is refused.
    UpisiPocetnoStanjeKupca(db(), skladiste, godina, kupac, dan, QStringLiteral("prijenos"), 100, true);
    UpisiPocetnoStanjeKupca(db(), skladiste, godina, kupac, dan, QStringLiteral("avans"), -30.5, false);
    const auto refusal = [&](int partner, double iznos) {
        try {
            UpisiPocetnoStanjeKupca(db(), skladiste, godina, partner, dan, {}, iznos, true);
            return QString();
        } catch (const RefusedPayment &e) {
            return e.message();
        }
    };
    EXPECT_EQ(refusal(9999, 10), noCustomerMessage);
    EXPECT_EQ(refusal(kupac, 0), zeroAmountMessage);
    // Sorting by Duguje downwards puts the balance of 100 before the one of 0, which makes the row
    // order certain. The missing third row shows that the two refused calls wrote nothing.
    QSqlQuery q = db().exec(QString::fromUtf8("SELECT Skladiste, GODINA, Partner, Datum, Opis, Duguje, \"Potražuje\" "
                                              "FROM \"PARTNERI POCETNO STANJE\" ORDER BY Duguje DESC"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), skladiste);
    EXPECT_EQ(q.value(1).toInt(), godina);
    EXPECT_EQ(q.value(2).toInt(), kupac);
    EXPECT_EQ(db::dateFromIso(q.value(3)), dan);
    EXPECT_EQ(q.value(4).toString(), QStringLiteral("prijenos"));
    EXPECT_EQ(q.value(5).toDouble(), 100);
    EXPECT_EQ(q.value(6).toDouble(), 0);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(5).toDouble(), 0);
    EXPECT_EQ(q.value(6).toDouble(), -30.5);
    EXPECT_FALSE(q.next());
}

TEST_F(CustomerPayment, APaymentWithoutAnInvoiceClosesNothingAndGoesToTheBookAtTheGeneralRate)
{
    EXPECT_EQ(UpisiUplatuKupca(db(), skladiste, godina, kupac, uplata(125, cardKind, visa), format), std::nullopt);
    r2();
    // With no invoice to take a proportion from, the tax is taken out at 25 percent: 125 / 1.25 =
    // 100 net and 25 tax. The description has no invoice number for the same reason.
    const auto stavka = UpisiUplatuKupca(db(), skladiste, godina, kupac, uplata(125), format);
    ASSERT_TRUE(stavka);
    EXPECT_EQ(stavka->opis, QStringLiteral("Kupac d.o.o.-izvod 3"));
    EXPECT_EQ(stavka->iznos(books::KpiIznos::PrimiciUGotovini), 125);
    EXPECT_EQ(stavka->iznos(books::KpiIznos::UkupniPrimici), 100);
    EXPECT_EQ(stavka->iznos(books::KpiIznos::PdvUPrimicima), 25);
    try {
        UpisiUplatuKupca(db(), skladiste, godina, 9999, uplata(10), format);
        // Reached only if the call returns normally; without it a missing refusal would pass
        // unnoticed.
        ADD_FAILURE() << "a payment of no customer was recorded";
    } catch (const RefusedPayment &e) {
        EXPECT_EQ(e.message(), noCustomerMessage);
    }
    EXPECT_EQ(count("UPLATE"), 2);
    EXPECT_EQ(count("NAPLATA"), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT \"Tip kartice\" FROM UPLATE WHERE Tip = ?"), { cardKind }).toInt(), visa);
}

TEST_F(ClosingPaymentByKeys, AnOpeningBalanceIsTypedAndTheDialogWaitsForTheNext)
{
    // This test borrows only the key helper from the fixture. The dialog lives on the stack, so it
    // is gone before TearDown runs.
    CustomerPaymentDialog entry;
    test::activate(&entry);
    EXPECT_EQ(entry.entryKindCombo->currentText(), QStringLiteral("Uplata"));
    const QStringList told = test::messagesDuring([&] {
        entry.customerCombo->setFocus();
        QTest::keyClicks(test::focused(), QStringLiteral("Kupac d"));
        press(Qt::Key_Enter);
        test::retype(test::focused(), QStringLiteral("1.1.2026"));
        press(Qt::Key_Enter);
        test::retype(test::focused(), QStringLiteral("PS 2025"));
        press(Qt::Key_Enter);
        test::retype(test::focused(), QStringLiteral("250,75"));
        // The kind of entry is changed after the amount is typed, so the typed 250,75 has to
        // survive the change and land in "Potražuje", with Duguje left at 0.
        entry.entryKindCombo->setCurrentIndex(1); // "Početno stanje potražuje"
        QTest::mouseClick(entry.acceptButton, Qt::LeftButton);
    });
    EXPECT_EQ(told, QStringList());
    EXPECT_TRUE(entry.isVisible());
    EXPECT_EQ(entry.customerCombo->currentIndex(), -1);
    EXPECT_EQ(entry.fields().amountEdit->text(), QStringLiteral("0,00"));
    QSqlQuery q = db().exec(QString::fromUtf8("SELECT Partner, Duguje, \"Potražuje\", Opis FROM \"PARTNERI POCETNO STANJE\""));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), kupac);
    EXPECT_EQ(q.value(1).toDouble(), 0);
    EXPECT_EQ(q.value(2).toDouble(), 250.75);
    EXPECT_EQ(q.value(3).toString(), QStringLiteral("PS 2025"));

    // Accepted again as it stands: no customer.
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(entry.acceptButton, Qt::LeftButton); }),
        QStringList { noCustomerMessage });
    // An opening balance goes to its own table and never counts as a payment.
    EXPECT_EQ(count("UPLATE"), 0);
}

} // namespace
} // namespace velto::ledgers
