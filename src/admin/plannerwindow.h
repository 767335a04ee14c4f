#pragma once

#include <QDate>
#include <QDialog>
#include <QWidget>

#include <memory>

class QCalendarWidget;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSqlTableModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundGrid;
}

namespace velto::admin {

// "Planer": one new entry of the day, saved by "Prihvati"; an entry that
// cannot be saved is told and stays in the dialog.
class PlannerEntryDialog : public QDialog
{
    Q_OBJECT
public:
    PlannerEntryDialog(db::Database &db, const QDate &dan, QWidget *parent = nullptr);

    QLineEdit *const fromEdit; // Text1
    QLineEdit *const toEdit; // Text2
    QPlainTextEdit *const descriptionEdit; // Text3
    QPushButton *const acceptButton; // Command1
    QPushButton *const cancelButton; // Command2

private:
    void save();

    db::Database &m_db;
    QDate m_dan;
};

// "Planer": the appointments of the day chosen in the calendar, today at
// opening, changed and deleted in place in the list beside it; the month
// and year lists and the calendar follow each other. Holds its own
// connection while it is open.
class PlannerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PlannerWindow(QWidget *parent = nullptr);
    ~PlannerWindow() override;

    QComboBox *const monthList; // Combo1
    QComboBox *const yearList; // Combo2

    QDate shownDay() const;
    void showDay(const QDate &dan);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void showDay();
    void addEntry();
    void purge();
    // The calendar moved to another month or year: the lists follow it.
    void followCalendar(int year, int month);
    // A pick in either list: the calendar goes to that month of that year.
    void followLists();
    void releaseEntries();

    std::unique_ptr<db::Database> m_db;
    QSqlTableModel *m_entries = nullptr;
    QCalendarWidget *m_calendar;
    QLabel *m_dayLabel;
    QPushButton *m_purgeButton;
    kit::BoundGrid *m_grid;
    QList<QLabel *> m_weekdays;
};

} // namespace velto::admin
