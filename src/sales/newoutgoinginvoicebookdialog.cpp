#include "sales/newoutgoinginvoicebookdialog.h"

#include "db/database.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/proportions.h"
#include "sales/outgoinginvoicebooks.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::sales {

NewOutgoingInvoiceBookDialog::NewOutgoingInvoiceBookDialog(QWidget *parent)
    : EntryDialog("Form148", "Upis nove knjige IRA", " Upis nove knjige IRA", parent)
    , nameEdit(field("Text1", ""))
    , printTextEdit(field("Text2", ""))
    , takesStockCheck(check("Check1", "Računi skidaju artikle sa skladišta", ""))
{
    proportions()
        .place(label("Label1", "Naziv :"), 0.05, 0.20, 0.90)
        .place(nameEdit, 0.05, 0.25, 0.90)
        .place(label("Label2", "Tekst na ispisu računa :"), 0.05, 0.35, 0.90)
        .place(printTextEdit, 0.05, 0.40, 0.90)
        .place(takesStockCheck, 0.05, 0.50, 0.90)
        .place(cancelButton, 0.60, 0.82, 0.15)
        .place(acceptButton, 0.80, 0.82, 0.15);
    kit::setTabOrder({ nameEdit, printTextEdit, takesStockCheck, acceptButton, cancelButton });
    // Enter goes from the print text straight to "Prihvati".
    kit::enterMovesTo(printTextEdit, { acceptButton }, kit::EnterKey::Dropped);
}

bool NewOutgoingInvoiceBookDialog::store()
{
    try {
        db::Database db(state().PutanjaBaze);
        added(upisiKnjiguIra(db, nameEdit->text(), printTextEdit->text(), takesStockCheck->isChecked()));
        return true;
    } catch (const OdbijenaKnjiga &refused) {
        return refuse(refused.polje() == PoljeKnjige::Naziv ? nameEdit : printTextEdit, refused.message());
    }
}

} // namespace velto::sales
