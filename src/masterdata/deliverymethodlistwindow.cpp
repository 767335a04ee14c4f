#include "masterdata/deliverymethodlistwindow.h"

#include "app/state/childwindows.h"
#include "kit/boundcombo.h"
#include "kit/busycursor.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "masterdata/newdeliverymethoddialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

namespace {

const CodeListWindow::Member nacini {
    "Form157",
    "Načini isporuke",
    "NACINI_ISPORUKE",
    "SELECT * FROM NACINI_ISPORUKE ORDER BY CROATIAN_KEY(NAZIV), NAZIV",
    "Izaberite način isporuke",
    "Kliknite ovdje za dodavanje novog načina isporuke",
    "Kliknite ovdje za brisanje izabranog načina isporuke",
    "Sigurno želite izbrisati način isporuke ",
    " Dodavanje novog načina isporuke",
    " Brisanje načina isporuke",
};

} // namespace

DeliveryMethodListWindow::DeliveryMethodListWindow(QWidget *parent)
    : CodeListWindow(nacini, parent)
    , nameEdit(boundField("Text1", "NAZIV", "Naziv načina isporuke", Save::WithRow))
{
    proportions()
        .place(nameList, 0.05, 0.05, 0.45, 0.85)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(nameEdit, 0.55, 0.10, 0.40)
        .place(addButton, 0.85, 0.85, 0.10)
        .place(deleteButton, 0.70, 0.85, 0.10);
    load();
}

void DeliveryMethodListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Načini isporuke"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form157"), [] { return new DeliveryMethodListWindow; });
}

QVariant DeliveryMethodListWindow::showEntryDialog()
{
    return NewDeliveryMethodDialog(this).addRow();
}

} // namespace velto::masterdata
