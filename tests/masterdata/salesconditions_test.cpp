/*
 * Tests the sales conditions from the database functions up to the list window and the entry
 * dialog. The tests act as a user would, choosing a row, clicking or typing, and then read
 * UVJETI_PRODAJE to see what was written. In the list window an edit reaches the table when its
 * field or row is left or the window closes, so most tests move to another condition before they
 * check. Window and dialog get no database from the tests and find it through the program state,
 * which the fixture sets beforehand and resets afterwards. Messages and modal dialogs have their
 * answers arranged before the action that opens them.
 */
#include "codelisttesting.h"
#include "core/numbering.h"
#include "db/values.h"
#include "kit/statustext.h"
#include "masterdata/newsalesconditiondialog.h"
#include "masterdata/salesconditionlistwindow.h"
#include "masterdata/salesconditions.h"
#include "masterdata/taxtreatmentframe.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "support/tempcompany.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSqlQuery>

using namespace velto;

namespace {

// The sales conditions of a fresh company: 1 "Maloprodaja" to 7, built in.
class UvjetiProdaje : public ::testing::Test
{
protected:
    void SetUp() override { state().PutanjaBaze = company.location(); }
    // The state is global and outlives the fixture. Resetting it keeps the next test from seeing
    // the path of a company that is gone.
    void TearDown() override { state() = ProgramState(); }

    db::Database &db() { return company.db(); }

    // Returns the code of the new row. Codes 1 to 7 are taken, so the first condition added by a
    // test gets 8.
    int uvjet(const QString &naziv, int tip = 10) { return masterdata::upisiUvjetProdaje(db(), naziv, tip, 1, false); }
    QVariant column(const char *name, int sifra)
    {
        // A column name can't be bound as a parameter, so it is put into the SQL text; pass
        // literal names only. For a row that no longer exists the result is null, which the
        // deletion test relies on.
        return db().scalar(
            QStringLiteral("SELECT %1 FROM UVJETI_PRODAJE WHERE SIFRA = ?").arg(QLatin1String(name)), { sifra });
    }
    int count() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM UVJETI_PRODAJE")).toInt(); }
    QString nazivOf(int sifra) { return column("NAZIV", sifra).toString(); }

    test::TempCompany company;
};

QRadioButton *button(const QWidget &window, const char *name)
{
    return test::child<QRadioButton>(&window, QLatin1String(name));
}

// Chooses the option with the mouse, on its circle.
void clickOption(const QWidget &window, const char *name)
{
    QRadioButton *option = button(window, name);
    // A radio button can be wider than its text, so the click goes 8 pixels from the left edge at
    // half height instead of to the middle.
    test::clickAsUser(option, QPoint(8, option->height() / 2));
    // A failed ASSERT leaves this helper but not the calling test, which goes on with the old
    // option.
    ASSERT_TRUE(option->isChecked()) << name;
}

TEST_F(UvjetiProdaje, BuiltInConditionsAreLockedButTheirStartingNumber)
{
    const int osmi = uvjet(QStringLiteral("Akcija"));
    masterdata::SalesConditionListWindow window;
    test::showActive(window);
    const struct
    {
        int sifra;
        bool editable; // name, treatment, deletion
        bool ownNumbering;
    } cases[] = { { 1, false, false }, { 3, false, true }, { 7, false, true }, { osmi, true, true } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sifra);
        test::choose(window, nazivOf(c.sifra));
        EXPECT_EQ(window.current(QStringLiteral("SIFRA")).toInt(), c.sifra);
        EXPECT_EQ(window.nameEdit->isEnabled(), c.editable);
        EXPECT_EQ(window.taxationFrame->isEnabled(), c.editable);
        EXPECT_EQ(window.deleteButton->isEnabled(), c.editable);
        EXPECT_EQ(window.ownNumberingCheck->isEnabled(), c.ownNumbering);
        EXPECT_TRUE(window.firstInvoiceNumberEdit->isEnabled());
        // The frame must follow the chosen row, also where it is disabled and merely displays the
        // stored treatment.
        EXPECT_EQ(window.taxationFrame->tip(), column("TIP_OPOREZIVANJA", c.sifra).toInt());
    }
}

TEST_F(UvjetiProdaje, DeletionGuards)
{
    // Either the code or the name can forbid deletion: code 9 is free, but the name "Maloprodaja"
    // protects it. That comparison is exact, as "maloprodaja" passes. Without a code and a name
    // there is nothing to refuse.
    const struct
    {
        std::optional<int> sifra;
        QString naziv;
        std::optional<QString> refused;
    } cases[] = {
        { 1, QStringLiteral("Maloprodaja"), QStringLiteral("Uvjet prodaje Maloprodaja ne možete izbrisati") },
        { 3, QStringLiteral("Izvoz"), QStringLiteral("Uvjet prodaje Izvoz ne možete izbrisati") },
        { 7, QStringLiteral("Oslobođeno poreza - tuzemstvo"),
            QStringLiteral("Uvjet prodaje Oslobođeno poreza - tuzemstvo ne možete izbrisati") },
        { 9, QStringLiteral("Maloprodaja"), QStringLiteral("Uvjet prodaje Maloprodaja ne možete izbrisati") },
        { 9, QStringLiteral("maloprodaja"), std::nullopt },
        { 8, QStringLiteral("Akcija"), std::nullopt },
        { std::nullopt, QString(), std::nullopt },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.naziv));
        EXPECT_EQ(masterdata::zabranaBrisanjaUvjeta(c.sifra, c.naziv), c.refused);
    }
}

TEST_F(UvjetiProdaje, BackspaceOnABuiltInConditionRefusesAndANewOneIsDeleted)
{
    const int osmi = uvjet(QStringLiteral("Akcija"));
    const int drugaMaloprodaja = uvjet(QStringLiteral("Maloprodaja"));
    masterdata::SalesConditionListWindow window;
    test::showActive(window);

    test::choose(window, QStringLiteral("Izvoz"));
    ASSERT_FALSE(window.deleteButton->isEnabled());
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    QTest::keyClick(window.nameList, Qt::Key_Backspace); // reaches the delete although the button is disabled
    EXPECT_EQ(message, QStringLiteral("Velto|Uvjet prodaje Izvoz ne možete izbrisati"));

    // A condition of our own that is named "Maloprodaja" is kept as well.
    test::chooseCode(window, drugaMaloprodaja);
    ASSERT_EQ(window.current(QStringLiteral("SIFRA")).toInt(), drugaMaloprodaja);
    test::answerMessage(QStringLiteral("U redu"), &message);
    window.deleteButton->click();
    EXPECT_EQ(message, QStringLiteral("Velto|Uvjet prodaje Maloprodaja ne možete izbrisati"));

    test::choose(window, QStringLiteral("Akcija"));
    QString question;
    // The earlier refusals came without a question. Here the question is asked, and "Da" lets the
    // deletion go ahead.
    test::answerMessage(QStringLiteral("Da"), &question);
    window.deleteButton->click();
    EXPECT_EQ(question, QStringLiteral("BRISANJE|Sigurno želite izbrisati uvjet prodaje Akcija ?"));
    EXPECT_TRUE(column("NAZIV", osmi).isNull());
    // Seven built in plus two added minus the one deleted leaves 8. The loop then checks that none
    // of the seven was lost in its place.
    EXPECT_EQ(count(), 8);
    for (int sifra = 1; sifra <= 7; ++sifra)
        EXPECT_FALSE(nazivOf(sifra).isEmpty()) << sifra;
}

TEST_F(UvjetiProdaje, LeavingAChosenTreatmentStoresItsCode)
{
    const int osmi = uvjet(QStringLiteral("Akcija"));
    masterdata::SalesConditionListWindow window;
    test::showActive(window);
    // The codes don't simply follow the option numbers: 1 to 4 give 7 to 10, 5 to 7 give 12 to 14,
    // and 11 isn't used. Option4 comes last because the condition starts with code 10; by then the
    // stored code is 12 and the click is a real change.
    const struct
    {
        const char *gumb;
        int sifra;
    } cases[] = { { "Option1", 7 }, { "Option2", 8 }, { "Option7", 14 }, { "Option3", 9 }, { "Option6", 13 },
        { "Option5", 12 }, { "Option4", 10 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.gumb);
        test::choose(window, QStringLiteral("Akcija"));
        clickOption(window, c.gumb);
        test::choose(window, QStringLiteral("Izvoz")); // leaves the button
        // The value must go to the row being left, not to the one just chosen. The check of code 3
        // below catches a write to the wrong row.
        EXPECT_EQ(column("TIP_OPOREZIVANJA", osmi).toInt(), c.sifra);
        EXPECT_TRUE(button(window, "Option2")->isChecked()) << "Izvoz shows its own treatment";
        EXPECT_EQ(column("TIP_OPOREZIVANJA", 3).toInt(), 8);
        // Coming back proves that the frame is filled from the stored code and doesn't just keep
        // the last click.
        test::choose(window, QStringLiteral("Akcija"));
        EXPECT_TRUE(button(window, c.gumb)->isChecked());
    }
}

TEST_F(UvjetiProdaje, StartingNumberAndOwnNumberingReachTheTableAndTheNumbering)
{
    const int osmi = uvjet(QStringLiteral("Akcija"));
    masterdata::SalesConditionListWindow window;
    test::showActive(window);

    test::choose(window, QStringLiteral("Maloprodaja"));
    window.firstInvoiceNumberEdit->setFocus();
    // Without selecting the text first, the keys would be added to the number already there.
    window.firstInvoiceNumberEdit->selectAll();
    QTest::keyClicks(window.firstInvoiceNumberEdit, QStringLiteral("5000"));
    test::choose(window, QStringLiteral("Akcija"));
    // Choosing another row was enough to store the number; no button is pressed for it.
    EXPECT_EQ(column("POCETNI_BR_RACUNA", 1).toLongLong(), 5000);

    window.firstInvoiceNumberEdit->setFocus();
    window.firstInvoiceNumberEdit->selectAll();
    QTest::keyClicks(window.firstInvoiceNumberEdit, QStringLiteral("700"));
    test::clickAsUser(window.ownNumberingCheck, QPoint(8, window.ownNumberingCheck->height() / 2));
    window.close(); // the row is written when the window closes
    EXPECT_EQ(column("POCETNI_BR_RACUNA", osmi).toLongLong(), 700);
    EXPECT_EQ(column("SAMOSTALNA_NUMERACIJA", osmi).toInt(), db::Yes);

    // The company has no invoices yet, so the next number is the starting number itself: 5000 for
    // retail, and 700 for the condition that now numbers on its own.
    EXPECT_EQ(core::NoviBrojMaloprodajnogRacuna(db(), 1, 2026, 1), 5000);
    EXPECT_EQ(core::NoviBrojRacuna(db(), 1, 2026, 1, osmi), 700);
}

TEST_F(UvjetiProdaje, EntryDialogOpensWithItsDefaultsAndStoresEachTreatment)
{
    const struct
    {
        const char *gumb; // null: as it opens
        int sifra;
    } cases[] = { { nullptr, 10 }, { "Option1", 7 }, { "Option2", 8 }, { "Option3", 9 }, { "Option4", 10 },
        { "Option5", 12 }, { "Option6", 13 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.gumb ? c.gumb : "default");
        masterdata::NewSalesConditionDialog dialog;
        test::showActive(dialog);
        EXPECT_TRUE(button(dialog, "Option4")->isChecked());
        // The dialog offers one treatment fewer than the list window, so code 14 can't be chosen
        // here and has no case in the table.
        EXPECT_EQ(dialog.findChild<QRadioButton *>(QStringLiteral("Option7")), nullptr);
        EXPECT_EQ(dialog.firstInvoiceNumberEdit->text(), QStringLiteral("1"));
        EXPECT_FALSE(dialog.ownNumberingCheck->isChecked());
        // Code 10 occurs twice, once as the default and once by a click. Adding the option gives
        // "Uvjet 10" and "Uvjet 10Option4", so the query by name finds the row of this very pass.
        const QString naziv = QStringLiteral("Uvjet %1").arg(c.sifra) + QLatin1String(c.gumb ? c.gumb : "");
        dialog.nameEdit->setText(naziv);
        if (c.gumb)
            clickOption(dialog, c.gumb);
        dialog.acceptButton->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        QSqlQuery q = db().exec(
            QStringLiteral("SELECT TIP_OPOREZIVANJA, POCETNI_BR_RACUNA, SAMOSTALNA_NUMERACIJA FROM UVJETI_PRODAJE "
                           "WHERE NAZIV = ?"),
            { naziv });
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toInt(), c.sifra);
        // Neither field was touched, so the row must hold what the dialog showed on opening:
        // starting number 1 and no numbering of its own.
        EXPECT_EQ(q.value(1).toLongLong(), 1);
        EXPECT_EQ(q.value(2).toInt(), db::No);
    }
}

TEST_F(UvjetiProdaje, EntryDialogChecksTheNameAndTheStartingNumber)
{
    const QString nameMessage = QStringLiteral("Naziv je duži od 60 znakova ili nije upisan");
    const struct
    {
        QString naziv;
        QString pocetni;
        bool stored;
        QString message; // with the field: the name's refusal; otherwise the error of the insert
    } cases[] = {
        { QString(), QStringLiteral("1"), false, nameMessage },
        { QString(61, QLatin1Char('x')), QStringLiteral("1"), false, nameMessage },
        { QString(60, QLatin1Char('x')), QStringLiteral("250"), true, {} },
        { QStringLiteral("Prazan broj"), QString(), false, QStringLiteral("Početni broj računa \"\" nije broj.") },
        { QStringLiteral("Minus"), QStringLiteral("-"), false, QStringLiteral("Početni broj računa \"-\" nije broj.") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.naziv.left(10) + QLatin1Char('/') + c.pocetni));
        const int before = count();
        masterdata::NewSalesConditionDialog dialog;
        test::showActive(dialog);
        dialog.nameEdit->setText(c.naziv);
        dialog.firstInvoiceNumberEdit->setText(c.pocetni); // empty and "-" are left while typed
        // Puts the focus on the button, so finding it in the name field later proves that the
        // refusal moved it there.
        dialog.acceptButton->setFocus();
        QString message;
        // An answer is arranged only where a message is due; the stored case is expected to close
        // without one.
        if (!c.stored)
            test::answerMessage(QStringLiteral("U redu"), &message);
        dialog.acceptButton->click();
        if (c.stored) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(
                db().scalar(QStringLiteral("SELECT POCETNI_BR_RACUNA FROM UVJETI_PRODAJE WHERE NAZIV = ?"), { c.naziv })
                    .toLongLong(),
                250);
        } else {
            EXPECT_EQ(message, QStringLiteral("Velto|") + c.message);
            // After a refusal the dialog stays open with the entry, and the count shows that no
            // row was written.
            EXPECT_TRUE(dialog.isVisible());
            if (c.message == nameMessage) {
                EXPECT_EQ(dialog.focusWidget(), dialog.nameEdit);
            }
            EXPECT_EQ(count(), before);
        }
    }
}

TEST_F(UvjetiProdaje, ALetterInTheStartingNumberTurnsItToZero)
{
    masterdata::NewSalesConditionDialog dialog;
    test::showActive(dialog);
    dialog.firstInvoiceNumberEdit->setFocus();
    dialog.firstInvoiceNumberEdit->selectAll();
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    // The message appears while the key is still being handled, so its answer had to be arranged
    // before typing.
    QTest::keyClicks(dialog.firstInvoiceNumberEdit, QStringLiteral("a"));
    EXPECT_EQ(message, QStringLiteral("Velto|Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu."));
    EXPECT_EQ(dialog.firstInvoiceNumberEdit->text(), QStringLiteral("0"));
    // The zero is left selected, so the next digit typed replaces it instead of following it.
    EXPECT_EQ(dialog.firstInvoiceNumberEdit->selectedText(), QStringLiteral("0"));

    // Enter in the starting number goes to the numbering box, then to
    // "Prihvati", and stops there.
    test::showActive(dialog);
    dialog.firstInvoiceNumberEdit->setFocus();
    QTest::keyClick(dialog.firstInvoiceNumberEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.ownNumberingCheck);
    QTest::keyClick(dialog.ownNumberingCheck, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.acceptButton);
    EXPECT_TRUE(dialog.isVisible());
    dialog.cancelButton->click();
    // Leaving through the cancel button stores nothing: just the seven built-in conditions remain.
    EXPECT_EQ(count(), 7);
}

TEST_F(UvjetiProdaje, EnterInTheNameGoesToDodajAndTheFieldGetsTheKey)
{
    uvjet(QStringLiteral("Akcija"));
    masterdata::SalesConditionListWindow window;
    test::showActive(window);
    test::choose(window, QStringLiteral("Akcija"));
    // Watches the signal of the field itself. The focus moves on to the button, yet the key must
    // still reach the field, exactly once.
    QSignalSpy returned(window.nameEdit, &QLineEdit::returnPressed);
    window.nameEdit->setFocus();
    QTest::keyClick(window.nameEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.addButton);
    EXPECT_EQ(returned.count(), 1);
}

TEST_F(UvjetiProdaje, DodajAddsTheConditionAndTheMenuOpensOneWindow)
{
    QLabel panel;
    // The label is a local of this test but is registered globally, so it must be taken out again
    // before the test returns.
    kit::setStatusLabel(&panel);
    masterdata::SalesConditionListWindow::open();
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Podaci o uvjetima prodaje"));
    auto *window = qobject_cast<masterdata::SalesConditionListWindow *>(findChildWindow(QStringLiteral("Form14")));
    ASSERT_TRUE(window);
    // A second call must bring back the same window object, not build another one under the same
    // name.
    masterdata::SalesConditionListWindow::open();
    EXPECT_EQ(findChildWindow(QStringLiteral("Form14")), window);

    // Runs inside the click on the add button below, since that click returns only when the dialog
    // is closed. The fields are found by their object names, as the dialog is known here only as a
    // QWidget.
    test::whenModalShown([](QWidget *dialog) {
        EXPECT_EQ(kit::statusText(), QStringLiteral(" Upis novog uvjeta prodaje"));
        test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(QStringLiteral("Akcija"));
        test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
    });
    window->addButton->click();
    // The condition stored last heads the list, and the name field shows that it has also been
    // chosen.
    EXPECT_EQ(test::listed(*window).first(), QStringLiteral("Akcija"));
    EXPECT_EQ(window->nameEdit->text(), QStringLiteral("Akcija"));
    EXPECT_EQ(count(), 8);
    window->close();
    // Has to come before the end of the test, where the label is destroyed; otherwise the status
    // text would keep pointing to it.
    kit::setStatusLabel(nullptr);
}

} // namespace
