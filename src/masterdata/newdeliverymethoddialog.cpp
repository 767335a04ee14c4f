#include "masterdata/newdeliverymethoddialog.h"

#include "app/state/programstate.h"
#include "db/database.h"
#include "kit/controls.h"
#include "kit/proportions.h"
#include "masterdata/nazivcheck.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

int upisiNacinIsporuke(db::Database &db, const QString &naziv)
{
    return db.insert(QStringLiteral("INSERT INTO NACINI_ISPORUKE (NAZIV) VALUES (?)"), {naziv});
}

NewDeliveryMethodDialog::NewDeliveryMethodDialog(QWidget *parent)
    : EntryDialog("Form158", "Upis novog načina isporuke", " Upis novog načina isporuke", parent)
    , nameEdit(field("Text1", "Naziv načina isporuke"))
{
    proportions()
        .place(label("Label1", "Naziv :"), 0.05, 0.20, 0.90)
        .place(nameEdit, 0.05, 0.25, 0.90)
        .place(acceptButton, 0.80, 0.82, 0.15)
        .place(cancelButton, 0.60, 0.82, 0.15);
    kit::setTabOrder({ nameEdit, acceptButton, cancelButton });
}

bool NewDeliveryMethodDialog::store()
{
    if (const auto refused = provjeriNaziv(nameEdit->text(), "NACINI_ISPORUKE"))
        return refuse(nameEdit, *refused);
    db::Database db(state().PutanjaBaze);
    added(upisiNacinIsporuke(db, nameEdit->text()));
    return true;
}

} // namespace velto::masterdata
