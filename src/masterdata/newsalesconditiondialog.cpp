#include "masterdata/newsalesconditiondialog.h"

#include "app/state/programstate.h"
#include "db/database.h"
#include "kit/enternavigation.h"
#include "kit/numberentry.h"
#include "kit/proportions.h"
#include "masterdata/nazivcheck.h"
#include "masterdata/tipoporezivanjaokvir.h"
#include "masterdata/uvjetiprodaje.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace velto::masterdata {

Form15::Form15(QWidget *parent)
    : EntryDialog("Form15", "Upis novog uvjeta prodaje", " Upis novog uvjeta prodaje", parent)
    , Text1(field("Text1", "Upišite naziv novog uvjeta prodaje"))
    , Frame1(new TipOporezivanjaOkvir(TipOporezivanjaOkvir::Tuzemstvo::Izostavljeno,
          "Izaberite tip oporezivanja za novi uvjet prodaje", 0.90, this))
    , Text2(numberField("Text2", ""))
    , Check1(check("Check1", "Samostalna numeracija", ""))
{
    Command1->setToolTip(QStringLiteral("Kliknite ovdje za potvrdu upisa novog uvjeta prodaje"));
    Command2->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa novog uvjeta prodaje"));
    Frame1->setTip(OporezivoPorezniObveznici);
    Text2->setText(QStringLiteral("1"));
    proportions()
        .place(label("Label1", "Naziv :"), 0.05, 0.05, 0.90)
        .place(Text1, 0.05, 0.10, 0.90)
        .place(Frame1, 0.05, 0.20, 0.90, 0.45)
        .place(label("Label2", "Početni broj računa :"), 0.05, 0.70, 0.45)
        .place(Text2, 0.05, 0.75, 0.45)
        .place(Check1, 0.05, 0.82, 0.45)
        .place(Command2, 0.60, 0.82, 0.15)
        .place(Command1, 0.80, 0.82, 0.15);
    QWidget *previous = Text1;
    for (QWidget *gumb : Frame1->findChildren<QRadioButton *>()) {
        setTabOrder(previous, gumb);
        previous = gumb;
    }
    setTabOrder(previous, Text2);
    setTabOrder(Text2, Check1);
    setTabOrder(Check1, Command1);
    setTabOrder(Command1, Command2);
    kit::enterMovesTo(Text2, { Command1 }, kit::EnterKey::Dropped);
    kit::checkNumberEntry(Text2, QStringLiteral("0"));
}

bool Form15::store()
{
    if (const auto refused = provjeriNaziv(Text1->text(), "UVJETI_PRODAJE"))
        return refuse(Text1, *refused);
    const qint64 pocetniBroj = pocetniBrojRacuna(Text2->text());
    db::Database db(state().PutanjaBaze);
    upisiUvjetProdaje(db, Text1->text(), Frame1->tip(), pocetniBroj, Check1->isChecked());
    return true;
}

} // namespace velto::masterdata
