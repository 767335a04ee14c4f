#pragma once

#include "kit/pagedrows.h"

#include <QVariant>
#include <QWidget>

class QLineEdit;
class QListView;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundList;
}

namespace velto::pos {

// The till's article search: a text line over a list that stays open below
// it, read a page at a time along the list's index (pos/tillarticlelist.h).
// Typing moves the list to the first article whose shown name begins with
// the text; Up and Down in the line and a click in the list choose a row
// and show its name in the line. The line has the focus.
class ArticleSearchList : public QWidget
{
    Q_OBJECT
public:
    explicit ArticleSearchList(QWidget *parent = nullptr);

    // Shows the list's first page; the list shows NAZIV1 and stands for
    // SIFRA. Throws db::DbError and leaves the rows as they were.
    void read(db::Database &db, const kit::PagedList &list);
    // Lets go of the rows, before the database goes.
    void clear();
    kit::PagedRows *rows() const { return m_rows; }

    QLineEdit *textLine() const { return m_line; }
    QListView *list() const;

    // The chosen row among the rows read, -1 for none.
    int currentRow() const;
    // SIFRA of the chosen article; null when none is chosen.
    QVariant boundValue() const;
    // Chooses the article's row and shows its name; null or a code not in
    // the list chooses nothing and empties the line.
    void setBoundValue(const QVariant &sifra);
    // The article's row, brought among the rows read when it was not; -1
    // when the list does not hold it.
    int rowOf(int sifra);

Q_SIGNALS:
    // The chosen row or the text changed, by the cashier or the program.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void chooseRow(int row, bool showName);
    void findTyped(const QString &text);
    // Up or Down, reading the page beyond the rows read when it is needed.
    void step(int by);
    QVariant sifraAt(int row) const;
    int nameColumn() const;

    QLineEdit *m_line;
    kit::BoundList *m_list;
    kit::PagedRows *m_rows;
    db::Database *m_db = nullptr;
    // A text no shown name begins with: a longer one that begins with it
    // is not sought either.
    QString m_unmatched;
    // An article chosen while the list is hidden (a scan in a barcode mode)
    // is found among the rows once the list shows.
    QVariant m_hiddenChoice;
};

} // namespace velto::pos
