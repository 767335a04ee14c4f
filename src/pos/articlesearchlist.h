#pragma once

#include <QVariant>
#include <QWidget>

class QLineEdit;
class QListView;

namespace velto::pos {

class ArticleListModel;

// The till's article search: a text line over a list that stays open below
// it. Typing moves the list to the first article whose shown name begins
// with the text; Up and Down in the line and a click in the list choose a
// row and show its name in the line. The line has the focus.
class ArticleSearchList : public QWidget
{
    Q_OBJECT
public:
    explicit ArticleSearchList(QWidget *parent = nullptr);

    // The list shows NAZIV1 and stands for SIFRA.
    void setModel(ArticleListModel *model);

    QLineEdit *textLine() const { return m_line; }
    QListView *list() const { return m_list; }

    // The chosen row, -1 for none.
    int currentRow() const;
    // SIFRA of the chosen row; null when none is chosen.
    QVariant boundValue() const;
    // Chooses the article's row and shows its name; null or a code not in
    // the list chooses nothing and empties the line.
    void setBoundValue(const QVariant &sifra);

Q_SIGNALS:
    // The chosen row or the text changed, by the cashier or the program.
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseRow(int row, bool showName);
    void findTyped(const QString &text);

    QLineEdit *m_line;
    QListView *m_list;
    ArticleListModel *m_model = nullptr;
};

} // namespace velto::pos
