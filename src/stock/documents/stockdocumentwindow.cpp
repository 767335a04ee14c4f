/*
 * Builds the window that documents with a single item grid share, and connects the grid to its
 * lines. The constructor sets up the model, columns and fields but binds no query; the lines come
 * with bindNew or bindLines, and the first goes through the second.
 */
#include "stock/documents/stockdocumentwindow.h"

#include "kit/boundgrid.h"
#include "kit/controls.h"
#include "kit/enternavigation.h"
#include "kit/proportions.h"
#include "state/programstate.h"
#include "stock/documents/linecolumns.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQueryModel>

namespace velto::stock {

StockDocumentWindow::StockDocumentWindow(const QString &objectName, const QString &caption,
    const QString &numberLabel, const char *dateTip, QWidget *parent)
    : kit::DocumentWindow(state().PutanjaBaze, objectName, caption, parent)
    , itemRows(dataModel(QStringLiteral("Data1")))
    , itemGrid(new kit::BoundGrid(this))
    , numberEdit(kit::lineEdit(this, "Text2", "Broj dokumenta možete izmijeniti"))
    , dateEdit(kit::lineEdit(this, "Text1", dateTip))
{
    QLabel *const numberCaption = named(new QLabel(numberLabel, this), "Label1");
    QLabel *const dateCaption = kit::label(this, "Label3", "Datum :");
    itemGrid->setObjectName(QStringLiteral("DBGrid1"));
    // The grid only shows lines, and a click selects a whole line, not a cell.
    itemGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    itemGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    itemGrid->setModel(itemRows);
    itemGrid->setColumns(stockLineColumns());
    setDocumentFields(numberEdit, dateEdit);
    kit::enterMovesFocus(this);

    (new kit::Proportions(this))
        ->place(numberCaption, 0.02, 0.02, 0.12)
        .place(numberEdit, 0.14, 0.02, 0.10)
        .place(dateCaption, 0.27, 0.02, 0.06)
        .place(dateEdit, 0.33, 0.02, 0.12)
        .place(itemGrid, 0.02, 0.09, 0.96, 0.80);
}

void StockDocumentWindow::bindNew(const QString &query, int multiuserSifra)
{
    // The code is passed under the name MULTISIFRA, so the kind's query must call its parameter
    // that.
    bindLines(core::ItemBinding { query, { { QStringLiteral("MULTISIFRA"), multiuserSifra } }, {} });
}

void StockDocumentWindow::bindLines(const core::ItemBinding &binding)
{
    bind(itemRows, binding, itemGrid);
}

} // namespace velto::stock
