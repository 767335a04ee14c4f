#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace velto::db {
class Database;
}
namespace velto::kit {
class Proportions;
}

namespace velto::stock {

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

    // "Prihvati", Enter in the number field and a double click on a number.
    virtual void acceptChoice() = 0;

protected:
    // The list (DBList1) takes the left of the window; the kind places its
    // labels on the right.
    PostedNumberChooser(QWidget *parent, const char *objectName, const QString &caption, const QString &listTip,
        const ChooserShape &shape = {});

    kit::Proportions *proportions() const { return m_proportions; }

    // The numbers of the warehouse and year, ascending.
    virtual QList<int> numbers(db::Database &db) = 0;
    // The header of the typed number, or empty labels when it names none.
    virtual void showChosenNote() = 0;

    // The number typed or picked; none while the field is empty.
    std::optional<int> chosenNumber() const;
    // The numbers read again; a failure is shown, and false. Called by the
    // kind once it is made.
    bool loadNumbers();
    // After a deletion: the numbers read again and the field emptied with
    // no display of it; the kind clears its labels.
    void loadNumbersWithNoChoice();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    kit::Proportions *m_proportions;
};

} // namespace velto::stock
