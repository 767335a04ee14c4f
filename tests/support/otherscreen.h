#pragma once

#include <QSize>
#include <QString>

// Running tests of this test program again on an offscreen screen of
// another size, in a process of their own.
namespace velto::test {

// What such a run left: its exit code and everything it printed.
struct ScreenRun
{
    int exitCode = -1;
    QString output;
};

// Runs the tests the filter names on a screen of this size.
ScreenRun runOnScreen(const QSize &screen, const QString &filter);

// The screen size this process was started with by runOnScreen; an empty
// size in any other run.
QSize screenOfTheRun();

} // namespace velto::test
