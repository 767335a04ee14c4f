#include "reports/layoutfolder.h"

#include <QCoreApplication>
#include <QDir>

namespace velto::reports {

namespace {
QString &chosenFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString layoutFolder()
{
    return chosenFolder().isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/reports")
                                    : chosenFolder();
}

void setLayoutFolder(const QString &folder)
{
    chosenFolder() = folder;
}

QString layoutPath(const QString &reportName)
{
    return QDir(layoutFolder()).filePath(reportName + QStringLiteral(".report"));
}

} // namespace velto::reports
