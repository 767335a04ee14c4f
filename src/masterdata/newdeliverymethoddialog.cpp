#include "masterdata/newdeliverymethoddialog.h"

#include "app/state/programstate.h"
#include "db/database.h"
#include "kit/proportions.h"
#include "masterdata/nazivcheck.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

int upisiNacinIsporuke(db::Database &db, const QString &naziv)
{
    return db.insert(QStringLiteral("INSERT INTO NACINI_ISPORUKE (NAZIV) VALUES (?)"), {naziv});
}

Form158::Form158(QWidget *parent)
    : EntryDialog("Form158", "Upis novog načina isporuke", " Upis novog načina isporuke", parent)
    , Text1(field("Text1", "Naziv načina isporuke"))
{
    proportions()
        .place(label("Label1", "Naziv :"), 0.05, 0.20, 0.90)
        .place(Text1, 0.05, 0.25, 0.90)
        .place(Command1, 0.80, 0.82, 0.15)
        .place(Command2, 0.60, 0.82, 0.15);
    setTabOrder(Text1, Command1);
    setTabOrder(Command1, Command2);
}

bool Form158::store()
{
    if (const auto refused = provjeriNaziv(Text1->text(), "NACINI_ISPORUKE"))
        return refuse(Text1, *refused);
    db::Database db(state().PutanjaBaze);
    upisiNacinIsporuke(db, Text1->text());
    return true;
}

} // namespace velto::masterdata
