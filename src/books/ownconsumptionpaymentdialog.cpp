/*
 * Specialises the incoming invoice payment dialog for own consumption: save books the payment,
 * prints its order if ticked and closes the dialog.
 */
#include "books/ownconsumptionpaymentdialog.h"

#include "books/ownconsumptionpayments.h"
#include "kit/busycursor.h"
#include "reports/paymentorderprint.h"

#include <QCheckBox>

namespace velto::books {

OwnConsumptionPaymentDialog::OwnConsumptionPaymentDialog(
    db::Database &db, int redniBroj, double iznos, const QString &broj, QWidget *parent)
    : IncomingInvoicePaymentDialog(db, "Form82", "Upis plaćanja ulaznog računa za vlastitu potrošnju", 0, 0,
        redniBroj, iznos, broj, parent)
{
}

void OwnConsumptionPaymentDialog::save(const PlacanjeUlaznogRacuna &p)
{
    int sifra = 0;
    {
        // The inner block ends the busy cursor before printing starts. An exception from the
        // booking skips both the printing and accept.
        kit::BusyCursor busy;
        sifra = UpisiPlacanjeZaVlastituPotrosnju(m_db, p);
    }
    if (orderCheck->isChecked())
        reports::IspisVirmanaZaVlastituPotrosnju(sifra);
    accept();
}

} // namespace velto::books
