#pragma once

#include "kit/documentwindow.h"

class QLabel;
class QLineEdit;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::production {

// The window of a work order or a rework order: the number field Text3,
// the date field Text1, the destination warehouse DBCombo1 (over Data3)
// that receives the products, the product grid DBGrid1 (Data1), the grid
// of the consumed lines DBGrid2 (Data2) and the cost grid DBGrid3 (Data4).
class OrderWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    QSqlQueryModel *consumedLines() const { return Data2; }
    QSqlQueryModel *costLines() const { return Data4; }

    // The products waiting under the production code (at rate 1), the
    // warehouse list, and the columns the user may not see hidden: the
    // invoice price and value in foreign currency (5 and 6) always, every
    // purchase figure of the products (5 to 22) and of the consumed lines
    // (3 and 4) without the right to see purchase prices.
    void bindProducts(int multiuserSifraProizvodnje, bool vidljiveNabavneCijene);

protected:
    OrderWindow(
        const QString &objectName, const QString &caption, const QString &numberLabel, QWidget *parent = nullptr);

private:
    QSqlQueryModel *Data1;
    QSqlQueryModel *Data2;
    QSqlQueryModel *Data3;
    QSqlQueryModel *Data4;
    QLabel *Label1;
    QLineEdit *Text3;
    QLabel *Label2;
    QLineEdit *Text1;
    QLabel *Label3;
    kit::BoundCombo *DBCombo1;
    kit::BoundGrid *DBGrid1;
    kit::BoundGrid *DBGrid2;
    QLabel *Label6;
    kit::BoundGrid *DBGrid3;
};

} // namespace velto::production
