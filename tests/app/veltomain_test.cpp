#include "app/veltomain.h"
#include "kit/statustext.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QMdiArea>
#include <QTest>

using namespace velto;

namespace {

TEST(VeltoMain, ShowsFrameWithStatusStrip)
{
    app::VeltoMain window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Velto"));
    EXPECT_NE(window.mdiArea(), nullptr);

    kit::setStatusText(QStringLiteral(" Otvaranje poduzeća"));
    EXPECT_EQ(test::child<QLabel>(&window, QStringLiteral("Panel3d2"))->text(), QStringLiteral(" Otvaranje poduzeća"));
}

} // namespace
