/*
 * Checks what the message boxes return for each key or click. A box runs its own event loop and
 * its call returns only once it is answered, so every test arranges the answer first, through
 * pressOnModal, clickOnModal or whenModalShown, and then asks. The result is compared with the
 * answer given.
 */
#include "kit/messages.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeySequence>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace velto;

namespace {

TEST(Messages, YesNoQuestionAnswersNoOnEnterAndEsc)
{
    test::pressOnModal(Qt::Key_Return);
    EXPECT_FALSE(kit::ask(nullptr, QStringLiteral("Želite li napustiti program ?")));
    test::pressOnModal(Qt::Key_Escape);
    EXPECT_FALSE(kit::ask(nullptr, QStringLiteral("Želite li napustiti program ?")));
}

TEST(Messages, YesNoQuestionHasCroatianButtonsAndYesWhenChosen)
{
    QStringList buttons;
    test::whenModalShown([&buttons](QWidget *dialog) {
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
            buttons << button->text();
        // Found by object name, so the click does not depend on the caption being checked.
        static_cast<QMessageBox *>(dialog)->findChild<QAbstractButton *>(QStringLiteral("yes"))->click();
    });
    EXPECT_TRUE(kit::ask(nullptr, QStringLiteral("Pitanje")));
    // Sorted so that the order in which the box holds its buttons does not matter.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("&Da"), QStringLiteral("&Ne")}));
}

// The answer's letter chooses it, alone or with Alt, whichever answer is
// the default.
TEST(Messages, YesNoQuestionTakesTheLetterOfEachAnswer)
{
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool yes;
    } cases[] = {
        { Qt::Key_D, Qt::NoModifier, true },
        { Qt::Key_N, Qt::NoModifier, false },
        { Qt::Key_D, Qt::AltModifier, true },
        { Qt::Key_N, Qt::AltModifier, false },
    };
    for (const auto &c : cases) {
        // Both defaults are tried, since a letter that merely triggered the default button would
        // pass with one of them: N must give false even where Da is the default.
        for (const bool yesFirst : { false, true }) {
            SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString() + (yesFirst ? ", Da first" : ""));
            test::whenModalShown([&c](QWidget *dialog) {
                test::activate(dialog); // Alt and a letter go to the active window
                // Without a focus widget the key goes to the box itself.
                QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, c.key, c.modifiers);
                // A letter that chose nothing: the box gets the other answer.
                QTimer::singleShot(1000, dialog, [dialog, other = c.yes ? "no" : "yes"] {
                    // Keeps a failing case from hanging: if D does nothing, "no" is clicked after
                    // a second, ask returns false where true is expected, and the loop goes on.
                    // The box is the timer's context, so the timer dies with it.
                    test::child<QAbstractButton>(dialog, QLatin1String(other))->click();
                });
            });
            const QString question = QStringLiteral("Želite li izbrisati račun!");
            EXPECT_EQ(yesFirst ? kit::askYesFirst(nullptr, question) : kit::ask(nullptr, question), c.yes);
        }
    }
}

TEST(Messages, ConfirmDefaultsToCancel)
{
    test::pressOnModal(Qt::Key_Return);
    EXPECT_FALSE(kit::confirm(nullptr, QStringLiteral("Nastaviti?")));
    test::clickOnModal(QStringLiteral("U redu"));
    EXPECT_TRUE(kit::confirm(nullptr, QStringLiteral("Nastaviti?")));
}

// Enter takes the first answer, Esc the last, a click the one clicked.
TEST(Messages, ChoiceGivesTheAnswerChosen)
{
    const QStringList answers { QStringLiteral("Datoteka"), QStringLiteral("Poslužitelj"),
        QStringLiteral("Odustani") };
    const struct
    {
        // Held as a function, so that each answer is arranged just before its own box and not
        // while the table is built.
        std::function<void()> answer;
        int chosen;
    } cases[] = {
        { [] { test::pressOnModal(Qt::Key_Return); }, 0 },
        { [] { test::pressOnModal(Qt::Key_Escape); }, 2 },
        { [] { test::clickOnModal(QStringLiteral("Poslužitelj")); }, 1 },
    };
    for (const auto &c : cases) {
        c.answer();
        // The result is an index into answers: Esc gives 2, the place of "Odustani".
        EXPECT_EQ(kit::choose(nullptr, QStringLiteral("Velto"), QStringLiteral("Gdje?"), answers), c.chosen);
    }
}

TEST(Messages, InformShowsTheTextWithAnOkButton)
{
    QString shown;
    test::whenModalShown([&shown](QWidget *dialog) {
        // The text is copied while the box still exists, before the click that ends it.
        shown = static_cast<QMessageBox *>(dialog)->text();
        test::child<QAbstractButton>(dialog, QStringLiteral("ok"))->click();
    });
    kit::inform(nullptr, QStringLiteral("Ove datoteke nema."));
    EXPECT_EQ(shown, QStringLiteral("Ove datoteke nema."));
}

} // namespace
