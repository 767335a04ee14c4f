#pragma once

#include "kit/documentwindow.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::stock {

struct TransferCorrection;

// "Međuskladišnica": the inter-warehouse transfer window, a new instance
// for every correction.
class TransferWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    explicit TransferWindow(QWidget *parent = nullptr);

    // Shows a posted transfer for correction: its lines, number and target
    // warehouse locked, "Proknjiži" and "Uč. sklad." off, printing offered,
    // a changed date written into the transfer.
    void ispravak(const TransferCorrection &c);

private:
    QSqlQueryModel *itemRows;
    QSqlQueryModel *warehouseRows;
    QLineEdit *numberEdit;
    QLineEdit *dateEdit;
    kit::BoundCombo *warehouseCombo;
    kit::BoundGrid *itemGrid;
    QPushButton *postButton;
    QPushButton *addButton;
    QPushButton *loadReceivingNoteButton;
    QPushButton *deleteButton;
    QPushButton *loadWarehouseButton;
    QPushButton *printButton;
    QCheckBox *printCheck;
    QLabel *totalLabel;
};

} // namespace velto::stock
