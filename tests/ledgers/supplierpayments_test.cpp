// Payments to suppliers beside the book of incoming invoices: a payment
// applied to no entry, an opening balance, a payment closing an open entry
// and the later closing of entries by an earlier payment, by the rules and
// by the clerk's keys.
#include "books/bookwindows.h"
#include "books/incominginvoices.h"
#include "books/kpibook.h"
#include "db/database.h"
#include "db/values.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "ledgers/paymentfields.h"
#include "ledgers/supplierclosingpaymentdialog.h"
#include "ledgers/supplierlaterclosingdialog.h"
#include "ledgers/supplierpaymentdialog.h"
#include "ledgers/supplierpayments.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

namespace velto::ledgers::suppliertest {
namespace {

using Reason = ledgers::RefusedPayment::Reason;

// Some expected texts and typed dates spell the year out, such as "1/2026" and "5.3.2026", so they
// have to change together with this constant. Entries of earlier years are derived from it as
// godina - 1 and godina - 2.
constexpr int godina = 2026;
// Handed to the functions that take a format and also put into the program state. The pattern has
// a comma for thousands and a point for decimals, while the windows are expected to show the
// reverse, as in "380,00".
const QString format = QStringLiteral("#,##0.00");

// GoogleTest builds a new fixture for each test, so the temporary company and its rows are not
// shared between tests. The program state is global and outlives the fixture, which is why it is
// reset on both sides of a test.
class SupplierPayments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The whole state is replaced before the three settings are made, so nothing left by an
        // earlier test shows through. The windows are built without arguments, so the company,
        // year and format have to be in place here before a test opens one.
        state() = ProgramState {};
        state().PutanjaBaze = company.location();
        state().GodinaKnjizenja = godina;
        state().FormatBrojeva = format;
        // The name has to begin with M, the letter chooseSupplier types. It also appears in the
        // expected descriptions of the book of receipts and expenditures.
        dobavljac = partner("Mlin Žitar d.o.o.");
    }

    void TearDown() override { state() = ProgramState {}; }

    db::Database &db() { return company.db(); }

    // Adds a partner marked as a supplier and returns the key of the new row. The name is passed
    // as UTF-8, since the texts here contain letters such as Ž.
    int partner(const char *naziv)
    {
        return int(db().insert(
            QStringLiteral("INSERT INTO PARTNERI (NAZIV, Dobavljac) VALUES (?, -1)"), { QString::fromUtf8(naziv) }));
    }

    // Called before the payment is made, because the mark decides whether an expenditure is
    // prepared for the book. The statement has no WHERE, so it marks each row of the table.
    void r2() { db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OZNAKA_NA_RACUNU = 'R-2'")); }

    // An entry of the supplier's with its total, all of it at 25 % and its
    // input tax deductible.
    void entry(int ura, int year, int rbr, const char *broj, double ukupno)
    {
        // The VAT contained in a total at 25 % is 25/125, a fifth of it: a total of 125 gives a
        // base of 125 / 1.25 = 100 and a tax of 125 * 0.2 = 25, all of it deductible. The invoice
        // date is the same whatever year is passed, and the supplier is the fixture's own.
        db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Račun broj\", "
                                 "\"Račun datum\", \"Šifra dobavljača\", \"Tip računa\", \"Iznos računa sa porezom\", "
                                 "Osnovica25, PretporezUkupno25, PretporezOdbiti25) "
                                 "VALUES (?, ?, ?, ?, '2025-11-03', ?, 'R-1', ?, ?, ?, ?)"),
            { ura, year, rbr, QString::fromUtf8(broj), dobavljac, ukupno, ukupno / 1.25, ukupno * 0.2, ukupno * 0.2 });
    }

    // A payment to the supplier applied to no entry; its key.
    qint64 earlierPayment(double iznos)
    {
        // The kind, date and document are fixed, and AnEarlierPaymentClosesEntriesAsFarAsItCovers
        // looks for the same three values in the closings made from this payment. Change them in
        // both places.
        UpisiUplatuDobavljacu(db(), godina, dobavljac,
            { QStringLiteral("gotovina"), QDate(godina, 2, 1), QStringLiteral("blagajna 4"), iznos }, format);
        // The write is not asked for its key, so the highest one is read back. That is the new
        // payment as long as keys grow and nobody else writes in between.
        return db().scalar(QStringLiteral("SELECT MAX(Sifra) FROM UPLATE_URA")).toLongLong();
    }

    // The name is joined to the statement as it stands, so a table with spaces in its name must be
    // passed with its own double quotes.
    int count(const char *table) { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

    // Reads what is paid on an entry through the book's own function, so the tests check the sum
    // the rest of the program would see rather than single rows.
    double paid(int ura, int year, int rbr) { return books::placenoPoUlaznomRacunu(db(), ura, year, rbr); }

    // The key goes to whatever has the focus at that moment, so a sequence of presses also tests
    // the order in which the window moves the focus. One wrong step sends the following keys to
    // another field.
    static void press(Qt::Key key) { QTest::keyClick(test::focused(), key); }

    // Chooses the supplier by typing the first letter of its name, the
    // only one beginning with it: typed again at once it still finds it.
    static void chooseSupplier(kit::BoundCombo *combo)
    {
        combo->setFocus();
        QTest::keyClick(test::focused(), Qt::Key_M);
    }

    test::TempCompany company;
    int dobavljac = 0;
};

TEST_F(SupplierPayments, APaymentAndAnOpeningBalanceAreRefusedWithoutASupplierOrOfZero)
{
    // The common part of all cases; the amount of 10 is replaced by that of the case.
    const UpisanaUplata uplata { QStringLiteral("žiro račun"), QDate(godina, 3, 1), QStringLiteral("izvod 2"), 10 };
    const struct
    {
        const char *name;
        int partner;
        double iznos;
        Reason reason;
        // The empty message of the last row binds to a temporary, whose life the brace
        // initialization extends to that of the array. A constructor or parentheses in place of
        // the braces would lose that.
        const QString &message;
    } cases[] = {
        { "no supplier chosen", 0, 10, Reason::NoPartner, ledgers::noCustomerMessage },
        { "a partner that is gone", 9999, 10, Reason::NoPartner, ledgers::noCustomerMessage },
        { "zero", dobavljac, 0, Reason::Zero, ledgers::zeroAmountMessage },
        { "zero in cents is not zero", dobavljac, 0.001, Reason::Zero, {} },
    };
    // A row without a message is one that must be accepted, and its reason is then ignored. The
    // amount 0.001 is such a row: it would be 0,00 in cents, yet it is written, so the test for
    // zero looks at the unrounded amount.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Payments and opening balances go through separate functions but must refuse the same
        // input for the same reason, so each case runs through both.
        for (const bool balance : { false, true }) {
            // The two tables are counted together, so one comparison serves both functions and
            // also notices a refused write that left a row in either table.
            const int before = count("UPLATE_URA") + count("\"DOBAVLJACI POCETNO STANJE\"");
            std::optional<Reason> refused;
            try {
                UpisanaUplata u = uplata;
                u.iznos = c.iznos;
                if (balance)
                    UpisiPocetnoStanjeDobavljaca(db(), godina, c.partner, u.datum, u.dokument, u.iznos, true);
                else
                    UpisiUplatuDobavljacu(db(), godina, c.partner, u, format);
            } catch (const ledgers::RefusedPayment &e) {
                refused = e.reason;
                EXPECT_EQ(e.message(), c.message);
            }
            const bool accepted = c.message.isEmpty();
            // With nothing thrown, refused stays empty, which is what an accepted case expects.
            EXPECT_EQ(refused, accepted ? std::nullopt : std::optional(c.reason));
            EXPECT_EQ(count("UPLATE_URA") + count("\"DOBAVLJACI POCETNO STANJE\""), before + (accepted ? 1 : 0));
        }
    }
    // Neither function applies the money to an entry, so even the accepted cases leave no closing.
    EXPECT_EQ(count("PLACANJA"), 0);
}

// Form122 by keys: a payment to the supplier, then an opening balance on
// each side, the window staying open between them.
TEST_F(SupplierPayments, APaymentAndOpeningBalancesAreTypedOneAfterAnother)
{
    SupplierPaymentDialog dialog;
    test::activate(&dialog);
    EXPECT_EQ(dialog.entryKindCombo->currentText(), QStringLiteral("Uplata"));
    EXPECT_EQ(dialog.fields().kindCombo->currentText(), QStringLiteral("žiro račun"));
    EXPECT_EQ(dialog.fields().amountEdit->text(), QStringLiteral("0,00"));

    // Enter leads from the supplier to the date, the document, the amount and the accept button,
    // where one more Enter accepts. The kind of payment is not on this path, so a test that wants
    // another one sets it beforehand.
    const auto typeEntry = [&](const char *datum, const char *dokument, const char *iznos) {
        chooseSupplier(dialog.partnerCombo);
        press(Qt::Key_Enter);
        test::retype(test::focused(), QString::fromUtf8(datum));
        press(Qt::Key_Enter);
        test::retype(test::focused(), QString::fromUtf8(dokument));
        press(Qt::Key_Enter);
        test::retype(test::focused(), QString::fromUtf8(iznos));
        press(Qt::Key_Enter);
        EXPECT_EQ(test::focused(), dialog.acceptButton);
        press(Qt::Key_Enter);
    };
    EXPECT_EQ(test::messagesDuring([&] {
        dialog.fields().kindCombo->setCurrentIndex(1); // "gotovina"
        // A typed amount has a point for thousands and a comma for decimals, so this is -1250.5. A
        // negative payment is accepted and keeps its sign, as the stored row shows below.
        typeEntry("5.3.2026", "blagajna 9", "-1.250,5");
    }),
        QStringList { QStringLiteral("Plaćanje je upisano !") });
    EXPECT_TRUE(dialog.isVisible());
    // Acceptance clears the supplier and the amount but keeps the document, so the next entry can
    // reuse it. The cleared supplier is what stops a second accept from writing the same payment
    // again.
    EXPECT_EQ(dialog.partnerCombo->currentIndex(), -1);
    EXPECT_EQ(dialog.fields().amountEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(dialog.fields().documentEdit->text(), QStringLiteral("blagajna 9"));
    // Accepted again as it stands: the supplier is cleared, nothing is
    // written twice.
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(dialog.acceptButton, Qt::LeftButton); }),
        QStringList { ledgers::noCustomerMessage });
    EXPECT_EQ(test::focused(), dialog.partnerCombo);

    // The first two choices of the combo are the sides of the opening balance: index 0 fills
    // Duguje with 300 and index 1 fills Potražuje with 45.5.
    for (const int side : { 0, 1 }) {
        dialog.entryKindCombo->setCurrentIndex(side);
        // An opening balance is written without a message, unlike a payment, hence the empty list.
        EXPECT_EQ(
            test::messagesDuring([&] { typeEntry("1.1.2026", "PS 2025", side == 0 ? "300" : "45,5"); }), QStringList());
    }

    // Read without a condition, so that the missing second row proves the two balances did not
    // land among the payments.
    QSqlQuery u = db().exec(QStringLiteral("SELECT Godina, Partner, Tip, Datum, Opis, Iznos FROM UPLATE_URA"));
    ASSERT_TRUE(u.next());
    EXPECT_EQ(u.value(0).toInt(), godina);
    EXPECT_EQ(u.value(1).toInt(), dobavljac);
    EXPECT_EQ(u.value(2).toString(), QStringLiteral("gotovina"));
    EXPECT_EQ(db::dateFromIso(u.value(3)), QDate(godina, 3, 5));
    EXPECT_EQ(u.value(4).toString(), QStringLiteral("blagajna 9"));
    EXPECT_EQ(u.value(5).toDouble(), -1250.5);
    EXPECT_FALSE(u.next());
    // The company is not marked "R-2" here, so besides there being no closing, nothing goes to the
    // book of receipts and expenditures.
    EXPECT_EQ(count("PLACANJA") + count("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"), 0);

    // Sorting by Duguje downwards puts 300 before 0, which is the order the two sides were typed
    // in and the order of the expected pairs.
    QSqlQuery b = db().exec(QString::fromUtf8("SELECT Partner, GODINA, Datum, Opis, Duguje, \"Potražuje\" "
                                              "FROM \"DOBAVLJACI POCETNO STANJE\" ORDER BY Duguje DESC"));
    // Each balance fills one side and leaves the other at zero, not at the same amount with a
    // sign.
    for (const auto &[duguje, potrazuje] : { std::pair { 300.0, 0.0 }, std::pair { 0.0, 45.5 } }) {
        ASSERT_TRUE(b.next());
        EXPECT_EQ(b.value(0).toInt(), dobavljac);
        EXPECT_EQ(b.value(1).toInt(), godina);
        EXPECT_EQ(db::dateFromIso(b.value(2)), QDate(godina, 1, 1));
        EXPECT_EQ(b.value(3).toString(), QStringLiteral("PS 2025"));
        EXPECT_EQ(b.value(4).toDouble(), duguje);
        EXPECT_EQ(b.value(5).toDouble(), potrazuje);
    }
    EXPECT_FALSE(b.next());
}

// In an "R-2" company the payment is offered to the book of receipts and
// expenditures, its VAT taken out at the general rate; cancelling the
// book's entry keeps the payment.
TEST_F(SupplierPayments, AnR2PaymentGoesIntoTheKpiBookAsTheClerkConfirms)
{
    r2();
    SupplierPaymentDialog dialog;
    test::activate(&dialog);
    // Types one payment and answers the book's window that follows with the given button. It
    // returns the texts that window showed, or an empty list if the window never appeared.
    const auto pay = [&](const char *iznos, const char *kpiButton) {
        QStringList kpiFields;
        const QStringList told = test::messagesDuring(
            [&] {
                // The window is activated on each call because the previous one brought the book's
                // window up in front, and typed keys need the focus back here.
                test::activate(&dialog);
                chooseSupplier(dialog.partnerCombo);
                press(Qt::Key_Enter);
                test::retype(test::focused(), QStringLiteral("6.3.2026"));
                press(Qt::Key_Enter);
                test::retype(test::focused(), QStringLiteral("izvod 12"));
                press(Qt::Key_Enter);
                test::retype(test::focused(), QString::fromUtf8(iznos));
                press(Qt::Key_Enter);
                press(Qt::Key_Enter);
            },
            {},
            [&](QWidget *kpi) {
                // The payment window stands on top between its message and
                // the book's entry.
                if (kpi->objectName() != QStringLiteral("Form129"))
                    return;
                // The fields are read before the click, since the button ends the window. Their
                // order gives the positions used below: 0 is the number in the book, 1 the
                // description, 4 the VAT and 6 the amount without VAT.
                for (const char *field : { "Text1", "Text4", "Text10", "Text11", "Text13", "Text14", "Text15" })
                    kpiFields << test::child<QLineEdit>(kpi, QString::fromUtf8(field))->text();
                QTest::mouseClick(test::child<QPushButton>(kpi, QString::fromUtf8(kpiButton)), Qt::LeftButton);
            });
        EXPECT_EQ(told, QStringList { QStringLiteral("Plaćanje je upisano !") });
        return kpiFields;
    };
    // The kind is left at its default, the bank account, so 125 falls in the bank column and cash
    // stays at zero. The VAT is 125 * 25/125 = 25, which leaves 100 as allowed expenditure.
    EXPECT_EQ(pay("125", "Command1"),
        (QStringList { QStringLiteral("1"), QStringLiteral("Mlin Žitar d.o.o.-izvod 12"), QStringLiteral("0,00"),
            QStringLiteral("125,00"), QStringLiteral("25,00"), QStringLiteral("0,00"), QStringLiteral("100,00") }));
    QSqlQuery q = db().exec(QStringLiteral("SELECT \"REDNI BROJ\", GODINA, \"OPIS ISPRAVA\", "
                                           "\"IZDACI PUTEM ZIRO RACUNA\", \"PDV U IZDACIMA\", "
                                           "\"UKUPNO DOPUSTENI IZDACI\", \"IZDACI U GOTOVINI\" "
                                           "FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toInt(), godina);
    EXPECT_EQ(q.value(2).toString(), QStringLiteral("Mlin Žitar d.o.o.-izvod 12"));
    EXPECT_DOUBLE_EQ(q.value(3).toDouble(), 125);
    EXPECT_DOUBLE_EQ(q.value(4).toDouble(), 25);
    EXPECT_DOUBLE_EQ(q.value(5).toDouble(), 100);
    EXPECT_DOUBLE_EQ(q.value(6).toDouble(), 0);
    EXPECT_FALSE(q.next());

    // The net of 33,33 with VAT is shown in cents; cancelled, the book stays
    // as it was and the payment stands.
    const QStringList cancelled = pay("33,33", "Command2");
    // Stops the test here if the book's window did not open; the positions read next would
    // otherwise lie outside an empty list.
    ASSERT_EQ(cancelled.size(), 7);
    // The window offers the number after the one entry already written. Cancelling leaves that
    // number unused.
    EXPECT_EQ(cancelled[0], QStringLiteral("2"));
    // A fifth of 33,33 is 6.666, shown as 6,67; the rest is 33,33 - 6,67 = 26,66, so the two shown
    // amounts still add up to the payment.
    EXPECT_EQ(cancelled[4], QStringLiteral("6,67"));
    EXPECT_EQ(cancelled[6], QStringLiteral("26,66"));
    EXPECT_EQ(count("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS"), 1);
    EXPECT_EQ(count("UPLATE_URA"), 2);
    EXPECT_EQ(dialog.partnerCombo->currentIndex(), -1);
}

TEST_F(SupplierPayments, TheOpenEntriesAreThoseOfEveryBookAndYearStillOwedInCents)
{
    entry(1, godina, 1, "A-1", 100);
    entry(2, godina - 2, 7, "B-7", 100);
    entry(1, godina, 2, "A-2", 100);
    // Half a cent is left of 100, too little to count as a debt, so A-2 must be missing from the
    // list.
    UpisiPlacanjeUlaznogRacuna(db(), { 1, godina, 2, QStringLiteral("gotovina"), QDate(godina, 3, 5), {}, 99.995, {} });
    entry(1, godina, 3, "A-3", 100);
    // Here a full cent is left, the smallest debt that keeps an entry open.
    UpisiPlacanjeUlaznogRacuna(db(), { 1, godina, 3, QStringLiteral("gotovina"), QDate(godina, 3, 5), {}, 99.99, {} });
    // entry() books for the fixture's supplier, so C-4 is handed to a second partner afterwards,
    // found by its invoice number. Its year and book would not keep it off the list; the partner
    // must.
    entry(3, godina - 1, 4, "C-4", 50);
    db().exec(QStringLiteral("UPDATE KNJIGE_ULAZNIH_RACUNA SET \"Šifra dobavljača\" = ? WHERE \"Račun broj\" = 'C-4'"),
        { partner("Drugi d.o.o.") });

    QStringList open;
    for (const UlazniRacunZaPlacanje &r : otvoreniUlazniRacuniDobavljaca(db(), dobavljac))
        open << r.opis + QStringLiteral(" ") + QString::number(r.ura) + QStringLiteral("/") + QString::number(r.godina);
    // The lists are compared as a whole, so the order of the entries is checked as well as their
    // choice.
    EXPECT_EQ(open,
        (QStringList { QStringLiteral("A-1 - Rbr.1 1/2026"), QStringLiteral("A-3 - Rbr.3 1/2026"),
            QStringLiteral("B-7 - Rbr.7 2/2024") }));
}

// Form123 by keys: the supplier's entry of another book and year is paid,
// first past what it owes, then in full; the money takes the entry's year.
TEST_F(SupplierPayments, AClosingPaymentPaysAnOpenEntryOfAnotherBookAndYear)
{
    entry(1, godina, 1, "A-1", 80);
    entry(2, godina - 1, 5, "B-5", 500);
    // This writes a payment of its own along with the closing, so the counts of UPLATE_URA below
    // start from 1. It leaves 500 - 120 = 380 open on B-5.
    UpisiPlacanjeUlaznogRacuna(db(), { 2, godina - 1, 5, QStringLiteral("gotovina"), QDate(godina, 3, 5), {}, 120, {} });

    SupplierClosingPaymentDialog dialog;
    test::activate(&dialog);
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(dialog.acceptButton, Qt::LeftButton); }),
        QStringList { QStringLiteral("Nije izabran račun.") });

    EXPECT_EQ(test::messagesDuring([&] {
        chooseSupplier(dialog.supplierCombo);
        EXPECT_EQ(dialog.invoiceCombo->count(), 2);
        press(Qt::Key_Enter);
        // No entry is chosen yet, so the first Down takes A-1 and the second B-5.
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        EXPECT_EQ(dialog.invoiceCombo->currentText(), QStringLiteral("B-5 - Rbr.5"));
        // Choosing an entry offers what is still owed on it, not its total.
        EXPECT_EQ(dialog.fields().amountEdit->text(), QStringLiteral("380,00"));
        press(Qt::Key_Enter);
        test::retype(test::focused(), QStringLiteral("10.3.2026"));
        press(Qt::Key_Enter);
        test::retype(test::focused(), QStringLiteral("izvod 20"));
        press(Qt::Key_Enter);
        // One cent over the open 380,00 is enough for a refusal.
        test::retype(test::focused(), QStringLiteral("380,01"));
        press(Qt::Key_Enter);
        EXPECT_EQ(test::focused(), dialog.acceptButton);
        press(Qt::Key_Enter);
    }),
        QStringList { ledgers::closingOverpaidMessage + QStringLiteral("\nOtvoreno je još 380,00.") });
    EXPECT_EQ(count("UPLATE_URA"), 1);
    EXPECT_EQ(test::messagesDuring([&] {
        // The refusal leaves the supplier, entry, date and document as they were, so correcting
        // the amount is all that is needed before accepting again.
        dialog.fields().amountEdit->setFocus();
        test::retype(test::focused(), QStringLiteral("380"));
        press(Qt::Key_Enter);
        press(Qt::Key_Enter);
    }),
        QStringList());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.supplierCombo->currentIndex(), -1);
    EXPECT_EQ(dialog.invoiceCombo->currentIndex(), -1);
    EXPECT_EQ(dialog.fields().amountEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(test::focused(), dialog.supplierCombo);
    // Accepted again as it stands: the entry is cleared, nothing is paid
    // twice.
    EXPECT_EQ(test::messagesDuring([&] { QTest::mouseClick(dialog.acceptButton, Qt::LeftButton); }),
        QStringList { QStringLiteral("Nije izabran račun.") });
    EXPECT_EQ(count("UPLATE_URA"), 2);

    QSqlQuery q
        = db().exec(QStringLiteral("SELECT U.Godina, U.Partner, U.Tip, U.Datum, U.Opis, U.Iznos, P.URA, "
                                   "P.GODINA, P.\"Redni broj knjige UFA\", P.Iznos FROM UPLATE_URA U "
                                   "JOIN PLACANJA P ON P.\"Sifra uplate URA\" = U.Sifra WHERE U.Opis = 'izvod 20'"));
    ASSERT_TRUE(q.next());
    // The first value is the year of the entry although the payment is dated in the following one.
    // Values are compared as text, so that whole numbers, decimals and strings fit in one list.
    const QVariantList expected { godina - 1, dobavljac, QStringLiteral("žiro račun"), QStringLiteral("2026-03-10"),
        QStringLiteral("izvod 20"), 380, 2, godina - 1, 5, 380 };
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(q.value(i).toString(), expected[i].toString()) << i;
    EXPECT_FALSE(q.next());
    // The earlier 120 and the new 380 make up the total of 500, so B-5 leaves the list and A-1
    // remains.
    EXPECT_DOUBLE_EQ(paid(2, godina - 1, 5), 500);
    EXPECT_EQ(otvoreniUlazniRacuniDobavljaca(db(), dobavljac).size(), 1);
}

// The payment and its closing are prepared for the book in the same
// transaction: in an "R-2" company the deductible VAT is the entry's share.
TEST_F(SupplierPayments, AnR2ClosingPaymentPreparesItsExpenditureOrWritesNothing)
{
    r2();
    entry(1, godina, 1, "A-1", 125);
    // Half of the 125 owed is paid, so half of the entry's tax of 25 is deductible: 12.5, leaving
    // 50 as allowed expenditure.
    const PlacanjeUlaznogRacuna p { 1, godina, 1, QStringLiteral("gotovina"), QDate(godina, 3, 1),
        QStringLiteral("blagajna 1"), 62.5, {} };
    const std::optional<books::StavkaKpi> kpi = PlatiIZatvoriUlazniRacun(db(), p, format);
    ASSERT_TRUE(kpi);
    EXPECT_EQ(kpi->opis, QStringLiteral("Mlin Žitar d.o.o., rn.A-1-blagajna 1"));
    EXPECT_DOUBLE_EQ(kpi->iznos(books::KpiIznos::IzdaciUGotovini), 62.5);
    EXPECT_DOUBLE_EQ(kpi->iznos(books::KpiIznos::PdvUIzdacima), 12.5);
    EXPECT_DOUBLE_EQ(kpi->iznos(books::KpiIznos::UkupnoDopustenIzdaci), 50);

    // Returns the message of the refusal, or an empty text if the payment went through, which
    // would then fail the comparison.
    const auto refusal = [&](const PlacanjeUlaznogRacuna &placanje) {
        try {
            PlatiIZatvoriUlazniRacun(db(), placanje, format);
        } catch (const ledgers::RefusedPayment &e) {
            return e.message();
        }
        return QString();
    };
    PlacanjeUlaznogRacuna zero = p;
    zero.iznos = 0;
    PlacanjeUlaznogRacuna gone = p;
    gone.redniBroj = 2;
    EXPECT_EQ(refusal(zero), ledgers::zeroAmountMessage);
    EXPECT_EQ(refusal(gone), QStringLiteral("Nije izabran račun !"));
    // One payment and one closing, both from the accepted call: the refused ones left neither half
    // behind.
    EXPECT_EQ(count("UPLATE_URA"), 1);
    EXPECT_EQ(count("PLACANJA"), 1);
}

// An earlier payment closes entries later as far as it covers: what it has
// left is its amount less its closings, each in cents as the list shows
// them, and no entry is paid past its total.
TEST_F(SupplierPayments, AnEarlierPaymentClosesEntriesAsFarAsItCovers)
{
    const qint64 uplata150 = earlierPayment(150);
    // Entered with a fraction of a cent, this payment covers 100,00 in closings and no more.
    const qint64 uplata100 = earlierPayment(100.004);
    entry(1, godina, 1, "A-1", 100);
    entry(2, godina - 1, 2, "B-2", 500);
    db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\", \"Šifra dobavljača\", "
                             "\"Iznos računa sa porezom\") VALUES (1, ?, 3, ?, NULL)"),
        { godina, dobavljac });
    // The rows run in order against the same database, so each depends on those before it. The
    // payment of 150 gives 100 to A-1, is refused 50.01, gives 50 to B-2 and then cannot cover
    // even 0.01. B-2 has room up to 500, so it is the payment that sets the limit there; A-1 is
    // full by the time 0.01 from the second payment is refused as overpaid.
    const struct
    {
        int ura, year, rbr;
        qint64 sifraUplate;
        double iznos;
        std::optional<Reason> refused;
    } cases[] = {
        { 1, godina, 1, uplata150, 100, {} }, { 2, godina - 1, 2, uplata150, 50.01, Reason::NotCovered },
        { 2, godina - 1, 2, uplata150, 50, {} }, { 2, godina - 1, 2, uplata150, 0.01, Reason::NotCovered },
        { 2, godina - 1, 2, uplata100, 0, Reason::Zero }, { 1, godina, 1, uplata100, 0.01, Reason::Overpaid },
        { 1, godina, 3, uplata100, 1, Reason::Overpaid }, // no total
        { 2, godina - 1, 2, 9999, 1, Reason::NoPayment }, { 2, godina, 2, uplata100, 1, Reason::NoInvoice },
        { 2, godina - 1, 2, uplata100, 100.004, Reason::NotCovered }, // 100,00 is left
        { 2, godina - 1, 2, uplata100, 100, {} }, { 1, godina, 1, uplata100, -20, {} }, // a negative closing gives back
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "entry " << c.ura << "/" << c.year << "/" << c.rbr << " by " << c.iznos);
        const int before = count("PLACANJA");
        std::optional<Reason> refused;
        try {
            ZatvoriUlazniRacunUplatom(db(), c.ura, c.year, c.rbr, c.sifraUplate, c.iznos);
        } catch (const ledgers::RefusedPayment &e) {
            refused = e.reason;
        }
        EXPECT_EQ(refused, c.refused);
        EXPECT_EQ(count("PLACANJA"), before + (c.refused ? 0 : 1));
    }
    // 100 closed less the 20 given back.
    EXPECT_DOUBLE_EQ(paid(1, godina, 1), 80);
    // 50 from the first payment and 100 from the second.
    EXPECT_DOUBLE_EQ(paid(2, godina - 1, 2), 150);
    // A closing carries the kind, date and document of the payment it draws on, since the caller
    // passes none of them.
    QSqlQuery q = db().exec(QStringLiteral("SELECT Tip, Datum, \"Opis dokumenta\" FROM PLACANJA WHERE "
                                           "\"Sifra uplate URA\" = ?"),
        { uplata150 });
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("gotovina"));
        EXPECT_EQ(db::dateFromIso(q.value(1)), QDate(godina, 2, 1));
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("blagajna 4"));
    }
    EXPECT_FALSE(q.next());
    // Closing uses up payments that exist and adds none, so the two from the start are still all
    // there is.
    EXPECT_EQ(count("UPLATE_URA"), 2);
}

TEST_F(SupplierPayments, AnotherUsersClosingCountsAtTheMomentOfWriting)
{
    const qint64 uplata = earlierPayment(100);
    entry(1, godina, 1, "A-1", 100);
    entry(1, godina, 2, "A-2", 100);
    // A second connection to the same company stands in for another user. Its closing of 70 must
    // be seen by the first connection, or 30.01 would pass there.
    const std::unique_ptr<db::Database> other = company.openAnother();
    ZatvoriUlazniRacunUplatom(*other, 1, godina, 1, uplata, 70);
    try {
        ZatvoriUlazniRacunUplatom(db(), 1, godina, 2, uplata, 30.01);
        // Reached when nothing was thrown; without it a missing refusal would go unnoticed.
        ADD_FAILURE() << "the payment was used past its amount";
    } catch (const ledgers::RefusedPayment &e) {
        EXPECT_EQ(e.message(), ledgers::notCoveredMessage);
    }
    // Exactly what is left, 100 - 70, is still accepted, so the refusal above came from the extra
    // cent.
    ZatvoriUlazniRacunUplatom(db(), 1, godina, 2, uplata, 30);
    EXPECT_EQ(count("PLACANJA"), 2);
}

// Form124 by keys: one payment closes two entries; past its cover the
// closing is refused and nothing is written.
TEST_F(SupplierPayments, ALaterClosingByKeysClosesTwoEntriesAndIsRefusedBeyondItsCover)
{
    earlierPayment(150);
    entry(1, godina, 1, "A-1", 100);
    entry(2, godina - 1, 2, "B-2", 500);
    SupplierLaterClosingDialog dialog;
    test::activate(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Naknadno zatvaranje ulaznih računa"));

    // The current rows: the first payment and the entry `row` rows down.
    const auto close = [&](int row, const char *iznos) {
        // The supplier is chosen anew for each closing and no payment is picked, so the closing
        // draws on the one current in the payment list.
        return test::messagesDuring([&] {
            chooseSupplier(dialog.supplierCombo);
            dialog.invoiceGrid->setFocus();
            for (int i = 0; i < row; ++i)
                press(Qt::Key_Down);
            dialog.amountEdit->setFocus();
            test::retype(test::focused(), QString::fromUtf8(iznos));
            press(Qt::Key_Enter);
            EXPECT_EQ(test::focused(), dialog.acceptButton);
            press(Qt::Key_Enter);
        });
    };
    const QString written = QStringLiteral("Plaćanje je upisano !");
    EXPECT_EQ(close(0, "100"), QStringList { written });
    EXPECT_EQ(test::shownColumn(dialog.paymentGrid, "Zatvoreno:"), QStringList { QStringLiteral("100,00") });
    // A-1 stays in this list with a debt of 0,00 after it is paid in full, unlike in the closing
    // payment window, whose list holds open entries.
    EXPECT_EQ(test::shownColumn(dialog.invoiceGrid, "Dug:"),
        (QStringList { QStringLiteral("0,00"), QStringLiteral("500,00") }));
    EXPECT_EQ(dialog.amountEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(test::focused(), dialog.supplierCombo);

    // 150 - 100 leaves 50, so a cent more is refused and the focus returns to the amount to be
    // corrected. The next closing takes exactly 50, after which even 0,01 is too much.
    EXPECT_EQ(close(1, "50,01"), QStringList { ledgers::notCoveredMessage });
    EXPECT_EQ(test::focused(), dialog.amountEdit);
    EXPECT_EQ(close(1, "50"), QStringList { written });
    EXPECT_EQ(close(1, "0,01"), QStringList { ledgers::notCoveredMessage });
    EXPECT_EQ(test::shownColumn(dialog.invoiceGrid, "Plaćeno:"),
        (QStringList { QStringLiteral("100,00"), QStringLiteral("50,00") }));
    QSqlQuery q = db().exec(QStringLiteral("SELECT URA, GODINA, \"Redni broj knjige UFA\", Iznos FROM PLACANJA "
                                           "ORDER BY Sifra"));
    // The first tuple settles the types for the second, so its amount has to be written as 100.0
    // and not as 100.
    for (const auto &[ura, year, rbr, iznos] : { std::tuple { 1, godina, 1, 100.0 }, { 2, godina - 1, 2, 50.0 } }) {
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), ura);
        EXPECT_EQ(q.value(1).toInt(), year);
        EXPECT_EQ(q.value(2).toInt(), rbr);
        EXPECT_DOUBLE_EQ(q.value(3).toDouble(), iznos);
    }
    EXPECT_FALSE(q.next());
}

// Form124 refuses a closing with no entry or no payment in its lists,
// before anything is written, the focus on what is missing.
TEST_F(SupplierPayments, ALaterClosingWithoutAnEntryOrAPaymentIsRefusedAndWritesNothing)
{
    struct Case
    {
        bool withEntry, withPayment;
        QString told;
        bool focusOnEntries;
    };
    const Case cases[] = {
        { false, true, porukeZatvaranjaUlaznogRacuna.bezRacuna, true },
        { true, false, ledgers::noPaymentMessage, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        // Both cases share one company, so the rows of the previous case are removed by hand.
        db().exec(QStringLiteral("DELETE FROM KNJIGE_ULAZNIH_RACUNA"));
        db().exec(QStringLiteral("DELETE FROM UPLATE_URA"));
        if (c.withEntry)
            entry(1, godina, 1, "A-1", 100);
        if (c.withPayment)
            earlierPayment(100);
        // A new window for each case, opened after the rows are in place, starts without the lists
        // or focus of the previous one.
        SupplierLaterClosingDialog dialog;
        test::activate(&dialog);
        chooseSupplier(dialog.supplierCombo);
        dialog.amountEdit->setFocus();
        // 10 is within both the entry and the payment of 100, so the amount itself gives no cause
        // for refusal.
        test::retype(dialog.amountEdit, QStringLiteral("10"));
        // click() does not move the focus to the button, so the focus checked next is the one the
        // window set.
        EXPECT_EQ(test::messagesDuring([&] { dialog.acceptButton->click(); }), QStringList { c.told });
        // With the payment missing, this asks no more than that the focus is not on the list of
        // entries.
        EXPECT_EQ(test::focused() == dialog.invoiceGrid, c.focusOnEntries);
        EXPECT_EQ(count("PLACANJA"), 0);
    }
}

} // namespace
} // namespace velto::ledgers::suppliertest
