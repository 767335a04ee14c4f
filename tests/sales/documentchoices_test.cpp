/*
 * Drives the customer, condition and book lists of the sales document window and checks what
 * leaving a list changes in the title, the number and the database. Invoices a test needs are
 * inserted straight into the tables; the window is then opened, a value set and the focus moved
 * off the list, which is when the window reacts. A new document is followed through its widgets,
 * the correction of a posted invoice through RACUNI and UPLATE as well. Message boxes block the
 * call that shows them, so their handlers are set up before the list is left.
 */
#include "core/correctionloading.h"
#include "core/documentrows.h"
#include "kit/boundcombo.h"
#include "sales/correction/salescorrection.h"
#include "sales/salesdocumentopening.h"
#include "salesfixture.h"
#include "support/gui.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace velto;
using sales::SalesDocumentWindow;

namespace {

// The customer, condition and book lists of the sales document window,
// chosen and left as the user does.
class DocumentChoices : public test::SalesFixture
{
protected:
    void SetUp() override
    {
        SalesFixture::SetUp();
        for (int sifra : { 501, 502 }) {
            // The two customers differ in name and street, so the title and the delivery address
            // tell which one was taken: 502 gives "Kupac 502 d.o.o." and "Ilica 502".
            test::insertRow(db(), QStringLiteral("PARTNERI"),
                { { "SIFRA", sifra }, { "NAZIV", QStringLiteral("Kupac %1 d.o.o.").arg(sifra) },
                    { "ADRESA", QStringLiteral("Ilica %1").arg(sifra) }, { "MJESTO", QStringLiteral("Zagreb") },
                    { "Kupac", -1 } });
        }
    }

    // Chooses the row of the code and moves on: the list is left.
    static void choose(SalesDocumentWindow *window, kit::BoundCombo *list, int code)
    {
        // A message box shown before took the window's activation.
        test::activate(window);
        // The list must hold the focus before it can lose it; setting the value alone would not be
        // leaving the list.
        list->setFocus();
        list->setBoundValue(code);
        window->newCustomerButton->setFocus();
    }

    void invoice(int ira, int broj, int uvjet, const QVariant &kupac = {})
    {
        test::insertRow(db(), QStringLiteral("RACUNI"),
            { { "SKLADISTE", skladiste }, { "IRA", ira }, { "GODINA", godina }, { "BROJ RACUNA", broj },
                { "UVJET PRODAJE", uvjet }, { "SIFRA PARTNERA", kupac }, { "DATUM", QStringLiteral("2026-03-02") } });
    }
    // Both helpers read a code, not a count, and neither names a row: they hold while the test has
    // one payment and one invoice of book 1.
    int payer() { return count(QStringLiteral("SELECT Partner FROM UPLATE")); }
    int invoiceCustomer() { return count(QStringLiteral("SELECT \"SIFRA PARTNERA\" FROM RACUNI WHERE IRA = 1")); }

    // Opens invoice 5 of book 1, so the test must have inserted that invoice before.
    SalesDocumentWindow *correction()
    {
        SalesDocumentWindow *window = opened([] {
            sales::otvoriZaIspravak([](db::Database &db) {
                return core::loadInvoiceForCorrection(db, skladiste, 1, godina, 5, core::SalesDocument::Racun, { true, true });
            });
        });
        test::activate(window);
        return window;
    }
};

TEST_F(DocumentChoices, NewInvoiceTakesCustomerRetailRuleAndNumberBySeries)
{
    invoice(1, 7, 1); // the retail series of book 1
    invoice(1, 40, 2);
    invoice(2, 90, 2);
    // Book 1 holds 7 in its retail series and 40 outside it; the new invoice gets 40 + 1.
    SalesDocumentWindow *window = opened([] { sales::ZapocniRacun({}); });
    test::activate(window);
    ASSERT_EQ(window->numberEdit->text(), QStringLiteral("41"));

    choose(window, window->customerCombo, 502);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Račun - Kupac 502 d.o.o."));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RACUNI WHERE \"SIFRA PARTNERA\" = 502")), 0);

    // A wholesale warehouse refuses the retail condition: back to condition
    // 2, the number as the user typed it.
    window->numberEdit->setText(QStringLiteral("55"));
    QString message;
    // Set up before the choice, because the box opens inside choose() and holds it until answered.
    readMessage(message);
    choose(window, window->conditionCombo, 1);
    EXPECT_EQ(
        message, QStringLiteral("Ovo nije maloprodajno skladište i nije dozvoljena izrada maloprodajnog računa."));
    EXPECT_EQ(window->conditionCombo->boundText(), QStringLiteral("2"));
    EXPECT_EQ(window->conditionCombo->currentText(), QStringLiteral("Veleprodaja"));
    EXPECT_EQ(window->numberEdit->text(), QStringLiteral("55"));

    // Leaving either list without a change proposes the number afresh.
    choose(window, window->bookCombo, 1);
    EXPECT_EQ(window->numberEdit->text(), QStringLiteral("41"));

    // With a retail warehouse, condition 1 is accepted and numbers run by book and series: book 1
    // retail has 7, so 8; book 2 has no retail invoice, so 1; condition 2 in book 2 follows 90, so
    // 91.
    state().MaloprodajnoSkladiste = true;
    choose(window, window->conditionCombo, 1);
    EXPECT_EQ(window->numberEdit->text(), QStringLiteral("8"));
    choose(window, window->bookCombo, 2);
    EXPECT_EQ(window->numberEdit->text(), QStringLiteral("1"));
    choose(window, window->conditionCombo, 2);
    EXPECT_EQ(window->numberEdit->text(), QStringLiteral("91"));
}

TEST_F(DocumentChoices, DeliveryNoteKeepsItsNumberAndShowsItsCustomer)
{
    SalesDocumentWindow *window = opened([] { sales::ZapocniOtpremnicu({}); });
    test::activate(window);
    // Kept as read, since the test is about the number staying the same, not about its value.
    const QString broj = window->numberEdit->text();
    choose(window, window->customerCombo, 501);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Otpremnica - Kupac 501 d.o.o."));
    choose(window, window->conditionCombo, 3);
    EXPECT_EQ(window->numberEdit->text(), broj);
}

TEST_F(DocumentChoices, InvoiceWithPaymentsAsksAndNoLocksTheCustomer)
{
    invoice(1, 5, 2, 501);
    const int uplata = int(db().insert(QStringLiteral(
        "INSERT INTO UPLATE (Skladiste, Godina, Partner, Tip, Iznos) VALUES (1, 2026, 501, 'Virman', 10)")));
    test::insertRow(db(), QStringLiteral("NAPLATA"),
        { { "Skladište", skladiste }, { "IRA", 1 }, { "Godina", godina }, { "Broj računa", 5 }, { "Iznos", 10 },
            { "Sifra uplate", uplata } });

    SalesDocumentWindow *window = correction();
    ASSERT_TRUE(window->customerCombo->isEnabled());
    QString question;
    QString refusal;
    // Two boxes come in turn. The reader of the refusal is set up inside the handler of the
    // question, just before "Ne" is pressed, so that it meets the second box and not the first.
    test::whenModalShown([&](QWidget *box) {
        question = static_cast<QMessageBox *>(box)->text();
        readMessage(refusal);
        test::answer(static_cast<QMessageBox *>(box), QStringLiteral("Ne"));
    });
    choose(window, window->customerCombo, 502);
    EXPECT_EQ(question, QStringLiteral("Želite li promijeniti naplatu računa na novog kupca ?"));
    EXPECT_EQ(refusal, QStringLiteral("Kupca nemožete promijeniti dok ne obrišete plaćanje ovog računa."));
    EXPECT_FALSE(window->customerCombo->isEnabled());
    EXPECT_EQ(invoiceCustomer(), 501);
    EXPECT_EQ(payer(), 501);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Račun br.5 - Kupac 501 d.o.o."));

    window->Knjizenje = true;
    window->close();
    // "Ne" locked the list of the first window, so "Da" needs a window opened anew; the invoice
    // and its payment still belong to 501.
    window = correction();
    answer(QStringLiteral("Da"), &question);
    choose(window, window->customerCombo, 502);
    // On a posted invoice the change reaches the tables as soon as the list is left, with no
    // posting in between: invoice, payment and delivery address all move to 502.
    EXPECT_EQ(invoiceCustomer(), 502);
    EXPECT_EQ(payer(), 502);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM RACUNI WHERE \"ISPORUKA ADRESA\" = 'Ilica 502'")), 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Račun br.5 - Kupac 502 d.o.o."));
    EXPECT_TRUE(window->customerCombo->isEnabled());
}

} // namespace
