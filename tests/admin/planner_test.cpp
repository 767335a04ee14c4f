#include "admin/planner.h"
#include "admin/plannerwindow.h"
#include "core/numberformat.h"
#include "db/values.h"
#include "kit/boundgrid.h"
#include "state/programstate.h"
#include "support/gui.h"
#include "support/tempcompany.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QSqlQuery>
#include <QTest>

#include <functional>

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
            shown << grid->model()->index(row, 0).data().toString();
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

// What the user types into the entry dialog; the dialog a failed save
// leaves open is seen again and cancelled.
struct Typed
{
    QString od, doVrijeme, opis;
    bool accept = true;
};

// Opens the entry dialog as a double-click on the selected day does, and
// answers it; returns the messages shown meanwhile. `again` counts the
// times the dialog was seen after its first answer.
QStringList addEntry(admin::PlannerWindow &window, const Typed &typed, int *again = nullptr,
    const std::function<void()> &beforeAccept = {})
{
    auto *days = test::child<QCalendarWidget>(&window, QStringLiteral("Calendar1"))->findChild<QTableView *>();
    int seen = 0;
    const QStringList told = test::messagesDuring(
        [&] { QTest::keyClick(days, Qt::Key_Return); }, {},
        [&](QWidget *dialog) {
            if (seen++ > 0) {
                if (again)
                    *again = seen - 1;
                if (again && *again == 1)
                    EXPECT_EQ(test::child<QPlainTextEdit>(dialog, QStringLiteral("Text3"))->toPlainText(), typed.opis);
                QTest::mouseClick(test::child<QPushButton>(dialog, QStringLiteral("Command2")), Qt::LeftButton);
                return;
            }
            EXPECT_EQ(dialog->objectName(), QStringLiteral("Form75"));
            test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(typed.od);
            test::child<QLineEdit>(dialog, QStringLiteral("Text2"))->setText(typed.doVrijeme);
            test::child<QPlainTextEdit>(dialog, QStringLiteral("Text3"))->setPlainText(typed.opis);
            if (beforeAccept)
                beforeAccept();
            QTest::mouseClick(
                test::child<QPushButton>(dialog, QLatin1String(typed.accept ? "Command1" : "Command2")), Qt::LeftButton);
        });
    return told;
}

TEST_F(PlanerTest, EntriesAreAddedToTheChosenDayInOrderOfTheirTime)
{
    const QDate dan(2024, 3, 5);
    upisi(dan.addDays(1), QStringLiteral("07:00"), QStringLiteral("Sutra"));
    admin::PlannerWindow window;
    window.show();
    test::child<QCalendarWidget>(&window, QStringLiteral("Calendar1"))->setSelectedDate(dan);

    EXPECT_EQ(addEntry(window, { QStringLiteral("10:00"), QStringLiteral("11:00"), QStringLiteral("Sastanak\ns upravom") }),
        QStringList());
    EXPECT_EQ(addEntry(window, { QString(), QString(), QStringLiteral("Cijeli dan") }), QStringList());
    EXPECT_EQ(addEntry(window, { QStringLiteral("08:00"), QString(), QStringLiteral("Odustao"), false }), QStringList());
    EXPECT_EQ(opisi(window), (QStringList { QStringLiteral("Cijeli dan"), QStringLiteral("Sastanak\ns upravom") }));

    QSqlQuery saved = company.db().exec(QStringLiteral(
        "SELECT \"Vrijeme od\", \"Vrijeme do\" FROM PLANER WHERE Datum = ? AND Opis = 'Sastanak\ns upravom'"),
        { db::isoDate(dan) });
    ASSERT_TRUE(saved.next());
    EXPECT_EQ(saved.value(0).toString(), QStringLiteral("10:00"));
    EXPECT_EQ(saved.value(1).toString(), QStringLiteral("11:00"));
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PLANER")).toInt(), 3);
}

TEST_F(PlanerTest, AnEntryThatCannotBeSavedIsToldAndStaysInTheDialog)
{
    admin::PlannerWindow window;
    window.show();
    int again = 0;
    const QStringList told = addEntry(window, { QStringLiteral("09:00"), QString(), QStringLiteral("Ne gubi se") },
        &again, [this] { company.db().exec(QStringLiteral("ALTER TABLE PLANER RENAME TO PLANER_STARI")); });
    company.db().exec(QStringLiteral("ALTER TABLE PLANER_STARI RENAME TO PLANER"));
    EXPECT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    EXPECT_EQ(again, 1) << "the dialog stays open after the failure";
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PLANER")).toInt(), 0);
}

TEST_F(PlanerTest, PurgeDeletesEveryEntryBeforeTheTypedDay)
{
    struct Case
    {
        const char *what;
        std::function<void(QInputDialog *)> answer;
        QStringList left; // descriptions left, by day
        bool told;
    };
    const auto typeIn = [](const QString &text) {
        return [text](QInputDialog *box) {
            if (!text.isNull())
                box->setTextValue(text);
            box->accept();
        };
    };
    const Case cases[] = {
        { "today offered", typeIn(QString()), { QStringLiteral("Danas"), QStringLiteral("Sutra") }, false },
        { "a typed day", typeIn(core::formatDate(danas.addDays(1))), { QStringLiteral("Sutra") }, false },
        { "no date", typeIn(QStringLiteral("jučer")), { QStringLiteral("Prije"), QStringLiteral("Danas"), QStringLiteral("Sutra") }, true },
        { "empty", typeIn(QStringLiteral("")), { QStringLiteral("Prije"), QStringLiteral("Danas"), QStringLiteral("Sutra") }, true },
        { "cancelled", [](QInputDialog *box) { box->reject(); },
            { QStringLiteral("Prije"), QStringLiteral("Danas"), QStringLiteral("Sutra") }, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        company.db().exec(QStringLiteral("DELETE FROM PLANER"));
        upisi(danas.addDays(-40), QStringLiteral("08:00"), QStringLiteral("Prije"));
        upisi(danas, QStringLiteral("09:00"), QStringLiteral("Danas"));
        upisi(danas.addDays(1), QStringLiteral("10:00"), QStringLiteral("Sutra"));
        admin::PlannerWindow window;
        window.show();
        const QStringList told = test::messagesDuring(
            [&] { QTest::mouseClick(test::child<QPushButton>(&window, QStringLiteral("Command1")), Qt::LeftButton); },
            {},
            [&](QWidget *dialog) {
                auto *box = qobject_cast<QInputDialog *>(dialog);
                ASSERT_TRUE(box);
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Brisanje"));
                c.answer(box);
            });
        EXPECT_EQ(told, c.told ? QStringList { QStringLiteral("Neispravno upisan datum. Pokušajte ponovo.") }
                               : QStringList());
        QStringList left;
        QSqlQuery rows = company.db().exec(QStringLiteral("SELECT Opis FROM PLANER ORDER BY Datum"));
        while (rows.next())
            left << rows.value(0).toString();
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(opisi(window), c.left.contains(QStringLiteral("Danas")) ? QStringList { QStringLiteral("Danas") }
                                                                        : QStringList());
    }
}

} // namespace
