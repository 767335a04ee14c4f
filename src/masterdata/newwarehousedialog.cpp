#include "masterdata/newwarehousedialog.h"

#include "app/state/mainwindowhooks.h"
#include "app/state/programstate.h"
#include "db/database.h"
#include "kit/proportions.h"
#include "masterdata/skladista.h"
#include "masterdata/skladistakontrole.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

Form51::Form51(QWidget *parent)
    : EntryDialog("Form51", "Upis novog skladišta", " Upis novog skladišta", parent)
    , Text2(field("Text2", "Upišite naziv novog skladišta"))
    , Text3(field("Text3", "Upišite adresu novog skladišta"))
    , Text4(field("Text4", "Upišite telefon novog skladišta"))
    , Check1(check("Check1", kvacice[0].caption, kvacice[0].tip))
    , Check2(check("Check2", kvacice[1].caption, kvacice[1].tip))
    , Check3(check("Check3", kvacice[2].caption, kvacice[2].tip))
    , Check4(check("Check4", kvacice[3].caption, kvacice[3].tip))
{
    Command2->setToolTip(QStringLiteral("Ovdje kliknite za odustajanje od upisa novog skladišta"));
    // Without prices in currency the warehouse cannot take its prices from
    // the articles: the box stays hidden and unticked.
    if (!state().PrikazCijenaUValuti)
        Check4->hide();

    proportions()
        .place(label("Label2", "Naziv :"), 0.05, 0.10, 0.90)
        .place(Text2, 0.05, 0.15, 0.90)
        .place(label("Label3", "Adresa :"), 0.05, 0.25, 0.90)
        .place(Text3, 0.05, 0.30, 0.90)
        .place(label("Label4", "Telefon :"), 0.05, 0.40, 0.90)
        .place(Text4, 0.05, 0.45, 0.90)
        .place(Check1, 0.05, 0.55, 0.90)
        .place(Check2, 0.05, 0.62, 0.90)
        .place(Check3, 0.05, 0.69, 0.90)
        .place(Check4, 0.05, 0.76, 0.90)
        .place(Command1, 0.80, 0.82, 0.15)
        .place(Command2, 0.60, 0.82, 0.15);
    // Enter goes from field to field and from the phone to "Prihvati".
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Check1);
    setTabOrder(Check1, Check2);
    setTabOrder(Check2, Check3);
    setTabOrder(Check3, Check4);
}

bool Form51::store()
{
    const NovoSkladiste novo{Text2->text(),       Text3->text(),       Text4->text(),      Check1->isChecked(),
                             Check2->isChecked(), Check3->isChecked(), Check4->isChecked()};
    if (const auto refused = provjeriNovoSkladiste(novo)) {
        QLineEdit *const fields[] = {Text2, Text3, Text4};
        return refuse(fields[refused->field], refused->message);
    }
    db::Database db(state().PutanjaBaze);
    upisiSkladiste(db, novo);
    callHook(mainWindowHooks().refillWarehouses);
    return true;
}

} // namespace velto::masterdata
