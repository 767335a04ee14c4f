#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QThread>

namespace velto::test {

// A second program instance for the tests (the company helper program):
// a process of its own, as another user's program would be, ended when
// the test ends. It inherits this run's environment, the test server's
// password included.
class HelperProcess
{
public:
    // Without a stand-in file-system type the helper sees the real one.
    HelperProcess(const QString &program, const QStringList &args, bool ownFileSystemType = false)
    {
        if (ownFileSystemType) {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.remove(QStringLiteral("VELTO_FS_TYPE"));
            m_process.setProcessEnvironment(environment);
        }
        m_process.setProgram(program);
        m_process.setArguments(args);
        m_process.start();
    }
    ~HelperProcess()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    HelperProcess(const HelperProcess &) = delete;
    HelperProcess &operator=(const HelperProcess &) = delete;

    QProcess &process() { return m_process; }
    // The next line it prints, within the time; empty when none came.
    QString line(int ms = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        while (!m_process.canReadLine() && timer.elapsed() < ms && m_process.state() != QProcess::NotRunning)
            m_process.waitForReadyRead(100);
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }
    // Lets a helper told to kill itself at a step end so, or kills it
    // `afterMs` after it reports its first step (it may have ended by
    // then); whether it ended within a minute, killed where it was told.
    bool endsCut(int afterMs)
    {
        if (afterMs > 0) {
            if (!line().startsWith(QStringLiteral("step ")))
                return false;
            QThread::msleep(afterMs);
            m_process.kill();
        }
        return m_process.waitForFinished(60000) && (afterMs > 0 || m_process.exitStatus() == QProcess::CrashExit);
    }
    // One line of input: what the helper waits for to go on.
    void tell(const QByteArray &line = "go")
    {
        m_process.write(line + '\n');
        m_process.waitForBytesWritten(5000);
    }

private:
    QProcess m_process;
};

} // namespace velto::test
