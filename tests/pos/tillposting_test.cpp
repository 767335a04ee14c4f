#include "core/numberformat.h"
#include "db/transaction.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "pos/articlesearchlist.h"
#include "pos/tillreceipt.h"
#include "sales/conditionbookchoice.h"
#include "sales/posting/salesposting.h"
#include "sales/windowdocument.h"
#include "tillfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>
#include <QTimer>

using namespace velto;

namespace {

// F12 at the till: the receipt is posted and the till starts the next one;
// a refused posting leaves the till as it was.
class TillPosting : public test::TillFixture
{
protected:
    void SetUp() override
    {
        TillFixture::SetUp();
        kruh = article(QStringLiteral("Kruh"), QStringLiteral("K-1"), QStringLiteral("3850002"));
        lot(kruh, 1, 10, 1.00);
    }

    int count(const char *table)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
    }

    // A wholesale invoice of the till's book, of one service line, posted
    // from the sales window under the number the window proposes; returns
    // the number posted. The lots of these tests came on no receiving note,
    // so without the stock check.
    int invoice()
    {
        const int code = instanceCode + 1;
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_PRIVREMENO (SKLADISTE, IRA, GODINA, BROJ_RACUNA, "
                                 "TIP_STAVKE, SIFRA, BROJ_PRIMKE, KOLICINA, CIJENA_, VRIJEDNOST_, RBR_STAVKE, "
                                 "Multiuser_sifra) VALUES (?, ?, ?, 1, 'USL', 1, 0, 1, 10, 10, 1, ?)"),
            { skladiste, pos::tillBook, godina(), code });
        sales::ProdajniDokument d;
        d.skladiste = skladiste;
        d.godina = godina();
        d.ira = pos::tillBook;
        d.upisaniBroj = QString::number(sales::noviBrojRacunaPoUvjetu(db(), skladiste, godina(), pos::tillBook, 2));
        d.datum = QDate::currentDate();
        d.kupac = 1;
        d.uvjetProdaje = 2;
        d.multiuserRacun = code;
        const sales::ProknjizeniDokument posted = sales::KnjiziProdajniDokument(
            db(), d, {}, { QStringLiteral("admin"), QStringLiteral("FIFO"), 0, false, skladiste });
        // As the window leaves its lines after a posting.
        db().exec(QStringLiteral("DELETE FROM STAVKE_RACUNA_PRIVREMENO WHERE Multiuser_sifra = ?"), { code });
        EXPECT_FALSE(posted.promijenjenBroj);
        return posted.broj;
    }

    int termsOf(int broj)
    {
        return db()
            .scalar(QStringLiteral("SELECT \"UVJET PRODAJE\" FROM RACUNI WHERE IRA = ? AND \"BROJ RACUNA\" = ?"),
                { pos::tillBook, broj })
            .toInt();
    }

    int kruh = 0;
};

TEST_F(TillPosting, F12PostsTheReceiptAndStartsTheNext)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    const auto *lines = test::child<QSqlQueryModel>(till, QStringLiteral("Data2"));

    // An empty till posts nothing and says nothing.
    EXPECT_TRUE(messagesOf([] { press(Qt::Key_F12); }).isEmpty());
    EXPECT_EQ(count("RACUNI"), 0);

    scan("3850002");
    scan("3850002");
    EXPECT_EQ(lines->rowCount(), 1);
    EXPECT_FALSE(till->termsCombo->isEnabled());
    EXPECT_EQ(till->numberEdit->text(), QStringLiteral("1"));

    EXPECT_TRUE(postedAndPaid([] { press(Qt::Key_F12); }).isEmpty());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI WHERE \"BROJ RACUNA\" = 1 AND KORISNIK = 'admin'"))
                  .toInt(),
        1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT SUM(KOLICINA) FROM STAVKE_RACUNA")).toDouble(), 2);
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT KOLICINA FROM NABAVE WHERE SIFRA_ARTIKLA = ?"), { kruh })
                         .toDouble(),
        8);
    // Paid in cash, the whole amount.
    EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT SUM(Iznos) FROM NAPLATA WHERE \"Broj računa\" = 1")).toDouble(),
        db().scalar(QStringLiteral("SELECT SUM(UKUPNO_) FROM STAVKE_RACUNA WHERE BROJ_RACUNA = 1")).toDouble());
    // Ready for the next receipt.
    EXPECT_EQ(lines->rowCount(), 0);
    EXPECT_EQ(till->numberEdit->text(), QStringLiteral("2"));
    EXPECT_TRUE(till->termsCombo->isEnabled());
    EXPECT_EQ(till->termsCombo->boundValue().toInt(), 1);
    EXPECT_EQ(till->customerCombo->boundValue().toInt(), till->SifraPartnera());
    EXPECT_EQ(till->UvjetProdaje(), 1);
    EXPECT_EQ(till->amountLabel->text(), core::formatCurrency(0));

    // The button posts too, by Enter as by a click.
    scan("3850002");
    till->postButton->setFocus();
    EXPECT_TRUE(postedAndPaid([] { press(Qt::Key_Return); }).isEmpty());
    EXPECT_EQ(count("RACUNI"), 2);
    scan("3850002");
    EXPECT_TRUE(postedAndPaid([&] { till->postButton->click(); }).isEmpty());
    EXPECT_EQ(count("RACUNI"), 3);
    EXPECT_EQ(count("NAPLATA"), 3);
    EXPECT_EQ(till->numberEdit->text(), QStringLiteral("4"));
}

// The sales window's invoices share the till's book: whoever took the
// numbers, the till proposes the next free one of its receipts and F12
// posts, and the next invoice passes over the till's receipts.
TEST_F(TillPosting, TillAndInvoicesOfOneBookTakeFreeNumbers)
{
    // Invoices first: the till's series has no receipt yet.
    EXPECT_EQ(invoice(), 1);
    EXPECT_EQ(invoice(), 2);
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    EXPECT_EQ(till->numberEdit->text(), QStringLiteral("3"));
    scan("3850002");
    EXPECT_TRUE(postedAndPaid([] { press(Qt::Key_F12); }).isEmpty());
    EXPECT_EQ(termsOf(3), 1);
    EXPECT_EQ(till->numberEdit->text(), QStringLiteral("4"));

    // Then receipts: the next invoice passes over them, and takes the
    // number the till shows; F12 posts the receipt under the next free one.
    EXPECT_EQ(invoice(), 4);
    scan("3850002");
    EXPECT_TRUE(postedAndPaid([] { press(Qt::Key_F12); }).isEmpty());
    EXPECT_EQ(termsOf(4), 2);
    EXPECT_EQ(termsOf(5), 1);
    EXPECT_EQ(invoice(), 6);
    till->close();

    // The till opened again proposes a free number and posts under it.
    till = openTill();
    ASSERT_TRUE(till);
    EXPECT_EQ(till->numberEdit->text(), QStringLiteral("7"));
    scan("3850002");
    EXPECT_TRUE(postedAndPaid([] { press(Qt::Key_F12); }).isEmpty());
    EXPECT_EQ(termsOf(7), 1);
    EXPECT_EQ(count("RACUNI"), 7);
}

TEST_F(TillPosting, ARefusedPostingTellsItsCauseAndKeepsTheReceipt)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    const auto *lines = test::child<QSqlQueryModel>(till, QStringLiteral("Data2"));
    scan("3850002");
    const QString amount = till->amountLabel->text();
    // Another till sold the last loaves meanwhile.
    db().exec(QStringLiteral("UPDATE NABAVE SET KOLICINA = 0 WHERE SIFRA_ARTIKLA = ?"), { kruh });

    // Pressed from the line grid, as a cashier who just looked at the lines.
    till->lineGrid->setFocus(Qt::MouseFocusReason);
    const QStringList told = messagesOf([] { press(Qt::Key_F12); });
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[0].contains(QStringLiteral("Nedovoljna količina artikla Kruh"))) << told[0].toStdString();
    EXPECT_EQ(told[1], db::failedTransactionMessage);
    EXPECT_EQ(count("RACUNI"), 0);
    EXPECT_EQ(count("TRGOVACKA_KNJIGA_VELEPRODAJE"), 0);
    EXPECT_EQ(lines->rowCount(), 1);
    EXPECT_EQ(till->numberEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(till->amountLabel->text(), amount);
    // The cashier scans on after the messages.
    EXPECT_EQ(test::focused(), till->barcodeEdit);
}

// Wherever F12 was pressed, the next receipt starts clean with the focus
// where the next customer's first scan goes: the barcode field, or the
// search list in the search mode, which hides the barcode field.
TEST_F(TillPosting, TheNextReceiptStartsCleanWithTheFocusWhereTheScanGoes)
{
    const struct
    {
        const char *name;
        Qt::Key mode;
        bool barcodeField;
    } cases[] = {
        { "barcode only", Qt::Key_F5, true },
        { "barcode and quantity", Qt::Key_F4, true },
        { "search", Qt::Key_F6, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        pos::TillWindow *till = openTill();
        ASSERT_TRUE(till);
        const auto *lines = test::child<QSqlQueryModel>(till, QStringLiteral("Data2"));
        QLineEdit *scanField = c.barcodeField ? till->barcodeEdit : till->searchList->textLine();
        // A line with a discount, from the search list.
        EXPECT_TRUE(messagesOf([&] {
            press(Qt::Key_F6);
            type(QStringLiteral("Kru"));
            press(Qt::Key_Return);
            till->discountCheck->setChecked(true);
            type(QStringLiteral("2"));
            press(Qt::Key_Return);
            type(QStringLiteral("10"));
            press(Qt::Key_Return);
            press(c.mode);
        }).isEmpty());
        ASSERT_EQ(lines->rowCount(), 1);
        EXPECT_EQ(till->articleNameLabel->text(), QStringLiteral("Kruh"));

        till->lineGrid->setFocus(Qt::MouseFocusReason);
        EXPECT_TRUE(postedAndPaid([] { press(Qt::Key_F12); }).isEmpty());
        EXPECT_EQ(lines->rowCount(), 0);
        EXPECT_EQ(test::focused(), scanField);
        EXPECT_TRUE(scanField->text().isEmpty());
        EXPECT_TRUE(till->articleNameLabel->text().isEmpty());
        EXPECT_TRUE(till->priceLabel->text().isEmpty());
        EXPECT_TRUE(till->searchList->boundValue().isNull());
        EXPECT_FALSE(till->discountCheck->isChecked());
        EXPECT_FALSE(till->discountEdit->isEnabled());
        EXPECT_EQ(till->discountEdit->text(), QStringLiteral("0,00"));
        EXPECT_EQ(till->quantityEdit->text(), QStringLiteral("0,00"));

        // The next customer's first scan is a line.
        EXPECT_TRUE(messagesOf([&] {
            if (!c.barcodeField)
                QTest::sendKeyEvent(QTest::Click, test::focused(), Qt::Key_unknown, QString(QChar(2)), Qt::NoModifier);
            type(QStringLiteral("3850002"));
            press(Qt::Key_Return);
            if (c.mode != Qt::Key_F5) {
                type(QStringLiteral("1"));
                press(Qt::Key_Return);
            }
        }).isEmpty());
        EXPECT_EQ(lines->rowCount(), 1);
        till->close();
    }
}

// The focused scan field is framed apart from the others.
TEST_F(TillPosting, TheFocusedScanFieldShowsItsFocusFrame)
{
    pos::TillWindow *till = openTill();
    ASSERT_TRUE(till);
    press(Qt::Key_F5);
    ASSERT_EQ(test::focused(), till->barcodeEdit);
    const QImage focusedLook = till->barcodeEdit->grab().toImage();
    till->postButton->setFocus(Qt::TabFocusReason);
    QTest::qWait(20);
    const QImage unfocusedLook = till->barcodeEdit->grab().toImage();
    EXPECT_NE(focusedLook.pixel(0, 0), unfocusedLook.pixel(0, 0));
    EXPECT_NE(focusedLook.pixel(1, focusedLook.height() / 2), unfocusedLook.pixel(1, unfocusedLook.height() / 2));
}

} // namespace
