/*
 * Drives the card type list window and the dialog for a new type against a temporary company
 * database, by button clicks, keys and mouse. Each test starts from the three types the fixture
 * stores and compares two views of them: what the window lists, in name order, and what names()
 * reads straight from the table, in code order. A modal box or dialog holds up the click that
 * opens it, so its answer has to be arranged before that click.
 */
#include "codelisttesting.h"
#include "db/references.h"
#include "masterdata/cardtypelistwindow.h"
#include "masterdata/newcardtypedialog.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/queryplans.h"
#include "support/tempcompany.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class TipoviKartica : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dialog and the list window are made without a database argument, so the program
        // state has to point at this company before any of them is made.
        state().PutanjaBaze = company.location();
        // Three cards of the test's own in place of the template's five.
        company.db().exec(QStringLiteral("DELETE FROM TIPOVI_KARTICA"));
        for (const char *name : {"Visa", "American Express", "Maestro"})
            masterdata::upisiTipKartice(company.db(), QString::fromUtf8(name));
    }

    // Reads past the window, in the order of the codes. A renamed type therefore keeps its place
    // here, while a new one comes last.
    QStringList names()
    {
        QStringList all;
        QSqlQuery q = company.db().exec(QStringLiteral("SELECT NAZIV FROM TIPOVI_KARTICA ORDER BY SIFRA"));
        while (q.next())
            all << q.value(0).toString();
        return all;
    }

    int sifraOf(const char *name)
    {
        return company.db().scalar(QStringLiteral("SELECT SIFRA FROM TIPOVI_KARTICA WHERE NAZIV = ?"),
                                   {QString::fromUtf8(name)}).toInt();
    }

    test::TempCompany company;
};

TEST_F(TipoviKartica, NewTypeIsCheckedAndStoredExactlyAsTyped)
{
    // The cases stand on both sides of the limits: no character and 256 are refused, 255 are
    // stored. Three spaces count as a name, so nothing is trimmed before the check.
    const struct
    {
        QString name;
        bool stored;
    } cases[] = {
        {QString(), false},
        {QString(256, QLatin1Char('k')), false},
        {QString(255, QLatin1Char('k')), true},
        {QStringLiteral("   "), true},
        {QStringLiteral("Visa"), true}, // a further row of its own code
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.size());
        // The cases share one database and the names stored by earlier ones stay, so each is
        // measured against the rows just before it.
        const QStringList before = names();
        masterdata::NewCardTypeDialog dialog;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Upis novog tipa kreditne kartice"));
        dialog.nameEdit->setText(c.name);
        QString message;
        if (!c.stored)
            test::answerMessage(QStringLiteral("U redu"), &message);
        dialog.acceptButton->click();
        if (c.stored) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(names(), before + QStringList{c.name});
        } else {
            // The message comes back as the box's title and its text, joined by a bar.
            EXPECT_EQ(message, QStringLiteral("Velto|Naziv je duži od 255 znakova ili nije upisan"));
            // A refusal leaves the dialog open with the text as typed, so that the user can
            // correct it.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.nameEdit->text(), c.name);
            EXPECT_EQ(names(), before);
        }
    }
    // One Visa comes from the fixture and one from the last case. Two distinct codes show that the
    // second did not replace the first.
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(DISTINCT SIFRA) FROM TIPOVI_KARTICA WHERE NAZIV = 'Visa'"))
                  .toInt(),
              2);
}

TEST_F(TipoviKartica, DodajByButtonOrCancelReloadsTheListInNameOrder)
{
    // The cancelled case has to come first: the accepted one leaves Diners in the table, and a
    // list opened after it would show four names.
    const struct
    {
        const char *why;
        bool accepted;
        QStringList listed;
    } cases[] = {
        {"Odustani", false, {"American Express", "Maestro", "Visa"}},
        {"Prihvati", true, {"American Express", "Diners", "Maestro", "Visa"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        masterdata::CardTypeListWindow window;
        window.show();
        // Runs while the click on the add button below is still waiting for the dialog. Command1
        // accepts and Command2 cancels.
        test::whenModalShown([&](QWidget *dialog) {
            test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(QStringLiteral("Diners"));
            test::child<QPushButton>(dialog, QLatin1String(c.accepted ? "Command1" : "Command2"))->click();
        });
        window.addButton->click();
        EXPECT_EQ(test::listed(window), c.listed);
        EXPECT_EQ(names().size(), c.listed.size());
    }
}

TEST_F(TipoviKartica, RenamingInTheNameBoxIsStoredWhenAnotherTypeIsChosen)
{
    masterdata::CardTypeListWindow window;
    test::showActive(window);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Tipovi kreditnih kartica"));
    EXPECT_EQ(test::listed(window), (QStringList{"American Express", "Maestro", "Visa"}));
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("American Express"));

    test::choose(window, QStringLiteral("Visa"));
    window.nameEdit->setFocus();
    // The keys add to the name already in the box, so Visa becomes Visa Electron. Nothing confirms
    // the change; the click on Maestro's row, which takes the focus away, is what gets it stored.
    QTest::keyClicks(window.nameEdit, QStringLiteral(" Electron"));
    test::choose(window, QStringLiteral("Maestro"));
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Maestro"));
    // The renamed type is still first by code: its own row was changed and no new one added.
    EXPECT_EQ(names(), (QStringList{"Visa Electron", "American Express", "Maestro"}));
}

TEST_F(TipoviKartica, DeletingAsksByButtonAndBackspaceAndOnlyYesDeletes)
{
    masterdata::CardTypeListWindow window;
    test::showActive(window);
    test::choose(window, QStringLiteral("Maestro"));

    QString question;
    test::answerMessage(QStringLiteral("Ne"), &question);
    QTest::keyClick(window.nameList, Qt::Key_Backspace);
    EXPECT_EQ(question, QStringLiteral("BRISANJE|Sigurno želite izbrisati tip kreditne kartice Maestro ?"));
    EXPECT_EQ(names().size(), 3);

    // Chosen anew before the second question, so that the button acts on Maestro whatever the
    // refused deletion left current.
    test::choose(window, QStringLiteral("Maestro"));
    test::answerMessage(QStringLiteral("Da"), &question);
    window.deleteButton->click();
    EXPECT_EQ(question, QStringLiteral("BRISANJE|Sigurno želite izbrisati tip kreditne kartice Maestro ?"));
    EXPECT_EQ(names(), (QStringList{"Visa", "American Express"}));
    EXPECT_EQ(test::listed(window), (QStringList{"American Express", "Visa"}));
    // The click went to the button, yet the focus ends in the list, where the keys work on the
    // rows again.
    EXPECT_EQ(window.focusWidget(), window.nameList);
}

// A type that payments name stays: the payment rows would name no type.
TEST_F(TipoviKartica, ATypeThatPaymentsNameIsNotDeleted)
{
    // Each case puts the type's code into another payment table; the second text is how the
    // refusal names that table to the user.
    const struct
    {
        const char *payment;
        const char *users;
    } cases[] = {
        {"INSERT INTO UPLATE (Skladiste, Godina, Tip, Iznos, \"Tip kartice\") VALUES (1, 2026, 'kartica', 10, ?)",
            "uplate kupaca"},
        {"INSERT INTO NAPLATA (\"Skladište\", IRA, Godina, \"Broj računa\", Tip, Iznos, \"Tip kartice\") "
         "VALUES (1, 1, 2026, 1, 'kartica', 10, ?)",
            "naplate računa"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.users);
        // Payments of the case before are cleared first, so that the refusal can only name the
        // table this case fills.
        company.db().exec(QStringLiteral("DELETE FROM NAPLATA"));
        company.db().exec(QStringLiteral("DELETE FROM UPLATE"));
        company.db().exec(QString::fromUtf8(c.payment), {sifraOf("Visa")});
        masterdata::CardTypeListWindow window;
        test::showActive(window);
        test::choose(window, QStringLiteral("Visa"));
        QString refusal;
        // Two boxes follow one another. Pressing yes on the question brings up the refusal inside
        // that same click, so the answer to the refusal is arranged before yes is pressed.
        test::whenModalShown([&](QWidget *dialog) {
            test::answerMessage(QStringLiteral("U redu"), &refusal);
            test::child<QPushButton>(dialog, QStringLiteral("yes"))->click();
        });
        window.deleteButton->click();
        EXPECT_EQ(refusal,
                  QStringLiteral("Velto|Ovaj zapis nije moguće izbrisati jer ga još koriste %1.")
                      .arg(QString::fromUtf8(c.users)));
        EXPECT_EQ(names().size(), 3);
        EXPECT_EQ(test::listed(window), (QStringList{"American Express", "Maestro", "Visa"}));
        EXPECT_EQ(window.focusWidget(), window.nameList);
    }
}

// Payments grow without end: asking whether they name a type seeks an index.
TEST_F(TipoviKartica, WhetherPaymentsNameATypeIsALookUp)
{
    if (company.db().onServer())
        GTEST_SKIP() << "the plans are SQLite's";
    // Goes through the program's own list of references and not through table names written here,
    // so a further table that comes to name card types is checked too.
    for (const db::Reference &reference : db::references()) {
        if (QLatin1String(reference.codeList) != QLatin1String("TIPOVI_KARTICA"))
            continue;
        const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                                .arg(QString::fromUtf8(reference.table), QString::fromUtf8(reference.column));
        // An empty result means that the plan reads no table from end to end.
        EXPECT_EQ(test::fullScans(company.db(), sql, {1}), "") << sql.toStdString();
    }
}

TEST_F(TipoviKartica, DeletingWithNoTypesSaysThereIsNoRow)
{
    company.db().exec(QStringLiteral("DELETE FROM TIPOVI_KARTICA"));
    masterdata::CardTypeListWindow window;
    window.show();
    QString question;
    QString report;
    // The question's text is taken from the box itself, so it comes without the title and bar that
    // answerMessage puts in front.
    test::whenModalShown([&](QWidget *dialog) {
        question = qobject_cast<QMessageBox *>(dialog)->text();
        test::answerMessage(QStringLiteral("U redu"), &report);
        test::child<QPushButton>(dialog, QStringLiteral("yes"))->click();
    });
    window.deleteButton->click();
    // With no current type the name in the question is empty, which leaves two spaces before the
    // question mark. The missing row is reported only after yes.
    EXPECT_EQ(question, QStringLiteral("Sigurno želite izbrisati tip kreditne kartice  ?"));
    EXPECT_EQ(report, QStringLiteral("Velto|Nema tekućeg zapisa."));
    EXPECT_EQ(window.nameList->model()->rowCount(), 0);
}

} // namespace
