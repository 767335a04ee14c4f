#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
class SelectedTableRows;
}

namespace velto::kit {
class BoundCombo;
class BoundGrid;
}

namespace velto::books {

class IncomingInvoiceEntryWindow;

// "Knjiga ulaznih računa": the entries of the chosen book in the year being
// posted, with their suppliers, sorted by any column's header. "Upis" and
// "Promjena" open the entry window and read the rows again after a save,
// keeping the order; "Brisanje" deletes the current entry with its
// payments at once.
class IncomingInvoiceBookWindow : public QWidget
{
    Q_OBJECT
public:
    explicit IncomingInvoiceBookWindow(QWidget *parent = nullptr);
    ~IncomingInvoiceBookWindow() override;

    // The menu item "Upis" of "Knjige ulaznih računa": the one window, on
    // book 1 in the book's own order however it was left.
    static void open();

    // Book 1, in the book's own order.
    void start();

    kit::BoundCombo *const bookCombo; // DBCombo1
    kit::BoundGrid *const grid; // DBGrid1
    QPushButton *const newButton; // Command1 "Upis"
    QPushButton *const changeButton; // Command2 "Promjena"
    QPushButton *const deleteButton; // Command3 "Brisanje"

private:
    int ura() const;
    // The rows of the chosen book, read anew in the order given.
    void bindBook(const QString &order);
    void readRows();
    void sortBy(int column);
    void addEntry();
    void changeEntry();
    // Opens the entry window as `fill` sets it up and reads the rows again
    // once it saved.
    void runEntry(const std::function<void(IncomingInvoiceEntryWindow &)> &fill);
    void deleteEntry();
    int currentNumber() const;

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *m_books;
    db::SelectedTableRows *m_rows = nullptr;
    int m_godina = 0;
};

} // namespace velto::books
