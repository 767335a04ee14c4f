#include "admin/planner.h"
#include "admin/plannerwindow.h"
#include "db/values.h"
#include "kit/boundgrid.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTest>

using namespace velto;

namespace {

class PlanerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        state() = ProgramState();
        state().PutanjaBaze = company.path();
    }

    void upisi(const QDate &dan, const QString &od, const QString &opis)
    {
        company.db().exec(QStringLiteral("INSERT INTO PLANER (Datum, \"Vrijeme od\", \"Vrijeme do\", Opis) "
                                         "VALUES (?, ?, ?, ?)"),
                          {db::isoDate(dan), od, od, opis});
    }

    // The descriptions the grid shows, in its order.
    static QStringList opisi(const admin::PlannerWindow &window)
    {
        const auto *grid = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid1"));
        QStringList shown;
        for (int row = 0; row < grid->model()->rowCount(); ++row)
            shown << grid->model()->index(row, 2).data().toString();
        return shown;
    }

    test::TempCompany company;
    const QDate danas = QDate::currentDate();
};

TEST_F(PlanerTest, FindsEntriesOnlyOnTheirOwnDay)
{
    const QDate dan(2024, 3, 5);
    EXPECT_FALSE(admin::ImaZapisaUPlaneru(company.db(), dan)) << "empty planner";
    upisi(dan, QStringLiteral("09:00"), QStringLiteral("Sastanak"));
    struct Case
    {
        QDate dan;
        bool ima;
    } const cases[] = {
        {dan, true},
        {dan.addDays(1), false},
        {dan.addDays(-1), false},
        {dan.addYears(1), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(admin::ImaZapisaUPlaneru(company.db(), c.dan), c.ima) << c.dan.toString(Qt::ISODate).toStdString();
}

TEST_F(PlanerTest, StartOfWorkOpensThePlannerOnlyWhenTodayHasEntries)
{
    QMdiArea area;
    upisi(danas.addDays(1), QStringLiteral("08:00"), QStringLiteral("Sutra"));
    admin::PrikaziDanasnjiPlaner(&area);
    EXPECT_TRUE(area.subWindowList().isEmpty()) << "tomorrow's entry is not today's";

    upisi(danas, QStringLiteral("14:00"), QStringLiteral("Poslijepodne"));
    upisi(danas, QStringLiteral("08:30"), QStringLiteral("Jutro"));
    admin::PrikaziDanasnjiPlaner(&area);
    ASSERT_EQ(area.subWindowList().size(), 1);
    auto *window = qobject_cast<admin::PlannerWindow *>(area.subWindowList().first()->widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Planer"));
    EXPECT_EQ(test::child<QCalendarWidget>(window, QStringLiteral("Calendar1"))->selectedDate(), danas);
    EXPECT_EQ(opisi(*window), (QStringList{QStringLiteral("Jutro"), QStringLiteral("Poslijepodne")}));
}

TEST_F(PlanerTest, CalendarShowsTheChosenDayReadOnly)
{
    const QDate drugiDan = danas.addDays(-3);
    upisi(danas, QStringLiteral("10:00"), QStringLiteral("Danas"));
    upisi(drugiDan, QStringLiteral("11:00"), QStringLiteral("Ranije"));
    admin::PlannerWindow window;
    window.show();
    EXPECT_EQ(opisi(window), QStringList{QStringLiteral("Danas")});

    test::child<QCalendarWidget>(&window, QStringLiteral("Calendar1"))->setSelectedDate(drugiDan);
    EXPECT_EQ(opisi(window), QStringList{QStringLiteral("Ranije")});
    test::child<QCalendarWidget>(&window, QStringLiteral("Calendar1"))->setSelectedDate(danas.addDays(1));
    EXPECT_TRUE(opisi(window).isEmpty());

    const auto *grid = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid1"));
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(PlanerTest, AnUnreadableCompanyIsReportedAndNothingOpens)
{
    state().PutanjaBaze = QDir(company.dir()).filePath(QStringLiteral("nema.mdb"));
    QMdiArea area;
    bool told = false;
    test::whenModalShown([&told](QWidget *box) {
        told = qobject_cast<QMessageBox *>(box) != nullptr;
        QTest::keyClick(box, Qt::Key_Return);
    });
    admin::PrikaziDanasnjiPlaner(&area);
    EXPECT_TRUE(told);
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

} // namespace
