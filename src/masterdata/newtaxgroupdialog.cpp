#include "masterdata/newtaxgroupdialog.h"

#include "app/state/programstate.h"
#include "db/database.h"
#include "kit/proportions.h"
#include "masterdata/grupeporeza.h"
#include "masterdata/nazivcheck.h"

#include <QLineEdit>
#include <QPushButton>

namespace velto::masterdata {

Form28::Form28(QWidget *parent)
    : EntryDialog("Form28", "Upis nove grupe poreza", " Upis nove grupe poreza", parent)
    , Text1(field("Text1", "Upišite naziv nove grupe poreza"))
    , Text2(numberField("Text2", "Upišite stopu nove grupe poreza"))
{
    Command1->setToolTip(QStringLiteral("Kliknite ovdje za prihvat upisa nove grupe poreza"));
    Command2->setToolTip(QStringLiteral("Kliknite ovdje za odustajanje od upisa nove grupe poreza"));
    proportions()
        .place(label("Label1", "Naziv :"), 0.05, 0.20, 0.90)
        .place(Text1, 0.05, 0.25, 0.90)
        .place(label("Label2", "Stopa :"), 0.05, 0.35, 0.90)
        .place(Text2, 0.05, 0.40, 0.90)
        .place(Command2, 0.60, 0.82, 0.15)
        .place(Command1, 0.80, 0.82, 0.15);
    // Enter goes from the name to the rate and on to "Prihvati".
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command1);
    setTabOrder(Command1, Command2);
}

bool Form28::store()
{
    if (const auto refused = provjeriNaziv(Text1->text(), "GRUPE_POREZA"))
        return refuse(Text1, *refused);
    const std::optional<double> stopa = stopaIzTeksta(Text2->text());
    if (!stopa)
        return refuse(Text2, stopaNijeIspravna());
    db::Database db(state().PutanjaBaze);
    upisiGrupuPoreza(db, Text1->text(), *stopa);
    return true;
}

} // namespace velto::masterdata
