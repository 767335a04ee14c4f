#pragma once

#include "books/cashvouchers.h"

#include <QWidget>

#include <memory>
#include <optional>

class QPushButton;

namespace velto::db {
class Database;
class SelectedTableRows;
}

namespace velto::kit {
class BoundGrid;
}

namespace velto::books {

// "Uplatnice" / "Isplatnice": the cash vouchers of one kind of the
// warehouse and year, by number. They are changed in place (a changed row
// takes the words of its amount); "Upis" adds one through the entry
// window, "Brisanje" deletes the current one at once (the Delete key after
// a question), "Ispis" previews it.
class CashBookWindow : public QWidget
{
    Q_OBJECT
public:
    explicit CashBookWindow(VrstaBlagajne vrsta, QWidget *parent = nullptr);
    ~CashBookWindow() override;

    // The menu items "Uplatnice" and "Isplatnice": a new window each time.
    static void openReceipts();
    static void openPayouts();

    kit::BoundGrid *const grid; // DBGrid1
    QPushButton *const newButton; // Command1 "Upis"
    QPushButton *const deleteButton; // Command2 "Brisanje"
    QPushButton *const printButton; // Command3 "Ispis"

private:
    static void open(VrstaBlagajne vrsta);
    void readRows();
    // The number of the current row; none without one.
    std::optional<int> currentNumber() const;
    void addVoucher();
    void deleteVoucher();
    void printVoucher();

    const VrstaBlagajne m_vrsta;
    const int m_skladiste;
    const int m_godina;
    std::unique_ptr<db::Database> m_db;
    db::SelectedTableRows *m_rows = nullptr;
};

} // namespace velto::books
