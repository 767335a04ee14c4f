#pragma once

#include <QString>

namespace velto::app {

// "Velto za Windows - Verzija " and the version as plain decimal numbers:
// major.minor.revision.
QString versionLine(int major, int minor, int revision);

// The version line of this build.
QString versionLine();

} // namespace velto::app
