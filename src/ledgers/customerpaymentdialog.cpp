/*
 * Supplies the shared partner dialog with two callbacks, one that builds the customer's fields and
 * one that writes what was typed. The write callback gets the chosen entry and the customer; only
 * a payment can hand back an entry for the book, an opening balance hands back none.
 */
#include "ledgers/customerpaymentdialog.h"

#include "kit/modaldialog.h"
#include "ledgers/customerpaymentfields.h"
#include "state/programstate.h"

namespace velto::ledgers {

CustomerPaymentDialog::CustomerPaymentDialog(QWidget *parent)
    : PartnerPaymentDialog(
        parent, { "Form104", "Upis uplate kupca", "DBCombo1", "Izaberite kupca" },
        [](QDialog *window, db::Database &db) {
            return new CustomerPaymentFields(window, db,
                { { "Text1", "Upišite datum uplate", "Text3", "Upišite dokument", "Text2", "Upišite uplaćeni iznos" },
                    "DBCombo2" });
        },
        [this](Entry entry, int partner) -> std::optional<books::StavkaKpi> {
            const ProgramState &s = state();
            const UplataKupca uplata = fields().typed();
            if (entry == Entry::Payment)
                return UpisiUplatuKupca(db(), s.SifraSkladista, s.GodinaKnjizenja, partner, uplata, s.FormatBrojeva);
            // Of the typed fields only date, document and amount count here; kind and card type
            // are ignored.
            UpisiPocetnoStanjeKupca(db(), s.SifraSkladista, s.GodinaKnjizenja, partner, uplata.datum, uplata.dokument,
                uplata.iznos, entry == Entry::Owed);
            return std::nullopt;
        })
    , customerCombo(partnerCombo)
{ }

CustomerPaymentFields &CustomerPaymentDialog::fields() const
{
    // Relies on the factory in the constructor, which builds a CustomerPaymentFields; another type
    // there would make this cast undefined.
    return static_cast<CustomerPaymentFields &>(PartnerPaymentDialog::fields());
}

void upisiUplatuKupca(QWidget *parent)
{
    kit::showModal<CustomerPaymentDialog>(parent);
}

} // namespace velto::ledgers
