/*
 * Registers the font files of one folder with Qt for the running process and sets up replacement
 * families for the report faces. InstalirajFontove drives it: registerFonts throws at the first
 * bad file, and the error becomes a message box.
 */
#include "app/fonts.h"

#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>

namespace velto::app {

namespace {

// Adds each registered file to registered; stops at the first that fails.
void registerFonts(const QString &folder, QStringList &registered)
{
    kit::BusyCursor busy;
    for (const QString &face : fontoviIzvjestaja())
        QFont::insertSubstitutions(face, zamjenskeObitelji());
    const QDir fonts(mapaFontova(folder));
    for (const QString &file :
         fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name)) {
        // The name is added only after registration succeeds. With a.ttf good, b.ttf bad and c.ttf
        // good, the caller's list ends as a.ttf alone.
        InstalirajFont(fonts.filePath(file));
        registered << file;
    }
}

} // namespace

QString mapaFontova(const QString &folder)
{
    return QDir(folder).filePath(QStringLiteral("fonts"));
}

QStringList fontoviIzvjestaja()
{
    return {QStringLiteral("Arial Narrow CE"), QStringLiteral("Arial Narrow CE Bold"),
            QStringLiteral("Arial Narrow CE Bold Italic"), QStringLiteral("Arial Narrow CE Italic")};
}

QStringList zamjenskeObitelji()
{
    return {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")};
}

QStringList InstalirajFont(const QString &path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    // Qt answers -1 for a file it cannot load.
    if (id < 0)
        throw Error(QStringLiteral("Font %1 se ne može instalirati.").arg(QFileInfo(path).fileName()), path);
    return QFontDatabase::applicationFontFamilies(id);
}

QStringList InstalirajFontove(QWidget *parent, const QString &folder)
{
    // Declared outside the try so that names gathered before a failure are still returned.
    QStringList registered;
    try {
        registerFonts(folder, registered);
    } catch (const Error &e) {
        kit::showError(parent, e);
    }
    return registered;
}

} // namespace velto::app
