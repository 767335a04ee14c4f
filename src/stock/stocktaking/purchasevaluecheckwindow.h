#pragma once

#include "stock/engine/purchasevaluecheck.h"

#include <QDialog>

class QPushButton;
class QStandardItemModel;

namespace velto::kit {
class BoundGrid;
}

namespace velto::stock {

// "Provjera": the year's articles, lots beside cards, "Sredi nabavne" for
// every row that differs, a double-click for the row alone. Shown modally
// by "Administracija".
class PurchaseValueCheckWindow : public QDialog
{
    Q_OBJECT
public:
    explicit PurchaseValueCheckWindow(QWidget *parent = nullptr);

    // "Provjera" of "Administracija": the window, modal over the parent.
    static void showCheck(QWidget *parent);

    kit::BoundGrid *const grid; // DBGrid1
    QPushButton *const repairButton; // Command1 "Sredi nabavne"

    const QList<PurchaseValueRow> &rows() const { return m_rows; }
    // Recomputes the row, after the question.
    void repairRow(int row);

private:
    void repairAll();
    bool confirmed();

    QList<PurchaseValueRow> m_rows;
    QStandardItemModel *const m_model;
};

} // namespace velto::stock
