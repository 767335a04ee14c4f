#include "db/database.h"
#include "reports/engine/listreading.h"
#include "reports/engine/report.h"
#include "reports/engine/reporterror.h"
#include "reports/limits/reportpicks.h"
#include "reports/pagedescription.h"
#include "reports/printfixture.h"
#include "reports/running/printparts.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportview.h"
#include "support/fstype.h"
#include "support/pdftext.h"

#include <QElapsedTimer>

#include <memory>

#include <gtest/gtest.h>

using namespace velto;
using Kind = reports::ReportLine::Kind;

namespace {

// A list of `rows` rows made by its own query under groups of 500, its
// amounts totalled; one name far down has no blank and is wider than its
// column, so that the last rows ask for other widths than the first, and
// every seventh name has words enough to wrap about its column's width, so
// that its lines are laid out anew in the last widths. The query counts
// the print's marks, so that it reads them.
QString longList(int rows)
{
    return QStringLiteral(
               "title: Promet {NASLOV}\n"
               "query: WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)"
               " SELECT 'Skupina ' || CAST(I / 500 AS TEXT) AS SKUPINA,"
               " CASE WHEN I = %1 - 10 THEN 'Nadstrešnicadvokrilnapocinčanatrimetra'"
               " WHEN I % 7 = 0 THEN 'Artikal ' || CAST(I AS TEXT) || ' dugog naziva'"
               " ELSE 'Artikal ' || CAST(I AS TEXT) END AS NAZIV, I * 0.25 AS IZNOS, O.OZNACENO"
               " FROM N CROSS JOIN (SELECT COUNT(*) AS OZNACENO FROM OZNAKE_ISPISA"
               " WHERE Multiuser_sifra = {oznake}) O WHERE {selection} ORDER BY I\n"
               "group: SKUPINA\ncolumn: NAZIV | Naziv | 40\ncolumn: IZNOS | Iznos | 30 | #,##0.00\ntotal: IZNOS\n")
        .arg(rows);
}

class ShownWhileRead : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        alfa = int(company.db().insert(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Alfa')")));
    }

    void writeList(int rows) { writeLayout(QStringLiteral("promet.rpt"), longList(rows)); }

    reports::ReportRequest request() const
    {
        return {QStringLiteral("promet.rpt"), {QStringLiteral("NASLOV= 'godine'")}, {}};
    }

    // The partner chosen by code, written as a mark.
    reports::Izbor chosen() const
    {
        reports::Izbor izbor;
        izbor.sifre = {alfa};
        return izbor;
    }

    // The list as a preview of the picker's choice makes it, over a
    // connection of its own, the partner marked.
    reports::Report shown(std::weak_ptr<db::Database> &connection)
    {
        auto own = std::make_shared<db::Database>(company.location());
        connection = own;
        return reports::izvjestajIzbora(std::move(own), {{reports::Oznake::Partneri, chosen()}}, request());
    }

    // The same list read whole before it is shown.
    reports::Report whole()
    {
        return reports::izvjestajIzbora(company.db(), {{reports::Oznake::Partneri, chosen()}}, request());
    }

    int marks() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM OZNAKE_ISPISA")).toInt(); }

    int alfa = 0;

    static void expectSamePages(const reports::ReportPages &pages, const reports::ReportPages &expected)
    {
        ASSERT_EQ(pages.size(), expected.size());
        for (qsizetype p = 0; p < expected.size(); ++p)
            ASSERT_EQ(test::described(pages[p]), test::described(expected[p])) << "page " << p + 1;
    }
};

// A short list is read whole as it always was; a long one shows its first
// pages while the rest is read, a page counting once the next begins and
// each saying "od …" until the count is known, its columns as its first
// rows ask until every line is laid out in the widths all its rows ask
// for; its pages end as those of the list read whole: its groups' and
// grand totals, its count on every page, and the wider columns.
TEST_F(ShownWhileRead, ALongListShowsItsFirstPagesAndEndsAsTheListReadWhole)
{
    for (const int rows : {int(reports::rowsBeforeShowing) - 500, 4 * int(reports::rowsBeforeShowing)}) {
        SCOPED_TRACE(rows);
        writeList(rows);
        const reports::Report expected = whole();
        std::weak_ptr<db::Database> connection;
        const reports::Report report = shown(connection);
        if (rows < reports::rowsBeforeShowing) {
            EXPECT_FALSE(report.reading);
            EXPECT_TRUE(connection.expired());
            expectSamePages(report.pages, expected.pages);
            continue;
        }
        ASSERT_TRUE(report.reading);
        EXPECT_FALSE(connection.expired()) << "the reading keeps its connection";
        EXPECT_GT(marks(), 0) << "and the marks its query reads";
        ASSERT_GE(report.pages.size(), 1);
        EXPECT_EQ(test::footOf(report.pages.first()), QStringLiteral("Stranica 1 od …"));
        const QStringList firstShown = test::described(report.pages.first());
        EXPECT_TRUE(firstShown.join(u'\n').contains(QStringLiteral("|Artikal 1/")));
        qsizetype before = report.pages.size();
        int steps = 0;
        while (!report.reading->readMore(reports::rowsAStep)) {
            EXPECT_GE(report.pages.size(), before);
            ASSERT_EQ(test::described(report.pages.first())[1], firstShown[1]) << "never half laid out again";
            before = report.pages.size();
            ++steps;
        }
        EXPECT_GE(steps, 2);
        EXPECT_TRUE(connection.expired()) << "the read over, its connection goes";
        EXPECT_EQ(marks(), 0);
        expectSamePages(report.pages, expected.pages);
        EXPECT_NE(test::described(report.pages.first())[1], firstShown[1]) << "its captions in the columns' new widths";
        EXPECT_EQ(test::footOf(report.pages.first()), QStringLiteral("Stranica 1 od %1").arg(expected.pages.size()));
        EXPECT_EQ(test::footOf(report.pages.last()), test::footOf(expected.pages.last()));
    }
}

// On a network share a file keeps its rollback journal, where a read left
// open between the program's events would hold the user's own postings
// back: a long list is read whole before it is shown.
TEST_F(ShownWhileRead, AFileOnANetworkShareIsReadWholeBeforeItIsShown)
{
    if (company.db().onServer())
        GTEST_SKIP() << "a server's readers never hold its writers back";
    writeList(4 * int(reports::rowsBeforeShowing));
    const reports::Report expected = whole();
    // As the company's first connection on the share would have left it.
    company.db().exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    const test::FileSystemType nfs("0x6969");
    std::weak_ptr<db::Database> connection;
    const reports::Report report = shown(connection);
    EXPECT_FALSE(report.reading);
    EXPECT_TRUE(connection.expired());
    EXPECT_EQ(marks(), 0);
    expectSamePages(report.pages, expected.pages);
}

// The preview reads on between the program's events, its pages growing,
// until they are those of the list read whole; a print or PDF while it
// reads waits for the rest and holds every page; closing it stops the
// reading with its statement, its transaction and its connection gone and
// its marks deleted, and a print of the stopped report says so.
TEST_F(ShownWhileRead, ThePreviewReadsOnPrintsEveryPageAndStopsWhenClosed)
{
    writeList(5 * int(reports::rowsBeforeShowing));
    const reports::Report expected = whole();
    ASSERT_GE(expected.pages.size(), 100);

    std::weak_ptr<db::Database> connection;
    auto *window = reports::ReportPreviewWindow::prikazi(shown(connection), QStringLiteral("Promet"));
    const reports::Report &report = window->report();
    ASSERT_TRUE(report.reading);
    const int firstHeight = window->view->height();
    QElapsedTimer waited;
    waited.start();
    while (!report.reading->isComplete() && waited.elapsed() < 60000)
        QApplication::processEvents();
    ASSERT_TRUE(report.reading->isComplete());
    EXPECT_GT(window->view->height(), firstHeight);
    EXPECT_EQ(window->view->height(), window->view->sizeHint().height());
    EXPECT_TRUE(connection.expired());
    expectSamePages(report.pages, expected.pages);
    window->close();

    window = reports::ReportPreviewWindow::prikazi(shown(connection), QStringLiteral("Promet"));
    ASSERT_FALSE(window->report().reading->isComplete());
    QTemporaryDir pdfs;
    const QString text = test::pdfText(window->report(), pdfs.filePath(QStringLiteral("promet.pdf")));
    EXPECT_TRUE(window->report().reading->isComplete());
    ASSERT_FALSE(text.isEmpty());
    for (qsizetype p = 1; p <= expected.pages.size(); p += 37)
        EXPECT_TRUE(text.contains(QStringLiteral("Stranica %1 od %2").arg(p).arg(expected.pages.size()))) << p;
    for (const char *line : {"Artikal 1", "Nadstrešnicadvokrilnapocinčanatrimetra", "Artikal 10000", "Sveukupno"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    window->close();

    window = reports::ReportPreviewWindow::prikazi(shown(connection), QStringLiteral("Promet"));
    const reports::Report stopped = window->report();
    ASSERT_FALSE(stopped.reading->isComplete());
    window->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(connection.expired());
    EXPECT_EQ(marks(), 0);
    EXPECT_FALSE(stopped.reading->isComplete());
    expectRefusedAsStopped(stopped, pdfs.filePath(QStringLiteral("prekinuto.pdf")));
}

// A list the report control shows in its preview, over the connection it
// opens for the run, is read on as the preview's is; one it prints is read
// whole first.
TEST_F(ShownWhileRead, TheControlsPreviewReadsOnAndItsPrinterTakesTheListWhole)
{
    writeLayout(QStringLiteral("promet.rpt"), longList(3 * int(reports::rowsBeforeShowing))
                                                  .replace(QStringLiteral("{oznake}"), QStringLiteral("0")));
    ASSERT_TRUE(reports::printToPreview(QStringLiteral("promet.rpt"), QStringLiteral("godine"), QString(),
                                        QStringLiteral("Promet")));
    ASSERT_EQ(previews().size(), 1);
    reports::ReportPreviewWindow *window = previews().first();
    const reports::Report &report = window->report();
    ASSERT_TRUE(report.reading);
    EXPECT_FALSE(report.reading->isComplete());
    QElapsedTimer waited;
    waited.start();
    while (!report.reading->isComplete() && waited.elapsed() < 60000)
        QApplication::processEvents();
    ASSERT_TRUE(report.reading->isComplete());

    reports::ReportControl &control = reports::reportControl();
    control.setDestination(1);
    control.setAction(1);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_FALSE(printed.first().reading);
    expectSamePages(printed.first().pages, report.pages);
}

} // namespace
