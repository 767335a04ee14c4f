/*
 * Window of an inter-warehouse transfer, with its number, date, target warehouse, lines and total.
 * The constructor builds the controls in their initial state; ispravak then loads a posted
 * transfer and switches the window to correction. From then on a changed date is written to the
 * database through the callback registered at the end of ispravak.
 */
#include "stock/form13.h"

#include "app/state/programstate.h"
#include "core/correctionloading.h"
#include "core/numberformat.h"
#include "db/croatian.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/enternavigation.h"
#include "kit/proportions.h"
#include "stock/meduskladisnicaispravak.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::stock {

Form13::Form13(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, QStringLiteral("Form13"), QStringLiteral("Međuskladišnica"), parent)
    , Data1(dataModel(QStringLiteral("Data1")))
    , Data2(dataModel(QStringLiteral("Data2")))
    , Label1(named(new QLabel(QStringLiteral("Međuskladišnica br. :"), this), "Label1"))
    , Text2(named(new QLineEdit(this), "Text2"))
    , Label2(named(new QLabel(QStringLiteral("Datum :"), this), "Label2"))
    , Text1(named(new QLineEdit(this), "Text1"))
    , Label3(named(new QLabel(QStringLiteral("Odredišno skladište :"), this), "Label3"))
    , DBCombo1(named(new kit::BoundCombo(this), "DBCombo1"))
    , DBGrid1(named(new kit::BoundGrid(this), "DBGrid1"))
    , Command1(named(new QPushButton(QStringLiteral("Proknjiži"), this), "Command1"))
    , Command2(named(new QPushButton(QStringLiteral("Upis"), this), "Command2"))
    , Command5(named(new QPushButton(QStringLiteral("Uč. primku"), this), "Command5"))
    , Command6(named(new QPushButton(QStringLiteral("Brisanje"), this), "Command6"))
    , Command7(named(new QPushButton(QStringLiteral("Uč. sklad."), this), "Command7"))
    , Command4(named(new QPushButton(QStringLiteral("Ispis"), this), "Command4"))
    , Check1(named(new QCheckBox(QStringLiteral(" Ispis dokumenta"), this), "Check1"))
    , Label7(named(new QLabel(QStringLiteral("Ukupno :"), this), "Label7"))
    , Label6(named(new QLabel(this), "Label6"))
{
    // The grid only displays the lines: cells cannot be edited in place, and a click selects the
    // whole row.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setModel(Data1);
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Printing from the button is offered only for a posted transfer; ispravak makes it visible.
    Command4->setVisible(false);
    // Number first, then date, the same order in which showPosted receives them in ispravak.
    setDocumentFields(Text2, Text1);
    kit::enterMovesFocus(this);

    (new kit::Proportions(this))
        ->place(Label1, 0.02, 0.02, 0.13)
        .place(Text2, 0.15, 0.02, 0.08)
        .place(Label2, 0.25, 0.02, 0.06)
        .place(Text1, 0.31, 0.02, 0.10)
        .place(Label3, 0.44, 0.02, 0.13)
        .place(DBCombo1, 0.57, 0.02, 0.25)
        .place(DBGrid1, 0.02, 0.08, 0.96, 0.74)
        .place(Label7, 0.70, 0.83, 0.10)
        .place(Label6, 0.80, 0.83, 0.18)
        .place(Command2, 0.02, 0.90, 0.10)
        .place(Command6, 0.13, 0.90, 0.10)
        .place(Command5, 0.24, 0.90, 0.10)
        .place(Command7, 0.35, 0.90, 0.10)
        .place(Check1, 0.55, 0.91, 0.14)
        .place(Command4, 0.70, 0.90, 0.13)
        .place(Command1, 0.85, 0.90, 0.13);
}

// Fills the window from the given correction and locks what a posted transfer no longer allows.
// The models are bound before the values are shown, so the combo has its warehouses by the time
// the target's name is set.
void Form13::ispravak(const TransferCorrection &c)
{
    bind(Data1, c.Data1, DBGrid1);
    bind(Data2, QStringLiteral("SELECT * FROM SKLADISTA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
    DBCombo1->bind(Data2, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));

    setTag(QLatin1String(core::correctionTag));
    showPosted(c.broj, c.datum);
    DBCombo1->setShownText(c.odredisnoSkladiste);
    // The target is only shown: the goods have already arrived there on a receiving note. Posting
    // is disabled for the same reason, while entry of lines stays enabled.
    DBCombo1->setEnabled(false);
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    Command7->setEnabled(false);
    // The print button and the check box that asks for printing change places: the button appears
    // and the box is hidden.
    Command4->setVisible(true);
    Check1->setVisible(false);
    setWindowTitle(c.Caption);
    // The total comes with the correction and is not summed from the grid's rows.
    Label6->setText(core::formatCurrency(c.ukupno));

    // The three key values are copied into the callback because it runs after this method has
    // returned, when the object behind c may be gone. The database is reached through the window
    // itself, so the callback relies on the window still existing.
    writeDateChanges([this, skladiste = c.skladiste, godina = c.godina, broj = c.broj](const QDate &datum) {
        PromijeniDatumMeduskladisnice(database(), skladiste, godina, broj, datum);
    });
}

} // namespace velto::stock
