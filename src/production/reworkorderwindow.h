#pragma once

#include "production/orderwindow.h"

class QCheckBox;
class QPushButton;

namespace velto::production {

struct NewWorkOrder;

// "Radni nalog dorada": the rework order window, one default instance for
// the order being entered and one more per posted order opened for the
// correction of its date and description. Its products live under a code
// of the window's own, so that closing it never touches the products a
// work order window of the same program instance is composing.
class ReworkOrderWindow : public OrderWindow
{
    Q_OBJECT
public:
    explicit ReworkOrderWindow(QWidget *parent = nullptr);

    QLineEdit *const descriptionEdit; // Text2
    QPushButton *const newWarehouseButton; // Command3 "..."
    QPushButton *const productEntryButton; // Command2 "Upis"
    QPushButton *const consumedEntryButton; // Command5 "Upis"
    QPushButton *const consumedDeleteButton; // Command7 "Brisanje"
    QPushButton *const costEntryButton; // Command6 "Upis"
    QPushButton *const costDeleteButton; // Command8 "Brisanje"
    QPushButton *const postButton; // Command1 "Proknjiži"
    QPushButton *const printButton; // Command4 "Ispis"
    QCheckBox *const printCheck; // Check1 " Ispis dokumenta"

    // A posted rework order in a window of its own; null when the number
    // names none.
    static ReworkOrderWindow *otvoriZaIspravak(int broj);

    int productionCode() override;

    // The order as the window holds it, for its rules.
    NewWorkOrder reworkOrder();

    // The consumed and cost lines of this instance's code.
    void showLines();
    // After a line dialog: the grids read again, posting offered.
    void refresh();

    void enterProduct();
    void enterConsumed();
    void enterCost();
    void deleteConsumed();
    void deleteCost();
    void post();
    void print();

protected:
    void closeEvent(QCloseEvent *event) override;
    PostedOrder postedOrder() override;

private:
    bool destinationChosen();

    int m_productionCode = 0;
};

} // namespace velto::production
