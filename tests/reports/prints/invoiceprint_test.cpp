/*
 * Prints small invoices through IspisRacuna and checks the layout chosen, the selections and
 * formulas handed to the report, and the text that comes out. The last argument picks the
 * destination: 1 sends the report to the printer output, which the tests collect in printed, and 0
 * opens a preview window. The tests write the invoice and its lines to the database first, then
 * print, then look at the one shared reportControl(), which keeps the state of the last print. The
 * planning step is also checked alone, through planInvoicePrint.
 */
#include "db/database.h"
#include "reports/engine/selection.h"
#include "reports/invoicefixture.h"
#include "reports/prints/invoicelinedata.h"
#include "reports/prints/invoiceprint.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportsteps.h"
#include "state/companysettings.h"
#include "support/gui.h"
#include "support/pdftext.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

class InvoicePrint : public test::InvoiceFixture
{
protected:
    // Plans without printing, so a test can see the layout name and the amount to pay before any
    // fallback to another file. Warehouse 1 and year 2012 are fixed, as in the prints below.
    reports::InvoicePrintPlan plan(int ira, int broj)
    {
        // Read from the state at each call, so a plan follows the layout names set at that moment.
        const reports::InvoiceLayouts layouts{state().ReportMaloprodajnogRacuna, state().ReportVeleprodajnogRacuna,
                                              state().ReportRacunaZaVozilo};
        return reports::planInvoicePrint(db(), layouts, 1, ira, 2012, broj);
    }
};

TEST_F(InvoicePrint, APrintedInvoiceShowsPartiesLinesTaxByRateTotalsAndWords)
{
    wholesaleWithDiscount();
    // One item for the jacket's line, which must come out as \"Boja:crvena\" behind the article's
    // name.
    db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DODATNI_PODACI (SKLADISTE, IRA, GODINA, BROJ_RACUNA, TIP_STAVKE,"
                             " SIFRA, BROJ_PRIMKE, RBR, NAZIV, VRIJEDNOST) VALUES (1, 1, 2012, 5, 'ART', ?, 1, 1, 'Boja', 'crvena')"),
              {jakna});
    reports::IspisRacuna(1, 1, 2012, 5, 1);
    // Stops the test here if nothing was printed, because printed.first() below needs an element.
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(reports::reportControl().reportFileName().endsWith(QStringLiteral("/racun.rpt")));

    const QString text = test::pdfText(printed.first(), folder.filePath(QStringLiteral("racun.pdf")));
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    // Base 180 + 50, tax 45 + 6,50, total 281,50.
    for (const QString &expected :
         {QStringLiteral("RAČUN br. 5-1-2012"), QStringLiteral("Prodavač d.o.o."), QStringLiteral("OIB: 12345678903"),
          QStringLiteral("Kupac O'Neill j.d.o.o."), QStringLiteral("OIB: 98765432106"), QStringLiteral("15.03.2012"),
          QStringLiteral("Jakna zimska"), QStringLiteral("Knjiga o vrtu"), QStringLiteral("Rabat %"),
          QStringLiteral("Ukupno s PDV-om"),
          QStringLiteral("Ukupno bez PDV-a: 230,00"), QStringLiteral("Iznos PDV-a: 51,50"),
          QStringLiteral("UKUPNO: 281,50"), QStringLiteral("Za platiti: 281,50"),
          QStringLiteral("Slovima: dvjestoosamdesetjedan euro i pedeset centi"),
          QStringLiteral("Jakna zimska - Boja:crvena"), QStringLiteral("Hvala na povjerenju!")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
    // Tax by rate: rate, base, tax and total of each.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("25,00"), QStringLiteral("180,00"), QStringLiteral("45,00"), QStringLiteral("225,00")}));
    // The totals of the two rates, 225,00 and 56,50, add up to the 281,50 of the invoice.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("13,00"), QStringLiteral("50,00"), QStringLiteral("6,50"), QStringLiteral("56,50")}));

    // The formulas of the amount and the line data go once the print ran.
    EXPECT_EQ(reports::reportControl().mainReport().formulas.keys(), QList<int>{0});
}

// The words follow the domestic currency, currency 1 of the company's table
// as its settings are read on opening it: the euro of a new company, the
// kuna of a company from before.
TEST_F(InvoicePrint, TheAmountInWordsIsInTheCompanysDomesticCurrency)
{
    // One invoice serves both cases; only the currency's name changes between the prints.
    wholesaleWithDiscount();
    const struct
    {
        // The new name is stored in VALUTE before the settings are read, and the expected words
        // change with it in the number too: \"jedan euro\" but \"jedna kn\".
        const char *valuta; // none: as the template has it
        const char *words;
    } cases[] = {
        {nullptr, "Slovima: dvjestoosamdesetjedan euro i pedeset centi"},
        {"kn", "Slovima: dvijestoosamdesetjedna kn i pedeset lp"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.words);
        if (c.valuta)
            db().exec(QStringLiteral("UPDATE VALUTE SET NAZIV = ? WHERE SIFRA = 1"), {QString::fromLatin1(c.valuta)});
        CompanySettingsMenus menus;
        // The print takes the currency from the state, so the settings are read again after the
        // update; without this the second case would still print euro.
        UcitajPostavkeTvrtke(db(), state(), menus, [](const QString &) {});
        // Drops the report of the previous case, so that the size of 1 and first() refer to this
        // print.
        printed.clear();
        reports::IspisRacuna(1, 1, 2012, 5, 1);
        ASSERT_EQ(printed.size(), 1);
        // The words are looked up in the cells of the report itself, so this test needs no PDF
        // tool. The match is on a whole cell, not on a part of one.
        QStringList texts;
        for (const reports::ReportPage &page : printed.first().pages)
            for (const reports::ReportLine &line : page.lines)
                texts << line.cells;
        EXPECT_TRUE(texts.contains(QString::fromUtf8(c.words))) << texts.join(u'\n').toStdString();
    }
}

TEST_F(InvoicePrint, TheLayoutFollowsTermsBookVehicleAndDiscount)
{
    // Invoice 5 has a discount. Number 6 has none and differs from number 9 in its third argument,
    // the terms of sale; number 7 lies in book 2; number 8 has a vehicle on its second line;
    // number 9 has no lines.
    wholesaleWithDiscount();
    invoice(1, 6, 1);
    line(1, 6, 1, knjiga, 1, 50, 0, 13);
    invoice(2, 7, 0);
    line(2, 7, 1, knjiga, 1, 50, 0, 13);
    invoice(1, 8, 1);
    line(1, 8, 1, jakna, 1, 100, 5, 25);
    line(1, 8, 2, auto_, 1, 9000, 0, 25);
    invoice(1, 9, 0);
    // A layout of book 2's own, found by the number in front of its name. It only includes the
    // common one, and no \"BezRabata_\" variant of it is written.
    writeLayout(QStringLiteral("2_racun.rpt"), QStringLiteral("include: racun.rpt\n"));

    const struct
    {
        int ira;
        int broj;
        int odrediste;
        QString file;
        // Whether the payments subreport gets a selection; an empty selection stands for no
        // payments shown.
        bool payments;
        // The article key expected in the vehicle subreport's selection, or 0 when that selection
        // must stay empty.
        int vehicle;
    } cases[] = {
        {1, 5, 1, QStringLiteral("racun.rpt"), false, 0},
        {1, 6, 1, QStringLiteral("BezRabata_racun_m.rpt"), true, 0},
        // The book's own file; without its "BezRabata_" variant the preview
        // falls back to the one of the terms of sale.
        {2, 7, 0, QStringLiteral("BezRabata_racun.rpt"), false, 0},
        {1, 8, 1, QStringLiteral("racun_vozila.rpt"), false, auto_},
        // No lines: no discount, nothing to pay.
        {1, 9, 1, QStringLiteral("BezRabata_racun.rpt"), false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.broj);
        // A fresh control for each invoice, so that a selection left by the one before, such as
        // the payments of number 6, cannot pass for this one's.
        reports::reportControl() = reports::ReportControl();
        // The new control has lost the printer output set on the old one, so it is set again
        // before the print.
        reports::reportControl().setPrinterOutput([this](const reports::Report &report) { printed.append(report); });
        reports::IspisRacuna(1, c.ira, 2012, c.broj, c.odrediste);
        const reports::ReportControl &control = reports::reportControl();
        EXPECT_EQ(control.reportFileName(), layoutPath(c.file));
        EXPECT_EQ(control.destination(), c.odrediste);
        // The lines are picked by all four parts of the invoice's key, as numbers repeat across
        // warehouses, books and years.
        EXPECT_EQ(control.subreport(QStringLiteral("racun_p.rpt")).selection,
                  QStringLiteral("{STAVKE_RACUNA.SKLADISTE}=1 AND {STAVKE_RACUNA.IRA}=%1 AND {STAVKE_RACUNA.GODINA}=2012"
                                 " AND {STAVKE_RACUNA.BROJ_RACUNA}=%2")
                      .arg(c.ira)
                      .arg(c.broj));
        EXPECT_EQ(control.subreport(QStringLiteral("naplata_racuna")).selection.isEmpty(), !c.payments);
        EXPECT_EQ(control.subreport(QStringLiteral("podaci_vozila")).selection,
                  c.vehicle ? QStringLiteral("{ARTIKLI_VOZILA.SIFRA}=%1").arg(c.vehicle) : QString());
        EXPECT_TRUE(control.subreport(QStringLiteral("racun_p.rpt")).password.startsWith(u'\n'));
    }
    // The plan names the book's own file without the prefix, while the preview above ended up with
    // BezRabata_racun.rpt.
    EXPECT_EQ(plan(2, 7).reportName, QStringLiteral("2_racun.rpt"));

    // Printing the book's invoice asks for the missing "BezRabata_" variant
    // of its own file and tells that it is not there.
    QString message;
    // The answer is arranged before the print, since the message comes up during the call.
    test::answerMessage(QStringLiteral("U redu"), &message);
    reports::IspisRacuna(1, 2, 2012, 7, 1);
    EXPECT_TRUE(message.contains(QStringLiteral("BezRabata_2_racun.rpt"))) << message.toStdString();
}

TEST_F(InvoicePrint, PaidInvoicesAndMissingNumbers)
{
    invoice(1, 10, 0, 300);
    line(1, 10, 1, knjiga, 2, 100, 0, 25);
    // Two books at 100 with 25 % tax make 250; 300 is already paid, so the amount to pay is 250 -
    // 300 = -50. Such an invoice must still print.
    EXPECT_DOUBLE_EQ(plan(1, 10).amountToPay, -50);
    reports::IspisRacuna(1, 1, 2012, 10, 1);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(reports::reportControl().lastReport().pages.size() > 0);

    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    // No invoice 99 exists: the user is told its number, and neither a preview nor a second
    // printed report follows.
    reports::IspisRacuna(1, 1, 2012, 99, 0);
    EXPECT_TRUE(message.contains(QStringLiteral("99"))) << message.toStdString();
    EXPECT_TRUE(previews().isEmpty());
    EXPECT_EQ(printed.size(), 1);
}

TEST_F(InvoicePrint, ThePreviewWindowShowsTheInvoice)
{
    wholesaleWithDiscount();
    // Set before the print, because the window takes its zoom from the state when it opens.
    state().ReportZoom = 75;
    reports::IspisRacuna(1, 1, 2012, 5, 0);
    const QList<reports::ReportPreviewWindow *> open = previews();
    ASSERT_EQ(open.size(), 1);
    EXPECT_EQ(open.first()->windowTitle(), QStringLiteral("Ispis računa br. 5"));
    EXPECT_EQ(open.first()->zoomSpin->value(), 75);
    ASSERT_FALSE(open.first()->report().pages.isEmpty());
    QStringList texts;
    for (const reports::ReportLine &line : open.first()->report().pages.first().lines)
        texts << line.cells;
    EXPECT_TRUE(texts.contains(QStringLiteral("Jakna zimska")));
    // A preview alone must send nothing to the printer.
    EXPECT_TRUE(printed.isEmpty());
}

TEST_F(InvoicePrint, AdditionalDataOfArticleLinesBecomeOneFormulaPerInvoice)
{
    wholesaleWithDiscount();
    invoice(1, 6, 0);
    line(1, 6, 1, knjiga, 1, 50, 0, 13);
    // Without any stored data the expression is empty rather than an empty quoted text.
    EXPECT_TRUE(reports::DodatniPodaciStavkiRacuna(db(), 1, 1, 2012, 5).isEmpty());

    const auto data = [&](int sifra, int rbr, const char *naziv, const char *vrijednost) {
        db().exec(QStringLiteral("INSERT INTO STAVKE_RACUNA_DODATNI_PODACI (SKLADISTE, IRA, GODINA, BROJ_RACUNA,"
                                 " TIP_STAVKE, SIFRA, BROJ_PRIMKE, RBR, NAZIV, VRIJEDNOST)"
                                 " VALUES (1, 1, 2012, 5, 'ART', ?, 1, ?, ?, ?)"),
                  {sifra, rbr, QString::fromUtf8(naziv), QString::fromUtf8(vrijednost)});
    };
    // Stored with number 2 first, so the expected text shows that the order comes from RBR and not
    // from the order of the inserts.
    data(jakna, 2, "Veličina", "XL");
    data(jakna, 1, "Boja", "crvena");
    data(knjiga, 1, "Posveta", "Za O'Neilla");
    const QString expression = reports::DodatniPodaciStavkiRacuna(db(), 1, 1, 2012, 5);
    // Evaluating the expression turns Chr(10) into a line break and the doubled quote back into a
    // single one. J-01 is filled with 16 blanks to 20 characters.
    EXPECT_EQ(reports::parseFormulas({QStringLiteral("DodatniPodaci= ") + expression}).value(QStringLiteral("DodatniPodaci")),
              QStringLiteral("J-01                Jakna zimska - Boja:crvena, Veličina:XL\n"
                             "K-02                Knjiga o vrtu - Posveta:Za O'Neilla"));

    // The next invoice's print shows its own data only.
    reports::IspisRacuna(1, 1, 2012, 5, 1);
    // Both prints use the same control, so a formula left over from invoice 5 would show up here.
    reports::IspisRacuna(1, 1, 2012, 6, 1);
    ASSERT_EQ(printed.size(), 2);
    QStringList texts;
    for (const reports::ReportLine &line : printed.last().pages.first().lines)
        texts << line.cells;
    EXPECT_FALSE(texts.join(u'\n').contains(QStringLiteral("Boja:crvena")));
    // Shows that the page read above does hold the invoice's lines, so the missing text is not
    // just an empty page.
    EXPECT_TRUE(texts.contains(QStringLiteral("Knjiga o vrtu")));
}

} // namespace
