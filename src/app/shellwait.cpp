#include "app/shellwait.h"

#include "core/processwait.h"
#include "db/error.h"

#include <QProcess>

namespace velto::app {

void ShellIPricekaj(const QString &commandLine, bool keepRunning)
{
    const QString shellError = QStringLiteral("Shell greška");
    const QStringList parts = QProcess::splitCommand(commandLine);
    if (parts.isEmpty())
        throw Error(shellError, QStringLiteral("prazan naredbeni redak"));

    QProcess process;
    // What the program writes goes where Velto's own output goes.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(parts.first(), parts.mid(1));
    if (!process.waitForStarted(-1))
        throw Error(shellError, commandLine + QStringLiteral(": ") + process.errorString());

    // Also when the program is being left while the started one still
    // runs: its work is let finish.
    core::waitForProgram(process, keepRunning);

    if (process.exitStatus() == QProcess::CrashExit)
        throw Error(QStringLiteral("Program je prekinut: %1").arg(commandLine));
    if (process.exitCode() != 0)
        throw Error(QStringLiteral("Program je završio s greškom (izlazni kod %1): %2")
                        .arg(process.exitCode())
                        .arg(commandLine));
}

} // namespace velto::app
