/*
 * Checks the about window, the splash window, the contact text, the version line and the logo by
 * the texts, sizes and positions they show. The contact and logo cases put a kontakt.txt or
 * logo.bmp, or something that may not be read as one, into a temporary folder and pass its path to
 * the code under test. The maker's name, contact and web address come from QSettings, which
 * outlives a test, so the About fixture clears them around each of its tests. Widgets are looked
 * up by object name. Message boxes block the code that opens them, so their answers are armed
 * before the window is made.
 */
#include "app/aboutdialog.h"
#include "app/contact.h"
#include "app/logo.h"
#include "app/splashwindow.h"
#include "app/version.h"
#include "db/error.h"
#include "reports/engine/boundedfile.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <sys/stat.h>

using namespace velto;

namespace {

// A program folder of its own, with or without kontakt.txt.
class ProgramFolder
{
public:
    QString path() const { return m_dir.path(); }
    // Opening with WriteOnly truncates, so a second call in one test replaces the earlier content.
    // The file is closed, and so flushed, when this returns. A failed ASSERT leaves only this
    // helper; the calling test goes on.
    void writeContact(const QByteArray &content) const
    {
        QFile file(QDir(path()).filePath(QStringLiteral("kontakt.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

private:
    // Removes the folder and its contents when the fixture goes; gtest makes a new fixture for
    // each test, so no contact file passes from one to the next.
    QTemporaryDir m_dir;
};

// The maker's settings the tests change go back to the built-in values.
class About : public ::testing::Test
{
protected:
    // Cleared here as well as in TearDown(), since values may also be left from a run that was
    // broken off.
    void SetUp() override { builtInMaker(); }
    void TearDown() override { builtInMaker(); }
    static void builtInMaker()
    {
        QSettings settings;
        // Must name each maker key that a test in this file sets; one left out would stay in the
        // settings for the tests after it.
        for (const char *key : {"NazivProizvodaca", "KontaktProizvodaca", "WebAdresaProizvodaca"})
            settings.remove(QStringLiteral("Instalacija/") + QString::fromLatin1(key));
    }

    ProgramFolder folder;
};

QString labelText(const QWidget *window, const char *name)
{
    return test::child<QLabel>(window, QString::fromLatin1(name))->text();
}

// Answers the next message boxes in turn, keeping their texts.
void answerMessages(QStringList &texts, int count)
{
    // One hook takes one box, so the handler arms the next itself, and does so before accept(),
    // because the next box may open as soon as this one returns. With count 2 the first box arms a
    // hook with count 1, and the second arms none. The list is held by reference and must outlive
    // the boxes.
    test::whenModalShown([&texts, count](QWidget *dialog) {
        texts << static_cast<QMessageBox *>(dialog)->text();
        if (count > 1)
            answerMessages(texts, count - 1);
        static_cast<QDialog *>(dialog)->accept();
    });
}

TEST_F(About, ContactTextKeepsEachLineOfTheFile)
{
    struct Case
    {
        QByteArray file;
        QString text;
    };
    // An empty file leaves the heading alone, a last line without an end gets one, CRLF becomes LF
    // with the blank line kept, and outer spaces and Croatian letters stay as they are.
    const Case cases[] = {
        {"", QStringLiteral("Kontakt:\n")},
        {"A\nB\n", QStringLiteral("Kontakt:\nA\nB\n")},
        {"A\nB", QStringLiteral("Kontakt:\nA\nB\n")},
        {"A\r\n\r\nB\r\n", QStringLiteral("Kontakt:\nA\n\nB\n")},
        {"  Tel: 01/234-567  \nČakovec, Šetalište 5\n",
         QStringLiteral("Kontakt:\n  Tel: 01/234-567  \nČakovec, Šetalište 5\n")},
    };
    for (const Case &t : cases) {
        folder.writeContact(t.file);
        EXPECT_EQ(app::ProcitajKontakt(folder.path()), t.text) << t.file.toStdString();
        // The text for the windows must equal the text read, so nothing is added or trimmed
        // between the two.
        EXPECT_EQ(app::kontaktTekst(nullptr, folder.path()), t.text);
    }
}

TEST_F(About, WithoutTheFileTheMakersContactLinesAreShown)
{
    // Compared before the settings below are written, so this sees the built-in lines. One line
    // break in them means two lines and, unlike the text from a file, no break at the end.
    EXPECT_EQ(app::kontaktTekst(nullptr, folder.path()), app::kontaktProizvodaca());
    EXPECT_EQ(app::kontaktProizvodaca().count(u'\n'), 1);

    QSettings settings;
    settings.setValue(QStringLiteral("Instalacija/NazivProizvodaca"), QStringLiteral("Obrt Kvaka"));
    settings.setValue(QStringLiteral("Instalacija/KontaktProizvodaca"), QStringLiteral("Tel: 1\nWeb: kvaka.example"));
    settings.setValue(QStringLiteral("Instalacija/WebAdresaProizvodaca"), QStringLiteral("http://kvaka.example"));
    app::AboutDialog about(nullptr, folder.path());
    EXPECT_EQ(labelText(&about, "Label2"), QStringLiteral("Obrt Kvaka"));
    EXPECT_EQ(labelText(&about, "Label3"), QStringLiteral("Tel: 1\nWeb: kvaka.example"));
    // This test does not go through closeSplash(), so it deletes the splash itself.
    app::SplashWindow *splash = new app::SplashWindow(folder.path());
    EXPECT_EQ(labelText(splash, "Label2"), QStringLiteral("Obrt Kvaka"));
    EXPECT_EQ(labelText(splash, "Label3"), QStringLiteral("Tel: 1\nWeb: kvaka.example"));
    delete splash;
}

TEST_F(About, UnreadableContactFileIsReportedTwice)
{
    // A folder by that name exists but cannot be read as a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("kontakt.txt")));
    // Reading directly throws; the about window made below turns the same failure into two
    // messages and still gets built.
    EXPECT_THROW(app::ProcitajKontakt(folder.path()), Error);
    QStringList shown;
    // Armed before the dialog exists, as its constructor is what shows the boxes.
    answerMessages(shown, 2);
    app::AboutDialog about(nullptr, folder.path());
    // ASSERT rather than EXPECT, since the lines below index the list.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("kontakt.txt"))) << shown[0].toStdString();
    EXPECT_EQ(shown[1], QStringLiteral("Greška kod čitanja podataka za kontakt."));
    // The label stays empty: the maker's lines stand in for a missing file, not for one that fails
    // to read.
    EXPECT_EQ(labelText(&about, "Label3"), QString());
}

// A contact file that is no regular file within the texts' bound is
// refused naming it, before anything waits for a pipe or fills the memory
// with a device's endless bytes.
TEST(Contact, AContactFileThatMayNotBeReadIsRefusedNamingIt)
{
    QTemporaryDir device, pipe, huge;
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), QDir(device.path()).filePath(QStringLiteral("kontakt.txt"))));
    // Opening a pipe for reading waits until someone opens it for writing, and here nobody does. A
    // reader that opened first and checked later would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(pipe.path()).filePath(QStringLiteral("kontakt.txt"))).constData(), 0600),
              0);
    QFile large(QDir(huge.path()).filePath(QStringLiteral("kontakt.txt")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // One byte over the bound, the smallest size that must be refused.
    ASSERT_TRUE(large.resize(reports::maxTextBytes + 1));
    large.close();
    const struct
    {
        const QTemporaryDir *folder;
        const char *says;
    } cases[] = {{&device, "nije obična datoteka"}, {&pipe, "nije obična datoteka"}, {&huge, "veća od 1 MB"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.says);
        try {
            app::ProcitajKontakt(c.folder->path());
            // ADD_FAILURE does not return, so the remaining cases still run after one was wrongly
            // read.
            ADD_FAILURE() << "read";
        } catch (const Error &error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("kontakt.txt"))) << error.message().toStdString();
            EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.says))) << error.message().toStdString();
        }
    }
}

TEST(VersionLine, PlainDecimalNumbers)
{
    EXPECT_EQ(app::versionLine(1, 0, 0), QStringLiteral("Velto za Windows - Verzija 1.0.0"));
    // The parts are neither padded nor grouped: 118 stays 118.
    EXPECT_EQ(app::versionLine(2, 5, 118), QStringLiteral("Velto za Windows - Verzija 2.5.118"));
    // The numbers of the build change, so only the fixed part of the line is compared.
    EXPECT_TRUE(app::versionLine().startsWith(QStringLiteral("Velto za Windows - Verzija ")));
}

TEST(Logo, TenFramesOfTheLogoSize)
{
    // Frame 0 is the reference: the other nine must each differ from it, though they are not
    // compared with one another.
    const QImage first = app::logoFrameImage(0).toImage();
    for (int n = 0; n < 10; ++n) {
        const QPixmap frame = app::logoFrameImage(n);
        EXPECT_EQ(frame.size(), QSize(99, 29)) << n;
        if (n > 0) {
            EXPECT_NE(frame.toImage(), first) << n;
        }
    }
    QTemporaryDir noLogo;
    // The folder is still empty here, so this is the drawn logo.
    EXPECT_EQ(app::logoPicture(noLogo.path()).size(), QSize(99, 29));
    // An installation's own logo.bmp takes the place of the drawn one.
    QImage own(40, 20, QImage::Format_RGB32);
    // 40 by 20 differs from the drawn 99 by 29, so the size alone tells which picture was taken,
    // and that it was not scaled.
    own.fill(Qt::red);
    ASSERT_TRUE(own.save(QDir(noLogo.path()).filePath(QStringLiteral("logo.bmp"))));
    EXPECT_EQ(app::logoPicture(noLogo.path()).size(), QSize(40, 20));
}

// An installation's logo that is no regular file within the pictures'
// bound is not read: the drawn logo stands, and nothing waits or fills the
// memory.
TEST(Logo, ALogoFileThatMayNotBeReadLeavesTheDrawnOne)
{
    QTemporaryDir device, pipe, huge;
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), QDir(device.path()).filePath(QStringLiteral("logo.bmp"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(QDir(pipe.path()).filePath(QStringLiteral("logo.bmp"))).constData(), 0600), 0);
    // A true picture, larger than the bound.
    QImage large(2500, 2500, QImage::Format_RGB888);
    // 2500 x 2500 pixels of 3 bytes make 18,750,000 bytes before the header.
    large.fill(Qt::red);
    const QString largePath = QDir(huge.path()).filePath(QStringLiteral("logo.bmp"));
    ASSERT_TRUE(large.save(largePath));
    // Makes sure the file really is over the bound; if the bound were raised past it, the check
    // below would no longer test a refusal for size.
    ASSERT_GT(QFileInfo(largePath).size(), reports::maxPictureBytes);
    for (const QTemporaryDir *folder : {&device, &pipe, &huge})
        EXPECT_EQ(app::logoPicture(folder->path()).size(), QSize(99, 29)) << folder->path().toStdString();
}

// Both windows stand at shares of the screen and stack their contents
// centred, gap apart.
void expectStacked(const QWidget *window, const QStringList &names, int firstTop)
{
    // The gap is 5 % of the window's height, rounded: 15 pixels for a window 300 high.
    const int gap = qRound(0.05 * window->height());
    int top = firstTop;
    for (const QString &name : names) {
        const QWidget *w = test::child<QWidget>(window, name);
        EXPECT_EQ(w->y(), top) << name.toStdString();
        // Centres are compared as halves, since an odd remainder cannot be split evenly in whole
        // pixels; hence the tolerance of one.
        EXPECT_NEAR(w->x() + w->width() / 2.0, window->width() / 2.0, 1.0) << name.toStdString();
        // QRect::bottom() is the last row inside the widget, so 1 is added to get past it. A
        // widget at 15 with height 29 ends at row 43, and with a gap of 15 the next one must start
        // at 59.
        top = w->geometry().bottom() + 1 + gap;
    }
    EXPECT_NEAR(test::child<QWidget>(window, QStringLiteral("Label3"))->width(), 0.9 * window->width(), 1.0);
}

QRect screenShare(double left, double top, double width, double height)
{
    // Shares are of the whole primary screen, not of the area left by panels. On 1920 x 1080 the
    // shares 0.3, 0.35, 0.4 and 0.32 give 576, 378, 768 and 346.
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    return QRect(qRound(left * s.width()), qRound(top * s.height()), qRound(width * s.width()),
                 qRound(height * s.height()));
}

TEST_F(About, AboutWindowShowsVersionMakerAndContact)
{
    folder.writeContact("Trgovina Lipa\n");
    app::AboutDialog about(nullptr, folder.path());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    EXPECT_EQ(about.windowTitle(), QStringLiteral("O programu"));
    EXPECT_EQ(labelText(&about, "Label1"), app::versionLine());
    EXPECT_EQ(labelText(&about, "Label2"), app::nazivProizvodaca());
    EXPECT_EQ(labelText(&about, "Label3"), QStringLiteral("Kontakt:\nTrgovina Lipa\n"));
    EXPECT_FALSE(test::child<QLabel>(&about, QStringLiteral("Picture1"))->pixmap().isNull());
    EXPECT_EQ(about.geometry(), screenShare(0.3, 0.35, 0.4, 0.32));
    // The names go from top to bottom; each expected position is worked out from the widget before
    // it, so the order matters.
    expectStacked(&about, {QStringLiteral("Picture1"), QStringLiteral("Label1"), QStringLiteral("Label2"),
                           QStringLiteral("Label3"), QStringLiteral("Command1")},
                  qRound(0.05 * about.height()));

    auto *close = test::child<QPushButton>(&about, QStringLiteral("Command1"));
    EXPECT_EQ(close->text(), QStringLiteral("Zatvori"));
    QTest::mouseClick(close, Qt::LeftButton);
    // The dialog lives on the stack, so it can still be asked after the click has closed it.
    EXPECT_FALSE(about.isVisible());
}

TEST_F(About, AboutWindowRestsBeforeItsFirstSweep)
{
    app::AboutDialog about(nullptr, folder.path());
    const auto *timer = test::child<QTimer>(&about, QStringLiteral("Timer1"));
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 150);
    // A reference to the dialog's own animation, so the checks after the wait see its later
    // values.
    const app::LogoAnimation &a = about.animation();
    EXPECT_TRUE(a.Pauza);
    EXPECT_EQ(a.BrojacPauze, 1);
    EXPECT_EQ(a.Slika, 0);
    EXPECT_FALSE(a.Unatrag);
    // Long enough for two ticks of 150 ms. The count is checked with "at least", as a busy machine
    // may deliver the ticks at other moments; the picture must still be frame 0.
    QTest::qWait(400);
    EXPECT_GE(a.BrojacPauze, 2);
    EXPECT_EQ(a.Slika, 0);
    EXPECT_EQ(test::child<QLabel>(&about, QStringLiteral("Picture1"))->pixmap().toImage(),
              app::logoFrameImage(0).toImage());
}

// The desktop's browser, as the tests see it.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name given as text, which takes the meta-object: the
    // class needs Q_OBJECT, the slot section and the moc include at the end of the file.
    void open(const QUrl &url) { opened << url; }
};

TEST_F(About, ClickOnTheContactOpensTheMakersWebAddress)
{
    QSettings().setValue(QStringLiteral("Instalacija/WebAdresaProizvodaca"), QStringLiteral("www.kvaka.example"));
    UrlCatcher browser;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    app::AboutDialog about(nullptr, folder.path());
    about.show();
    QTest::mouseClick(test::child<QLabel>(&about, QStringLiteral("Label3")), Qt::LeftButton);
    // The handler is set for the whole process, so it is taken off before the catcher goes out of
    // scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(QStringLiteral("http://www.kvaka.example"))});
}

TEST_F(About, SplashStandsInTheMiddleUntilTheMainWindowClosesIt)
{
    // QPointer turns null once the window is deleted, which is how the end of the test sees that
    // closing also destroys it.
    QPointer<app::SplashWindow> splash = new app::SplashWindow(folder.path());
    splash->showAndPaint();
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->geometry(), screenShare(0.3, 0.35, 0.4, 0.3));
    EXPECT_EQ(labelText(splash, "Label1"), app::versionLine());
    EXPECT_EQ(labelText(splash, "Label2"), app::nazivProizvodaca());
    EXPECT_EQ(labelText(splash, "Label3"), app::kontaktProizvodaca());
    EXPECT_FALSE(test::child<QLabel>(splash, QStringLiteral("Picture1"))->pixmap().isNull());
    expectStacked(splash, {QStringLiteral("Picture1"), QStringLiteral("Label1"), QStringLiteral("Label2"),
                           QStringLiteral("Label3")},
                  qRound(0.18 * splash->height()));

    app::closeSplash();
    // A deferred deletion waits for the event loop, which does not run here, so it is delivered by
    // hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());
    app::closeSplash(); // none open: nothing happens
}

} // namespace

#include "about_test.moc"
