/*
 * Checks the delivery note and the invoice-delivery note that are printed from an invoice. Both
 * select the invoice's lines, give their subreport the same selection and receive the amount left
 * to pay in words. The tests look at the shared report control for what was handed over, at the
 * caught reports and their PDF text for what a reader sees, and at the preview windows for
 * captions and clean-up. The invoice-delivery note also chooses between two layouts, depending on
 * whether the invoice has a discount.
 */
#include "reports/invoicefixture.h"
#include "reports/prints/invoicedeliveryprints.h"
#include "reports/running/reportcontrol.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// Adds to the invoice fixture the expected selection, a plain text view of a report and an invoice
// with a separate place of delivery.
class InvoiceDeliveryPrints : public test::InvoiceFixture
{
protected:
    // The selection expected for an invoice of warehouse 1 in 2012. The main report and its
    // subreport are both compared with it, since a subreport with another selection would show tax
    // for other lines.
    static QString lineSelection(int ira, int broj)
    {
        return QStringLiteral("{STAVKE_RACUNA.SKLADISTE}=1 AND {STAVKE_RACUNA.IRA}=%1 AND {STAVKE_RACUNA.GODINA}=2012"
                              " AND {STAVKE_RACUNA.BROJ_RACUNA}=%2")
            .arg(ira)
            .arg(broj);
    }

    // Puts each cell on a line of its own. A test can then look for a piece of text, or split the
    // result again and compare a whole cell.
    static QString textOf(const reports::Report &report)
    {
        QStringList texts;
        for (const reports::ReportPage &page : report.pages)
            for (const reports::ReportLine &line : page.lines)
                texts << line.cells;
        return texts.join(u'\n');
    }

    // Invoice 5 delivered to a place of its own, with who took the goods.
    void deliveredWholesale()
    {
        // Creates the invoice first, because the update below only changes a row that exists.
        wholesaleWithDiscount();
        db().exec(QStringLiteral("UPDATE RACUNI SET \"ISPORUKA NAZIV\" = 'Skladište Kupca', \"ISPORUKA ADRESA\" = 'Lučka 5',"
                                 " \"ISPORUKA MJESTO\" = '21000 Split', \"ROBU PREUZEO\" = 'Ivo Ivić'"
                                 " WHERE IRA = 1 AND \"BROJ RACUNA\" = 5"));
    }
};

// The delivery note made from a posted invoice, as its reader sees it.
TEST_F(InvoiceDeliveryPrints, TheDeliveryNoteShowsPartiesLinesTaxAndTotals)
{
    deliveredWholesale();
    // Destination 1 sends the note to the printer output, which puts it into the printed list.
    reports::IspisOtpremnice(1, 1, 2012, 5, 1);
    ASSERT_EQ(printed.size(), 1);
    const reports::ReportControl &control = reports::reportControl();
    EXPECT_EQ(control.reportFileName(), layoutPath(QStringLiteral("otprem.rpt")));
    EXPECT_EQ(control.mainReport().selection, lineSelection(1, 5));
    // The subreport needs its own copy of the selection and of the password; the next check looks
    // for the newline the password begins with.
    EXPECT_EQ(control.subreport(QStringLiteral("Racun_p.rpt")).selection, lineSelection(1, 5));
    EXPECT_TRUE(control.subreport(QStringLiteral("Racun_p.rpt")).password.startsWith(u'\n'));
    // The amount in words goes once the print ran; the company's text stays.
    EXPECT_EQ(control.mainReport().formulas.keys(), QList<int>{0});
    EXPECT_EQ(control.mainReport().formulas.value(0), QStringLiteral("DodatniTekst= 'Hvala na povjerenju!'"));

    const QString text = test::pdfText(printed.first(), folder.filePath(QStringLiteral("otprem.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    for (const QString &expected :
         {QStringLiteral("OTPREMNICA br. 5-1-2012"), QStringLiteral("Prodavač d.o.o."), QStringLiteral("OIB: 12345678903"),
          QStringLiteral("Kupac O'Neill j.d.o.o."), QStringLiteral("OIB: 98765432106"),
          QStringLiteral("Mjesto isporuke: Skladište Kupca"), QStringLiteral("Lučka 5 21000 Split"),
          QStringLiteral("Jakna zimska"), QStringLiteral("Knjiga o vrtu"), QStringLiteral("Ukupno bez PDV-a: 230,00"),
          QStringLiteral("Iznos PDV-a: 51,50"), QStringLiteral("UKUPNO: 281,50"),
          QStringLiteral("Slovima: dvjestoosamdesetjedan euro i pedeset centi"),
          QStringLiteral("Hvala na povjerenju!"), QStringLiteral("Robu preuzeo: Ivo Ivić")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
    // The tax table by rate: 2 jackets at 100 less 10 % are 180, with 45 tax 225.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("25,00"), QStringLiteral("180,00"), QStringLiteral("45,00"),
                                    QStringLiteral("225,00")}));
    // The book: 50 with 6,50 tax is 56,50. The two rows together give the 281,50 of the total.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("13,00"), QStringLiteral("50,00"), QStringLiteral("6,50"),
                                    QStringLiteral("56,50")}));
}

// The invoice-delivery note: the discount alone chooses its layout, for a
// retail invoice as for a wholesale one, printed or previewed.
TEST_F(InvoiceDeliveryPrints, TheInvoiceDeliveryNoteLayoutFollowsTheDiscount)
{
    deliveredWholesale();
    // Invoice 6 has other terms of sale than the rest but no discount, which shows that the terms
    // do not matter for this layout.
    invoice(1, 6, 1);
    line(1, 6, 1, knjiga, 1, 50, 0, 13);
    invoice(2, 7, 0);
    line(2, 7, 1, auto_, 1, 9000, 0, 25);
    // An invoice without lines has no discount either, so it must get the layout without the
    // discount column and still produce a page.
    invoice(1, 9, 0);
    const struct
    {
        int ira;
        int broj;
        int odrediste;
        QString file;
    } cases[] = {
        {1, 5, 1, QStringLiteral("rac_otpr.rpt")},
        {1, 5, 0, QStringLiteral("rac_otpr.rpt")},
        {1, 6, 1, QStringLiteral("BezRabata_rac_otpr.rpt")},
        {2, 7, 0, QStringLiteral("BezRabata_rac_otpr.rpt")},
        {1, 9, 1, QStringLiteral("BezRabata_rac_otpr.rpt")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.broj);
        // A new control for each case, so that a file name or selection left by the case before
        // cannot make a check pass.
        reports::reportControl() = reports::ReportControl();
        // The new control has lost the printer output along with everything else, so it is set
        // again before printing.
        reports::reportControl().setPrinterOutput([this](const reports::Report &report) { printed.append(report); });
        reports::IspisRacunaOtpremnice(1, c.ira, 2012, c.broj, c.odrediste);
        const reports::ReportControl &control = reports::reportControl();
        EXPECT_EQ(control.reportFileName(), layoutPath(c.file));
        EXPECT_EQ(control.destination(), c.odrediste);
        EXPECT_EQ(control.subreport(QStringLiteral("racun_p.rpt")).selection, lineSelection(c.ira, c.broj));
        // This subreport is handed no selection by the invoice-delivery note.
        EXPECT_TRUE(control.subreport(QStringLiteral("naplata_racuna")).selection.isEmpty());
        // Read from the control and not from the printed list, because the cases include previews,
        // which are not added to that list.
        EXPECT_FALSE(control.lastReport().pages.isEmpty());
    }
    QStringList captions;
    for (const reports::ReportPreviewWindow *window : previews())
        captions << window->windowTitle();
    // Just the two cases with destination 0 open windows, for invoices 5 and 7; sorting makes
    // their order irrelevant.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Ispis računa-otpremnice br. 5"),
                                     QStringLiteral("Ispis računa-otpremnice br. 7")}));

    // Invoice 5 has a discount on its first line, so the column heading Rabat % must be on the
    // page.
    reports::IspisRacunaOtpremnice(1, 1, 2012, 5, 1);
    const QString text = test::pdfText(printed.last(), folder.filePath(QStringLiteral("rac_otpr.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    for (const QString &expected :
         {QStringLiteral("RAČUN-OTPREMNICA br. 5-1-2012"), QStringLiteral("OIB: 12345678903"),
          QStringLiteral("OIB: 98765432106"), QStringLiteral("Rabat %"), QStringLiteral("Jakna zimska"),
          QStringLiteral("UKUPNO: 281,50"), QStringLiteral("Mjesto isporuke: Skladište Kupca"),
          QStringLiteral("Robu preuzeo: Ivo Ivić")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
    reports::IspisRacunaOtpremnice(1, 1, 2012, 6, 1);
    // Invoice 6 has none, and its layout leaves the column out altogether.
    EXPECT_FALSE(textOf(printed.last()).contains(QStringLiteral("Rabat %")));
}

// What is left to pay, in words: the lines' total less what was paid.
TEST_F(InvoiceDeliveryPrints, TheAmountInWordsIsWhatIsLeftToPay)
{
    // The last argument is what was already paid. Two books at 100 with 25 % tax are 250; less 100
    // paid, 150 are left, which is stopedeset in words.
    invoice(1, 10, 0, 100);
    line(1, 10, 1, knjiga, 2, 100, 0, 25);
    // Here the 250 paid equal the total, so nothing is left.
    invoice(1, 11, 0, 250);
    line(1, 11, 1, knjiga, 2, 100, 0, 25);
    using Print = void (*)(int, int, int, int, int);
    // Both print calls take the same five numbers, so one loop puts them through the same checks.
    for (Print print : {Print(&reports::IspisOtpremnice), Print(&reports::IspisRacunaOtpremnice)}) {
        // Emptied for each call so that positions 0 and 1 are the two invoices printed in this
        // round.
        printed.clear();
        print(1, 1, 2012, 10, 1);
        print(1, 1, 2012, 11, 1);
        ASSERT_EQ(printed.size(), 2);
        EXPECT_TRUE(textOf(printed[0]).contains(QStringLiteral("Slovima: stopedeset eura")));
        // Paid in full: nothing left, no words.
        EXPECT_TRUE(textOf(printed[1]).contains(QStringLiteral("Za platiti: 0,00")));
        // Compares a whole cell. A plain search for the label would also succeed if words followed
        // it.
        EXPECT_TRUE(textOf(printed[1]).split(u'\n').contains(QStringLiteral("Slovima: ")));
    }
}

// A failed print tells why and returns: an invoice that is not there shows
// nothing; a missing layout takes its preview window away.
TEST_F(InvoiceDeliveryPrints, FailuresAreToldAndTakeTheirWindowAway)
{
    wholesaleWithDiscount();
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    // A preview is asked for, yet no window may appear, because the invoice is looked for and not
    // found.
    reports::IspisOtpremnice(1, 1, 2012, 99, 0);
    EXPECT_TRUE(message.contains(QStringLiteral("99"))) << message.toStdString();
    EXPECT_TRUE(previews().isEmpty());

    // Invoice 5 has a discount, so this is the layout its print will ask for.
    ASSERT_TRUE(QFile::remove(layoutPath(QStringLiteral("rac_otpr.rpt"))));
    for (int odrediste : {0, 1}) {
        SCOPED_TRACE(odrediste);
        // Cleared so that the text from the round before cannot satisfy the check.
        message.clear();
        test::answerMessage(QStringLiteral("U redu"), &message);
        reports::IspisRacunaOtpremnice(1, 1, 2012, 5, odrediste);
        EXPECT_TRUE(message.contains(QStringLiteral("rac_otpr.rpt"))) << message.toStdString();
        // A window given up with a deferred delete exists until that event is delivered. No event
        // loop runs here, so the event is sent by hand before the windows are counted.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(previews().isEmpty());
    }
    // Neither the missing invoice nor the missing layout let a report through to the printer.
    EXPECT_TRUE(printed.isEmpty());

    // Two previews of one delivery note: two windows.
    reports::IspisOtpremnice(1, 1, 2012, 5, 0);
    // The layout of the delivery note was not removed, so these previews work even after the
    // failures above.
    reports::IspisOtpremnice(1, 1, 2012, 5, 0);
    const QList<reports::ReportPreviewWindow *> open = previews();
    ASSERT_EQ(open.size(), 2);
    for (const reports::ReportPreviewWindow *window : open)
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Ispis otpremnice br. 5"));
}

} // namespace
