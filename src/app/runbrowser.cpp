/*
 * Completes typed text to a full URL, adding a missing scheme, before the desktop gets it.
 */
#include "app/runbrowser.h"

#include <QDesktopServices>
#include <QUrl>

namespace velto::app {

void RunBrowser(const QString &address)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(address));
}

} // namespace velto::app
