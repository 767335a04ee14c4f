/*
 * Asks for the name of a new currency and adds it through upisiValutu. The constructor builds and
 * places the controls, and store() checks the name, writes it and reports the result through
 * added().
 */
#include "masterdata/newcurrencydialog.h"

#include "db/database.h"
#include "kit/controls.h"
#include "kit/proportions.h"
#include "masterdata/currencies.h"
#include "masterdata/namecheck.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

NewCurrencyDialog::NewCurrencyDialog(QWidget *parent)
    : EntryDialog("Form133", "Upis nove valute", " Upis nove valute", parent)
    , nameEdit(field("Text1", "Upišite naziv nove valute"))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za prihvat upisa nove valute"));
    cancelButton->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa nove valute"));
    proportions()
        .place(label("Label1", "Naziv :"), 0.05, 0.20, 0.90)
        .place(nameEdit, 0.05, 0.25, 0.90)
        .place(acceptButton, 0.80, 0.82, 0.15)
        .place(cancelButton, 0.60, 0.82, 0.15);
    kit::setTabOrder({ nameEdit, acceptButton, cancelButton });
    nameEdit->setFocus();
}

bool NewCurrencyDialog::store()
{
    // The table name selects the length limit: the name may be as long as NAZIV of VALUTE allows.
    // A refusal returns before the database is opened.
    if (const auto refused = provjeriNaziv(nameEdit->text(), "VALUTE"))
        return refuse(nameEdit, *refused);
    db::Database db(state().PutanjaBaze);
    // No handler stands here, so an error from the database leaves store() before true is
    // returned, and added() is not reached.
    added(upisiValutu(db, nameEdit->text()));
    return true;
}

} // namespace velto::masterdata
