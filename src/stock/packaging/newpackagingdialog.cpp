/*
 * Shows a form for a name, a unit and a price and stores them as a new packaging kind. The checks
 * are left to upisiNovuAmbalazu; prihvati turns its exceptions into messages and keeps the dialog
 * open, or closes it as accepted once the insert went through.
 */
#include "stock/packaging/newpackagingdialog.h"

#include "db/database.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"
#include "state/programstate.h"
#include "stock/packaging/packagingkinds.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::stock {

NewPackagingDialog::NewPackagingDialog(QWidget *parent)
    : QDialog(parent)
    , nameEdit(kit::lineEdit(this, "Text2", "Upišite naziv nove ambalaže"))
    , unitEdit(kit::lineEdit(this, "Text3", "Upišite jedinicu mjere nove ambalaže"))
    , priceEdit(kit::numberEdit(this, "Text4"))
    , acceptButton(kit::button(this, "Command1", "Prihvati"))
    , cancelButton(kit::button(this, "Command2", "Odustani"))
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("Upis nove ambalaže"));
    kit::setStatusText(QStringLiteral(" Upis nove ambalaže"));
    // Push buttons in a QDialog are auto-default, so without this Enter in a field could press one
    // instead of moving on.
    acceptButton->setAutoDefault(false);
    cancelButton->setAutoDefault(false);
    kit::placeOnScreen(this, 0.1, 0.1, 0.8, 0.8);
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label2", "Naziv :"), 0.05, 0.2, 0.9)
        .place(nameEdit, 0.05, 0.25, 0.9)
        .place(kit::label(this, "Label3", "Jedinica mjere :"), 0.05, 0.35, 0.9)
        .place(unitEdit, 0.05, 0.4, 0.9)
        .place(kit::label(this, "Label4", "Cijena :"), 0.05, 0.5, 0.9)
        .place(priceEdit, 0.05, 0.55, 0.9)
        .place(cancelButton, 0.6, 0.82, 0.15)
        .place(acceptButton, 0.8, 0.82, 0.15);
    kit::setTabOrder({ nameEdit, unitEdit, priceEdit, acceptButton, cancelButton });
    kit::enterMovesFocus(this);
    kit::enterMovesTo(priceEdit, { acceptButton }, kit::EnterKey::Dropped);
    connect(acceptButton, &QPushButton::clicked, this, &NewPackagingDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    nameEdit->setFocus();
}

void NewPackagingDialog::prihvati()
{
    try {
        // The connection lives for one press of the button, so after a failed opening the user can
        // try again with the typed text still there.
        db::Database db(state().PutanjaBaze);
        upisiNovuAmbalazu(db, nameEdit->text(), unitEdit->text(), priceEdit->text());
    } catch (const NeispravnaAmbalaza &refused) {
        kit::inform(this, refused.message());
        // In the order of PodatakAmbalaze, whose value is the index: a refused JedinicaMjere is 1
        // and puts the focus in unitEdit. NeispravnaAmbalaza is itself an Error, so its handler
        // has to stand before the general one.
        QLineEdit *const fields[] = { nameEdit, unitEdit, priceEdit };
        fields[int(refused.podatak())]->setFocus();
        return;
    } catch (const Error &error) {
        kit::showError(this, error);
        return;
    }
    accept();
}

} // namespace velto::stock
