// A book built into its print table and printed into a preview as its
// producer prints it: long, it shows its first pages while the table is
// read, and the build (its transaction and rows) stays until the last row
// is in or the preview is closed mid-read.

#include "db/database.h"
#include "db/error.h"
#include "reports/engine/listreading.h"
#include "reports/engine/report.h"
#include "reports/pagedescription.h"
#include "reports/printfixture.h"
#include "reports/running/printparts.h"
#include "reports/running/reportpreviewwindow.h"

#include <gtest/gtest.h>

using namespace velto;

namespace {

const QString bookLayout = QStringLiteral("knjiga.rpt");
const QString bookTitle = QStringLiteral("Knjiga popisa");
constexpr int bookRows = 4 * int(reports::rowsBeforeShowing);

// The bookEntries of the book as its build writes them, numbered from 1.
const QString bookEntries
    = QStringLiteral("INSERT INTO KNJIGA_POPISA (BROJ_STRANICE, RBR, ISPRAVA, \"ZADUŽENJE\")"
                     " WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < ?)"
                     " SELECT 1, I, 'Isprava ' || CAST(I AS TEXT), I * 0.25 FROM N");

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

    // The same bookEntries kept in the table and printed: read whole.
    reports::Report whole()
    {
        company.db().exec(bookEntries, {bookRows});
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

    // The book built in the print's own transaction and shown.
    const reports::Report &built()
    {
        closePreviews();
        const reports::BookPrint print{bookLayout, {reports::quotedFormula(QStringLiteral("NASLOV"), bookTitle)},
                                       QString(), bookTitle, QString(), QString()};
        EXPECT_TRUE(reports::printBookToPreview(print, [](db::Database &db) { db.exec(bookEntries, {bookRows}); }));
        EXPECT_EQ(previews().size(), 1);
        return previews().first()->report();
    }

    // Whether the build still holds the company: on a server a session
    // left in its transaction, on a file the lock of its writing.
    bool buildHeld()
    {
        db::Database &db = company.db();
        if (db.onServer())
            return serverSessionInTransaction();
        const int timeout = db.scalar(QStringLiteral("PRAGMA busy_timeout")).toInt();
        db.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
        bool held = false;
        try {
            db.exec(QStringLiteral("BEGIN IMMEDIATE"));
            db.exec(QStringLiteral("ROLLBACK"));
        } catch (const Error &) {
            held = true;
        }
        db.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(timeout));
        return held;
    }

    int entriesLeft() { return company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM KNJIGA_POPISA")).toInt(); }
};

// Its first pages show while the build's rows are read, which no other
// connection sees; once the last is in, the build is rolled back and the
// pages are those of the same rows read whole, totals and the count of
// pages on each included.
TEST_F(BookShownWhileRead, ALongBookShowsWhileReadAndEndsAsTheBookReadWhole)
{
    const reports::Report expected = whole();
    ASSERT_GT(expected.pages.size(), 2);
    const QString expectedText = test::describedPages(expected.pages);
    for (const char *text : {"|Ukupno/", "|Kraj|", "|Isprava 8000/2.000,00|"})
        EXPECT_TRUE(expectedText.contains(QString::fromUtf8(text))) << text;

    const reports::Report &report = built();
    ASSERT_TRUE(report.reading);
    ASSERT_FALSE(report.reading->isComplete());
    EXPECT_LT(report.pages.size(), expected.pages.size());
    EXPECT_EQ(test::footOf(report.pages.first()), QStringLiteral("Stranica 1 od …"));
    EXPECT_TRUE(buildHeld());
    EXPECT_EQ(entriesLeft(), 0);

    while (!report.reading->readMore(reports::rowsAStep)) {
    }
    EXPECT_FALSE(buildHeld()) << "the read over, the build goes";
    EXPECT_EQ(entriesLeft(), 0);
    ASSERT_EQ(report.pages.size(), expected.pages.size());
    EXPECT_EQ(test::describedPages(report.pages).toStdString(), expectedText.toStdString());
    EXPECT_EQ(test::footOf(report.pages.first()), QStringLiteral("Stranica 1 od %1").arg(expected.pages.size()));
}

// Closing the preview mid-read ends the reading and rolls the build back.
TEST_F(BookShownWhileRead, ClosingThePreviewMidReadEndsTheReadingAndTheBuild)
{
    const reports::Report report = built();
    ASSERT_TRUE(report.reading);
    ASSERT_FALSE(report.reading->isComplete());
    EXPECT_TRUE(buildHeld());
    closePreviews();
    EXPECT_FALSE(buildHeld());
    EXPECT_FALSE(report.reading->isComplete());
    EXPECT_EQ(entriesLeft(), 0);
}

} // namespace
