/*
 * Builds the entry form for a tax group, a name and a rate, and inserts the group once both are
 * accepted. store() checks the name before the rate, so with both wrong the name is reported
 * first. Each refusal returns before the database is opened.
 */
#include "masterdata/newtaxgroupdialog.h"

#include "db/database.h"
#include "kit/controls.h"
#include "kit/proportions.h"
#include "masterdata/namecheck.h"
#include "masterdata/taxgroups.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

NewTaxGroupDialog::NewTaxGroupDialog(QWidget *parent)
    : EntryDialog("Form28", "Upis nove grupe poreza", " Upis nove grupe poreza", parent)
    , nameEdit(field("Text1", "Upišite naziv nove grupe poreza"))
    , rateEdit(numberField("Text2", "Upišite stopu nove grupe poreza"))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za prihvat upisa nove grupe poreza"));
    cancelButton->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa nove grupe poreza"));
    proportions()
        .place(label("Label1", "Naziv :"), 0.05, 0.20, 0.90)
        .place(nameEdit, 0.05, 0.25, 0.90)
        .place(label("Label2", "Stopa :"), 0.05, 0.35, 0.90)
        .place(rateEdit, 0.05, 0.40, 0.90)
        .place(cancelButton, 0.60, 0.82, 0.15)
        .place(acceptButton, 0.80, 0.82, 0.15);
    // Enter goes from the name to the rate and on to "Prihvati".
    kit::setTabOrder({ nameEdit, rateEdit, acceptButton, cancelButton });
}

bool NewTaxGroupDialog::store()
{
    if (const auto refused = provjeriNaziv(nameEdit->text(), "GRUPE_POREZA"))
        return refuse(nameEdit, *refused);
    // The test below asks whether there is a value, not whether it is different from zero: a rate
    // returned as 0 goes on to the insert, and an empty optional puts the refusal on the rate
    // field.
    const std::optional<double> stopa = stopaIzTeksta(rateEdit->text());
    if (!stopa)
        return refuse(rateEdit, stopaNijeIspravna());
    db::Database db(state().PutanjaBaze);
    added(upisiGrupuPoreza(db, nameEdit->text(), *stopa));
    return true;
}

} // namespace velto::masterdata
