#include "pos/customerdisplay.h"
#include "pos/posletters.h"
#include "pos/posprinter.h"
#include "reports/limits/reportlimitsdialog.h"
#include "tillfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace velto;

namespace {

// The till prints each posted receipt on the POS printer when " Ispis" is
// ticked; the port is a plain file here.
class TillPrint : public test::TillFixture
{
protected:
    void SetUp() override
    {
        TillFixture::SetUp();
        db().exec(QStringLiteral("UPDATE SKLADISTA SET ADRESA = 'Ilica 1' WHERE SIFRA = ?"), { skladiste });
        const int kruh = article(QStringLiteral("Kruh"), QStringLiteral("K-1"), QStringLiteral("3850002"));
        lot(kruh, 1, 10, 1.00);
        ProgramState &s = state();
        s.PosPrinter = true;
        s.PosPrinterPort = dir.filePath(QStringLiteral("lp0"));
        s.PosPrinterInitHexCode = QStringLiteral("1B 40");
        s.PosPrinterPaperCut = true;
        s.PosPrinterPaperCutHexCode = QStringLiteral("1D 56 0");
        s.PosPrinterCashDrawer = true;
        s.PosPrinterCashDrawerHexCode = QStringLiteral("1B 70 00");
        s.PosPrinterLineFeedNumber = 3;
        s.PosCodePage = 437;
    }

    QStringList sell()
    {
        scan("3850002");
        return postedAndPaid([] { press(Qt::Key_F12); });
    }

    QByteArray port() const
    {
        QFile f(state().PosPrinterPort);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    int receipts() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI")).toInt(); }

    QTemporaryDir dir;
};

TEST_F(TillPrint, APostedReceiptOpensTheDrawerAndPrintsInTheCodePage)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    EXPECT_TRUE(sell().isEmpty());

    const QByteArray printed = port();
    const QByteArray drawer = QByteArray::fromHex("1b7000") + "\r\n";
    const QByteArray init = QByteArray::fromHex("1b40") + "\r\n";
    const QByteArray cut = QByteArray::fromHex("1d5600") + "\r\n";
    EXPECT_TRUE(printed.startsWith(drawer + init)) << printed.left(10).toHex().toStdString();
    EXPECT_TRUE(printed.endsWith(QByteArray("\r\n\r\n\r\n") + cut));
    // Č in code page 437's 7-bit letters.
    EXPECT_TRUE(printed.contains("\r\nRA^UN br.:1 Datum:")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("\r\nProdava~:admin\r\n"));
    EXPECT_FALSE(QFile::exists(QDir(pos::posFolder()).filePath(pos::posFileName)));

    // Without " Ispis" nothing is printed and the drawer stays shut.
    QFile::remove(state().PosPrinterPort);
    till->printCheck->setChecked(false);
    EXPECT_TRUE(sell().isEmpty());
    EXPECT_EQ(receipts(), 2);
    EXPECT_FALSE(QFile::exists(state().PosPrinterPort));
}

// F3 reprints a range of the year's receipts: the range asked first, the
// receipts then on the POS printer with the drawer left shut; cancelled,
// nothing is printed.
TEST_F(TillPrint, F3ReprintsARangeOfReceipts)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    EXPECT_TRUE(sell().isEmpty());
    EXPECT_TRUE(sell().isEmpty());
    for (const bool accepted : { false, true }) {
        SCOPED_TRACE(accepted);
        QFile::remove(state().PosPrinterPort);
        QString shown, range;
        const QStringList told = messagesOf([] { press(Qt::Key_F3); }, [&](QWidget *dialog) {
            shown = dialog->objectName();
            auto *limits = qobject_cast<reports::ReportLimitsDialog *>(dialog);
            ASSERT_TRUE(limits);
            range = limits->firstNumberEdit->text() + QLatin1Char('-') + limits->lastNumberEdit->text();
            QTest::mouseClick(accepted ? limits->acceptButton : limits->cancelButton, Qt::LeftButton);
        });
        EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
        EXPECT_EQ(shown, QStringLiteral("Form38"));
        EXPECT_EQ(range, QStringLiteral("1-2"));
        // Each receipt replaces the port's file: the last one stays.
        const QByteArray printed = port();
        EXPECT_EQ(printed.contains("\r\nRA^UN br.:2 Datum:"), accepted) << printed.toStdString();
        EXPECT_FALSE(printed.contains(QByteArray::fromHex("1b7000")));
    }
    EXPECT_EQ(receipts(), 2);
}

// The receipt is posted and paid before it is printed: a printer that
// fails is told, and the till goes on to the next receipt.
TEST_F(TillPrint, AFailedPrintIsToldAndThePostingStands)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);

    state().PosPrinterPort = dir.filePath(QStringLiteral("no/such/lp0"));
    state().PosPrinterCashDrawer = false;
    QStringList told = sell();
    ASSERT_EQ(told.size(), 2) << told.join(u'|').toStdString();
    EXPECT_EQ(told.last(), pos::posPrintFailedMessage);
    EXPECT_EQ(receipts(), 1);
    EXPECT_EQ(till->numberEdit->text(), QStringLiteral("2"));
    // pos.txt stays for a second try.
    EXPECT_TRUE(QFile::exists(QDir(pos::posFolder()).filePath(pos::posFileName)));

    // A wrong drawer code stops the print before the receipt's text.
    state().PosPrinterPort = dir.filePath(QStringLiteral("lp0"));
    state().PosPrinterCashDrawer = true;
    state().PosPrinterCashDrawerHexCode = QStringLiteral("1B 7G");
    told = sell();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.first().contains(QStringLiteral("7G"))) << told.first().toStdString();
    EXPECT_FALSE(QFile::exists(state().PosPrinterPort));
    EXPECT_EQ(receipts(), 2);
    EXPECT_EQ(till->numberEdit->text(), QStringLiteral("3"));
}

// Without the POS printer the receipt goes to the printer as an invoice
// report; a summed receipt, not an invoice yet, is not printed.
TEST_F(TillPrint, WithoutThePosPrinterTheReceiptIsPrintedAsAnInvoice)
{
    state().PosPrinter = false;
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);

    const QStringList told = sell();
    EXPECT_TRUE(told.isEmpty()) << told.join(u'|').toStdString();
    EXPECT_EQ(invoicesPrinted.size(), 1);
    EXPECT_FALSE(QFile::exists(state().PosPrinterPort));

    state().SumiranjeMaloprodajnihRacuna = true;
    EXPECT_TRUE(sell().isEmpty());
    EXPECT_EQ(invoicesPrinted.size(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI_DETALJNO")).toInt(), 1);
}

// A display not in use is never touched; one that cannot be reached is
// told once and the caller goes on.
TEST_F(TillPrint, TheCustomerDisplayIsLeftAloneWhenOffAndToldWhenUnreachable)
{
    state().CustomerDisplayPort = dir.filePath(QStringLiteral("no-such-tty"));
    state().CustomerDisplay = false;
    EXPECT_TRUE(
        messagesOf([] { pos::IspisNaDisplejKupca(nullptr, QStringLiteral("Za platiti:"), QString()); }).isEmpty());
    state().CustomerDisplay = true;
    const QStringList told
        = messagesOf([] { pos::IspisNaDisplejKupca(nullptr, QStringLiteral("Za platiti:"), QString()); });
    ASSERT_EQ(told.size(), 1);
    // The port, and where to set another or switch the display off.
    for (const QString &part : {state().CustomerDisplayPort, QStringLiteral("\"Customer Display Port\""),
                                QStringLiteral("\"Customer Display\""), QStringLiteral("Postavke → Konfiguracija")})
        EXPECT_TRUE(told.first().contains(part)) << told.first().toStdString();
}

} // namespace
