/*
 * Checks the delivery method list window and its entry dialog on a temporary company database. The
 * fixture empties the table and stores three names out of alphabetical order, so the order by code
 * in the table and the order by name in the list can be told apart. What the window shows is
 * compared with what names() reads back by SQL. Message boxes and dialogs are modal, so the code
 * that answers them is registered before the click that opens them.
 */
#include "codelisttesting.h"
#include "kit/boundcombo.h"
#include "masterdata/deliverymethodlistwindow.h"
#include "masterdata/newdeliverymethoddialog.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

// The delivery methods stand for the whole family of code-list windows and
// entry dialogs that share their frame.
namespace {

class NaciniIsporuke : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state().PutanjaBaze = company.location();
        // Rows already in the table would upset the exact lists compared below.
        company.db().exec(QStringLiteral("DELETE FROM NACINI_ISPORUKE"));
        // Stored in this order, names() gives Pošta, Dostava, Osobno, while the list shows
        // Dostava, Osobno, Pošta.
        for (const char *name : {"Pošta", "Dostava", "Osobno"})
            masterdata::upisiNacinIsporuke(company.db(), QString::fromUtf8(name));
    }

    QStringList names()
    {
        QStringList all;
        QSqlQuery q = company.db().exec(QStringLiteral("SELECT NAZIV FROM NACINI_ISPORUKE ORDER BY SIFRA"));
        while (q.next())
            all << q.value(0).toString();
        return all;
    }


    test::TempCompany company;
};

TEST_F(NaciniIsporuke, EntryDialogChecksTheNameAndStoresItAsTyped)
{
    // 255 characters is the last length accepted and 256 the first refused. Three spaces count as
    // a name and must come back as three spaces, since nothing is trimmed.
    const struct
    {
        QString name;
        bool stored;
    } cases[] = {
        {QString(), false},
        {QString(256, QLatin1Char('x')), false},
        {QString(255, QLatin1Char('x')), true},
        {QStringLiteral("   "), true},
        {QStringLiteral("Pošta"), true}, // the same name twice is allowed
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.size());
        const QStringList before = names();
        masterdata::NewDeliveryMethodDialog dialog;
        dialog.show();
        dialog.nameEdit->setText(c.name);
        QString message;
        if (!c.stored)
            test::answerMessage(QStringLiteral("U redu"), &message);
        dialog.acceptButton->click();
        if (c.stored) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(names(), before + QStringList{c.name});
        } else {
            EXPECT_EQ(message, QStringLiteral("Velto|Naziv je duži od 255 znakova ili nije upisan"));
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.nameEdit->text(), c.name);
            EXPECT_EQ(names(), before);
        }
    }
}

TEST_F(NaciniIsporuke, OdustaniWritesNothing)
{
    masterdata::NewDeliveryMethodDialog dialog;
    dialog.show();
    dialog.nameEdit->setText(QStringLiteral("Kurir"));
    // The name typed is a valid one, so it is the cancelling alone that keeps it out of the table.
    dialog.cancelButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(names().size(), 3);
}

TEST_F(NaciniIsporuke, ListInNameOrderAndEditsReachTheTableWhenAnotherRowIsChosen)
{
    masterdata::DeliveryMethodListWindow window;
    window.show();
    EXPECT_EQ(test::listed(window), (QStringList{"Dostava", "Osobno", "Pošta"}));
    // The window opens on the first row by name, with that name ready in the field.
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Dostava"));

    window.nameEdit->setFocus();
    // The keys are added after the existing text. "Dostava kombijem" still sorts before Osobno, so
    // the step down below reaches Osobno whether or not the list has been sorted again by then.
    QTest::keyClicks(window.nameEdit, QStringLiteral(" kombijem"));
    // Choosing another row writes the edited one.
    window.nameList->setFocus();
    QTest::keyClick(window.nameList, Qt::Key_Down);
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Osobno"));
    EXPECT_TRUE(names().contains(QStringLiteral("Dostava kombijem")));
}

TEST_F(NaciniIsporuke, TheChosenRowStaysChosenWhenTheSavedNameMovesTheEditedOne)
{
    masterdata::DeliveryMethodListWindow window;
    window.show();
    window.nameEdit->setFocus();
    window.nameEdit->selectAll();
    QTest::keyClicks(window.nameEdit, QStringLiteral("Zadnja"));
    // "Osobno" is the second row before the edit is saved; after it the
    // edited row moves to the end and "Osobno" is the first.
    const QModelIndex osobno = window.nameList->model()->index(1, window.nameList->modelColumn());
    // The signal carries an index taken before the save. Once the list is sorted again, row 1 is
    // Pošta, so a window that kept only the row number would show the wrong name.
    emit window.nameList->clicked(osobno);
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Osobno"));
    EXPECT_EQ(test::listed(window), (QStringList{"Osobno", "Pošta", "Zadnja"}));
}

TEST_F(NaciniIsporuke, BackspaceAsksAndOnlyYesDeletes)
{
    masterdata::DeliveryMethodListWindow window;
    window.show();
    window.nameList->setFocus();

    QString question;
    test::answerMessage(QStringLiteral("Ne"), &question);
    // The focus is on the list, so Backspace asks to delete the row and does not remove a
    // character from the name.
    QTest::keyClick(window.nameList, Qt::Key_Backspace);
    EXPECT_EQ(question, QStringLiteral("BRISANJE|Sigurno želite izbrisati način isporuke Dostava ?"));
    EXPECT_EQ(names().size(), 3);

    test::answerMessage(QStringLiteral("Da"));
    window.deleteButton->click();
    EXPECT_EQ(names(), (QStringList{"Pošta", "Osobno"}));
    EXPECT_EQ(test::listed(window), (QStringList{"Osobno", "Pošta"}));
    // After the first row is deleted, the one that followed it by name becomes current.
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Osobno"));
}

TEST_F(NaciniIsporuke, DodajListsTheNewRowInNameOrderAndShowsTheFirst)
{
    masterdata::DeliveryMethodListWindow window;
    window.show();
    test::whenModalShown([](QWidget *dialog) {
        test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(QStringLiteral("Avion"));
        test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
    });
    window.addButton->click();
    EXPECT_EQ(test::listed(window), (QStringList{"Avion", "Dostava", "Osobno", "Pošta"}));
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Avion"));
}

TEST_F(NaciniIsporuke, DodajMakesCurrentOnlyTheRowItsOwnDialogAddedNotOneAnotherUserAddedMeanwhile)
{
    // Another user adds "Zrakoplov" while the dialog is open, after this user's
    // row if any: the newest row is not this user's.
    const struct
    {
        const char *why;
        bool accepted;
        QString current;
    } cases[] = {
        {"cancelled", false, QStringLiteral("Dostava")},
        {"accepted", true, QStringLiteral("Kurir")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        // Both cases use the same company, so the rows added by the case before are removed before
        // the window reads its list.
        company.db().exec(QStringLiteral("DELETE FROM NACINI_ISPORUKE WHERE NAZIV IN ('Zrakoplov', 'Kurir')"));
        masterdata::DeliveryMethodListWindow window;
        window.show();
        test::whenModalShown([&](QWidget *dialog) {
            if (c.accepted) {
                test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(QStringLiteral("Kurir"));
                test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
            }
            // This runs while the click on addButton is still waiting for the dialog, so Zrakoplov
            // is in the table before the window carries on. In the accepted case Kurir was stored
            // just before and Zrakoplov is the newer row; choosing the newest would pick the wrong
            // one.
            masterdata::upisiNacinIsporuke(company.db(), QStringLiteral("Zrakoplov"));
            // Cancelling comes last, so the other user's row is there when the dialog closes and
            // Dostava must still stay current.
            if (!c.accepted)
                test::child<QPushButton>(dialog, QStringLiteral("Command2"))->click();
        });
        window.addButton->click();
        EXPECT_EQ(window.nameEdit->text(), c.current);
    }
}

TEST_F(NaciniIsporuke, DeletingFromAnEmptyListSaysThereIsNoRow)
{
    company.db().exec(QStringLiteral("DELETE FROM NACINI_ISPORUKE"));
    masterdata::DeliveryMethodListWindow window;
    window.show();
    QString question;
    QString report;
    // Two boxes follow one another, the question and then the report. The answer to the second is
    // registered from inside the first, before yes is clicked, because that click leads to the
    // report.
    test::whenModalShown([&](QWidget *dialog) {
        question = qobject_cast<QMessageBox *>(dialog)->text();
        test::answerMessage(QStringLiteral("U redu"), &report);
        test::child<QPushButton>(dialog, QStringLiteral("yes"))->click();
    });
    window.deleteButton->click();
    // Without a current row there is no name to put in, which leaves two spaces before the
    // question mark.
    EXPECT_EQ(question, QStringLiteral("Sigurno želite izbrisati način isporuke  ?"));
    // The missing row is reported only after the user has confirmed.
    EXPECT_EQ(report, QStringLiteral("Velto|Nema tekućeg zapisa."));
    EXPECT_EQ(window.nameList->model()->rowCount(), 0);
}

} // namespace
