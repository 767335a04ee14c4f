#include "admin/employeelistwindow.h"

#include "db/database.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::admin {

namespace {

const masterdata::CodeListWindow::Member djelatnici {
    "Form166",
    "Djelatnici",
    "DJELATNICI",
    "SELECT * FROM DJELATNICI ORDER BY CROATIAN_KEY(IME), IME",
    "Izaberite djelatnika",
    "Kliknite ovdje za dodavanje novog djelatnika",
    "Kliknite ovdje za brisanje izabranog djelatnika",
    "Sigurno želite izbrisati djelatnika ",
    " Dodavanje novog djelatnika",
    " Brisanje djelatnika",
    "IME",
};

const char *const imeTip = "Ime djelatnika";
constexpr int najduzeIme = 255;

} // namespace

int upisiDjelatnika(db::Database &db, const QString &ime)
{
    return db.insert(QStringLiteral("INSERT INTO DJELATNICI (IME) VALUES (?)"), {ime});
}

EmployeeListWindow::EmployeeListWindow(QWidget *parent)
    : CodeListWindow(djelatnici, parent)
    , nameEdit(boundField("Text1", "IME", imeTip, Save::WithRow))
{
    proportions()
        .place(nameList, 0.05, 0.05, 0.45, 0.85)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(nameEdit, 0.55, 0.10, 0.40)
        .place(deleteButton, 0.70, 0.85, 0.10)
        .place(addButton, 0.85, 0.85, 0.10);
    load();
}

void EmployeeListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Podaci o djelatnicima"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form166"), [] { return new EmployeeListWindow; });
}

QVariant EmployeeListWindow::showEntryDialog()
{
    return NewEmployeeDialog(this).addRow();
}

NewEmployeeDialog::NewEmployeeDialog(QWidget *parent)
    : EntryDialog("Form167", "Upis novog djelatnika", " Upis novog djelatnika", parent)
    , nameEdit(field("Text1", imeTip))
{
    proportions()
        .place(label("Label1", "Ime :"), 0.05, 0.20, 0.90)
        .place(nameEdit, 0.05, 0.25, 0.90)
        .place(cancelButton, 0.60, 0.82, 0.15)
        .place(acceptButton, 0.80, 0.82, 0.15);
    kit::setTabOrder({nameEdit, acceptButton, cancelButton});
}

bool NewEmployeeDialog::store()
{
    const QString ime = nameEdit->text();
    if (ime.isEmpty() || ime.size() > najduzeIme)
        return refuse(nameEdit, QStringLiteral("Naziv je duži od %1 znakova ili nije upisan").arg(najduzeIme));
    db::Database db(state().PutanjaBaze);
    added(upisiDjelatnika(db, ime));
    return true;
}

} // namespace velto::admin
