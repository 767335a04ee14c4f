/*
 * Builds the inter-warehouse transfer form and fills it with a posted transfer. The constructor
 * creates the controls, hands the number and date fields to the base window and lays everything
 * out by fractions of the window. ispravak then gives the two query models their SQL, shows the
 * values of the correction and puts the controls into their correction state. Both steps share the
 * models, which the constructor takes from the base window by name before they have any query.
 */
#include "stock/transferwindow.h"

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

// The base window is built before these initialisers run, so dataModel can already be called in
// them. Each control gets this window as its parent, and Qt deletes it together with the window.
TransferWindow::TransferWindow(QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, QStringLiteral("Form13"), QStringLiteral("Međuskladišnica"), parent)
    , itemRows(dataModel(QStringLiteral("Data1")))
    , warehouseRows(dataModel(QStringLiteral("Data2")))
    , numberEdit(named(new QLineEdit(this), "Text2"))
    , dateEdit(named(new QLineEdit(this), "Text1"))
    , warehouseCombo(named(new kit::BoundCombo(this), "DBCombo1"))
    , itemGrid(named(new kit::BoundGrid(this), "DBGrid1"))
    , postButton(named(new QPushButton(QStringLiteral("Proknjiži"), this), "Command1"))
    , addButton(named(new QPushButton(QStringLiteral("Upis"), this), "Command2"))
    , loadReceivingNoteButton(named(new QPushButton(QStringLiteral("Uč. primku"), this), "Command5"))
    , deleteButton(named(new QPushButton(QStringLiteral("Brisanje"), this), "Command6"))
    , loadWarehouseButton(named(new QPushButton(QStringLiteral("Uč. sklad."), this), "Command7"))
    , printButton(named(new QPushButton(QStringLiteral("Ispis"), this), "Command4"))
    , printCheck(named(new QCheckBox(QStringLiteral(" Ispis dokumenta"), this), "Check1"))
    , totalLabel(named(new QLabel(this), "Label6"))
{
    QLabel *const numberCaption = named(new QLabel(QStringLiteral("Međuskladišnica br. :"), this), "Label1");
    QLabel *const dateCaption = named(new QLabel(QStringLiteral("Datum :"), this), "Label2");
    QLabel *const warehouseCaption = named(new QLabel(QStringLiteral("Odredišno skladište :"), this), "Label3");
    QLabel *const totalCaption = named(new QLabel(QStringLiteral("Ukupno :"), this), "Label7");
    // The grid is for reading: a click picks a whole line and no cell opens for editing.
    itemGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    itemGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    itemGrid->setModel(itemRows);
    totalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Hidden until ispravak shows a posted document, where this button takes the place of the
    // check box.
    printButton->setVisible(false);
    // Has to come before ispravak calls showPosted, which is given just the values and not the
    // fields they belong in.
    setDocumentFields(numberEdit, dateEdit);
    kit::enterMovesFocus(this);

    (new kit::Proportions(this))
        ->place(numberCaption, 0.02, 0.02, 0.13)
        .place(numberEdit, 0.15, 0.02, 0.08)
        .place(dateCaption, 0.25, 0.02, 0.06)
        .place(dateEdit, 0.31, 0.02, 0.10)
        .place(warehouseCaption, 0.44, 0.02, 0.13)
        .place(warehouseCombo, 0.57, 0.02, 0.25)
        .place(itemGrid, 0.02, 0.08, 0.96, 0.74)
        .place(totalCaption, 0.70, 0.83, 0.10)
        .place(totalLabel, 0.80, 0.83, 0.18)
        .place(addButton, 0.02, 0.90, 0.10)
        .place(deleteButton, 0.13, 0.90, 0.10)
        .place(loadReceivingNoteButton, 0.24, 0.90, 0.10)
        .place(loadWarehouseButton, 0.35, 0.90, 0.10)
        .place(printCheck, 0.55, 0.91, 0.14)
        .place(printButton, 0.70, 0.90, 0.13)
        .place(postButton, 0.85, 0.90, 0.13);
}

void TransferWindow::ispravak(const TransferCorrection &c)
{
    bind(itemRows, c.lines, itemGrid);
    // A plain ORDER BY NAZIV would follow the database's own collation, which need not put č, ć, š
    // and ž where Croatian does; croatianOrder supplies the expression instead.
    bind(warehouseRows, QStringLiteral("SELECT * FROM SKLADISTA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV")));
    // Comes after the query is bound, so the model already has the NAZIV and SIFRA columns that
    // are named here.
    warehouseCombo->bind(warehouseRows, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));

    setTag(QLatin1String(core::correctionTag));
    showPosted(c.broj, c.datum);
    // The target warehouse is set from the text in the correction, with no lookup by its code.
    warehouseCombo->setShownText(c.odredisnoSkladiste);
    warehouseCombo->setEnabled(false);
    postButton->setEnabled(false);
    addButton->setEnabled(true);
    loadWarehouseButton->setEnabled(false);
    printButton->setVisible(true);
    printCheck->setVisible(false);
    setWindowTitle(c.Caption);
    // The total is the one the correction brings; it is not summed again from the lines in the
    // grid.
    totalLabel->setText(core::formatCurrency(c.ukupno));

    // The callback runs later, when c may no longer exist, so it keeps its own copies of the
    // warehouse, year and number that pick out the transfer. The new date arrives with the call.
    writeDateChanges([this, skladiste = c.skladiste, godina = c.godina, broj = c.broj](const QDate &datum) {
        PromijeniDatumMeduskladisnice(database(), skladiste, godina, broj, datum);
    });
}

} // namespace velto::stock
