#pragma once

#include "kit/documentwindow.h"

class QLineEdit;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::production {

// The window of a work order or a rework order: the number and date
// fields, the destination warehouse that receives the products, the grid of
// the products, the grid of the consumed lines and the grid of the costs.
class OrderWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    QSqlQueryModel *products() const { return m_products; }
    kit::BoundGrid *productGrid() const { return m_productGrid; }
    QSqlQueryModel *consumedLines() const { return m_consumedLines; }
    QSqlQueryModel *costLines() const { return m_costLines; }

    // The products waiting under the production code (at rate 1), the
    // warehouse list, and the columns the user may not see hidden: the
    // invoice price and value in foreign currency (5 and 6) always, every
    // purchase figure of the products (5 to 22) and of the consumed lines
    // (3 and 4) without the right to see purchase prices.
    void bindProducts(int multiuserSifraProizvodnje, bool vidljiveNabavneCijene);
    // The warehouses of the destination list read again, the one chosen
    // kept.
    void readWarehouses();
    // The products read again, the warehouse chosen left as it is.
    void showProducts(int multiuserSifraProizvodnje, bool vidljiveNabavneCijene);

    // The code of the products this window composes: the program
    // instance's production code unless the kind keeps its own.
    virtual int productionCode();

protected:
    // The work order stacks its grids; the rework order puts the products
    // in the left half and the consumed lines above the costs in the right.
    enum class Arrangement { Stacked, SideBySide };

    // The document's name as the date field's tooltip says it ("radnog
    // naloga").
    OrderWindow(const QString &objectName, const QString &caption, const QString &numberLabel,
        const QString &documentName, QWidget *parent = nullptr, Arrangement arrangement = Arrangement::Stacked);

private:
    QSqlQueryModel *m_products;
    QSqlQueryModel *m_consumedLines;
    QSqlQueryModel *m_warehouses;
    QSqlQueryModel *m_costLines;
    QLineEdit *m_numberEdit;
    QLineEdit *m_dateEdit;
    kit::BoundCombo *m_destinationCombo;
    kit::BoundGrid *m_productGrid;
    kit::BoundGrid *m_consumedGrid;
    kit::BoundGrid *m_costGrid;
};

} // namespace velto::production
