/*
 * Fits the incoming invoice payment dialog to invoices for own consumption. The base gets the debt
 * that dugZaVlastituPotrosnju works out, and the overrides put in this kind's own writing and
 * printing.
 */
#include "ledgers/ownconsumptionpaymentdialog.h"

#include "ledgers/ownconsumptionpayments.h"
#include "reports/prints/paymentorderprint.h"

namespace velto::ledgers {

// The debt is read once, as the dialog is built; the write reads it anew.
OwnConsumptionPaymentDialog::OwnConsumptionPaymentDialog(
    db::Database &db, int redniBroj, const QString &broj, QWidget *parent)
    : IncomingInvoicePaymentDialog(db, "Form82", "Upis plaćanja ulaznog računa za vlastitu potrošnju", 0, 0,
        redniBroj, dugZaVlastituPotrosnju(db, redniBroj), broj, parent)
{
}

int OwnConsumptionPaymentDialog::write(const PlacanjeUlaznogRacuna &p)
{
    return UpisiPlacanjeZaVlastituPotrosnju(m_db, p);
}

void OwnConsumptionPaymentDialog::printOrder(int sifra)
{
    reports::IspisVirmanaZaVlastituPotrosnju(sifra);
}

void OwnConsumptionPaymentDialog::afterSave(const PlacanjeUlaznogRacuna &) { }

} // namespace velto::ledgers
