#include "reports/engine/layoutfolder.h"

#include "state/programfolder.h"

#include <QDir>

namespace velto::reports {

QString layoutFolder()
{
    return QDir(programFolder()).filePath(QStringLiteral("reports"));
}

QString layoutPath(const QString &reportName)
{
    // A report file of the report control is named with its ending.
    if (reportName.endsWith(QLatin1String(".rpt")))
        return QDir(layoutFolder()).filePath(reportName);
    return QDir(layoutFolder()).filePath(reportName + QStringLiteral(".report"));
}

} // namespace velto::reports
