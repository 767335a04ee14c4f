#pragma once

#include <QWidget>

#include <memory>

class QPushButton;

namespace velto::db {
class Database;
class SelectedTableRows;
}

namespace velto::kit {
class BoundGrid;
}

namespace velto::books {

// "Knjiga primitaka i izdataka": the year's book in a grid, sorted by any
// column's header. The number, date, voucher and description are changed
// in place, the rest through "Promjena"; "Upis" adds an entry under the
// next number, "Brisanje" deletes the current one at once (the Delete key
// after a question), "Renum." books the year's retail takings again and
// numbers the book by date.
class KpiBookWindow : public QWidget
{
    Q_OBJECT
public:
    explicit KpiBookWindow(QWidget *parent = nullptr);
    ~KpiBookWindow() override;

    // The menu item "Knjiga primitaka i izdataka - Upis": the one window.
    static void open();

    kit::BoundGrid *const grid; // DBGrid1
    QPushButton *const renumberButton; // Command4 "Renum."
    QPushButton *const deleteButton; // Command3 "Brisanje"
    QPushButton *const changeButton; // Command2 "Promjena"
    QPushButton *const newButton; // Command1 "Upis"

private:
    void readRows();
    void sortBy(int column);
    void addEntry();
    void changeEntry();
    void deleteEntry();
    void renumber();
    // Reads the rows again after an entry was saved, keeping the order and
    // the columns' widths.
    void entrySaved(bool saved);

    std::unique_ptr<db::Database> m_db;
    db::SelectedTableRows *m_rows = nullptr;
    int m_godina = 0;
};

} // namespace velto::books
