#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velto::stock {

// "Izbor međuskladišnice": the posted transfers of the working warehouse
// and year by number (typed as digits or picked), the chosen one's date and
// target warehouse; it opens the chosen transfer for correction or cancels
// it. Modal over the program.
class TransferListWindow : public QDialog
{
    Q_OBJECT
public:
    explicit TransferListWindow(QWidget *parent = nullptr);

    // "Pregledi" / "Međuskladišnice" of the main menu.
    static void showList();

    QLineEdit *numberEdit;
    QListWidget *numberList;
    QLabel *dateLabel;
    QLabel *targetLabel;
    QPushButton *acceptButton;
    QPushButton *deleteButton;

    // "Prihvati", Enter and a double click: the transfer opens for
    // correction and the list closes.
    void prihvati();
    // "Izbriši": after a question the transfer is cancelled; the list is
    // read again.
    void izbrisi();

private:
    std::optional<int> chosenNumber() const;
    void loadNumbers();
    void showChosen();
};

} // namespace velto::stock
