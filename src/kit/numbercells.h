#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace velto::kit {

// How the cells of a view show numbers: every number as numbers are
// written for the user (decimal comma, 1.234,56), in the number format
// of its column when one is given, else as the plain number with the
// decimals it has (1250,5); whole numbers without a format in plain
// digits. Dates, as dates or as ISO text, read dd.mm.yyyy in every column;
// other text passes as it stands. The cells of number columns are typed in number fields. Every
// bound grid shows its cells through it; other views are given it with
// showNumbers.
class NumberCells : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit NumberCells(QObject *parent = nullptr);

    // The view's own, made and set on first use.
    static NumberCells *of(QAbstractItemView *view);

    // The format of a column of dates kept as ISO text: shown and typed as
    // dates are, a typed text that is no date leaving the cell as it was.
    static const QString storedDate;

    // A format as core::formatNumber takes it ("#,##0.00"), or storedDate;
    // an empty one shows the column's numbers plain again.
    void setColumnFormat(int column, const QString &format);
    void setNumberEntry(int column);

    // The text the cell shows.
    QString text(const QModelIndex &index) const;
    // The text a cell is typed over in: its number whole (1250,123456),
    // whatever decimals the cell shows.
    QString editText(const QModelIndex &index) const;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    bool isDateColumn(int column) const;

    QHash<int, QString> m_formats;
    QSet<int> m_numberEntry;
};

// The view shows its numbers through NumberCells.
void showNumbers(QAbstractItemView *view);

// The numbers of this column of the view in the given number format.
void numberFormatColumn(QAbstractItemView *view, int column, const QString &format);

} // namespace velto::kit
