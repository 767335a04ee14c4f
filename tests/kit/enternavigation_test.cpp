/*
 * Sends Enter and Esc to fields of small windows and checks where the focus lands, whether the
 * field itself saw the key and whether the window closed. A spy on returnPressed tells a swallowed
 * key from one that reached the field, which the focus alone cannot show. Most tests share a form
 * that turns on Enter movement in its constructor; others open a plain window or a dialog beside
 * it to show where that movement ends. Windows are activated before a key is sent, because the
 * application has a focus widget only while one of its windows is active.
 */
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using namespace velto;

namespace {

// A small window as the kit makes them: three fields and a button.
class EnterForm : public QWidget
{
public:
    EnterForm()
    {
        auto *layout = new QVBoxLayout(this);
        // Adding the fields to the layout makes them children of the form, and the order here
        // becomes their tab order: text1, combo1, amount1, text2, command1.
        for (QWidget *w : std::initializer_list<QWidget *>{text1, combo1, amount1, text2, command1})
            layout->addWidget(w);
        // The names let a table of cases name the expected field before any form exists.
        text1->setObjectName(QStringLiteral("Text1"));
        combo1->setObjectName(QStringLiteral("Combo1"));
        combo1->setEditable(true);
        amount1->setObjectName(QStringLiteral("Text3"));
        text2->setObjectName(QStringLiteral("Text2"));
        command1->setObjectName(QStringLiteral("Command1"));
        kit::enterMovesFocus(this);
    }

    // The fields are created without a parent before the constructor body runs; the layout then
    // hands them to the form, which deletes them.
    QLineEdit *text1 = new QLineEdit;
    QComboBox *combo1 = new QComboBox;
    QDoubleSpinBox *amount1 = new QDoubleSpinBox;
    QLineEdit *text2 = new QLineEdit;
    QPushButton *command1 = new QPushButton(QStringLiteral("Spremi"));
};

class EnterNavigation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::activate(&form);
    }

    EnterForm form;
};

TEST_F(EnterNavigation, EnterMovesThroughEveryKindOfFieldAndIsSwallowed)
{
    QSignalSpy returned(form.text1, &QLineEdit::returnPressed);
    form.text1->setFocus();
    QTest::keyClicks(form.text1, QStringLiteral("abc"));
    QTest::keyClick(form.text1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.combo1);
    EXPECT_EQ(returned.count(), 0) << "the key must not reach the field";
    EXPECT_EQ(form.text1->text(), QStringLiteral("abc"));

    // Enter on the number pad has a key code of its own, apart from Return, and must move the
    // focus in the same way.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    // A spin box may hold the focus itself or through its inner line edit, so either is accepted.
    EXPECT_TRUE(form.amount1->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == form.amount1);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.text2);

    QTest::keyClick(form.text2, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.command1);
}

TEST_F(EnterNavigation, FieldThatKeepsEnterGetsTheKey)
{
    // The form's constructor has already turned on Enter movement for the whole window, so this
    // shows that the exception for a single field wins over it.
    kit::keepEnter(form.text1);
    QSignalSpy returned(form.text1, &QLineEdit::returnPressed);
    form.text1->setFocus();
    QTest::keyClick(form.text1, Qt::Key_Return);
    EXPECT_EQ(returned.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), form.text1);
}

// A field with targets of its own: the first target that can take the focus
// gets it, and the key reaches the field only when it goes on.
TEST(EnterTargets, FocusGoesToTheFirstTargetThatCanTakeIt)
{
    // The second case disables the combo, so the focus skips to the button. The third moves the
    // focus to the combo and still lets text1 emit returnPressed once.
    const struct
    {
        kit::EnterKey key;
        bool comboEnabled;
        const char *focused;
        int returns;
    } cases[] = {
        { kit::EnterKey::Dropped, true, "Combo1", 0 },
        { kit::EnterKey::Dropped, false, "Command1", 0 },
        { kit::EnterKey::GoesOn, true, "Combo1", 1 },
    };
    for (const auto &c : cases) {
        EnterForm form;
        kit::enterMovesTo(form.text1, { form.combo1, form.command1 }, c.key);
        // The combo is disabled after the targets are given, so whether a target can take the
        // focus must be judged when the key comes.
        form.combo1->setEnabled(c.comboEnabled);
        test::activate(&form);
        QSignalSpy returned(form.text1, &QLineEdit::returnPressed);
        form.text1->setFocus();
        QTest::keyClick(form.text1, Qt::Key_Return);
        // Stops before the next line would read the name of a null focus widget.
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(c.focused)) << int(c.key);
        EXPECT_EQ(returned.count(), c.returns) << int(c.key);
    }
}

// Past a check box as past a field; a focused button is pressed, also in
// a window that is no dialog.
TEST_F(EnterNavigation, EnterPassesACheckBoxAndPressesAFocusedButton)
{
    // The check box joins after the form was set up, so Enter must also pass fields added later.
    // It would come last in the tab order without the two calls that put it between text2 and the
    // button, and it needs its own show() because the form is already visible.
    auto *check = new QCheckBox(QStringLiteral("Kupac"), &form);
    QWidget::setTabOrder(form.text2, check);
    QWidget::setTabOrder(check, form.command1);
    check->show();
    check->setFocus();
    QTest::keyClick(check, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.command1);
    // Enter only passes by; it must not tick the box.
    EXPECT_FALSE(check->isChecked());

    QSignalSpy pressed(form.command1, &QPushButton::clicked);
    QTest::keyClick(form.command1, Qt::Key_Return);
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), form.command1);
}

// A dialog opened over the window keeps its own Enter: a file name field
// accepts it rather than moving on.
TEST_F(EnterNavigation, ADialogOverTheWindowKeepsItsOwnEnter)
{
    // The form is the dialog's parent, so a check that merely walked up the parents would reach
    // the form and take the key for movement.
    QDialog over(&form);
    auto *name = new QLineEdit(&over);
    new QLineEdit(&over);
    test::activate(&over);
    QSignalSpy returned(name, &QLineEdit::returnPressed);
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(returned.count(), 1);
}

TEST_F(EnterNavigation, OtherWindowsAreLeftAlone)
{
    QWidget plain;
    auto *field = new QLineEdit(&plain);
    // A second field gives the focus somewhere to go, so its staying on the first one shows that
    // Enter did not move it.
    new QLineEdit(&plain);
    test::activate(&plain);
    QSignalSpy returned(field, &QLineEdit::returnPressed);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(returned.count(), 1);
    EXPECT_EQ(QApplication::focusWidget(), field);
}

// The question a window asks from its own fields still answers No on Enter.
TEST_F(EnterNavigation, QuestionFromTheWindowAnswersNoOnEnter)
{
    form.text2->setFocus();
    // Must come before ask(), which does not return until the box is answered. Enter has to reach
    // the box and press its default button, though the focus was last in a field of the form.
    test::pressOnModal(Qt::Key_Return);
    EXPECT_FALSE(kit::ask(&form, QStringLiteral("Želite li spremiti?")));
}

// Esc in a child window of an area closes it once no field of it took the
// key: a cell being edited and an open list keep theirs. A window shown on
// its own for want of an area, asked to, closes alike.
TEST(ChildWindowEscape, ClosesTheWindowUnlessAFieldTakesTheKey)
{
    const struct
    {
        const char *where;
        bool inArea;
        // Puts the window into the state to be tested once it is active; it is handed all three
        // widgets and uses the one it needs.
        std::function<void(QLineEdit *, QTableWidget *, QComboBox *)> focus;
        bool closes;
    } cases[] = {
        { "a field", true, [](QLineEdit *field, QTableWidget *, QComboBox *) { field->setFocus(); }, true },
        { "a grid", true, [](QLineEdit *, QTableWidget *grid, QComboBox *) { grid->setFocus(); }, true },
        { "a cell being edited", true,
            [](QLineEdit *, QTableWidget *grid, QComboBox *) {
                // Opening the cell's editor moves the focus into it, so Esc ends the edit and the
                // window must stay open.
                grid->setFocus();
                grid->editItem(grid->item(0, 0));
            },
            false },
        { "an open list", true, [](QLineEdit *, QTableWidget *, QComboBox *list) { list->showPopup(); }, false },
        { "a field, no area", false, [](QLineEdit *field, QTableWidget *, QComboBox *) { field->setFocus(); }, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.where);
        QMdiArea area;
        auto *window = new QWidget;
        auto *field = new QLineEdit;
        auto *grid = new QTableWidget(1, 1);
        grid->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Kruh")));
        auto *list = new QComboBox;
        list->addItems({ QStringLiteral("Gotovina"), QStringLiteral("Kartica") });
        auto *layout = new QVBoxLayout(window);
        for (QWidget *w : std::initializer_list<QWidget *> { field, grid, list })
            layout->addWidget(w);
        // What has to close differs: in an area it is the subwindow wrapped around the window,
        // without one it is the window itself.
        QWidget *closed = window;
        if (c.inArea) {
            closed = area.addSubWindow(window);
            test::activate(&area);
            area.setActiveSubWindow(static_cast<QMdiSubWindow *>(closed));
        } else {
            // Only the window without an area asks for this; in the area Esc must work with no
            // call here.
            kit::closeOnEscape(window);
            test::activate(window);
        }
        c.focus(field, grid, list);
        // While a list is open, keys belong to the popup and not to the window's focus widget.
        // keyClick sends to exactly the widget it is given, so the test picks the popup's inner
        // focus widget, or the popup itself if it has none.
        QWidget *popup = QApplication::activePopupWidget();
        QWidget *target = popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : QApplication::focusWidget();
        ASSERT_TRUE(target);
        QTest::keyClick(target, Qt::Key_Escape);
        EXPECT_EQ(!closed->isVisible(), c.closes);
        // In an area the window belongs to its subwindow and goes with the area; on its own it has
        // no parent to delete it.
        if (!c.inArea)
            delete window;
    }
}

} // namespace
