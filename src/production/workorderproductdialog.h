#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundGrid;
class BoundList;
} // namespace velto::kit

namespace velto::production {

class WorkOrderWindow;

// "Upis": one product of the work order in the making. The products that
// have a bill of materials, the chosen one's parts and cost lines, its
// quantity (held to what the lots of the current warehouse can give), the
// material price worked out from those lots, the bill's dependent cost and
// the selling price without and with tax proposed from the destination.
// Each of the quantity and the two prices keeps the value last taken for
// it (its tag), which "Prihvati" checks; what it writes is the text shown.
class WorkOrderProductDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WorkOrderProductDialog(WorkOrderWindow &window);
    ~WorkOrderProductDialog() override;

    kit::BoundList *const productList; // DBList1
    kit::BoundGrid *const partGrid;    // DBGrid1
    kit::BoundGrid *const costGrid;    // DBGrid2
    QLineEdit *const quantityEdit;     // Text1
    QLineEdit *const materialEdit;     // Text2
    QLineEdit *const dependentEdit;    // Text5
    QLineEdit *const priceEdit;        // Text3
    QLineEdit *const taxedPriceEdit;   // Text4
    QPushButton *const acceptButton;   // Command1 "Prihvati"

    void prihvati();

private:
    void chooseProduct();
    void leaveQuantity();
    void IzracunajCijenuMaterijala();
    void leavePrice();
    void leaveTaxedPrice();
    bool ProvjeriUpis();
    int chosenProduct() const;

    WorkOrderWindow &m_window;
    QSqlQueryModel *const m_products;
    QSqlQueryModel *const m_parts;
    QSqlQueryModel *const m_costs;
    double StopaPoreza = 0;
    QString m_quantityTag;
    QString m_materialTag;
    QString m_priceTag;
};

} // namespace velto::production
