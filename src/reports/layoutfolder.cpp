/*
 * Builds the paths of layout files: report X is the file reports/X.report under the program
 * folder.
 */
#include "reports/layoutfolder.h"

#include "state/programfolder.h"

#include <QDir>

namespace velto::reports {

QString layoutFolder()
{
    return QDir(programFolder()).filePath(QStringLiteral("reports"));
}

QString layoutPath(const QString &reportName)
{
    return QDir(layoutFolder()).filePath(reportName + QStringLiteral(".report"));
}

} // namespace velto::reports
