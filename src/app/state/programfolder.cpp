/*
 * Keeps one chosen folder for the whole process; while it is empty, the executable's own folder is
 * the answer.
 */
#include "app/state/programfolder.h"

#include <QCoreApplication>

namespace velto::app {

namespace {
QString &chosenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    return chosenFolder().isEmpty() ? QCoreApplication::applicationDirPath() : chosenFolder();
}

void setProgramFolder(const QString &folder)
{
    chosenFolder() = folder;
}

} // namespace velto::app
