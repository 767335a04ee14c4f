#include "kit/desktopprogram.h"

#include "kit/messages.h"

#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

namespace velto::kit {

namespace {

// A program's entry or a list of associations is a few kilobytes; what a
// bigger file holds past this is not read.
constexpr qint64 longestDesktopFile = 256 * 1024;

// The lines of a desktop file's group ("[Desktop Entry]"), key=value, as
// read from a regular file of bounded size.
QStringList groupLines(const QString &path, const QString &group)
{
    QStringList lines;
    if (!QFileInfo(path).isFile())
        return lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    bool inGroup = false;
    const QString header = u'[' + group + u']';
    for (const QString &line : QString::fromUtf8(file.read(longestDesktopFile)).split(u'\n')) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'['))
            inGroup = trimmed == header;
        else if (inGroup && trimmed.contains(u'='))
            lines << trimmed;
    }
    return lines;
}

QStringList listValue(const QString &line)
{
    return line.section(u'=', 1).split(u';', Qt::SkipEmptyParts);
}

// The file's type with its aliases and the types it derives from, but not
// the "any bytes" every type derives from.
QSet<QString> typesOf(const QMimeType &type)
{
    QSet<QString> types;
    for (const QStringList &names : { QStringList { type.name() }, type.aliases(), type.allAncestors() })
        for (const QString &name : names)
            types.insert(name);
    types.remove(QStringLiteral("application/octet-stream"));
    return types;
}

bool freeDesktopHasProgramFor(const QString &path)
{
    // A kind the type database does not know is left to the desktop.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    if (!type.isValid() || type.isDefault())
        return true;
    const QSet<QString> types = typesOf(type);
    QSet<QString> programs; // the desktop ids of the installed programs
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString folder = QDir(data).filePath(QStringLiteral("applications"));
        QDirIterator entries(folder, { QStringLiteral("*.desktop") }, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext()) {
            const QString entry = entries.next();
            const QStringList lines = groupLines(entry, QStringLiteral("Desktop Entry"));
            if (lines.contains(QStringLiteral("Hidden=true")))
                continue;
            programs.insert(QDir(folder).relativeFilePath(entry).replace(u'/', u'-'));
            for (const QString &line : lines)
                if (line.startsWith(QLatin1String("MimeType=")))
                    for (const QString &type : listValue(line))
                        if (types.contains(type))
                            return true;
        }
    }
    // A type given to a program in a list of associations.
    QStringList lists;
    for (const QString &config : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << QDir(config).filePath(QStringLiteral("mimeapps.list"));
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        lists << QDir(data).filePath(QStringLiteral("applications/mimeapps.list"));
    for (const QString &list : std::as_const(lists))
        for (const QString &group : { QStringLiteral("Default Applications"), QStringLiteral("Added Associations") })
            for (const QString &line : groupLines(list, group))
                if (types.contains(line.section(u'=', 0, 0).trimmed()))
                    for (const QString &program : listValue(line))
                        if (programs.contains(program.trimmed()))
                            return true;
    return false;
}

} // namespace

bool desktopHasProgramFor(const QString &path)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return freeDesktopHasProgramFor(path);
#else
    Q_UNUSED(path);
    return true;
#endif
}

bool openInDesktopProgram(QWidget *parent, const QString &path)
{
    if (desktopHasProgramFor(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return true;
    inform(parent,
        QStringLiteral("Dokument %1 nije moguće otvoriti: za tu vrstu datoteka nije određen program.")
            .arg(QDir::toNativeSeparators(path)));
    return false;
}

} // namespace velto::kit
