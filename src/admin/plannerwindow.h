#pragma once

#include <QDate>
#include <QDialog>
#include <QWidget>

#include <memory>

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSqlQueryModel;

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
// opening. Holds its own connection while it is open.
class PlannerWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PlannerWindow(QWidget *parent = nullptr);
    ~PlannerWindow() override;

    QDate shownDay() const;
    void showDay(const QDate &dan);

private:
    void showDay();
    void addEntry();
    void purge();

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *m_entries;
    QCalendarWidget *m_calendar;
    QLabel *m_dayLabel;
    QPushButton *m_purgeButton;
    kit::BoundGrid *m_grid;
};

} // namespace velto::admin
