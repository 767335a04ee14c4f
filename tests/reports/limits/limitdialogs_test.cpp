// The report-limit dialogs: what each opens with, the one check of
// "Prihvati", the limits handed back, the cancel of every way out, and the
// renumbering of a book of outgoing invoices before its report.

#include "kit/boundcombo.h"
#include "reports/limits/invoicebooklimitsdialog.h"
#include "reports/limits/numberrangedialog.h"
#include "reports/limits/reportlimitsdialog.h"
#include "reports/limits/reportperioddialog.h"
#include "reports/prints/stockstatedialog.h"
#include "reports/salesprintfixture.h"
#include "support/gui.h"
#include "support/refusedwrites.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Tests compare the end of the shown message with this text, so anything put before it does not
// matter.
const QString refused = QStringLiteral("Ograničenja nisu ispravno upisana.");

// Warehouse 1 in 2012: invoices 4 and 9 (wholesale) and 2 (retail) of book
// 1, invoice 30 of book 2, another warehouse's and another year's invoices;
// the book of incoming goods with entries 3 and 8 of 2012 and 50 of 2011.
class LimitDialogs : public test::SalesPrintFixture
{
protected:
    void SetUp() override
    {
        SalesPrintFixture::SetUp();
        state().SifraSkladista = 1;
        // Invoice 4 is issued on 10 March and cancelled on the 15th, between the dates of invoices
        // 9 and 2, so a renumbering by date has to place the cancellation among the other
        // invoices.
        invoice(1, 1, 4, 0, "2012-03-10", "2012-03-15");
        invoice(1, 1, 9, 0, "2012-03-10");
        invoice(1, 1, 2, 1, "2012-03-20");
        invoice(1, 2, 30, 1, "2012-03-01");
        invoice(2, 1, 1, 0, "2012-03-01");
        // Written out in full because invoice() is fixed to 2012. Its number 99 would show up as
        // the last number if the year were not filtered.
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"UVJET PRODAJE\")"
                                 " VALUES (1, 1, 2011, 99, '2011-05-05', 0)"));
        // Entry 50 of 2011 and entry 1 of book 2 lie outside the range 3 to 8, so a missed filter
        // on year or book would change a preset.
        db().exec(QStringLiteral("INSERT INTO KNJIGE_ULAZNIH_RACUNA (URA, GODINA, \"Redni broj\") VALUES"
                                 " (1, 2012, 3), (1, 2012, 8), (1, 2011, 50), (2, 2012, 1)"));
    }

    // With a cancellation date the row gets STORNO -1 and that date; without one it gets 0 and a
    // null date.
    void invoice(int skladiste, int ira, int broj, int uvjet, const char *datum, const char *storno = nullptr)
    {
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"UVJET PRODAJE\","
                                 " STORNO, DATUM_STORNA) VALUES (?, ?, 2012, ?, ?, ?, ?, ?)"),
                  {skladiste, ira, broj, QString::fromLatin1(datum), uvjet, storno ? -1 : 0,
                   storno ? QVariant(QString::fromLatin1(storno)) : QVariant()});
    }

    // The book order numbers of warehouse 1, 2012, book and invoice:
    // "own/cancellation".
    std::string bookOrder(int ira)
    {
        // Sorting by invoice number, not by the order numbers under test, keeps the text
        // comparable before and after a renumbering.
        QSqlQuery q = db().select(QStringLiteral("SELECT \"BROJ RACUNA\", RBR_IRA, RBR_IRA_STORNO FROM RACUNI"
                                                 " WHERE SKLADISTE = 1 AND GODINA = 2012 AND IRA = ?"
                                                 " ORDER BY \"BROJ RACUNA\""),
                                  {ira});
        QStringList order;
        while (q.next())
            order << QStringLiteral("%1:%2/%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
        // For example "2:4/0 4:1/3": invoice 2 is fourth and not cancelled, invoice 4 is first and
        // its cancellation third.
        return order.join(u' ').toStdString();
    }

    // Finds the field by its object name and gives null when the dialog has none of that name.
    static QLineEdit *field(QWidget *dialog, const char *name)
    {
        return dialog->findChild<QLineEdit *>(QString::fromLatin1(name));
    }

    // The field is dereferenced unchecked, so the name must exist in the dialog.
    static QString text(QWidget *dialog, const char *name) { return field(dialog, name)->text(); }

    static void clickAccept(QWidget *dialog)
    {
        // The dialogs share the object names of their buttons: Command1 accepts and Command2
        // cancels.
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    }
};

// Each dialog as its callers open it: the period of the year being posted
// and the first and last number of what the report covers.
TEST_F(LimitDialogs, EachOpensWithItsPresets)
{
    const QString od = QStringLiteral("01.01.2012");
    const QString doDana = QStringLiteral("31.12.2012");
    {
        reports::ReportPeriodDialog period;
        EXPECT_EQ(period.fromEdit->text(), od);
        EXPECT_EQ(period.toEdit->text(), doDana);
    }
    const struct
    {
        // More than a label for the trace: the form's name at its start selects the combo text
        // expected below, and the words "hidden" and "stock on a day" mean that Text1 must be
        // invisible. Rewording a label can change what is expected.
        const char *what;
        std::function<void()> open;
        QStringList fields; // name=text
        const char *title;
    } cases[] = {
        {"Form88: the wholesale invoices", [] { reports::NumberRangeDialog::ask(nullptr, 4, 9); },
         {"Text1=4", "Text2=9"}, "Određivanje ograničenja"},
        {"Form142: book 1 of the warehouse",
         [] { reports::InvoiceBookLimitsDialog::ask(reports::InvoiceBook::Outgoing); },
         {"Text1=2", "Text2=9", "Text3=" + od, "Text4=" + doDana}, "Određivanje ograničenja izvještaja"},
        {"Form142: numbers hidden",
         [] {
             // With the numbers hidden both fields hold 0 instead of the book's 2 and 9.
             reports::InvoiceBookLimitsDialog::ask(reports::InvoiceBook::Outgoing,
                                                   {reports::BookNumbers::Preset::Hidden});
         },
         {"Text1=0", "Text2=0"}, "Određivanje ograničenja izvještaja"},
        {"Form143: the year's entries of book 1",
         [] { reports::InvoiceBookLimitsDialog::ask(reports::InvoiceBook::Incoming); },
         {"Text1=3", "Text2=8", "Text3=" + od, "Text4=" + doDana}, "Određivanje ograničenja izvještaja"},
        {"Form172: recapitulation",
         [] { reports::StockStateDialog::ask(reports::StockStateDialog::Mode::Rekapitulacija, {}); },
         {"Text3=2", "Text4=9", "Text1=" + od, "Text2=" + doDana}, "Određivanje ograničenja izvještaja"},
        {"Form172: stock on a day",
         [] { reports::StockStateDialog::ask(reports::StockStateDialog::Mode::Stanje, {}); },
         {"Text2=" + doDana}, "Određivanje ograničenja izvještaja"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QStringList shown;
        QString title;
        bool numbersVisible = false;
        // The handler has to be registered before the dialog is opened, because ask() does not
        // return until the dialog is closed. It reads what is shown and then cancels.
        test::whenModalShown([&](QWidget *dialog) {
            title = dialog->windowTitle();
            // Each entry is cut at "=": from "Text1=4" the name Text1 finds the field, and its
            // actual text is joined on again, so that the two lists can be compared whole. In
            // Form172 Text1 and Text2 are the dates and Text3 and Text4 the numbers, the reverse
            // of Form142.
            for (const QString &f : c.fields)
                shown << f.section(u'=', 0, 0) + u'=' + text(dialog, f.section(u'=', 0, 0).toLatin1().constData());
            // Form88 has no such combo, so nothing is added for it here or to the expected list.
            if (auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("DBCombo1")))
                shown << QStringLiteral("DBCombo1=") + combo->currentText();
            // Visibility must be read before the cancel, since a closed dialog's fields are not
            // visible either.
            numbersVisible = field(dialog, "Text1")->isVisible();
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        });
        c.open();
        QStringList expected = c.fields;
        // The combo's text goes after the fields, the same order in which the handler collects
        // them.
        if (QString::fromLatin1(c.what).startsWith(u"Form142"))
            expected << QStringLiteral("DBCombo1=Računi");
        if (QString::fromLatin1(c.what).startsWith(u"Form143"))
            expected << QStringLiteral("DBCombo1=Ulazni računi - roba");
        if (QString::fromLatin1(c.what).startsWith(u"Form172"))
            expected << QStringLiteral("DBCombo1=");
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(title, QString::fromUtf8(c.title));
        EXPECT_EQ(numbersVisible, !QString::fromLatin1(c.what).contains(u"hidden")
                                      && !QString::fromLatin1(c.what).contains(u"stock on a day"));
    }
}

// One check of the numbers for every dialog: a number in the regional
// format rounded to a whole one, half to the even one; anything else,
// and a number an int does not hold, refused with nothing written.
TEST_F(LimitDialogs, PrihvatiRoundsNumbersAndRefusesWhatNoIntHolds)
{
    // Halves go to the even neighbour: 2,5 gives 2 and 3,5 gives 4. The dot groups thousands, so
    // "1.000" is 1000. A first number above the last is accepted as it stands. "2147483647,5" is
    // refused because it would round up to 2147483648, one more than an int holds.
    const struct
    {
        const char *od;
        const char *doBroja;
        // Empty means that the entry must be refused.
        std::optional<std::pair<int, int>> handedBack;
    } cases[] = {
        {"2,5", "3,5", std::pair(2, 4)},
        {" -5 ", "1.000", std::pair(-5, 1000)},
        {"20", "10", std::pair(20, 10)},
        {"-2147483648", "2147483647", std::pair(-2147483648, 2147483647)},
        {"", "7", std::nullopt},
        {"5", "-", std::nullopt},
        {"3000000000", "7", std::nullopt},
        {"5", "2147483647,5", std::nullopt},
        {"5", "7x", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.od) + " / " + c.doBroja);
        // Shown without exec(), so the test goes on by itself and can click the button and look at
        // the dialog afterwards.
        reports::ReportLimitsDialog dialog;
        dialog.firstNumberEdit->setText(QString::fromUtf8(c.od));
        dialog.lastNumberEdit->setText(QString::fromUtf8(c.doBroja));
        dialog.firstDateEdit->setText(QStringLiteral("05.03.2007"));
        dialog.lastDateEdit->setText(QStringLiteral("12.11.2007"));
        dialog.show();
        QString message;
        // The answer must be waiting before the click that brings up the message, and it is
        // prepared just for the entries that are to be refused.
        if (!c.handedBack)
            test::answerMessage(QStringLiteral("OK"), &message);
        dialog.acceptButton->click();
        if (c.handedBack) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            const std::optional<reports::LimitDialog::Limits> accepted = dialog.accepted();
            // An assertion that ends the test, as the limits are dereferenced next.
            ASSERT_TRUE(accepted);
            EXPECT_EQ(accepted->brojOd, c.handedBack->first);
            EXPECT_EQ(accepted->brojDo, c.handedBack->second);
            // The report's form of a date is year, month and day without leading zeros, while the
            // fields take the day first.
            EXPECT_EQ(reports::datumCR(accepted->datumOd), QStringLiteral("2007,3,5"));
            EXPECT_EQ(reports::datumCR(accepted->datumDo), QStringLiteral("2007,11,12"));
        } else {
            EXPECT_TRUE(message.endsWith(refused)) << message.toStdString();
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_FALSE(dialog.accepted());
        }
    }
}

// A number beyond 32 bits is refused with the check's own message in every
// dialog that takes numbers, and none of them reports over it.
TEST_F(LimitDialogs, ANumberBeyondAnIntIsRefusedInEveryDialog)
{
    const struct
    {
        const char *what;
        std::function<bool()> handsBack;
        // The field of the last number, which is Text4 in Form172, where Text2 holds a date.
        const char *numberField;
    } cases[] = {
        {"Form88", [] { return reports::NumberRangeDialog::ask(nullptr, 4, 9).has_value(); }, "Text2"},
        {"Form142", [] { return reports::InvoiceBookLimitsDialog::ask(reports::InvoiceBook::Outgoing).has_value(); },
         "Text2"},
        {"Form143", [] { return reports::InvoiceBookLimitsDialog::ask(reports::InvoiceBook::Incoming).has_value(); },
         "Text2"},
        {"Form172",
         [] {
             return reports::StockStateDialog::ask(reports::StockStateDialog::Mode::Rekapitulacija, {}).has_value();
         },
         "Text4"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QString message;
        bool stayedOpen = false;
        // The order matters: the answer is prepared before the click, the dialog's state is read
        // before the cancel, and the cancel lets ask() return.
        test::whenModalShown([&](QWidget *dialog) {
            field(dialog, c.numberField)->setText(QStringLiteral("99999999999"));
            test::answerMessage(QStringLiteral("OK"), &message);
            clickAccept(dialog);
            stayedOpen = dialog->isVisible();
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
        });
        // Opens the dialog, so the handler above runs inside this call and fills the message and
        // the flag checked next.
        EXPECT_FALSE(c.handsBack());
        EXPECT_TRUE(message.endsWith(refused)) << message.toStdString();
        EXPECT_TRUE(stayedOpen);
        EXPECT_TRUE(previews().isEmpty());
    }
    // The order numbers are still zero, so the refusal came before the renumbering that Form142
    // does on accepting.
    EXPECT_EQ(bookOrder(1), "2:0/0 4:0/0 9:0/0");
}

// The close box is a cancel in every dialog: none is handed back.
TEST_F(LimitDialogs, TheCloseBoxIsACancelInEveryDialog)
{
    const struct
    {
        const char *what;
        std::function<reports::LimitDialog *()> make;
    } cases[] = {
        {"Form38", [] { return new reports::ReportLimitsDialog; }},
        {"Form76", [] { return new reports::ReportPeriodDialog; }},
        {"Form88", [] { return new reports::NumberRangeDialog; }},
        {"Form142", [] { return new reports::InvoiceBookLimitsDialog(reports::InvoiceBook::Outgoing); }},
        {"Form143", [] { return new reports::InvoiceBookLimitsDialog(reports::InvoiceBook::Incoming); }},
        {"Form172", [] { return new reports::StockStateDialog(reports::StockStateDialog::Mode::Stanje, {}); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The factories return a bare new object; the pointer takes it over and deletes it at the
        // end of the round.
        std::unique_ptr<reports::LimitDialog> dialog(c.make());
        EXPECT_EQ(dialog->objectName(), QString::fromLatin1(c.what));
        test::whenModalShown([](QWidget *shown) { shown->close(); });
        EXPECT_EQ(dialog->exec(), QDialog::Rejected);
        EXPECT_FALSE(dialog->accepted());
    }
    // The stock dialog hands back nothing after it.
    test::whenModalShown([](QWidget *shown) { shown->close(); });
    // The static call is tried as well, since the loop drives the dialog objects directly.
    EXPECT_FALSE(reports::StockStateDialog::ask(reports::StockStateDialog::Mode::Stanje, {}));
}

// The number-range dialog checks every change: a text that can become no
// number is told and set to zero in the company's format, which it then
// accepts; -1 in both numbers is what its callers take for a cancel.
TEST_F(LimitDialogs, TheNumberRangeResetsAWrongEntryToZero)
{
    // This format is why the reset shows "0,00" below and not a bare 0.
    state().FormatBrojeva = QStringLiteral("#,##0.00");
    QString message;
    std::optional<std::pair<int, int>> range;
    test::whenModalShown([&](QWidget *shown) {
        auto *dialog = static_cast<reports::NumberRangeDialog *>(shown);
        dialog->firstNumberEdit->setFocus();
        // Selecting the preset 4 makes the typed text replace it, so the field goes through "1"
        // and "12" before the letter spoils it.
        dialog->firstNumberEdit->selectAll();
        // Prepared before the typing, because the message comes up during the key clicks and not
        // on accepting.
        test::answerMessage(QStringLiteral("OK"), &message);
        QTest::keyClicks(dialog->firstNumberEdit, QStringLiteral("12a"));
        EXPECT_EQ(dialog->firstNumberEdit->text(), QStringLiteral("0,00"));
        // The zero is left selected, so the next key typed would replace it.
        EXPECT_EQ(dialog->firstNumberEdit->selectedText(), QStringLiteral("0,00"));
        dialog->lastNumberEdit->clear();
        // A lone minus passes the check on every change, as a number may still follow, and is
        // refused on accepting.
        QTest::keyClicks(dialog->lastNumberEdit, QStringLiteral("-"));
        QString lone;
        test::answerMessage(QStringLiteral("OK"), &lone);
        clickAccept(dialog);
        EXPECT_TRUE(lone.endsWith(refused)) << lone.toStdString();
        EXPECT_TRUE(dialog->isVisible()); // a lone "-" is no number yet
        dialog->lastNumberEdit->setText(QStringLiteral("-5"));
        clickAccept(dialog);
    });
    range = reports::NumberRangeDialog::ask(nullptr, 4, 9);
    EXPECT_TRUE(message.endsWith(QStringLiteral("Nije ispravno upisan broj. Vrijednost će biti postavljena na nulu.")))
        << message.toStdString();
    // "0,00" is read as 0, and the last number may be below the first.
    EXPECT_EQ(range, std::pair(0, -5));

    test::whenModalShown([&](QWidget *shown) {
        auto *dialog = static_cast<reports::NumberRangeDialog *>(shown);
        dialog->firstNumberEdit->setText(QStringLiteral("-1"));
        dialog->lastNumberEdit->setText(QStringLiteral("-1"));
        // Accept is clicked here, not cancel, and the result below is empty all the same.
        clickAccept(dialog);
    });
    EXPECT_EQ(reports::NumberRangeDialog::ask(nullptr, 4, 9), std::nullopt);
}

// Accepting the outgoing-invoice book renumbers that book of the warehouse
// and year in date order (a cancellation again at its date) and hands the
// book back; choosing another book fills in its numbers.
TEST_F(LimitDialogs, TheOutgoingBookIsRenumberedByDateBeforeItsReport)
{
    test::whenModalShown([&](QWidget *shown) {
        auto *dialog = static_cast<reports::InvoiceBookLimitsDialog *>(shown);
        dialog->bookCombo->setCurrentIndex(dialog->bookCombo->findText(QStringLiteral("Računi za usluge")));
        // Qt emits activated only when the user picks an entry, not for setCurrentIndex, so the
        // test emits it to have the book's numbers filled in.
        emit dialog->bookCombo->activated(dialog->bookCombo->currentIndex());
        EXPECT_EQ(dialog->firstNumberEdit->text(), QStringLiteral("30"));
        dialog->bookCombo->setCurrentIndex(dialog->bookCombo->findText(QStringLiteral("Računi za predujam")));
        emit dialog->bookCombo->activated(dialog->bookCombo->currentIndex());
        // That book has no invoices, which gives 0.
        EXPECT_EQ(dialog->lastNumberEdit->text(), QStringLiteral("0"));
        // Back to the first book, because the one chosen on accepting is renumbered and handed
        // back. Its numbers 2 and 9 must be filled in again.
        dialog->bookCombo->setCurrentIndex(dialog->bookCombo->findText(QStringLiteral("Računi")));
        emit dialog->bookCombo->activated(dialog->bookCombo->currentIndex());
        dialog->firstDateEdit->setText(QStringLiteral("5.3.2012"));
        clickAccept(dialog);
    });
    const std::optional<reports::InvoiceBookLimits> limits
        = reports::InvoiceBookLimitsDialog::ask(reports::InvoiceBook::Outgoing);
    ASSERT_TRUE(limits);
    EXPECT_EQ(limits->knjiga, 1);
    EXPECT_EQ(limits->brojOd, 2);
    EXPECT_EQ(limits->brojDo, 9);
    EXPECT_EQ(limits->datumOdCR, QStringLiteral("2012,3,5"));
    // By date: invoices 4 and 9 of 10 March get 1 and 2, the cancellation of 4 on the 15th gets 3,
    // and invoice 2 of the 20th gets 4.
    EXPECT_EQ(bookOrder(1), "2:4/0 4:1/3 9:2/0");
    // Having been chosen for a while does not renumber a book.
    EXPECT_EQ(bookOrder(2), "30:0/0");

    // The incoming book is handed back without a renumbering.
    test::whenModalShown([&](QWidget *shown) { clickAccept(shown); });
    const std::optional<reports::InvoiceBookLimits> ura
        = reports::InvoiceBookLimitsDialog::ask(reports::InvoiceBook::Incoming);
    ASSERT_TRUE(ura);
    EXPECT_EQ(ura->knjiga, 1);
    EXPECT_EQ(ura->brojDo, 8);
}

// A renumbering the company refuses is told, keeps the dialog open and
// runs no report: its caller sees a cancel.
TEST_F(LimitDialogs, AFailedRenumberingStopsTheReport)
{
    // The condition looks at the new value of RBR_IRA, the column that the renumbering fills, so
    // it is this write that is refused. The object lives to the end of the test and thus spans the
    // dialog.
    const test::RefusedWrites locked(db(), QStringLiteral("UPDATE"), QStringLiteral("RACUNI"),
                                     QStringLiteral("NEW.RBR_IRA IS NOT NULL"), QStringLiteral("Zaključano."));
    QString message;
    bool stayedOpen = false;
    test::whenModalShown([&](QWidget *shown) {
        test::answerMessage(QStringLiteral("OK"), &message);
        clickAccept(shown);
        stayedOpen = shown->isVisible();
        // The dialog is still open after the failure, so without this cancel ask() would not
        // return.
        QTest::mouseClick(shown->findChild<QPushButton *>(QStringLiteral("Command2")), Qt::LeftButton);
    });
    EXPECT_EQ(reports::InvoiceBookLimitsDialog::ask(reports::InvoiceBook::Outgoing), std::nullopt);
    // The reason given by the database has to reach the user within the message.
    EXPECT_TRUE(message.contains(QStringLiteral("Zaključano."))) << message.toStdString();
    EXPECT_TRUE(stayedOpen);
    // No invoice keeps a number from the failed attempt.
    EXPECT_EQ(bookOrder(1), "2:0/0 4:0/0 9:0/0");
}

} // namespace
