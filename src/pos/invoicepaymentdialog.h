#pragma once

#include "pos/customerpayments.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
}

namespace velto::pos {

// Form92 "Upis naplate računa": one payment of one posted outgoing
// invoice, closing it by the same amount. It proposes the invoice's total
// and today's date; "Prihvati" records the payment (refused past the
// invoice's total), carries it into the book of receipts and expenditures
// of an "R-2" firm and closes; a refusal keeps the entry for correction.
class InvoicePaymentDialog : public QDialog
{
    Q_OBJECT
public:
    InvoicePaymentDialog(const KljucRacuna &racun, double iznos, QWidget *parent = nullptr);
    ~InvoicePaymentDialog() override;

    QLineEdit *const dateEdit; // Text1
    QComboBox *const kindCombo; // Combo1
    kit::BoundCombo *const cardTypeCombo; // DBCombo1
    QLineEdit *const documentEdit; // Text3
    QLineEdit *const amountEdit; // Text2
    QPushButton *const acceptButton; // Command1
    QPushButton *const cancelButton; // Command2

private:
    void prihvati();

    const KljucRacuna m_racun;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *m_cardTypes;
};

// Opens the dialog for the invoice with its total and waits; whether a
// payment was recorded.
bool upisiNaplatuRacuna(QWidget *parent, const KljucRacuna &racun, double iznos);

} // namespace velto::pos
