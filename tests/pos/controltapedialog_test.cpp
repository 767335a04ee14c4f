#include "core/numberformat.h"
#include "pos/controltape.h"
#include "pos/controltapedialog.h"
#include "pos/controltapeview.h"
#include "pos/posprinter.h"
#include "tillfixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace velto;

namespace {

const QString today = core::formatDate(QDate::currentDate());

// The till's control tape: F2, the day, the POS printer (a plain file as
// its port here) or the screen.
class ControlTapeDialogTest : public test::TillFixture
{
protected:
    void SetUp() override
    {
        TillFixture::SetUp();
        db().exec(QStringLiteral("UPDATE SKLADISTA SET ADRESA = 'Ilica 1' WHERE SIFRA = ?"), { skladiste });
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Šipak', ADRESA = 'Ilica 12', MJESTO = 'Zagreb'"));
        const int kruh = article(QStringLiteral("Kruh"), QStringLiteral("K-1"), QStringLiteral("3850002"));
        lot(kruh, 1, 10, 1.00);
        ProgramState &s = state();
        s.PosPrinter = false;
        s.PosPrinterPort = dir.filePath(QStringLiteral("lp0"));
        s.PosPrinterLineFeedNumber = 0;
        s.PosCodePage = 437;
        QFile::remove(posFile());
    }

    // One receipt of today, printed as an invoice (no POS printer yet).
    void sellOne()
    {
        till = openTill();
        ASSERT_TRUE(till);
        scan("3850002");
        EXPECT_TRUE(postedAndPaid([] { press(Qt::Key_F12); }).isEmpty());
    }

    pos::ControlTapeDialog *openDialog()
    {
        auto *dialog = new pos::ControlTapeDialog(db(), till);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
        test::activate(dialog);
        return dialog;
    }

    static QString posFile() { return pos::posFilePath(pos::posFolder()); }

    QByteArray port() const
    {
        QFile f(state().PosPrinterPort);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    pos::TillWindow *till = nullptr;
};

// The box starts as the company keeps its receipts: ticked while it sums
// them, so that the tape reads the detailed receipts the till writes then.
TEST_F(ControlTapeDialogTest, F2OpensTheDialogOnTodayWithTheBoxAsTheCompanySumsItsReceipts)
{
    till = openTill();
    ASSERT_TRUE(till);
    for (const bool sumiranje : { false, true }) {
        SCOPED_TRACE(sumiranje ? "summing" : "not summing");
        state().SumiranjeMaloprodajnihRacuna = sumiranje;
        QString name, date;
        bool ticked = !sumiranje;
        test::whenModalShown([&](QWidget *dialog) {
            name = dialog->objectName();
            date = test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->text();
            ticked = test::child<QCheckBox>(dialog, QStringLiteral("Check1"))->isChecked();
            dialog->close();
        });
        EXPECT_TRUE(messagesOf([] { press(Qt::Key_F2); }).isEmpty());
        EXPECT_EQ(name, QStringLiteral("Form32"));
        EXPECT_EQ(date, today);
        EXPECT_EQ(ticked, sumiranje);
    }
    // Closed by its close box, it builds nothing.
    EXPECT_FALSE(QFile::exists(posFile()));
}

TEST_F(ControlTapeDialogTest, TheDateFieldPutsTodayBackAndTheButtonsRefuseNoDate)
{
    pos::ControlTapeDialog *dialog = openDialog();
    EXPECT_EQ(QApplication::focusWidget(), dialog->dateEdit);
    type(QStringLiteral("32.13.2026"));
    EXPECT_EQ(messagesOf([] { press(Qt::Key_Tab); }),
        QStringList { QStringLiteral("Nije ispravno upisan datum. Biti će postavljen današnji datum.") });
    EXPECT_EQ(dialog->dateEdit->text(), today);

    // Enter goes on to "Ekran" and builds nothing.
    dialog->dateEdit->setFocus();
    EXPECT_TRUE(messagesOf([] { press(Qt::Key_Return); }).isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), dialog->screenButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(QFile::exists(posFile()));

    for (QPushButton *button : { dialog->printerButton, dialog->screenButton }) {
        SCOPED_TRACE(button->text().toStdString());
        dialog->dateEdit->setText(QStringLiteral("jučer"));
        EXPECT_EQ(messagesOf([&] { button->click(); }), QStringList { QStringLiteral("Datum nije ispravno upisan.") });
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), dialog->dateEdit);
    }
    EXPECT_FALSE(QFile::exists(posFile()));
    dialog->close();
}

TEST_F(ControlTapeDialogTest, ThePrinterTakesTheTapeOnlyOnAPosPrinter)
{
    sellOne();
    // The dialog deletes itself once closed: the message's event loop may
    // already have done so.
    QPointer<pos::ControlTapeDialog> dialog = openDialog();
    EXPECT_EQ(messagesOf([&] { dialog->printerButton->click(); }),
        QStringList { QStringLiteral("Kontrolna traka se može printati samo na POS printer. Postavite parametre POS "
                                     "printera u konfiguraciji programa.") });
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_FALSE(QFile::exists(posFile()));
    EXPECT_TRUE(port().isEmpty());

    state().PosPrinter = true;
    dialog = openDialog();
    EXPECT_TRUE(messagesOf([&] { dialog->printerButton->click(); }).isEmpty());
    const QByteArray printed = port();
    // The day's receipt in code page 437's 7-bit letters; pos.txt is gone
    // to the port.
    EXPECT_TRUE(printed.contains("\r\nIlica 12\r\nZagreb\r\n")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("\r\nRA^UN br.:1 Datum:")) << printed.toStdString();
    EXPECT_FALSE(QFile::exists(posFile()));

    // A day without receipts is told, and nothing goes to the printer.
    QFile::remove(state().PosPrinterPort);
    const QDate jucer = QDate::currentDate().addDays(-1);
    dialog = openDialog();
    dialog->dateEdit->setText(core::formatDate(jucer));
    EXPECT_EQ(messagesOf([&] { dialog->printerButton->click(); }), QStringList { pos::praznaKontrolnaTraka(jucer) });
    EXPECT_FALSE(QFile::exists(state().PosPrinterPort));
    EXPECT_FALSE(QFile::exists(posFile()));
}

// The screen shows the tape in the letters of the screen, whatever the POS
// printer's code page; a day without receipts (or a box that names the
// other tables) is told instead of an empty view.
TEST_F(ControlTapeDialogTest, TheScreenShowsTheTapeInItsOwnLettersAndTellsAnEmptyDay)
{
    sellOne();
    const struct
    {
        const char *name;
        QDate dan;
        bool summed;
        bool receipt; // the receipt is on the tape
    } cases[] = {
        { "today", QDate::currentDate(), false, true },
        { "a day without receipts", QDate::currentDate().addDays(-1), false, false },
        { "summed: the detailed receipts", QDate::currentDate(), true, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        pos::ControlTapeDialog *dialog = openDialog();
        dialog->dateEdit->setText(core::formatDate(c.dan));
        dialog->summedCheck->setChecked(c.summed);
        if (c.receipt) {
            QString name, shown;
            test::whenModalShown([&](QWidget *view) {
                name = view->objectName();
                shown = test::child<QTextEdit>(view, QStringLiteral("RichTextBox1"))->toPlainText();
                view->close();
            });
            EXPECT_TRUE(messagesOf([&] { dialog->screenButton->click(); }).isEmpty());
            EXPECT_EQ(name, QStringLiteral("Form68"));
            EXPECT_TRUE(shown.contains(QStringLiteral("RAČUN br.:1 Datum:") + today)) << shown.toStdString();
            EXPECT_TRUE(shown.contains(QStringLiteral("Šipak"))) << shown.toStdString();
        } else {
            // The message is the only window that opens.
            QString opened;
            const QStringList told = messagesOf([&] { dialog->screenButton->click(); },
                [&](QWidget *other) {
                    opened = other->objectName();
                    other->close();
                });
            EXPECT_EQ(told, QStringList { pos::praznaKontrolnaTraka(c.dan) });
            EXPECT_EQ(opened, QString());
        }
        EXPECT_FALSE(QFile::exists(posFile()));
    }
}

// While the company sums its receipts the till writes detailed ones, and
// the tape as the dialog opens finds them.
TEST_F(ControlTapeDialogTest, WhileTheCompanySumsItsReceiptsTheTapeFindsTheDaysReceipts)
{
    state().SumiranjeMaloprodajnihRacuna = true;
    sellOne();
    ASSERT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM RACUNI_DETALJNO")).toInt(), 1);
    state().PosPrinter = true;

    pos::ControlTapeDialog *dialog = openDialog();
    EXPECT_TRUE(messagesOf([&] { dialog->printerButton->click(); }).isEmpty());
    EXPECT_TRUE(port().contains("\r\nRA^UN br.:1 Datum:")) << port().toStdString();

    dialog = openDialog();
    QString shown;
    test::whenModalShown([&](QWidget *view) {
        shown = test::child<QTextEdit>(view, QStringLiteral("RichTextBox1"))->toPlainText();
        view->close();
    });
    EXPECT_TRUE(messagesOf([&] { dialog->screenButton->click(); }).isEmpty());
    EXPECT_TRUE(shown.contains(QStringLiteral("RAČUN br.:1 Datum:") + today)) << shown.toStdString();
}

} // namespace
