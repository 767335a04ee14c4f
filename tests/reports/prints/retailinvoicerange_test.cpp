// Reprinting a range of retail invoices: the limits dialog that asks it,
// the numbers printed in order from book 1, on the POS printer or as
// invoice reports.

#include "reports/invoicefixture.h"

#include "kit/statustext.h"
#include "reports/limits/reportlimitsdialog.h"
#include "reports/prints/retailinvoicerange.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

TEST(NumberRange, EachNumberFromTheFirstToTheLastAscending)
{
    const struct
    {
        int od;
        int doBroja;
        QList<int> numbers;
    } cases[] = {
        {5, 7, {5, 6, 7}}, {7, 5, {}}, {5, 5, {5}}, {0, 0, {0}}, {-1, -1, {-1}},
        {2147483646, 2147483647, {2147483646, 2147483647}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.od);
        QList<int> numbers;
        reports::forEachNumber(c.od, c.doBroja, [&](int broj) { numbers << broj; });
        EXPECT_EQ(numbers, c.numbers);
    }
}

class ReportLimits : public ::testing::Test
{
protected:
    void SetUp() override { state() = ProgramState(); }
    void TearDown() override { state() = ProgramState(); }

    void fill(const char *od, const char *doBroja, const char *datumOd, const char *datumDo)
    {
        dialog.firstNumberEdit->setText(QString::fromUtf8(od));
        dialog.lastNumberEdit->setText(QString::fromUtf8(doBroja));
        dialog.firstDateEdit->setText(QString::fromUtf8(datumOd));
        dialog.lastDateEdit->setText(QString::fromUtf8(datumDo));
    }

    reports::ReportLimitsDialog dialog;
};

// "Prihvati" takes two whole numbers and two dates, else it says so and
// stays; what it accepts it hands back.
TEST_F(ReportLimits, AcceptTakesWholeNumbersAndValidDates)
{
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Form38"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Određivanje ograničenja izvještaja"));
    EXPECT_EQ(dialog.datesLabel->text(), QStringLiteral("Datumi"));
    const struct
    {
        const char *od;
        const char *doBroja;
        const char *datumOd;
        const char *datumDo;
    } refused[] = {
        {"", "7", "1.1.2012", "31.12.2012"},      {"5", "x", "1.1.2012", "31.12.2012"},
        {"5.5", "7", "1.1.2012", "31.12.2012"},   {"5", "3000000000", "1.1.2012", "31.12.2012"},
        {"5", "7", "31.2.2012", "31.12.2012"},    {"5", "7", "1.1.2012", ""},
    };
    dialog.show();
    for (const auto &r : refused) {
        SCOPED_TRACE(std::string(r.od) + " " + r.doBroja + " " + r.datumOd + " " + r.datumDo);
        fill(r.od, r.doBroja, r.datumOd, r.datumDo);
        QString message;
        test::answerMessage(QStringLiteral("U redu"), &message);
        QTest::mouseClick(dialog.acceptButton, Qt::LeftButton);
        EXPECT_TRUE(message.endsWith(QStringLiteral("Ograničenja nisu ispravno upisana."))) << message.toStdString();
        EXPECT_TRUE(dialog.isVisible());
    }
    fill("1.205", "-3", "5.3.2012", "31.12.2012");
    QTest::mouseClick(dialog.acceptButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const std::optional<reports::LimitDialog::Limits> accepted = dialog.accepted();
    ASSERT_TRUE(accepted);
    EXPECT_EQ(accepted->brojOd, 1205);
    EXPECT_EQ(accepted->brojDo, -3);
    EXPECT_EQ(accepted->datumOdTekst, QStringLiteral("5.3.2012"));
    EXPECT_EQ(accepted->datumDo, QDate(2012, 12, 31));
    EXPECT_EQ(accepted->datumOd, QDate(2012, 3, 5));
}

// "Odustani", Escape and the close box all hand back none, also after an
// earlier use was accepted; so does an accepted -1 and -1.
TEST_F(ReportLimits, EveryWayOfCancellingHandsBackNone)
{
    const std::function<void()> ways[] = {
        [&] { QTest::mouseClick(dialog.cancelButton, Qt::LeftButton); },
        [&] { QTest::keyClick(&dialog, Qt::Key_Escape); },
        [&] { dialog.close(); },
    };
    for (const auto &cancel : ways) {
        fill("5", "7", "1.1.2012", "31.12.2012");
        dialog.show();
        QTest::mouseClick(dialog.acceptButton, Qt::LeftButton);
        ASSERT_TRUE(dialog.accepted());
        dialog.show();
        cancel();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(dialog.accepted());
    }
    fill("-1", "-1", "1.1.2012", "31.12.2012");
    dialog.show();
    QTest::mouseClick(dialog.acceptButton, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.accepted());
}

class RetailInvoiceRange : public test::InvoiceFixture
{
protected:
    void SetUp() override
    {
        InvoiceFixture::SetUp();
        kit::setStatusLabel(&status);
        state().SifraSkladista = 1;
        // Retail invoices 5 and 7 of book 1 (6 is missing), a wholesale 9
        // and a retail invoice of another year.
        invoice(1, 5, 1);
        line(1, 5, 1, jakna, 2, 100, 0, 25);
        invoice(1, 7, 1);
        line(1, 7, 1, knjiga, 3, 1234.4, 0, 13);
        invoice(1, 9, 0);
        line(1, 9, 1, knjiga, 1, 50, 0, 13);
        db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", DATUM, \"UVJET PRODAJE\")"
                                 " VALUES (1, 1, 2011, 2, '2011-03-15', 1)"));
    }

    // Runs the range print; the dialog is answered by `answer`, the
    // receipts go to the recorded list.
    void run(const std::function<void(reports::ReportLimitsDialog &)> &answer)
    {
        test::whenModalShown([answer](QWidget *dialog) {
            auto *limits = qobject_cast<reports::ReportLimitsDialog *>(dialog);
            ASSERT_TRUE(limits);
            answer(*limits);
        });
        reports::IspisMaloprodajnihRacunaOdDo([this](int skladiste, int godina, int broj) {
            receipts << QStringLiteral("%1/%2/%3").arg(skladiste).arg(godina).arg(broj);
        });
    }

    void TearDown() override
    {
        kit::setStatusLabel(nullptr);
        InvoiceFixture::TearDown();
    }

    QLabel status;
    QStringList receipts;
};

// The dialog offers the year's retail invoices by number only; 5 to 7
// prints 5 and 7 as invoice reports on the printer and tells once, at the
// end, that 6 is missing. Each report on paper shows its number and its
// total.
TEST_F(RetailInvoiceRange, PrintsEachInvoiceOfTheRangeAsAReport)
{
    QString message;
    run([&](reports::ReportLimitsDialog &dialog) {
        EXPECT_EQ(dialog.firstNumberEdit->text(), QStringLiteral("5"));
        EXPECT_EQ(dialog.lastNumberEdit->text(), QStringLiteral("7"));
        EXPECT_FALSE(dialog.firstDateEdit->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.lastDateEdit->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.datesLabel->isVisibleTo(&dialog));
        EXPECT_EQ(dialog.firstDateEdit->text(), QStringLiteral("01.01.2012"));
        test::answerMessage(QStringLiteral("U redu"), &message);
        QTest::mouseClick(dialog.acceptButton, Qt::LeftButton);
    });
    EXPECT_EQ(kit::statusText(), QStringLiteral(" Ispis maloprodajnih računa od - do"));
    EXPECT_TRUE(message.endsWith(QStringLiteral("Račun br. 6 ne postoji i nije ispisan."))) << message.toStdString();
    EXPECT_TRUE(receipts.isEmpty());
    EXPECT_TRUE(previews().isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    ASSERT_EQ(printed.size(), 2);
    const struct
    {
        const char *number;
        const char *total;
    } expected[] = {{"RAČUN br. 5-1-2012", "UKUPNO: 250,00"}, {"RAČUN br. 7-1-2012", "UKUPNO: 4.184,62"}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(expected[i].number);
        const QString text = test::pdfText(printed[i], folder.filePath(QStringLiteral("racun%1.pdf").arg(i)));
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected[i].number))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected[i].total))) << text.toStdString();
    }
}

// With the POS printer each invoice of the range goes to the receipt
// print, of the current warehouse and the year being posted, in order; the
// numbers without one are passed over and told once at the end; a range
// that runs backwards prints nothing and says nothing; cancelling prints
// nothing.
TEST_F(RetailInvoiceRange, ReceiptsOnThePosPrinterAndRangesThatPrintNothing)
{
    state().PosPrinter = true;
    const struct
    {
        const char *what;
        std::function<void(reports::ReportLimitsDialog &)> answer;
        QStringList receipts;
        QStringList told;
    } cases[] = {
        {"5 to 7",
         [](reports::ReportLimitsDialog &d) { QTest::mouseClick(d.acceptButton, Qt::LeftButton); },
         {QStringLiteral("1/2012/5"), QStringLiteral("1/2012/7")},
         {QStringLiteral("Račun br. 6 ne postoji i nije ispisan.")}},
        {"1 to 12",
         [](reports::ReportLimitsDialog &d) {
             d.firstNumberEdit->setText(QStringLiteral("1"));
             d.lastNumberEdit->setText(QStringLiteral("12"));
             QTest::mouseClick(d.acceptButton, Qt::LeftButton);
         },
         {QStringLiteral("1/2012/5"), QStringLiteral("1/2012/7"), QStringLiteral("1/2012/9")},
         {QStringLiteral("Računi br. 1-4, 6, 8, 10-12 ne postoje i nisu ispisani.")}},
        {"close box after an accepted range", [](reports::ReportLimitsDialog &d) { d.close(); }, {}, {}},
        {"7 to 5",
         [](reports::ReportLimitsDialog &d) {
             d.firstNumberEdit->setText(QStringLiteral("7"));
             d.lastNumberEdit->setText(QStringLiteral("5"));
             QTest::mouseClick(d.acceptButton, Qt::LeftButton);
         },
         {}, {}},
        {"Odustani", [](reports::ReportLimitsDialog &d) { QTest::mouseClick(d.cancelButton, Qt::LeftButton); }, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        receipts.clear();
        const QStringList told = test::messagesDuring([&] { run(c.answer); });
        EXPECT_EQ(receipts, c.receipts);
        EXPECT_EQ(told, c.told);
        EXPECT_TRUE(printed.isEmpty());
    }
}

// Runs of missing numbers read as the user reads them, however far apart
// the invoices lie.
TEST(MissingInvoiceNumbers, RunsOfThreeOrMoreAreJoinedByADash)
{
    const struct
    {
        QList<int> numbers;
        int od, doBroja;
        const char *text;
        qint64 count;
    } cases[] = {
        {{5, 7}, 5, 7, "6", 1},
        {{5, 8}, 5, 8, "6, 7", 2},
        {{5, 9}, 4, 10, "4, 6-8, 10", 5},
        {{}, 1, 3, "1-3", 3},
        {{1, 2, 3}, 1, 3, "", 0},
        {{2147483647}, 1, 2147483647, "1-2147483646", 2147483646},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const reports::MissingNumbers missing = reports::missingNumbers(c.numbers, c.od, c.doBroja);
        EXPECT_EQ(missing.text, QString::fromUtf8(c.text));
        EXPECT_EQ(missing.count, c.count);
    }
}

// Without a retail invoice in the year both numbers default to 0.
TEST_F(RetailInvoiceRange, AYearWithoutRetailInvoicesOffersZeroToZero)
{
    state().GodinaKnjizenja = 2013;
    state().PosPrinter = true;
    run([](reports::ReportLimitsDialog &d) {
        EXPECT_EQ(d.firstNumberEdit->text(), QStringLiteral("0"));
        EXPECT_EQ(d.lastNumberEdit->text(), QStringLiteral("0"));
        QTest::mouseClick(d.cancelButton, Qt::LeftButton);
    });
    EXPECT_TRUE(receipts.isEmpty());
}

} // namespace
