/*
 * Drives the planner window and the functions behind it against a temporary company database.
 * Tests write rows straight into PLANER, work the window through its real widgets, found by object
 * name, and then compare what the grid shows with what the table holds. The fixture points the
 * global program state at the company before a test body runs, and the window and the opening
 * functions depend on that. Modal dialogs block the call that opens them, so their answers are
 * handed over before that call or together with it.
 */
#include "admin/planner.h"
#include "admin/plannerwindow.h"
#include "core/numberformat.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/boundgrid.h"
#include "state/childwindows.h"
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
#include <QSqlTableModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QTest>

#include <functional>

using namespace velto;

namespace {

// GoogleTest builds a new fixture object for each test, so a test starts with its own company and
// sees no rows of another. The helpers go to the database directly, past the window, so that the
// window's reading and writing are checked from outside.
class PlanerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The state is global and outlives a test, so it is reset first. The location has to be
        // set after the reset, which would otherwise wipe it.
        state() = ProgramState();
        state().PutanjaBaze = company.location();
    }

    // Writes one entry whose start and end time are both `od`; tests that compare "Vrijeme do" or
    // pass the entry as read count on that. A window already open is not told of the row: the test
    // has to call showDay to see it.
    void upisi(const QDate &dan, const QString &od, const QString &opis)
    {
        // The time columns have a space in their names and so need the quotes. The day is bound as
        // the text db::isoDate gives, the same form `stored` searches by.
        company.db().exec(QStringLiteral("INSERT INTO PLANER (Datum, \"Vrijeme od\", \"Vrijeme do\", Opis) "
                                         "VALUES (?, ?, ?, ?)"),
                          {db::isoDate(dan), od, od, opis});
    }

    // The descriptions the grid shows, in its order.
    static QStringList opisi(const admin::PlannerWindow &window) { return shownColumn(window, "Opis"); }

    // Reads the column from the grid's model, not from the table, so it gives what the window last
    // loaded. The rows come in display order, which lets a test check the sorting too.
    static QStringList shownColumn(const admin::PlannerWindow &window, const char *column)
    {
        const auto *grid = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid1"));
        QStringList shown;
        // With a model of another type the list stays empty, just as for a day without entries; a
        // test expecting an empty list can't tell the two apart.
        const auto *rows = qobject_cast<const QSqlTableModel *>(grid->model());
        if (!rows)
            return shown;
        // Looking the field up by name keeps the helpers independent of the order in which the
        // model holds its columns.
        const int field = rows->fieldIndex(QLatin1String(column));
        for (int row = 0; row < rows->rowCount(); ++row)
            shown << rows->index(row, field).data().toString();
        return shown;
    }

    // The column of each entry of the day, as stored, ordered by it.
    QStringList stored(const QDate &dan, const char *column)
    {
        QStringList values;
        // A column name can't be a bound value, so it is pasted into the statement; a name with a
        // space must be passed with its own quotes, as "\"Vrijeme od\"". Values are sorted by the
        // column asked for, so position 1 in two calls with different columns need not be the same
        // entry.
        QSqlQuery rows = company.db().exec(QStringLiteral("SELECT %1 FROM PLANER WHERE Datum = ? ORDER BY %1")
                                               .arg(QLatin1String(column)),
                                           {db::isoDate(dan)});
        while (rows.next())
            values << rows.value(0).toString();
        return values;
    }

    // Built with the fixture, so its location is ready when SetUp asks for it.
    test::TempCompany company;
    // Read once per test, so that the days a test writes and the days it expects are counted from
    // the same date.
    const QDate danas = QDate::currentDate();
};

TEST_F(PlanerTest, FindsEntriesOnlyOnTheirOwnDay)
{
    // One entry on 5 March 2024 is asked for on that day, on the 4th and 6th, and on 5 March 2025.
    // The last would be found by a search that compared only day and month.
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

// The function is called twice in one test: first with an entry for tomorrow alone, when the area
// must stay empty, then with two for today, when one window must open.
TEST_F(PlanerTest, StartOfWorkOpensThePlannerOnlyWhenTodayHasEntries)
{
    QMdiArea area;
    // The area has to be registered before the planner is asked for, since the test looks for the
    // new window among this area's subwindows.
    setChildArea(&area);
    upisi(danas.addDays(1), QStringLiteral("08:00"), QStringLiteral("Sutra"));
    admin::PrikaziDanasnjiPlaner();
    EXPECT_TRUE(area.subWindowList().isEmpty()) << "tomorrow's entry is not today's";

    upisi(danas, QStringLiteral("14:00"), QStringLiteral("Poslijepodne"));
    // Written after the 14:00 entry on purpose: the grid is expected to show "Jutro" first, which
    // proves order by time and not by insertion.
    upisi(danas, QStringLiteral("08:30"), QStringLiteral("Jutro"));
    admin::PrikaziDanasnjiPlaner();
    // Fatal, because the next step takes first() of the list, which must not be called on an empty
    // one.
    ASSERT_EQ(area.subWindowList().size(), 1);
    auto *window = qobject_cast<admin::PlannerWindow *>(area.subWindowList().first()->widget());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Planer"));
    EXPECT_EQ(test::child<QCalendarWidget>(window, QStringLiteral("Calendar1"))->selectedDate(), danas);
    EXPECT_EQ(opisi(*window), (QStringList{QStringLiteral("Jutro"), QStringLiteral("Poslijepodne")}));
}

TEST_F(PlanerTest, CalendarShowsTheChosenDay)
{
    const QDate drugiDan = danas.addDays(-3);
    // Both entries are in the table before the window is made, so the window finds them by its own
    // reading and the test never reloads it.
    upisi(danas, QStringLiteral("10:00"), QStringLiteral("Danas"));
    upisi(drugiDan, QStringLiteral("11:00"), QStringLiteral("Ranije"));
    admin::PlannerWindow window;
    window.show();
    EXPECT_EQ(opisi(window), QStringList{QStringLiteral("Danas")});

    // Setting the date from code makes the calendar emit the same selectionChanged signal as a
    // click on a day, so the grid has to follow without any further call.
    test::child<QCalendarWidget>(&window, QStringLiteral("Calendar1"))->setSelectedDate(drugiDan);
    EXPECT_EQ(opisi(window), QStringList{QStringLiteral("Ranije")});
    test::child<QCalendarWidget>(&window, QStringLiteral("Calendar1"))->setSelectedDate(danas.addDays(1));
    EXPECT_TRUE(opisi(window).isEmpty());

    const auto *grid = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid1"));
    // Only visible columns are collected. Three captions in total and each of the three names
    // among them fix the exact set without fixing its order, so a further column of the model has
    // to stay hidden.
    QStringList captions;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
        if (grid->isColumnVisible(column))
            captions << grid->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(captions.size(), 3);
    for (const char *caption : {"Opis", "Vrijeme od", "Vrijeme do"})
        EXPECT_TRUE(captions.contains(QLatin1String(caption))) << caption;
}

// The month and year lists show the calendar's month and year, whether the
// calendar moved by itself or by a pick in a list; a pick keeps the day of
// the month where the month has it, else takes the month's last day.
TEST_F(PlanerTest, MonthAndYearListsAndTheCalendarFollowEachOther)
{
    // The three entries lie on the days the moves below must land on. A wrong day then fails
    // twice: by its date and by an empty list.
    upisi(QDate(2024, 2, 29), QStringLiteral("09:00"), QStringLiteral("Prijestupni"));
    upisi(QDate(2025, 2, 28), QStringLiteral("09:00"), QStringLiteral("Kraj veljače"));
    upisi(QDate(2024, 12, 31), QStringLiteral("09:00"), QStringLiteral("Silvestrovo"));
    admin::PlannerWindow window;
    window.show();
    auto *months = test::child<QComboBox>(&window, QStringLiteral("Combo1"));
    auto *years = test::child<QComboBox>(&window, QStringLiteral("Combo2"));
    auto *calendar = test::child<QCalendarWidget>(&window, QStringLiteral("Calendar1"));
    EXPECT_FALSE(months->isEditable());
    EXPECT_FALSE(years->isEditable());
    // Fatal, since the item positions checked next have meaning only in a full list of months.
    ASSERT_EQ(months->count(), 12);
    EXPECT_EQ(months->itemText(0), QStringLiteral("Siječanj"));
    EXPECT_EQ(months->itemText(2), QStringLiteral("Ožujak"));
    EXPECT_EQ(months->itemText(11), QStringLiteral("Prosinac"));
    // 1900 to 2100 with both ends counted: 2100 - 1900 + 1 = 201, so the last item is number 200.
    ASSERT_EQ(years->count(), 201);
    EXPECT_EQ(years->itemText(0), QStringLiteral("1900"));
    EXPECT_EQ(years->itemText(200), QStringLiteral("2100"));
    // Items count from 0 and QDate months from 1, hence the minus one: March is month 3 and item
    // 2.
    EXPECT_EQ(months->currentIndex(), danas.month() - 1) << "opens on today";
    EXPECT_EQ(years->currentText(), QString::number(danas.year()));

    // Stands for the user's choice in a list. Changing the index from code does not emit
    // activated, which Qt keeps for user action, so the signal is sent by hand after the index is
    // set. The fatal check leaves only this lambda; the test itself goes on.
    const auto pick = [](QComboBox *list, const QString &text) {
        const int item = list->findText(text);
        ASSERT_GE(item, 0) << text.toStdString();
        list->setCurrentIndex(item);
        Q_EMIT list->activated(item);
    };
    // Compares all the parts that must agree: the selected date, the page the calendar displays,
    // both lists and the grid. The page is checked apart from the selection because
    // QCalendarWidget can show a month other than the selected one.
    const auto showing = [&](const QDate &dan, const QStringList &entries) {
        EXPECT_EQ(calendar->selectedDate(), dan);
        EXPECT_EQ(calendar->monthShown(), dan.month());
        EXPECT_EQ(calendar->yearShown(), dan.year());
        EXPECT_EQ(months->currentIndex(), dan.month() - 1);
        EXPECT_EQ(years->currentText(), QString::number(dan.year()));
        EXPECT_EQ(opisi(window), entries);
    };

    // Start of a chain in which each step begins from the day before it. 31 January with February
    // picked gives 29 February 2024, as that year is a leap year; 2025 picked next has no 29th and
    // gives the 28th.
    calendar->setSelectedDate(QDate(2024, 1, 31));
    showing(QDate(2024, 1, 31), {});
    pick(months, QStringLiteral("Veljača"));
    showing(QDate(2024, 2, 29), { QStringLiteral("Prijestupni") });
    pick(years, QStringLiteral("2025"));
    showing(QDate(2025, 2, 28), { QStringLiteral("Kraj veljače") });

    // The user's own moves in the calendar: a day of the next month, and
    // back across the turn of the year.
    calendar->setFocus();
    // The key goes to the table view inside the calendar, which handles the keyboard. Page Down
    // moves one month on, from 28 February to 28 March 2025, so the 28th is kept and the 31st the
    // chain started from is not restored.
    QTest::keyClick(calendar->findChild<QTableView *>(), Qt::Key_PageDown);
    showing(QDate(2025, 3, 28), {});
    // One day back from 1 January 2025 is 31 December 2024, so a single key press must change the
    // month list and the year list together.
    calendar->setSelectedDate(QDate(2025, 1, 1));
    QTest::keyClick(calendar->findChild<QTableView *>(), Qt::Key_Left);
    showing(QDate(2024, 12, 31), { QStringLiteral("Silvestrovo") });
}

// An entry is changed and deleted in place in the day's list: only the
// column changed is written, and of two entries alike only the one chosen;
// an entry another user changed meanwhile is told and not overwritten.
TEST_F(PlanerTest, EntriesAreChangedAndDeletedInPlace)
{
    const QDate dan(2024, 3, 5);
    // Two entries alike in all columns, one different, and one alike on the next day: a change
    // that found its row by values alone would touch more than the chosen entry, and the checks
    // below would see it.
    upisi(dan, QStringLiteral("09:00"), QStringLiteral("Sastanak"));
    upisi(dan, QStringLiteral("09:00"), QStringLiteral("Sastanak"));
    upisi(dan, QStringLiteral("12:00"), QStringLiteral("Ručak"));
    upisi(dan.addDays(1), QStringLiteral("09:00"), QStringLiteral("Sastanak"));
    admin::PlannerWindow window;
    window.show();
    test::activate(&window);
    window.showDay(dan);
    auto *grid = test::child<kit::BoundGrid>(&window, QStringLiteral("DBGrid1"));
    // Edits one cell through the keyboard, as a user would, so the grid's own path from editor to
    // table is what runs. It returns after the write has been tried; a message shown on the way is
    // caught by the messagesDuring around it.
    const auto typeInto = [&](int row, const char *column, const QString &value) {
        // An editor that a view closes is destroyed by a deferred delete, which processEvents
        // called from here does not deliver. Flushing those first keeps an editor of an earlier
        // call out of the way of the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Model and cell are looked up anew in each call, so no index is held across a reload of
        // the day.
        const auto *rows = qobject_cast<const QSqlTableModel *>(grid->model());
        const QModelIndex cell = rows->index(row, rows->fieldIndex(QLatin1String(column)));
        grid->setFocus(Qt::OtherFocusReason);
        grid->setCurrentIndex(cell);
        QTest::keyClick(grid, Qt::Key_F2);
        QWidget *editor = grid->indexWidget(cell);
        ASSERT_TRUE(editor);
        // Selects the old text so that the typed value replaces it; without this it could be added
        // to "09:00".
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, value);
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's delegate commits the data through a queued call after Return, so the events must
        // run before the table is read.
        QCoreApplication::processEvents();
    };

    // Row 1 is the second of the two 09:00 entries. Afterwards the day must hold 09:00, 10:30 and
    // 12:00; two times 10:30 would mean that both twins were written.
    EXPECT_EQ(test::messagesDuring([&] { typeInto(1, "Vrijeme od", QStringLiteral("10:30")); }), QStringList());
    EXPECT_EQ(stored(dan, "\"Vrijeme od\""),
        (QStringList { QStringLiteral("09:00"), QStringLiteral("10:30"), QStringLiteral("12:00") }));
    EXPECT_EQ(stored(dan, "\"Vrijeme do\""),
        (QStringList { QStringLiteral("09:00"), QStringLiteral("09:00"), QStringLiteral("12:00") }))
        << "the other columns stay as they were";
    EXPECT_EQ(stored(dan.addDays(1), "\"Vrijeme od\""), QStringList { QStringLiteral("09:00") }) << "another day's";

    // The same row again, now holding what was written.
    EXPECT_EQ(test::messagesDuring([&] { typeInto(1, "Opis", QStringLiteral("Sastanak s upravom")); }), QStringList());
    // The list is in alphabetical order, not in the grid's: "Ručak" leads although its entry is at
    // 12:00.
    EXPECT_EQ(stored(dan, "Opis"),
        (QStringList { QStringLiteral("Ručak"), QStringLiteral("Sastanak"), QStringLiteral("Sastanak s upravom") }));

    // Deleting one of two entries alike leaves the other.
    upisi(dan, QStringLiteral("12:00"), QStringLiteral("Ručak"));
    // The twin was written past the window, so the day is loaded again to bring it into the grid;
    // asking for the day already shown must reload as well.
    window.showDay(dan);
    ASSERT_EQ(opisi(window).count(QStringLiteral("Ručak")), 2);
    // The first of the two rows. Which one goes doesn't matter, as they hold the same values; the
    // count left over does.
    const int lunch = opisi(window).indexOf(QStringLiteral("Ručak"));
    grid->setFocus(Qt::OtherFocusReason);
    grid->selectRow(lunch);
    EXPECT_EQ(test::messagesDuring([&] { QTest::keyClick(grid, Qt::Key_Delete); }), QStringList()) << "no question";
    EXPECT_EQ(stored(dan, "Opis"),
        (QStringList { QStringLiteral("Ručak"), QStringLiteral("Sastanak"), QStringLiteral("Sastanak s upravom") }));
    EXPECT_EQ(opisi(window).count(QStringLiteral("Ručak")), 1);

    // Another user changes the entry shown: this change is refused.
    company.db().exec(QStringLiteral("UPDATE PLANER SET Opis = 'Premješteno' WHERE Opis = 'Ručak'"));
    // The window is not reloaded after the UPDATE, so the grid still shows "Ručak" while the table
    // already holds "Premješteno". That gap is the conflict the next edit must run into.
    const int changed = opisi(window).indexOf(QStringLiteral("Ručak"));
    const QStringList told = test::messagesDuring([&] { typeInto(changed, "Vrijeme do", QStringLiteral("13:00")); });
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QStringLiteral("drugi korisnik"))) << told.front().toStdString();
    // Both sides are checked: the refused 13:00 is nowhere in the day, and the other user's text
    // is still there.
    EXPECT_EQ(stored(dan, "\"Vrijeme do\"").count(QStringLiteral("13:00")), 0);
    EXPECT_EQ(stored(dan, "Opis").count(QStringLiteral("Premješteno")), 1);
}

// A change that cannot be made throws and leaves the day's entries as they
// were: a text too long, a day that is no day or not the entry's, and an
// entry no longer holding what was read; a deletion of the last two alike.
TEST_F(PlanerTest, AChangeThatCannotBeMadeLeavesTheEntries)
{
    const QDate dan(2024, 3, 5);
    upisi(dan, QStringLiteral("09:00"), QStringLiteral("Sastanak"));
    // Matches the stored row exactly, including the end time, which upisi sets equal to the start.
    // The function compares against these values to find the entry, so a slip here would make the
    // length cases fail for the wrong reason.
    const admin::ZapisPlanera procitano{QStringLiteral("09:00"), QStringLiteral("09:00"), QStringLiteral("Sastanak")};
    const admin::ZapisPlanera promijenjeno{QStringLiteral("09:00"), QStringLiteral("09:00"),
                                           QStringLiteral("Premješteno")};
    // deletionRefused says whether the same day and read values must make a deletion fail too. In
    // the two length cases they describe the real entry, so deleting would succeed and take away
    // the row the later cases need; there the deletion is not tried.
    struct Case
    {
        const char *what;
        QDate dan;
        admin::ZapisPlanera procitano;
        admin::ZapisPlanera novo;
        bool deletionRefused;
    };
    // The texts are one character over their limits, the shortest that must be refused. "changed
    // meanwhile" swaps the two records: it claims to have read "Premješteno", which the table
    // never held.
    const Case cases[] = {
        {"time too long", dan, procitano,
         {QString(admin::longestPlannerTime + 1, u'9'), procitano.vrijemeDo, procitano.opis}, false},
        {"description too long", dan, procitano,
         {procitano.vrijemeOd, procitano.vrijemeDo, QString(admin::longestPlannerText + 1, u'x')}, false},
        {"no day", QDate(), procitano, promijenjeno, true},
        {"another day", dan.addDays(1), procitano, promijenjeno, true},
        {"changed meanwhile", dan, promijenjeno, procitano, true},
    };
    for (const Case &c : cases) {
        EXPECT_THROW(admin::IzmijeniZapisPlanera(company.db(), c.dan, c.procitano, c.novo), Error) << c.what;
        if (c.deletionRefused) {
            EXPECT_THROW(admin::ObrisiZapisPlanera(company.db(), c.dan, c.procitano), Error) << c.what;
        }
        // Checked after each case and not only at the end, since the cases share one row and a
        // change let through would otherwise show up in the wrong case.
        EXPECT_EQ(stored(dan, "Opis"), QStringList{QStringLiteral("Sastanak")}) << c.what;
        EXPECT_EQ(stored(dan, "\"Vrijeme od\""), QStringList{QStringLiteral("09:00")}) << c.what;
    }
}

// The toolbar's planner comes to the front when it is open, keeping the
// day it shows; a new one fills the main window's area.
TEST_F(PlanerTest, ASecondOpeningKeepsTheOpenPlannerAndItsDay)
{
    QMdiArea area;
    // The area needs a real size before the planner opens, because the geometry check compares the
    // window with the area's viewport.
    area.resize(1000, 700);
    area.show();
    setChildArea(&area);
    auto *window = qobject_cast<admin::PlannerWindow *>(admin::OtvoriPlaner());
    ASSERT_TRUE(window);
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(area.subWindowList().first()->geometry(), QRect(QPoint(0, 0), area.viewport()->size()));
    // A day other than today, so that a second opening which reset the planner to today would be
    // noticed.
    window->showDay(QDate(2024, 3, 5));
    // The same pointer must come back; together with the unchanged count this shows that no second
    // window was made.
    EXPECT_EQ(admin::OtvoriPlaner(), window);
    EXPECT_EQ(area.subWindowList().size(), 1);
    EXPECT_EQ(window->shownDay(), QDate(2024, 3, 5));
}

TEST_F(PlanerTest, AnUnreadableCompanyIsReportedAndNothingOpens)
{
    // Replaces the location set by SetUp with a file name that has no file in the company's
    // folder, so opening the database fails.
    state().PutanjaBaze = db::CompanyLocation::fromText(QDir(company.dir()).filePath(QStringLiteral("nema.mdb")));
    QMdiArea area;
    setChildArea(&area);
    bool told = false;
    // Set before the call, because a message box holds the call until it is answered. `told` is
    // true only if what appeared really was a QMessageBox, and Return then closes it.
    test::whenModalShown([&told](QWidget *box) {
        told = qobject_cast<QMessageBox *>(box) != nullptr;
        QTest::keyClick(box, Qt::Key_Return);
    });
    admin::PrikaziDanasnjiPlaner();
    EXPECT_TRUE(told);
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

// What the user types into the entry dialog; the dialog a failed save
// leaves open is seen again and cancelled.
struct Typed
{
    QString od, doVrijeme, opis;
    // False answers the dialog with Command2 instead of Command1, after the fields have been
    // filled in all the same.
    bool accept = true;
};

// Opens the entry dialog as a double-click on the selected day does, and
// answers it; returns the messages shown meanwhile. `again` counts the
// times the dialog was seen after its first answer.
QStringList addEntry(admin::PlannerWindow &window, const Typed &typed, int *again = nullptr,
    const std::function<void()> &beforeAccept = {})
{
    // The key press has to go to the table view inside the calendar; Return there activates the
    // selected day.
    auto *days = test::child<QCalendarWidget>(&window, QStringLiteral("Calendar1"))->findChild<QTableView *>();
    int seen = 0;
    const QStringList told = test::messagesDuring(
        [&] { QTest::keyClick(days, Qt::Key_Return); }, {},
        [&](QWidget *dialog) {
            // The handler runs once for each time the dialog is seen. On the first run `seen` goes
            // from 0 to 1 and the fields are filled; if the save fails, the second run raises it
            // to 2 and reports 2 - 1 = 1. When the dialog is seen only once `again` is not
            // written, so the caller must set it to 0 first.
            if (seen++ > 0) {
                if (again)
                    *again = seen - 1;
                // On the first return the description must still be what was typed, so a failed
                // save loses nothing.
                if (again && *again == 1) {
                    EXPECT_EQ(test::child<QPlainTextEdit>(dialog, QStringLiteral("Text3"))->toPlainText(), typed.opis);
                }
                // Cancels instead of trying again, or a save that keeps failing would bring the
                // dialog back without end.
                QTest::mouseClick(test::child<QPushButton>(dialog, QStringLiteral("Command2")), Qt::LeftButton);
                return;
            }
            EXPECT_EQ(dialog->objectName(), QStringLiteral("Form75"));
            test::child<QLineEdit>(dialog, QStringLiteral("Text1"))->setText(typed.od);
            test::child<QLineEdit>(dialog, QStringLiteral("Text2"))->setText(typed.doVrijeme);
            test::child<QPlainTextEdit>(dialog, QStringLiteral("Text3"))->setPlainText(typed.opis);
            // Runs with the fields filled and the button not yet pressed, so a test can disturb
            // the database exactly between opening and saving.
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
    // An entry of the next day, which must stay out of the list below and yet counts in the total
    // at the end.
    upisi(dan.addDays(1), QStringLiteral("07:00"), QStringLiteral("Sutra"));
    admin::PlannerWindow window;
    window.show();
    test::child<QCalendarWidget>(&window, QStringLiteral("Calendar1"))->setSelectedDate(dan);

    EXPECT_EQ(addEntry(window, { QStringLiteral("10:00"), QStringLiteral("11:00"), QStringLiteral("Sastanak\ns upravom") }),
        QStringList());
    EXPECT_EQ(addEntry(window, { QString(), QString(), QStringLiteral("Cijeli dan") }), QStringList());
    // Filled in and then cancelled: no message is expected and no row either.
    EXPECT_EQ(addEntry(window, { QStringLiteral("08:00"), QString(), QStringLiteral("Odustao"), false }), QStringList());
    // "Cijeli dan" was added second but has no start time, and so comes before 10:00. The line
    // break in the other description must come back from the table unchanged.
    EXPECT_EQ(opisi(window), (QStringList { QStringLiteral("Cijeli dan"), QStringLiteral("Sastanak\ns upravom") }));

    QSqlQuery saved = company.db().exec(QStringLiteral(
        "SELECT \"Vrijeme od\", \"Vrijeme do\" FROM PLANER WHERE Datum = ? AND Opis = 'Sastanak\ns upravom'"),
        { db::isoDate(dan) });
    ASSERT_TRUE(saved.next());
    EXPECT_EQ(saved.value(0).toString(), QStringLiteral("10:00"));
    EXPECT_EQ(saved.value(1).toString(), QStringLiteral("11:00"));
    // One entry for the next day and the two accepted ones make three; the cancelled one is not
    // among them.
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PLANER")).toInt(), 3);
}

TEST_F(PlanerTest, AnEntryThatCannotBeSavedIsToldAndStaysInTheDialog)
{
    admin::PlannerWindow window;
    window.show();
    int again = 0;
    // The table is renamed only once the dialog is filled in, so the window and dialog open
    // normally and just the save fails.
    const QStringList told = addEntry(window, { QStringLiteral("09:00"), QString(), QStringLiteral("Ne gubi se") },
        &again, [this] { company.db().exec(QStringLiteral("ALTER TABLE PLANER RENAME TO PLANER_STARI")); });
    // The old name has to be back before the count below can read the table.
    company.db().exec(QStringLiteral("ALTER TABLE PLANER_STARI RENAME TO PLANER"));
    EXPECT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    EXPECT_EQ(again, 1) << "the dialog stays open after the failure";
    EXPECT_EQ(company.db().scalar(QStringLiteral("SELECT COUNT(*) FROM PLANER")).toInt(), 0);
}

TEST_F(PlanerTest, PurgeDeletesEveryEntryBeforeTheTypedDay)
{
    // `left` is what must remain in the table, and `told` whether the message about an invalid
    // date must appear; cancelling is expected to show it just like a text that is no date.
    struct Case
    {
        const char *what;
        std::function<void(QInputDialog *)> answer;
        QStringList left; // descriptions left, by day
        bool told;
    };
    // Makes an answer that accepts the box. A null text leaves in place what the box itself
    // offers, which is how the first case checks that today is the default.
    const auto typeIn = [](const QString &text) {
        return [text](QInputDialog *box) {
            if (!text.isNull())
                box->setTextValue(text);
            box->accept();
        };
    };
    // The limit day itself stays: with today only "Prije" goes, with tomorrow "Prije" and "Danas"
    // go and "Sutra" remains. In the other cases all three must survive.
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
        // The cases share one company, so the table is emptied and filled afresh; otherwise rows
        // purged or kept by one case would decide the next.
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
                // A failed check here leaves only the handler, not the test.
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
        // The window shows today and the test does not reload it, so the purge itself must refresh
        // the grid: with tomorrow as the limit it has to end up empty.
        EXPECT_EQ(opisi(window), c.left.contains(QStringLiteral("Danas")) ? QStringList { QStringLiteral("Danas") }
                                                                        : QStringList());
    }
}

} // namespace
