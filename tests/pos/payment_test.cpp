/*
 * Posts split payments against a temporary company database and reads the stored rows back, then
 * drives the payment dialog with real key presses and clicks. The base fixture points the global
 * program state at that database before a test and resets it afterwards. Payments go through
 * KnjiziNaplatu inside a transaction, and small SELECT helpers turn the result into comparable
 * rows. The dialog fixture builds on this: it opens the dialog for a target, answers the message
 * boxes it raises, and checks through the same helpers what was saved. Two tests call the amount
 * comparison and the change calculation directly, without touching the database.
 */
#include "core/postingerror.h"
#include "db/database.h"
#include "db/transaction.h"
#include "ledgers/invoicepaymentrows.h"
#include "pos/receiptpaymentdialog.h"
#include "pos/receiptpayment.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace velto::pos {
namespace {

// One stored payment row: kind, amount, card type (0 = none) and, for a
// closing, the payment it applies (0 = none).
struct Row
{
    QString tip;
    double iznos;
    int tipKartice;
    qint64 uplata;
    // Amounts are compared exactly as doubles, without a tolerance, so a payment of 10.004 stored
    // as 10.00 fails the test.
    bool operator==(const Row &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// Without it a failed comparison would print raw bytes.
void PrintTo(const Row &r, std::ostream *os)
{
    *os << r.tip.toStdString() << ' ' << r.iznos << " kartica " << r.tipKartice << " uplata " << r.uplata;
}

// GoogleTest builds a new fixture object for every test, so rows posted by one test are not there
// for the next. The program state is global, though, and needs the explicit reset in SetUp and
// TearDown.
class PaymentTest : public ::testing::Test
{
protected:
    // The three numbers differ from one another, so a value written to the wrong column shows up
    // in the comparisons.
    static constexpr int skladiste = 3;
    static constexpr int godina = 2026;
    static constexpr int partner = 77;

    void SetUp() override
    {
        state() = ProgramState {};
        state().PutanjaBaze = company.location();
        state().SifraSkladista = skladiste;
        state().GodinaKnjizenja = godina;
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        // The cards of the template.
        visa = db().scalar(QStringLiteral("SELECT SIFRA FROM TIPOVI_KARTICA WHERE NAZIV = 'Visa'")).toInt();
        maestro = db().scalar(QStringLiteral("SELECT SIFRA FROM TIPOVI_KARTICA WHERE NAZIV = 'Maestro'")).toInt();
    }

    // Runs before the members are destroyed, so the state no longer names the company's location
    // when the company goes away.
    void TearDown() override { state() = ProgramState {}; }

    db::Database &db() { return company.db(); }

    // A receipt whose cash to start with equals its total. A test that needs an unrounded amount
    // behind a rounded total overwrites pocetnaGotovina afterwards.
    static PaymentTarget receipt(double total)
    {
        PaymentTarget t;
        t.brojRacuna = 42;
        t.datumRacuna = QDate(godina, 3, 14);
        t.sifraPartnera = partner;
        t.iznosRacuna = total;
        t.pocetnaGotovina = total;
        return t;
    }

    // Posts in a transaction of its own. If KnjiziNaplatu throws, commit() is not reached and the
    // exception goes on to the test. Repeated calls within a test add to the same tables.
    void post(const Payment &payment, bool detaljno = false, const PaymentTarget &target = receipt(100))
    {
        db::Transaction tx(db());
        KnjiziNaplatu(db(), PaymentBooks{skladiste, godina, detaljno, QStringLiteral("#,##0.00")}, target, payment);
        tx.commit();
    }

    // The query must select four columns in the order of Row's fields. A NULL card type or payment
    // key reads as 0, which is why tests that care about NULL itself ask the database separately.
    QList<Row> rows(const QString &sql)
    {
        QList<Row> found;
        QSqlQuery q = db().exec(sql);
        while (q.next())
            found << Row{q.value(0).toString(), q.value(1).toDouble(), q.value(2).toInt(), q.value(3).toLongLong()};
        return found;
    }
    // A payment applies no other payment, so a literal 0 fills the fourth column. Sorting by key
    // gives the order in which uplataKeys() lists the keys.
    QList<Row> uplate()
    {
        return rows(QStringLiteral("SELECT Tip, Iznos, \"Tip kartice\", 0 FROM UPLATE ORDER BY Sifra"));
    }
    // Sorted by the payment applied, so the closing at an index belongs to the key at the same
    // index in uplataKeys().
    QList<Row> naplate()
    {
        return rows(QStringLiteral("SELECT Tip, Iznos, \"Tip kartice\", \"Sifra uplate\" FROM NAPLATA "
                                   "ORDER BY \"Sifra uplate\""));
    }
    // Detailed closings have no payment key to sort by, so the amount decides the order. Amounts
    // within a test must differ for the order to be certain.
    QList<Row> detaljne()
    {
        return rows(QStringLiteral("SELECT Tip, Iznos, \"Tip kartice\", \"Sifra uplate\" FROM NAPLATA_DETALJNO "
                                   "ORDER BY Iznos"));
    }
    QList<qint64> uplataKeys()
    {
        QList<qint64> keys;
        QSqlQuery q = db().exec(QStringLiteral("SELECT Sifra FROM UPLATE ORDER BY Sifra"));
        while (q.next())
            keys << q.value(0).toLongLong();
        return keys;
    }
    // A table name cannot be bound as a parameter, so it is put into the SQL text. Pass literals
    // here.
    int count(const char *table)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    test::TempCompany company;
    int visa = 0;
    int maestro = 0;
};

TEST_F(PaymentTest, AmountsAreComparedWithTheTotalInCents)
{
    struct Case
    {
        double total, entered;
        ledgers::PaymentCheck expected;
    };
    // Above and below are meant with the sign: entering -20.00 on a refund of -25.50 exceeds it,
    // because -20.00 is the larger number. 0.125 has an exact binary form, so it is a true tie
    // between two cents.
    const Case cases[] = {
        { 10.00, 10.004, ledgers::PaymentCheck::Matches }, // an unrounded total shown rounded
        { 10.004, 10.00, ledgers::PaymentCheck::Matches },
        { 10.00, 10.01, ledgers::PaymentCheck::Exceeds },
        { 10.00, 9.99, ledgers::PaymentCheck::Differs },
        { 10.00, 0, ledgers::PaymentCheck::Differs },
        { -25.50, -25.50, ledgers::PaymentCheck::Matches }, // a refund
        { -25.50, -20.00, ledgers::PaymentCheck::Exceeds },
        // Half a cent goes to the even cent: 0,125 is due as 0,12.
        { 0.125, 0.12, ledgers::PaymentCheck::Matches },
        { 0.125, 0.13, ledgers::PaymentCheck::Exceeds },
        { 0.135, 0.14, ledgers::PaymentCheck::Matches },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ledgers::provjeriIznosNaplate(c.total, c.entered), c.expected) << c.total << " / " << c.entered;
}

TEST_F(PaymentTest, EachKindGetsAPaymentAndItsClosingInOrder)
{
    // The values are cash, cheques, card and card type. The zero for cheques leaves no row, hence
    // two keys and not three.
    post(Payment{50, 0, 50, maestro});

    const QList<qint64> keys = uplataKeys();
    ASSERT_EQ(keys.size(), 2);
    EXPECT_EQ(uplate(), (QList<Row>{{QStringLiteral("gotovina"), 50, 0, 0}, {QStringLiteral("kartica"), 50, maestro, 0}}));
    EXPECT_EQ(naplate(),
              (QList<Row>{{QStringLiteral("gotovina"), 50, 0, keys[0]}, {QStringLiteral("kartica"), 50, maestro, keys[1]}}));
    // Only card rows carry a card type.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM NAPLATA WHERE \"Tip kartice\" IS NULL")).toInt(), 1);

    // One row is enough: these columns come from the receipt and the books, not from the kind of
    // payment, so it does not matter which row comes first.
    QSqlQuery u = db().exec(QStringLiteral("SELECT Skladiste, Godina, Partner, Datum, Opis FROM UPLATE"));
    ASSERT_TRUE(u.next());
    EXPECT_EQ(u.value(0).toInt(), skladiste);
    EXPECT_EQ(u.value(1).toInt(), godina);
    EXPECT_EQ(u.value(2).toInt(), partner);
    EXPECT_EQ(u.value(3).toString(), QStringLiteral("2026-03-14"));
    EXPECT_EQ(u.value(4).toString(), QStringLiteral("Račun m. br. 42"));
    QSqlQuery n = db().exec(QString::fromUtf8("SELECT \"Skladište\", IRA, Godina, \"Broj računa\", Datum, "
                                              "\"Opis dokumenta\" FROM NAPLATA"));
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.value(0).toInt(), skladiste);
    EXPECT_EQ(n.value(1).toInt(), 1);
    EXPECT_EQ(n.value(2).toInt(), godina);
    EXPECT_EQ(n.value(3).toInt(), 42);
    EXPECT_EQ(n.value(4).toString(), QStringLiteral("2026-03-14"));
    EXPECT_EQ(n.value(5).toString(), QStringLiteral("Račun m. br. 42"));
}

TEST_F(PaymentTest, ZeroKindsAreSkippedAndRefundsKeepTheirSign)
{
    // Cheques only; a card type chosen without a card amount is ignored.
    post(Payment{0, 100, 0, visa});
    EXPECT_EQ(uplate(), (QList<Row>{{QStringLiteral("ček"), 100, 0, 0}}));
    EXPECT_EQ(naplate(), (QList<Row>{{QStringLiteral("ček"), 100, 0, uplataKeys()[0]}}));

    // A refund, and the unrounded cash of a total shown rounded.
    post(Payment{-25.5, 0, 0, {}});
    post(Payment{10.004, 0, 0, {}});
    // Three rows in posting order: the cheque from above, the refund and the unrounded cash. The
    // refund stays one negative payment row.
    const QList<Row> all = uplate();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[1], (Row{QStringLiteral("gotovina"), -25.5, 0, 0}));
    EXPECT_EQ(all[2], (Row{QStringLiteral("gotovina"), 10.004, 0, 0}));
}

TEST_F(PaymentTest, DetailedReceiptsGetOnlyDetailedClosings)
{
    post(Payment{30, 20, 50, visa}, true);
    // By amount: cheques 20, cash 30, card 50, which is not the order of the arguments.
    EXPECT_EQ(detaljne(), (QList<Row>{{QStringLiteral("ček"), 20, 0, 0}, {QStringLiteral("gotovina"), 30, 0, 0}, {QStringLiteral("kartica"), 50, visa, 0}}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM NAPLATA_DETALJNO WHERE \"Sifra uplate\" IS NULL"))
                  .toInt(),
              3);
    EXPECT_EQ(count("UPLATE"), 0);
    EXPECT_EQ(count("NAPLATA"), 0);
}

TEST_F(PaymentTest, ACompanyTaxedOnCollectionsBooksTheDaysTakingsWithThePayment)
{
    // The invoice and its item must exist under number 42, the number receipt() gives, for the
    // payment to find what it collects.
    db().exec(QStringLiteral("UPDATE PODACI_FIRME SET OZNAKA_NA_RACUNU = 'R-2'"));
    db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"UVJET PRODAJE\") "
                             "VALUES (?, 1, ?, 42, 1)"),
              {skladiste, godina});
    db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                             "BROJ_PRIMKE, VRIJEDNOST_, UKUPNO_) VALUES (?, 1, ?, 42, 'ART', 1, 0, 100, 125)"),
              {skladiste, godina});
    // SUM over no rows is NULL, which converts to 0, so the same query also serves to show that
    // nothing was booked.
    auto booked = [this] {
        return db().scalar(QStringLiteral("SELECT SUM(\"PRIMICI U GOTOVINI\") FROM KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS "
                                          "WHERE \"NADNEVAK PRIMITKA / IZDATKA\" = '2026-03-14'")).toDouble();
    };

    // Detailed receipts are booked when they are summed.
    post(Payment{125, 0, 0, {}}, true, receipt(125));
    EXPECT_EQ(booked(), 0);

    // 100 in cash and 25 by card add up to the 125 expected below. Had the detailed payment been
    // booked too, the sum would be larger.
    post(Payment{100, 0, 25, visa}, false, receipt(125));
    EXPECT_EQ(booked(), 125);
}

TEST_F(PaymentTest, CardAmountWithoutCardTypeIsRefusedAndNothingStays)
{
    try {
        post(Payment{50, 0, 50, {}});
        FAIL() << "a card amount without a card type was saved";
    } catch (const core::PostingError &e) {
        EXPECT_EQ(e.message(), noCardTypeMessage);
        EXPECT_EQ(e.step(), paymentStep);
    }
    // The 50 in cash was valid by itself, yet it must not remain either: the payment is stored
    // whole or not at all.
    EXPECT_EQ(count("UPLATE"), 0);
    EXPECT_EQ(count("NAPLATA"), 0);
}

// The dialog, driven by the cashier's keys.
class PaymentDialogTest : public PaymentTest
{
protected:
    // The dialog must be on the heap, since WA_DeleteOnClose makes Qt delete it once it closes.
    // The QPointer then turns null by itself.
    void open(const PaymentTarget &target)
    {
        dialog = new ReceiptPaymentDialog(target);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        test::activate(dialog);
    }

    // A test that ends early or fails leaves the dialog open. It is deleted first, while the
    // program state and the company are still in place, and the base class resets the state after
    // that.
    void TearDown() override
    {
        if (dialog)
            delete dialog.data();
        PaymentTest::TearDown();
    }

    QLineEdit *field(const char *name) const { return test::child<QLineEdit>(dialog, QLatin1String(name)); }
    QString change() const { return test::child<QLabel>(dialog, QStringLiteral("Label6"))->text(); }

    // Keys go to whichever widget has the focus, not to a named field, so these tests also depend
    // on the dialog moving the focus as the cashier expects.
    static void press(Qt::Key key) { QTest::keyClick(test::focused(), key); }
    static void type(const QString &text) { QTest::keyClicks(test::focused(), text); }

    // The texts of the message boxes the action shows, each answered.
    QStringList messagesOf(const std::function<void()> &action, const QString &answer = QStringLiteral("U redu"))
    {
        const QStringList told = test::messagesDuring(action, [answer](const QMessageBox &) { return answer; });
        // Deletion on close is deferred to the event loop. The wait lets it happen, so that
        // closed() sees the outcome; a dialog still open gets the focus back from the message box.
        QTest::qWait(50);
        if (!closed())
            test::activate(dialog);
        return told;
    }

    // Covers both a dialog already deleted and one hidden but not yet deleted. The null check must
    // come first.
    bool closed() const { return !dialog || !dialog->isVisible(); }

    // The cashier clicks into the field, which selects its text.
    static void enter(QLineEdit *field)
    {
        field->setFocus();
        QTest::qWait(20);
    }

    QPointer<ReceiptPaymentDialog> dialog;
};

TEST_F(PaymentDialogTest, TheCustomerGivesMoreEnterEnterSavesTheExactCash)
{
    // The till shows 10,00 of an unrounded 10,004.
    PaymentTarget target = receipt(10.00);
    target.pocetnaGotovina = 10.004;
    open(target);
    EXPECT_EQ(field("Text1")->text(), QStringLiteral("10,00"));
    EXPECT_EQ(test::focused(), field("Text4"));

    type(QStringLiteral("20"));
    press(Qt::Key_Return);
    EXPECT_EQ(change(), QStringLiteral("10,00"));
    EXPECT_EQ(test::focused()->objectName(), QStringLiteral("Command1"));
    // Cash of 20 on 10,00 shown gives 10,00 back, and what gets saved is 10.004: neither the 20
    // handed over nor the rounded 10,00.
    const QStringList told = messagesOf([] { press(Qt::Key_Return); });
    EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    EXPECT_TRUE(closed());
    EXPECT_EQ(uplate(), (QList<Row>{{QStringLiteral("gotovina"), 10.004, 0, 0}}));
    EXPECT_EQ(naplate(), (QList<Row>{{QStringLiteral("gotovina"), 10.004, 0, uplataKeys()[0]}}));
}

// The change is what goes back of the cash the customer handed over: the
// card and cheques pay their parts exactly.
TEST(PaymentChange, TheChangeIsWhatIsGivenBackOfTheCash)
{
    const struct
    {
        double kupacJeDao, gotovina, zaVratiti;
    } cases[] = {
        { 10, 5.50, 4.50 }, // 5,50 in cash and 5,00 by card on 10,50
        { 20, 10.004, 10 }, // the till's unrounded total in cash
        { 10.50, 10.50, 0 },
        { 10, 10.004, 0 }, // no minus before nothing
        { 5, 5.50, -0.50 }, // too little given
        { 0, 0, 0 }, // all by card
        { -25.50, -25.50, 0 }, // a refund paid out
    };
    for (const auto &c : cases) {
        // The difference is taken to the cent: 20 - 10.004 = 9.996 becomes 10, and 10 - 10.004 =
        // -0.004 becomes 0.
        const double change = zaVratiti(c.kupacJeDao, c.gotovina);
        EXPECT_EQ(change, c.zaVratiti) << c.kupacJeDao << " / " << c.gotovina;
        // Negative zero equals zero, so the comparison above cannot catch it. The sign bit is
        // checked separately because -0 could be displayed with a minus.
        EXPECT_FALSE(std::signbit(change) && change == 0) << c.kupacJeDao << " / " << c.gotovina;
    }
}

TEST_F(PaymentDialogTest, ASplitPaymentShowsTheChangeOfItsCash)
{
    open(receipt(10.5));
    enter(field("Text1"));
    type(QStringLiteral("5,50"));
    enter(field("Text3"));
    type(QStringLiteral("5"));
    enter(field("Text4"));
    type(QStringLiteral("10"));
    press(Qt::Key_Return);
    // 10 given less 5,50 in cash. Set against the whole total of 10,50 it would come out as -0,50.
    EXPECT_EQ(change(), QStringLiteral("4,50"));
}

TEST_F(PaymentDialogTest, AmountsAreCheckedBeforeAnythingIsSaved)
{
    open(receipt(100));
    QLineEdit *gotovina = field("Text1");
    QLineEdit *kartica = field("Text3");

    // Letters are never typed; a lone minus is reset when the field is left.
    enter(gotovina);
    type(QStringLiteral("ab-"));
    EXPECT_EQ(gotovina->text(), QStringLiteral("-"));
    // Return leaves the field, which triggers the check. The cash is now 0,00, so from here on the
    // card amount alone is compared with the total of 100.
    EXPECT_EQ(messagesOf([] { press(Qt::Key_Return); }),
              QStringList{QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu.")});
    EXPECT_EQ(gotovina->text(), QStringLiteral("0,00"));

    // Over the total: refused, the dialog stays.
    enter(kartica);
    type(QStringLiteral("100,01"));
    // The button is looked up in the active window, so the dialog has to be active again before
    // each use; messagesOf() sees to that after a message box.
    auto accept = [] { QTest::mouseClick(QApplication::activeWindow()->findChild<QPushButton *>("Command1"),
                                         Qt::LeftButton); };
    EXPECT_EQ(messagesOf(accept), QStringList{paymentExceedsMessage});
    ASSERT_FALSE(closed());

    // The whole total by card, but no card type chosen.
    enter(kartica);
    type(QStringLiteral("100"));
    EXPECT_EQ(messagesOf(accept), QStringList{noCardTypeMessage});
    EXPECT_EQ(test::focused()->objectName(), QStringLiteral("DBCombo1"));

    // Part of it by card with a type: asked, and "Ne" keeps the dialog.
    auto *combo = test::child<QComboBox>(dialog, QStringLiteral("DBCombo1"));
    EXPECT_EQ(combo->itemText(0), QStringLiteral("American Express")); // by name
    combo->setCurrentIndex(combo->findText(QStringLiteral("Visa")));
    enter(kartica);
    type(QStringLiteral("60"));
    // 60 of 100 is below the total, which is a question and not a refusal. "Ne" must leave the
    // tables empty, while "Da" below saves the 60 as entered.
    EXPECT_EQ(messagesOf(accept, QStringLiteral("Ne")), QStringList{paymentDiffersQuestion});
    ASSERT_FALSE(closed());
    EXPECT_EQ(count("UPLATE"), 0);

    EXPECT_EQ(messagesOf(accept, QStringLiteral("Da")), QStringList{paymentDiffersQuestion});
    EXPECT_TRUE(closed());
    EXPECT_EQ(uplate(), (QList<Row>{{QStringLiteral("kartica"), 60, visa, 0}}));
}

// A company without card types: the refusal says where they are added,
// and the cashier is back on the card amount.
TEST_F(PaymentDialogTest, WithoutCardTypesTheRefusalSaysWhereToAddThem)
{
    db().exec(QStringLiteral("DELETE FROM TIPOVI_KARTICA"));
    open(receipt(100));
    // The cash starts out at the full 100. Left there, the card's 100 would bring the sum to 200,
    // and the dialog would complain about the total instead of the card type.
    enter(field("Text1"));
    type(QStringLiteral("0"));
    enter(field("Text3"));
    type(QStringLiteral("100"));
    const QStringList told = messagesOf(
        [] { QTest::mouseClick(QApplication::activeWindow()->findChild<QPushButton *>("Command1"), Qt::LeftButton); });
    ASSERT_EQ(told, QStringList { noCardTypesYetMessage });
    EXPECT_TRUE(told[0].startsWith(noCardTypeMessage));
    EXPECT_TRUE(told[0].contains(QStringLiteral("Osnovni podaci → Tipovi kartica")));
    EXPECT_EQ(test::focused(), field("Text3"));
    EXPECT_FALSE(closed());
    EXPECT_EQ(count("UPLATE"), 0);
}

TEST_F(PaymentDialogTest, EscAsksAndCancelWritesNothing)
{
    open(receipt(100));
    // With "Ne" the dialog stays open with its amounts untouched, so the second Escape can ask
    // again. "Da" then closes it without a payment or a closing.
    EXPECT_EQ(messagesOf([] { press(Qt::Key_Escape); }, QStringLiteral("Ne")),
              QStringList{QStringLiteral("Želite li odustati od naplate računa ?")});
    ASSERT_FALSE(closed());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(field("Text4")->text(), QStringLiteral("100,00"));

    EXPECT_EQ(messagesOf([] { press(Qt::Key_Escape); }, QStringLiteral("Da")).size(), 1);
    EXPECT_TRUE(closed());
    EXPECT_EQ(count("UPLATE"), 0);
    EXPECT_EQ(count("NAPLATA"), 0);
}

} // namespace
} // namespace velto::pos
