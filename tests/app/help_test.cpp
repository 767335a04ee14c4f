/*
 * Checks that the help opens as a local file address when its folder holds an index page, and that
 * a message shows instead when it does not. The Browser object is registered with Qt as the
 * handler of file addresses, so it records what would be opened and no real browser starts.
 */
#include "app/help.h"
#include "support/gui.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using namespace velto;

namespace {

// Takes the place of the desktop's browser.
class Browser : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Must stay a slot of this name, because QDesktopServices calls it by the text "open" given
    // with the handler.
    void open(const QUrl &url) { opened << url; }
};

TEST(Help, OpensTheIndexPageOfTheHelpFolder)
{
    QTemporaryDir folder;
    QFile index(QDir(folder.path()).filePath(QStringLiteral("index.html")));
    // An empty file will do: the page only has to exist.
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.close();

    Browser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
    app::OtvoriPomoc(nullptr, folder.path());
    // The handler counts for the whole process, so it is taken off before the local browser object
    // goes out of scope.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened[0], QUrl::fromLocalFile(QFileInfo(index).absoluteFilePath()));
}

TEST(Help, SaysSoWhenTheHelpIsMissing)
{
    QTemporaryDir folder;
    Browser browser;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &browser, "open");
    QString message;
    // Prepared before the call, which waits for the modal box. The click on its button is what
    // lets the call return.
    test::whenModalShown([&](QWidget *box) {
        for (QLabel *label : box->findChildren<QLabel *>())
            message += label->text();
        QTest::mouseClick(test::child<QPushButton>(box, QStringLiteral("ok")), Qt::LeftButton);
    });
    app::OtvoriPomoc(nullptr, folder.path());
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    EXPECT_TRUE(browser.opened.isEmpty());
    EXPECT_TRUE(message.contains(QStringLiteral("Pomoć nije instalirana"))) << message.toStdString();
}

} // namespace

#include "help_test.moc"
