#pragma once

#include <QVariant>
#include <QWidget>

#include <memory>

class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundGrid;
class BoundList;
} // namespace velto::kit

namespace velto::production {

// "Sastavnice": the bills of materials by their articles' names, with the
// parts and the cost lines of the bill chosen in the list; bills, parts and
// cost lines are added through their dialogs, deleted and printed here.
class BillWindow : public QWidget
{
    Q_OBJECT
public:
    explicit BillWindow(QWidget *parent = nullptr);
    ~BillWindow() override;

    // From the menu; one window, brought forward when it is open.
    static void open();

    kit::BoundList *const billList; // List1
    kit::BoundGrid *const partGrid; // DBGrid1
    kit::BoundGrid *const costGrid; // DBGrid2
    QPushButton *const printButton; // "Ispis"
    QPushButton *const deleteBillButton; // "Izbriši"
    QPushButton *const newBillButton; // "Upis"
    QPushButton *const deletePartButton; // "Izbriši"
    QPushButton *const newPartButton; // "Upis"
    QPushButton *const deleteCostButton; // "Izbriši"
    QPushButton *const newCostButton; // "Upis"

    // The chosen bill's code; invalid with none.
    QVariant currentBill() const;
    // The list read again on its first row, and the grids for it.
    void readBills();
    void readParts();
    void readCosts();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    db::Database &database();
    QString currentArticleName() const;
    void readLines();
    void izbrisiSastavnicu();
    void izbrisiSlozeniArtikal();
    void izbrisiDio(bool asked);
    void izbrisiTrosak();
    void ispis();

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const bills;
    QSqlQueryModel *const parts;
    QSqlQueryModel *const costs;
};

} // namespace velto::production
