/*
 * Edits the tax groups: a list of names with the name and rate of the chosen group beside it, on
 * top of the shared code-list window. Both fields are bound to their columns in the constructor,
 * which then loads the rows. rowChanged() decides through stopaZakljucana() whether the rate of
 * the chosen group can still be edited.
 */
#include "masterdata/taxgrouplistwindow.h"

#include "db/error.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/newtaxgroupdialog.h"
#include "masterdata/taxgroups.h"
#include "state/childwindows.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

namespace {

const CodeListWindow::Member grupe {
    "Form12",
    "Grupe poreza",
    "GRUPE_POREZA",
    "SELECT * FROM GRUPE_POREZA ORDER BY CROATIAN_KEY(NAZIV), NAZIV",
    "Kliknite na naziv grupe poreza",
    "Kliknite ovdje za upis nove grupe poreza",
    "Za brisanje grupe poreza najprije kliknite na njen naziv sa liste a zatim kliknite ovdje",
    "Sigurno želite izbrisati grupu poreza ",
    " Dodavanje nove grupe poreza",
    " Brisanje grupe poreza",
};

} // namespace

// The name is saved on key release but the rate when its field is left, so that on the way to 25
// the half-typed 2 is not stored as a rate.
TaxGroupListWindow::TaxGroupListWindow(QWidget *parent)
    : CodeListWindow(grupe, parent)
    , nameEdit(boundField("Text1", "NAZIV", "Naziv grupe poreza možete izmijeniti", Save::OnKeyRelease))
    , rateEdit(boundField("Text2", "STOPA", "Stopu grupe poreza možete izmijeniti", Save::OnLeave, Kind::Number))
{
    proportions()
        .place(nameList, 0.05, 0.05, 0.45, 0.75)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(nameEdit, 0.55, 0.08, 0.40)
        .place(label("Label2", "Stopa :"), 0.55, 0.15, 0.40)
        .place(rateEdit, 0.55, 0.18, 0.40)
        .place(deleteButton, 0.70, 0.85, 0.10)
        .place(addButton, 0.85, 0.85, 0.10);
    // A locked rate cannot take the focus: Enter then goes on to "Dodaj".
    kit::enterMovesTo(nameEdit, { rateEdit, addButton }, kit::EnterKey::Dropped);
    kit::enterMovesTo(rateEdit, { addButton }, kit::EnterKey::GoesOn);
    // Loading comes last because rowChanged() works on rateEdit, which has to exist by then.
    load();
}

void TaxGroupListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Podaci o grupama poreza"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form12"), [] { return new TaxGroupListWindow; });
}

QVariant TaxGroupListWindow::showEntryDialog()
{
    return NewTaxGroupDialog(this).addRow();
}

void TaxGroupListWindow::rowChanged()
{
    // Without a row the lock is not looked at; the field keeps its state.
    if (currentRow() < 0)
        return;
    try {
        // The database is asked again on each call that has a row, so the answer reflects the
        // movements of that moment. When the query throws, setEnabled() is not reached and the
        // field keeps its former state.
        rateEdit->setEnabled(!stopaZakljucana(database(), current(QStringLiteral("SIFRA")).toInt()));
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

} // namespace velto::masterdata
