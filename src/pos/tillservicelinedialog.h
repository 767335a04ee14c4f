#pragma once

#include "admin/employeedialog.h"
#include "pos/tillreceipt.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundList;
}

namespace velto::pos {

// "Upis usluge": adds a service line to the receipt a till is building.
// The cashier picks a service, types the quantity and the discount in
// percent, may name the employees who did the work (F2, while the company
// keeps employees on service lines), and Enter in the discount writes the
// line and closes. Esc closes without writing. The till reads its lines
// again afterwards, whatever the dialog did.
class TillServiceLineDialog : public QDialog
{
    Q_OBJECT
public:
    TillServiceLineDialog(const TillReceipt &receipt, QWidget *parent = nullptr);
    ~TillServiceLineDialog() override;

    kit::BoundList *const serviceList; // DBCombo1
    QLabel *const priceLabel; // Label1: the chosen service's price with tax
    QLineEdit *const quantityEdit; // Text1 "Količina :"
    QLineEdit *const discountEdit; // Text2 "Popust :"
    QLabel *const employeesLabel; // Label4 "Djelatnici-F2"

    const QList<admin::Djelatnik> &djelatnici() const { return m_djelatnici; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void layOut();
    // Esc and F2, the same in the window and its three entry controls;
    // true when the key was used.
    bool ObradiTipku(int key);
    void PrikaziPodatkeUsluge();
    void quantityLeft();
    void discountEntered();
    void UpisiUslugu();
    // A number in the company's format; a text that is no number yet
    // (empty, "-") stays as it is.
    QString shown(const QString &typed) const;

    TillReceipt m_receipt;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const m_services;
    QList<admin::Djelatnik> m_djelatnici;
    // The quantity and the discount as typed: the quantity taken each time
    // its field is left, the discount by Enter.
    QString m_kolicina = QStringLiteral("0");
    QString m_popust = QStringLiteral("0");
};

} // namespace velto::pos
