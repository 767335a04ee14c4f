#pragma once

#include "kit/documentwindow.h"
#include "production/orderkind.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::production {

struct NewWorkOrder;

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

    // Set once the order is posted: closing then asks nothing.
    bool Knjizenje() const { return m_knjizenje; }
    int BrojRadnogNaloga() const { return m_brojRadnogNaloga; }

protected:
    // The work order stacks its grids; the rework order puts the products
    // in the left half and the consumed lines above the costs in the right.
    enum class Arrangement { Stacked, SideBySide };

    OrderWindow(const QString &objectName, const QString &caption, const QString &numberLabel, const OrderKind &kind,
        QWidget *parent = nullptr, Arrangement arrangement = Arrangement::Stacked);

    // Enter walks number, date, description and destination to the first
    // entry button; leaving the number refuses one the year has, and in
    // correction the date and description are saved as they are left.
    void followHeader(QLineEdit *description, QWidget *firstEntry);
    // On closing a correction: the date or description still being typed
    // saved as if left.
    void saveWhatIsBeingTyped(const QLineEdit *description);

    kit::BoundCombo *destinationCombo() const { return m_destinationCombo; }
    kit::BoundGrid *consumedGrid() const { return m_consumedGrid; }
    kit::BoundGrid *costGrid() const { return m_costGrid; }

    // "..." beside the destination: a new warehouse, then the list read
    // again.
    void offerNewWarehouse(QPushButton *button);

    // The order's header as the window holds it: the current warehouse and
    // year, the destination, number, date and description, the program
    // instance's codes and settings.
    void fillOrder(NewWorkOrder &order, const QLineEdit *description, int productionCode) const;

    // A posted order of the kind as its correction shows it.
    struct PostedOrder
    {
        QString consumedLines; // the saved query of its consumed lines
        QList<int> consumedPurchaseColumns; // hidden without the right to see purchase prices
        QString costLines; // the saved query of its cost lines
        QString title; // "... br.%1 - %2": the number and the description
        QLineEdit *description = nullptr;
        QList<QWidget *> locked; // the entry and posting controls
        QList<QWidget *> hidden; // besides the destination
    };
    virtual PostedOrder postedOrder() = 0;
    // The posted order `broj` in a window of its own made by `make`, for the
    // correction of its date and description, each written as its field is
    // left; null, the error shown, when the number names none ("Ne postoji
    // proknjiženi radni nalog broj").
    static OrderWindow *openForCorrection(int broj, const std::function<OrderWindow *()> &make);

    // After a posting under `broj`: the order printed when `printCheck` asks
    // for it, the user told when the number is not the one the window
    // showed (`postedUnder` followed by the number), the window closed.
    void finishPosting(const NewWorkOrder &order, int broj, const QCheckBox *printCheck,
        void (*ispis)(int skladiste, int broj, int odrediste), const QString &postedUnder);
    // The products' receiving note of the posted order `broj`, after the
    // order's own print; one that fails is passed over.
    void printProductsNote(int broj);

private:
    void showPostedOrder(int broj);
    void leaveNumber();
    void leaveDate();
    void leaveDescription(const QLineEdit *description);

    const OrderKind &m_kind;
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
    bool m_knjizenje = false;
    int m_brojRadnogNaloga = 0;
};

} // namespace velto::production
