#pragma once

#include "books/savedvatreturns.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velto::books {

// "PDV obrasci": the VAT returns saved in the year being posted, on every
// form (the oldest form's first), each row saying its form, with the
// chosen one's period. A number typed chooses its row in the list, and
// where forms share it the row already chosen or else the latest form's;
// the arrow keys move the choice to the others. "Prihvati" (Enter, a
// double click) previews the chosen return on its own form's layout,
// "Izbriši" deletes it from its own table.
class SavedVatReturnsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit SavedVatReturnsWindow(QWidget *parent = nullptr);

    // The menu item "PDV obrasci - Pregled".
    static void showList();

    QLineEdit *const numberEdit; // DBList1's entry line
    QListWidget *const numberList; // DBList1's list
    QLabel *const datumOdLabel; // Label3
    QLabel *const datumDoLabel; // Label4
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const deleteButton; // Command2 "Izbriši"

    // The returns read again; a failure is shown, and false.
    bool loadReturns();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<SpremljeniObrazacPdv> chosen() const;
    void rowChosen(int row);
    void numberTyped();
    void showPeriod();
    void preview();
    void remove();

    QList<SpremljeniObrazacPdv> m_obrasci;
};

} // namespace velto::books
