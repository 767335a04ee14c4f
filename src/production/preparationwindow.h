#pragma once

#include "production/preparation.h"

#include <QWidget>

class QPushButton;
class QStandardItemModel;
class QTableView;

namespace velto::production {

// "Priprema za radni nalog": the products to be made and the materials they
// need together, side by side, added to by "Upis" and printed by "Ispis";
// held while the window is open, written nowhere.
class PreparationWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PreparationWindow(QWidget *parent = nullptr);

    // The one window, brought forward with its lists when it is open.
    static void open();

    PripremaZaRadniNalog priprema;
    // Both grids show the lists as they now are.
    void showLists();

    QTableView *const productGrid; // DataGrid1
    QTableView *const materialGrid; // DataGrid2
    QPushButton *const addButton; // "Upis"
    QPushButton *const printButton; // "Ispis"

private:
    QStandardItemModel *const m_products;
    QStandardItemModel *const m_materials;
};

} // namespace velto::production
