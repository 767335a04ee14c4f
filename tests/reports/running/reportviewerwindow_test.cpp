/*
 * Opens reports whose rows come from the caller and checks what the viewer window holds after
 * showing them. The order is openReport, then formula fields and recordsets on the report object,
 * then showReport, which lays the pages out. Layouts are found through the program folder, which
 * is shared by the whole process and is therefore set and emptied around each test.
 */
#include "reports/engine/reporterror.h"
#include "reports/running/reportview.h"
#include "reports/running/reportviewerwindow.h"
#include "state/programfolder.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velto;
using Kind = reports::ReportLine::Kind;

namespace {

class ViewerWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("reports")));
        // With "data: caller" a layout has no query and waits for a recordset. The second layout
        // has no table of its own; its subreport goes by the name stavke and uses the first
        // layout.
        write(QStringLiteral("cjenik.rpt"), QStringLiteral("data: caller\ntitle: {NASLOV}\n"
                                                           "column: NAZIV | Naziv | 60\n"
                                                           "column: DATUM | Od | 25 | date\n"
                                                           "column: CIJENA | Cijena | 25 | #,##0.00\n"));
        write(QStringLiteral("kartica.rpt"), QStringLiteral("data: caller\nhead: 0 | 0 | 100 | big | {NASLOV}\n"
                                                            "subreport: stavke | cjenik.rpt\n"));
        setProgramFolder(folder.path());
    }
    void TearDown() override { setProgramFolder(QString()); }

    void write(const QString &name, const QString &text)
    {
        QFile file(folder.filePath(QStringLiteral("reports/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    // Joins the cells of each line of one kind with a bar, over all pages, so that a row compares
    // as one text.
    static QStringList texts(const reports::Report &report, Kind kind)
    {
        QStringList found;
        for (const reports::ReportPage &page : report.pages)
            for (const reports::ReportLine &line : page.lines)
                if (line.kind == kind)
                    found << line.cells.join(u'|');
        return found;
    }

    const reports::Recordset prices{{QStringLiteral("NAZIV"), QStringLiteral("DATUM"), QStringLiteral("CIJENA")},
                                    {{QStringLiteral("Jakna"), QDate(2012, 3, 1), 99.5}}};
    QTemporaryDir folder;
};

TEST_F(ViewerWindow, ShowsTheReportItsCallerFedWithRecordsetsAndFormulaFields)
{
    auto *window = reports::ReportViewerWindow::create();
    EXPECT_EQ(window->objectName(), QStringLiteral("FormReport"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("FormReport"));
    // The field is named here in its braces with @, and plainly as NASLOV for the second window;
    // both fill {NASLOV} in the layout.
    window->openReport(QStringLiteral("cjenik.rpt"), 1).setFormulaField(QStringLiteral("{@NASLOV}"), QStringLiteral("Cjenik"));
    window->crReport->setData(prices);
    window->setWindowTitle(QStringLiteral("Cjenik"));
    window->showReport();
    EXPECT_EQ(texts(window->CRViewer1->report(), Kind::Title), QStringList{QStringLiteral("Cjenik")});
    EXPECT_EQ(texts(window->CRViewer1->report(), Kind::Row), QStringList{QStringLiteral("Jakna|01.03.2012|99,50")});

    // A second report gets a window and report objects of its own.
    auto *second = reports::ReportViewerWindow::create();
    second->openReport(QStringLiteral("kartica.rpt")).setFormulaField(QStringLiteral("NASLOV"), QStringLiteral("Kartica"));
    // The recordset goes to the subreport by the name its layout line gives it, stavke, not by the
    // file cjenik.rpt.
    second->crReport->setSubreportData(QStringLiteral("stavke"), prices);
    second->showReport();
    EXPECT_EQ(texts(second->CRViewer1->report(), Kind::Text), QStringList{QStringLiteral("Kartica")});
    EXPECT_EQ(texts(second->CRViewer1->report(), Kind::Row).size(), 1);
    // The first window still has its own title after the second was opened and shown, so the two
    // share no report.
    EXPECT_EQ(texts(window->CRViewer1->report(), Kind::Title), QStringList{QStringLiteral("Cjenik")});

    // The viewer fills the window at any size, down to nothing.
    for (const QSize size : {QSize(640, 480), QSize(200, 900), QSize(0, 0)}) {
        window->resize(size);
        QApplication::processEvents();
        // A widget in a scroll area is the child of its viewport, and the viewport is the child of
        // the area, hence two steps up.
        const QWidget *scroll = window->CRViewer1->parentWidget()->parentWidget();
        EXPECT_EQ(scroll->geometry(), window->rect()) << size.width();
    }
    window->close();
    second->close();
}

TEST_F(ViewerWindow, FailuresOfOpeningAndShowingAreTheCallersToHandle)
{
    reports::ReportViewerWindow window;
    // Returns the number of the error a step raises, or 0 if it raises none.
    const auto number = [&](const std::function<void()> &step) {
        try {
            step();
        } catch (const reports::ReportError &error) {
            return error.number();
        }
        return 0;
    };
    // Nothing has been opened yet, so there is no report to show.
    EXPECT_EQ(number([&] { window.showReport(); }), reports::ReportError::BadSetting);
    EXPECT_EQ(number([&] { window.openReport(QStringLiteral("nema.rpt")); }), reports::ReportError::NoReportFile);
    // The second argument may be 1, as in the test above, but 2 is refused.
    EXPECT_EQ(number([&] { window.openReport(QStringLiteral("cjenik.rpt"), 2); }), reports::ReportError::BadSetting);
    window.openReport(QStringLiteral("cjenik.rpt"));
    // The recordset lacks DATUM and CIJENA, which the layout prints. setData takes it all the
    // same, and the error comes only when the report is laid out.
    window.crReport->setData({{QStringLiteral("NAZIV")}, {{QStringLiteral("Jakna")}}});
    EXPECT_EQ(number([&] { window.showReport(); }), reports::ReportError::BadLayout);
}

} // namespace
