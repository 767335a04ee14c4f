// The keyboard as a new user meets it: a dialog opens on the first field
// of its tab order, and a combo picks its row by the letters typed.
#include "kit/boundcombo.h"
#include "kit/controls.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

using namespace velto;

namespace {

// A dialog made as the company data dialog is: its combo, check box and
// button exist before its text fields, which its tab order puts first.
class LateFieldsDialog : public QDialog
{
public:
    explicit LateFieldsDialog(bool dialogHasOwnFocus = false)
    {
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w : std::initializer_list<QWidget *>{check, button, first, second})
            layout->addWidget(w);
        kit::setTabOrder({first, second, check, button});
        if (dialogHasOwnFocus)
            second->setFocus();
    }
    QCheckBox *check = new QCheckBox(QStringLiteral(" AutoBackup"), this);
    QPushButton *button = new QPushButton(QStringLiteral("Prihvati"), this);
    QLineEdit *first = new QLineEdit(this);
    QLineEdit *second = new QLineEdit(this);
};

TEST(FirstFieldFocus, ADialogOpensOnTheFirstFieldOfItsTabOrder)
{
    LateFieldsDialog dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.focusWidget(), dialog.first);

    // A disabled first field hands it on along the order; a field the
    // dialog chose itself keeps it.
    LateFieldsDialog locked;
    locked.first->setEnabled(false);
    locked.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&locked));
    EXPECT_EQ(locked.focusWidget(), locked.second);

    LateFieldsDialog chosen(true);
    chosen.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chosen));
    EXPECT_EQ(chosen.focusWidget(), chosen.second);
}

// Codes in the first column, names shown from the second, as the bound
// combos of the program hold their rows.
class TypedLetters : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const auto &[code, name] : {std::pair{10, "Bjelovar"}, {11, "Zadar"}, {12, "Zagreb"}, {13, "Zabok"}})
            rows.appendRow({new QStandardItem(QString::number(code)), new QStandardItem(QString::fromUtf8(name))});
        combo.bind(&rows, 1, 0);
        combo.show();
        combo.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&combo));
    }
    QStandardItemModel rows;
    kit::BoundCombo combo;
};

TEST_F(TypedLetters, ChooseTheRowByItsShownNameFromTheStart)
{
    ASSERT_EQ(combo.currentIndex(), -1);
    QTest::keyClicks(&combo, QStringLiteral("zag"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Zagreb"));
    EXPECT_EQ(combo.boundText(), QStringLiteral("12"));
}

TEST_F(TypedLetters, TheSameLetterStepsToTheNextRowAndWraps)
{
    // A pause longer than the typing interval starts a new search.
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(20);
    const int pause = 40;
    QStringList chosen;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(&combo, Qt::Key_Z, Qt::NoModifier, pause);
        chosen << combo.currentText();
    }
    EXPECT_EQ(chosen, QStringList({"Zadar", "Zagreb", "Zabok", "Zadar"}));
    // A letter no row begins with leaves the choice.
    QTest::keyClick(&combo, Qt::Key_X, Qt::NoModifier, pause);
    EXPECT_EQ(combo.currentText(), QStringLiteral("Zadar"));
    QApplication::setKeyboardInputInterval(interval);
}

// The first letter steps on from the chosen row, but the letters after it
// choose the first row that begins with them all: a name typed whole over
// itself stays chosen even where a longer name follows it.
TEST(TypedName, ChoosesTheFirstRowBeginningWithItWhateverTheFirstLetterSteppedTo)
{
    QStandardItemModel rows;
    for (const char *name : {"Neoporezivo", "PDV", "PDV 0%", "PDV 13%", "PDV 5%"})
        rows.appendRow({new QStandardItem(QStringLiteral("1")), new QStandardItem(QString::fromLatin1(name))});
    for (const char *name : {"PDV", "PDV 13%", "PDV 5"}) {
        SCOPED_TRACE(name);
        kit::BoundCombo combo; // a search of its own
        combo.bind(&rows, 1, 0);
        combo.setCurrentIndex(1);
        combo.show();
        combo.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&combo));
        QTest::keyClicks(&combo, QString::fromLatin1(name));
        EXPECT_TRUE(combo.currentText().startsWith(QString::fromLatin1(name)));
        EXPECT_EQ(combo.currentIndex(), combo.findText(QString::fromLatin1(name), Qt::MatchStartsWith));
    }
}

// Letters no name begins with find a name with a word that begins with
// them: the rate alone finds its tax group.
TEST(TypedName, WithoutARowBeginningWithItChoosesTheFirstWithAWordBeginningWithIt)
{
    QStandardItemModel rows;
    for (const char *name : {"Neoporezivo", "PDV", "PDV 0%", "PDV 13%", "PDV 5%"})
        rows.appendRow({new QStandardItem(QStringLiteral("1")), new QStandardItem(QString::fromLatin1(name))});
    const struct
    {
        const char *typed, *chosen;
    } cases[] = {{"13", "PDV 13%"}, {"5", "PDV 5%"}, {"0%", "PDV 0%"}, {"ne", "Neoporezivo"}, {"7", "PDV"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        kit::BoundCombo combo;
        combo.bind(&rows, 1, 0);
        combo.setCurrentIndex(1);
        combo.show();
        combo.setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&combo));
        QTest::keyClicks(&combo, QString::fromLatin1(c.typed));
        EXPECT_EQ(combo.currentText(), QString::fromLatin1(c.chosen));
    }
}

} // namespace
