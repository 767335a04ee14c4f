/*
 * Runs real shell commands through ShellIPricekaj and checks that it returns once the program has
 * ended, throws an Error whose message tells how the run failed, and lets a timer fire meanwhile
 * only when its second argument is true.
 */
#include "app/shellwait.h"
#include "db/error.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>

using namespace velto;

namespace {

TEST(ShellIPricekaj, ReturnsWhenTheProgramHasEnded)
{
    // Double quotes group an argument with blanks, single ones go to sh.
    EXPECT_NO_THROW(app::ShellIPricekaj(QStringLiteral("sh -c \"test 'a b' = 'a b'\"")));
    EXPECT_NO_THROW(app::ShellIPricekaj(QStringLiteral("true"), false));
}

TEST(ShellIPricekaj, FailuresReachTheCaller)
{
    struct Case
    {
        const char *commandLine;
        const char *message;
    };
    // In the last case $$ is the shell's own process id, so sh dies by signal 9 and the expected
    // message carries no exit code.
    const Case cases[] = {
        {"velto-nema-takvog-programa", "Shell greška"},
        {"", "Shell greška"},
        {"sh -c \"exit 3\"", "Program je završio s greškom (izlazni kod 3): sh -c \"exit 3\""},
        {"sh -c \"kill -9 $$\"", "Program je prekinut: sh -c \"kill -9 $$\""},
    };
    for (const Case &t : cases) {
        for (bool keepRunning : {true, false}) {
            try {
                app::ShellIPricekaj(QString::fromUtf8(t.commandLine), keepRunning);
                // Without this, a call that throws nothing would pass unnoticed.
                ADD_FAILURE() << "no error for " << t.commandLine;
            } catch (const Error &e) {
                EXPECT_EQ(e.message(), QString::fromUtf8(t.message)) << t.commandLine;
            }
        }
    }
}

TEST(ShellIPricekaj, WindowsKeepAnsweringWhileItWaits)
{
    for (bool keepRunning : {true, false}) {
        bool ticked = false;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&ticked] { ticked = true; });
        // Due well inside the half-second sleep, yet it fires only if this thread's events are
        // processed during the wait.
        timer.start(50);
        QElapsedTimer clock;
        clock.start();
        app::ShellIPricekaj(QStringLiteral("sleep 0.5"), keepRunning);
        // A call that returned without waiting would read near 0 here.
        EXPECT_GE(clock.elapsed(), 450);
        EXPECT_LT(clock.elapsed(), 2000);
        // Only the responsive wait runs the program's events meanwhile.
        EXPECT_EQ(ticked, keepRunning);
    }
}

} // namespace
