#include "db/database.h"
#include "reports/engine/listreading.h"
#include "reports/engine/report.h"
#include "reports/engine/reporterror.h"
#include "reports/pagedescription.h"
#include "reports/printfixture.h"
#include "reports/running/printparts.h"
#include "reports/running/reportpreviewwindow.h"
#include "support/pdftext.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

// The parts of a document of `rows` rows of its own made by its query,
// their amounts totalled and recapitulated by rate; one name far down has
// no blank and is wider than its column, so that the last rows ask for
// other widths than the first. After the table come a text summing the
// rows, the partners' subreport and a closing text. The rows read the
// partners too, so that their reading holds a state of the company from
// its first row.
struct DocumentParts
{
    QString head = QStringLiteral("Prvi: {NAZIV}");
    QString pageFoot = QStringLiteral("Ispisano iz Velta");
    bool subreportFirst = false;
};

QString documentLayout(int rows, const DocumentParts &parts)
{
    const QString subreport = QStringLiteral("subreport: partneri.rpt\n");
    return QStringLiteral("head: 0 | 0 | 184 | big center | Promet {NASLOV}\n"
                          "head: 0 | 9 | 184 | | %2\n"
                          "pagehead: 0 | 0 | 184 | bold center | Promet {NASLOV}, nastavak\n"
                          "pagefoot: %3\n"
                          "body: 18\n"
                          "query: WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)"
                          " SELECT CASE WHEN I = %1 - 10 THEN 'Nadstrešnicadvokrilnapocinčanatrimetra'"
                          " ELSE 'Artikal ' || CAST(I AS TEXT) END AS NAZIV, I * 0.25 AS IZNOS, I % 3 * 5 AS STOPA"
                          " FROM N CROSS JOIN (SELECT COUNT(*) AS PARTNERA FROM PARTNERI) P"
                          " WHERE {selection} ORDER BY I\n"
                          "column: NAZIV | Naziv | 40\n"
                          "column: IZNOS | Iznos | 30 | #,##0.00\n"
                          "total: IZNOS\n"
                          "recap: STOPA | Stopa | 20 | #,##0\n"
                          "recapsum: IZNOS | Iznos | 30 | #,##0.00\n")
               .arg(rows)
               .arg(parts.head, parts.pageFoot)
        + (parts.subreportFirst ? subreport : QString())
        + QStringLiteral("table:\n"
                         "foot: 0 | 184 | | Zbroj {SUM(IZNOS)|#,##0.00}\n")
        + (parts.subreportFirst ? QString() : subreport) + QStringLiteral("foot: 0 | 184 | bold | Kraj\n");
}

class DocumentShownWhileRead : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        company.db().exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Alfa')"));
        writeLayout(QStringLiteral("partneri.rpt"), QStringLiteral("query: SELECT NAZIV FROM PARTNERI WHERE {selection}"
                                                                   " ORDER BY NAZIV\n"
                                                                   "column: NAZIV | Partner | 60\n"));
    }

    void writeDocument(int rows, const DocumentParts &parts = {})
    {
        writeLayout(QStringLiteral("promet.rpt"), documentLayout(rows, parts));
    }

    // The document in the report control's preview, over the connection
    // the run opens.
    const reports::Report &shown()
    {
        closePreviews();
        EXPECT_TRUE(reports::printToPreview(QStringLiteral("promet.rpt"), QStringLiteral("godine"), QString(),
                                            QStringLiteral("Promet"), QStringLiteral("partneri.rpt")));
        EXPECT_EQ(previews().size(), 1);
        return previews().first()->report();
    }

    // The same document printed: read whole before it is laid out.
    reports::Report whole()
    {
        shown();
        printed.clear();
        reports::ReportControl &control = reports::reportControl();
        control.setDestination(1);
        control.setAction(1);
        closePreviews();
        EXPECT_EQ(printed.size(), 1);
        return printed.value(0);
    }

    static void expectSamePages(const reports::ReportPages &pages, const reports::ReportPages &expected)
    {
        ASSERT_EQ(pages.size(), expected.size());
        for (qsizetype p = 0; p < expected.size(); ++p)
            ASSERT_EQ(test::described(pages[p]).join(u'\n').toStdString(),
                      test::described(expected[p]).join(u'\n').toStdString())
                << "page " << p + 1;
    }
};

// A short document is read whole as it always was; a long one shows its
// first pages while its rows are read, each saying "od …" until the count
// is known, its columns as the first rows ask; once the last row is in,
// its subreport is read in the same state of the company as its rows (a
// partner added meanwhile is not in it), and its pages end as those of
// the document read whole: the wider columns, the totals and the recap,
// the texts after the table, the subreport and the count on every page.
TEST_F(DocumentShownWhileRead, ALongDocumentShowsItsFirstPagesAndEndsAsTheDocumentReadWhole)
{
    for (const int rows : {int(reports::rowsBeforeShowing) - 500, 4 * int(reports::rowsBeforeShowing)}) {
        SCOPED_TRACE(rows);
        writeDocument(rows);
        const reports::Report expected = whole();
        ASSERT_GT(expected.pages.size(), 2);
        const QString expectedEnd = test::describedPages(expected.pages, expected.pages.size() - 2);
        for (const char *text : {"|Ukupno/", "|Stopa/Iznos|", "|Zbroj ", "|Alfa|", "|Kraj|"})
            EXPECT_TRUE(expectedEnd.contains(QString::fromUtf8(text))) << text;

        const reports::Report &report = shown();
        if (rows < reports::rowsBeforeShowing) {
            EXPECT_FALSE(report.reading);
            expectSamePages(report.pages, expected.pages);
            continue;
        }
        ASSERT_TRUE(report.reading);
        ASSERT_FALSE(report.reading->isComplete());
        ASSERT_GE(report.pages.size(), 1);
        EXPECT_LT(report.pages.size(), expected.pages.size());
        EXPECT_EQ(test::footOf(report.pages.first()), QStringLiteral("Stranica 1 od …"));
        const QStringList firstShown = test::described(report.pages.first());
        for (const char *text : {"|Promet godine|", "|Prvi: Artikal 1|", "|Artikal 1/0,25|"})
            EXPECT_TRUE(firstShown.join(u'\n').contains(QString::fromUtf8(text))) << text;
        EXPECT_TRUE(readingHeld());

        company.db().exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Kasni')"));
        int steps = 0;
        while (!report.reading->readMore(reports::rowsAStep)) {
            ASSERT_EQ(test::described(report.pages.first())[2], firstShown[2]) << "never half laid out again";
            ++steps;
        }
        EXPECT_GE(steps, 2);
        EXPECT_FALSE(readingHeld()) << "the read over, its transaction goes";
        expectSamePages(report.pages, expected.pages);
        EXPECT_NE(test::described(report.pages.first())[2], firstShown[2]) << "its captions in the new widths";
        EXPECT_FALSE(test::describedPages(report.pages).contains(QStringLiteral("Kasni")));
        EXPECT_EQ(test::footOf(report.pages.first()), QStringLiteral("Stranica 1 od %1").arg(expected.pages.size()));
        company.db().exec(QStringLiteral("DELETE FROM PARTNERI WHERE NAZIV = 'Kasni'"));
    }
}

// A print or PDF of a document still being read waits for the rest and
// holds every page; closing the preview stops the reading with its
// statement and transaction gone, and a print of the stopped report says
// so.
TEST_F(DocumentShownWhileRead, APrintMidReadHoldsEveryPageAndClosingStopsTheReading)
{
    writeDocument(5 * int(reports::rowsBeforeShowing));
    const reports::Report expected = whole();

    const reports::Report &report = shown();
    ASSERT_TRUE(report.reading);
    ASSERT_FALSE(report.reading->isComplete());
    QTemporaryDir pdfs;
    const QString text = test::pdfText(report, pdfs.filePath(QStringLiteral("promet.pdf")));
    EXPECT_TRUE(report.reading->isComplete());
    ASSERT_FALSE(text.isEmpty());
    for (qsizetype p = 1; p <= expected.pages.size(); p += 37)
        EXPECT_TRUE(text.contains(QStringLiteral("Stranica %1 od %2").arg(p).arg(expected.pages.size()))) << p;
    for (const char *line : {"Prvi: Artikal 1", "Nadstrešnicadvokrilnapocinčanatrimetra", "Artikal 10000", "Ukupno",
                             "Zbroj", "Alfa", "Kraj"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    expectSamePages(report.pages, expected.pages);

    const reports::Report stopped = shown();
    ASSERT_FALSE(stopped.reading->isComplete());
    EXPECT_TRUE(readingHeld());
    closePreviews();
    EXPECT_FALSE(readingHeld());
    EXPECT_FALSE(stopped.reading->isComplete());
    expectRefusedAsStopped(stopped, pdfs.filePath(QStringLiteral("prekinuto.pdf")));
}

// What opens a document's pages and needs every row first, or a subreport
// before its table, has it read whole before it shows.
TEST_F(DocumentShownWhileRead, ADocumentWhoseOpeningNeedsEveryRowIsReadWhole)
{
    const struct
    {
        const char *name;
        DocumentParts parts;
        const char *onFirstPage;
    } cases[] = {
        {"a head summing the rows", {QStringLiteral("Ukupno {SUM(IZNOS)|#,##0.00}")}, "|Ukupno 4.500.750,00|"},
        {"a foot on every page summing them",
         {QStringLiteral("Prvi: {NAZIV}"), QStringLiteral("Zbroj redaka {SUM(IZNOS)|#,##0.00}")},
         "|Zbroj redaka 4.500.750,00|"},
        {"a subreport before the table", {QStringLiteral("Prvi: {NAZIV}"), QStringLiteral("Velto"), true}, "|Alfa|"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeDocument(3 * int(reports::rowsBeforeShowing), c.parts);
        const reports::Report expected = whole();
        const reports::Report &report = shown();
        EXPECT_FALSE(report.reading);
        EXPECT_FALSE(readingHeld());
        expectSamePages(report.pages, expected.pages);
        EXPECT_TRUE(test::describedPages(report.pages, 0).section(QStringLiteral("Stranica 1 od"), 0, 0).contains(
            QString::fromUtf8(c.onFirstPage)));
    }
}

} // namespace
