// Issue and return notes as the user works them from the main menu, with
// the keyboard alone: entered line by line from a lot, posted and printed,
// found again in their lists, opened for correction and deleted.

#include "../reports/printfixture.h"

#include "db/database.h"
#include "kit/boundgrid.h"
#include "menus/menudispatch.h"
#include "state/childwindows.h"
#include "stock/notes/stocknotewindow.h"
#include "support/documentwindows.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlQueryModel>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Drives issue and return notes from menu action to posted document, mostly by key presses, and
// checks the effect on one lot of ten pieces. SetUp stocks the lot and keeps the menu actions by
// name; enterAndPost triggers one, fills the note window and its entry dialog, and posts with a
// print. The tests then compare the lot's quantity and the printed text, and go back through the
// list dialogs. Handlers for modal dialogs have to be registered before the key or action that
// opens them, and the keys depend on which widget has the focus.
constexpr int lot = 3;

class StockNotesByKeys : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        ProgramState &s = state();
        // The lists correct and delete for a user who may post documents.
        s.DozvoljenoKnjizenje = true;
        s.SifraSkladista = 1;
        s.MultiuserSifra = 7;
        s.FormatBrojeva = QStringLiteral("#,##0.00");
        db::Database &db = company.db();
        db.exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV) VALUES (1, 'Veleprodaja')"));
        artikal = int(db.insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, JED_M, GRUPA_P) "
                                               "VALUES ('A-1', 'Čavli', 'kg', ?)"),
            { test::pdv }));
        // Lot 3 starts with 10 pieces at a wholesale price of 3, the basis of the later figures: 4
        // issued print as 12,00 and 3 returned as 9,00.
        db.exec(QStringLiteral("INSERT INTO NABAVE (SKLADISTE, GODINA, BROJ_PRIMKE, SIFRA_ARTIKLA, KOLICINA, "
                               "KOLICINA_PRIVREMENO, \"NABAVNA CIJENA\", \"VELEPRODAJNA CIJENA\") "
                               "VALUES (1, 2012, ?, ?, 10, 10, 2, 3)"),
            { lot, artikal });
        // An action is made for whatever name is asked, with the index ignored; if a name came
        // twice, the hash would keep the later action.
        menus::poveziIzbornik(
            [this](const QString &name, int) {
                auto *action = new QAction(name, &context);
                actions.insert(name, action);
                return action;
            },
            &context);
    }

    void TearDown() override
    {
        // Windows are closed first, while the fixture they work on is still standing.
        test::closeDocumentWindows();
        PrintFixture::TearDown();
    }

    // Keys go where the focus is, in the active window.
    static void press(Qt::Key key) { QTest::keyClick(test::focused(), key); }
    // The focused widget is looked up once per call, so the whole text goes to one field even if
    // the focus moves while typing.
    static void type(const QString &text) { QTest::keyClicks(test::focused(), text); }

    // A new note from the menu: its description, one line of `quantity`
    // from the lot, then posted with its print, all by keys.
    void enterAndPost(const char *item, const char *window, const QString &opis, const QString &quantity)
    {
        actions.value(QLatin1String(item))->trigger();
        auto *note = qobject_cast<stock::StockNoteWindow *>(findChildWindow(QLatin1String(window)));
        ASSERT_TRUE(note);
        test::activate(note);
        // The key sequence is counted from the date field, so the focus is set there explicitly.
        note->dateField()->setFocus();
        press(Qt::Key_Return); // date to description
        type(opis);
        press(Qt::Key_Return); // description to "Upis"
        ASSERT_EQ(QApplication::focusWidget(), note->entryButton);
        // Registered ahead of the Return that presses "Upis", as the handler has to be waiting
        // when the entry dialog appears.
        test::whenModalShown([&](QWidget *dialog) {
            test::activate(dialog);
            press(Qt::Key_Down); // the first article, and with it its first lot
            press(Qt::Key_Return); // article to lot
            press(Qt::Key_Return); // lot to quantity
            type(quantity);
            press(Qt::Key_Return); // quantity to "Prihvati"
            press(Qt::Key_Return); // "Prihvati"
            // Ends the entry dialog after a single line, so that control comes back to the note
            // window.
            press(Qt::Key_Escape);
        });
        press(Qt::Key_Return);
        test::activate(note);
        EXPECT_EQ(test::rows(note, "Data1"), 1);
        ASSERT_TRUE(note->postButton->isEnabled());
        note->printCheck->setFocus();
        // Space toggles the box, so this relies on it being clear when the window opens;
        // printedText() then expects exactly one print.
        press(Qt::Key_Space);
        note->postButton->setFocus();
        const QStringList told = test::messagesDuring([] { press(Qt::Key_Return); });
        EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
        EXPECT_FALSE(findChildWindow(QLatin1String(window)));
    }

    QString printedText()
    {
        EXPECT_EQ(printed.size(), 1);
        // The count above is a non-fatal check, so the empty case still needs its own guard before
        // last() is called.
        return printed.isEmpty() ? QString() : test::pdfText(printed.last(), folder.filePath(QStringLiteral("n.pdf")));
    }

    double onLot()
    {
        // Reads KOLICINA, not KOLICINA_PRIVREMENO, and narrows by receipt number and article to
        // the single row SetUp inserted.
        return company.db()
            .scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE BROJ_PRIMKE = ? AND SIFRA_ARTIKLA = ?"),
                { lot, artikal })
            .toDouble();
    }

    int artikal = 0;
    // Parent of the actions, which are deleted with it, and the context object handed to
    // poveziIzbornik.
    QObject context;
    QHash<QString, QAction *> actions;
};

TEST_F(StockNotesByKeys, IssueNoteIsPostedPrintedFoundAndDeleted)
{
    enterAndPost("Knjizenje_izdatnica", "Form190", QStringLiteral("Za radionicu"), QStringLiteral("4"));
    // 10 on the lot less the 4 issued.
    EXPECT_DOUBLE_EQ(onLot(), 6);
    const QString text = printedText();
    for (const char *shown : { "IZDATNICA br. 1", "Čavli", "4,00", "12,00", "Ukupno" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();

    // The list finds it; Enter opens it for correction.
    QString date, description;
    // The labels are copied out inside the handler, before Return leaves the list for the
    // correction window.
    test::whenModalShown([&](QWidget *list) {
        test::activate(list);
        type(QStringLiteral("1"));
        date = test::child<QLabel>(list, QStringLiteral("Label3"))->text();
        description = test::child<QLabel>(list, QStringLiteral("Label4"))->text();
        press(Qt::Key_Return);
    });
    actions.value(QStringLiteral("Pregledi_izdatnice"))->trigger();
    EXPECT_EQ(description, QStringLiteral("Za radionicu"));
    EXPECT_FALSE(date.isEmpty());
    // The correction window has an object name of its own, so it is not confused with the Form190
    // used for new notes.
    auto *correction = qobject_cast<stock::StockNoteWindow *>(findChildWindow(QStringLiteral("Form190_ISPRAVAK")));
    ASSERT_TRUE(correction);
    EXPECT_EQ(correction->windowTitle(), QStringLiteral("Izdatnica br.1 - Za radionicu"));
    EXPECT_EQ(test::rows(correction, "Data1"), 1);
    // Entry and number are locked in a correction, while the description can still be edited.
    EXPECT_FALSE(correction->entryButton->isEnabled());
    EXPECT_FALSE(correction->numberField()->isEnabled());
    // Leaving the description writes it into the header alone.
    test::activate(correction);
    // The text is changed while the field has the focus, so that moving on to the date is what
    // triggers the write. The query below reads the header with the window still open and nothing
    // posted again.
    correction->descriptionEdit->setFocus();
    correction->descriptionEdit->setText(QStringLiteral("Za skladište"));
    correction->dateField()->setFocus();
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT OPIS FROM IZDATNICE WHERE BROJ = 1")).toString(),
        QStringLiteral("Za skladište"));
    correction->close();

    // Deleting it from the list gives the lot its goods back.
    QStringList asked;
    test::whenModalShown([&](QWidget *list) {
        test::activate(list);
        type(QStringLiteral("1"));
        // Answers the confirmation with "Da" and keeps its wording for the check after the list
        // has closed.
        asked = test::answeredMessages(
            { QStringLiteral("Da") }, [&] { test::child<QPushButton>(list, QStringLiteral("Command2"))->click(); });
        // The list stays open after the deletion and must have cleared the description of the
        // deleted note; reject() then closes it so that trigger() can return.
        EXPECT_TRUE(test::child<QLabel>(list, QStringLiteral("Label4"))->text().isEmpty());
        qobject_cast<QDialog *>(list)->reject();
    });
    actions.value(QStringLiteral("Pregledi_izdatnice"))->trigger();
    EXPECT_EQ(asked, QStringList { QStringLiteral("Želite li izbrisati izdatnicu!") });
    // 6 left on the lot plus the 4 of the deleted note.
    EXPECT_DOUBLE_EQ(onLot(), 10);
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM IZDATNICE")).toInt(), 0);
}

TEST_F(StockNotesByKeys, ReturnNotePutsTheGoodsBackOnTheirLot)
{
    enterAndPost("Knjizenje_povratnica", "Form192", QStringLiteral("Povrat s terena"), QStringLiteral("3"));
    // A return adds to the lot: 10 plus 3, the opposite direction to an issue.
    EXPECT_DOUBLE_EQ(onLot(), 13);
    const QString text = printedText();
    for (const char *shown : { "POVRATNICA br. 1", "Čavli", "3,00", "9,00" })
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << "\n" << text.toStdString();

    // Starts as false, so the test also fails if the list never opens.
    bool found = false;
    test::whenModalShown([&](QWidget *list) {
        test::activate(list);
        // Exactly one entry is expected, the note just posted; the rows sit in a QListWidget
        // inside DBList1.
        found = test::child<QWidget>(list, QStringLiteral("DBList1"))->findChild<QListWidget *>()->count() == 1;
        qobject_cast<QDialog *>(list)->reject();
    });
    actions.value(QStringLiteral("Pregledi_povratnice"))->trigger();
    EXPECT_TRUE(found);
}

} // namespace
