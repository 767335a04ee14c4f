// "Ispis računa od - do" of the main menu on a workstation with a POS
// printer: each invoice of the range again as a receipt, the cash drawer
// left shut.

#include "../reports/invoicefixture.h"

#include "menus/menudispatch.h"
#include "reports/limits/reportlimitsdialog.h"
#include "support/gui.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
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
        db().exec(QStringLiteral("INSERT INTO SKLADISTA (SIFRA, NAZIV, ADRESA) VALUES (1, 'Trgovina', 'Ilica 1')"));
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
        [&](const QString &name, int) -> QAction * {
            if (name != QLatin1String("Maloprodajni_racuni_od_do"))
                return nullptr;
            item = new QAction(name, &context);
            return item;
        },
        &context);
    ASSERT_TRUE(item);

    // The limits dialog is accepted as offered (5 to 7); every message is
    // kept and answered. The port holds the last receipt: when 6 is told
    // missing, it is 5's.
    QByteArray beforeSix;
    const QStringList told = test::messagesDuring(
        [item] { item->trigger(); },
        [&](const QMessageBox &) {
            beforeSix = port();
            return QString();
        },
        [](QWidget *dialog) {
            if (auto *limits = qobject_cast<reports::ReportLimitsDialog *>(dialog)) {
                EXPECT_EQ(limits->firstNumberEdit->text(), QStringLiteral("5"));
                EXPECT_EQ(limits->lastNumberEdit->text(), QStringLiteral("7"));
                QTest::mouseClick(limits->acceptButton, Qt::LeftButton);
            }
        });

    const QByteArray printed = port();
    EXPECT_TRUE(beforeSix.contains("br.:5 ")) << beforeSix.toStdString();
    EXPECT_TRUE(beforeSix.contains("250,00")) << beforeSix.toStdString();
    EXPECT_TRUE(printed.contains("br.:7 ")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("4184,62")) << printed.toStdString();
    for (const QByteArray &receipt : {beforeSix, printed})
        EXPECT_FALSE(receipt.contains(QByteArray::fromHex("1b7000")));
    // Invoice 6 is not there: its print says so, and the range went on.
    EXPECT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
}

} // namespace
