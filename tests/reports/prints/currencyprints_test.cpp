/*
 * Checks invoices, pro-formas and delivery notes printed in a foreign currency. A rate and a
 * currency name become five formulas on the shared report control, the layout divides the amounts
 * by that rate, and the formulas are emptied again when the run ends. Because of that, the fixture
 * copies them while the report is being handed to the printer, and the tests compare this copy
 * with what the control holds afterwards. The last tests follow the preview path, with its window
 * captions and a run that fails.
 */
#include "reports/prints/currencyprints.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/salesprintfixture.h"
#include "support/gui.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Invoice 5 of book 1, pro-forma 6 of book 1 and delivery note 7 with the
// same two lines: 2 jackets at 100 less 10 % at 25 % tax and a book at 50
// at 13 % tax; 230,00 without tax, 51,50 tax, 281,50 in all, 20,00 discount.
class CurrencyPrints : public test::SalesPrintFixture
{
protected:
    // The base setup comes first, since the rows and the printer output below build on the
    // database and the control it prepares.
    void SetUp() override
    {
        SalesPrintFixture::SetUp();
        // This text is expected in formula 0 of the invoice alone; the pro-forma and the delivery
        // note go without it.
        state().DodatniTekst = QStringLiteral("Hvala na povjerenju!");
        invoiceHeader(QStringLiteral("RACUNI"), 1, 5, 0);
        invoiceHeader(QStringLiteral("PREDRACUNI"), 1, 6, 0);
        deliveryNoteHeader(7);
        for (const QString &table : {QStringLiteral("STAVKE_RACUNA"), QStringLiteral("STAVKE_PREDRACUNA")}) {
            // The two tables have the same columns, so one loop fills both; just the document
            // number differs.
            const int broj = table == QLatin1String("STAVKE_RACUNA") ? 5 : 6;
            invoiceLine(table, 1, broj, 1, jakna, 2, 100, 10, 25);
            invoiceLine(table, 1, broj, 2, knjiga, 1, 50, 0, 13);
        }
        // A delivery note is found by warehouse, year and number, with no book, so its lines name
        // their key columns themselves.
        const QStringList noteKey{QStringLiteral("SKLADISTE"), QStringLiteral("GODINA"), QStringLiteral("BROJ_OTPREMNICE")};
        salesLine(QStringLiteral("STAVKE_OTPREMNICA"), noteKey, {1, 2012, 7}, 1, jakna, 2, 100, 10, 25);
        salesLine(QStringLiteral("STAVKE_OTPREMNICA"), noteKey, {1, 2012, 7}, 2, knjiga, 1, 50, 0, 13);
        // What the control holds when the report is made.
        reports::reportControl().setPrinterOutput([this](const reports::Report &report) {
            // The report is kept as well as the formulas, because the tests count the printed list
            // and read pages from it.
            printed.append(report);
            formulasAtRun = reports::reportControl().mainReport().formulas;
        });
    }

    // Formulas by their entry number, as they stood during the latest printed run. Each print
    // replaces them, and a preview leaves them as they were.
    QMap<int, QString> formulasAtRun;
};

// The rate is written into formula text as ToNumber ('7.45'), so its form must not depend on the
// user's locale.
TEST_F(CurrencyPrints, TheRateReachesTheReportWithTwoDecimalsAndAPoint)
{
    const QLocale before;
    // Croatian writes a comma for decimals and a point for thousands. Under it a locale-aware
    // conversion would give 7,45 and 1.234,50, which the cases below would catch.
    QLocale::setDefault(QLocale(QLocale::Croatian, QLocale::Croatia));
    const struct
    {
        double rate;
        const char *text;
    } cases[] = {{7.4532, "7.45"}, {1234.5, "1234.50"}, {0.5, "0.50"}, {7.456, "7.46"}};
    // The rate is rounded, not cut: 7.456 becomes 7.46 while 7.4532 becomes 7.45.
    for (const auto &c : cases)
        EXPECT_EQ(reports::rateText(c.rate), QLatin1String(c.text)) << c.rate;
    // The currency name is taken over as given, with its two spaces and its letter outside ASCII.
    // The order of the list matters too: the rate is first, and the test below expects the entries
    // at formulas 1 to 5 in this order.
    EXPECT_EQ(reports::currencyFormulas(QStringLiteral("Švicarski  franak"), 7.4532),
              (QStringList{QStringLiteral("TECAJ= ToNumber ('7.45')"),
                           QStringLiteral("UKUPNO_DEV_RABAT_IZNOS= ToText(Sum ({@DEV_RABAT_IZNOS}),2) + ' Švicarski  franak'"),
                           QStringLiteral("UKUPNO_DEV_VRIJEDNOST= ToText(Sum ({@DEV_VRIJEDNOST}),2) + ' Švicarski  franak'"),
                           QStringLiteral("UKUPNO_DEV_POREZ_IZNOS= ToText(Sum ({@DEV_POREZ_IZNOS}),2) + ' Švicarski  franak'"),
                           QStringLiteral("UKUPNO_DEV_UKUPNO= ToText(Sum ({@DEV_UKUPNO}),2) + ' Švicarski  franak'")}));
    // The default locale belongs to the whole process; left Croatian, it would change how later
    // tests format numbers.
    QLocale::setDefault(before);
}

// The rate 7.4532 shows which value the layout divides by: 281,50 by the rounded 7.45 is 37,79,
// while the unrounded rate would give 37,77.
TEST_F(CurrencyPrints, EachMemberHandsOverItsFileSelectionAndFormulasAndEmptiesThemAfter)
{
    const struct
    {
        // The members take different arguments, the delivery note having no book, so each call is
        // wrapped to look alike to the loop.
        std::function<void()> print;
        QString file;
        QString selection;
        // Whether formula 0 must hold the additional text during the run; otherwise it must be
        // empty.
        bool additionalText;
    } cases[] = {
        {[] { reports::IspisDeviznogRacuna(1, 1, 2012, 5, 1, QStringLiteral("EUR"), 7.4532); },
         QStringLiteral("racun_dev.rpt"),
         QStringLiteral("{STAVKE_RACUNA.SKLADISTE}=1 AND {STAVKE_RACUNA.IRA}=1 AND {STAVKE_RACUNA.GODINA}=2012"
                        " AND {STAVKE_RACUNA.BROJ_RACUNA}=5"),
         true},
        {[] { reports::IspisDeviznogPredracuna(1, 1, 2012, 6, 1, QStringLiteral("EUR"), 7.4532); },
         QStringLiteral("predrac_dev.rpt"),
         QStringLiteral("{STAVKE_PREDRACUNA.SKLADISTE}=1 AND {STAVKE_PREDRACUNA.IRA}=1 AND {STAVKE_PREDRACUNA.GODINA}=2012"
                        " AND {STAVKE_PREDRACUNA.BROJ_RACUNA}=6"),
         false},
        // A delivery note has no book.
        {[] { reports::IspisDevizneOtpremnice(1, 2012, 7, 1, QStringLiteral("EUR"), 7.4532); },
         QStringLiteral("otpremnica_dev.rpt"),
         QStringLiteral("{STAVKE_OTPREMNICA.SKLADISTE}=1 AND {STAVKE_OTPREMNICA.GODINA}=2012"
                        " AND {STAVKE_OTPREMNICA.BROJ_OTPREMNICE}=7"),
         false},
    };
    reports::ReportControl &control = reports::reportControl();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // An old text is planted in entry 0. The invoice has to replace it and the other two have
        // to remove it before the report is made, or the text of an earlier document would show up
        // on this one.
        control.setFormula(0, QStringLiteral("DodatniTekst= 'prije'"));
        const qsizetype before = printed.size();
        c.print();
        // Stops here if nothing was printed, since the checks further down read the last printed
        // report.
        ASSERT_EQ(printed.size(), before + 1);
        EXPECT_EQ(control.reportFileName(), layoutPath(c.file));
        EXPECT_EQ(control.mainReport().selection, c.selection);
        EXPECT_EQ(control.destination(), 1);
        QStringList expected = reports::currencyFormulas(QStringLiteral("EUR"), 7.4532);
        EXPECT_EQ(formulasAtRun.value(0),
                  c.additionalText ? QStringLiteral("DodatniTekst= 'Hvala na povjerenju!'") : QString());
        // Entry 0 belongs to the additional text, so the currency formulas sit one place higher
        // than in their list: entry 1 is expected[0].
        for (int entry = 1; entry <= 5; ++entry)
            EXPECT_EQ(formulasAtRun.value(entry), expected[entry - 1]);
        EXPECT_TRUE(control.mainReport().formulas.isEmpty());
        // Every member shows the same totals in the currency.
        EXPECT_TRUE(reportTexts(printed.last()).join(u'\n').contains(QStringLiteral("UKUPNO: 37,79 EUR")));
    }
}

// Totals are rounded once, from unrounded amounts. The printed 30,87 and 6,91 would add up to
// 37,78, yet the total is 37,79, because 281,50 / 7,45 is 37,785 and a little more.
TEST_F(CurrencyPrints, APrintedInvoiceShowsLinesAndTotalsInTheCurrency)
{
    reports::IspisDeviznogRacuna(1, 1, 2012, 5, 1, QStringLiteral("Švicarski franak"), 7.4532);
    ASSERT_EQ(printed.size(), 1);
    const QString text = test::pdfText(printed.first(), folder.filePath(QStringLiteral("racun_dev.pdf")));
    // An empty text most likely means the tool is not installed, so the test stops with that hint
    // instead of failing on every expected string.
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    // At 7,45: 230 is 30,87, 51,50 is 6,91, 281,50 is 37,79, 20 is 2,68.
    for (const QString &expected :
         {QStringLiteral("RAČUN br. 5-1-2012"), QStringLiteral("Prodavač d.o.o."), QStringLiteral("OIB: 12345678903"),
          QStringLiteral("Kupac j.d.o.o."), QStringLiteral("OIB: 98765432106"), QStringLiteral("15.03.2012"),
          QStringLiteral("Rabat: 2,68 Švicarski franak"), QStringLiteral("Ukupno bez PDV-a: 30,87 Švicarski franak"),
          QStringLiteral("Iznos PDV-a: 6,91 Švicarski franak"), QStringLiteral("UKUPNO: 37,79 Švicarski franak"),
          QStringLiteral("po tečaju 7,45"), QStringLiteral("Hvala na povjerenju!")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
    // Lines: price 100 is 13,42 and value 180 is 24,16; tax by rate in the
    // currency.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("Jakna zimska"), QStringLiteral("2,00"), QStringLiteral("13,42"),
                              QStringLiteral("10,00"), QStringLiteral("24,16"), QStringLiteral("25,00")}))
        << text.toStdString();
    // The tax table is in the currency too: 180, 45 and 225 divided by 7,45.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("25,00"), QStringLiteral("24,16"), QStringLiteral("6,04"),
                              QStringLiteral("30,20")}));
    // The same for the book: 50, 6,50 and 56,50 divided by 7,45.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("13,00"), QStringLiteral("6,71"), QStringLiteral("0,87"),
                              QStringLiteral("7,58")}));
}

// The invoice is previewed twice on purpose: the second call must open another window and not
// reuse the first. The currency name reaches the caption as typed, in small letters.
TEST_F(CurrencyPrints, EachPreviewOpensItsOwnWindowCaptionedWithTheCurrency)
{
    reports::IspisDeviznogRacuna(1, 1, 2012, 5, 0, QStringLiteral("usd"), 6.5);
    reports::IspisDeviznogRacuna(1, 1, 2012, 5, 0, QStringLiteral("usd"), 6.5);
    reports::IspisDevizneOtpremnice(1, 2012, 7, 0, QStringLiteral("usd"), 6.5);
    QStringList captions;
    for (reports::ReportPreviewWindow *preview : previews()) {
        captions << preview->windowTitle();
        EXPECT_FALSE(preview->report().pages.isEmpty());
    }
    // Sorted so that the comparison does not depend on the order in which the windows are listed.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Ispis otpremnice br. 7 u devizama (usd)"),
                                     QStringLiteral("Ispis računa br. 5 u devizama (usd)"),
                                     QStringLiteral("Ispis računa br. 5 u devizama (usd)")}));
    EXPECT_TRUE(printed.isEmpty());
}

TEST_F(CurrencyPrints, AFailedPreviewStaysOpenAndLeavesNoFormulas)
{
    // A rate of 0 cannot divide the amounts.
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    // The layout is there and the run starts, but the division by the rate fails, and the message
    // names the division by zero.
    reports::IspisDeviznogPredracuna(1, 1, 2012, 6, 0, QStringLiteral("EUR"), 0);
    EXPECT_TRUE(message.contains(QStringLiteral("nulom"))) << message.toStdString();
    // The window opened for this run is still there after the message.
    EXPECT_EQ(previews().size(), 1);
    // The formulas must be emptied on the failing path as well, or the next report would inherit a
    // rate of 0.
    EXPECT_TRUE(reports::reportControl().mainReport().formulas.isEmpty());
    // A wait cursor set for the run has to be taken back even when the run fails.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
