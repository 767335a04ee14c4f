#pragma once

#include "books/kpibook.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
}

namespace velto::ledgers {

class PaymentFields;

// The window of a partner's payment applied to no invoice yet, or of an
// opening balance owed or claimed, customers' and suppliers' alike. It
// stays open for the next entry, the partner cleared and the amount 0; a
// payment is told as written before it goes to the book of receipts and
// expenditures.
class PartnerPaymentDialog : public QDialog
{
    Q_OBJECT
public:
    // The kinds of entry, in the order Combo2 offers them.
    enum class Entry { Owed, Claimed, Payment };

    struct Names
    {
        const char *window, *caption;
        const char *partnerCombo, *partnerTip;
    };
    // The window's payment fields, made on it over its connection.
    using MakeFields = std::function<PaymentFields *(QDialog *window, db::Database &db)>;
    // Writes the entry of the partner chosen (0: none) as the fields hold
    // it; a payment's entry prepared for the book comes back.
    using Write = std::function<std::optional<books::StavkaKpi>(Entry entry, int partner)>;

    PartnerPaymentDialog(QWidget *parent, const Names &names, const MakeFields &makeFields, Write write);
    ~PartnerPaymentDialog() override;

    PaymentFields &fields() const { return *m_fields; }
    kit::BoundCombo *const partnerCombo;
    QComboBox *const entryKindCombo; // Combo2
    QPushButton *const acceptButton; // Command1
    QPushButton *const cancelButton; // Command2

protected:
    db::Database &db() const { return *m_db; }

private:
    void prihvati();

    std::unique_ptr<db::Database> m_db;
    PaymentFields *m_fields;
    QSqlQueryModel *m_partners;
    const Write m_write;
};

} // namespace velto::ledgers
