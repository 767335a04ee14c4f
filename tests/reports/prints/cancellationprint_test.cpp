/*
 * Checks the printing of a cancelled invoice from the choice of its layout to the finished page.
 * The tests put invoices into the fixture's database, call the layout chooser or the print call,
 * and then read the shared report control, the reports caught in the printed list and the open
 * preview windows. The last argument of the print call decides the path: 1 goes to the printer, 0
 * opens a preview. The control is one object for the whole program, so what it holds after a call
 * describes the latest run.
 */
#include "db/error.h"
#include "reports/prints/cancellationprint.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/salesprintfixture.h"
#include "support/gui.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

using CancellationPrint = test::SalesPrintFixture;

// Invoices 1 and 3 carry terms of sale 1 and lead to racun_m_storno.rpt, invoice 2 carries 0 and
// leads to racun_storno.rpt. A file with the book's number in front goes before the common one.
TEST_F(CancellationPrint, TheLayoutFollowsTheTermsOfSaleAndTheBooksOwnFile)
{
    invoiceHeader(QStringLiteral("RACUNI"), 2, 1, 1);
    invoiceHeader(QStringLiteral("RACUNI"), 2, 2, 0);
    invoiceHeader(QStringLiteral("RACUNI"), 3, 3, 1);
    // Terms of sale that are NULL count like 0, so this invoice is expected to get the same
    // layouts as invoice 2.
    db().exec(QStringLiteral("INSERT INTO RACUNI (SKLADISTE, IRA, GODINA, \"BROJ RACUNA\", \"UVJET PRODAJE\")"
                             " VALUES (1, 2, 2012, 4, NULL)"));
    const auto name = [&](int ira, int broj) { return reports::cancellationReportName(db(), 1, ira, 2012, broj); };

    // A file made for another book is never used.
    writeLayout(QStringLiteral("3_racun_m_storno.rpt"), QStringLiteral("include: racun_m_storno.rpt\n"));
    EXPECT_EQ(name(2, 1), QStringLiteral("racun_m_storno.rpt"));
    EXPECT_EQ(name(3, 3), QStringLiteral("3_racun_m_storno.rpt"));
    EXPECT_EQ(name(2, 2), QStringLiteral("racun_storno.rpt"));
    EXPECT_EQ(name(2, 4), QStringLiteral("racun_storno.rpt"));

    // The same three invoices are asked again once book 2 has files of its own: the answer depends
    // on which files are there at the time of the call.
    writeLayout(QStringLiteral("2_racun_m_storno.rpt"), QStringLiteral("include: racun_m_storno.rpt\n"));
    writeLayout(QStringLiteral("2_racun_storno.rpt"), QStringLiteral("include: racun_storno.rpt\n"));
    EXPECT_EQ(name(2, 1), QStringLiteral("2_racun_m_storno.rpt"));
    EXPECT_EQ(name(2, 2), QStringLiteral("2_racun_storno.rpt"));
    EXPECT_EQ(name(2, 4), QStringLiteral("2_racun_storno.rpt"));

    // An unknown invoice throws here; the print call below turns that case into a message.
    EXPECT_THROW(name(2, 99), Error);
}

TEST_F(CancellationPrint, APrintedCancellationShowsTheInvoicesLinesNegative)
{
    invoiceHeader(QStringLiteral("RACUNI"), 1, 5, 0);
    // The cancellation date set here differs from the invoice date, 15.03.2012, so the page must
    // show both.
    db().exec(QStringLiteral("UPDATE RACUNI SET STORNO = -1, DATUM_STORNA = '2012-04-02' WHERE \"BROJ RACUNA\" = 5"));
    invoiceLine(QStringLiteral("STAVKE_RACUNA"), 1, 5, 1, jakna, 2, 100, 10, 25);
    invoiceLine(QStringLiteral("STAVKE_RACUNA"), 1, 5, 2, knjiga, 1, 50, 0, 13);
    // Another invoice's lines stay out.
    invoiceHeader(QStringLiteral("RACUNI"), 1, 6, 0);
    // 9 pieces at 10 give 90, an amount no line of invoice 5 has; finding -90,00 on the page would
    // mean the selection let this line in.
    invoiceLine(QStringLiteral("STAVKE_RACUNA"), 1, 6, 1, knjiga, 9, 10, 0, 13);

    reports::IspisStornaRacuna(1, 1, 2012, 5, 1);
    ASSERT_EQ(printed.size(), 1);
    reports::ReportControl &control = reports::reportControl();
    EXPECT_EQ(control.reportFileName(), layoutPath(QStringLiteral("racun_storno.rpt")));
    EXPECT_EQ(control.mainReport().selection,
              QStringLiteral("{STAVKE_RACUNA.SKLADISTE}=1 AND {STAVKE_RACUNA.IRA}=1 AND {STAVKE_RACUNA.GODINA}=2012"
                             " AND {STAVKE_RACUNA.BROJ_RACUNA}=5"));
    // No formulas are left on the control, so the next report starts without any from this one.
    EXPECT_TRUE(control.mainReport().formulas.isEmpty());

    const QString text = test::pdfText(printed.first(), folder.filePath(QStringLiteral("storno.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    for (const QString &expected :
         {QStringLiteral("STORNO RAČUNA br. 5-1-2012"), QStringLiteral("Prodavač d.o.o."),
          QStringLiteral("OIB: 12345678903"), QStringLiteral("Kupac j.d.o.o."), QStringLiteral("OIB: 98765432106"),
          QStringLiteral("od 15.03.2012"), QStringLiteral("Datum storna: 02.04.2012"),
          QStringLiteral("Ukupno bez PDV-a: -230,00"), QStringLiteral("Iznos PDV-a: -51,50"),
          QStringLiteral("UKUPNO STORNO: -281,50")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
    // The sign goes to the quantity and the value while the price stays positive: -2 x 100 less 10
    // % is -180.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("Jakna zimska"), QStringLiteral("-2,00"), QStringLiteral("100,00"),
                              QStringLiteral("-180,00")}))
        << text.toStdString();
    // Tax at 25 % on -180 is -45, together -225.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("25,00"), QStringLiteral("-180,00"), QStringLiteral("-45,00"),
                              QStringLiteral("-225,00")}));
    EXPECT_FALSE(text.contains(QStringLiteral("-90,00")));
}

TEST_F(CancellationPrint, TheRetailPreviewShowsPricesWithTaxAndMissingInvoicesAreTold)
{
    // Terms of sale 1 again, so the price is shown with tax: 10 plus 25 % is 12,50, and two pieces
    // cancelled make -25,00.
    invoiceHeader(QStringLiteral("RACUNI"), 1, 8, 1);
    invoiceLine(QStringLiteral("STAVKE_RACUNA"), 1, 8, 1, knjiga, 2, 10, 0, 25);
    reports::IspisStornaRacuna(1, 1, 2012, 8, 0);
    reports::IspisStornaRacuna(1, 1, 2012, 8, 0);
    const QList<reports::ReportPreviewWindow *> open = previews();
    ASSERT_EQ(open.size(), 2);
    for (reports::ReportPreviewWindow *preview : open) {
        EXPECT_EQ(preview->windowTitle(), QStringLiteral("Ispis storna računa br. 8"));
        const QStringList texts = reportTexts(preview->report());
        EXPECT_TRUE(texts.contains(QStringLiteral("Cijena s PDV-om")));
        EXPECT_TRUE(texts.contains(QStringLiteral("12,50")));
        EXPECT_TRUE(texts.contains(QStringLiteral("-25,00")));
    }
    EXPECT_EQ(reports::reportControl().reportFileName(), layoutPath(QStringLiteral("racun_m_storno.rpt")));

    QString message;
    // The answer is arranged before the call, because the message comes up while the call is still
    // running.
    test::answerMessage(QStringLiteral("U redu"), &message);
    reports::IspisStornaRacuna(1, 1, 2012, 99, 0);
    EXPECT_TRUE(message.contains(QStringLiteral("99"))) << message.toStdString();
    // Still the two windows from above: the missing invoice opened none.
    EXPECT_EQ(previews().size(), 2);
    EXPECT_TRUE(printed.isEmpty());
}

} // namespace
