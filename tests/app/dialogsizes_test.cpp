// Windows and dialogs take their designed share of the screen or of the
// main window's client area, on a small screen and on a large one.
#include "admin/companydatadialog.h"
#include "app/logindialog.h"
#include "app/warehousechoicedialog.h"
#include "db/database.h"
#include "db/values.h"
#include "purchasing/headercostsdialog.h"
#include "purchasing/receivingnotewindow.h"
#include "state/childwindows.h"
#include "support/documentwindows.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

using namespace velto;

namespace {

const char secondScreen[] = "VELTO_SECOND_SCREEN";

struct Share
{
    double width, height;
};

// The size a share of the whole gives, to the pixel the rounding allows,
// but never less than the window's fields need on a small screen.
void expectShare(const QWidget &window, const QSize &whole, Share share)
{
    const QSize least = window.minimumSize();
    EXPECT_NEAR(window.width(), qMax<double>(share.width * whole.width(), least.width()), 1)
        << window.objectName().toStdString();
    EXPECT_NEAR(window.height(), qMax<double>(share.height * whole.height(), least.height()), 1)
        << window.objectName().toStdString();
}

TEST(DialogSizes, TakeTheirShares)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    if (qEnvironmentVariableIsSet(secondScreen))
        ASSERT_EQ(screen, QSize(1600, 1000)) << "the second screen was not set up";
    test::TempCompany company;
    test::logOn(company.path());
    // The header costs look up today's rate of the home currency when they
    // open; without one they would ask for it.
    company.db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, ?, 1)"),
                      {db::isoDate(QDate::currentDate())});

    expectShare(app::LoginDialog(), screen, {0.4, 0.3});
    expectShare(app::WarehouseChoiceDialog(), screen, {0.6, 0.4});

    // The main window's client area, a part of the screen.
    QMdiArea area;
    area.resize(screen * 0.9);
    area.show();
    setChildArea(&area);
    const QSize client = clientArea()->size();
    {
        purchasing::ReceivingNoteWindow note;
        expectShare(purchasing::HeaderCostsDialog(note), client, {0.6, 0.9});
    }
    admin::CompanyDataDialog companyData;
    expectShare(companyData, client, {0.8, 1});
    // An IBAN is read whole once the fields are laid out.
    companyData.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&companyData));
    auto *account = companyData.findChild<QLineEdit *>(QStringLiteral("Text8"));
    ASSERT_NE(account, nullptr);
    EXPECT_GT(account->width(), account->fontMetrics().horizontalAdvance(QStringLiteral("HR1723600001101234565")));
    setChildArea(nullptr);
}

TEST(DialogSizes, TakeTheirSharesOfALargerScreen)
{
    if (qEnvironmentVariableIsSet(secondScreen))
        GTEST_SKIP() << "this is the run on the larger screen";
    QTemporaryDir folder;
    QFile config(folder.filePath(QStringLiteral("screen.json")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 1600, "height": 1000,
                    "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config.fileName());
    environment.insert(QString::fromLatin1(secondScreen), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=DialogSizes.TakeTheirShares")});
    ASSERT_TRUE(run.waitForFinished(120000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAll().toStdString();
}

} // namespace
