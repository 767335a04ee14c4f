#pragma once

#include "ledgers/partnerpayments.h"

#include <QDialog>
#include <QList>
#include <QSqlQuery>

#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::ledgers {

// What a later closing of a customer's or a supplier's invoice shows of
// itself: the tooltips of the partner, the amount and the buttons, and the
// refusals of no invoice and no partner chosen.
struct LaterClosingTexts
{
    const char *partnerTip;
    const char *amountTip;
    const char *acceptTip;
    const char *cancelTip;
    QString noInvoice;
    QString noPartner;
};

// A dialog closing an invoice of the chosen partner later by a part of one
// of the partner's earlier payments: the partner (DBCombo1), the partner's
// payments (DBGrid1) with what each closed, the invoices (DBGrid2) with
// what each still owes, the amount (Text2), "Prihvati" and "Odustani". The
// current rows of both lists are closed by the amount typed; each closing
// reads both again and leaves the dialog ready for the next.
class LaterClosingWindow : public QDialog
{
    Q_OBJECT
public:
    ~LaterClosingWindow() override;

    kit::BoundCombo *const partnerCombo; // DBCombo1
    kit::BoundGrid *const paymentGrid; // DBGrid1
    kit::BoundGrid *const invoiceGrid; // DBGrid2
    QLineEdit *const amountEdit; // Text2
    QPushButton *const acceptButton; // Command1
    QPushButton *const cancelButton; // Command2

protected:
    LaterClosingWindow(QWidget *parent, const LaterClosingTexts &texts);

    struct Lists
    {
        QSqlQuery payments;
        QSqlQuery invoices;
    };
    // The partner's payments and invoices as the window chose them; none
    // while its choice is not complete.
    virtual std::optional<Lists> readLists(int partner) = 0;
    // Closes the current invoice by the amount from the payment; refused
    // (RefusedPayment) or failing (velto::Error) with nothing written.
    virtual void zatvori(qint64 sifraUplate, double iznos) = 0;

    // Lays the dialog out: the choices above the two lists (each list as
    // placed, bare or framed), the amount and the buttons below; the tab
    // order runs from the choices down, Enter in a choice goes to the
    // amount and in the amount to "Prihvati". A refusal of the invoice
    // leads the focus to invoiceField.
    void arrange(
        const QList<kit::BoundCombo *> &choices, QWidget *paymentList, QWidget *invoiceList, QWidget *invoiceField);

    // Reads the lists again, their first rows standing chosen until the
    // user picks others.
    void showLists();
    QVariant invoiceValue(const QString &column) const;
    db::Database &db() const { return *m_db; }

private:
    void prihvati();
    void refuse(const QString &message, QWidget *focus);
    void clearAmount();

    std::unique_ptr<db::Database> m_db;
    const QString m_noInvoice;
    const QString m_noPartner;
    QWidget *m_invoiceField = nullptr;
    QSqlQueryModel *const m_partners;
    QSqlQueryModel *const m_payments;
    QSqlQueryModel *const m_invoices;
};

} // namespace velto::ledgers
