#pragma once

#include "kit/boundcombo.h"
#include "kit/pagedrows.h"

#include <QMap>
#include <QSet>
#include <QString>

namespace velto::db {
class Database;
}

namespace velto::kit {

// A list of names to choose from, read a page at a time along its index
// (kit/pagedrows.h), with the extended selection of the pickers: a click
// chooses one name, Ctrl+click adds or takes one, Shift+click a run. A
// choice of every row (as the list opens, or Ctrl+A) stands for the rows
// not yet read too; otherwise the choice is the codes of the rows chosen,
// kept while the list reads other pages.
class ChoiceList : public BoundList
{
    Q_OBJECT
public:
    explicit ChoiceList(QWidget *parent = nullptr);

    // The list's rows, its code and name columns as the statement names
    // them. Throws db::DbError.
    void read(db::Database &db, const PagedList &list, const QString &codeColumn, const QString &nameColumn);
    // The same rows read again (a row was added), the choice kept. Throws
    // db::DbError.
    void readAgain();
    const PagedList &list() const { return m_rows->list(); }
    // Lets go of the rows, before the database goes.
    void clear() { m_rows->clear(); }
    PagedRows *rows() const { return m_rows; }

    void chooseAll();
    void selectAll() override { chooseAll(); }
    // Every row is chosen but those left out by Ctrl+click.
    bool allChosen() const { return m_all; }
    QList<int> leftOutCodes() const { return m_leftOut.values(); }
    // The codes of the rows chosen, while not every row is.
    QList<int> chosenCodes() const { return m_chosen.keys(); }
    // The statement of every code of the list (its values are the list's).
    QString allCodesSql() const;
    // The name of the one row chosen; null for several or none.
    QString onlyChosenName() const;

protected:
    // A click that starts a new choice ends the choice of every row.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index, const QEvent *event) const override;

private:
    int codeAt(int row) const;
    // The view's selection made to show the choice again, over the rows
    // now read.
    void showChoice();
    void takeChange(const QItemSelection &selected, const QItemSelection &deselected);

    PagedRows *m_rows;
    QString m_code;
    int m_codeColumn = -1;
    db::Database *m_db = nullptr;
    // Set as a click starts a new choice, which the selection then shows.
    mutable bool m_all = false;
    mutable bool m_cleared = false;
    bool m_showing = false;
    QMap<int, QString> m_chosen;
    mutable QSet<int> m_leftOut;
};

} // namespace velto::kit
