/*
 * Drives the table editor's grid as a user would and checks how it lists, adds, renames and
 * deletes the rows of three small code tables. Each test opens the dialog with a table name and a
 * caption, acts on the grid, then compares the outcome with what the database holds, in code
 * order, and often with what the grid shows, in alphabetical order. Message boxes are answered by
 * handlers, which have to be armed before the step that opens the box.
 */
#include "kit/boundgrid.h"
#include "masterdata/tableeditordialog.h"
#include "state/programstate.h"
#include "support/croatiannames.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class TableEditorDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The state is cleared before the path is set; the other way round, the assignment would
        // wipe the path.
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        // Telefon goes in before Sastanak, so code order and alphabetical order differ, and a grid
        // sorted by code cannot pass for one sorted by name.
        for (const char *table : {"KPI_TIPOVI_UPISA", "KONTAKTI_TIPOVI_UPISA", "WORD_TIPOVI_DOKUMENATA"})
            for (const char *naziv : {"Telefon", "Sastanak"})
                company.db().exec(QStringLiteral("INSERT INTO %1 (NAZIV) VALUES (?)").arg(QLatin1String(table)),
                                  {QString::fromUtf8(naziv)});
    }

    // Reads the table itself and not the grid, so an edit that never left the dialog does not show
    // up here.
    QStringList names(const QString &table)
    {
        QStringList all;
        QSqlQuery q = company.db().exec(QStringLiteral("SELECT NAZIV FROM %1 ORDER BY SIFRA").arg(table));
        while (q.next())
            all << q.value(0).toString();
        return all;
    }

    // Reads model column 1, the name, and keeps the grid's row order, so a position in this list
    // can be used as the row number for deleteRow().
    static QStringList shown(const masterdata::TableEditorDialog &editor)
    {
        QStringList all;
        const QAbstractItemModel *model = editor.grid->model();
        for (int row = 0; row < model->rowCount(); ++row)
            all << model->index(row, 1).data().toString();
        return all;
    }

    // Deletes the grid's row after saying yes; when a refusal is expected,
    // answers it and returns its text.
    static QString deleteRow(masterdata::TableEditorDialog &editor, int row, bool refusal)
    {
        editor.grid->selectRow(row);
        // Stays empty when no refusal is expected. The handlers write to this local by reference,
        // so both boxes must be dealt with before deleteSelectedRows() returns.
        QString message;
        test::whenModalShown([&message, refusal](QWidget *question) {
            if (refusal) {
                // Armed before "yes" is clicked, because the refusal may open inside that click,
                // and then nothing would be there to close it.
                test::whenModalShown([&message](QWidget *dialog) {
                    message = qobject_cast<QMessageBox *>(dialog)->text();
                    test::child<QAbstractButton>(dialog, QStringLiteral("ok"))->click();
                });
            }
            test::child<QAbstractButton>(question, QStringLiteral("yes"))->click();
        });
        editor.grid->deleteSelectedRows();
        return message;
    }

    test::TempCompany company;
};

TEST_F(TableEditorDialogTest, ShowsTheNamesInOrderWithTheCodeHidden)
{
    masterdata::TableEditorDialog editor(QStringLiteral("KONTAKTI_TIPOVI_UPISA"), QStringLiteral("Kontakti - tipovi upisa"));
    editor.show();
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Kontakti - tipovi upisa"));
    // Općenito is not added by SetUp; a new company already has it. Sorted by code, the list would
    // read Općenito, Telefon, Sastanak.
    EXPECT_EQ(shown(editor), (QStringList{"Općenito", "Sastanak", "Telefon"}));
    EXPECT_FALSE(editor.grid->isColumnVisible(0));
    EXPECT_TRUE(editor.grid->isColumnVisible(1));

    // A row added in place reaches the table.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    ASSERT_TRUE(editor.grid->addRow());
    // An item view makes its in-place editor a child of the viewport, so the open cell is found
    // there.
    auto *cell = editor.grid->viewport()->findChild<QLineEdit *>();
    ASSERT_TRUE(cell);
    QTest::keyClicks(cell, QStringLiteral("E-mail"));
    QTest::keyClick(cell, Qt::Key_Return);
    QCoreApplication::processEvents();
    // The list runs by code, so the new row comes last, although E-mail would be first by name.
    EXPECT_EQ(names(QStringLiteral("KONTAKTI_TIPOVI_UPISA")), (QStringList{"Općenito", "Telefon", "Sastanak", "E-mail"}));
}

// The document types show their code, which the user may type, and
// their template beside the name.
TEST_F(TableEditorDialogTest, TheDocumentTypesShowEveryColumn)
{
    masterdata::TableEditorDialog editor(QStringLiteral("WORD_TIPOVI_DOKUMENATA"), QStringLiteral("Word tipovi dokumenata"));
    editor.show();
    EXPECT_EQ(shown(editor), (QStringList{"Sastanak", "Telefon"}));
    QStringList captions;
    for (int column = 0; column < editor.grid->model()->columnCount(); ++column)
        if (editor.grid->isColumnVisible(column))
            captions << editor.grid->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(captions, (QStringList{"Šifra", "Naziv", "Predložak"}));
}

TEST_F(TableEditorDialogTest, ListsTheNamesInCroatianAlphabeticalOrder)
{
    // Općenito has to go as well, since the expected list holds just the names of croatianOrder.
    company.db().exec(QStringLiteral("DELETE FROM KPI_TIPOVI_UPISA"));
    QStringList expected;
    for (const char *naziv : test::croatianOrder)
        expected << QString::fromUtf8(naziv);
    // Stored backwards, so that neither the codes nor the typing order give
    // the expected one.
    for (auto it = expected.crbegin(); it != expected.crend(); ++it)
        company.db().exec(QStringLiteral("INSERT INTO KPI_TIPOVI_UPISA (NAZIV) VALUES (?)"), {*it});
    masterdata::TableEditorDialog editor(QStringLiteral("KPI_TIPOVI_UPISA"), QStringLiteral("Tipovi upisa"));
    editor.show();
    EXPECT_EQ(shown(editor), expected);
}

TEST_F(TableEditorDialogTest, NamesBeyondTheColumnOrEmptyAreRefusedInPlace)
{
    masterdata::TableEditorDialog editor(QStringLiteral("KONTAKTI_TIPOVI_UPISA"), QStringLiteral("Kontakti - tipovi upisa"));
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    // 256 characters are one over the limit of 255, the shortest name that is too long. The last
    // column is just a fragment of the message, so it is compared with contains().
    const struct
    {
        const char *what;
        bool newRow;
        QString typed;
        const char *told;
    } cases[] = {
        {"renamed to 256 characters", false, QString(256, u't'), "duži od 255"},
        {"renamed to nothing", false, QString(), "ne smije ostati prazno"},
        {"new row of 256 characters", true, QString(256, u'n'), "duži od 255"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The message box of the previous pass may have taken the activation, and the cell's
        // editor is found below through the keyboard focus.
        editor.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
        if (c.newRow) {
            ASSERT_TRUE(editor.grid->addRow());
        } else {
            // The row is counted in the grid's order: Telefon is at 2 there, but at 1 in code
            // order.
            const QModelIndex cell = editor.grid->model()->index(shown(editor).indexOf(QStringLiteral("Telefon")), 1);
            editor.grid->setCurrentIndex(cell);
            editor.grid->edit(cell);
        }
        auto *editorField = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        ASSERT_TRUE(editorField);
        editorField->setText(c.typed);
        QString told;
        test::whenModalShown([&told](QWidget *dialog) {
            told = qobject_cast<QMessageBox *>(dialog)->text();
            test::child<QAbstractButton>(dialog, QStringLiteral("ok"))->click();
        });
        QTest::keyClick(editorField, Qt::Key_Return);
        // The box may open during the key press or in a later turn of the event loop, so the check
        // polls until the handler has stored the text.
        QTRY_VERIFY(!told.isEmpty());
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << qPrintable(told);
        // A refused name leaves no trace in the table or the grid, and a refused new row is gone
        // again. The next case therefore starts from the same three names.
        EXPECT_EQ(names(QStringLiteral("KONTAKTI_TIPOVI_UPISA")), (QStringList{"Općenito", "Telefon", "Sastanak"}));
        EXPECT_EQ(shown(editor), (QStringList{"Općenito", "Sastanak", "Telefon"}));
    }
}

TEST_F(TableEditorDialogTest, TypeOneOfTheEntryTypesCannotBeDeleted)
{
    // The guard goes by the caption too: the first and last cases open the same table, but under
    // "Tipovi" type one can be deleted. That case has to come last, because it removes the row
    // with code 1, which the loop's start keeps but does not put back.
    const struct
    {
        QString table;
        QString caption;
        bool guarded;
    } cases[] = {
        {QStringLiteral("KPI_TIPOVI_UPISA"), QStringLiteral("KPI - tipovi upisa"), true},
        {QStringLiteral("KONTAKTI_TIPOVI_UPISA"), QStringLiteral("Kontakti - tipovi upisa"), true},
        {QStringLiteral("KPI_TIPOVI_UPISA"), QStringLiteral("Tipovi"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        company.db().exec(QStringLiteral("DELETE FROM %1 WHERE SIFRA > 1").arg(c.table));
        company.db().exec(QStringLiteral("INSERT INTO %1 (NAZIV) VALUES ('Telefon')").arg(c.table));
        masterdata::TableEditorDialog editor(c.table, c.caption);
        editor.show();
        ASSERT_EQ(shown(editor), (QStringList{"Općenito", "Telefon"}));

        // Row 0 is Općenito, and a second box is awaited just in the guarded cases. Afterwards
        // Telefon is at row 1 if the deletion was refused and at row 0 if it went through, so its
        // position is looked up again.
        const QString message = deleteRow(editor, 0, c.guarded);
        if (c.guarded) {
            EXPECT_EQ(message, QStringLiteral("Ovaj tip upisa nemožete izbrisati."));
            EXPECT_EQ(names(c.table), (QStringList{"Općenito", "Telefon"}));
        } else {
            EXPECT_EQ(names(c.table), QStringList{"Telefon"});
        }

        // Every other type goes.
        deleteRow(editor, int(shown(editor).indexOf(QStringLiteral("Telefon"))), false);
        EXPECT_FALSE(names(c.table).contains(QStringLiteral("Telefon")));
    }
}

TEST_F(TableEditorDialogTest, ATypeThatRecordsUseStays)
{
    const struct
    {
        QString table;
        QString caption;
        QString user; // ? is the type's code
        QString message;
    } cases[] = {
        {QStringLiteral("KONTAKTI_TIPOVI_UPISA"), QStringLiteral("Kontakti - tipovi upisa"),
         QStringLiteral("INSERT INTO KONTAKTI (PARTNER, DATUM, TIP_KONTAKTA) VALUES (1, '2026-03-02', ?)"),
         QStringLiteral("Ovaj zapis nije moguće izbrisati jer ga još koriste kontakti.")},
        {QStringLiteral("KPI_TIPOVI_UPISA"), QStringLiteral("KPI - tipovi upisa"),
         QStringLiteral("INSERT INTO KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS (GODINA, \"REDNI BROJ\", TIP_UPISA) "
                        "VALUES (2026, 1, ?)"),
         QStringLiteral("Ovaj zapis nije moguće izbrisati jer ga još koriste upisi knjige primitaka i izdataka.")},
        {QStringLiteral("WORD_TIPOVI_DOKUMENATA"), QStringLiteral("Word tipovi dokumenata"),
         QStringLiteral("INSERT INTO WordDokumenti (SKLADISTE, GODINA, TIP_DOKUMENTA, BROJ, PARTNER, FILE) "
                        "VALUES (1, 2026, ?, 1, 1, 'Telefon_2026_1.odt')"),
         QStringLiteral("Ovaj zapis nije moguće izbrisati jer ga još koriste Word dokumenti.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // SetUp does not keep the codes it causes, so the one that ties the record to Telefon is
        // read back by name.
        const QVariant telefon
            = company.db().scalar(QStringLiteral("SELECT SIFRA FROM %1 WHERE NAZIV = 'Telefon'").arg(c.table));
        company.db().exec(c.user, {telefon});
        masterdata::TableEditorDialog editor(c.table, c.caption);
        editor.show();

        // Telefon is in use and Sastanak is not, so the same editor shows both outcomes: the
        // refusal depends on the row, not on the table.
        const QString message = deleteRow(editor, int(shown(editor).indexOf(QStringLiteral("Telefon"))), true);
        EXPECT_EQ(message, c.message);
        EXPECT_TRUE(names(c.table).contains(QStringLiteral("Telefon")));

        // A type nothing uses still goes.
        deleteRow(editor, int(shown(editor).indexOf(QStringLiteral("Sastanak"))), false);
        EXPECT_FALSE(names(c.table).contains(QStringLiteral("Sastanak")));
    }
}

// When it cannot be told whether records still use the row, the row stays:
// the user sees why, and nothing is deleted on a guess.
TEST_F(TableEditorDialogTest, ADeletionWhoseCheckFailsIsCancelled)
{
    // With the table renamed, a query that names KONTAKTI fails, which is different from finding
    // no records there.
    company.db().exec(QStringLiteral("ALTER TABLE KONTAKTI RENAME TO KONTAKTI_PRENESENI"));
    masterdata::TableEditorDialog editor(QStringLiteral("KONTAKTI_TIPOVI_UPISA"), QStringLiteral("Kontakti - tipovi upisa"));
    editor.show();

    const QString message = deleteRow(editor, int(shown(editor).indexOf(QStringLiteral("Telefon"))), true);
    // Some text must reach the user, but its wording is left open.
    EXPECT_FALSE(message.isEmpty());
    EXPECT_TRUE(names(QStringLiteral("KONTAKTI_TIPOVI_UPISA")).contains(QStringLiteral("Telefon")));
    EXPECT_TRUE(shown(editor).contains(QStringLiteral("Telefon")));
}

} // namespace
