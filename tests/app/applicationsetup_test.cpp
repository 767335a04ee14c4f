#include "app/applicationsetup.h"
#include "app/logo.h"
#include "state/childwindows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTranslator>

using namespace velto;

namespace {

// Set up as at start, the program's child windows carry its icon and
// Qt's own texts are Croatian.
TEST(ApplicationSetup, ChildWindowsShowTheProgramsIconAndQtSpeaksCroatian)
{
    app::prepareApplication();
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    setChildArea(&area);
    showChildWindow(new QLabel(QStringLiteral("lista")));
    ASSERT_EQ(area.subWindowList().size(), 1);

    const QIcon shown = area.subWindowList().first()->windowIcon();
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.pixmap(16).toImage(), app::programIcon().pixmap(16).toImage());
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));

    // Other tests of this run meet Qt as it was.
    setChildArea(nullptr);
    QApplication::setWindowIcon(QIcon());
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

} // namespace
