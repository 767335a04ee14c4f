#pragma once

#include "masterdata/codelistwindow.h"

namespace velto::kit {
class BoundCombo;
}

namespace velto::masterdata {

// "Skladišta": the warehouses with their flags, the warehouse whose stock
// they sell, the warehouse of their automatic work orders and their main
// bank account. Of the running program only two flags of the current
// warehouse follow an edit at once; for the two warehouse codes the user
// is told to restart, everything else waits for the next choice of
// warehouse.
class WarehouseListWindow : public CodeListWindow
{
    Q_OBJECT
public:
    explicit WarehouseListWindow(QWidget *parent = nullptr);

    QLineEdit *const nameEdit;
    QLineEdit *const addressEdit;
    QLineEdit *const phoneEdit;
    QCheckBox *const retailCheck;
    QCheckBox *const allInvoicesCheck;
    QCheckBox *const consignmentCheck;
    QCheckBox *const pricesFromArticlesCheck;
    kit::BoundCombo *const transferSourceCombo; // stock warehouse
    kit::BoundCombo *const workOrderSourceCombo; // warehouse of automatic work orders
    kit::BoundCombo *const bankAccountCombo; // bank account

    // The menu item "Skladišta": the one window of the list.
    static void open();

protected:
    std::optional<QString> refusedDeletion() override;
    QVariant showEntryDialog() override;
    void rowChanged() override;
    void deleteRow(db::Database &db, const QVariant &sifra) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    kit::BoundCombo *combo(const char *name, const char *tip);
    // The shown warehouse's code, 0 while the list is empty.
    int shown() const;
    void allInvoicesClicked();
    void pricesFromArticlesLeft();
    void comboLeft(kit::BoundCombo *combo);

    QSqlQueryModel *const warehouses; // warehouses of transferSourceCombo and workOrderSourceCombo
    QSqlQueryModel *const bankAccounts; // bank accounts of bankAccountCombo
};

} // namespace velto::masterdata
