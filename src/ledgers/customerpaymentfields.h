#pragma once

#include "ledgers/customerpayments.h"
#include "ledgers/paymentfields.h"

#include <functional>
#include <optional>

class QSqlQueryModel;
class QWidget;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
}

namespace velto::ledgers {

// The names and tooltips of one window's payment fields and the name of
// its card type.
struct CustomerPaymentFieldNames
{
    PaymentFieldNames fields;
    const char *cardType;
};

// The fields a customer payment is typed in: those of every payment
// window, with the customer's kinds and the card type shown only for a
// card.
class CustomerPaymentFields : public PaymentFields
{
    Q_OBJECT
public:
    CustomerPaymentFields(QWidget *window, db::Database &db, const CustomerPaymentFieldNames &names);
    ~CustomerPaymentFields() override;

    // The payment as typed; an amount that is no number is refused
    // (velto::Error).
    UplataKupca typed() const;
    // The window's customer list, where a refusal of the customer leads.
    void setCustomerField(QWidget *field) { focusFor(RefusedPayment::Reason::NoPartner, field); }

    // Records the payment as typed through `write`, as PaymentFields
    // records it.
    using Write = std::function<std::optional<books::StavkaKpi>(const UplataKupca &)>;
    bool record(db::Database &db, const Write &write);

    kit::BoundCombo *const cardTypeCombo;

private:
    QSqlQueryModel *m_cardTypes;
};

} // namespace velto::ledgers
