#pragma once

#include "ledgers/incominginvoicepaymentsbase.h"

class QSqlQueryModel;

namespace velto::ledgers {

// "Plaćanja ulaznih računa za vlastitu potrošnju": the invoices for own
// consumption and the payments of the current one. "Upis" pays it in
// "Upis plaćanja ulaznog računa za vlastitu potrošnju"; "Brisanje" and the
// Delete key (after its question) delete a payment.
class OwnConsumptionPaymentsWindow : public IncomingInvoicePaymentsBase
{
    Q_OBJECT
public:
    explicit OwnConsumptionPaymentsWindow(QWidget *parent = nullptr);
    ~OwnConsumptionPaymentsWindow() override;

    // Its menu item beside "Upis plaćanja ulaznih računa": the one window,
    // its invoices read again.
    static void open();

    void readInvoices();

protected:
    Payments paymentsOfInvoice() const override;
    void enterPayment() override;
    void deletePayment(int sifra, bool asked) override;

private:
    QSqlQueryModel *const m_invoices;
};

} // namespace velto::ledgers
