#include "support/loggedwarnings.h"

#include <QMutex>
#include <QMutexLocker>

namespace velto::test {

namespace {

// A message handler is one for the whole process; the program logs from
// its worker threads too.
QMutex guard;
QStringList kept;
QtMessageHandler previous = nullptr;

// What the offscreen platform of the tests says of every window it shows.
bool platformNotice(const QString &message)
{
    return message.startsWith(QLatin1String("This plugin does not support"));
}

void keep(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !platformNotice(message)) {
        const QMutexLocker locked(&guard);
        kept << message;
    }
    if (previous)
        previous(type, context, message);
}

} // namespace

LoggedWarnings::LoggedWarnings()
{
    const QMutexLocker locked(&guard);
    kept.clear();
    previous = qInstallMessageHandler(keep);
}

LoggedWarnings::~LoggedWarnings()
{
    qInstallMessageHandler(previous);
    const QMutexLocker locked(&guard);
    previous = nullptr;
}

QStringList LoggedWarnings::messages() const
{
    const QMutexLocker locked(&guard);
    return kept;
}

} // namespace velto::test
