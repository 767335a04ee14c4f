#include "masterdata/cardtypelistwindow.h"

#include "app/state/childwindows.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/newcardtypedialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

namespace {

const CodeListWindow::Member tipoviKartica {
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
};

} // namespace

CardTypeListWindow::CardTypeListWindow(QWidget *parent)
    : CodeListWindow(tipoviKartica, parent)
    , nameEdit(boundField("Text1", "NAZIV", "Naziv tipa kreditne kartice", Save::WithRow))
{
    proportions()
        .place(nameList, 0.05, 0.05, 0.45, 0.85)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(nameEdit, 0.55, 0.10, 0.40)
        .place(addButton, 0.85, 0.85, 0.10)
        .place(deleteButton, 0.70, 0.85, 0.10);
    load();
}

void CardTypeListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Podaci o tipovima kreditnih kartica"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form163"), [] { return new CardTypeListWindow; });
}

QVariant CardTypeListWindow::showEntryDialog()
{
    return NewCardTypeDialog(this).addRow();
}

} // namespace velto::masterdata
