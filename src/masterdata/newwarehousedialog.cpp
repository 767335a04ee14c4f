/*
 * Builds the entry form for a warehouse, inserts the accepted entry and has the main window refill
 * its warehouse list. The captions and tips of the four boxes come from the shared table kvacice,
 * entries 0 to 3. store() gathers the controls into one NovoSkladiste, and the same value is first
 * checked and then written.
 */
#include "masterdata/newwarehousedialog.h"

#include "db/database.h"
#include "kit/controls.h"
#include "kit/proportions.h"
#include "masterdata/warehouseflags.h"
#include "masterdata/warehouses.h"
#include "state/mainwindowhooks.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

NewWarehouseDialog::NewWarehouseDialog(QWidget *parent)
    : EntryDialog("Form51", "Upis novog skladišta", " Upis novog skladišta", parent)
    , nameEdit(field("Text2", "Upišite naziv novog skladišta"))
    , addressEdit(field("Text3", "Upišite adresu novog skladišta"))
    , phoneEdit(field("Text4", "Upišite telefon novog skladišta"))
    , retailCheck(check("Check1", kvacice[0].caption, kvacice[0].tip))
    , allInvoicesCheck(check("Check2", kvacice[1].caption, kvacice[1].tip))
    , consignmentCheck(check("Check3", kvacice[2].caption, kvacice[2].tip))
    , pricesFromArticlesCheck(check("Check4", kvacice[3].caption, kvacice[3].tip))
{
    cancelButton->setToolTip(QStringLiteral("Ovdje kliknite za odustajanje od upisa novog skladišta"));
    // Without prices in currency the warehouse cannot take its prices from
    // the articles: the box stays hidden and unticked.
    if (!state().PrikazCijenaUValuti)
        pricesFromArticlesCheck->hide();

    proportions()
        .place(label("Label2", "Naziv :"), 0.05, 0.10, 0.90)
        .place(nameEdit, 0.05, 0.15, 0.90)
        .place(label("Label3", "Adresa :"), 0.05, 0.25, 0.90)
        .place(addressEdit, 0.05, 0.30, 0.90)
        .place(label("Label4", "Telefon :"), 0.05, 0.40, 0.90)
        .place(phoneEdit, 0.05, 0.45, 0.90)
        .place(retailCheck, 0.05, 0.55, 0.90)
        .place(allInvoicesCheck, 0.05, 0.62, 0.90)
        .place(consignmentCheck, 0.05, 0.69, 0.90)
        .place(pricesFromArticlesCheck, 0.05, 0.76, 0.90)
        .place(acceptButton, 0.80, 0.82, 0.15)
        .place(cancelButton, 0.60, 0.82, 0.15);
    // Enter goes from field to field, the boxes too, and on to "Prihvati".
    kit::setTabOrder({ nameEdit, addressEdit, phoneEdit, retailCheck, allInvoicesCheck, consignmentCheck,
        pricesFromArticlesCheck, acceptButton, cancelButton });
}

bool NewWarehouseDialog::store()
{
    // The values are matched to the members by position. Three texts and four flags follow each
    // other, so two swapped neighbours of the same type would still compile and land in the wrong
    // member. A hidden price box still takes part and gives false while unticked.
    const NovoSkladiste novo { nameEdit->text(), addressEdit->text(), phoneEdit->text(), retailCheck->isChecked(),
        allInvoicesCheck->isChecked(), consignmentCheck->isChecked(), pricesFromArticlesCheck->isChecked() };
    if (const auto refused = provjeriNovoSkladiste(novo)) {
        // The refusal names its field by number, which is the index here: 0 is the name, 1 the
        // address, 2 the phone. The order of the array must follow that numbering.
        QLineEdit *const fields[] = {nameEdit, addressEdit, phoneEdit};
        return refuse(fields[refused->field], refused->message);
    }
    db::Database db(state().PutanjaBaze);
    added(upisiSkladiste(db, novo));
    // Comes after the insert, so that the refill can find the new row.
    callHook(mainWindowHooks().refillWarehouses);
    return true;
}

} // namespace velto::masterdata
