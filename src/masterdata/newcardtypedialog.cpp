/*
 * Supplies the table and texts of the credit card types, and ties the general name dialog and
 * insert routine to them.
 */
#include "masterdata/newcardtypedialog.h"

namespace velto::masterdata {

const NameList &tipoviKartica()
{
    // Built on the first call and kept until the program ends, so the reference that NewNameDialog
    // holds stays valid. The texts fill NameList by position. The label and the upisi routine are
    // left at their defaults, so a new card type goes through provjeriNaziv and upisiNaziv.
    static const NameList list {
    {
        "Form163",
        "Tipovi kreditnih kartica",
        "TIPOVI_KARTICA",
        "SELECT * FROM TIPOVI_KARTICA ORDER BY CROATIAN_KEY(NAZIV), NAZIV",
        "Izaberite tip kreditne kartice",
        "Kliknite ovdje za dodavanje novog tipa kreditne kartice",
        "Kliknite ovdje za brisanje izabranog tipa kreditne kartice",
        "Sigurno želite izbrisati tip kreditne kartice ",
        " Dodavanje novog tipa kartice",
        " Brisanje tipa kreditne kartice",
    },
    "Naziv tipa kreditne kartice",
    "Form164",
    "Upis novog tipa kreditne kartice",
    " Upis novog tipa kreditne kartice",
    };
    return list;
}

int upisiTipKartice(db::Database &db, const QString &naziv)
{
    return upisiNaziv(db, tipoviKartica(), naziv);
}

NewCardTypeDialog::NewCardTypeDialog(QWidget *parent)
    : NewNameDialog(tipoviKartica(), parent)
{
}

} // namespace velto::masterdata
