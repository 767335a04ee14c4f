#pragma once

#include "kit/pagedrows.h"

#include <QDialog>

#include <memory>
#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace velto::db {
class Database;
}
namespace velto::kit {
class PagedRows;
class Proportions;
}

namespace velto::reports {

// Where a chooser's number list stands (shares of the window's height)
// and whether the window closes when another window of the program takes
// the activation, as the modal lists do.
struct ChooserShape
{
    double listTop = 0.05;
    double listHeight = 0.9;
    bool closesWhenLeft = true;
};

// The list of a kind of posted document of the working warehouse and year
// by number: a number field over the list (digits only; Enter or a double
// click accepts), the chosen document's header beside it, shown by the
// kind, and "Prihvati". Modal over the program, it closes when another
// window of the program takes the activation, unless its shape keeps it.
class PostedNumberChooser : public QDialog
{
    Q_OBJECT
public:
    QLineEdit *numberEdit;
    QListWidget *numberList;
    QPushButton *acceptButton;

    ~PostedNumberChooser() override;

    // "Prihvati", Enter in the number field and a double click on a number.
    virtual void acceptChoice() = 0;

protected:
    // The list (DBList1) takes the left of the window; the kind places its
    // labels on the right.
    PostedNumberChooser(QWidget *parent, const char *objectName, const QString &caption, const QString &listTip,
        const ChooserShape &shape = {});

    kit::Proportions *proportions() const { return m_proportions; }

    // The numbers of the warehouse and year, ascending, read whole: a kind
    // that gives no paged list.
    virtual QList<int> numbers(db::Database &db);
    // A kind that posts thousands of documents a year gives its numbers as
    // a list read a page at a time, its one column the number: the list
    // shows the first page as it opens and the next as it is scrolled to
    // its end. None by default.
    virtual std::optional<kit::PagedList> pagedNumbers() const;
    // The paged list of a kind kept in a table of its own by warehouse and
    // year under one number: the working warehouse and year's numbers
    // along the table's key.
    static kit::PagedList numbersOfTheYear(const QString &table, const QString &numberColumn);
    // The header of the typed number, or empty labels when it names none.
    virtual void showChosenNote() = 0;

    // The number typed or picked; none while the field is empty.
    std::optional<int> chosenNumber() const;
    // The numbers read again; a failure is shown, and false. Called by the
    // kind once it is made.
    bool loadNumbers();
    // After a deletion: the numbers read again and the field emptied with
    // no display of it, the focus back in it; the kind clears its labels.
    void loadNumbersWithNoChoice();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The rows read of the paged numbers put in the list.
    void showPagedRows(int first, int last);
    void fetchAtEnd(int value);

    kit::Proportions *m_proportions;
    kit::PagedRows *m_pages;
    std::unique_ptr<db::Database> m_pagesDb; // the paged rows' connection
};

} // namespace velto::reports
