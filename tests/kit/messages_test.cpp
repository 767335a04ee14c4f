#include "kit/messages.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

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
        static_cast<QMessageBox *>(dialog)->findChild<QAbstractButton *>(QStringLiteral("yes"))->click();
    });
    EXPECT_TRUE(kit::ask(nullptr, QStringLiteral("Pitanje")));
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Da"), QStringLiteral("Ne")}));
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
        std::function<void()> answer;
        int chosen;
    } cases[] = {
        { [] { test::pressOnModal(Qt::Key_Return); }, 0 },
        { [] { test::pressOnModal(Qt::Key_Escape); }, 2 },
        { [] { test::clickOnModal(QStringLiteral("Poslužitelj")); }, 1 },
    };
    for (const auto &c : cases) {
        c.answer();
        EXPECT_EQ(kit::choose(nullptr, QStringLiteral("Velto"), QStringLiteral("Gdje?"), answers), c.chosen);
    }
}

TEST(Messages, InformShowsTheTextWithAnOkButton)
{
    QString shown;
    test::whenModalShown([&shown](QWidget *dialog) {
        shown = static_cast<QMessageBox *>(dialog)->text();
        test::child<QAbstractButton>(dialog, QStringLiteral("ok"))->click();
    });
    kit::inform(nullptr, QStringLiteral("Ove datoteke nema."));
    EXPECT_EQ(shown, QStringLiteral("Ove datoteke nema."));
}

} // namespace
