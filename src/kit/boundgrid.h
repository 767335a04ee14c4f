#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QTableView>

#include <functional>

namespace velto::kit {

// How a grid shows one column of its rows, the column found by the name
// the rows give it (a statement's own, in any letters): the caption over
// it and, for numbers, the format they are shown in (core::formatNumber's;
// empty for text and codes). The stretching column, the name of what a
// line holds, takes the width the others leave. A column of the lines'
// own ordinal numbers numbers the rows: the grid shows no numbers of its
// own beside it.
struct GridColumn
{
    QString name;
    QString caption;
    QString format{};
    bool stretches = false;
    bool numbersRows = false;
};

// The kinds of column item grids and lists show, names and captions in
// UTF-8: text and codes as they stand, the name that stretches, amounts
// (prices, values, percentages) in the currency format, quantities in the
// quantity format, ordinal and lot numbers in plain digits, stored dates
// as dates.
GridColumn textColumn(const char *name, const char *caption);
GridColumn nameColumn(const char *name, const char *caption);
GridColumn amountColumn(const char *name, const char *caption);
GridColumn quantityColumn(const char *name, const char *caption);
GridColumn wholeColumn(const char *name, const char *caption);
// The ordinal number of a document's line, in plain digits.
GridColumn ordinalColumn(const char *name, const char *caption);
// A date the rows keep as ISO text, shown and typed as dates are (d.m.yyyy).
GridColumn dateColumn(const char *name, const char *caption);

// A grid over a query or table model, as the document windows and code
// lists use it: columns described by name or shown, hidden and sized by
// index, a signal for a click on a column header, and deletion of the
// selected rows with the Delete key after a question that can cancel it. Over a table model that
// writes as it goes (any strategy but manual submit), an edit reaches the
// table as soon as its cell is left; a text beyond its column's width or
// left empty where the column needs one is refused before it is written,
// and a change the database refuses is shown in the user's words and
// undone. Numbers are shown through NumberCells.
class BoundGrid : public QTableView
{
    Q_OBJECT
public:
    explicit BoundGrid(QWidget *parent = nullptr);

    // Over a table model, each column is captioned with its name as the
    // design writes it, whatever letters the engine gives.
    void setModel(QAbstractItemModel *model) override;

    // The columns the grid shows, in the rows' order, under their captions
    // and in their number formats; every other column is hidden. The model
    // keeps the values as stored. Whenever rows are read, by a new binding
    // or the same statement again, the columns keep their captions, formats
    // and widths; the first rows size every column to its caption and
    // texts, and the stretching column takes what is left of the grid's
    // width, as long as the user has not sized a column. With
    // ColumnOrder::Described the columns stand as described instead (the
    // model keeps its order: a header click still reports the rows' column).
    enum class ColumnOrder { Rows, Described };
    void setColumns(QList<GridColumn> columns, ColumnOrder order = ColumnOrder::Rows);

    // A column hidden stays hidden whenever rows are read again.
    void setColumnVisible(int column, bool visible);

    bool isColumnVisible(int column) const;

    // Model rows of the selection, in ascending order.
    QList<int> selectedRows() const;

    // Deleting is off until a question is set. The question is asked Yes/No
    // with No as default; the check, when set, may still refuse the rows
    // (and tell the user why) before anything is deleted.
    void setDeleteQuestion(const QString &question);
    void setBeforeDelete(std::function<bool(const QList<int> &rows)> check);
    // Deleting with the Delete key at once, without a question.
    void setDeletingUnasked();

    // Deletes the selected rows as the Delete key does; false when the user
    // or the check cancelled, or the model refused.
    bool deleteSelectedRows();

    // A check of a typed text (a number's as its editor holds it) before it
    // reaches the model: it refuses the
    // text by throwing velto::Error, and the editor then closes with
    // nothing written and the user is told why.
    void setBeforeWrite(std::function<void(const QModelIndex &cell, const QString &typed)> check);

    // Adding is off until switched on; then the Insert key does what
    // addRow does: an empty row at the end, its first shown cell in edit.
    void setAddingRows(bool on);
    bool addRow();

    // The grid numbers its rows in front of them, unless a column of the
    // lines' own numbers stands in for them or the window turns them off
    // (where the numbers would only stand beside the rows' own keys).
    void setRowNumbersShown(bool shown);
    bool rowNumbersShown() const;

    using QTableView::edit;

Q_SIGNALS:
    void headerClicked(int column);
    void rowsDeleted();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void commitData(QWidget *editor) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    // Writes what the table model holds unwritten; false when refused, the
    // open editor then closed without moving on.
    bool writeChanges(QWidget *editor = nullptr);

    // Exactly: every column as wide as its caption and texts; Wider: none
    // made narrower.
    enum class Fit { Exactly, Wider };
    void fitColumns(Fit fit = Fit::Wider);
    // Wider where the rows added need it.
    void fitColumnsToRows(int first, int last);
    int neededWidth(int column) const;
    void followModel();
    void rememberWidths();
    void restoreWidths();
    void applyColumns();
    const GridColumn *describedColumn(int column) const;
    // The first described column that stretches, -1 for none.
    int stretchColumn() const;
    // Measure: the stretch column's caption and texts measured again;
    // Measured: taken as last measured, the rows added since included.
    enum class Stretch { Measure, Measured };
    void giveStretchTheRest(Stretch stretchNeeds = Stretch::Measure);
    void sizeColumn(int column, int width);

    QList<int> m_widthsBeforeReset;
    QList<GridColumn> m_columns;
    ColumnOrder m_order = ColumnOrder::Rows;
    QSet<QString> m_hiddenNames; // case-folded
    bool m_sizing = false; // the grid itself sizes a column
    bool m_applying = false; // the grid itself captions its columns
    bool m_userSized = false;
    int m_stretchNeeds = 0; // the stretch column's caption and texts, as last measured
    QList<QMetaObject::Connection> m_modelConnections;
    bool m_addingRows = false;
    bool m_rowNumbersShown = true;
    QString m_refusal; // of the text the open editor holds
    bool m_committing = false;
    QString m_deleteQuestion;
    bool m_deletingUnasked = false;
    std::function<bool(const QList<int> &)> m_beforeDelete;
    std::function<void(const QModelIndex &, const QString &)> m_beforeWrite;
};

// The Delete key in the view runs the window's own deletion, as its
// "Izbriši" button does, for grids whose rows the window deletes itself.
void deleteKeyRuns(QAbstractItemView *view, std::function<void()> deletion);

} // namespace velto::kit
