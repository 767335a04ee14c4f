/*
 * Sends single key presses to line edits and compares the text they leave, to pin when the
 * keypad's decimal key becomes a comma. Two tests call kit::makeNumberField on a bare field; the
 * third reaches the same conversion through kit::numberColumn, by opening a grid's cell editor.
 * Fields and grids are built anew for each case, so no text or cursor position carries over.
 */
#include "kit/numberentry.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

using namespace velto;

namespace {

// The keypad's decimal key types the decimal comma in a number field,
// whichever character the keyboard layout gives it; other keys type as ever.
TEST(NumberField, KeypadDecimalKeyTypesTheDecimalComma)
{
    struct Case
    {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool numberField;
        bool readOnly;
        const char *typed;
    };
    // The modifier decides, not the key: Qt::Key_Period gives "12," with KeypadModifier but "12."
    // without it.
    const Case cases[] = {
        {"keypad point", Qt::Key_Period, Qt::KeypadModifier, true, false, "12,"},
        {"keypad comma", Qt::Key_Comma, Qt::KeypadModifier, true, false, "12,"},
        {"point of the main keys", Qt::Key_Period, Qt::NoModifier, true, false, "12."},
        {"keypad digit", Qt::Key_5, Qt::KeypadModifier, true, false, "125"},
        {"keypad point in a read-only field", Qt::Key_Period, Qt::KeypadModifier, true, true, "12"},
        {"keypad point in a text field", Qt::Key_Period, Qt::KeypadModifier, false, false, "12."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QLineEdit field;
        if (c.numberField) {
            kit::makeNumberField(&field);
            kit::makeNumberField(&field); // twice does no harm
        }
        // setText leaves the cursor at the end, so the typed character lands after "12".
        field.setText(QStringLiteral("12"));
        field.setReadOnly(c.readOnly);
        QTest::keyClick(&field, c.key, c.modifiers);
        EXPECT_EQ(field.text(), QString::fromUtf8(c.typed));
    }
}

TEST(NumberField, KeypadCommaGoesWhereTheCursorIs)
{
    QLineEdit field;
    kit::makeNumberField(&field);
    field.setText(QStringLiteral("1.2505"));
    // Position 5 lies between "1.250" and "5". The point already in the text has to stay a point;
    // only the typed key turns into a comma.
    field.setCursorPosition(5);
    QTest::keyClick(&field, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(field.text(), QStringLiteral("1.250,5"));
    // The comma replaces a selection as any typed letter does, even if nothing else is left in the
    // field.
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_Period, Qt::KeypadModifier);
    EXPECT_EQ(field.text(), QStringLiteral(","));
}

// A grid's number column edits its cells in number fields; its other
// columns keep plain text editors.
TEST(NumberField, GridNumberColumnsAreTypedAsNumbers)
{
    const struct
    {
        int column;
        const char *typed;
    } cases[] = {{1, "2,"}, {0, "Vijak."}};
    for (const auto &c : cases) {
        QStandardItemModel model(1, 2);
        model.setItem(0, 0, new QStandardItem(QStringLiteral("Vijak")));
        model.setItem(0, 1, new QStandardItem(QStringLiteral("2")));
        QTableView grid;
        grid.setModel(&model);
        kit::numberColumn(&grid, 1);
        grid.show();
        grid.setCurrentIndex(model.index(0, c.column));
        grid.edit(model.index(0, c.column));
        // The view makes the cell's editor a child of its viewport, so it is found there without
        // asking the delegate.
        auto *editor = grid.viewport()->findChild<QLineEdit *>();
        ASSERT_TRUE(editor) << c.column;
        // A view selects the whole text when it opens an editor. Without dropping that selection
        // the key would replace "2" and leave only ",".
        editor->end(false);
        QTest::keyClick(editor, Qt::Key_Period, Qt::KeypadModifier);
        EXPECT_EQ(editor->text(), QString::fromUtf8(c.typed)) << c.column;
    }
}

} // namespace
