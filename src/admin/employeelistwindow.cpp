/*
 * Feeds the general name-list window and new-name dialog with what is particular to employees. A
 * single shared description carries the table, the query, the texts and a pointer to the insert
 * function, and both classes do no more than pass it to their base. A change to a text or to the
 * SQL therefore belongs in that description.
 */
#include "admin/employeelistwindow.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/busycursor.h"
#include "kit/statustext.h"
#include "state/childwindows.h"

namespace velto::admin {

namespace {

constexpr int najduzeIme = 255;

} // namespace

int upisiDjelatnika(db::Database &db, const QString &ime)
{
    // Nothing is trimmed before the test. 255 UTF-16 units pass and 256 are refused, and one
    // message serves both the empty and the overlong name.
    if (ime.isEmpty() || ime.size() > najduzeIme)
        throw Error(QStringLiteral("Naziv je duži od %1 znakova ili nije upisan").arg(najduzeIme));
    return db.insert(QStringLiteral("INSERT INTO DJELATNICI (IME) VALUES (?)"), {ime});
}

const masterdata::NameList &djelatnici()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for as long as a window may need it.
    static const masterdata::NameList list {
        {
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
        },
        "Ime djelatnika",
        "Form167",
        "Upis novog djelatnika",
        " Upis novog djelatnika",
        "Ime :",
        &upisiDjelatnika,
    };
    return list;
}

EmployeeListWindow::EmployeeListWindow(QWidget *parent)
    : NameListWindow(djelatnici(), parent)
{
}

void EmployeeListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Podaci o djelatnicima"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form166"), [] { return new EmployeeListWindow; });
}

NewEmployeeDialog::NewEmployeeDialog(QWidget *parent)
    : NewNameDialog(djelatnici(), parent)
{
}

} // namespace velto::admin
