#pragma once

#include "books/savedvatreturns.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velto::books {

// "PDV obrasci": the VAT returns saved in the year being posted, on both
// forms (those of the form before 1 March 2012 first), with the chosen
// one's period. "Prihvati" (Enter, a double click) previews it on its own
// form's layout, "Izbriši" deletes it from its own table. A number typed
// that two forms share names the later form's return unless its row of
// the older one is the one chosen in the list.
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
    void showPeriod();
    void preview();
    void remove();

    QList<SpremljeniObrazacPdv> m_obrasci;
};

} // namespace velto::books
