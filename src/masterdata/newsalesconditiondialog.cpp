/*
 * Builds the entry form for one sales condition and writes the accepted entry to the database. The
 * constructor creates the controls, sets their starting values, places them by fractions of the
 * window and chains the focus order. store() checks the name first, so a refused name returns
 * before a database is opened. Otherwise it inserts the condition and hands the result to added().
 */
#include "masterdata/newsalesconditiondialog.h"

#include "db/database.h"
#include "kit/enternavigation.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "masterdata/namecheck.h"
#include "masterdata/salesconditions.h"
#include "masterdata/taxtreatmentframe.h"
#include "state/programstate.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velto::masterdata {

NewSalesConditionDialog::NewSalesConditionDialog(QWidget *parent)
    : EntryDialog("Form15", "Upis novog uvjeta prodaje", " Upis novog uvjeta prodaje", parent)
    , nameEdit(field("Text1", "Upišite naziv novog uvjeta prodaje"))
    , taxationFrame(new TipOporezivanjaOkvir(TipOporezivanjaOkvir::Tuzemstvo::Izostavljeno,
          "Izaberite tip oporezivanja za novi uvjet prodaje", 0.90, this))
    , firstInvoiceNumberEdit(numberField("Text2", ""))
    , ownNumberingCheck(check("Check1", "Samostalna numeracija", ""))
{
    acceptButton->setToolTip(QStringLiteral("Kliknite ovdje za potvrdu upisa novog uvjeta prodaje"));
    cancelButton->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa novog uvjeta prodaje"));
    taxationFrame->setTip(OporezivoPorezniObveznici);
    firstInvoiceNumberEdit->setText(QStringLiteral("1"));
    proportions()
        .place(label("Label1", "Naziv :"), 0.05, 0.05, 0.90)
        .place(nameEdit, 0.05, 0.10, 0.90)
        .place(taxationFrame, 0.05, 0.20, 0.90, 0.45)
        .place(label("Label2", "Početni broj računa :"), 0.05, 0.70, 0.45)
        .place(firstInvoiceNumberEdit, 0.05, 0.75, 0.45)
        .place(ownNumberingCheck, 0.05, 0.82, 0.45)
        .place(cancelButton, 0.60, 0.82, 0.15)
        .place(acceptButton, 0.80, 0.82, 0.15);
    QWidget *previous = nameEdit;
    // The radio buttons belong to the frame, so they are looked up there as its children. Each
    // call links one pair, and previous carries the end of the chain: name, every button in turn,
    // then the invoice number. The calls must run in this order for the chain to hold.
    for (QWidget *gumb : taxationFrame->findChildren<QRadioButton *>()) {
        setTabOrder(previous, gumb);
        previous = gumb;
    }
    setTabOrder(previous, firstInvoiceNumberEdit);
    setTabOrder(firstInvoiceNumberEdit, ownNumberingCheck);
    setTabOrder(ownNumberingCheck, acceptButton);
    setTabOrder(acceptButton, cancelButton);
    // Enter walks on to the numbering box before "Prihvati".
    kit::enterMovesTo(firstInvoiceNumberEdit, { ownNumberingCheck, acceptButton }, kit::EnterKey::Dropped);
    kit::checkNumberEntry(firstInvoiceNumberEdit, QStringLiteral("0"));
}

bool NewSalesConditionDialog::store()
{
    if (const auto refused = provjeriNaziv(nameEdit->text(), "UVJETI_PRODAJE"))
        return refuse(nameEdit, *refused);
    const qint64 pocetniBroj = pocetniBrojRacuna(firstInvoiceNumberEdit->text());
    // The path is read from the program state at each save, and the database object lives until
    // store() returns.
    db::Database db(state().PutanjaBaze);
    added(upisiUvjetProdaje(db, nameEdit->text(), taxationFrame->tip(), pocetniBroj, ownNumberingCheck->isChecked()));
    return true;
}

} // namespace velto::masterdata
