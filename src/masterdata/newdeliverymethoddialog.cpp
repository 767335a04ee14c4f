/*
 * Supplies the table and texts of the delivery methods, and ties the general name dialog and
 * insert routine to them.
 */
#include "masterdata/newdeliverymethoddialog.h"

namespace velto::masterdata {

const NameList &naciniIsporuke()
{
    // Built on the first call and kept until the program ends, because the dialog holds a
    // reference to it, not a copy. The strings fill NameList by position, so a text added or
    // dropped in the middle shifts those after it.
    static const NameList list {
    {
        "Form157",
        "Načini isporuke",
        "NACINI_ISPORUKE",
        "SELECT * FROM NACINI_ISPORUKE ORDER BY CROATIAN_KEY(NAZIV), NAZIV",
        "Izaberite način isporuke",
        "Kliknite ovdje za dodavanje novog načina isporuke",
        "Kliknite ovdje za brisanje izabranog načina isporuke",
        "Sigurno želite izbrisati način isporuke ",
        " Dodavanje novog načina isporuke",
        " Brisanje načina isporuke",
    },
    "Naziv načina isporuke",
    "Form158",
    "Upis novog načina isporuke",
    " Upis novog načina isporuke",
    };
    return list;
}

int upisiNacinIsporuke(db::Database &db, const QString &naziv)
{
    return upisiNaziv(db, naciniIsporuke(), naziv);
}

NewDeliveryMethodDialog::NewDeliveryMethodDialog(QWidget *parent)
    : NewNameDialog(naciniIsporuke(), parent)
{
}

} // namespace velto::masterdata
