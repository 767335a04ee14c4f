/*
 * Finds the help index page beside the executable and hands it to the desktop's browser.
 */
#include "app/help.h"

#include "kit/messages.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace velto::app {

QString mapaPomoci()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("help"));
}

void OtvoriPomoc(QWidget *parent, const QString &folder)
{
    const QFileInfo index(QDir(folder).filePath(QStringLiteral("index.html")));
    // Also false when index.html is a folder.
    if (!index.isFile()) {
        kit::inform(parent, QStringLiteral("Pomoć nije instalirana: uz program nema mape help sa stranicama pomoći."),
            QMessageBox::Warning);
        return;
    }
    // The absolute path gives a complete file URL even if the caller passed a relative folder; a
    // false answer means nothing could be launched.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(index.absoluteFilePath())))
        kit::inform(
            parent, QStringLiteral("Pomoć se ne može otvoriti: nije pronađen preglednik."), QMessageBox::Warning);
}

} // namespace velto::app
