// "Ispis računa od - do" of the main menu on a workstation with a POS
// printer: each invoice of the range again as a receipt, the cash drawer
// left shut.

#include "../reports/invoicefixture.h"

#include "menus/menudispatch.h"
#include "reports/reportlimitsdialog.h"
#include "support/gui.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

class RetailInvoiceRangePrint : public test::InvoiceFixture
{
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        ProgramState &s = state();
        s.SifraSkladista = 1;
        s.Korisnik = QStringLiteral("admin");
        s.PosPrinter = true;
        s.PosPrinterPort = folder.filePath(QStringLiteral("lp0"));
        s.PosPrinterLineFeedNumber = 1;
        s.PosPrinterCashDrawer = true;
        s.PosPrinterCashDrawerHexCode = QStringLiteral("1B 70 00");
        s.PosCodePage = 1250;
        invoice(1, 5, 1);
        line(1, 5, 1, jakna, 2, 100, 0, 25);
        invoice(1, 7, 1);
        line(1, 7, 1, knjiga, 3, 1234.4, 0, 13);
    }

    QByteArray port() const
    {
        QFile f(state().PosPrinterPort);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(RetailInvoiceRangePrint, ReprintsEachReceiptOfTheRangeWithoutOpeningTheDrawer)
{
    QObject context;
    QAction *item = nullptr;
    menus::poveziIzbornik(
        [&](const QString &name) -> QAction * {
            if (name != QLatin1String("Maloprodajni_racuni_od_do"))
                return nullptr;
            item = new QAction(name, &context);
            return item;
        },
        &context);
    ASSERT_TRUE(item);

    QString missing;
    test::whenModalShown([&](QWidget *dialog) {
        auto *limits = qobject_cast<reports::ReportLimitsDialog *>(dialog);
        ASSERT_TRUE(limits);
        test::answerMessage(QStringLiteral("U redu"), &missing);
        QTest::mouseClick(limits->acceptButton, Qt::LeftButton);
    });
    item->trigger();

    const QByteArray printed = port();
    const qsizetype five = printed.indexOf("br.:5 ");
    const qsizetype seven = printed.indexOf("br.:7 ");
    EXPECT_GE(five, 0) << printed.toStdString();
    EXPECT_GT(seven, five) << printed.toStdString();
    EXPECT_FALSE(printed.contains("br.:6 "));
    EXPECT_TRUE(printed.contains("250,00")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("4.184,62")) << printed.toStdString();
    EXPECT_FALSE(printed.contains(QByteArray::fromHex("1b7000")));
    // Invoice 6 is not there: its print says so, and the range went on.
    EXPECT_FALSE(missing.isEmpty());
}

} // namespace
