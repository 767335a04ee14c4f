/*
 * Lays the same report out twice, reads one result from the first page to the last and the other
 * from the last to the first, and compares the two; a second test joins two reports. partnerRows
 * makes the data, layOutPages or layOutDocument turns it into ReportPages, and describe flattens a
 * page into text. Indexing a page is what builds it, so isBuilt has to be asked before describe
 * touches the pages.
 */
#include "reports/engine/documentpages.h"
#include "reports/engine/layout.h"
#include "reports/engine/reportpagelist.h"
#include "reports/engine/reportpages.h"

#include <QStringList>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using namespace velto;
using Kind = reports::ReportLine::Kind;

namespace {

// Everything a line says and where, so that two pages compare whole.
QString describe(const reports::ReportLine &line)
{
    // Seventeen significant digits tell any two different doubles apart, so a position that is off
    // by the last bit still shows; the default six would hide it. Of a picture only the size is
    // compared.
    QStringList parts{QString::number(int(line.kind)), line.cells.join(u'|'), QString::number(line.top, 'g', 17),
                      QString::number(line.height, 'g', 17), QString::number(line.left, 'g', 17),
                      QString::number(line.width, 'g', 17), line.style, QString::number(line.picture.size())};
    for (const QRectF &span : line.cellSpans)
        parts << QStringLiteral("%1,%2,%3,%4")
                     .arg(span.x(), 0, 'g', 17)
                     .arg(span.y(), 0, 'g', 17)
                     .arg(span.width(), 0, 'g', 17)
                     .arg(span.height(), 0, 'g', 17);
    for (const bool number : line.cellIsNumber)
        parts << (number ? QStringLiteral("n") : QStringLiteral("t"));
    return parts.join(u';');
}

// One string for each line, in page order, so lines that change places make two pages differ.
QStringList describe(const reports::ReportPage &page)
{
    QStringList lines;
    for (const reports::ReportLine &line : page.lines)
        lines << describe(line);
    return lines;
}

// Rows of partners whose names now and then wrap in their column, so that
// the pages hold different numbers of rows.
reports::ReportData partnerRows(int count)
{
    // The columns come first and the rows start empty; the values added below must keep this
    // order.
    reports::ReportData data{{QStringLiteral("PARTNER"), QStringLiteral("DATUM"), QStringLiteral("NAZIV"),
                              QStringLiteral("IZNOS"), QStringLiteral("STOPA")},
                             {}};
    for (int i = 0; i < count; ++i) {
        // The remainder is 0 for rows 0, 7, 14 and so on, and these get the long name.
        const QString name = i % 7 ? QStringLiteral("Artikal %1").arg(i)
                                   : QStringLiteral("Čokolada s lješnjacima i grožđicama, pakiranje %1").arg(i);
        // Days run from 01 to 28 and start again: row 27 gives 28, row 28 gives 01.
        const QString day = QStringLiteral("2026-03-%1").arg(1 + i % 28, 2, 10, QChar(u'0'));
        // Integer division keeps 90 rows in a row with one partner: 700 rows make partners 0 to 7,
        // the last with 70 rows. Even rows have the rate 13 and odd rows 25, which gives the
        // recapitulation its two rates.
        data.rows << QVariantList{QStringLiteral("Partner %1").arg(i / 90), day, name, 1000.0 + i * 0.25,
                                  i % 2 ? 25 : 13};
    }
    return data;
}

struct LaidOut
{
    const char *what;
    // Makes its layout and data as locals, so both are destroyed when it returns, before a page is
    // asked for.
    std::function<reports::ReportPages()> layOut;
    // Lines of kind Row expected over all the pages together.
    int rows;
};

// A page is built from what the layout kept of the report, whenever and in
// whatever order it is asked for: the rows and layout it was made from may
// be gone, a preview may show the last page first, and every page still
// says which of how many it is.
TEST(ReportPageList, APageBuiltLateAndOutOfOrderIsThePageOfTheWholeReport)
{
    const LaidOut cases[] = {
        {"a list with groups and totals",
         [] {
             const reports::ReportLayout layout = reports::parseLayout(QStringLiteral(
                 "title: Promet\nquery: SELECT 1\ngroup: PARTNER\ncolumn: DATUM | Datum | 25 | date\n"
                 "column: NAZIV | Naziv | 45\ncolumn: IZNOS | Iznos | 30 | #,##0.00\ntotal: IZNOS\n"));
             const reports::ReportData data = partnerRows(700);
             return reports::layOutPages(layout, QStringLiteral("Promet ožujka"), data);
         },
         700},
        {"a document with its page heads, foots and recapitulation",
         [] {
             const reports::ReportLayout layout = reports::parseLayout(QStringLiteral(
                 "query: SELECT 1\nhead: 0 | 0 | 80 | big | Račun {BROJ}\n"
                 "pagehead: 0 | 0 | 80 | bold | Račun {BROJ}, nastavak\nbody: 40\nsubreport: stavke\n"
                 "foot: 0 | 180 | | Ukupno stavki: 700\npagefoot: Upisano u registar\n"));
             const reports::ReportLayout lines = reports::parseLayout(QStringLiteral(
                 "query: SELECT 1\ncolumn: NAZIV | Naziv | 60\ncolumn: IZNOS | Iznos | 30 | #,##0.00\n"
                 "column: STOPA | PDV % | 20 | #,##0\ntotal: IZNOS\nrecap: STOPA | PDV % | 20 | #,##0\n"
                 "recapsum: IZNOS | Osnovica | 30 | #,##0.00\n"));
             const reports::ReportData rows = partnerRows(700);
             // The name stavke ties these lines to the subreport line of the layout above, and
             // BROJ is the name its heads use.
             return reports::layOutDocument(layout, {{QStringLiteral("BROJ"), QStringLiteral("5")}},
                                            {{QStringLiteral("X")}, {{1}}},
                                            {{QStringLiteral("stavke"), {lines, rows}}});
         },
         700 + 2}, // and the two rates of the recapitulation
    };
    for (const LaidOut &c : cases) {
        SCOPED_TRACE(c.what);
        const reports::ReportPages inOrder = c.layOut();
        const reports::ReportPages backwards = c.layOut();
        const qsizetype count = inOrder.size();
        // With only a page or two the order of building would prove little.
        ASSERT_GE(count, 5);
        ASSERT_EQ(backwards.size(), count);
        for (qsizetype p = 0; p < count; ++p)
            EXPECT_FALSE(backwards.isBuilt(p)) << "nothing is built before it is asked for";

        // Copied before a page is built, so a page found built in it later can only come from what
        // the two share.
        const reports::ReportPages shared = backwards;
        QList<QStringList> built(count);
        for (qsizetype p = count - 1; p >= 0; --p)
            built[p] = describe(backwards[p]);
        EXPECT_TRUE(shared.isBuilt(0)) << "a copy shares the pages built";

        int rows = 0;
        for (qsizetype p = 0; p < count; ++p) {
            // inOrder builds page p here, going up, while built was filled going down.
            EXPECT_EQ(describe(inOrder[p]), built[p]) << "page " << p + 1;
            const reports::ReportLine &foot = inOrder[p].lines.last();
            EXPECT_EQ(foot.kind, Kind::Footer);
            // The page number counts from 1: of 9 pages, p = 0 must read "Stranica 1 od 9".
            EXPECT_EQ(foot.cells.value(0), QStringLiteral("Stranica %1 od %2").arg(p + 1).arg(count));
            int misplaced = 0; // rows whose cells are not where the row is
            for (const reports::ReportLine &line : inOrder[p].lines) {
                // Adds 1 for a row and 0 for heads, totals and foots.
                rows += line.kind == Kind::Row;
                EXPECT_LE(line.top + line.height, reports::pageSizePoints().height()) << "page " << p + 1;
                if (line.kind == Kind::Row) {
                    ASSERT_EQ(line.cellSpans.size(), line.cells.size()) << "page " << p + 1;
                    const auto elsewhere = [&line](const QRectF &span) {
                        // Compared exactly, without a tolerance: a cell takes its row's own top
                        // and height.
                        return span.top() != line.top || span.height() != line.height;
                    };
                    // Counted, so that a page reports one failure and not one for each row.
                    misplaced += std::any_of(line.cellSpans.cbegin(), line.cellSpans.cend(), elsewhere);
                }
            }
            EXPECT_EQ(misplaced, 0) << "page " << p + 1;
        }
        // A row lost or repeated at a page break changes this sum.
        EXPECT_EQ(rows, c.rows);
    }
}

// Pages joined into one report are every page of both; a copy taken before
// keeps its own.
TEST(ReportPageList, JoinedPagesHoldBothReportsAndLeaveTheirCopiesAlone)
{
    const reports::ReportLayout layout = reports::parseLayout(QStringLiteral(
        "title: Promet\nquery: SELECT 1\ncolumn: NAZIV | Naziv | 45\ncolumn: IZNOS | Iznos | 30 | #,##0.00\n"));
    reports::ReportPages joined = reports::layOutPages(layout, QStringLiteral("Prvi"), partnerRows(150));
    // Taken before the join, to show that appending to joined leaves it as it was.
    const reports::ReportPages first = joined;
    // Three rows fit on one page, hence the one page more expected below.
    const reports::ReportPages second = reports::layOutPages(layout, QStringLiteral("Drugi"), partnerRows(3));
    joined << second;
    ASSERT_EQ(joined.size(), first.size() + 1);
    EXPECT_EQ(describe(joined[0]), describe(first[0]));
    EXPECT_EQ(describe(joined.last()), describe(second[0]));
    EXPECT_EQ(joined.value(joined.size()).lines.size(), 0) << "no page past the last";
    // The last page still opens with its own title; it would be "Drugi" had the join reached this
    // copy.
    EXPECT_EQ(first.last().lines.first().cells, QStringList{QStringLiteral("Prvi")});
}

} // namespace
