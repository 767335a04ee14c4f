/*
 * Checks services through the new-service dialog Form6, the list window Form5 and the function
 * upisiUslugu: what is refused, how the two prices follow each other, deletion, and tax groups
 * added on the way. Input goes into the widgets, and the result is read from USLUGE with SQL and
 * compared with what the window shows. Prices are recomputed when a price field is left, so the
 * order of focus changes matters in these tests. The field names differ between the windows: the
 * price without tax is Text4 in Form6 but Text3 in Form5, and the price with tax is Text1 in Form6
 * but Text4 in Form5.
 */
#include "app/state/programstate.h"
#include "kit/boundcombo.h"
#include "masterdata/grupeporeza.h"
#include "masterdata/codelisttesting.h"
#include "stock/form5.h"
#include "stock/form6.h"
#include "stock/usluge.h"
#include "support/croatiannames.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

using velto::test::pdv;

class Usluge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state().PutanjaBaze = company.path();
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        // One test turns this off to hide the duration. It is set here before each test, so that
        // change does not reach the next one.
        state().DjelatniciITrajanjeUsluga = true;
    }

    // Counts all services. A new company starts at 0, so a refused write can be checked against
    // that number.
    qint64 count() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM USLUGE")).toLongLong(); }

    // Finds a service by its exact name. The record is empty when there is none, which the tests
    // use to see that a service is gone.
    QSqlRecord row(const QString &naziv)
    {
        QSqlQuery q = company.db().exec(QStringLiteral("SELECT * FROM USLUGE WHERE NAZIV = ?"), {naziv});
        return q.next() ? q.record() : QSqlRecord();
    }

    // Adds a service through the program's own function, which refuses duplicate names by
    // throwing. The price of 100 is without tax, so windows show 125 with PDV at 25 %.
    int usluga(const QString &naziv)
    {
        stock::NovaUsluga u;
        u.naziv = naziv;
        u.jedinicaMjere = QStringLiteral("sat");
        u.grupaPoreza = pdv;
        u.cijena = QStringLiteral("100");
        return stock::upisiUslugu(company.db(), u);
    }

    test::TempCompany company;
};

TEST_F(Usluge, NewServiceDialogRefusesInTheFixedOrderAndWritesNothing)
{
    const struct
    {
        const char *why;
        // The first case breaks all five fields at once and must still report the group. Each
        // later case breaks a single field: 256 letters is one over the name's limit, "sati" one
        // over the unit's.
        QString naziv, jedinica, cijena, trajanje;
        bool bezGrupe;
        QString poruka;
        const char *fokus;
    } cases[] = {
        // The group comes before everything, even an empty name.
        {"no group", {}, {}, "x", "x", true, "Grupa poreza nije ispravno upisana", "DBCombo1"},
        {"empty name", {}, "h", "1", "0", false, "Naziv je duži od 255 znakova ili nije upisan", "Text2"},
        {"long name", QString(256, 'n'), "h", "1", "0", false, "Naziv je duži od 255 znakova ili nije upisan", "Text2"},
        {"empty unit", "Servis", {}, "1", "0", false, "Jedinica mjere je duža od 3 znaka ili nije upisana", "Text3"},
        {"long unit", "Servis", "sati", "1", "0", false, "Jedinica mjere je duža od 3 znaka ili nije upisana", "Text3"},
        {"letters as price", "Servis", "h", "abc", "0", false, "Cijena nije ispravno upisana", "Text4"},
        {"empty price", "Servis", "h", "", "0", false, "Cijena nije ispravno upisana", "Text4"},
        {"bad duration", "Servis", "h", "1", "dugo", false, "Trajanje nije ispravno upisana", "Text5"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // A new dialog for each case, so that no text or focus is left from the one before.
        stock::Form6 dialog;
        test::showActive(dialog);
        // The dialog opens with PDV chosen, so the case without a group has to clear the combo
        // itself.
        if (c.bezGrupe)
            dialog.DBCombo1->setCurrentIndex(-1);
        dialog.Text2->setText(c.naziv);
        dialog.Text3->setText(c.jedinica);
        dialog.Text4->setText(c.cijena);
        dialog.Text5->setText(c.trajanje);
        QString message;
        test::answerMessage(QStringLiteral("U redu"), &message);
        dialog.acceptButton->click();
        EXPECT_EQ(message, QStringLiteral("Velto|") + c.poruka);
        // The focus goes to the field at fault, and the dialog stays open with its entries, so the
        // user can correct just that field.
        EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QWidget *>(QLatin1String(c.fokus)));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Text2->text(), c.naziv);
        EXPECT_EQ(count(), 0);
    }
}

TEST_F(Usluge, NewServiceDialogOpensOnPdvAndStoresTheServiceAsTyped)
{
    stock::Form6 dialog;
    test::showActive(dialog);
    EXPECT_EQ(dialog.DBCombo1->boundValue().toInt(), pdv);
    EXPECT_EQ(dialog.DBCombo1->currentText(), QStringLiteral("PDV"));
    EXPECT_EQ(dialog.Text4->text(), QStringLiteral("0,00"));
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("0,00"));
    EXPECT_EQ(dialog.Text5->text(), QStringLiteral("0"));

    // 254 letters and a space make 255 characters, exactly the limit. The service is looked up
    // later with the space included, as the name is stored as typed.
    const QString naziv = QString(254, 'x') + QStringLiteral(" ");
    dialog.Text2->setText(naziv);
    dialog.Text3->setText(QStringLiteral("sat"));
    // Only the price with tax is typed: leaving it gives the price stored.
    dialog.Text1->setFocus();
    dialog.Text1->setText(QStringLiteral("100"));
    dialog.Text5->setText(QStringLiteral("45,5"));
    dialog.Text5->setFocus();
    EXPECT_EQ(dialog.Text4->text(), QStringLiteral("80"));
    dialog.acceptButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    const QSqlRecord r = row(naziv);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.value("JED_M").toString(), QStringLiteral("sat"));
    EXPECT_EQ(r.value("GRUPA_P").toInt(), pdv);
    EXPECT_DOUBLE_EQ(r.value("CIJENA").toDouble(), 80);
    // Minutes may have a fraction: "45,5" is stored as 45.5.
    EXPECT_DOUBLE_EQ(r.value("TRAJANJE_MINUTA").toDouble(), 45.5);
    EXPECT_EQ(r.value("IZABRAN").toInt(), 0);
    EXPECT_GE(r.value("SIFRA").toInt(), 2); // code 1 belongs to the built-in service
}

TEST_F(Usluge, PricesFollowEachOtherAtTheRateOfTheGroup)
{
    stock::Form6 dialog;
    test::showActive(dialog);
    // Leaving the price without tax computes the one with tax: 10 * 1.25 = 12,5.
    dialog.Text4->setFocus();
    dialog.Text4->setText(QStringLiteral("10"));
    dialog.Text1->setFocus();
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("12,5"));
    // Another group recomputes nothing until a price is left.
    dialog.DBCombo1->setBoundValue(1);
    EXPECT_EQ(dialog.Text1->text(), QStringLiteral("12,5"));
    // Moving here leaves the price with tax, which is now divided by the rate of group 1, 0 %. The
    // price without tax so changes from 10 to 12,5.
    dialog.Text4->setFocus();
    EXPECT_EQ(dialog.Text4->text(), QStringLiteral("12,5"));
}

// Passing through a price whose text is unchanged still recomputes the
// other one, at the rate of the group chosen since.
TEST_F(Usluge, LeavingAnUnchangedPriceRecomputesTheOther)
{
    stock::Form6 dialog;
    test::showActive(dialog);
    dialog.Text1->setFocus();
    // The field opens with "0,00", which has to be selected so that the typed digits replace it.
    // Return then leaves the field: 125 / 1.25 = 100.
    dialog.Text1->selectAll();
    QTest::keyClicks(dialog.Text1, QStringLiteral("125"));
    QTest::keyClick(dialog.Text1, Qt::Key_Return);
    EXPECT_EQ(dialog.Text4->text(), QStringLiteral("100"));

    dialog.DBCombo1->setBoundValue(1); // "Neoporezivo", 0 %
    // The text stays "125" this time, so a check for changed text alone would skip the computation
    // and leave 100 in the other field.
    dialog.Text1->setFocus();
    QTest::keyClick(dialog.Text1, Qt::Key_Return);
    EXPECT_EQ(dialog.Text4->text(), QStringLiteral("125"));
}

TEST_F(Usluge, HiddenDurationStoresZero)
{
    // Has to be set before the dialog is built, as SetUp has turned it on.
    state().DjelatniciITrajanjeUsluga = false;
    stock::Form6 dialog;
    dialog.show();
    EXPECT_FALSE(dialog.Text5->isVisible());
    EXPECT_FALSE(dialog.Label6->isVisible());
    dialog.Text2->setText(QStringLiteral("Pranje"));
    dialog.Text3->setText(QStringLiteral("kom"));
    // Text left in the hidden field must not reach the table: 0 is stored and not 30.
    dialog.Text5->setText(QStringLiteral("30"));
    dialog.acceptButton->click();
    EXPECT_DOUBLE_EQ(row(QStringLiteral("Pranje")).value("TRAJANJE_MINUTA").toDouble(), 0);
}

TEST_F(Usluge, ADuplicateNameInAnyLetterCaseIsRefused)
{
    // Stored in mixed case and then typed in capitals. The message quotes the name as typed, not
    // as stored.
    usluga(QStringLiteral("Servis"));
    stock::Form6 dialog;
    dialog.show();
    dialog.Text2->setText(QStringLiteral("SERVIS"));
    dialog.Text3->setText(QStringLiteral("h"));
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    dialog.acceptButton->click();
    EXPECT_EQ(message, QStringLiteral("Velto|Usluga sa nazivom 'SERVIS' je već upisana."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(count(), 1);
}

TEST_F(Usluge, ANameDifferingOnlyInCroatianLetterCaseIsRefused)
{
    // Each pair says whether its two names count as the same. Pairs that differ must both be
    // accepted, so the comparison may be neither too strict nor too loose.
    for (const auto &pair : test::croatianNamePairs) {
        SCOPED_TRACE(std::string(pair.stored) + " / " + pair.typed);
        usluga(pair.storedText());
        // Stays empty when the second name is accepted, which keeps that apart from a refusal. Any
        // other exception is not caught and fails the test.
        std::optional<QString> refused;
        try {
            usluga(pair.typedText());
        } catch (const stock::OdbijenaUsluga &e) {
            refused = e.message();
        }
        EXPECT_EQ(refused.has_value(), pair.same);
        if (refused) {
            EXPECT_EQ(*refused, QStringLiteral("Usluga sa nazivom '%1' je već upisana.").arg(pair.typedText()));
        }
        // Empties the table, so that a name from one pair cannot cause a refusal in the next.
        company.db().exec(QStringLiteral("DELETE FROM USLUGE"));
    }
}

TEST_F(Usluge, OdustaniStoresNothing)
{
    stock::Form6 dialog;
    dialog.show();
    // Name and unit are filled in, so cancelling is what keeps the service from being stored.
    dialog.Text2->setText(QStringLiteral("Pranje"));
    dialog.Text3->setText(QStringLiteral("kom"));
    dialog.cancelButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(count(), 0);
}

TEST_F(Usluge, AServiceOnAnInvoiceLineCannotBeDeletedAnUnusedOneCan)
{
    const int naRacunu = usluga(QStringLiteral("Montaža"));
    usluga(QStringLiteral("Savjet"));
    // The invoice comes before its lines, which repeat its warehouse, IRA, year and number.
    company.db().exec(QStringLiteral(
        "INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM) VALUES (1, 1, 2026, 1, '2026-03-02')"));
    company.db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                     "SIFRA, BROJ_PRIMKE, KOLICINA) VALUES (1, 1, 2026, 1, 'USL', ?, 0, 1)"),
                      {naRacunu});
    // An article line with the same code does not hold the service.
    const int savjet = row(QStringLiteral("Savjet")).value("SIFRA").toInt();
    company.db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, "
                                     "SIFRA, BROJ_PRIMKE, KOLICINA) VALUES (1, 1, 2026, 1, 'ART', ?, 0, 1)"),
                      {savjet});

    stock::Form5 window;
    window.show();
    ASSERT_EQ(window.Text1->text(), QStringLiteral("Montaža"));
    QString question;
    QString refusal;
    // Two boxes follow one another within a single click: the question, then the refusal. The
    // answer to the second is registered before "yes" is clicked, because the refusal comes up as
    // a result of that click.
    test::whenModalShown([&](QWidget *box) {
        test::answerMessage(QStringLiteral("U redu"), &refusal);
        question = box->windowTitle() + u'|' + qobject_cast<QMessageBox *>(box)->text();
        test::child<QPushButton>(box, QStringLiteral("yes"))->click();
    });
    window.deleteButton->click();
    EXPECT_EQ(question, QStringLiteral("BRISANJE|Sigurno želite izbrisati uslugu Montaža ?"));
    EXPECT_EQ(refusal, QStringLiteral("Velto|Ova usluga je upisana na nekim računima i nije dozvoljeno njeno brisanje."));
    EXPECT_EQ(count(), 2);

    window.nameList->setFocus();
    QTest::keyClick(window.nameList, Qt::Key_Down);
    ASSERT_EQ(window.Text1->text(), QStringLiteral("Savjet"));
    test::answerMessage(QStringLiteral("Da"));
    // Backspace in the list deletes the current service after the same kind of question as the
    // button. The window then moves to the remaining service.
    QTest::keyClick(window.nameList, Qt::Key_Backspace);
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(row(QStringLiteral("Savjet")).isEmpty());
    EXPECT_EQ(window.Text1->text(), QStringLiteral("Montaža"));
}

TEST_F(Usluge, ServiceListShowsAndStoresBothPrices)
{
    usluga(QStringLiteral("Montaža"));
    stock::Form5 window;
    test::showActive(window);
    EXPECT_EQ(window.DBCombo1->currentText(), QStringLiteral("PDV"));
    EXPECT_EQ(window.Text4->text(), QStringLiteral("125"));

    window.Text4->setFocus();
    window.Text4->setText(QStringLiteral("150"));
    // Leaving the price with tax stores the service at once, without a save button: 150 / 1.25 =
    // 120, and CIJENA holds the price without tax.
    window.Text2->setFocus();
    EXPECT_EQ(window.Text3->text(), QStringLiteral("120"));
    EXPECT_DOUBLE_EQ(row(QStringLiteral("Montaža")).value("CIJENA").toDouble(), 120);

    // A tax group of 0 %: leaving the price makes both equal.
    window.DBCombo1->setFocus();
    window.DBCombo1->setBoundValue(1);
    // Leaving the combo stores the new group but touches neither price. Only leaving Text3 below
    // applies the 0 %, and 120 replaces 150.
    window.Text3->setFocus();
    EXPECT_EQ(row(QStringLiteral("Montaža")).value("GRUPA_P").toInt(), 1);
    EXPECT_EQ(window.Text4->text(), QStringLiteral("150")); // nothing recomputed yet
    window.Text2->setFocus();
    EXPECT_EQ(window.Text4->text(), QStringLiteral("120"));
}

TEST_F(Usluge, TaxGroupAddedThroughADotsButtonIsTheOneChosen)
{
    usluga(QStringLiteral("Montaža"));
    stock::Form5 window;
    test::showActive(window);
    test::whenModalShown([](QWidget *form28) {
        test::child<QLineEdit>(form28, QStringLiteral("Text1"))->setText(QStringLiteral("PDV 13"));
        test::child<QLineEdit>(form28, QStringLiteral("Text2"))->setText(QStringLiteral("13"));
        test::child<QPushButton>(form28, QStringLiteral("Command1"))->click();
    });
    test::child<QPushButton>(&window, QStringLiteral("Command3"))->click();
    EXPECT_EQ(window.DBCombo1->currentText(), QStringLiteral("PDV 13"));
    // The new group is stored with the service straight away, with no need to leave a field first.
    EXPECT_EQ(row(QStringLiteral("Montaža")).value("GRUPA_P"),
              company.db().scalar(QStringLiteral("SELECT SIFRA FROM GRUPE_POREZA WHERE NAZIV = 'PDV 13'")));
    // Unlike a group picked in the combo, one added through the button recomputes the price at
    // once: 100 * 1.13 = 113.
    EXPECT_EQ(window.Text4->text(), QStringLiteral("113"));

    // So in the new-service dialog, and the list's combo knows the group
    // added there.
    test::whenModalShown([](QWidget *form6) {
        // The group dialog opens on top of the service dialog, so its handler is registered inside
        // the outer one, just before the click that opens it.
        test::whenModalShown([](QWidget *form28) {
            test::child<QLineEdit>(form28, QStringLiteral("Text1"))->setText(QStringLiteral("PDV 5"));
            test::child<QLineEdit>(form28, QStringLiteral("Text2"))->setText(QStringLiteral("5"));
            test::child<QPushButton>(form28, QStringLiteral("Command1"))->click();
        });
        test::child<QPushButton>(form6, QStringLiteral("Command3"))->click();
        EXPECT_EQ(test::child<kit::BoundCombo>(form6, QStringLiteral("DBCombo1"))->currentText(), QStringLiteral("PDV 5"));
        // The service dialog is closed without adding a service. The group added from it remains,
        // and the list window's combo must offer it afterwards.
        test::child<QPushButton>(form6, QStringLiteral("Command2"))->click();
    });
    window.addButton->click();
    EXPECT_GE(window.DBCombo1->findText(QStringLiteral("PDV 5")), 0);
}

TEST_F(Usluge, OnlyTheTaxGroupItsOwnDialogAddedIsChosenNotOneAnotherUserAddedMeanwhile)
{
    // Another user adds a group while the dialog is open, after this user's
    // if any: the newest group is not this user's.
    const struct
    {
        const char *why;
        bool accepted;
        QString expected;
    } cases[] = {
        {"cancelled", false, QStringLiteral("PDV")},
        {"accepted", true, QStringLiteral("PDV 13")},
    };
    usluga(QStringLiteral("Montaža"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // Both cases use the same service and database, so each starts by putting the service back
        // on PDV.
        company.db().exec(QStringLiteral("UPDATE USLUGE SET GRUPA_P = ?"), {pdv});
        stock::Form5 window;
        test::showActive(window);
        test::whenModalShown([&](QWidget *form28) {
            if (c.accepted) {
                test::child<QLineEdit>(form28, QStringLiteral("Text1"))->setText(QStringLiteral("PDV 13"));
                test::child<QLineEdit>(form28, QStringLiteral("Text2"))->setText(QStringLiteral("13"));
                test::child<QPushButton>(form28, QStringLiteral("Command1"))->click();
            }
            // Stands in for the other user. In the accepted case it comes after this user's own
            // group, so choosing the highest code would pick the wrong one. The case name in the
            // text keeps the two added groups apart.
            masterdata::upisiGrupuPoreza(company.db(), QStringLiteral("Tuđa ") + QLatin1String(c.why), 5);
            // In the accepted case Command1 has already been clicked; the cancelled one is closed
            // here, with the other user's group already in the table.
            if (!c.accepted)
                test::child<QPushButton>(form28, QStringLiteral("Command2"))->click();
        });
        test::child<QPushButton>(&window, QStringLiteral("Command3"))->click();
        EXPECT_EQ(window.DBCombo1->currentText(), c.expected);
        // The stored group is read by name through a join, so the table has to agree with the
        // combo and not merely the display be right.
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT G.NAZIV FROM USLUGE U JOIN GRUPE_POREZA G "
                                                     "ON G.SIFRA = U.GRUPA_P WHERE U.NAZIV = ?"),
                                      {QStringLiteral("Montaža")}),
                  c.expected);
    }
}

} // namespace
