/*
 * Works out the folders the program reads from and writes to. Two static strings hold the
 * overrides: an empty one stands for the default, and the path is worked out again on each call,
 * so a setter takes effect at once. Two functions copy shipped files out of the program folder and
 * then set the permissions, because QFile::copy carries over those of the source.
 */
#include "state/programfolder.h"

#include "db/error.h"
#include "state/programstate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace velto {

namespace {
QString &chosenFolder()
{
    static QString folder;
    return folder;
}
QString &chosenDataFolder()
{
    static QString folder;
    return folder;
}
const QString settingsFileName = QStringLiteral("VeltoConfig.cfg");

} // namespace

QString programFolder()
{
    return chosenFolder().isEmpty() ? QCoreApplication::applicationDirPath() : chosenFolder();
}

void setProgramFolder(const QString &folder)
{
    chosenFolder() = folder;
}

QString dataFolder()
{
    return chosenDataFolder().isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                                        : chosenDataFolder();
}

void setDataFolder(const QString &folder)
{
    chosenDataFolder() = folder;
}

QString companyFolder()
{
    const db::CompanyLocation &company = state().PutanjaBaze;
    // Both tests must pass before the path is cut to its folder: a company file /x/a.db gives /x,
    // anything else the data folder.
    return company.isFile() && !company.filePath().isEmpty() ? QFileInfo(company.filePath()).absolutePath()
                                                             : dataFolder();
}

void kopirajPredlozak(const QString &name, const QString &target)
{
    const QString source = QDir(programFolder()).filePath(name);
    if (!QFile::copy(source, target))
        throw Error(QStringLiteral("Datoteku %1 nije moguće kopirati u %2.").arg(source, target));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
}

QString settingsDatabasePath()
{
    const QString dataDir = dataFolder();
    const QString path = QDir(dataDir).filePath(settingsFileName);
    if (!QFile::exists(path)) {
        // QFile::copy creates no folders, so the data folder has to exist first.
        QDir().mkpath(dataDir);
        const QString shipped = QDir(programFolder()).filePath(settingsFileName);
        if (QFile::copy(shipped, path))
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    }
    return path;
}

} // namespace velto
