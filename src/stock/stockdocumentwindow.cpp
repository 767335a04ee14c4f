/*
 * Lays out the common window of stock documents, with the number and date fields above a read-only
 * item grid. Derived windows pass in only their names and captions. The grid gets its model in the
 * constructor but has no query until bindNew() supplies one.
 */
#include "stock/stockdocumentwindow.h"

#include "app/state/programstate.h"
#include "kit/boundgrid.h"
#include "kit/enternavigation.h"
#include "kit/proportions.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>

namespace velto::stock {

StockDocumentWindow::StockDocumentWindow(
    const QString &objectName, const QString &caption, const QString &numberLabel, QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, objectName, caption, parent)
    , Data1(dataModel(QStringLiteral("Data1")))
    , DBGrid1(new kit::BoundGrid(this))
    , Label1(new QLabel(numberLabel, this))
    , Text2(new QLineEdit(this))
    , Label2(new QLabel(QStringLiteral("Datum :"), this))
    , Text1(new QLineEdit(this))
{
    Label1->setObjectName(QStringLiteral("Label1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1->setObjectName(QStringLiteral("Text1"));
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // Rows are shown and selected whole but not edited in place.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setModel(Data1);
    // The base class is told which field is the number and which the date; the argument order
    // matters, as both are line edits.
    setDocumentFields(Text2, Text1);
    kit::enterMovesFocus(this);

    (new kit::Proportions(this))
        ->place(Label1, 0.02, 0.02, 0.12)
        .place(Text2, 0.14, 0.02, 0.10)
        .place(Label2, 0.27, 0.02, 0.06)
        .place(Text1, 0.33, 0.02, 0.12)
        .place(DBGrid1, 0.02, 0.09, 0.96, 0.80);
}

// The code is passed under the name MULTISIFRA, so the query given here has to use that parameter
// name.
void StockDocumentWindow::bindNew(const QString &query, int multiuserSifra)
{
    bind(Data1, core::ItemBinding { query, { { QStringLiteral("MULTISIFRA"), multiuserSifra } }, {} }, DBGrid1);
}

} // namespace velto::stock
