#include "masterdata/deliverymethodlistwindow.h"

#include "app/state/childwindows.h"
#include "kit/busycursor.h"
#include "kit/boundcombo.h"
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

Form157::Form157(QWidget *parent)
    : CodeListWindow(nacini, parent)
    , Text1(boundField("Text1", "NAZIV", "Naziv načina isporuke", Save::WithRow))
{
    proportions()
        .place(List1, 0.05, 0.05, 0.45, 0.85)
        .place(label("Label1", "Naziv :"), 0.55, 0.05, 0.40)
        .place(Text1, 0.55, 0.10, 0.40)
        .place(Command1, 0.85, 0.85, 0.10)
        .place(Command2, 0.70, 0.85, 0.10);
    load();
}

void Form157::Sifarnici_nacini_isporuke_Click()
{
    kit::setStatusText(QStringLiteral(" Načini isporuke"));
    kit::BusyCursor busy;
    showSingleChildWindow(QStringLiteral("Form157"), [] { return new Form157; });
}

void Form157::showEntryDialog()
{
    Form158(this).exec();
}

} // namespace velto::masterdata
