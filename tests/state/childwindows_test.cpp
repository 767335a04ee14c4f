#include "state/childwindows.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Code lists and default document windows live once in the main window's
// area; document windows opened per call each get their own.
TEST(ChildWindows, OneWindowOfAKindIsBroughtBackAndOthersAreAdded)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    setChildArea(&area);

    int made = 0;
    const auto make = [&made] {
        ++made;
        return new QLabel(QStringLiteral("lista"));
    };
    QWidget *first = showSingleChildWindow(QStringLiteral("Form157"), make);
    QWidget *again = showSingleChildWindow(QStringLiteral("Form157"), make);
    EXPECT_EQ(first, again);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(first->parentWidget()->size(), area.viewport()->size()) << "a child window fills the client area";

    showChildWindow(new QLabel(QStringLiteral("račun")));
    showChildWindow(new QLabel(QStringLiteral("račun")));
    EXPECT_EQ(area.subWindowList().size(), 3);

    // Closed, it is made anew the next time.
    first->parentWidget()->close();
    QTest::qWait(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(findChildWindow(QStringLiteral("Form157")), nullptr);
    showSingleChildWindow(QStringLiteral("Form157"), make);
    EXPECT_EQ(made, 2);

    setChildArea(nullptr);
}

// A window that closes itself, as a posted or abandoned document does,
// leaves no empty frame behind; one closed by its frame goes as before.
TEST(ChildWindows, AWindowClosingItselfTakesItsFrameAlong)
{
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    setChildArea(&area);
    const auto settle = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    };

    auto *document = new QLabel(QStringLiteral("primka"));
    showChildWindow(document);
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_TRUE(document->close());
    settle();
    EXPECT_TRUE(area.subWindowList().isEmpty()) << "no empty frame stays open";

    auto *other = new QLabel(QStringLiteral("račun"));
    showChildWindow(other);
    area.subWindowList().constFirst()->close();
    settle();
    EXPECT_TRUE(area.subWindowList().isEmpty());

    setChildArea(nullptr);
}

} // namespace
