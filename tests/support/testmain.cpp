// The main of every test program: a run folder of its own, a QApplication
// for the widgets and models the tests drive, then GoogleTest.
#include "kit/enternavigation.h"
#include "pos/messageserver.h"

#include <QApplication>
#include <QFile>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Everything a test writes outside its company folder (settings, the
    // program's data folder, temporary files, the message server's socket)
    // goes into a folder of this run: a real user's files stay untouched,
    // and runs beside a running program or beside each other never meet.
    QTemporaryDir runDir;
    if (!runDir.isValid())
        qFatal("no run folder");
    const QDir run(runDir.path());
    const char *const folders[][2] = {{"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"},
                                      {"XDG_CACHE_HOME", "cache"},   {"XDG_STATE_HOME", "state"},
                                      {"XDG_RUNTIME_DIR", "runtime"}, {"TMPDIR", "tmp"}};
    for (const auto &[variable, folder] : folders) {
        run.mkpath(QLatin1String(folder));
        qputenv(variable, QFile::encodeName(run.filePath(QLatin1String(folder))));
    }
    QFile::setPermissions(run.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Tests that act as another local user (a reader without write access)
    // must reach the companies under the run's temporary folder.
    const QFile::Permissions passable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup
                                        | QFile::ExeOther;
    QFile::setPermissions(run.path(), passable);
    QFile::setPermissions(run.filePath(QStringLiteral("tmp")), passable);
    velto::pos::postaviImePosluziteljaPoruka(QStringLiteral("Velto-MessageServer-test-")
                                             + QUuid::createUuid().toString(QUuid::WithoutBraces));

    // A server run: the client library takes the test server's password
    // from its environment, here and in the helper programs tests start.
    if (!qEnvironmentVariableIsEmpty("VELTO_TEST_PASSWORD"))
        qputenv("PGPASSWORD", qgetenv("VELTO_TEST_PASSWORD"));

    QApplication app(argc, argv);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, run.filePath(QStringLiteral("config")));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, run.filePath(QStringLiteral("config")));
    QApplication::setOrganizationName(QStringLiteral("Velto"));
    QApplication::setApplicationName(QStringLiteral("Velto"));
    // As the program sets it at start-up.
    velto::kit::installSharedKeys();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
