#pragma once

#include "kit/boundcolumns.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QListView>
#include <QTimer>

#include <optional>

namespace velto::kit {

// A combo box over a model that shows one column and stands for another:
// the name of a warehouse shown, its code bound. Over paged rows (a long
// list) it sizes itself without measuring its texts.
class BoundCombo : public QComboBox
{
    Q_OBJECT
public:
    explicit BoundCombo(QWidget *parent = nullptr);

    void bind(QAbstractItemModel *model, int shownColumn, int boundColumn);
    // By column name; the names must exist in the model.
    void bind(QAbstractItemModel *model, const QString &shownField, const QString &boundField);

    QVariant boundValue() const;
    // The bound value as text; empty while no row is chosen.
    QString boundText() const;
    // The bound value as a whole-number code; none while no row is chosen.
    std::optional<int> boundCode() const;
    void setBoundValue(const QVariant &value);

    // Choosing by the shown text selects that row and with it the bound
    // value; a text not in the list leaves no row chosen.
    void setShownText(const QString &text);

    // Over paged rows an editable list seeks and completes typed text once
    // typing pauses, the list is opened or a key other than one more
    // letter at the end comes, not at every key: a scanner's digits then
    // cost no page of rows each. Whoever reads the typed text when the
    // field is left asks seekTypedNow() first where it needs the list's
    // completion; a code or barcode can be looked up on its own index
    // without it.
    void seekAfterPause();
    // Typed text the list has not yet sought.
    bool seekPending() const { return m_seekPending; }
    // Seeks and completes the pending text now, as it would have been
    // key by key.
    void seekTypedNow();
    // The pending text was taken as it stands: the list does not follow it.
    void dropPendingSeek();

    void showPopup() override;

protected:
    // Typed letters choose the first row whose shown text begins with
    // them, also while no row is chosen yet; one letter typed again steps
    // on to the next row that begins with it.
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool searchTyped(const QString &typed);
    // Over paged rows the typed text seeks its rows from the index and is
    // completed by the first of them, as Qt's completer does over rows
    // read whole.
    void typedEdited(const QString &typed);
    void seekTyped(const QString &typed, bool added);
    // Whether the key only adds a letter at the end of the text, which a
    // pending seek lets go by.
    bool addsAtEnd(const QKeyEvent *event) const;

    BoundColumns m_columns;
    QString m_search;
    QElapsedTimer m_lastKey;
    QString m_typed;
    bool m_typedAdded = false; // the last edit added letters at the end
    QMetaObject::Connection m_typedSeek;
    bool m_fetchesEarlier = false;
    bool m_seeksAfterPause = false;
    bool m_seekPending = false;
    QTimer m_pause;
};

// A list over a model with a shown and a bound column.
class BoundList : public QListView
{
    Q_OBJECT
public:
    explicit BoundList(QWidget *parent = nullptr);

    void bind(QAbstractItemModel *model, int shownColumn, int boundColumn);
    void bind(QAbstractItemModel *model, const QString &shownField, const QString &boundField);

    int currentRow() const;
    QVariant boundValue() const;
    QString boundText() const;
    void setBoundValue(const QVariant &value);
    void setShownText(const QString &text);

protected:
    // Over paged rows the typed letters seek their rows from the index and
    // choose the first that begins with them; Qt's own search would look
    // only among the rows read.
    void keyboardSearch(const QString &search) override;

private:
    void selectRow(int row);

    BoundColumns m_columns;
    bool m_fetchesEarlier = false;
    QString m_search;
    QElapsedTimer m_lastKey;
};

} // namespace velto::kit
