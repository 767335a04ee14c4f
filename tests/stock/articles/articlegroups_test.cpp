/*
 * Checks article groups in three places: the dialog that enters a new group, the list window that
 * edits and deletes groups, and the command that opens that window once. Each test begins with an
 * empty GRUPE_A in a company of its own, writes groups through upisiGrupuArtikala or through the
 * controls, and reads the table to see what was stored. Margins are typed as Croatian text and
 * compared as numbers. A message box blocks the call that raises it, so its answer is registered
 * before the click or key that brings it up.
 */
#include "db/error.h"
#include "kit/statustext.h"
#include "masterdata/codelisttesting.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/articles/articlegrouplistwindow.h"
#include "stock/articles/articlegroups.h"
#include "stock/articles/newarticlegroupdialog.h"
#include "support/croatiannames.h"
#include "support/tempcompany.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace velto;

namespace {

class GrupeArtikala : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state().PutanjaBaze = company.location();
        // With the table emptied, the tests can count from 0 and expect exact lists, whatever
        // groups a new company comes with.
        db().exec(QStringLiteral("DELETE FROM GRUPE_A"));
    }
    // The state is global and outlives the fixture's company, so its path must not be left behind
    // for the next test.
    void TearDown() override { state() = ProgramState(); }

    db::Database &db() { return company.db(); }

    int grupa(const QString &naziv, const QString &vp = QStringLiteral("10"), const QString &mp = QStringLiteral("0"))
    {
        // The margins are passed as typed text, just as the dialog's fields hold them. An Error
        // from a refused name passes on to the caller, and the letter case test catches it.
        return stock::upisiGrupuArtikala(db(), { naziv, vp, mp });
    }
    int groups() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM GRUPE_A")).toInt(); }
    QVariant column(int sifra, const char *name)
    {
        // A column name cannot be a bound parameter, so it goes into the SQL text. A group that
        // does not exist gives an invalid QVariant, which is how the deletion test sees that a row
        // is gone.
        return db().scalar(QStringLiteral("SELECT %1 FROM GRUPE_A WHERE SIFRA = ?").arg(QLatin1String(name)), { sifra });
    }

    test::TempCompany company;
};

TEST_F(GrupeArtikala, EntryDialogChecksNameThenMarginsAndStoresAsTyped)
{
    const QString name = QStringLiteral("Naziv je duži od 40 znakova ili nije upisan");
    const QString vp = QStringLiteral("Veleprodajna marža nije ispravno upisana");
    const QString mp = QStringLiteral("Maloprodajna marža nije ispravno upisana");
    const struct
    {
        QString naziv;
        QString vp;
        std::optional<QString> mp; // none: left at its "0"
        QString message; // empty: stored
        // Object name of the field that must hold the focus after a refusal; null where the group
        // is stored.
        const char *field;
        // Compared only where the group is stored; the zeros of the refused cases are fillers.
        double storedVp;
        double storedMp;
    } cases[] = {
        { QString(), QStringLiteral("abc"), QStringLiteral("x"), name, "Text2", 0, 0 },
        { QString(41, QLatin1Char('x')), QStringLiteral("10"), {}, name, "Text2", 0, 0 },
        { QStringLiteral("Pića"), QString(), {}, vp, "Text3", 0, 0 },
        { QStringLiteral("Pića"), QStringLiteral("deset"), QStringLiteral("x"), vp, "Text3", 0, 0 },
        { QStringLiteral("Pića"), QStringLiteral("10"), QString(), mp, "Text4", 0, 0 },
        { QStringLiteral("Pića"), QStringLiteral("10"), QStringLiteral("pet"), mp, "Text4", 0, 0 },
        { QString(40, QLatin1Char('x')), QStringLiteral("12,5"), {}, {}, nullptr, 12.5, 0 },
        { QStringLiteral("   "), QStringLiteral("-5"), QStringLiteral("150"), {}, nullptr, -5, 150 },
        { QStringLiteral("Voće"), QStringLiteral("20"), QStringLiteral("30,25"), {}, nullptr, 20, 30.25 },
    };
    // The first case has all three entries wrong and expects the name's message alone, so the
    // checks run from name to wholesale to retail margin and stop at the first failure. The limits
    // show in pairs: 41 characters are refused and 40 stored. Three blanks pass as a name, and -5
    // and 150 pass as margins.
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.naziv.left(10) + QLatin1Char('/') + c.vp));
        // Stored cases leave their groups behind, so each case compares with the count it started
        // from.
        const int before = groups();
        stock::NewArticleGroupDialog dialog;
        test::showActive(dialog);
        EXPECT_EQ(dialog.nameEdit->text(), QString());
        EXPECT_EQ(dialog.wholesaleMarginEdit->text(), QString());
        EXPECT_EQ(dialog.retailMarginEdit->text(), QStringLiteral("0"));
        dialog.nameEdit->setText(c.naziv);
        dialog.wholesaleMarginEdit->setText(c.vp);
        // A case without mp leaves the "0" the dialog opens with, which is stored as 0; an empty
        // text clears the field and is refused.
        if (c.mp)
            dialog.retailMarginEdit->setText(*c.mp);
        // The focus starts on the button, so finding it in a field afterwards proves that the
        // refusal moved it there.
        dialog.acceptButton->setFocus();
        QString message;
        if (!c.message.isEmpty())
            test::answerMessage(QStringLiteral("U redu"), &message);
        dialog.acceptButton->click();
        if (c.message.isEmpty()) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            ASSERT_EQ(groups(), before + 1);
            // The group just stored is taken to be the one with the highest code.
            const int sifra = db().scalar(QStringLiteral("SELECT MAX(SIFRA) FROM GRUPE_A")).toInt();
            EXPECT_EQ(column(sifra, "NAZIV").toString(), c.naziv);
            EXPECT_DOUBLE_EQ(column(sifra, "VELEPRODAJNA_MARZA").toDouble(), c.storedVp);
            EXPECT_DOUBLE_EQ(column(sifra, "MALOPRODAJNA_MARZA").toDouble(), c.storedMp);
        } else {
            EXPECT_EQ(message, QStringLiteral("Velto|") + c.message);
            // A refusal must cost the user nothing: the dialog stays open with the name as typed,
            // and no row is added.
            EXPECT_TRUE(dialog.isVisible());
            ASSERT_TRUE(dialog.focusWidget());
            EXPECT_EQ(dialog.focusWidget()->objectName(), QLatin1String(c.field));
            EXPECT_EQ(dialog.nameEdit->text(), c.naziv);
            EXPECT_EQ(groups(), before);
        }
    }
}

TEST_F(GrupeArtikala, EntryDialogKeepsWhatWasTypedWhenTheDatabaseRefusesAName)
{
    grupa(QStringLiteral("Pića"));
    stock::NewArticleGroupDialog dialog;
    test::showActive(dialog);
    dialog.nameEdit->setText(QStringLiteral("pića")); // names compare without letter case
    dialog.wholesaleMarginEdit->setText(QStringLiteral("10"));
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    dialog.acceptButton->click();
    // This refusal comes from the database, after the dialog's own checks have passed, so the test
    // asks only that some message appears and leaves its wording open.
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.nameEdit->text(), QStringLiteral("pića"));
    EXPECT_EQ(groups(), 1);
}

TEST_F(GrupeArtikala, ANameDifferingOnlyInCroatianLetterCaseIsRefused)
{
    // Each pair gives a stored name, a typed one and whether the two count as the same.
    for (const auto &pair : test::croatianNamePairs) {
        SCOPED_TRACE(std::string(pair.stored) + " / " + pair.typed);
        grupa(pair.storedText());
        bool refused = false;
        try {
            grupa(pair.typedText());
        } catch (const Error &) {
            refused = true;
        }
        // Both directions count: a pair that is the same must be refused, and a pair that is not
        // must be stored.
        EXPECT_EQ(refused, pair.same);
        // Without this, a name from one pair could clash with a name from the next.
        db().exec(QStringLiteral("DELETE FROM GRUPE_A"));
    }
}

TEST_F(GrupeArtikala, EntryDialogEnterWalksBothMarginsAndOdustaniWritesNothing)
{
    stock::NewArticleGroupDialog dialog;
    test::showActive(dialog);
    EXPECT_EQ(QApplication::focusWidget(), dialog.nameEdit);
    QTest::keyClicks(dialog.nameEdit, QStringLiteral("Pice"));
    QTest::keyClick(dialog.nameEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.wholesaleMarginEdit);
    QTest::keyClicks(dialog.wholesaleMarginEdit, QStringLiteral("10"));
    QTest::keyClick(dialog.wholesaleMarginEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.retailMarginEdit);
    // The retail margin keeps its "0"; Enter only moves on to the button.
    QTest::keyClick(dialog.retailMarginEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog.acceptButton);
    // A dialog that has not ended reports 0, which is Rejected, so this fails only if one of the
    // Enter keys accepted it.
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "Enter never accepts";
    dialog.cancelButton->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // The result was Rejected before the click too, so the empty table is what proves that nothing
    // was written.
    EXPECT_EQ(groups(), 0);
}

TEST_F(GrupeArtikala, ListEditsReachTheTable)
{
    const int voce = grupa(QStringLiteral("Voće"), QStringLiteral("10"), QStringLiteral("20"));
    const int pica = grupa(QStringLiteral("Pića"), QStringLiteral("15"));
    stock::ArticleGroupListWindow window;
    test::showActive(window);
    // Voće was stored first, but the list goes by name, so Pića leads and its values fill the
    // fields.
    EXPECT_EQ(test::listed(window), (QStringList { "Pića", "Voće" }));
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Pića"));
    EXPECT_EQ(window.wholesaleMarginEdit->text(), QStringLiteral("15"));

    // Every key in the name is stored and shows in the list at once.
    test::choose(window, QStringLiteral("Voće"));
    EXPECT_EQ(window.retailMarginEdit->text(), QStringLiteral("20"));
    window.nameEdit->setFocus();
    window.nameEdit->selectAll();
    // The five keys are five renames, from A to Alati. The first already moves the group ahead of
    // Pića, and the field has to go on taking keys for the same group.
    QTest::keyClicks(window.nameEdit, QStringLiteral("Alati"));
    EXPECT_EQ(column(voce, "NAZIV").toString(), QStringLiteral("Alati"));
    EXPECT_EQ(test::listed(window), (QStringList { "Alati", "Pića" }));

    // Enter in the name goes on to the wholesale margin; leaving it stores it.
    QTest::keyClick(window.nameEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.wholesaleMarginEdit);
    window.wholesaleMarginEdit->selectAll();
    QTest::keyClicks(window.wholesaleMarginEdit, QStringLiteral("12,5"));
    QTest::keyClick(window.wholesaleMarginEdit, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), window.wholesaleMarginEdit) << "Enter in a margin does nothing";
    // Enter left the focus where it was, so this move is what stores 12,5. The retail margin is
    // stored in the same way when the list takes the focus.
    window.retailMarginEdit->setFocus();
    EXPECT_DOUBLE_EQ(column(voce, "VELEPRODAJNA_MARZA").toDouble(), 12.5);
    window.retailMarginEdit->selectAll();
    QTest::keyClicks(window.retailMarginEdit, QStringLiteral("-3"));
    window.nameList->setFocus();
    EXPECT_DOUBLE_EQ(column(voce, "MALOPRODAJNA_MARZA").toDouble(), -3);
    EXPECT_DOUBLE_EQ(column(pica, "VELEPRODAJNA_MARZA").toDouble(), 15) << "the other group is untouched";

    // Stored margins show in the Croatian format, as they are typed.
    test::choose(window, QStringLiteral("Pića"));
    // Going to another group and back makes the window fill its fields from the stored numbers
    // instead of keeping the typed text.
    test::choose(window, QStringLiteral("Alati"));
    EXPECT_EQ(window.wholesaleMarginEdit->text(), QStringLiteral("12,5"));
    EXPECT_EQ(window.retailMarginEdit->text(), QStringLiteral("-3"));

    // "Dodaj", even cancelled, reads the groups again in name order.
    test::whenModalShown([](QWidget *dialog) {
        test::child<QPushButton>(dialog, QStringLiteral("Command2"))->click();
    });
    window.addButton->click();
    EXPECT_EQ(test::listed(window), (QStringList { "Alati", "Pića" }));
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Alati"));
}

TEST_F(GrupeArtikala, DeletionAsksAndRefusesAGroupThatIsStillNamed)
{
    const int alati = grupa(QStringLiteral("Alati"));
    const int pica = grupa(QStringLiteral("Pića"));
    const int voce = grupa(QStringLiteral("Voće"));
    // Pića is named by an article and Voće by a discount line of a price list, so only Alati is
    // free to be deleted.
    db().exec(QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A) VALUES ('Sok', ?)"), { pica });
    db().exec(QStringLiteral("INSERT INTO CJENICI_STAVKE_RABATA (SIFRA_CJENIKA, SIFRA_GRUPE_ARTIKALA, RABAT) "
                             "VALUES (0, ?, 5)"),
        { voce });
    stock::ArticleGroupListWindow window;
    test::showActive(window);
    window.nameList->setFocus();

    QString question;
    test::answerMessage(QStringLiteral("Ne"), &question);
    // Backspace in the list asks the same question as the button, and "Ne" leaves all three
    // groups.
    QTest::keyClick(window.nameList, Qt::Key_Backspace);
    EXPECT_EQ(question, QStringLiteral("BRISANJE|Sigurno želite izbrisati grupu artikla Alati ?"));
    EXPECT_EQ(groups(), 3);

    const QString refused = QStringLiteral("Velto|Grupu artikala koriste artikli ili cjenici i ne možete je izbrisati");
    for (const int sifra : { pica, voce }) {
        test::chooseCode(window, sifra);
        QString report;
        test::whenModalShown([&](QWidget *dialog) {
            // The refusal appears once "yes" is clicked, so its answer has to be registered before
            // that click.
            test::answerMessage(QStringLiteral("U redu"), &report);
            test::child<QPushButton>(dialog, QStringLiteral("yes"))->click();
        });
        window.deleteButton->click();
        EXPECT_EQ(report, refused);
        EXPECT_EQ(groups(), 3);
        EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Alati")) << "read again, the first is current";
        EXPECT_EQ(window.focusWidget(), window.nameList);
    }

    test::answerMessage(QStringLiteral("Da"));
    window.deleteButton->click();
    EXPECT_FALSE(column(alati, "SIFRA").isValid());
    EXPECT_EQ(test::listed(window), (QStringList { "Pića", "Voće" }));
    EXPECT_EQ(window.nameEdit->text(), QStringLiteral("Pića"));
}

TEST_F(GrupeArtikala, EmptyListStoresNothingAndReportsTheMissingRow)
{
    stock::ArticleGroupListWindow window;
    test::showActive(window);
    EXPECT_EQ(window.nameList->model()->rowCount(), 0);
    EXPECT_EQ(window.nameEdit->text(), QString());
    window.nameEdit->setFocus();
    // With no current group these keys have no row to go to; the focus then moves on because that
    // is the step that would store a margin.
    QTest::keyClicks(window.nameEdit, QStringLiteral("Nova"));
    window.wholesaleMarginEdit->setFocus();
    QTest::keyClicks(window.wholesaleMarginEdit, QStringLiteral("5"));
    window.nameList->setFocus();
    EXPECT_EQ(groups(), 0);

    QString question;
    QString report;
    test::whenModalShown([&](QWidget *dialog) {
        // The text is read before the click closes the box.
        question = qobject_cast<QMessageBox *>(dialog)->text();
        test::answerMessage(QStringLiteral("U redu"), &report);
        test::child<QPushButton>(dialog, QStringLiteral("yes"))->click();
    });
    window.deleteButton->click();
    // No group is current, so the name in the question is empty and two blanks stand before the
    // question mark. The missing row is reported only after the question has been confirmed.
    EXPECT_EQ(question, QStringLiteral("Sigurno želite izbrisati grupu artikla  ?"));
    EXPECT_EQ(report, QStringLiteral("Velto|Nema tekućeg zapisa."));
}

TEST_F(GrupeArtikala, MenuOpensOneWindowAndDodajAddsTheGroup)
{
    grupa(QStringLiteral("Pića"));
    QLabel panel;
    // The status line keeps a pointer to this label, a local of the test, so it is detached again
    // at the end.
    kit::setStatusLabel(&panel);
    stock::ArticleGroupListWindow::open();
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Podaci o grupama artikala"));
    auto *window = qobject_cast<stock::ArticleGroupListWindow *>(findChildWindow(QStringLiteral("Form9")));
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Grupe artikla"));
    stock::ArticleGroupListWindow::open();
    // A second open() must bring back the window that is already there, not create another.
    EXPECT_EQ(findChildWindow(QStringLiteral("Form9")), window);

    test::whenModalShown([](QWidget *dialog) {
        // Checked inside the handler, because the status text belongs to the time the dialog is
        // open.
        EXPECT_EQ(kit::statusText(), QStringLiteral(" Upis nove grupe artikala"));
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Upis nove grupe artikla"));
        test::child<QLineEdit>(dialog, QStringLiteral("Text2"))->setText(QStringLiteral("Alati"));
        test::child<QLineEdit>(dialog, QStringLiteral("Text3"))->setText(QStringLiteral("8"));
        test::child<QPushButton>(dialog, QStringLiteral("Command1"))->click();
    });
    window->addButton->click();
    EXPECT_EQ(test::listed(*window), (QStringList { "Alati", "Pića" }));
    EXPECT_EQ(window->nameEdit->text(), QStringLiteral("Alati"));
    EXPECT_EQ(window->wholesaleMarginEdit->text(), QStringLiteral("8"));
    // The dialog's retail margin was not touched, so its opening "0" was stored.
    EXPECT_EQ(window->retailMarginEdit->text(), QStringLiteral("0"));
    window->close();
    kit::setStatusLabel(nullptr);
}

} // namespace
