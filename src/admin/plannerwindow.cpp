/*
 * Shows the planner as a calendar beside an editable grid of the selected day's entries. The
 * calendar's selection is the one record of the day shown: the month and year lists work through
 * it, and showDay() reads the rows anew for each selected day. Edits and deletions in the grid go
 * through DayEntries to the functions of planner.h, while new entries come from
 * PlannerEntryDialog. The window opens one connection when first needed and keeps it; the row
 * model depends on that connection and must be deleted before it.
 */
#include "admin/plannerwindow.h"

#include "admin/planner.h"
#include "db/catalog.h"
#include "db/database.h"
#include "db/error.h"
#include "db/tablemodel.h"
#include "db/values.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/datefield.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "reports/charts/salesfigures.h"
#include "state/programstate.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QHeaderView>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlTableModel>

#include <algorithm>
#include <functional>

namespace velto::admin {

// The dialog keeps a reference to the caller's connection, which must stay open as long as the
// dialog lives. The day is fixed here and is not shown among the fields.
PlannerEntryDialog::PlannerEntryDialog(db::Database &db, const QDate &dan, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , fromEdit(new QLineEdit(this))
    , toEdit(new QLineEdit(this))
    , descriptionEdit(new QPlainTextEdit(this))
    , acceptButton(new QPushButton(QStringLiteral("Prihvati"), this))
    , cancelButton(new QPushButton(QStringLiteral("Odustani"), this))
    , m_db(db)
    , m_dan(dan)
{
    setObjectName(QStringLiteral("Form75"));
    setWindowTitle(QStringLiteral("Planer"));
    fromEdit->setObjectName(QStringLiteral("Text1"));
    toEdit->setObjectName(QStringLiteral("Text2"));
    descriptionEdit->setObjectName(QStringLiteral("Text3"));
    acceptButton->setObjectName(QStringLiteral("Command1"));
    cancelButton->setObjectName(QStringLiteral("Command2"));
    fromEdit->setMaxLength(longestPlannerTime);
    toEdit->setMaxLength(longestPlannerTime);
    fromEdit->setToolTip(QStringLiteral("Upišite vrijeme od (nije obavezno)"));
    toEdit->setToolTip(QStringLiteral("Upišite vrijeme do (nije obavezno)"));
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za prihvat novog upisa"));
    cancelButton->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa"));
    // Buttons in a dialog are auto-default otherwise, and Enter in a time field would press one of
    // them.
    acceptButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    // Tab leaves the description for the next control instead of being typed into the text.
    descriptionEdit->setTabChangesFocus(true);

    auto *fromLabel = new QLabel(QStringLiteral("Vrijeme od :"), this);
    fromLabel->setObjectName(QStringLiteral("Label1"));
    auto *toLabel = new QLabel(QStringLiteral("Vrijeme do :"), this);
    toLabel->setObjectName(QStringLiteral("Label2"));
    // The two times side by side under their labels, the description below
    // them, "Odustani" and "Prihvati" at the bottom right.
    auto *proportions = new kit::Proportions(this);
    proportions->place(fromLabel, 0.05, 0.05, 0.4);
    proportions->place(toLabel, 0.55, 0.05, 0.4);
    proportions->place(fromEdit, 0.05, 0.13, 0.4);
    proportions->place(toEdit, 0.55, 0.13, 0.4);
    proportions->place(descriptionEdit, 0.05, 0.27, 0.9, 0.55);
    proportions->place(cancelButton, 0.5, 0.85, 0.2);
    proportions->place(acceptButton, 0.75, 0.85, 0.2);
    setTabOrder(fromEdit, toEdit);
    setTabOrder(toEdit, descriptionEdit);
    setTabOrder(descriptionEdit, acceptButton);
    setTabOrder(acceptButton, cancelButton);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // The size is set before the move, because rect().center() depends on it. On a free area
        // of 1920 x 1040 at the origin the dialog becomes 960 x 520 and goes to (480, 260), the
        // middle.
        setFixedSize(area.width() / 2, area.height() / 2);
        move(area.center() - rect().center());
    }
    connect(acceptButton, &QPushButton::clicked, this, &PlannerEntryDialog::save);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void PlannerEntryDialog::save()
{
    try {
        kit::BusyCursor busy;
        // The length limit for the description is checked in this call only; the time fields also
        // stop typing at their maximum.
        UpisiUPlaner(m_db, m_dan, fromEdit->text(), toEdit->text(), descriptionEdit->toPlainText());
    } catch (const Error &error) {
        // The entry stays typed in the dialog.
        kit::showError(this, error);
        return;
    }
    // Reached only after the insert went through, so the Accepted result tells addEntry to read
    // the day again.
    accept();
}

namespace {

// The two years bound both the year list and the calendar, and agree with the range that checkDay
// accepts. A year's place in the list is its distance from firstYear.
constexpr int firstYear = 1900;
constexpr int lastYear = 2100;

// The entries of one day, each changed or deleted alone as it was read:
// the table has no key, so two entries alike stay two.
class DayEntries : public db::SelectedTableRows
{
public:
    // The filter and the order are given once for the model's life, so another day needs a new
    // DayEntries.
    DayEntries(QObject *parent, db::Database &db, const QDate &dan)
        : db::SelectedTableRows(parent, db.connection(), QStringLiteral("Datum = ?"), { db::isoDate(dan) },
              QStringLiteral("\"Vrijeme od\", \"Vrijeme do\""))
        , m_db(db)
        , m_dan(dan)
    {
    }

protected:
    bool insertRowIntoTable(const QSqlRecord &) override
    {
        // Entries are added through the entry dialog only.
        return false;
    }

    bool updateRowInTable(int row, const QSqlRecord &values) override
    {
        // The stored values, not the edited ones, identify the row; they are what oneEntry
        // searches for in the table.
        const ZapisPlanera procitano = entry(primaryValues(row));
        ZapisPlanera novo = procitano;
        const std::pair<const char *, QVariant *> columns[] = {
            { "Vrijeme od", &novo.vrijemeOd },
            { "Vrijeme do", &novo.vrijemeDo },
            { "Opis", &novo.opis },
        };
        for (const auto &[name, value] : columns) {
            const int field = values.indexOf(QLatin1String(name));
            // Only fields marked as generated carry an edit. When just the description was edited,
            // both times keep the values read, and IzmijeniZapisPlanera leaves them out of its
            // UPDATE.
            if (field >= 0 && values.isGenerated(field))
                *value = values.value(field);
        }
        return write([&] { IzmijeniZapisPlanera(m_db, m_dan, procitano, novo); });
    }

    bool deleteRowFromTable(int row) override
    {
        const ZapisPlanera procitano = entry(primaryValues(row));
        return write([&] { ObrisiZapisPlanera(m_db, m_dan, procitano); });
    }

private:
    static ZapisPlanera entry(const QSqlRecord &stored)
    {
        // Field names of a record carry no quotes, unlike the same column names in the SQL of
        // planner.cpp.
        return { stored.value(QStringLiteral("Vrijeme od")), stored.value(QStringLiteral("Vrijeme do")),
            stored.value(QStringLiteral("Opis")) };
    }

    // Turns an exception into the false result and last error that Qt's model code works with,
    // since an exception must not pass through it. The message stays available through
    // lastError().
    bool write(const std::function<void()> &change)
    {
        try {
            change();
        } catch (const Error &error) {
            setLastError(QSqlError(QString(), error.message(), QSqlError::StatementError));
            return false;
        }
        return true;
    }

    db::Database &m_db;
    const QDate m_dan;
};

} // namespace

PlannerWindow::PlannerWindow(QWidget *parent)
    : QWidget(parent)
    , monthList(new QComboBox(this))
    , yearList(new QComboBox(this))
    , m_calendar(new QCalendarWidget(this))
    , m_dayLabel(new QLabel(QStringLiteral("Datum"), this))
    , m_purgeButton(new QPushButton(QStringLiteral("Brisanje"), this))
    , m_grid(new kit::BoundGrid(this))
{
    setObjectName(QStringLiteral("Form80"));
    setWindowTitle(QStringLiteral("Planer"));
    monthList->setObjectName(QStringLiteral("Combo1"));
    monthList->setToolTip(QStringLiteral("Izaberite mjesec"));
    monthList->addItems(reports::monthNames());
    yearList->setObjectName(QStringLiteral("Combo2"));
    yearList->setToolTip(QStringLiteral("Izaberite godinu"));
    // Index 0 is 1900, so 2024 stands at index 124; followCalendar and followLists count on this
    // order without gaps.
    for (int year = firstYear; year <= lastYear; ++year)
        yearList->addItem(QString::number(year));

    // The window's own heading row, the day in words and the two lists
    // stand in for the calendar's title, selectors and weekday names.
    m_calendar->setObjectName(QStringLiteral("Calendar1"));
    // Must agree with the order of the weekday headings below, which start with "Pon".
    m_calendar->setFirstDayOfWeek(Qt::Monday);
    m_calendar->setNavigationBarVisible(false);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setDateRange(QDate(firstYear, 1, 1), QDate(lastYear, 12, 31));
    const char *const weekdays[] = { "Pon", "Uto", "Sri", "Čet", "Pet", "Sub", "Ned" };
    for (int day = 0; day < 7; ++day) {
        auto *heading = new QLabel(QString::fromUtf8(weekdays[day]), this);
        // The headings take the names Label1 to Label7, and the day in words follows as Label8.
        heading->setObjectName(QStringLiteral("Label%1").arg(day + 1));
        heading->setAlignment(Qt::AlignCenter);
        // Index 6 is Sunday, the only heading in red.
        heading->setStyleSheet(day == 6 ? QStringLiteral("color: #ff0000") : QStringLiteral("color: #000080"));
        m_weekdays << heading;
    }

    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setColumns({ kit::nameColumn("Opis", "Opis"), kit::textColumn("Vrijeme od", "Vrijeme od"),
                           kit::textColumn("Vrijeme do", "Vrijeme do") },
        kit::BoundGrid::ColumnOrder::Described);
    m_grid->setDeletingUnasked();

    m_dayLabel->setObjectName(QStringLiteral("Label8"));
    QFont bold = m_dayLabel->font();
    bold.setBold(true);
    m_dayLabel->setFont(bold);
    m_dayLabel->setStyleSheet(QStringLiteral("color: #000080"));
    m_purgeButton->setObjectName(QStringLiteral("Command1"));
    m_purgeButton->setToolTip(QStringLiteral("Kliknite ovdje za brisanje već upisanih stavki"));
    setMinimumSize(640, 400);

    // showDay has two overloads; the empty qOverload picks the one without a date, which reads the
    // calendar itself.
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, qOverload<>(&PlannerWindow::showDay));
    connect(m_calendar, &QCalendarWidget::activated, this, &PlannerWindow::addEntry);
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &PlannerWindow::followCalendar);
    // activated reports a user's choice only, so an index set by followCalendar does not start
    // followLists.
    connect(monthList, &QComboBox::activated, this, &PlannerWindow::followLists);
    connect(yearList, &QComboBox::activated, this, &PlannerWindow::followLists);
    connect(m_purgeButton, &QPushButton::clicked, this, &PlannerWindow::purge);

    const QDate danas = QDate::currentDate();
    // A new calendar normally has today selected already and then sends no signal, so the lists
    // and the grid are filled by the direct calls below.
    if (m_calendar->selectedDate() != danas)
        m_calendar->setSelectedDate(danas);
    followCalendar(danas.year(), danas.month());
    showDay();
}

PlannerWindow::~PlannerWindow()
{
    // As a child of the window the model would otherwise be deleted by the QWidget destructor,
    // after the members and with them the connection.
    releaseEntries();
}

void PlannerWindow::releaseEntries()
{
    // The rows go before the connection they were read on.
    if (m_entries) {
        // The grid lets go of the model before it is deleted, and the null pointer makes a second
        // call harmless.
        m_grid->setModel(nullptr);
        delete m_entries;
        m_entries = nullptr;
    }
}

QDate PlannerWindow::shownDay() const
{
    return m_calendar->selectedDate();
}

void PlannerWindow::showDay(const QDate &dan)
{
    // Selecting the day already selected sends no signal, so the rows are read directly; for
    // another day selectionChanged leads to showDay().
    if (dan == m_calendar->selectedDate())
        showDay();
    else
        m_calendar->setSelectedDate(dan);
}

void PlannerWindow::followCalendar(int year, int month)
{
    // Both lists stay silent until the function returns, while the calendar sets them. March 2024
    // gives month index 2 and year index 124.
    const QSignalBlocker months(monthList);
    const QSignalBlocker years(yearList);
    monthList->setCurrentIndex(month - 1);
    yearList->setCurrentIndex(year - firstYear);
}

void PlannerWindow::followLists()
{
    const int month = monthList->currentIndex() + 1;
    const int year = yearList->currentIndex() + firstYear;
    // A list with nothing chosen has index -1, which gives month 0 or year 1899, and the calendar
    // is left alone.
    if (month < 1 || year < firstYear)
        return;
    // The day of the month stays, or the month's last day where it has
    // fewer.
    const QDate was = m_calendar->selectedDate();
    // From 31 January to February 2023 the smaller of 31 and 28 gives 28 February; 15 January
    // becomes 15 February.
    const QDate dan(year, month, std::min(was.day(), QDate(year, month, 1).daysInMonth()));
    // The page is turned separately because showDay(dan) does not touch the calendar when that day
    // is already selected, though another month may be in view.
    m_calendar->setCurrentPage(year, month);
    showDay(dan);
}

void PlannerWindow::addEntry()
{
    try {
        if (!m_db)
            m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    // The entry goes to the selected day, over the window's own connection, which outlives the
    // modal dialog.
    PlannerEntryDialog entry(*m_db, m_calendar->selectedDate(), this);
    if (entry.exec() == QDialog::Accepted)
        showDay();
}

void PlannerWindow::purge()
{
    const QString refusal = QStringLiteral("Neispravno upisan datum. Pokušajte ponovo.");
    const std::optional<QDate> dan = kit::askDate(this, QStringLiteral("Brisanje"),
        QStringLiteral("Upišite datum prije kojeg želite izbrisati sve zapise u planeru."), refusal);
    if (!dan)
        return;
    try {
        kit::BusyCursor busy;
        if (!m_db)
            m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        // The day's rows are read again after the purge.
        releaseEntries();
        ObrisiPlanerPrije(*m_db, *dan);
    } catch (const Error &) {
        kit::inform(this, refusal);
    }
    // Runs after a failure too: releaseEntries may already have emptied the grid, and this fills
    // it again.
    showDay();
}

// Each call builds a new model, since DayEntries is tied to one day. The old one goes first, so a
// failed read leaves an empty grid under the new date instead of another day's rows.
void PlannerWindow::showDay()
{
    const QDate dan = m_calendar->selectedDate();
    // The locale is fixed, so month and weekday are in Croatian whatever the system's language.
    m_dayLabel->setText(QLocale(QLocale::Croatian, QLocale::Croatia).toString(dan, QStringLiteral("d. MMMM yyyy, dddd")));
    releaseEntries();
    try {
        if (!m_db)
            m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        auto *entries = new DayEntries(this, *m_db, dan);
        entries->setTable(db::modelTableName(m_db->connection(), QStringLiteral("PLANER")));
        // Each changed cell is written at once through updateRowInTable, so there is no batch of
        // edits to save or lose when the day changes.
        entries->setEditStrategy(QSqlTableModel::OnFieldChange);
        if (!entries->select()) {
            // The reason is copied out before the model that holds it is deleted.
            const QString reason = entries->lastError().text();
            delete entries;
            throw db::DbError(QStringLiteral("Planer se ne može pročitati."), reason);
        }
        // The member is set only after a successful read, so releaseEntries never meets a model
        // already deleted.
        m_entries = entries;
        m_grid->setModel(m_entries);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void PlannerWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const double w = width();
    const double h = height();
    // In a window of 1000 x 500 the calendar starts at y 60 and measures 600 x 440; the grid
    // starts at (600, 77) and measures 380 x 407.
    const QRect calendar(0, qRound(0.12 * h), qRound(0.6 * w), qRound(0.88 * h));
    m_calendar->setGeometry(calendar);
    const double cw = calendar.width();
    const double ch = calendar.height();
    m_grid->setGeometry(qRound(0.6 * w), qRound(0.12 * h + 0.038 * ch), qRound(0.38 * w), qRound(0.925 * ch));
    // The right edge, 0.83 + 0.15 of the width, is the grid's own, 0.6 + 0.38.
    m_purgeButton->setGeometry(qRound(0.83 * w), qRound(0.02 * h), qRound(0.15 * w), m_purgeButton->sizeHint().height());
    const int headingTop = qRound(0.02 * cw);
    m_dayLabel->setGeometry(qRound(0.02 * cw), headingTop, qRound(0.55 * cw), m_dayLabel->sizeHint().height());
    monthList->setGeometry(qRound(0.56 * cw), headingTop, qRound(0.2 * cw), monthList->sizeHint().height());
    yearList->setGeometry(qRound(0.78 * cw), headingTop, qRound(0.2 * cw), yearList->sizeHint().height());
    // The headings end where the calendar's weeks begin.
    const double dayWidth = 0.96 * cw / 7;
    // Seven equal columns share 96% of the calendar's width. With the calendar 600 wide each is
    // about 82, and the last begins at 506 and ends at 588, leaving the same margin of 12 as on
    // the left.
    for (int day = 0; day < m_weekdays.size(); ++day)
        m_weekdays[day]->setGeometry(qRound(0.02 * cw + day * dayWidth), qRound(0.09 * h), qRound(dayWidth),
            calendar.top() - qRound(0.09 * h));
}

} // namespace velto::admin
