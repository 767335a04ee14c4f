/*
 * Copies a recordset into an item model and shows it in a read-only grid that fills a dialog. The
 * model belongs to the window and holds its own items, so the recordset is needed only during
 * construction.
 */
#include "reports/running/recordsetviewer.h"

#include "core/numberformat.h"
#include "kit/numbercells.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"

#include <QDate>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace velto::reports {

namespace {

// Dates become text in the program's own format; other values keep their type in the model. The
// caller must hand the item to a model, which then owns it.
QStandardItem *cell(const QVariant &value)
{
    auto *item = new QStandardItem;
    if (value.typeId() == QMetaType::QDate)
        item->setText(core::formatDate(value.toDate()));
    else
        item->setData(value, Qt::DisplayRole);
    return item;
}

} // namespace

RecordsetViewer::RecordsetViewer(const Recordset &recordset, QWidget *parent)
    : QDialog(parent)
    , grid(new QTableView(this))
    , m_rows(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("RecordsetViewer"));
    setWindowTitle(QStringLiteral("RecordsetViewer"));
    grid->setObjectName(QStringLiteral("DataGrid1"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    kit::showNumbers(grid);

    // The captions create the columns, so a recordset without rows still shows its headings.
    m_rows->setHorizontalHeaderLabels(recordset.columns);
    for (const QVariantList &values : recordset.rows) {
        QList<QStandardItem *> row;
        for (const QVariant &value : values)
            row << cell(value);
        m_rows->appendRow(row);
    }
    // Attached once filled, so the view need not follow each appended row.
    grid->setModel(m_rows);

    // The grid fills the window at every size.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    // 0.8 of the main window's inner width and 0.5 of its height, at 0.1 of
    // its width and 0.3 of its height.
    kit::placeOnArea(this, clientArea(), 0.1, 0.3, 0.8, 0.5);
}

} // namespace velto::reports
