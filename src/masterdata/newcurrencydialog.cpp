#include "masterdata/newcurrencydialog.h"

#include "app/state/programstate.h"
#include "db/database.h"
#include "kit/proportions.h"
#include "masterdata/nazivcheck.h"
#include "masterdata/valute.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

Form133::Form133(QWidget *parent)
    : EntryDialog("Form133", "Upis nove valute", " Upis nove valute", parent)
    , Text1(field("Text1", "Upišite naziv nove valute"))
{
    Command1->setToolTip(QStringLiteral("Kliknite ovdje za prihvat upisa nove valute"));
    Command2->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa nove valute"));
    proportions()
        .place(label("Label1", "Naziv :"), 0.05, 0.20, 0.90)
        .place(Text1, 0.05, 0.25, 0.90)
        .place(Command1, 0.80, 0.82, 0.15)
        .place(Command2, 0.60, 0.82, 0.15);
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
    Text1->setFocus();
}

bool Form133::store()
{
    if (const auto refused = provjeriNaziv(Text1->text(), "VALUTE"))
        return refuse(Text1, *refused);
    db::Database db(state().PutanjaBaze);
    upisiValutu(db, Text1->text());
    return true;
}

} // namespace velto::masterdata
