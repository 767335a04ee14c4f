/*
 * Sets up the shared partner payment dialog for suppliers with two callbacks, one building the
 * payment fields and one storing what was typed. The second must run only once the base dialog is
 * complete, since it uses fields() and db().
 */
#include "ledgers/supplierpaymentdialog.h"

#include "kit/modaldialog.h"
#include "ledgers/paymentfields.h"
#include "ledgers/supplierpayments.h"
#include "state/programstate.h"

namespace velto::ledgers {

SupplierPaymentDialog::SupplierPaymentDialog(QWidget *parent)
    : PartnerPaymentDialog(
        parent, { "Form122", "Upis uplate dobavljaču", "dbcombo1", "Izaberite kupca" },
        [](QDialog *window, db::Database &) {
            return new PaymentFields(window,
                { "Text1", "Upišite datum uplate", "Text3", "Upišite dokument", "Text2", "Upišite uplaćeni iznos" },
                tipoviPlacanja);
        },
        [this](Entry entry, int partner) -> std::optional<books::StavkaKpi> {
            const ProgramState &s = state();
            const UpisanaUplata uplata = fields().typed();
            // Only a real payment can return an entry for the book; an opening balance goes to its
            // own table and returns none.
            if (entry == Entry::Payment)
                return UpisiUplatuDobavljacu(db(), s.GodinaKnjizenja, partner, uplata, s.FormatBrojeva);
            UpisiPocetnoStanjeDobavljaca(
                db(), s.GodinaKnjizenja, partner, uplata.datum, uplata.dokument, uplata.iznos, entry == Entry::Owed);
            return std::nullopt;
        })
{ }

void upisiUplatuDobavljacu(QWidget *parent)
{
    kit::showModal<SupplierPaymentDialog>(parent);
}

} // namespace velto::ledgers
