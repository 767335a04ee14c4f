/*
 * Blocks the caller until the process has ended, in a nested event loop, in waitForFinished, or in
 * one after the other.
 */
#include "core/processwait.h"

#include <QEventLoop>
#include <QProcess>

namespace velto::core {

void waitForProgram(QProcess &process, bool keepRunning)
{
    if (keepRunning) {
        QEventLoop loop;
        QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
        // Asked only after connecting: a program that has already ended sends no further finished
        // signal, and the loop would never quit.
        if (process.state() != QProcess::NotRunning)
            loop.exec();
    }
    if (process.state() != QProcess::NotRunning)
        process.waitForFinished(-1);
}

} // namespace velto::core
