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

    static QByteArray port()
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

    // The limits dialog is accepted as offered (5 to 7), or with another
    // range; every message is kept and answered. The port holds the last
    // receipt printed, and 6, which is missing, is told once at the end.
    const auto printRange = [item](const char *od, const char *doBroja, QByteArray &atMessage) {
        return test::messagesDuring(
            [item] { item->trigger(); },
            [&](const QMessageBox &) {
                atMessage = port();
                return QString();
            },
            [od, doBroja](QWidget *dialog) {
                if (auto *limits = qobject_cast<reports::ReportLimitsDialog *>(dialog)) {
                    EXPECT_EQ(limits->firstNumberEdit->text(), QStringLiteral("5"));
                    EXPECT_EQ(limits->lastNumberEdit->text(), QStringLiteral("7"));
                    limits->firstNumberEdit->setText(QLatin1String(od));
                    limits->lastNumberEdit->setText(QLatin1String(doBroja));
                    QTest::mouseClick(limits->acceptButton, Qt::LeftButton);
                }
            });
    };
    QByteArray fifth;
    const QStringList toldOfFive = printRange("5", "6", fifth);
    QByteArray seventh;
    const QStringList toldOfAll = printRange("5", "7", seventh);

    EXPECT_TRUE(fifth.contains("br.:5 ")) << fifth.toStdString();
    EXPECT_TRUE(fifth.contains("250,00")) << fifth.toStdString();
    EXPECT_TRUE(seventh.contains("br.:7 ")) << seventh.toStdString();
    EXPECT_TRUE(seventh.contains("4184,62")) << seventh.toStdString();
    for (const QByteArray &receipt : {fifth, seventh})
        EXPECT_FALSE(receipt.contains(QByteArray::fromHex("1b7000")));
    // Invoice 6 is not there: the range went on and said so once.
    for (const QStringList &told : {toldOfFive, toldOfAll})
        EXPECT_EQ(told, QStringList{"Račun br. 6 ne postoji i nije ispisan."}) << told.join(u'\n').toStdString();
}

} // namespace
