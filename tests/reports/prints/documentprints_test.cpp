/*
 * Checks the prints of plain warehouse and office documents, which share one path: the database, a
 * selection, a layout file and a destination are put on the shared report control, and then the
 * report is run. The first tests go through the print calls and look at the control, the printed
 * list and the preview windows, including what happens when a run fails. The last test takes the
 * same steps by hand for the whole range of document kinds, so that errors come to the test as
 * exceptions and not as messages.
 */
#include "db/database.h"
#include "reports/engine/reporterror.h"
#include "reports/printfixture.h"
#include "reports/prints/documentprints.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportsteps.h"
#include "support/gui.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

using DocumentPrints = test::PrintFixture;

// Calls without a year argument select 2012, while the pro-forma and the delivery note take the
// year they are given, here 2010 and 2011. A number goes into the selection as it is, even a
// negative one such as -4.
TEST_F(DocumentPrints, EachMemberHandsOverItsFileSelectionAndDestination)
{
    // With no password in the program's state, the one handed over comes down to its leading
    // newline, which is compared exactly below.
    state().PasswordBaze.clear();
    const struct
    {
        // Wraps calls with different argument lists so that one loop can run them.
        std::function<void()> print;
        QString file;
        QString selection;
    } cases[] = {
        {[] { reports::IspisIzdatnice(3, 15, 1); }, QStringLiteral("izdatnica.rpt"),
         QStringLiteral("{STAVKE_IZDATNICA.SKLADISTE}=3 AND {STAVKE_IZDATNICA.GODINA}=2012 AND {STAVKE_IZDATNICA.BROJ}=15")},
        {[] { reports::IspisBlagajnickeUplatnice(1, -4, 1); }, QStringLiteral("blag_uplatnica.rpt"),
         QStringLiteral("{BLAGAJNA_UPLATNICE.SKLADISTE}=1 AND {BLAGAJNA_UPLATNICE.GODINA}=2012 AND {BLAGAJNA_UPLATNICE.BROJ}=-4")},
        {[] { reports::IspisPredracuna(2, 3, 2010, 9, 1); }, QStringLiteral("predrac.rpt"),
         QStringLiteral("{STAVKE_PREDRACUNA.SKLADISTE}=2 AND {STAVKE_PREDRACUNA.IRA}=3 AND {STAVKE_PREDRACUNA.GODINA}=2010"
                        " AND {STAVKE_PREDRACUNA.BROJ_RACUNA}=9")},
        {[] { reports::IspisSamostalneOtpremniceSNabavnim(1, 2011, 5, 1); }, QStringLiteral("Otpremnica_nab.rpt"),
         QStringLiteral("{STAVKE_OTPREMNICA.SKLADISTE}=1 AND {STAVKE_OTPREMNICA.GODINA}=2011 AND {STAVKE_OTPREMNICA.BROJ_OTPREMNICE}=5")},
        {[] { reports::IspisStornaIzmjeneCijena(1, 6, 1); }, QStringLiteral("izmjena_storno.rpt"),
         QStringLiteral("{STAVKE_IZMJENA_CIJENA.SKLADISTE}=1 AND {STAVKE_IZMJENA_CIJENA.GODINA}=2012"
                        " AND {STAVKE_IZMJENA_CIJENA.BROJ_IZMJENE_CIJENA}=6")},
        // A firm edits the layouts of its program folder by their own names.
        {[] { reports::IspisSpecifikacije(2, 7, 1); }, QStringLiteral("spc.rpt"),
         QStringLiteral("{STAVKE_SPECIFIKACIJA.SKLADISTE}=2 AND {STAVKE_SPECIFIKACIJA.GODINA}=2012"
                        " AND {STAVKE_SPECIFIKACIJA.BROJ_SPECIFIKACIJE}=7")},
        {[] { reports::IspisStornaSpecifikacije(2, 8, 1); }, QStringLiteral("spc_storno.rpt"),
         QStringLiteral("{STAVKE_SPECIFIKACIJA.SKLADISTE}=2 AND {STAVKE_SPECIFIKACIJA.GODINA}=2012"
                        " AND {STAVKE_SPECIFIKACIJA.BROJ_SPECIFIKACIJE}=8")},
    };
    reports::ReportControl &control = reports::reportControl();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Two formulas are planted to show how far the clearing goes: entry 0, the additional
        // text, must be gone afterwards, while entry 1 must survive untouched.
        control.setFormula(0, QStringLiteral("DodatniTekst= 'prije'"));
        control.setFormula(1, QStringLiteral("IznosSlovima= 'ostaje'"));
        // The list grows over the cases, so each one is measured against the size before it.
        const qsizetype before = printed.size();
        c.print();
        EXPECT_EQ(printed.size(), before + 1);
        EXPECT_EQ(control.reportFileName(), layoutPath(c.file));
        EXPECT_EQ(control.mainReport().selection, c.selection);
        EXPECT_EQ(control.destination(), 1);
        // The report reads the company's own database file, handed over as data file 0.
        EXPECT_EQ(control.mainReport().dataFiles.value(0), company.path());
        EXPECT_EQ(control.mainReport().password, QStringLiteral("\n"));
        EXPECT_EQ(control.mainReport().formulas,
                  (QMap<int, QString>{{1, QStringLiteral("IznosSlovima= 'ostaje'")}}));
        EXPECT_TRUE(previews().isEmpty());
    }
}

// Destination 0 adds a window with each call, destination 1 adds a printed report and leaves the
// open windows alone.
TEST_F(DocumentPrints, PreviewsOpenANewWindowEachAndPrintsGoToThePrinter)
{
    // A small layout of the test's own, with one query and one column, is enough to give the
    // previews a page.
    writeLayout(QStringLiteral("rashod.rpt"), QStringLiteral("title: Rashod\nquery: SELECT STAVKE_RASHODA.KOLICINA"
                                                             " FROM STAVKE_RASHODA WHERE {selection}\n"
                                                             "column: KOLICINA | Količina | 20 | #,##0.00\n"));
    // The zoom kept in the program's state is what a new preview window must start with.
    state().ReportZoom = 150;
    reports::IspisRashoda(1, 7, 0);
    reports::IspisRashoda(1, 8, 0);
    QStringList captions;
    for (reports::ReportPreviewWindow *preview : previews()) {
        captions << preview->windowTitle();
        EXPECT_EQ(preview->zoomSpin->value(), 150);
        EXPECT_FALSE(preview->report().pages.isEmpty());
    }
    // The order of the windows is not part of the check, so the captions are sorted first.
    captions.sort();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Ispis rashoda br. 7"), QStringLiteral("Ispis rashoda br. 8")}));
    EXPECT_EQ(reports::reportControl().destination(), 0);
    EXPECT_TRUE(printed.isEmpty());

    reports::IspisRashoda(1, 7, 1);
    EXPECT_EQ(printed.size(), 1);
    // The print in between neither opened a third window nor closed one of the two.
    EXPECT_EQ(previews().size(), 2);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(DocumentPrints, AFailedPreviewClosesItsWindowUnlessTheRunWasStopped)
{
    // Without its layout the report cannot start. The message must name the file, and the window
    // opened for the preview must not stay behind empty.
    ASSERT_TRUE(QFile::remove(layoutPath(QStringLiteral("dopis.rpt"))));
    QString message;
    test::answerMessage(QStringLiteral("U redu"), &message);
    reports::IspisDopisa(1, 3, 0);
    EXPECT_TRUE(message.contains(QStringLiteral("dopis.rpt"))) << message.toStdString();
    EXPECT_TRUE(previews().isEmpty());
    // The wait cursor must not outlive the failed run.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The layout is put back so that the next run gets as far as the printer output, where it is
    // stopped.
    writeLayout(QStringLiteral("dopis.rpt"), QStringLiteral("query: SELECT DOPISI.BROJ_DOPISA FROM DOPISI WHERE {selection}\n"
                                                            "column: BROJ_DOPISA | Broj | 20\n"));
    // Throwing from the printer output stands in for a run that is stopped halfway.
    reports::reportControl().setPrinterOutput([](const reports::Report &) {
        throw reports::ReportError(reports::ReportError::Stopped, QStringLiteral("prekinuto"));
    });
    // The first answer was for the first message; the second message needs one of its own.
    test::answerMessage(QStringLiteral("U redu"), &message);
    reports::IspisDopisa(1, 3, 1);
    // A stopped run is told in a sentence of the program's own, and not with the text the error
    // carries.
    EXPECT_TRUE(message.endsWith(QStringLiteral("|Izrada izvještaja je prekinuta."))) << message.toStdString();
}

// Only the issue note gets rows here. For the other kinds the test shows that the layout loads and
// that its query runs against the real tables.
TEST_F(DocumentPrints, EveryMemberHasALayoutThatReadsItsDocument)
{
    db::Database &db = company.db();
    db.exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = 'Prodavač d.o.o.', OIB = '12345678903'"));
    // The new article's key is kept because the line below refers to the article by it.
    const int article = int(db.insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, JED_M) VALUES ('A-1', 'Čavli', 'kg')")));
    db.exec(QStringLiteral("INSERT INTO IZDATNICE (SKLADISTE, GODINA, BROJ, DATUM, OPIS) VALUES (3, 2012, 15, '2012-05-02', 'Za radionicu')"));
    // 4 kg at a purchase price of 2 make 8, and at a selling price of 3 make 12; these are the
    // values and totals expected on the page.
    db.exec(QStringLiteral("INSERT INTO STAVKE_IZDATNICA (SKLADISTE, GODINA, BROJ, SIFRA_ARTIKLA, BROJ_PRIMKE, KOLICINA,"
                           " NABAVNA_CIJENA, NABAVNA_VRIJEDNOST, CIJENA, VRIJEDNOST) VALUES (3, 2012, 15, ?, 1, 4, 2, 8, 3, 12)"),
            {article});

    reports::ReportControl &control = reports::reportControl();
    // Walks the enumeration by number, from 0 up to the kind named here. A kind added after that
    // one would not be reached unless this bound and the count below change with it.
    for (int i = 0; i <= int(reports::DocumentPrint::SamostalnaOtpremnicaSNabavnim); ++i) {
        const auto print = reports::DocumentPrint(i);
        SCOPED_TRACE(reports::documentPrintKind(print).reportFile);
        // The control is shared by all rounds, so database, selection, file and destination are
        // set anew before each run.
        reports::handOverDatabase(control);
        control.setSelectionFormula(reports::documentSelection(print, 3, 2012, 15, 1));
        control.setReportFileName(reports::reportFile(QLatin1String(reports::documentPrintKind(print).reportFile)));
        control.setDestination(1);
        // An error is recorded and the loop goes on, so one run of the test reports all the
        // layouts that fail.
        try {
            reports::runReport(control);
        } catch (const reports::ReportError &error) {
            ADD_FAILURE() << error.number() << " " << error.description().toStdString() << " "
                          << error.detail().toStdString();
        }
    }
    // The printed list is indexed by document kind below. That holds only if no kind was skipped,
    // so a wrong count ends the test.
    ASSERT_EQ(printed.size(), 20);
    QStringList issueNote;
    // Cells are joined with a bar to compare whole rows. In the total row, 8,00||12,00 has an
    // empty cell in the middle, because the selling price is not summed.
    for (const reports::ReportLine &line : printed[int(reports::DocumentPrint::Izdatnica)].pages.value(0).lines)
        issueNote << line.cells.join(u'|');
    for (const QString &expected : {QStringLiteral("Prodavač d.o.o."), QStringLiteral("IZDATNICA br. 15"),
                                    QStringLiteral("Datum: 02.05.2012\nZa radionicu"),
                                    QStringLiteral("A-1|Čavli|kg|4,00|2,00|8,00|3,00|12,00"), QStringLiteral("Ukupno|8,00||12,00")})
        EXPECT_TRUE(issueNote.contains(expected)) << expected.toStdString() << "\n" << issueNote.join(u'\n').toStdString();
}

} // namespace
