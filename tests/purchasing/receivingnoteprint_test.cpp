/*
 * Posts receiving notes into a temporary company, prints them through IspisPrimke and checks the
 * chosen layout, the record selections and the text of the resulting PDF. post() writes temporary
 * lines, posts them and returns the number the note got, which the tests then print. A last
 * argument of 1 sends the report to the printer output, which collects it in printed, while 0
 * opens a preview window. Program state, program folder and report control are shared by the whole
 * process, so SetUp fills them anew and TearDown resets them. Reading a PDF back needs pdftotext.
 */
#include "purchasing/receivingnoteposting.h"
#include "reports/prints/receivingnoteprint.h"
#include "reports/running/reportcontrol.h"
#include "reports/running/reportpreviewwindow.h"
#include "state/programfolder.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/pdftext.h"
#include "support/receivingnotes.h"
#include "support/tempcompany.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using test::lotWarehouse;
using test::lotYear;

namespace {

// Links the temporary lines to the note: post() writes them under this code, hands the same code
// to the posting and deletes by it afterwards.
constexpr int printMultiuser = 23;

// Receiving notes posted as the window posts them, printed with the
// program's own layouts; what goes to the printer is kept in printed.
class ReceivingNotePrint : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = company.location();
        // IspisPrimke takes no year as an argument; it selects by this one, so changing it changes
        // which note is printed.
        state().GodinaKnjizenja = lotYear;
        state().ReportZoom = 100;
        setProgramFolder(test::programDir());
        reports::reportControl() = reports::ReportControl();
        // Set after the control has been replaced, because the new control starts without this
        // output.
        reports::reportControl().setPrinterOutput([this](const reports::Report &report) { printed.append(report); });
        db().exec(QStringLiteral("UPDATE PODACI_FIRME SET NAZIV = ?, ADRESA = ?, MJESTO = ?, OIB = ?"),
                  {QStringLiteral("Trgovina Mala d.o.o."), QStringLiteral("Ilica 1"), QStringLiteral("10000 Zagreb"),
                   QStringLiteral("12345678903")});
        a = test::addStockArticles(db(), test::pdv);
        // The flag is -1 for yes; the window's supplier list takes partners whose flag is not 0.
        dobavljac = int(db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV, ADRESA, MJESTO, OIB, Dobavljac)"
                                                   " VALUES (?, 'Ulica 9', '10000 Zagreb', '98765432106', -1)"),
                                    {QStringLiteral("Kraš d.d.")}));
    }

    void TearDown() override
    {
        // topLevelWidgets() returns a list of its own, so closing windows inside the loop does not
        // disturb the iteration.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<reports::ReportPreviewWindow *>(widget))
                widget->close();
        // Deferred deletions are carried out by an event loop, and none is running here, so they
        // are delivered by hand before the shared state is reset.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The printer output captured this fixture, so it must be gone before the fixture is
        // destroyed.
        reports::reportControl() = reports::ReportControl();
        setProgramFolder(QString());
        state() = ProgramState();
    }

    db::Database &db() { return company.db(); }

    // The lines, by default chocolate 10 at 2,00 and sugar 5 at 1,00 from
    // the supplier's invoice, both taxed 25 %.
    int post(int broj, const QList<purchasing::NamedCost> &costs = {}, QList<test::NoteLine> lines = {})
    {
        // An empty list stands for the default lines, so a note without lines cannot be posted
        // this way. The defaults give a purchase value of 10 x 2 + 5 x 1 = 25 and a selling value
        // of 10 x 3 + 5 x 1,5 = 37,50, the totals expected in the printed text.
        if (lines.isEmpty())
            lines = {{a.cokolada, 10, 2, 3}, {a.secer, 5, 1, 1.5}};
        test::addTemporaryLines(db(), printMultiuser, broj, lines);
        purchasing::NewReceivingNote note;
        note.skladiste = lotWarehouse;
        note.godina = lotYear;
        // The typed number is a wish: posting may give another if it is taken, so callers must go
        // on with the returned one.
        note.typedNumber = broj;
        note.datum = QDate(2026, 3, 5);
        note.sifraDobavljaca = dobavljac;
        note.dobavljac = QStringLiteral("Kraš d.d.");
        note.dokumentDobavljaca = QStringLiteral("R-77/2026");
        note.datumDokumentaDobavljaca = QDate(2026, 3, 4);
        note.skladisnaMetoda = QStringLiteral("FIFO");
        note.datumValute = QDate(2026, 3, 4);
        note.multiuser = printMultiuser;
        const int posted = purchasing::postReceivingNote(db(), note, costs, false);
        // Whatever is left under this code would be picked up by the next note posted under it.
        db().exec(QStringLiteral("DELETE FROM STAVKE_PRIMKE_PRIVREMENO WHERE Multiuser_sifra = ?"), {printMultiuser});
        return posted;
    }

    // Compared as plain text with what the report was given, so spacing and field order count. The
    // warehouse is written as 1 and has to agree with lotWarehouse.
    static QString lineSelection(int godina, int broj)
    {
        return QStringLiteral("{STAVKE_PRIMKI.SKLADISTE}=1 AND {STAVKE_PRIMKI.GODINA}=%1"
                              " AND {STAVKE_PRIMKI.BROJ_PRIMKE}=%2")
            .arg(godina)
            .arg(broj);
    }

    // Visible windows alone are counted, because a closed preview remains a top-level widget until
    // it is deleted.
    static QStringList previews()
    {
        QStringList captions;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *preview = qobject_cast<reports::ReportPreviewWindow *>(widget); preview && preview->isVisible())
                captions << preview->windowTitle();
        return captions;
    }

    test::TempCompany company;
    test::StockArticles a;
    int dobavljac = 0;
    QList<reports::Report> printed;
    // Receives the PDF files and is removed with them when the fixture is destroyed.
    QTemporaryDir folder;
};

// The printed note: the company and the supplier with their tax numbers,
// the number, the lines, the supplier's tax by rate and the totals.
TEST_F(ReceivingNotePrint, APostedNoteShowsPartiesLinesTaxAndTotals)
{
    const int broj = post(1);
    reports::IspisPrimke(lotWarehouse, broj, 1);
    ASSERT_EQ(printed.size(), 1);
    const reports::ReportControl &control = reports::reportControl();
    EXPECT_TRUE(control.reportFileName().endsWith(QStringLiteral("/primka_k.rpt")));
    EXPECT_EQ(control.mainReport().selection, lineSelection(lotYear, broj));
    EXPECT_EQ(control.subreport(QStringLiteral("PRIMKA_K_POREZ.RPT")).selection, lineSelection(lotYear, broj));
    // Without named costs the subreport for them gets no selection, in keeping with the plain
    // layout.
    EXPECT_TRUE(control.subreport(QStringLiteral("PRIMKA_K_ZT.RPT")).selection.isEmpty());

    const QString text = test::pdfText(printed.first(), folder.filePath(QStringLiteral("primka.pdf")));
    // An empty text is taken as a missing tool; stopping here avoids a failure for each expected
    // string.
    ASSERT_FALSE(text.isEmpty()) << "pdftotext (poppler-utils) is needed";
    // Net invoice value 20 + 5, tax 25 % of it; selling value 30 + 7,50.
    for (const QString &expected :
         {QStringLiteral("PRIMKA br. %1/%2").arg(broj).arg(lotYear), QStringLiteral("Trgovina Mala d.o.o."),
          QStringLiteral("OIB: 12345678903"), QStringLiteral("Dobavljač:"), QStringLiteral("Kraš d.d."),
          QStringLiteral("OIB: 98765432106"), QStringLiteral("05.03.2026"),
          QStringLiteral("Dokument dobavljača: R-77/2026 od 04.03.2026"), QStringLiteral("Čokolada"),
          QStringLiteral("Šećer"), QStringLiteral("Neto fakturna vrijednost: 25,00"),
          QStringLiteral("PDV (pretporez): 6,25"), QStringLiteral("Obveza prema dobavljaču: 31,25"),
          QStringLiteral("Prodajna vrijednost: 37,50")}) {
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    }
    // The tax by rate: 25 % of 25,00 is 6,25, together 31,25. hasRow wants the figures in one row,
    // which a search through the whole text could not show.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("25,00"), QStringLiteral("25,00"), QStringLiteral("6,25"),
                                    QStringLiteral("31,25")}));
}

// A supplier's invoice of 34 articles with long names and codes: each name
// and code prints whole in its cell, and every page carries the note's
// heading: the company, the note's number and date, the page's number.
TEST_F(ReceivingNotePrint, ALongNotePrintsNamesAndCodesWholeUnderItsHeadingOnEveryPage)
{
    QList<test::NoteLine> lines;
    QSet<QString> texts;
    for (int i = 1; i <= 34; ++i) {
        // The number is padded to two digits, as in KRU-07-BEZGLUTENSKI, so the codes are equally
        // long and no two are alike.
        const QString code = QStringLiteral("KRU-%1-BEZGLUTENSKI").arg(i, 2, 10, QChar(u'0'));
        const QString name = QStringLiteral("Coca-Cola Zero Sugar gazirani napitak staklena boca 0,33 l %1").arg(i);
        const int article = int(db().insert(QStringLiteral("INSERT INTO ARTIKLI (OPIS, NAZIV, GRUPA_A, GRUPA_P)"
                                                           " VALUES (?, ?, ?, ?)"),
                                            {code, name, a.grupa, test::pdv}));
        lines << test::NoteLine{article, 2, 1, 1.5};
        // 34 codes and 34 names, all different, make 68 entries in the set. The count of whole
        // texts below relies on that, as a duplicate would collapse into one entry.
        texts << code << name;
    }
    const int broj = post(5, {}, lines);
    reports::IspisPrimke(lotWarehouse, broj, 1);
    ASSERT_EQ(printed.size(), 1);
    const QString pdf = folder.filePath(QStringLiteral("duga.pdf"));
    // The PDF is written once; both the cell check and the page check work on the words read back
    // from it.
    reports::exportPdf(printed.first(), pdf);

    const QList<test::PdfWord> words = test::pdfWords(pdf);
    ASSERT_FALSE(words.isEmpty()) << "pdftotext (poppler-utils) is needed";
    const test::CellsShown shown = test::tableCellsShown(printed.first(), words, texts);
    // At most the first four faults are shown, to keep the failure readable.
    EXPECT_TRUE(shown.faults.isEmpty()) << shown.faults.mid(0, 4).join(u'\n').toStdString();
    // No faults is not enough: a text missing from the page altogether must count as well, so all
    // 68 have to be found whole.
    EXPECT_EQ(shown.whole.size(), texts.size());
    const QStringList pages = test::pageTexts(words);
    // With a single page the loop below would say nothing about a heading being repeated.
    ASSERT_GE(pages.size(), 2);
    // Pages are counted from 0 here and from 1 on paper: p = 0 of two pages expects "Stranica 1 od
    // 2".
    for (qsizetype p = 0; p < pages.size(); ++p) {
        for (const QString &expected :
             {QStringLiteral("Trgovina Mala d.o.o."), QStringLiteral("PRIMKA br. %1/%2").arg(broj).arg(lotYear),
              QStringLiteral("05.03.2026"), QStringLiteral("Stranica %1 od %2").arg(p + 1).arg(pages.size())})
            EXPECT_TRUE(pages[p].contains(expected)) << expected.toStdString() << "\n" << pages[p].toStdString();
    }
}

// Dependent costs recorded for the note bring the layout that lists them.
TEST_F(ReceivingNotePrint, DependentCostsBringTheirOwnLayout)
{
    const int broj = post(2, {{QStringLiteral("Carina"), 4}, {QStringLiteral("Prijevoz"), 6}});
    reports::IspisPrimke(lotWarehouse, broj, 1);
    ASSERT_EQ(printed.size(), 1);
    const reports::ReportControl &control = reports::reportControl();
    EXPECT_TRUE(control.reportFileName().endsWith(QStringLiteral("/primka_k_zavisni.rpt")));
    EXPECT_EQ(control.subreport(QStringLiteral("PRIMKA_K_POREZ.RPT")).selection, lineSelection(lotYear, broj));
    // The costs subreport selects from its own table, where the number's column is spelt with a
    // space, unlike in the table of lines.
    EXPECT_EQ(control.subreport(QStringLiteral("PRIMKA_K_ZT.RPT")).selection,
              QStringLiteral("{PRIMKE_ZAVISNI_TROSKOVI.SKLADISTE}=1 AND {PRIMKE_ZAVISNI_TROSKOVI.GODINA}=%1"
                             " AND {PRIMKE_ZAVISNI_TROSKOVI.BROJ PRIMKE}=%2")
                  .arg(lotYear)
                  .arg(broj));
    const QString text = test::pdfText(printed.first(), folder.filePath(QStringLiteral("zavisni.pdf")));
    for (const QString &expected : {QStringLiteral("Zavisni troškovi"), QStringLiteral("Carina"),
                                    QStringLiteral("Prijevoz"), QStringLiteral("Čokolada")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // The two costs add up to 4 + 6 = 10.
    EXPECT_TRUE(test::hasRow(text, {QStringLiteral("Ukupno"), QStringLiteral("10,00")}));
}

// The year is the one being posted: a note of another year, or a number
// that matches nothing, prints a note without lines rather than failing.
TEST_F(ReceivingNotePrint, OnlyTheNoteOfTheYearBeingPostedIsSelected)
{
    const int broj = post(3);
    // Looks at the report printed last, so it has to be called after the print it is meant for and
    // before the next. A row counts if one of its cells is the chocolate's name; the condition
    // adds 1 or 0.
    const auto lines = [&] {
        int rows = 0;
        for (const reports::ReportPage &page : printed.last().pages)
            for (const reports::ReportLine &line : page.lines)
                rows += line.kind == reports::ReportLine::Kind::Row && line.cells.contains(QStringLiteral("Čokolada"));
        return rows;
    };
    reports::IspisPrimke(lotWarehouse, broj, 1);
    // Shows that the row is found when the selection fits; without this the zeros below would
    // prove nothing.
    EXPECT_EQ(lines(), 1);
    // The note itself stays in lotYear; the year in the program state is all that moves.
    state().GodinaKnjizenja = lotYear + 1;
    reports::IspisPrimke(lotWarehouse, broj, 1);
    EXPECT_EQ(reports::reportControl().mainReport().selection, lineSelection(lotYear + 1, broj));
    EXPECT_EQ(lines(), 0);
    state().GodinaKnjizenja = lotYear;
    // The year is put back first, so the number, 50 above the one posted, is the one thing that
    // does not match.
    reports::IspisPrimke(lotWarehouse, broj + 50, 1);
    EXPECT_TRUE(reports::reportControl().reportFileName().endsWith(QStringLiteral("/primka_k.rpt")));
    EXPECT_EQ(lines(), 0);
    // The two prints without lines reached the printer too.
    EXPECT_EQ(printed.size(), 3);
}

// Each preview opens a window of its own; a failure is told, closes the
// window it opened and returns to the caller.
TEST_F(ReceivingNotePrint, PreviewsAndFailures)
{
    const int broj = post(4);
    reports::IspisPrimke(lotWarehouse, broj, 0);
    reports::IspisPrimke(lotWarehouse, broj, 0);
    const QString caption = QStringLiteral("Ispis primke br. %1").arg(broj);
    // The second call for the same note does not reuse the first window, so the caption appears
    // twice.
    EXPECT_EQ(previews(), (QStringList{caption, caption}));
    EXPECT_TRUE(printed.isEmpty());

    QTemporaryDir empty;
    // A folder without layouts makes loading primka_k.rpt fail, both for the preview and for the
    // printer.
    setProgramFolder(empty.path());
    for (int odrediste : {0, 1}) {
        SCOPED_TRACE(odrediste);
        QString message;
        // The answer is queued before the call, because the message is modal and IspisPrimke does
        // not return until it is closed.
        test::answerMessage(QStringLiteral("U redu"), &message);
        reports::IspisPrimke(lotWarehouse, broj, odrediste);
        EXPECT_TRUE(message.contains(QStringLiteral("primka_k.rpt"))) << message.toStdString();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The two previews opened earlier are still there, and the failed call has added none.
        EXPECT_EQ(previews().size(), 2);
    }
    EXPECT_TRUE(printed.isEmpty());
}

} // namespace
