#include "masterdata/newcardtypedialog.h"

#include "app/state/programstate.h"
#include "db/database.h"
#include "kit/controls.h"
#include "kit/proportions.h"
#include "masterdata/nazivcheck.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

int upisiTipKartice(db::Database &db, const QString &naziv)
{
    return db.insert(QStringLiteral("INSERT INTO TIPOVI_KARTICA (NAZIV) VALUES (?)"), {naziv});
}

NewCardTypeDialog::NewCardTypeDialog(QWidget *parent)
    : EntryDialog("Form164", "Upis novog tipa kreditne kartice", " Upis novog tipa kreditne kartice", parent)
    , nameEdit(field("Text1", "Naziv tipa kreditne kartice"))
{
    proportions()
        .place(label("Label1", "Naziv :"), 0.05, 0.20, 0.90)
        .place(nameEdit, 0.05, 0.25, 0.90)
        .place(acceptButton, 0.80, 0.82, 0.15)
        .place(cancelButton, 0.60, 0.82, 0.15);
    kit::setTabOrder({ nameEdit, acceptButton, cancelButton });
}

bool NewCardTypeDialog::store()
{
    if (const auto refused = provjeriNaziv(nameEdit->text(), "TIPOVI_KARTICA"))
        return refuse(nameEdit, *refused);
    db::Database db(state().PutanjaBaze);
    added(upisiTipKartice(db, nameEdit->text()));
    return true;
}

} // namespace velto::masterdata
