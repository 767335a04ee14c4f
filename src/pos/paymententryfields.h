#pragma once

#include "pos/customerpayments.h"

#include <QObject>

#include <functional>
#include <optional>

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
    // The window's customer list, where a refusal of the customer leads.
    void setCustomerField(QWidget *field) { m_customerField = field; }

    // Records the payment as typed through `write`, a refusal told with
    // the focus on its field; an entry the payment prepared then goes to
    // the book of receipts and expenditures as the clerk confirms it.
    // Whether the payment was recorded: it stands even when the book
    // fails, so that no second "Prihvati" records it again.
    using Write = std::function<std::optional<books::StavkaKpi>(const UplataKupca &)>;
    bool record(db::Database &db, const Write &write);
    void setAmount(double iznos);

    QLineEdit *const dateEdit;
    QComboBox *const kindCombo; // Combo1
    kit::BoundCombo *const cardTypeCombo;
    QLineEdit *const documentEdit;
    QLineEdit *const amountEdit;

private:
    QWidget *m_customerField = nullptr;
    QSqlQueryModel *m_cardTypes;
};

} // namespace velto::pos
