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
class Form13 : public kit::DocumentWindow
{
    Q_OBJECT
public:
    explicit Form13(QWidget *parent = nullptr);

    // Shows a posted transfer for correction: its lines, number and target
    // warehouse locked, "Proknjiži" and "Uč. sklad." off, printing offered,
    // a changed date written into the transfer.
    void ispravak(const TransferCorrection &c);

private:
    QSqlQueryModel *Data1;
    QSqlQueryModel *Data2;
    QLabel *Label1;
    QLineEdit *Text2;
    QLabel *Label2;
    QLineEdit *Text1;
    QLabel *Label3;
    kit::BoundCombo *DBCombo1;
    kit::BoundGrid *DBGrid1;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command5;
    QPushButton *Command6;
    QPushButton *Command7;
    QPushButton *Command4;
    QCheckBox *Check1;
    QLabel *Label7;
    QLabel *Label6;
};

} // namespace velto::stock
