#pragma once

#include "books/kpibook.h"
#include "ledgers/partnerpayments.h"
#include "ledgers/supplierpayments.h"

#include <QMap>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QComboBox;
class QLineEdit;
class QWidget;

namespace velto::kit {
class Proportions;
}

namespace velto::db {
class Database;
}

namespace velto::ledgers {

// The names and tooltips of one window's payment fields.
struct PaymentFieldNames
{
    const char *date, *dateTip;
    const char *document, *documentTip;
    const char *amount, *amountTip;
};

// The fields a payment of a customer or to a supplier is typed in, as
// every payment window has them: the date (checked as it is left, today's
// at first), the kind (Combo1, of the kinds given), the document and the
// amount (checked at every change).
class PaymentFields : public QObject
{
    Q_OBJECT
public:
    PaymentFields(QWidget *window, const PaymentFieldNames &names, const QStringList &kinds);

    // The payment as typed; an amount that is no number is refused
    // (velto::Error).
    UpisanaUplata typed() const;
    void setAmount(double iznos);
    // The date, the document and the amount with their captions in one
    // row across the window at this share of its height.
    void placeInRow(kit::Proportions &proportions, double top) const;

    // Where a refusal of this reason leads the focus, beside the amount
    // and the kind that lead to their fields.
    void focusFor(RefusedPayment::Reason reason, QWidget *field) { m_fieldFor[reason] = field; }
    void focusOn(RefusedPayment::Reason reason) const;

    // Records the payment through `write`, a refusal told with the focus
    // on its field; an entry the payment prepared then goes to the book of
    // receipts and expenditures as the clerk confirms it. Whether the
    // payment was recorded: it stands even when the book fails, so that no
    // second "Prihvati" records it again.
    bool record(db::Database &db, const std::function<std::optional<books::StavkaKpi>()> &write);

    QLineEdit *const dateEdit;
    QComboBox *const kindCombo; // Combo1
    QLineEdit *const documentEdit;
    QLineEdit *const amountEdit;
    // What some kinds want beside them (a card's type), placed under the
    // kind by the windows that lay these fields out alike.
    QWidget *kindDetail = nullptr;

private:
    QMap<RefusedPayment::Reason, QWidget *> m_fieldFor;
};

} // namespace velto::ledgers
