#pragma once

#include <QStringList>

namespace velto::test {

// While it lives, the warnings and errors the program logs (qWarning,
// qCritical) are kept, in the order logged, as well as printed: work that
// should log nothing is seen to log nothing. The notices of the tests'
// offscreen platform on the windows it shows are not the program's.
class LoggedWarnings
{
public:
    LoggedWarnings();
    ~LoggedWarnings();

    LoggedWarnings(const LoggedWarnings &) = delete;
    LoggedWarnings &operator=(const LoggedWarnings &) = delete;

    QStringList messages() const;
};

} // namespace velto::test
