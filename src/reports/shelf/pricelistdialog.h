#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;
class QStandardItemModel;

namespace velto::kit {
class BoundCombo;
}

namespace velto::reports {

// "Izbor grupe artikala za ispis cjenika" (Form99): the price list of the
// working warehouse, of all articles or one group, without discount or for
// one customer, of the articles in stock only where the prices come from
// the lots. "Prihvati" closes the dialog and prints into a new report
// window; closing it prints nothing.
class PriceListDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PriceListDialog(QWidget *parent = nullptr);

    // "Cjenik artikala" of the main menu.
    static void showDialog();

    kit::BoundCombo *groupCombo;
    QPushButton *newGroupButton;
    kit::BoundCombo *customerCombo;
    QPushButton *newCustomerButton;
    QCheckBox *stockCheck;
    QPushButton *acceptButton;

    void printPriceList();

private:
    void loadGroups();
    void loadCustomers();

    QStandardItemModel *m_groups;
    QStandardItemModel *m_customers;
};

} // namespace velto::reports
