#pragma once

#include "ledgers/incominginvoicepaymentdialog.h"

namespace velto::ledgers {

// "Upis plaćanja ulaznog računa za vlastitu potrošnju": one payment of an
// invoice for own consumption, proposed and checked as the payment of a
// book entry is; "Prihvati" writes it into PLACANJA_VP alone (no supplier
// payment, nothing in the book of receipts and expenditures) and prints
// its payment order when "Virman" is ticked.
class OwnConsumptionPaymentDialog : public IncomingInvoicePaymentDialog
{
    Q_OBJECT
public:
    OwnConsumptionPaymentDialog(db::Database &db, int redniBroj, const QString &broj, QWidget *parent = nullptr);

protected:
    int write(const PlacanjeUlaznogRacuna &placanje) override;
    void printOrder(int sifra) override;
    // Nothing follows: the book of receipts and expenditures takes no
    // payment for own consumption.
    void afterSave(const PlacanjeUlaznogRacuna &placanje) override;
};

} // namespace velto::ledgers
