#include "kit/boundgrid.h"

#include "db/catalog.h"
#include "db/columnlimits.h"
#include "db/error.h"
#include "core/numberformat.h"
#include "db/refusals.h"
#include "kit/boundcolumns.h"
#include "kit/messages.h"
#include "kit/numbercells.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>

#include <algorithm>
#include <utility>

namespace velto::kit {

namespace {

// Takes the Delete key before the view does.
class DeleteKey : public QObject
{
public:
    DeleteKey(QAbstractItemView *view, std::function<void()> deletion)
        : QObject(view)
        , m_deletion(std::move(deletion))
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Delete)
            return false;
        m_deletion();
        return true;
    }

private:
    std::function<void()> m_deletion;
};

// The user's words for what the database refused in the table model's
// rows: a unique refusal names the value of the row being written.
QString refusalOf(const QSqlTableModel &table, int row, const QString &what)
{
    const QSqlError error = table.lastError();
    QVariant value;
    const int column = table.fieldIndex(db::refusedColumn(error, table.database().driver()));
    if (column >= 0 && row >= 0 && row < table.rowCount())
        value = table.data(table.index(row, column), Qt::EditRole);
    const QString refusal = db::refusalMessage(error, table.database().driver(), value, what);
    return refusal.isEmpty() ? error.databaseText() : refusal;
}

GridColumn column(const char *name, const char *caption, const QString &format, bool stretches = false)
{
    return {QString::fromUtf8(name), QString::fromUtf8(caption), format, stretches};
}

} // namespace

GridColumn textColumn(const char *name, const char *caption)
{
    return column(name, caption, {});
}

GridColumn nameColumn(const char *name, const char *caption)
{
    return column(name, caption, {}, true);
}

GridColumn amountColumn(const char *name, const char *caption)
{
    return column(name, caption, core::currencyFormat());
}

GridColumn quantityColumn(const char *name, const char *caption)
{
    return column(name, caption, core::quantityFormat());
}

GridColumn wholeColumn(const char *name, const char *caption)
{
    return column(name, caption, QStringLiteral("0"));
}

GridColumn ordinalColumn(const char *name, const char *caption)
{
    GridColumn ordinal = wholeColumn(name, caption);
    ordinal.numbersRows = true;
    return ordinal;
}

GridColumn dateColumn(const char *name, const char *caption)
{
    return column(name, caption, NumberCells::storedDate);
}

BoundGrid::BoundGrid(QWidget *parent)
    : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    showNumbers(this);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // A column is sized by its first rows: as many as a file gives at a
    // time, so that a server, whose rows are all there at once, does not
    // measure a thousand rows of every column first.
    horizontalHeader()->setResizeContentsPrecision(256);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &BoundGrid::headerClicked);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int, int oldSize, int newSize) {
        // Hiding or showing a column is no sizing of it.
        if (!m_sizing && oldSize > 0 && newSize > 0)
            m_userSized = true;
    });
}

void BoundGrid::setRowNumbersShown(bool shown)
{
    m_rowNumbersShown = shown;
    verticalHeader()->setVisible(rowNumbersShown());
}

bool BoundGrid::rowNumbersShown() const
{
    // The lines' own numbers stand in for the grid's row numbers.
    return m_rowNumbersShown
        && std::none_of(m_columns.cbegin(), m_columns.cend(), [](const GridColumn &c) { return c.numbersRows; });
}

void BoundGrid::setModel(QAbstractItemModel *model)
{
    {
        const QScopedValueRollback sizing(m_sizing, true);
        QTableView::setModel(model);
    }
    followModel();
    if (auto *table = qobject_cast<QSqlTableModel *>(model)) {
        const QSqlRecord record = table->record();
        for (int c = 0; c < record.count(); ++c) {
            const QString designed = db::designedColumnName(table->tableName(), record.fieldName(c));
            if (designed != record.fieldName(c))
                table->setHeaderData(c, Qt::Horizontal, designed);
        }
    }
    applyColumns();
    fitColumns(Fit::Exactly);
}

void BoundGrid::setColumns(QList<GridColumn> columns, ColumnOrder order)
{
    m_columns = std::move(columns);
    m_order = order;
    applyColumns();
    fitColumns(Fit::Exactly);
}

void BoundGrid::followModel()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();
    if (!model())
        return;
    m_modelConnections << connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, &BoundGrid::rememberWidths)
                       << connect(model(), &QAbstractItemModel::modelReset, this, &BoundGrid::restoreWidths)
                       << connect(model(), &QAbstractItemModel::headerDataChanged, this,
                                  [this](Qt::Orientation orientation) {
                                      // Captions given to the rows after they were read (a server's
                                      // names as the statement writes them) give way to the described.
                                      if (orientation == Qt::Horizontal && !m_applying)
                                          applyColumns();
                                  })
                       << connect(model(), &QAbstractItemModel::rowsInserted, this,
                              [this](const QModelIndex &, int first, int last) { fitColumnsToRows(first, last); })
                       << connect(model(), &QAbstractItemModel::layoutChanged, this, [this] { fitColumns(); });
}

void BoundGrid::rememberWidths()
{
    m_sizing = true;
    m_widthsBeforeReset.clear();
    for (int c = 0; c < horizontalHeader()->count(); ++c)
        m_widthsBeforeReset << (isColumnHidden(c) ? -1 : columnWidth(c));
}

void BoundGrid::restoreWidths()
{
    // The same query read again has the same columns, which keep their
    // captions, formats, hidden state and widths; a new one starts from
    // its captions and texts.
    const QList<int> widths = std::exchange(m_widthsBeforeReset, {});
    applyColumns();
    const bool same = widths.size() == model()->columnCount();
    if (same)
        for (int c = 0; c < widths.size(); ++c)
            if (widths[c] >= 0)
                setColumnWidth(c, widths[c]);
    fitColumns(same ? Fit::Wider : Fit::Exactly);
    m_sizing = false;
}

const GridColumn *BoundGrid::describedColumn(int column) const
{
    const QString name = columnName(model(), column);
    for (const GridColumn &described : m_columns)
        if (described.name.compare(name, Qt::CaseInsensitive) == 0)
            return &described;
    return nullptr;
}

void BoundGrid::applyColumns()
{
    if (!model())
        return;
    const QScopedValueRollback sizing(m_sizing, true);
    const QScopedValueRollback applying(m_applying, true);
    NumberCells *cells = NumberCells::of(this);
    verticalHeader()->setVisible(rowNumbersShown());
    for (int c = 0; c < model()->columnCount(); ++c) {
        const bool hidden = m_hiddenNames.contains(columnName(model(), c).toCaseFolded());
        if (m_columns.isEmpty()) {
            if (hidden)
                setColumnHidden(c, true);
            continue;
        }
        const GridColumn *described = describedColumn(c);
        if (described) {
            if (model()->headerData(c, Qt::Horizontal).toString() != described->caption)
                model()->setHeaderData(c, Qt::Horizontal, described->caption);
            cells->setColumnFormat(c, described->format);
        }
        setColumnHidden(c, !described || hidden);
    }
    if (m_order == ColumnOrder::Described) {
        int place = 0;
        for (const GridColumn &described : std::as_const(m_columns))
            if (const int c = columnNamed(model(), described.name); c >= 0)
                horizontalHeader()->moveSection(horizontalHeader()->visualIndex(c), place++);
    }
}

void BoundGrid::sizeColumn(int column, int width)
{
    const QScopedValueRollback sizing(m_sizing, true);
    setColumnWidth(column, width);
}

int BoundGrid::neededWidth(int column) const
{
    return std::max(horizontalHeader()->sectionSizeHint(column), sizeHintForColumn(column));
}

void BoundGrid::fitColumns(Fit fit)
{
    if (!model())
        return;
    // Columns no window described keep the widths they are given, but none
    // cuts its caption.
    if (m_columns.isEmpty()) {
        for (int c = 0; c < model()->columnCount(); ++c)
            if (!isColumnHidden(c) && columnWidth(c) < horizontalHeader()->sectionSizeHint(c))
                sizeColumn(c, horizontalHeader()->sectionSizeHint(c));
        return;
    }
    for (int c = 0; c < model()->columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        const int needed = neededWidth(c);
        if (fit == Fit::Exactly || columnWidth(c) < needed)
            sizeColumn(c, needed);
    }
    giveStretchTheRest();
}

void BoundGrid::fitColumnsToRows(int first, int last)
{
    if (!model())
        return;
    if (m_columns.isEmpty()) {
        fitColumns();
        return;
    }
    // The rows above were measured as they came: a grid that takes its
    // lines one at a time measures the new ones alone, not every line again
    // at each, and no more of them at once than a column is sized by.
    last = std::min(last, first + horizontalHeader()->resizeContentsPrecision() - 1);
    const int gridLine = showGrid() ? 1 : 0;
    const int stretch = stretchColumn();
    for (int c = 0; c < model()->columnCount(); ++c) {
        if (isColumnHidden(c))
            continue;
        int needed = horizontalHeader()->sectionSizeHint(c);
        for (int r = first; r <= last; ++r)
            needed = std::max(needed, sizeHintForIndex(model()->index(r, c)).width() + gridLine);
        if (c == stretch)
            m_stretchNeeds = std::max(m_stretchNeeds, needed);
        if (columnWidth(c) < needed)
            sizeColumn(c, needed);
    }
    giveStretchTheRest(Stretch::Measured);
}

int BoundGrid::stretchColumn() const
{
    for (int c = 0; c < model()->columnCount(); ++c) {
        const GridColumn *described = isColumnHidden(c) ? nullptr : describedColumn(c);
        if (described && described->stretches)
            return c;
    }
    return -1;
}

void BoundGrid::giveStretchTheRest(Stretch stretchNeeds)
{
    if (m_userSized || m_columns.isEmpty() || !model())
        return;
    const int stretch = stretchColumn();
    if (stretch < 0)
        return;
    int others = 0;
    for (int c = 0; c < model()->columnCount(); ++c)
        if (c != stretch && !isColumnHidden(c))
            others += columnWidth(c);
    if (stretchNeeds == Stretch::Measure)
        m_stretchNeeds = neededWidth(stretch);
    sizeColumn(stretch, std::max(m_stretchNeeds, viewport()->width() - others));
}

void BoundGrid::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    giveStretchTheRest();
}

void BoundGrid::setColumnVisible(int column, bool visible)
{
    if (model() && column >= 0 && column < model()->columnCount()) {
        const QString name = columnName(model(), column).toCaseFolded();
        if (visible)
            m_hiddenNames.remove(name);
        else
            m_hiddenNames.insert(name);
    }
    const QScopedValueRollback sizing(m_sizing, true);
    setColumnHidden(column, !visible || (!m_columns.isEmpty() && !describedColumn(column)));
    if (visible)
        fitColumns();
}

bool BoundGrid::isColumnVisible(int column) const
{
    return !isColumnHidden(column);
}

QList<int> BoundGrid::selectedRows() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
        if (!rows.contains(index.row()))
            rows.append(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void BoundGrid::setDeleteQuestion(const QString &question)
{
    m_deleteQuestion = question;
}

void BoundGrid::setBeforeDelete(std::function<bool(const QList<int> &rows)> check)
{
    m_beforeDelete = std::move(check);
}

void BoundGrid::setDeletingUnasked()
{
    m_deletingUnasked = true;
}

bool BoundGrid::deleteSelectedRows()
{
    const QList<int> rows = selectedRows();
    if ((m_deleteQuestion.isEmpty() && !m_deletingUnasked) || rows.isEmpty() || !model())
        return false;
    if (!m_deletingUnasked && !ask(this, m_deleteQuestion))
        return false;
    if (m_beforeDelete && !m_beforeDelete(rows))
        return false;

    // From the bottom up, so that the rows still to go keep their numbers.
    bool removed = true;
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        removed = model()->removeRow(*row) && removed;
    auto *table = qobject_cast<QSqlTableModel *>(model());
    if (table && (!removed || !table->submitAll())) {
        const QString reason = refusalOf(*table, -1, QStringLiteral("DELETE"));
        table->revertAll();
        showError(this, Error(QStringLiteral("Brisanje nije uspjelo: %1").arg(reason)));
        return false;
    }
    if (!removed)
        return false;
    // A table that writes as it goes keeps its deleted rows, empty, until
    // it reads them again.
    if (table && table->editStrategy() != QSqlTableModel::OnManualSubmit)
        table->select();
    Q_EMIT rowsDeleted();
    return true;
}

void BoundGrid::setBeforeWrite(std::function<void(const QModelIndex &cell, const QString &typed)> check)
{
    m_beforeWrite = std::move(check);
}

void BoundGrid::setAddingRows(bool on)
{
    m_addingRows = on;
}

bool BoundGrid::addRow()
{
    if (!model())
        return false;
    const int row = model()->rowCount();
    if (!model()->insertRow(row))
        return false;
    int column = 0;
    while (column < model()->columnCount() && isColumnHidden(column))
        ++column;
    const QModelIndex first = model()->index(row, column);
    setCurrentIndex(first);
    edit(first);
    return true;
}

bool BoundGrid::writeChanges(QWidget *editor)
{
    auto *table = qobject_cast<QSqlTableModel *>(model());
    if (!table || table->editStrategy() == QSqlTableModel::OnManualSubmit || !table->isDirty())
        return true;
    if (table->submitAll())
        return true;
    const QString reason = refusalOf(*table, currentIndex().row(), {});
    // The editor goes before the rows it may stand on are taken back.
    if (editor)
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    table->revertAll();
    showError(this, Error(reason));
    return false;
}

void BoundGrid::commitData(QWidget *editor)
{
    // A message shown while the cell is written takes the focus from its
    // editor, which would commit the same text again; an editor that rows
    // read again took away has nothing left to commit.
    if (m_committing || state() != EditingState)
        return;
    const QScopedValueRollback committing(m_committing, true);
    // A typed text that breaks its column's width or "not empty" never
    // reaches the model: a table model may write it at once.
    auto *table = qobject_cast<QSqlTableModel *>(model());
    const QModelIndex cell = currentIndex();
    const QMetaProperty typed = editor->metaObject()->userProperty();
    if (cell.isValid() && typed.isValid()) {
        const QString text = typed.read(editor).toString();
        try {
            if (table && typed.metaType().id() == QMetaType::QString)
                db::checkText(table->tableName(), table->record().fieldName(cell.column()), text);
            if (m_beforeWrite)
                m_beforeWrite(cell, text);
        } catch (const Error &error) {
            m_refusal = error.message();
            return;
        }
    }
    QTableView::commitData(editor);
}

void BoundGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Rows read again while the cell was written took its editor with them.
    if (state() != EditingState)
        return;
    // A refused text: the editor closes with nothing written, a new row
    // goes, and the user is told why.
    if (!m_refusal.isEmpty()) {
        const QString refusal = std::exchange(m_refusal, QString());
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (auto *table = qobject_cast<QSqlTableModel *>(model()))
            table->revertAll();
        showError(this, Error(refusal));
        return;
    }
    // A cancelled edit only drops what it began (a new row too).
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    // Writing reloads the rows; the cursor stays where it was.
    const QModelIndex current = currentIndex();
    const int row = current.row();
    const int column = current.column();
    if (!writeChanges(editor))
        return;
    if (model() && !currentIndex().isValid() && row >= 0 && row < model()->rowCount())
        setCurrentIndex(model()->index(row, column));
    QTableView::closeEditor(editor, hint);
}

bool BoundGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool handled = QTableView::edit(index, trigger, event);
    // A click or key on a check box changes its cell without an editor;
    // the edit a move of the cursor starts writes nothing.
    if (event && state() != EditingState)
        writeChanges();
    return handled;
}

void BoundGrid::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Insert && m_addingRows) {
        addRow();
        return;
    }
    if (event->key() == Qt::Key_Delete && (m_deletingUnasked || !m_deleteQuestion.isEmpty())) {
        deleteSelectedRows();
        return;
    }
    QTableView::keyPressEvent(event);
}

void deleteKeyRuns(QAbstractItemView *view, std::function<void()> deletion)
{
    new DeleteKey(view, std::move(deletion));
}

} // namespace velto::kit
