#pragma once

#include "pos/customerpayments.h"

#include <QObject>

class QComboBox;
class QLineEdit;
class QSqlQueryModel;
class QWidget;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
}

namespace velto::pos {

// The names and tooltips of one window's payment fields.
struct PaymentFieldNames
{
    const char *date, *dateTip;
    const char *document, *documentTip;
    const char *amount, *amountTip;
    const char *cardType;
};

// The fields a customer payment is typed in, as every payment window has
// them: the date (checked as it is left), the kind (the card type shown
// only for a card), the document and the amount (checked at every change).
class PaymentEntryFields : public QObject
{
    Q_OBJECT
public:
    PaymentEntryFields(QWidget *window, db::Database &db, const PaymentFieldNames &names);
    ~PaymentEntryFields() override;

    // The payment as typed; an amount that is no number is refused
    // (velto::Error).
    UplataKupca typed() const;
    // The focus to the field the refusal is about.
    void focusOn(RefusedPayment::Reason reason);
    void setAmount(double iznos);

    QLineEdit *const dateEdit;
    QComboBox *const kindCombo; // Combo1
    kit::BoundCombo *const cardTypeCombo;
    QLineEdit *const documentEdit;
    QLineEdit *const amountEdit;

private:
    QSqlQueryModel *m_cardTypes;
};

} // namespace velto::pos
