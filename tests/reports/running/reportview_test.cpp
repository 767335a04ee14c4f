/*
 * Lays out a report of generated rows, puts it in the preview window and asks its pages which of
 * them have been built. The checks follow one report through being set, shown, scrolled to its end
 * and written as a PDF, so their order matters: each step may build more pages, and none is taken
 * back.
 */
#include "reports/engine/layout.h"
#include "reports/engine/report.h"
#include "reports/engine/reportpages.h"
#include "reports/running/reportpreviewwindow.h"
#include "reports/running/reportview.h"
#include "state/programstate.h"
#include "support/pdftext.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace velto;

namespace {

reports::Report longReport(int rows)
{
    reports::Report report;
    report.layout = reports::parseLayout(QStringLiteral(
        "title: Promet\nquery: SELECT 1\ncolumn: NAZIV | Naziv | 80\ncolumn: IZNOS | Iznos | 30 | #,##0.00\n"
        "total: IZNOS\n"));
    // The rows are handed straight to the layout step, so the query in the layout above is never
    // run.
    reports::ReportData data{{QStringLiteral("NAZIV"), QStringLiteral("IZNOS")}, {}};
    for (int i = 1; i <= rows; ++i)
        data.rows << QVariantList{QStringLiteral("Artikal %1").arg(i), i * 1.5};
    report.pages = reports::layOutPages(report.layout, QStringLiteral("Promet"), data);
    return report;
}

// Asking isBuilt doesn't build a page, so counting leaves the report as it was.
qsizetype builtPages(const reports::ReportPages &pages)
{
    qsizetype built = 0;
    for (qsizetype p = 0; p < pages.size(); ++p)
        built += pages.isBuilt(p);
    return built;
}

// A long report's preview builds the pages it shows, so that its first
// page shows at once; the pages scrolled to follow, and a print or PDF
// still holds every page, each numbered of them all.
TEST(ReportPreview, ShowsTheFirstPageAtOnceAndBuildsTheOthersAsTheyAreShownOrPrinted)
{
    state() = ProgramState();
    reports::ReportPreviewWindow window;
    window.setReport(longReport(2000));
    // A reference to the window's own pages, not a copy, so that it shows what the window builds
    // later.
    const reports::ReportPages &pages = window.report().pages;
    const qsizetype count = pages.size();
    ASSERT_GE(count, 30);
    EXPECT_EQ(builtPages(pages), 0);

    window.resize(900, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    EXPECT_TRUE(pages.isBuilt(0));
    EXPECT_LE(builtPages(pages), 2) << "only the pages in sight";

    QScrollBar *scroll = window.findChild<QScrollArea *>()->verticalScrollBar();
    scroll->setValue(scroll->maximum());
    window.repaint();
    QApplication::processEvents();
    EXPECT_TRUE(pages.isBuilt(count - 1));
    // Jumping to the end passes over the middle pages without building them.
    EXPECT_FALSE(pages.isBuilt(count / 2));

    QTemporaryDir folder;
    const QString text = test::pdfText(window.report(), folder.filePath(QStringLiteral("promet.pdf")));
    ASSERT_FALSE(text.isEmpty());
    for (qsizetype p = 1; p <= count; ++p)
        EXPECT_TRUE(text.contains(QStringLiteral("Stranica %1 od %2").arg(p).arg(count))) << p;
    for (const char *row : {"Artikal 1", "Artikal 1000", "Artikal 2000", "Sveukupno"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(row))) << row;
    // The PDF was made from the window's own report, so the pages it needed are now built there
    // too.
    EXPECT_EQ(builtPages(pages), count);
    window.close();
}

} // namespace
