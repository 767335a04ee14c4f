/*
 * Takes a description, a quantity and a price for one cost line and writes it to the window's
 * rework order. The constructor sets up the fields and the path of the Enter key; prihvati reads
 * and checks the numbers, passes the line to UpisiTrosak, then refreshes the window and closes.
 */
#include "production/reworkcostdialog.h"

#include "core/money.h"
#include "core/numberformat.h"
#include "db/error.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/messages.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "production/reworkorders.h"
#include "production/reworkorderwindow.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::production {

// The window is both the Qt parent, which deletes the dialog with itself, and the reference
// through which prihvati reaches the order.
ReworkCostDialog::ReworkCostDialog(ReworkOrderWindow &window)
    : QDialog(&window)
    , descriptionEdit(kit::lineEdit(this, "Text1", "Upišite opis troška"))
    , quantityEdit(kit::numberEdit(this, "Text2", "Upišite količinu"))
    , priceEdit(kit::numberEdit(this, "Text3", "Upišite cijenu"))
    , acceptButton(kit::button(this, "Command1", "Prihvati", "Kliknite ovdje za upis troška"))
    , cancelButton(kit::button(this, "Command2", "Odustani", "Kliknite ovdje za odustajanje od upisa troška"))
    , m_window(window)
{
    setObjectName(QStringLiteral("Form170"));
    setWindowTitle(QStringLiteral("Upis"));
    (new kit::Proportions(this))
        ->place(kit::label(this, "Label1", "Opis troška :"), 0.05, 0.1, 0.2)
        .place(descriptionEdit, 0.25, 0.1, 0.7)
        .place(kit::label(this, "Label2", "Količina :"), 0.05, 0.25, 0.2)
        .place(quantityEdit, 0.25, 0.25, 0.3)
        .place(kit::label(this, "Label3", "Cijena :"), 0.05, 0.4, 0.2)
        .place(priceEdit, 0.25, 0.4, 0.3)
        .place(cancelButton, 0.6, 0.75, 0.15)
        .place(acceptButton, 0.8, 0.75, 0.15);
    // One formatted zero serves as the starting text and as the value given to checkNumberEntry. A
    // field left untouched is therefore a zero, which prihvati refuses.
    const QString zero = core::formatNumber(0, state().FormatBrojeva);
    for (QLineEdit *field : { quantityEdit, priceEdit }) {
        field->setText(zero);
        kit::checkNumberEntry(field, zero);
    }
    for (QLineEdit *field : { descriptionEdit, quantityEdit, priceEdit })
        kit::selectAllOnFocus(field);
    kit::setTabOrder({ descriptionEdit, quantityEdit, priceEdit, acceptButton, cancelButton });
    // Enter leads from description to quantity to price and ends on the accept button.
    kit::enterMovesTo(descriptionEdit, { quantityEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(quantityEdit, { priceEdit }, kit::EnterKey::Dropped);
    kit::enterMovesTo(priceEdit, { acceptButton }, kit::EnterKey::Dropped);
    connect(acceptButton, &QPushButton::clicked, this, &ReworkCostDialog::prihvati);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    descriptionEdit->setFocus();
}

void ReworkCostDialog::prihvati()
{
    const std::optional<double> kolicina = core::readNumber(quantityEdit->text());
    const std::optional<double> cijena = core::readNumber(priceEdit->text());
    // When neither number can be read the focus goes to the quantity, the first of the two; the
    // price gets it only if the quantity is readable.
    if (!kolicina || !cijena) {
        kit::inform(this, QStringLiteral("Nije ispravno upisan broj !"));
        (kolicina ? priceEdit : quantityEdit)->setFocus();
        return;
    }
    // Rounded first, so a tiny remainder counts as zero as well. A negative number is not stopped
    // here.
    if (core::round10(*kolicina) == 0) {
        kit::inform(this, QStringLiteral("Količina nesmije biti nula !"));
        quantityEdit->setFocus();
        return;
    }
    if (core::round10(*cijena) == 0) {
        kit::inform(this, QStringLiteral("Cijena nesmije biti nula !"));
        priceEdit->setFocus();
        return;
    }
    // A refusal is shown and the dialog still refreshes the window and closes, so its accepted
    // result does not prove that the line was written.
    try {
        UpisiTrosak(m_window.database(), m_window.reworkOrder(), { descriptionEdit->text(), *kolicina, *cijena });
    } catch (const Error &error) {
        kit::inform(this, error.message());
    }
    m_window.refresh();
    accept();
}

} // namespace velto::production
