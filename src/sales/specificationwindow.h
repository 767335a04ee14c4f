#pragma once

#include "kit/documentwindow.h"

class QLabel;
class QLineEdit;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::sales {

// "Specifikacija": the specifikacija window; one default instance for a
// new specifikacija, a window of its own for a posted one under
// correction.
class SpecificationWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    explicit SpecificationWindow(QWidget *parent = nullptr);

    // A new specifikacija: the lines being entered under the multiuser
    // code, the books whose invoices take goods off stock with book 1
    // chosen, and the uncancelled invoices of that book in the warehouse
    // and year, lowest number first.
    void bindNew(int multiuserSifra, int skladiste, int godina);

    // A posted specifikacija under correction: its lines again, and its
    // purchase value (Label8) and value (Label6). The grid keeps its rows
    // when they cannot be read, the error shown; totals that cannot be
    // summed show zero.
    void PrikaziStavkeSpecifikacije(int skladiste, int godina, int broj);
    void ZbrojSpecifikacije(int skladiste, int godina, int broj);

private:
    QSqlQueryModel *Data1;
    QSqlQueryModel *Data2;
    QSqlQueryModel *Data3;
    QLabel *Label1;
    QLineEdit *Text2;
    QLabel *Label2;
    QLineEdit *Text1;
    QLabel *Label3;
    kit::BoundCombo *DBCombo2;
    QLabel *Label4;
    kit::BoundCombo *DBCombo1;
    kit::BoundGrid *DBGrid1;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *Label5;
    QLabel *Label6;
};

} // namespace velto::sales
