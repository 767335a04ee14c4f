/*
 * Drives the service line dialog the way a clerk would, against a temporary company, and checks
 * both the texts in its fields and the rows it writes. The fixture fills the global program state
 * and the tables first, because each dialog is built from that database and a document target.
 * Tests then pick a service, type into fields and press the accept button. Nested dialogs and
 * messages block the call that opens them, so their answers are armed before the key or click that
 * brings them up. Written lines are read back under the temporary number 900, which ties the
 * target to the queries.
 */
#include "admin/employeedialog.h"
#include "db/database.h"
#include "kit/boundcombo.h"
#include "sales/lines/servicelinedialog.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/refusedwrites.h"
#include "support/tempcompany.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velto;
using sales::ServiceLineDialog;

namespace {

using test::pdv;
using test::neoporezivo;

// "Upis usluge" over a new invoice of warehouse 1, sold under "Veleprodaja".
class ServiceDialog : public ::testing::Test
{
protected:
    // The state is global, so it is reset before being filled and nothing set by an earlier test
    // carries over. The number format is written with a point for decimals, yet the expected texts
    // have a decimal comma, as in "100,00".
    void SetUp() override
    {
        ProgramState &s = state();
        s = ProgramState {};
        s.PutanjaBaze = company.location();
        s.FormatBrojeva = QStringLiteral("#,##0.00");
        s.DjelatniciITrajanjeUsluga = true;
        servis = service("Servis", pdv);
        ana = int(db().insert(QStringLiteral("INSERT INTO DJELATNICI (IME) VALUES ('Ana')")));
    }
    // Clears the path of the temporary company out of the global state while the company still
    // exists; the member is destroyed only after TearDown.
    void TearDown() override { state() = ProgramState {}; }

    db::Database &db() { return company.db(); }

    // Returns the key of the inserted row. Every service costs 100 per "h", so the expected
    // amounts of the tests differ only through tax group, rate, discount and quantity.
    int service(const char *naziv, int grupa)
    {
        return int(db().insert(
            QStringLiteral("INSERT INTO USLUGE (NAZIV, JED_M, CIJENA, GRUPA_P) VALUES (?, 'h', 100, ?)"),
            { QString::fromUtf8(naziv), grupa }));
    }

    // The 900 closing the document key is the Multiuser_sifra that lines() filters by; change one
    // and the other must follow. The document value of 200,00 is the base of the CASSA SCONTO
    // percentage.
    sales::ServiceLineTarget invoice(const QString &caption = QStringLiteral("Račun")) const
    {
        sales::ServiceLineTarget t;
        t.caption = caption;
        t.uvjetNaziv = QStringLiteral("Veleprodaja");
        t.vrijednostDokumenta = QStringLiteral("200,00");
        t.document = { 1, 1, 2026, 5, 900 };
        return t;
    }

    // Setting the index from code does not emit activated(), which Qt keeps for a choice made by
    // the user, so the signal is emitted by hand. A name that is not found ends only this helper:
    // the assertion returns from pick(), not from the calling test.
    static void pick(kit::BoundCombo *combo, const QString &naziv)
    {
        const int row = combo->findText(naziv);
        ASSERT_GE(row, 0);
        combo->setCurrentIndex(row);
        emit combo->activated(row);
    }

    // Typed into the field, which is then left by Enter.
    static void type(QLineEdit *field, const QString &text)
    {
        // Selecting the whole text makes the typed keys replace the old content; otherwise "2"
        // would be added to the number already there.
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }

    // Reads the temporary lines of document 900 as maps, so that tests name the amounts instead of
    // counting columns. The query has no ORDER BY, so the position of a row means something only
    // while there is at most one, which is what the tests expect.
    QList<QVariantMap> lines()
    {
        QList<QVariantMap> result;
        QSqlQuery q = db().exec(QStringLiteral("SELECT KOLICINA, VRIJEDNOST_BEZ_RABATA, RABAT_IZNOS, VRIJEDNOST_, "
                                               "POREZ_IZNOS, TIP_OPOREZIVANJA, OPIS FROM STAVKE_RACUNA_PRIVREMENO "
                                               "WHERE Multiuser_sifra = 900"));
        while (q.next())
            result << QVariantMap { { "KOLICINA", q.value(0) }, { "VBR", q.value(1) }, { "RABAT", q.value(2) },
                { "VRIJEDNOST", q.value(3) }, { "POREZ", q.value(4) }, { "TIP", q.value(5) }, { "OPIS", q.value(6) } };
        return result;
    }

    test::TempCompany company;
    int servis = 0;
    int ana = 0;
};

TEST_F(ServiceDialog, TheFieldsFollowWhatIsTypedAndPrihvatiWritesTheLineWithItsEmployees)
{
    ServiceLineDialog d(db(), invoice());
    EXPECT_EQ(d.objectName(), QStringLiteral("Form29"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Upis usluge"));
    d.setDiscount(QStringLiteral("10"));
    test::activate(&d);
    EXPECT_EQ(d.conditionCombo->currentText(), QStringLiteral("Veleprodaja"));
    pick(d.serviceCombo, QStringLiteral("Servis"));
    EXPECT_EQ(d.unitLabel->text(), QStringLiteral("h"));
    // The tax of 25 % is added to the price of the service: 100 × 1.25 = 125.
    EXPECT_EQ(d.priceEdit->text(), QStringLiteral("100,00"));
    EXPECT_EQ(d.priceWithTaxEdit->text(), QStringLiteral("125,00"));

    // Leaving the discount field brings the discount into the price with tax: 100 × 0.9 × 1.25 =
    // 112,50. Until then the field showed the undiscounted 125,00, although setDiscount() had
    // already been called.
    type(d.discountEdit, QStringLiteral("10"));
    EXPECT_EQ(d.priceWithTaxEdit->text(), QStringLiteral("112,50"));
    type(d.quantityEdit, QStringLiteral("2"));
    // The value is the one before discount, 2 × 100, while the value with tax includes both
    // discount and tax: 2 × 112,50 = 225,00.
    EXPECT_EQ(d.valueEdit->text(), QStringLiteral("200,00"));
    EXPECT_EQ(d.valueWithTaxEdit->text(), QStringLiteral("225,00"));
    d.descriptionEdit->setText(QStringLiteral("Popravak"));

    // Must be armed before F2 is pressed: the key click returns only after the employee dialog has
    // closed, so the choice has to be made from inside its event loop.
    test::whenModalShown([this](QWidget *dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("Form116"));
        auto *employees = static_cast<admin::EmployeeDialog *>(dialog);
        employees->employeeCombo->setBoundValue(ana);
        QTest::keyClick(employees->employeeCombo, Qt::Key_Return);
        employees->acceptButton->click();
    });
    QTest::keyClick(d.valueEdit, Qt::Key_F2);
    ASSERT_EQ(d.djelatnici().size(), 1);
    // No window manager gives the activation back after a nested dialog.
    test::activate(&d);

    // The price typed last is taken when the button is clicked.
    d.priceEdit->setFocus();
    // No Enter follows the typing, so the field still has the focus when the button is pressed.
    // The simulated mouse press goes through Qt's focus handling, which a plain click() call does
    // not.
    d.priceEdit->selectAll();
    QTest::keyClicks(d.priceEdit, QStringLiteral("50"));
    QTest::mouseClick(d.acceptButton, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    const QList<QVariantMap> written = lines();
    // All amounts follow from the late price of 50: 2 × 50 = 100 before discount, 10 % of it is
    // 10, which leaves 90, and 25 % tax on 90 is 22.5. With the earlier price of 100 each of them
    // would be twice as large.
    ASSERT_EQ(written.size(), 1);
    EXPECT_DOUBLE_EQ(written[0].value("KOLICINA").toDouble(), 2);
    EXPECT_DOUBLE_EQ(written[0].value("VBR").toDouble(), 100);
    EXPECT_DOUBLE_EQ(written[0].value("RABAT").toDouble(), 10);
    EXPECT_DOUBLE_EQ(written[0].value("VRIJEDNOST").toDouble(), 90);
    EXPECT_DOUBLE_EQ(written[0].value("POREZ").toDouble(), 22.5);
    EXPECT_EQ(written[0].value("TIP").toInt(), 10);
    EXPECT_EQ(written[0].value("OPIS").toString(), QStringLiteral("Popravak"));
    // The employees go to a temporary table of their own, under the same number 900 as the line.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT DJELATNIK FROM STAVKE_RACUNA_DJELATNICI_PRIVREMENO "
                                         "WHERE Multiuser_sifra = 900"))
                  .toInt(),
        ana);
}

// The tax rate comes from the condition, and the choice of a service may change the condition. The
// test goes through both ways to a price without tax: a service of the untaxed group, and a
// condition picked by hand.
TEST_F(ServiceDialog, AZeroRatedServiceTakesNeoporezivoAndAnUntaxedConditionZeroesTheRate)
{
    service("Savjet", neoporezivo);
    ServiceLineDialog d(db(), invoice());
    test::activate(&d);
    pick(d.serviceCombo, QStringLiteral("Savjet"));
    EXPECT_EQ(d.conditionCombo->currentText(), QStringLiteral("Neoporezivo"));
    EXPECT_EQ(d.priceWithTaxEdit->text(), QStringLiteral("100,00"));

    // Another service puts the document's condition back.
    pick(d.serviceCombo, QStringLiteral("Servis"));
    EXPECT_EQ(d.conditionCombo->currentText(), QStringLiteral("Veleprodaja"));
    EXPECT_DOUBLE_EQ(d.stopaPoreza(), 25);

    pick(d.conditionCombo, QStringLiteral("Maloprodaja"));
    EXPECT_DOUBLE_EQ(d.stopaPoreza(), 25);
    pick(d.conditionCombo, QStringLiteral("Nulta stopa"));
    EXPECT_EQ(d.conditionCombo->currentText(), QStringLiteral("Nulta stopa"));
    EXPECT_DOUBLE_EQ(d.stopaPoreza(), 0);
    // The price with tax follows the rate when a field is next left.
    EXPECT_EQ(d.priceWithTaxEdit->text(), QStringLiteral("125,00"));
    // The same 100 is typed again: leaving the field is what recomputes, not a different number.
    // At rate 0 the price with tax equals the price.
    type(d.priceEdit, QStringLiteral("100"));
    EXPECT_EQ(d.priceWithTaxEdit->text(), QStringLiteral("100,00"));

    // A quantity is needed because zero is refused on accepting.
    type(d.quantityEdit, QStringLiteral("1"));
    d.acceptButton->click();
    const QList<QVariantMap> written = lines();
    ASSERT_EQ(written.size(), 1);
    EXPECT_DOUBLE_EQ(written[0].value("POREZ").toDouble(), 0);
    // TIP_OPOREZIVANJA follows the condition: 13 here under "Nulta stopa", 10 in the test that
    // stays with "Veleprodaja".
    EXPECT_EQ(written[0].value("TIP").toInt(), 13);
}

// At the first click both service and quantity are missing, and only the service is reported, so
// the service is checked before the quantity. Each refusal moves the focus to the field concerned
// and writes nothing.
TEST_F(ServiceDialog, RefusedEntriesKeepTheDialogOpenOnTheFieldToMend)
{
    ServiceLineDialog d(db(), invoice());
    test::activate(&d);
    QString told;
    test::answerMessage(QStringLiteral("U redu"), &told);
    d.acceptButton->click();
    // Only the end of the recorded text, from the bar on, is compared.
    EXPECT_TRUE(told.endsWith(QStringLiteral("|Nije izabrana usluga !"))) << told.toStdString();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), d.serviceCombo);

    // The message box took the activation, so the dialog is activated again before it is used.
    test::activate(&d);
    pick(d.serviceCombo, QStringLiteral("Servis"));
    test::answerMessage(QStringLiteral("U redu"), &told);
    d.acceptButton->click();
    EXPECT_TRUE(told.endsWith(QStringLiteral("|Količina ne može biti nula !"))) << told.toStdString();
    EXPECT_EQ(d.focusWidget(), d.quantityEdit);
    EXPECT_TRUE(lines().isEmpty());
}

// Runs the same two entries, 2 and then 1, once for each answer. Either way a single line remains;
// the answer decides only whether its quantity grows.
TEST_F(ServiceDialog, TheSameServiceAgainIsAddedToItsLineWhenTheClerkSaysSo)
{
    for (const char *answer : { "Da", "Ne" }) {
        SCOPED_TRACE(answer);
        // Removes the line left by the previous answer, so that the first entry of each round
        // meets an empty table and raises no question.
        db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO"));
        for (const char *kolicina : { "2", "1" }) {
            ServiceLineDialog d(db(), invoice());
            test::activate(&d);
            pick(d.serviceCombo, QStringLiteral("Servis"));
            type(d.quantityEdit, QString::fromUtf8(kolicina));
            QString told;
            // True only for the second entry, when the first has left its line. An answer is armed
            // just for that case, since the first entry asks nothing.
            const bool again = lines().size() == 1;
            if (again)
                test::answerMessage(QString::fromUtf8(answer), &told);
            d.acceptButton->click();
            if (again) {
                EXPECT_TRUE(told.endsWith(QStringLiteral("|Ova usluga je već upisana. Želite li dodati na postojeću "
                                                         "stavku?")))
                    << told.toStdString();
            }
        }
        const QList<QVariantMap> written = lines();
        ASSERT_EQ(written.size(), 1);
        // "Da" adds up to 2 + 1 = 3; "Ne" drops the second entry and leaves 2.
        EXPECT_DOUBLE_EQ(written[0].value("KOLICINA").toDouble(), QString::fromUtf8(answer) == u"Da" ? 3 : 2);
    }
}

TEST_F(ServiceDialog, AFailedWriteIsToldAndTheDialogClosesAllTheSame)
{
    // The refusal is limited to inserts with TIP_STAVKE 'USL', so the test also shows that a
    // service line is written with that type.
    test::RefusedWrites refused(db(), QStringLiteral("INSERT"), QStringLiteral("STAVKE_RACUNA_PRIVREMENO"),
        QStringLiteral("NEW.TIP_STAVKE = 'USL'"), QStringLiteral("Stavka je zaključana."));
    ServiceLineDialog d(db(), invoice());
    test::activate(&d);
    pick(d.serviceCombo, QStringLiteral("Servis"));
    type(d.quantityEdit, QStringLiteral("1"));
    const QStringList told = test::messagesDuring([&] { d.acceptButton->click(); });
    // Two messages in a fixed order: first the reason given by the database, then the notice that
    // the transaction was undone.
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[0].contains(QStringLiteral("Stavka je zaključana."))) << told[0].toStdString();
    EXPECT_EQ(told[1], QStringLiteral("Neuspjela transakcija - promjene su vraćene na staro"));
    // Accepted therefore does not prove that a line exists; a caller has to look at the table.
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_TRUE(lines().isEmpty());
}

// Service and quantity are both valid here, so neither of the entry refusals can be what keeps the
// dialog open. The caption "Specifikacija" together with ispravak makes the difference.
TEST_F(ServiceDialog, APostedDocumentOfAnotherKindTakesNoLineAndTheDialogStays)
{
    sales::ServiceLineTarget target = invoice(QStringLiteral("Specifikacija"));
    target.ispravak = true;
    ServiceLineDialog d(db(), target);
    test::activate(&d);
    pick(d.serviceCombo, QStringLiteral("Servis"));
    type(d.quantityEdit, QStringLiteral("1"));
    d.acceptButton->click();
    EXPECT_TRUE(d.isVisible());
    // Zero is also the value of QDialog::Rejected, so it is the visibility check above that tells
    // an open dialog from a cancelled one.
    EXPECT_EQ(d.result(), 0);
}

// Return on the chosen service opens the question for the percentage. The answer of 10 on the
// document value of 200,00 gives one unit at -20,00, and with 25 % tax -25,00; the percentage
// itself ends up in the description.
TEST_F(ServiceDialog, CassaScontoAsksThePercentageOfTheDocumentsValue)
{
    service("CASSA SCONTO", pdv);
    ServiceLineDialog d(db(), invoice());
    test::activate(&d);
    pick(d.serviceCombo, QStringLiteral("CASSA SCONTO"));
    test::whenModalShown([](QWidget *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        ASSERT_TRUE(input);
        EXPECT_EQ(input->labelText(), QStringLiteral("Upišite postotak za CASSA SCONTO."));
        input->setTextValue(QStringLiteral("10"));
        input->accept();
    });
    d.serviceCombo->setFocus();
    QTest::keyClick(d.serviceCombo, Qt::Key_Return);
    EXPECT_EQ(d.quantityEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(d.priceEdit->text(), QStringLiteral("-20,00"));
    EXPECT_EQ(d.valueEdit->text(), QStringLiteral("-20,00"));
    EXPECT_EQ(d.priceWithTaxEdit->text(), QStringLiteral("-25,00"));
    EXPECT_EQ(d.valueWithTaxEdit->text(), QStringLiteral("-25,00"));
    EXPECT_EQ(d.descriptionEdit->text(), QStringLiteral("10%"));
}

// The hint needs both the setting and a fitting caption: "Ponuda" hides it with the setting on,
// and "Račun" hides it with the setting off.
TEST_F(ServiceDialog, TheEmployeesHintShowsWhereEmployeesCanBeNamed)
{
    const struct
    {
        const char *caption;
        bool setting;
        bool shown;
    } cases[] = {
        { "Račun", true, true },
        { "Predračun", true, true },
        { "Ponuda", true, false },
        { "Račun", false, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption);
        state().DjelatniciITrajanjeUsluga = c.setting;
        ServiceLineDialog d(db(), invoice(QString::fromUtf8(c.caption)));
        // isVisible() is false for any child of a hidden window, so without show() the cases
        // expecting the hint would fail.
        d.show();
        EXPECT_EQ(d.employeesLabel->isVisible(), c.shown);
    }
}

} // namespace
