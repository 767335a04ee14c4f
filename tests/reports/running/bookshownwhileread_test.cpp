// A book built into its print table and printed into a preview as its
// producer prints it: long, it shows its first pages while the table is
// read; the build stays, in work that holds nothing of the company, until
// the last row is in or the preview is closed mid-read.

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "reports/engine/listreading.h"
#include "reports/engine/report.h"
#include "reports/pagedescription.h"
#include "reports/printfixture.h"
#include "reports/running/printparts.h"
#include "reports/running/reportpreviewwindow.h"
#include "support/gui.h"

#include <QElapsedTimer>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace velto;

namespace {

const QString bookLayout = QStringLiteral("knjiga.rpt");
const QString bookTitle = QStringLiteral("Knjiga popisa");
const QString bookTable = QStringLiteral("KNJIGA_POPISA");
constexpr int bookRows = 4 * int(reports::rowsBeforeShowing);

// The entries of a book as its build writes them, numbered from 1, each
// text beginning with the word given.
const QString bookEntries
    = QStringLiteral("INSERT INTO KNJIGA_POPISA (BROJ_STRANICE, RBR, ISPRAVA, \"ZADUŽENJE\")"
                     " WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < ?)"
                     " SELECT 1, I, ? || ' ' || CAST(I AS TEXT), I * 0.25 FROM N");

class BookShownWhileRead : public test::PrintFixture
{
protected:
    void SetUp() override
    {
        PrintFixture::SetUp();
        writeLayout(bookLayout, QStringLiteral("head: 0 | 0 | 184 | big center | {NASLOV}\n"
                                               "pagehead: 0 | 0 | 184 | bold center | {NASLOV}, nastavak\n"
                                               "pagefoot: Velto\n"
                                               "body: 18\n"
                                               "query: SELECT ISPRAVA, \"ZADUŽENJE\" AS ZADUZENJE FROM KNJIGA_POPISA"
                                               " WHERE {selection} ORDER BY RBR\n"
                                               "column: ISPRAVA | Isprava | 60\n"
                                               "column: ZADUZENJE | Zaduženje | 30 | #,##0.00\n"
                                               "total: ZADUZENJE\n"
                                               "table:\n"
                                               "foot: 0 | 184 | bold | Kraj\n"));
    }

    // The same entries kept in the company's table and printed: read whole.
    reports::Report whole(const QString &word)
    {
        company.db().exec(bookEntries, {bookRows, word});
        EXPECT_TRUE(reports::printToPreview(bookLayout, bookTitle, QString(), bookTitle));
        printed.clear();
        reports::ReportControl &control = reports::reportControl();
        control.setDestination(1);
        control.setAction(1);
        closePreviews();
        company.db().exec(QStringLiteral("DELETE FROM KNJIGA_POPISA"));
        EXPECT_EQ(printed.size(), 1);
        return printed.value(0);
    }

    // The book built and shown in a preview of its own; earlier previews
    // stay open.
    const reports::Report &built(const QString &word)
    {
        const reports::BookPrint print{bookLayout, {reports::quotedFormula(QStringLiteral("NASLOV"), bookTitle)},
                                       QString(), bookTitle, QString(), QString()};
        const QList<reports::ReportPreviewWindow *> open = previews();
        EXPECT_TRUE(reports::printBookToPreview(
            print, {bookTable, [&word](db::Database &db) { db.exec(bookEntries, {bookRows, word}); }}));
        QList<reports::ReportPreviewWindow *> opened = previews();
        opened.removeIf([&open](reports::ReportPreviewWindow *preview) { return open.contains(preview); });
        EXPECT_EQ(opened.size(), 1);
        return opened.first()->report();
    }

    int entriesInTheCompany()
    {
        return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KNJIGA_POPISA")).toInt();
    }

    static void readToTheEnd(const reports::Report &report)
    {
        while (!report.reading->readMore(reports::rowsAStep)) {
        }
    }
};

// Its first pages show while the build's rows are read, which no other
// connection sees; once the last is in, the build is gone and the pages
// are those of the same rows read whole, totals and the count of pages on
// each included.
TEST_F(BookShownWhileRead, ALongBookShowsWhileReadAndEndsAsTheBookReadWhole)
{
    const reports::Report expected = whole(QStringLiteral("Isprava"));
    ASSERT_GT(expected.pages.size(), 2);
    const QString expectedText = test::describedPages(expected.pages);
    for (const char *text : {"|Ukupno/", "|Kraj|", "|Isprava 8000/2.000,00|"})
        EXPECT_TRUE(expectedText.contains(QString::fromUtf8(text))) << text;

    const reports::Report &report = built(QStringLiteral("Isprava"));
    ASSERT_TRUE(report.reading);
    ASSERT_FALSE(report.reading->isComplete());
    EXPECT_LT(report.pages.size(), expected.pages.size());
    EXPECT_EQ(test::footOf(report.pages.first()), QStringLiteral("Stranica 1 od …"));
    EXPECT_TRUE(readingHeld());
    EXPECT_EQ(entriesInTheCompany(), 0);

    readToTheEnd(report);
    EXPECT_FALSE(readingHeld()) << "the read over, the build goes";
    EXPECT_EQ(entriesInTheCompany(), 0);
    ASSERT_EQ(report.pages.size(), expected.pages.size());
    EXPECT_EQ(test::describedPages(report.pages).toStdString(), expectedText.toStdString());
    EXPECT_EQ(test::footOf(report.pages.first()), QStringLiteral("Stranica 1 od %1").arg(expected.pages.size()));
}

// Closing the preview mid-read ends the reading and the build.
TEST_F(BookShownWhileRead, ClosingThePreviewMidReadEndsTheReadingAndTheBuild)
{
    const reports::Report report = built(QStringLiteral("Isprava"));
    ASSERT_TRUE(report.reading);
    ASSERT_FALSE(report.reading->isComplete());
    EXPECT_TRUE(readingHeld());
    closePreviews();
    EXPECT_FALSE(readingHeld());
    EXPECT_FALSE(report.reading->isComplete());
    EXPECT_EQ(entriesInTheCompany(), 0);
}

// While a built book is still being read, the clerk's next posting over
// another connection of the instance takes the company's write lock at
// once and commits; the reading then ends as it would have.
TEST_F(BookShownWhileRead, APostingWhileTheBookIsReadCompletesAtOnce)
{
    const reports::Report &report = built(QStringLiteral("Isprava"));
    ASSERT_TRUE(report.reading);
    ASSERT_FALSE(report.reading->isComplete());

    db::Database posting(company.location());
    QElapsedTimer waited;
    waited.start();
    try {
        db::Transaction work(posting);
        posting.exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV) VALUES ('Kupac')"));
        work.commit();
    } catch (const Error &error) {
        ADD_FAILURE() << error.message().toStdString();
    }
    EXPECT_LT(waited.elapsed(), 1000) << "the posting waited for the book";
    EXPECT_FALSE(report.reading->isComplete());

    readToTheEnd(report);
    EXPECT_TRUE(test::describedPages(report.pages).contains(QStringLiteral("|Isprava 8000/2.000,00|")));
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI WHERE NAZIV = 'Kupac'")).toInt(), 1);
    EXPECT_EQ(entriesInTheCompany(), 0);
}

// Two books built while both are still being read each end with their own
// rows alone.
TEST_F(BookShownWhileRead, TwoBuildsAtOnceEachReadTheirOwnRows)
{
    const reports::Report &first = built(QStringLiteral("Prva"));
    const reports::Report &second = built(QStringLiteral("Druga"));
    for (const reports::Report *report : {&first, &second}) {
        ASSERT_TRUE(report->reading);
        ASSERT_FALSE(report->reading->isComplete());
    }
    readToTheEnd(second);
    readToTheEnd(first);
    const QString firstText = test::describedPages(first.pages);
    const QString secondText = test::describedPages(second.pages);
    EXPECT_TRUE(firstText.contains(QStringLiteral("|Prva 8000/")));
    EXPECT_FALSE(firstText.contains(QStringLiteral("Druga")));
    EXPECT_TRUE(secondText.contains(QStringLiteral("|Druga 8000/")));
    EXPECT_FALSE(secondText.contains(QStringLiteral("Prva")));
    EXPECT_FALSE(readingHeld());
    EXPECT_EQ(entriesInTheCompany(), 0);
}

// A build that writes a table of the company besides its own is told and
// prints nothing, and nothing of it stays: a file's work would hold the
// company's write lock while the preview read on, a server's refuses the
// write.
TEST_F(BookShownWhileRead, ABuildThatWritesTheCompanyIsRefused)
{
    const reports::BookPrint print{bookLayout, {reports::quotedFormula(QStringLiteral("NASLOV"), bookTitle)},
                                   QString(), bookTitle, QString(), QString()};
    bool made = true;
    const QStringList told = test::messagesDuring([&] {
        made = reports::printBookToPreview(print, {bookTable, [](db::Database &db) {
                                                       db.exec(bookEntries, {bookRows, QStringLiteral("Isprava")});
                                                       db.exec(QStringLiteral("INSERT INTO PARTNERI (NAZIV)"
                                                                              " VALUES ('Iz knjige')"));
                                                   }});
    });
    EXPECT_FALSE(made);
    EXPECT_EQ(told.size(), 1);
    EXPECT_TRUE(previews().isEmpty());
    EXPECT_FALSE(readingHeld());
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PARTNERI WHERE NAZIV = 'Iz knjige'")).toInt(), 0);
    EXPECT_EQ(entriesInTheCompany(), 0);
}

} // namespace
