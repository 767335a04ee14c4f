/*
 * Starts the running test program again as a child process on Qt's offscreen platform, with the
 * screen described in a settings file, and passes the size on in an environment variable. The
 * child's tests read that variable back to learn which screen they have, so both functions must
 * keep to one form, such as "1024x768".
 */
#include "support/otherscreen.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace velto::test {

namespace {

const char screenVariable[] = "VELTO_TEST_SCREEN";

} // namespace

ScreenRun runOnScreen(const QSize &screen, const QString &filter)
{
    // Removed with its contents on return, so the settings file outlasts the child's run.
    QTemporaryDir folder;
    QFile config(folder.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly))
        return {-1, QStringLiteral("the screen's settings could not be written")};
    config.write(QStringLiteral(R"({"screens": [{"name": "other", "x": 0, "y": 0, "width": %1, "height": %2,
                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(screen.width())
                     .arg(screen.height())
                     .toUtf8());
    config.close();
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config.fileName());
    environment.insert(QString::fromLatin1(screenVariable),
                       QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()));
    // The run makes its folder of temporary files afresh; one inside this
    // run's would give its message server's socket a name too long to take.
    environment.remove(QStringLiteral("TMPDIR"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    // Also false when the program could not be started, not only after ten minutes.
    if (!run.waitForFinished(600000))
        return {-1, QStringLiteral("the run did not end: ") + QString::fromLocal8Bit(run.readAll())};
    // A crashed run has no exit code of its own to report, so it counts as -1.
    return {run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1, QString::fromLocal8Bit(run.readAll())};
}

QSize screenOfTheRun()
{
    const QStringList size = qEnvironmentVariable(screenVariable).split(u'x');
    // An unset variable splits into one empty part and gives the empty size; text that is no
    // number becomes 0, which isEmpty() catches below.
    const QSize screen = size.size() == 2 ? QSize(size[0].toInt(), size[1].toInt()) : QSize();
    return screen.isEmpty() ? QSize() : screen;
}

} // namespace velto::test
