#include "app/version.h"

namespace velto::app {

QString versionLine(int major, int minor, int revision)
{
    return QStringLiteral("Velto za Windows - Verzija %1.%2.%3").arg(major).arg(minor).arg(revision);
}

QString versionLine()
{
    // The build sets the numbers from the project's version.
    return versionLine(VELTO_VERSION_MAJOR, VELTO_VERSION_MINOR, VELTO_VERSION_PATCH);
}

} // namespace velto::app
