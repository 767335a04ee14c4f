/*
 * Checks the books of outgoing invoices kept in KNJIGE_IRA, from the functions that store and
 * guard them up to the entry dialog and the list window. Each test works on its own temporary
 * company and reads the table after the user's steps, so what a window shows and what is stored
 * are compared separately. The windows share the global program state and status label, which the
 * fixture sets before a test and clears after it. Answers to message boxes and modal dialogs are
 * prepared before the click, key or change of row that brings them up.
 */
#include "db/values.h"
#include "kit/statustext.h"
#include "masterdata/codelisttesting.h"
#include "sales/newoutgoinginvoicebookdialog.h"
#include "sales/outgoinginvoicebooklistwindow.h"
#include "sales/outgoinginvoicebooks.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The books of a fresh company: 1 "Računi", 2 "Računi za usluge", 3 "Računi
// za predujam".
class KnjigeIra : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog and the list window are built without a database argument. This path makes
        // the program state name the company of the running test.
        state().PutanjaBaze = company.location();
        kit::setStatusLabel(&statusPanel);
    }
    void TearDown() override
    {
        // Both are global and outlive the fixture. The label is a member of it, so a pointer left
        // behind would dangle once the test object is destroyed.
        state() = ProgramState();
        kit::setStatusLabel(nullptr);
    }

    db::Database &db() { return company.db(); }
    QVariant column(const char *name, int sifra)
    {
        // A column name cannot be bound as a value, so it is put into the statement as text, while
        // the code is bound. The result is null when no book has the code, which the deletion test
        // relies on.
        return db().scalar(
            QStringLiteral("SELECT %1 FROM KNJIGE_IRA WHERE SIFRA = ?").arg(QLatin1String(name)), { sifra });
    }
    int count() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM KNJIGE_IRA")).toInt(); }

    test::TempCompany company;
    QLabel statusPanel;
};

TEST_F(KnjigeIra, NewBookIsCheckedNameFirstThenPrintText)
{
    // Exactly the longest text allowed. One more letter makes 256 and is refused, so the cases
    // stand on both sides of the limit.
    const QString dugi(255, QLatin1Char('k'));
    // The third case leaves both texts empty and still expects the name to be reported, which
    // fixes the order of the checks. The print text is reported in the cases whose name is good.
    const struct
    {
        QString naziv;
        QString tekst;
        // Empty means that the book is accepted. Otherwise it is the field the refusal has to
        // name.
        std::optional<sales::PoljeKnjige> refused;
        QString message;
    } cases[] = {
        { dugi, dugi, std::nullopt, {} },
        { dugi + u'k', QStringLiteral("Račun"), sales::PoljeKnjige::Naziv,
            QStringLiteral("Naziv je duži od 255 znakova ili nije upisan") },
        { QString(), QString(), sales::PoljeKnjige::Naziv,
            QStringLiteral("Naziv je duži od 255 znakova ili nije upisan") },
        { QStringLiteral("Izvoz"), QString(), sales::PoljeKnjige::TekstIspis,
            QStringLiteral("Tekst na ispisu računa je duži od 255 znakova ili nije upisan") },
        { QStringLiteral("Izvoz"), dugi + u'k', sales::PoljeKnjige::TekstIspis,
            QStringLiteral("Tekst na ispisu računa je duži od 255 znakova ili nije upisan") },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString() + " " + std::to_string(c.naziv.size()));
        // Taken anew for each case, since the accepted first one leaves a row behind.
        const int before = count();
        try {
            const int sifra = sales::upisiKnjiguIra(db(), c.naziv, c.tekst, true);
            // Reached only when nothing was thrown, so a case that expects a refusal fails here.
            EXPECT_FALSE(c.refused);
            // Codes 1 to 3 belong to the books every new company has.
            EXPECT_GT(sifra, 3);
            EXPECT_EQ(column("NAZIV", sifra).toString(), c.naziv);
            EXPECT_EQ(column("TekstIspis", sifra).toString(), c.tekst);
        } catch (const sales::OdbijenaKnjiga &refusal) {
            // Stops the test on an unexpected refusal, before the empty optional is read below.
            ASSERT_TRUE(c.refused);
            EXPECT_EQ(refusal.polje(), *c.refused);
            EXPECT_EQ(refusal.message(), c.message);
            EXPECT_EQ(count(), before);
        }
    }
}

TEST_F(KnjigeIra, EntryDialogStoresTheStockFlagAndRefusesWithTheFocusOnTheField)
{
    // Both values are tried, so a flag that ignored the check box would be caught in one of the
    // rounds.
    for (bool skida : { true, false }) {
        SCOPED_TRACE(skida);
        sales::NewOutgoingInvoiceBookDialog dialog;
        test::showActive(dialog);
        EXPECT_EQ(kit::statusText(), QStringLiteral(" Upis nove knjige IRA"));
        QTest::keyClicks(dialog.nameEdit, skida ? QStringLiteral("Izvoz") : QStringLiteral("Avansi"));
        // Return moves on to the next field and does not accept the dialog, which is why the focus
        // is checked after it.
        QTest::keyClick(dialog.nameEdit, Qt::Key_Return);
        EXPECT_EQ(dialog.focusWidget(), dialog.printTextEdit);

        QString message;
        test::answerMessage(QStringLiteral("U redu"), &message);
        // The print text is still empty here. The refusal leaves the dialog open with the name
        // typed, so the rest of the round only adds what was missing.
        dialog.acceptButton->click();
        EXPECT_EQ(message, QStringLiteral("Velto|Tekst na ispisu računa je duži od 255 znakova ili nije upisan"));
        EXPECT_EQ(dialog.focusWidget(), dialog.printTextEdit);
        EXPECT_TRUE(dialog.isVisible());

        QTest::keyClicks(dialog.printTextEdit, QStringLiteral("Racun R-1"));
        dialog.takesStockCheck->setChecked(skida);
        QTest::keyClick(dialog.printTextEdit, Qt::Key_Return);
        EXPECT_EQ(dialog.focusWidget(), dialog.acceptButton);
        dialog.acceptButton->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
        // The dialog hands back the code of the stored book, and the row is then read from the
        // table by that code.
        const int sifra = dialog.addedCode().toInt();
        EXPECT_EQ(column("SKIDA", sifra).toInt(), skida ? db::Yes : db::No);
        EXPECT_EQ(column("TekstIspis", sifra).toString(), QStringLiteral("Racun R-1"));
    }
}

TEST_F(KnjigeIra, DodajShowsTheNewBookInItsPlaceAndOdustaniAddsNothing)
{
    // The rounds share one database, so the one that adds nothing comes first. The lists are in
    // order of name and not of code: "Računi za predujam" is book 3 and stands before book 2,
    // "Računi za usluge".
    const struct
    {
        const char *button;
        QStringList listed;
    } cases[] = {
        { "Command2", { "Računi", "Računi za predujam", "Računi za usluge" } },
        { "Command1", { "Izvozni računi", "Računi", "Računi za predujam", "Računi za usluge" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        sales::OutgoingInvoiceBookListWindow window;
        test::showActive(window);
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Knjige IRA"));
        // The click on the add button returns only after the dialog has closed, so the steps
        // inside the dialog have to be handed over beforehand.
        test::whenModalShown([&](QWidget *dialog) {
            EXPECT_EQ(dialog->objectName(), QStringLiteral("Form148"));
            test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(QStringLiteral("Izvozni računi"));
            test::child<QLineEdit>(dialog, QStringLiteral("Text2"))->setText(QStringLiteral("Račun"));
            test::child<QPushButton>(dialog, QLatin1String(c.button))->click();
        });
        window.addButton->click();
        EXPECT_EQ(test::listed(window), c.listed);
        // The table has to agree with the list: three books after the first button, four after the
        // second.
        EXPECT_EQ(count(), c.listed.size());
    }
}

TEST_F(KnjigeIra, BooksOneToThreeAreNeverDeletedAndNoQuestionIsAsked)
{
    // A book beyond the three fixed ones, to show that the refusal depends on the code and that
    // deletion works otherwise.
    const int cetvrta = sales::upisiKnjiguIra(db(), QStringLiteral("Avansi"), QStringLiteral("Račun"), false);
    sales::OutgoingInvoiceBookListWindow window;
    test::showActive(window);
    for (int sifra = 1; sifra <= 3; ++sifra) {
        SCOPED_TRACE(sifra);
        test::chooseCode(window, sifra);
        QString message;
        test::answerMessage(QStringLiteral("U redu"), &message);
        QTest::keyClick(window.nameList, Qt::Key_Backspace);
        EXPECT_EQ(message, QStringLiteral("Velto|Ovu knjigu IRA ne možete izbrisati"));
        // The answer is prepared again because the button brings up a second message. The key and
        // the button must lead to the same refusal.
        test::answerMessage(QStringLiteral("U redu"), &message);
        window.deleteButton->click();
        EXPECT_EQ(message, QStringLiteral("Velto|Ovu knjigu IRA ne možete izbrisati"));
    }
    EXPECT_EQ(count(), 4);

    // The Delete key does nothing; Backspace asks, and only Yes deletes.
    test::chooseCode(window, cetvrta);
    QTest::keyClick(window.nameList, Qt::Key_Delete);
    EXPECT_EQ(count(), 4);
    QString question;
    test::answerMessage(QStringLiteral("Ne"), &question);
    QTest::keyClick(window.nameList, Qt::Key_Backspace);
    EXPECT_EQ(question, QStringLiteral("BRISANJE|Sigurno želite izbrisati knjigu IRA Avansi ?"));
    EXPECT_EQ(count(), 4);
    test::chooseCode(window, cetvrta);
    test::answerMessage(QStringLiteral("Da"), &question);
    window.deleteButton->click();
    // A null name means that the row is gone, since the book was stored with the name "Avansi".
    EXPECT_TRUE(column("NAZIV", cetvrta).isNull());
    EXPECT_EQ(test::listed(window), (QStringList { "Računi", "Računi za predujam", "Računi za usluge" }));
    // The focus goes back to the list after the deletion, though the button was clicked.
    EXPECT_EQ(window.focusWidget(), window.nameList);
}

TEST_F(KnjigeIra, PrintTextIsWrittenOnEveryKeyAndTheFlagWithTheRow)
{
    const int cetvrta = sales::upisiKnjiguIra(db(), QStringLiteral("Avansi"), QStringLiteral("Račun"), false);
    sales::OutgoingInvoiceBookListWindow window;
    test::showActive(window);
    test::chooseCode(window, cetvrta);
    EXPECT_EQ(window.printTextEdit->text(), QStringLiteral("Račun"));
    EXPECT_FALSE(window.takesStockCheck->isChecked());

    window.printTextEdit->setFocus();
    // The keys are sent one by one, and the table is read while the same book is still chosen. The
    // text is therefore stored without leaving the field or the row.
    QTest::keyClicks(window.printTextEdit, QStringLiteral(" za avans"));
    EXPECT_EQ(column("TekstIspis", cetvrta).toString(), QStringLiteral("Račun za avans"));
    // Eight pixels in and halfway down lands on the box itself, as a user's click would.
    test::clickAsUser(window.takesStockCheck, QPoint(8, window.takesStockCheck->height() / 2));
    // Moving to another book is the step that stores the flag of the book being left.
    test::chooseCode(window, 1);
    EXPECT_EQ(column("SKIDA", cetvrta).toInt(), db::Yes);
    EXPECT_EQ(window.printTextEdit->text(), column("TekstIspis", 1).toString());
}

// The till's receipts of book 1 waiting for the day's deduction hold
// their goods on the lot the book's setting chose when they were posted,
// and the deduction takes them from where that setting left them: the
// setting is kept until they are deducted, the window showing what is
// stored. A service line owes no lot; another book's setting is free.
TEST_F(KnjigeIra, TakingGoodsOffStockIsKeptWhileReceiptsWaitForTheDeduction)
{
    // The full text is compared, both as returned by the check and as shown by the window.
    const QString told = QStringLiteral("Dok računi ove knjige čekaju naknadno skidanje artikala ili sumiranje, ne "
                                        "može se mijenjati skidaju li računi artikle sa skladišta.");
    // A receipt of book 1 that has not taken its goods yet: SKIDA is 0 and NAKNADNO_SKIDANJE is 1.
    // It has no lines so far, so each step below shows the effect of one line.
    db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", SKIDA, NAKNADNO_SKIDANJE) "
                             "VALUES (1, 1, 2026, 1, 0, 1)"));
    // Adds a line of the given type to that receipt. Apart from the type the lines are alike, so
    // the type alone makes the difference between the two answers for book 1.
    const auto line = [this](const char *tip) {
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                 "BROJ_PRIMKE, KOLICINA) VALUES (1, 1, 2026, 1, ?, 1, 0, 2)"),
            { QLatin1String(tip) });
    };
    line("USL");
    // An empty result means that the setting may be changed. Otherwise the result is the text to
    // tell the user.
    EXPECT_EQ(sales::zabranaPromjeneSkidanja(db(), 1), std::nullopt);
    line("ART");
    EXPECT_EQ(sales::zabranaPromjeneSkidanja(db(), 1), told);
    EXPECT_EQ(sales::zabranaPromjeneSkidanja(db(), 2), std::nullopt);

    sales::OutgoingInvoiceBookListWindow window;
    test::showActive(window);
    test::chooseCode(window, 1);
    // The starting value is read instead of assumed, so the test holds whichever way book 1 is set
    // in a new company.
    const bool skida = window.takesStockCheck->isChecked();
    const QPoint box(8, window.takesStockCheck->height() / 2);
    test::clickAsUser(window.takesStockCheck, box);
    QString message;
    // The click itself is accepted. The refusal comes when the row is left, so the answer has to
    // be ready before the other book is chosen.
    test::answerMessage(QStringLiteral("U redu"), &message);
    test::chooseCode(window, 2);
    EXPECT_EQ(message, QStringLiteral("Velto|") + told);
    EXPECT_EQ(column("SKIDA", 1).toInt(), skida ? db::Yes : db::No);
    // Coming back to the book reads the stored flag again, and the refused click is gone from the
    // check box.
    test::chooseCode(window, 1);
    EXPECT_EQ(window.takesStockCheck->isChecked(), skida);

    // Deducted, the receipt owes nothing: the setting changes.
    db().exec(QStringLiteral("UPDATE RACUNI SET SKIDA = 1, NAKNADNO_SKIDANJE = 0"));
    // The same click and change of row as before now store the opposite of the starting value.
    test::clickAsUser(window.takesStockCheck, box);
    test::chooseCode(window, 2);
    EXPECT_EQ(column("SKIDA", 1).toInt(), skida ? db::No : db::Yes);
}

} // namespace
