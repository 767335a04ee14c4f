/*
 * Checks the employee code list through its windows: adding, renaming, deleting and the choice
 * offered to service lines. The list window and the new-employee dialog take no database argument,
 * so the fixture puts the company's location in the global state before a test opens them. Results
 * are read from two sides whose orders differ: the DJELATNICI table by SIFRA and the list on
 * screen by Croatian letters.
 */
#include "admin/employeedialog.h"
#include "admin/employeelistwindow.h"
#include "kit/boundcombo.h"
#include "masterdata/codelisttesting.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class Djelatnici : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state().PutanjaBaze = company.location();
        // The names go in out of alphabetical order, so a list that merely kept the order of entry
        // would show Željko first.
        for (const char *ime : {"Željko", "Ana", "Čedo"})
            admin::upisiDjelatnika(company.db(), QString::fromUtf8(ime));
    }

    // Ordered by SIFRA, so a test that expects a new name at the end also relies on a new employee
    // getting the highest number.
    QStringList names()
    {
        QStringList all;
        QSqlQuery q = company.db().exec(QStringLiteral("SELECT IME FROM DJELATNICI ORDER BY SIFRA"));
        while (q.next())
            all << q.value(0).toString();
        return all;
    }
    int sifra(const char *ime)
    {
        return company.db()
            .scalar(QStringLiteral("SELECT SIFRA FROM DJELATNICI WHERE IME = ?"), {QString::fromUtf8(ime)})
            .toInt();
    }

    test::TempCompany company;
};

TEST_F(Djelatnici, NewEmployeeTakesOneTo255CharactersAsTyped)
{
    // The limit is tried from both sides: 256 characters are refused and 255 stored, while an
    // empty name is refused. Blanks count as characters and are not trimmed, so three spaces are a
    // valid name.
    const struct
    {
        QString ime;
        bool stored;
    } cases[] = {
        {QString(), false},
        {QString(256, QLatin1Char('x')), false},
        {QString(255, QLatin1Char('x')), true},
        {QStringLiteral("   "), true},
        {QStringLiteral("Ana"), true}, // a second Ana is another employee
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ime.size());
        // Taken anew in each round because stored names add up: the three from SetUp grow to four,
        // five and six over the accepted cases.
        const QStringList before = names();
        admin::NewEmployeeDialog dialog;
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Upis novog djelatnika"));
        dialog.nameEdit->setText(c.ime);
        QString message;
        if (!c.stored)
            test::answerMessage(QStringLiteral("U redu"), &message);
        dialog.acceptButton->click();
        if (c.stored) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(names(), before + QStringList{c.ime});
        } else {
            EXPECT_EQ(message, QStringLiteral("Velto|Naziv je duži od 255 znakova ili nije upisan"));
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(names(), before);
        }
    }
}

TEST_F(Djelatnici, ListsByCroatianLettersAndRenamesWhenAnotherIsChosen)
{
    admin::EmployeeListWindow window;
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Djelatnici"));
    EXPECT_EQ(test::listed(window), (QStringList{"Ana", "Čedo", "Željko"}));
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Ana"));

    window.nameEdit->setFocus();
    QTest::keyClicks(window.nameEdit, QStringLiteral(" Horvat"));
    window.nameList->setFocus();
    // No save button is pressed: the typed name must be in the table once the choice has moved
    // from Ana to Čedo.
    QTest::keyClick(window.nameList, Qt::Key_Down);
    EXPECT_TRUE(names().contains(QStringLiteral("Ana Horvat")));
}

// An employee named on a service line, posted or still being entered, stays.
TEST_F(Djelatnici, AnEmployeeNamedOnAServiceLineIsNotDeleted)
{
    const int ana = sifra("Ana");
    const struct
    {
        const char *table;
        QString refusal;
    } cases[] = {
        {"STAVKE_RACUNA_DJELATNICI", QStringLiteral("stavke računa")},
        {"STAVKE_RACUNA_DJELATNICI_PRIVREMENO", QStringLiteral("dokumenti u izradi")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        // The table for documents in progress takes one more column. For it %2 becomes ",
        // Multiuser_sifra" and %3 becomes ", 5"; for the other table both become empty.
        const bool temporary = QByteArray(c.table).endsWith("PRIVREMENO");
        company.db().exec(QStringLiteral("INSERT INTO %1 (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE, SIFRA, "
                                         "BROJ_PRIMKE, DJELATNIK%2) VALUES (1, 1, 2024, 7, 'USL', 3, 0, ?%3)")
                              .arg(QLatin1String(c.table), temporary ? QStringLiteral(", Multiuser_sifra") : QString(),
                                   temporary ? QStringLiteral(", 5") : QString()),
                          {ana});
        admin::EmployeeListWindow window;
        window.show();
        ASSERT_EQ(window.nameEdit->text(), QStringLiteral("Ana"));
        QString report;
        test::whenModalShown([&](QWidget *dialog) {
            test::answerMessage(QStringLiteral("U redu"), &report);
            test::child<QPushButton>(dialog, QStringLiteral("yes"))->click();
        });
        window.deleteButton->click();
        EXPECT_TRUE(report.contains(c.refusal)) << report.toStdString();
        EXPECT_EQ(names().size(), 3);
        EXPECT_EQ(test::listed(window).size(), 3);
        // The row goes away so that the next round is refused for its own table alone and the last
        // deletion is not refused at all.
        company.db().exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(c.table)));
    }

    // Named nowhere: it goes.
    admin::EmployeeListWindow window;
    window.show();
    test::answerMessage(QStringLiteral("Da"));
    window.deleteButton->click();
    EXPECT_EQ(test::listed(window), (QStringList{"Čedo", "Željko"}));
    // While a window is not active none of its widgets has the focus, so the focus is checked only
    // when the window is active.
    EXPECT_TRUE(window.nameList->hasFocus() || !window.isActiveWindow());
}

// An employee added to the code list is at once offered to service lines.
TEST_F(Djelatnici, AnAddedEmployeeIsOfferedToServiceLines)
{
    admin::EmployeeListWindow window;
    window.show();
    test::whenModalShown([](QWidget *dialog) {
        EXPECT_EQ(dialog->objectName(), QStringLiteral("Form167"));
        test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(QStringLiteral("Boris"));
        test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
    });
    window.addButton->click();
    EXPECT_EQ(test::listed(window), (QStringList{"Ana", "Boris", "Čedo", "Željko"}));
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Boris"));

    QList<admin::Djelatnik> named;
    admin::EmployeeDialog picker(company.db(), named);
    picker.show();
    // The combo is set by SIFRA, not by name; the accepted picker then puts both into named.
    picker.employeeCombo->setBoundValue(sifra("Boris"));
    QTest::keyClick(picker.employeeCombo, Qt::Key_Return);
    picker.acceptButton->click();
    EXPECT_EQ(named, (QList<admin::Djelatnik>{{sifra("Boris"), QStringLiteral("Boris")}}));
}

} // namespace
