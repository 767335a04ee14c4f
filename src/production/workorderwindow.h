#pragma once

#include "production/orderwindow.h"

class QCheckBox;
class QPushButton;

namespace velto::production {

struct NewWorkOrder;

// "Radni nalog": the work order window, one default instance. Products
// are added one by one through the product entry dialog ("Upis"), which
// writes their materials, product line and cost lines; "Proknjiži" posts
// the work order; giving it up throws its lines away.
class WorkOrderWindow : public OrderWindow
{
    Q_OBJECT
public:
    explicit WorkOrderWindow(QWidget *parent = nullptr);

    QLineEdit *const descriptionEdit;   // Text2
    QPushButton *const newWarehouseButton; // Command3 "..."
    QPushButton *const entryButton;     // Command2 "Upis"
    QPushButton *const postButton;      // Command1 "Proknjiži"
    QPushButton *const deleteButton;    // Command6 "Brisanje"
    QPushButton *const printButton;     // Command4 "Ispis"
    QPushButton *const billsButton;     // Command5 "Sastavnice"
    QCheckBox *const printCheck;        // Check1 " Ispis dokumenta"
    QPushButton *const loadButton;      // Command7 "Učitaj otvoreni dokument"

    // A posted work order in a window of its own, for the correction of
    // its date and description, each written as its field is left; null
    // when the number names none ("Ne postoji proknjiženi radni nalog broj").
    static WorkOrderWindow *otvoriZaIspravak(int broj);

    // The work order as the window holds it, for its rules.
    NewWorkOrder workOrder() const;

    // The materials and costs of this instance's code.
    void showLines();
    // The three grids read again, posting offered.
    void OsvjeziRadniNalog();

    // "Učitaj otvoreni dokument" is shown while the store holds unfinished
    // work orders of the warehouse and year.
    void offerStoredOrders();
    // Picks a stored unfinished work order and loads it into the window.
    void loadStoredOrder();
    void UcitajOtvoreniDokument(int skladiste, int godina, int broj);
    // The stored number the window's order was loaded from; 0: none.
    int UcitanOtvoreniDokument() const { return m_ucitaniBroj; }

    void enterProduct();
    void post();
    void print();
    void deleteProduct();

protected:
    void closeEvent(QCloseEvent *event) override;
    PostedOrder postedOrder() override;

private:
    int m_ucitaniBroj = 0;
};

} // namespace velto::production
