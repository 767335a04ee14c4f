// Windows and dialogs take their designed share of the screen or of the
// main window's client area, on a small screen and on a large one.
#include "admin/companydatadialog.h"
#include "app/logindialog.h"
#include "app/warehousechoicedialog.h"
#include "db/database.h"
#include "db/values.h"
#include "masterdata/currencychoicedialog.h"
#include "purchasing/headercostsdialog.h"
#include "purchasing/pricecalculationdialog.h"
#include "purchasing/receivingnotewindow.h"
#include "reports/limits/invoicebooklimitsdialog.h"
#include "reports/limits/numberrangedialog.h"
#include "reports/limits/reportlimitsdialog.h"
#include "reports/limits/reportperioddialog.h"
#include "reports/prints/packagingdebtwindow.h"
#include "reports/prints/stockstatedialog.h"
#include "sales/deliverynotes/deliverynoteinvoicingdialog.h"
#include "sales/posting/salesheaderdialog.h"
#include "state/childwindows.h"
#include "stock/articles/articlecarddialog.h"
#include "support/documentwindows.h"
#include "support/otherscreen.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>

using namespace velto;

namespace {

const QSize largerScreen(1600, 1000);

struct Share
{
    double width, height;
};

// The size a share of the whole gives, to the pixel the rounding allows,
// once the window is shown: never less than its fields need on a small
// screen, nor more than the screen has room for (its fields then scroll).
void expectShare(QWidget &window, const QSize &whole, Share share)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size() - (frame.size() - window.size());
    const QSize least = window.minimumSize();
    EXPECT_NEAR(window.width(), qMin<double>(qMax<double>(share.width * whole.width(), least.width()), room.width()),
                1)
        << window.objectName().toStdString();
    EXPECT_NEAR(window.height(),
                qMin<double>(qMax<double>(share.height * whole.height(), least.height()), room.height()), 1)
        << window.objectName().toStdString();
}

void expectShare(QWidget &&window, const QSize &whole, Share share)
{
    expectShare(window, whole, share);
}

TEST(DialogSizes, TakeTheirShares)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    if (test::screenOfTheRun().isValid()) {
        ASSERT_EQ(screen, test::screenOfTheRun()) << "the other screen was not set up";
    }
    test::TempCompany company;
    test::logOn(company.path());
    // The header costs look up today's rate of the home currency when they
    // open; without one they would ask for it.
    company.db().exec(QStringLiteral("INSERT INTO VALUTE_TECAJ (SIFRA, DATUM, TECAJ) VALUES (1, ?, 1)"),
                      {db::isoDate(QDate::currentDate())});

    expectShare(app::LoginDialog(), screen, {0.4, 0.3});
    expectShare(app::WarehouseChoiceDialog(), screen, {0.6, 0.4});
    expectShare(sales::SalesHeaderDialog(company.db(), {}, false), screen, {0.9, 0.8});
    {
        const int article = int(company.db().insert(
            QStringLiteral("INSERT INTO ARTIKLI (NAZIV, GRUPA_A, GRUPA_P) VALUES ('Kruh', 1, ?)"), {test::pdv}));
        purchasing::ReceivingNoteWindow note;
        // What the calculation tells of a note not begun is answered.
        const test::MessageLog told;
        expectShare(purchasing::PriceCalculationDialog(purchasing::PriceCalculationDialog::Mode::Upis, company.db(),
                                                       note, {article, QStringLiteral("Kruh"), QStringLiteral("1"),
                                                              QStringLiteral("kom"), {}}),
                    screen, {0.8, 0.9});
    }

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
    expectShare(reports::ReportPeriodDialog(), client, {0.6, 0.5});
    expectShare(reports::ReportLimitsDialog(), client, {0.5, 0.3});
    expectShare(reports::NumberRangeDialog(), client, {0.5, 0.3});
    expectShare(reports::InvoiceBookLimitsDialog(reports::InvoiceBook::Outgoing), client, {0.5, 0.5});
    expectShare(reports::StockStateDialog(reports::StockStateDialog::Mode::Stanje, {}), client, {0.6, 0.5});
    expectShare(sales::DeliveryNoteInvoicingDialog(company.db(), nullptr), client, {0.6, 0.5});
    expectShare(stock::ArticleCardDialog(), client, {0.8, 0.5});
    masterdata::ValutaITecaj currency;
    expectShare(masterdata::CurrencyChoiceDialog(QDate::currentDate(), currency), client, {0.5, 0.7});
    // A child window at its share of the area, at its place there.
    reports::PackagingDebtWindow::open();
    QMdiSubWindow *debt = area.activeSubWindow();
    ASSERT_NE(debt, nullptr);
    EXPECT_EQ(debt->widget()->objectName(), QStringLiteral("Form39"));
    expectShare(*debt, client, {0.6, 0.5});
    EXPECT_NEAR(debt->x(), 0.2 * client.width(), 1);
    EXPECT_NEAR(debt->y(), 0.25 * client.height(), 1);
    delete debt;
    admin::CompanyDataDialog companyData;
    expectShare(companyData, client, {0.8, 1});
    // An IBAN is read whole once the fields are laid out.
    auto *account = companyData.findChild<QLineEdit *>(QStringLiteral("Text8"));
    ASSERT_NE(account, nullptr);
    EXPECT_GT(account->width(), account->fontMetrics().horizontalAdvance(QStringLiteral("HR1723600001101234565")));
    setChildArea(nullptr);
}

TEST(DialogSizes, TakeTheirSharesOfALargerScreen)
{
    if (test::screenOfTheRun().isValid())
        GTEST_SKIP() << "this is the run on the larger screen";
    const test::ScreenRun run = test::runOnScreen(largerScreen, QStringLiteral("DialogSizes.TakeTheirShares"));
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
}

} // namespace
