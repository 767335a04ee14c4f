// "Prozori": cascading and tiling the main window's child windows leaves
// each of them usable, at least as large as its fields need.
#include "app/mdiarrange.h"
#include "masterdata/currencylistwindow.h"
#include "masterdata/deliverymethodlistwindow.h"
#include "masterdata/partnerlistwindow.h"
#include "masterdata/salesconditionlistwindow.h"
#include "masterdata/taxgrouplistwindow.h"
#include "masterdata/warehouselistwindow.h"
#include "state/childwindows.h"
#include "state/programstate.h"
#include "stock/articles/articlegrouplistwindow.h"
#include "stock/articles/articlelistwindow.h"
#include "stock/articles/servicelistwindow.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace velto;

namespace {

// Visible controls of the window, two by two, that cover each other.
QStringList overlaps(const QWidget *window)
{
    // Only direct children are gathered, because geometry() is relative to the parent and
    // rectangles can be compared only between siblings.
    QList<const QWidget *> controls;
    for (const QWidget *control : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (control->isVisible() && !control->isWindow())
            controls << control;
    QStringList found;
    // Starting j after i reports each pair once and never compares a control with itself. Controls
    // that merely touch do not count: one covering x 0 to 99 and the next starting at 100 share no
    // pixel.
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (controls[i]->geometry().intersects(controls[j]->geometry()))
                found << controls[i]->objectName() + QLatin1Char('/') + controls[j]->objectName();
    return found;
}

TEST(WindowArrangement, CascadeAndTilesKeepEveryWindowAtItsSmallestSizeWithoutOverlaps)
{
    test::TempCompany company;
    state() = ProgramState();
    state().PutanjaBaze = company.location();
    state().FormatBrojeva = QStringLiteral("#,##0.00");
    QMdiArea area;
    area.resize(500, 350); // smaller than any of the windows needs
    test::activate(&area);
    // showChildWindow takes no area of its own, so the area has to be set before the first window
    // is shown.
    setChildArea(&area);

    // The windows are held as functions so that none is built before the program state and the
    // area are ready.
    const std::function<QWidget *()> windows[] = {
        [] { return new masterdata::PartnerListWindow; },  [] { return new masterdata::TaxGroupListWindow; },
        [] { return new masterdata::SalesConditionListWindow; }, [] { return new masterdata::WarehouseListWindow; },
        [] { return new stock::ArticleListWindow; },       [] { return new stock::ServiceListWindow; },
        [] { return new stock::ArticleGroupListWindow; },       [] { return new masterdata::CurrencyListWindow; },
        [] { return new masterdata::DeliveryMethodListWindow; },
    };
    for (const auto &make : windows)
        showChildWindow(make());

    const struct
    {
        const char *arrangement;
        std::function<void()> arrange;
    } cases[] = {
        {"as opened", [] {}},
        {"cascade", [&area] { area.cascadeSubWindows(); }},
        {"bands one above the other", [&area] { app::posloziProzore(&area, Qt::Horizontal); }},
        {"columns side by side", [&area] { app::posloziProzore(&area, Qt::Vertical); }},
    };
    // The cases build on each other: each arrangement starts from the positions the previous one
    // left, as when a user picks one menu item after another.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arrangement);
        c.arrange();
        // Lets pending layout and resize events run, so that the sizes below are the settled ones.
        QCoreApplication::processEvents();
        for (QMdiSubWindow *sub : area.subWindowList()) {
            const QWidget *window = sub->widget();
            SCOPED_TRACE(window->objectName().toStdString());
            // A window of fields needs room for them, more than a title bar.
            EXPECT_GT(window->minimumHeight(), 150);
            EXPECT_GT(window->minimumWidth(), 150);
            EXPECT_GE(window->height(), window->minimumHeight());
            EXPECT_GE(window->width(), window->minimumWidth());
            // The window's geometry is relative to its frame, and contentsRect leaves out the
            // frame's margins, so a window cut off by a frame made too small fails here.
            EXPECT_TRUE(sub->contentsRect().contains(window->geometry())) << "the window shows whole";
            EXPECT_EQ(overlaps(window).join(u' ').toStdString(), "");
        }
    }
    // The area is a local variable, so the global pointer to it is cleared before it is destroyed.
    setChildArea(nullptr);
    // Deleting each frame also deletes the window inside it, while the company is still open.
    qDeleteAll(area.subWindowList());
}

} // namespace
