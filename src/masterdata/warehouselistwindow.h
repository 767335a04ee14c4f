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
class Form49 : public CodeListWindow
{
    Q_OBJECT
public:
    explicit Form49(QWidget *parent = nullptr);

    QLineEdit *const Text2;
    QLineEdit *const Text3;
    QLineEdit *const Text4;
    QCheckBox *const Check1;
    QCheckBox *const Check2;
    QCheckBox *const Check3;
    QCheckBox *const Check4;
    kit::BoundCombo *const DBCombo1; // stock warehouse
    kit::BoundCombo *const DBCombo2; // warehouse of automatic work orders
    kit::BoundCombo *const DBCombo3; // bank account

    // The menu item "Skladišta": the one window of the list.
    static void Skladista_Click();

protected:
    std::optional<QString> refusedDeletion() override;
    void showEntryDialog() override;
    void rowChanged() override;
    void deleteRow(db::Database &db, const QVariant &sifra) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    kit::BoundCombo *combo(const char *name, const char *tip);
    // The shown warehouse's code, 0 while the list is empty.
    int shown() const;
    void check2Clicked();
    void check4Left();
    void comboLeft(kit::BoundCombo *combo);

    QSqlQueryModel *const Data2; // warehouses of DBCombo1 and DBCombo2
    QSqlQueryModel *const Data3; // bank accounts of DBCombo3
};

} // namespace velto::masterdata
