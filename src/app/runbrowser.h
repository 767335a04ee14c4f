#pragma once

#include <QString>

namespace velto::app {

// Opens a web address in the desktop's browser. Whether the browser could
// be started is not examined: the address simply opens or it does not.
void RunBrowser(const QString &address);

} // namespace velto::app
