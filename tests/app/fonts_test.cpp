/*
 * Checks how font files are registered at start: one file by InstalirajFont, which throws an Error
 * for a file it can't use, and a whole folder by InstalirajFontove, which shows that error in a
 * message box and returns the names it registered. FontFolder builds throwaway program folders
 * from copies of the shipped font and from files of plain text. The last test then checks that the
 * report faces resolve to families that are present.
 */
#include "app/fonts.h"
#include "db/error.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QMessageBox>
#include <QTemporaryDir>

using namespace velto;

namespace {

const QString shippedFont = QStringLiteral("DejaVuSans.ttf");

QString shipped(const QString &name)
{
    return app::mapaFontova(test::programDir()) + u'/' + name;
}

// A program folder of its own whose fonts/ holds the given files: a name
// ending in "!" gets text instead of a font.
class FontFolder
{
public:
    explicit FontFolder(const QStringList &files)
    {
        QDir(m_dir.path()).mkdir(QStringLiteral("fonts"));
        for (QString name : files) {
            // "b.ttf!" is marked broken and loses its last character, giving b.ttf; "a.ttf" is
            // chopped by 0 and stays as it is. The loop takes the name by value because it is
            // changed here.
            const bool broken = name.endsWith(u'!');
            name.chop(broken ? 1 : 0);
            const QString target = app::mapaFontova(m_dir.path()) + u'/' + name;
            if (broken) {
                QFile file(target);
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                file.write("no font here");
            } else {
                // The good files are all the same real font whatever their name, so even
                // readme.txt holds a valid font, and leaving it out can only come from its name.
                EXPECT_TRUE(QFile::copy(shipped(shippedFont), target));
            }
        }
    }
    QString path() const { return m_dir.path(); }

private:
    // Deletes the folder with its files when the FontFolder goes, so a path taken from it is good
    // only during the object's life.
    QTemporaryDir m_dir;
};

TEST(Fonts, TheProgramShipsItsFonts)
{
    ASSERT_TRUE(QFile::exists(shipped(shippedFont)));
    EXPECT_EQ(app::InstalirajFont(shipped(shippedFont)), QStringList{QStringLiteral("DejaVu Sans")});
}

TEST(Fonts, AFileThatIsNoFontIsRefused)
{
    FontFolder folder({QStringLiteral("Arince.ttf!")});
    // The first path is a file of text, the second was never created; both must end in the same
    // message.
    for (const QString &path : {app::mapaFontova(folder.path()) + QStringLiteral("/Arince.ttf"),
                                app::mapaFontova(folder.path()) + QStringLiteral("/Arinceb.ttf")}) {
        try {
            app::InstalirajFont(path);
            ADD_FAILURE() << "no error for " << path.toStdString();
        } catch (const Error &e) {
            // The message carries the bare file name without its folder, as in "Font Arince.ttf se
            // ne može instalirati."
            EXPECT_EQ(e.message(), QStringLiteral("Font %1 se ne može instalirati.").arg(QFileInfo(path).fileName()));
        }
    }
}

TEST(Fonts, EveryFontFileOfTheFolderIsRegistered)
{
    FontFolder folder({QStringLiteral("b.ttf"), QStringLiteral("a.otf"), QStringLiteral("c.TTF"),
                          QStringLiteral("readme.txt")});
    // The files were given as b, a, c and come back sorted by name. The ending is compared without
    // regard to case, as c.TTF shows.
    EXPECT_EQ(app::InstalirajFontove(nullptr, folder.path()),
              (QStringList{QStringLiteral("a.otf"), QStringLiteral("b.ttf"), QStringLiteral("c.TTF")}));
}

TEST(Fonts, TheFirstBadFileIsReportedAndTheRestLeftOut)
{
    FontFolder folder({QStringLiteral("a.ttf"), QStringLiteral("b.ttf!"), QStringLiteral("c.ttf")});
    QString shown;
    // Set up before the call, because the message box is modal and the call returns only once it
    // has been closed.
    test::whenModalShown([&shown](QWidget *dialog) {
        shown = static_cast<QMessageBox *>(dialog)->text();
        static_cast<QDialog *>(dialog)->accept();
    });
    // c.ttf is a good font but comes after the broken b.ttf, so it is not registered: the run ends
    // at the first error.
    EXPECT_EQ(app::InstalirajFontove(nullptr, folder.path()), QStringList{QStringLiteral("a.ttf")});
    EXPECT_EQ(shown, QStringLiteral("Font b.ttf se ne može instalirati."));
    // An override cursor set during the work must be gone on the error path as well.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(Fonts, ReportFacesFindTheShippedFamilies)
{
    // Also without a fonts folder: nothing to register, nothing to report.
    QTemporaryDir empty;
    EXPECT_TRUE(app::InstalirajFontove(nullptr, empty.path()).isEmpty());
    app::InstalirajFontove(nullptr, test::programDir());
    for (const QString &face : app::fontoviIzvjestaja()) {
        // Qt keeps the names of substitutes in lower case.
        EXPECT_EQ(QFont::substitutes(face).join(u','), app::zamjenskeObitelji().join(u',').toLower())
            << face.toStdString();
        // QFontInfo tells the family Qt really found for the face, not the one asked for, so this
        // fails when no substitute is installed.
        EXPECT_TRUE(app::zamjenskeObitelji().contains(QFontInfo(QFont(face)).family())) << face.toStdString();
    }
}

} // namespace
