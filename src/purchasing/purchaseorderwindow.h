#pragma once

#include "kit/documentwindow.h"
#include "purchasing/purchaseorders.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::purchasing {

// "Narudžbenica": an order of articles from a supplier. A new one (the one
// window the menu and the order list's "Nova" open) takes its lines from
// the line dialog, by hand or among the articles reserved beyond their
// stock, into this instance's temporary lines, and posts them with its
// header. A posted one (a window of its own for each, opened from the order
// list) takes each header field as it is left and its added and deleted
// lines at once, and prints.
class PurchaseOrderWindow : public kit::DocumentWindow
{
    Q_OBJECT
public:
    explicit PurchaseOrderWindow(QWidget *parent = nullptr);

    // A new order: the grid shows this instance's lines, the list offers
    // the suppliers; nothing is posted before a line is entered.
    void bindNew();
    // The same over lines copied from a posted order, whose supplier is
    // chosen; they can be posted at once.
    void bindCopy(const QVariant &dobavljac);

    // A posted order in a window of its own, for correction.
    static PurchaseOrderWindow *otvoriZaIspravak(int broj, const ZaglavljeNarudzbenice &header);

    kit::BoundGrid *grid() const { return linesGrid; }

public Q_SLOTS:
    // After the line dialog wrote a line: the grid reads the lines again,
    // keeping its column widths, and a new order can be posted.
    void linesAdded();

private:
    void readLines();
    void bindSuppliers(const QString &sql);
    void numberLeft();
    void supplierLeft();
    void writeField(PoljeNarudzbenice polje, const QVariant &vrijednost);
    // Whether lines may be entered: the number is fixed, a supplier chosen.
    bool readyForLines();
    void enterLines(bool reservedOnly);
    void deleteCurrentLine();
    void post();
    void print();
    void newSupplier();

    QSqlQueryModel *const lineRows;
    QSqlQueryModel *const suppliers;
    QLineEdit *const numberEdit;
    QLineEdit *const dateEdit;
    kit::BoundCombo *const supplierCombo;
    QPushButton *const newSupplierButton;
    QLineEdit *const paymentEdit;
    QLineEdit *const useEdit;
    kit::BoundGrid *const linesGrid;
    QLineEdit *const textEdit;
    QCheckBox *const printAfterPosting;
    QPushButton *const printButton;
    QPushButton *const deleteButton;
    QPushButton *const lineButton;
    QPushButton *const reservedButton;
    QPushButton *const postButton;
};

// The main menu's "Narudžbenica": this instance's lines are thrown away and
// the one window shows a new order under the next number and today's date.
void ZapocniNarudzbenicu();

// The order list's "Nova": the posted order's lines in place of this
// instance's, and the one window showing a new order of its supplier under
// the next number. A number that names no order is told and changes
// nothing; false then.
bool ZapocniNarudzbenicuKopijom(int broj);

} // namespace velto::purchasing
