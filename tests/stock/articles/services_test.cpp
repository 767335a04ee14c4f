/*
 * Drives the new-service dialog, the service list window and the insert function behind them
 * against a temporary company database, and checks both what the widgets show and what lands in
 * USLUGE. The fixture points the global program state at that database before a window is built,
 * and inserts, counts and fetches services. The prices follow each other when a field is left, so
 * the tests move the focus as a user would. Where a click opens a modal box or form, the handler
 * that answers it is registered before the click.
 */
#include "kit/boundcombo.h"
#include "masterdata/codelisttesting.h"
#include "masterdata/taxgroups.h"
#include "state/programstate.h"
#include "stock/articles/newservicedialog.h"
#include "stock/articles/servicelistwindow.h"
#include "stock/articles/services.h"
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

// gtest builds a new fixture object for each test, so each one has its own company and starts with
// no rows in USLUGE. That is why the counts below are absolute numbers and not differences.
class Usluge : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program state outlives a test, so the values are set again each time;
        // HiddenDurationStoresZero, for one, leaves the duration flag off.
        state().PutanjaBaze = company.location();
        state().FormatBrojeva = QStringLiteral("#,##0.00");
        state().DjelatniciITrajanjeUsluga = true;
    }

    qint64 count() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM USLUGE")).toLongLong(); }

    // Gives an empty record when no service has that name, which callers tell apart with
    // isEmpty().
    QSqlRecord row(const QString &naziv)
    {
        QSqlQuery q = company.db().exec(QStringLiteral("SELECT * FROM USLUGE WHERE NAZIV = ?"), {naziv});
        return q.next() ? q.record() : QSqlRecord();
    }

    // Inserts through upisiUslugu without a dialog: a service at 100 in the PDV group, whose rate
    // is 25 %, so its price with tax is 125. Returns the code of the new service, and lets the
    // OdbijenaUsluga of a refused name through to the caller.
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
    // The first row is wrong in all five fields, so its message shows which check runs first. Each
    // later row breaks a single field, just past its limit where there is one: 256 characters for
    // a name of at most 255, and the 4 of "sati" for a unit of at most 3.
    const struct
    {
        const char *why;
        QString naziv, jedinica, cijena, trajanje;
        bool bezGrupe;
        QString poruka;
        // Object name of the widget that must hold the focus after the refusal, so the user lands
        // on the field to correct.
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
        stock::NewServiceDialog dialog;
        test::showActive(dialog);
        // The dialog opens with PDV chosen, so a missing group has to be forced by clearing the
        // choice.
        if (c.bezGrupe)
            dialog.taxGroupCombo->setCurrentIndex(-1);
        dialog.nameEdit->setText(c.naziv);
        dialog.unitEdit->setText(c.jedinica);
        dialog.priceEdit->setText(c.cijena);
        dialog.durationEdit->setText(c.trajanje);
        QString message;
        // Has to be set up before the click, which opens the message box. It presses the named
        // button and fills message with the title and the text joined by '|'.
        test::answerMessage(QStringLiteral("U redu"), &message);
        dialog.acceptButton->click();
        EXPECT_EQ(message, QStringLiteral("Velto|") + c.poruka);
        EXPECT_EQ(dialog.focusWidget(), dialog.findChild<QWidget *>(QLatin1String(c.fokus)));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.nameEdit->text(), c.naziv);
        EXPECT_EQ(count(), 0);
    }
}

TEST_F(Usluge, NewServiceDialogOpensOnPdvAndStoresTheServiceAsTyped)
{
    stock::NewServiceDialog dialog;
    // The price fields react to being left, which Qt reports through focus events, and those need
    // an active window. Tests that move no focus get by with show().
    test::showActive(dialog);
    EXPECT_EQ(dialog.taxGroupCombo->boundValue().toInt(), pdv);
    EXPECT_EQ(dialog.taxGroupCombo->currentText(), QStringLiteral("PDV"));
    EXPECT_EQ(dialog.priceEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(dialog.priceWithTaxEdit->text(), QStringLiteral("0,00"));
    EXPECT_EQ(dialog.durationEdit->text(), QStringLiteral("0"));

    // 254 letters and a space make 255 characters, exactly the longest name the limit lets
    // through.
    const QString naziv = QString(254, 'x') + QStringLiteral(" ");
    dialog.nameEdit->setText(naziv);
    dialog.unitEdit->setText(QStringLiteral("sat"));
    // Only the price with tax is typed: leaving it gives the price stored.
    dialog.priceWithTaxEdit->setFocus();
    dialog.priceWithTaxEdit->setText(QStringLiteral("100"));
    dialog.durationEdit->setText(QStringLiteral("45,5"));
    // Moving the focus away is what triggers the calculation, so it must come before the price is
    // read: 100 / 1.25 = 80.
    dialog.durationEdit->setFocus();
    EXPECT_EQ(dialog.priceEdit->text(), QStringLiteral("80"));
    dialog.acceptButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    const QSqlRecord r = row(naziv);
    ASSERT_FALSE(r.isEmpty());
    EXPECT_EQ(r.value("JED_M").toString(), QStringLiteral("sat"));
    EXPECT_EQ(r.value("GRUPA_P").toInt(), pdv);
    EXPECT_DOUBLE_EQ(r.value("CIJENA").toDouble(), 80);
    // The comma typed in 45,5 is the decimal sign, so the column holds a fraction and not 455 or
    // 45.
    EXPECT_DOUBLE_EQ(r.value("TRAJANJE_MINUTA").toDouble(), 45.5);
    EXPECT_EQ(r.value("IZABRAN").toInt(), 0);
    EXPECT_GE(r.value("SIFRA").toInt(), 2); // code 1 belongs to the built-in service
}

TEST_F(Usluge, PricesFollowEachOtherAtTheRateOfTheGroup)
{
    stock::NewServiceDialog dialog;
    test::showActive(dialog);
    dialog.priceEdit->setFocus();
    dialog.priceEdit->setText(QStringLiteral("10"));
    // Leaving the price computes the other one at 25 %: 10 * 1.25 = 12.5.
    dialog.priceWithTaxEdit->setFocus();
    EXPECT_EQ(dialog.priceWithTaxEdit->text(), QStringLiteral("12,5"));
    // Another group recomputes nothing until a price is left.
    dialog.taxGroupCombo->setBoundValue(1);
    EXPECT_EQ(dialog.priceWithTaxEdit->text(), QStringLiteral("12,5"));
    // This leaves the price with tax, so the price is now computed from it at 0 %: 12.5 / 1.00 =
    // 12.5, and the 10 typed at first is gone. The field left last is the one the other follows.
    dialog.priceEdit->setFocus();
    EXPECT_EQ(dialog.priceEdit->text(), QStringLiteral("12,5"));
}

// Passing through a price whose text is unchanged still recomputes the
// other one, at the rate of the group chosen since.
TEST_F(Usluge, LeavingAnUnchangedPriceRecomputesTheOther)
{
    stock::NewServiceDialog dialog;
    test::showActive(dialog);
    dialog.priceWithTaxEdit->setFocus();
    dialog.priceWithTaxEdit->selectAll();
    QTest::keyClicks(dialog.priceWithTaxEdit, QStringLiteral("125"));
    // Return in the field counts as leaving it: 125 / 1.25 = 100.
    QTest::keyClick(dialog.priceWithTaxEdit, Qt::Key_Return);
    EXPECT_EQ(dialog.priceEdit->text(), QStringLiteral("100"));

    dialog.taxGroupCombo->setBoundValue(1); // "Neoporezivo", 0 %
    dialog.priceWithTaxEdit->setFocus();
    // No text was typed this time, yet the price must go from 100 to 125 / 1.00 = 125. A
    // calculation tied to a change of the text would leave 100 standing.
    QTest::keyClick(dialog.priceWithTaxEdit, Qt::Key_Return);
    EXPECT_EQ(dialog.priceEdit->text(), QStringLiteral("125"));
}

TEST_F(Usluge, HiddenDurationStoresZero)
{
    state().DjelatniciITrajanjeUsluga = false;
    stock::NewServiceDialog dialog;
    dialog.show();
    EXPECT_FALSE(dialog.durationEdit->isVisible());
    EXPECT_FALSE(dialog.durationCaption->isVisible());
    dialog.nameEdit->setText(QStringLiteral("Pranje"));
    dialog.unitEdit->setText(QStringLiteral("kom"));
    // A hidden field still holds text. The 30 makes sure that the 0 expected in the row comes from
    // the flag and not from a field left at its opening value.
    dialog.durationEdit->setText(QStringLiteral("30"));
    dialog.acceptButton->click();
    EXPECT_DOUBLE_EQ(row(QStringLiteral("Pranje")).value("TRAJANJE_MINUTA").toDouble(), 0);
}

TEST_F(Usluge, ADuplicateNameInAnyLetterCaseIsRefused)
{
    usluga(QStringLiteral("Servis"));
    stock::NewServiceDialog dialog;
    dialog.show();
    dialog.nameEdit->setText(QStringLiteral("SERVIS"));
    dialog.unitEdit->setText(QStringLiteral("h"));
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    dialog.acceptButton->click();
    // The message quotes the name as typed now, not the stored spelling "Servis".
    EXPECT_EQ(message, QStringLiteral("Velto|Usluga sa nazivom 'SERVIS' je već upisana."));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(count(), 1);
}

TEST_F(Usluge, ANameDifferingOnlyInCroatianLetterCaseIsRefused)
{
    for (const auto &pair : test::croatianNamePairs) {
        SCOPED_TRACE(std::string(pair.stored) + " / " + pair.typed);
        usluga(pair.storedText());
        // Stays empty when the second insert succeeds, so a refusal can be compared with
        // pair.same, which says whether the two names count as one.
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
        // Each pair needs an empty table, or a name left by one pair could cause the refusal seen
        // in the next.
        company.db().exec(QStringLiteral("DELETE FROM USLUGE"));
    }
}

TEST_F(Usluge, OdustaniStoresNothing)
{
    stock::NewServiceDialog dialog;
    dialog.show();
    dialog.nameEdit->setText(QStringLiteral("Pranje"));
    dialog.unitEdit->setText(QStringLiteral("kom"));
    // Name and unit are valid and the other fields keep their opening values, so it is the cancel
    // button alone that keeps the service out.
    dialog.cancelButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(count(), 0);
}

TEST_F(Usluge, AServiceOnAnInvoiceLineCannotBeDeletedAnUnusedOneCan)
{
    const int naRacunu = usluga(QStringLiteral("Montaža"));
    usluga(QStringLiteral("Savjet"));
    // Both lines inserted below carry the key of this invoice: 1, 1, 2026, 1.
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

    stock::ServiceListWindow window;
    window.show();
    // The list must stand on the service that the invoice holds, so that the first delete meets
    // the refusal. The test stops here otherwise, as the steps below would act on the wrong
    // service.
    ASSERT_EQ(window.nameEdit->text(), QStringLiteral("Montaža"));
    QString question;
    QString refusal;
    // Two boxes come one after the other, the question and then the refusal. The answer to the
    // second is registered inside the handler of the first, just before "yes" is clicked, so that
    // it meets the refusal and not the question. The title and text are read before that click
    // closes the box.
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
    ASSERT_EQ(window.nameEdit->text(), QStringLiteral("Savjet"));
    test::answerMessage(QStringLiteral("Da"));
    // Backspace in the list deletes as the button does, and asks as well. After the deletion the
    // window must move on to the service that is left.
    QTest::keyClick(window.nameList, Qt::Key_Backspace);
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(row(QStringLiteral("Savjet")).isEmpty());
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Montaža"));
}

TEST_F(Usluge, ServiceListShowsAndStoresBothPrices)
{
    usluga(QStringLiteral("Montaža"));
    stock::ServiceListWindow window;
    test::showActive(window);
    EXPECT_EQ(window.taxGroupCombo->currentText(), QStringLiteral("PDV"));
    EXPECT_EQ(window.priceWithTaxEdit->text(), QStringLiteral("125"));

    window.priceWithTaxEdit->setFocus();
    window.priceWithTaxEdit->setText(QStringLiteral("150"));
    window.unitEdit->setFocus();
    // Leaving the price with tax gives 150 / 1.25 = 120 and also writes the row, with no button to
    // press.
    EXPECT_EQ(window.priceEdit->text(), QStringLiteral("120"));
    EXPECT_DOUBLE_EQ(row(QStringLiteral("Montaža")).value("CIJENA").toDouble(), 120);

    // A tax group of 0 %: leaving the price makes both equal.
    window.taxGroupCombo->setFocus();
    window.taxGroupCombo->setBoundValue(1);
    window.priceEdit->setFocus();
    EXPECT_EQ(row(QStringLiteral("Montaža")).value("GRUPA_P").toInt(), 1);
    EXPECT_EQ(window.priceWithTaxEdit->text(), QStringLiteral("150")); // nothing recomputed yet
    // Leaving the price computes at the new rate: 120 * 1.00 = 120 replaces the 150 that was
    // worked out at 25 %.
    window.unitEdit->setFocus();
    EXPECT_EQ(window.priceWithTaxEdit->text(), QStringLiteral("120"));
}

TEST_F(Usluge, TaxGroupAddedThroughADotsButtonIsTheOneChosen)
{
    usluga(QStringLiteral("Montaža"));
    stock::ServiceListWindow window;
    test::showActive(window);
    // The handler fills in the name and the rate of the new group and accepts; it runs once the
    // click on Command3 below has opened the form.
    test::whenModalShown([](QWidget *form28) {
        test::child<QLineEdit>(form28, QStringLiteral("Text1"))->setText(QStringLiteral("PDV 13"));
        test::child<QLineEdit>(form28, QStringLiteral("Text2"))->setText(QStringLiteral("13"));
        test::child<QPushButton>(form28, QStringLiteral("Command1"))->click();
    });
    test::child<QPushButton>(&window, QStringLiteral("Command3"))->click();
    EXPECT_EQ(window.taxGroupCombo->currentText(), QStringLiteral("PDV 13"));
    EXPECT_EQ(row(QStringLiteral("Montaža")).value("GRUPA_P"),
              company.db().scalar(QStringLiteral("SELECT SIFRA FROM GRUPE_POREZA WHERE NAZIV = 'PDV 13'")));
    // A group picked in the combo waits until a price is left, but one added through the button
    // updates the price with tax at once: 100 * 1.13 = 113.
    EXPECT_EQ(window.priceWithTaxEdit->text(), QStringLiteral("113"));

    // So in the new-service dialog, and the list's combo knows the group
    // added there.
    test::whenModalShown([](QWidget *form6) {
        // The form opens on top of the new-service dialog, so its handler is registered while the
        // outer one is running, before the click that opens it.
        test::whenModalShown([](QWidget *form28) {
            test::child<QLineEdit>(form28, QStringLiteral("Text1"))->setText(QStringLiteral("PDV 5"));
            test::child<QLineEdit>(form28, QStringLiteral("Text2"))->setText(QStringLiteral("5"));
            test::child<QPushButton>(form28, QStringLiteral("Command1"))->click();
        });
        test::child<QPushButton>(form6, QStringLiteral("Command3"))->click();
        EXPECT_EQ(test::child<kit::BoundCombo>(form6, QStringLiteral("DBCombo1"))->currentText(), QStringLiteral("PDV 5"));
        // No name was typed, so no service comes of this dialog. The group added from it stays in
        // the table all the same, and the list's combo has to offer it.
        test::child<QPushButton>(form6, QStringLiteral("Command2"))->click();
    });
    window.addButton->click();
    EXPECT_GE(window.taxGroupCombo->findText(QStringLiteral("PDV 5")), 0);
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
        // Puts the service back to PDV, so that each pass starts alike whatever the one before it
        // stored.
        company.db().exec(QStringLiteral("UPDATE USLUGE SET GRUPA_P = ?"), {pdv});
        stock::ServiceListWindow window;
        test::showActive(window);
        test::whenModalShown([&](QWidget *form28) {
            if (c.accepted) {
                test::child<QLineEdit>(form28, QStringLiteral("Text1"))->setText(QStringLiteral("PDV 13"));
                test::child<QLineEdit>(form28, QStringLiteral("Text2"))->setText(QStringLiteral("13"));
                test::child<QPushButton>(form28, QStringLiteral("Command1"))->click();
            }
            // Runs while the click on Command3 is still in progress: after this user's group is
            // accepted in one pass, before the form is cancelled in the other. The reason in the
            // name keeps the groups of the two passes apart.
            masterdata::upisiGrupuPoreza(company.db(), QStringLiteral("Tuđa ") + QLatin1String(c.why), 5);
            if (!c.accepted)
                test::child<QPushButton>(form28, QStringLiteral("Command2"))->click();
        });
        test::child<QPushButton>(&window, QStringLiteral("Command3"))->click();
        EXPECT_EQ(window.taxGroupCombo->currentText(), c.expected);
        // The combo could show the right group while the row holds another, so the stored code is
        // followed to its name and compared too.
        EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT G.NAZIV FROM USLUGE U JOIN GRUPE_POREZA G "
                                                     "ON G.SIFRA = U.GRUPA_P WHERE U.NAZIV = ?"),
                                      {QStringLiteral("Montaža")}),
                  c.expected);
    }
}

} // namespace
