#include "reports/engine/layoutfolder.h"

#include "state/programfolder.h"

#include <QDir>
#include <QFileInfo>

namespace velto::reports {

QString layoutFolder()
{
    return QDir(programFolder()).filePath(QStringLiteral("reports"));
}

QString layoutPath(const QString &reportName)
{
    // A report file of the report control is named with its ending.
    if (reportName.endsWith(QLatin1String(".rpt")))
        return layoutFileIn(layoutFolder(), reportName);
    return layoutFileIn(layoutFolder(), reportName + QStringLiteral(".report"));
}

QString layoutFileIn(const QString &folder, const QString &name)
{
    const QString named = QDir(folder).filePath(name);
    const QFileInfo asNamed(named);
    if (asNamed.exists() || asNamed.isSymLink())
        return named;
    // A name with folders in it is looked for in the folder it names.
    const QDir dir = asNamed.dir();
    const QString fileName = asNamed.fileName();
    QString found;
    for (const QString &entry : dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0 && (found.isEmpty() || entry < found))
            found = entry;
    }
    return found.isEmpty() ? named : dir.filePath(found);
}

} // namespace velto::reports
