#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velto::stock {

// "Izbor izmjene cijena": the posted price changes of the working
// warehouse and year by number (digits only; Enter or a double click
// opens), the date of the one whose number is typed, "Prihvati" that opens
// it in a window of its own and "Izbriši" that deletes it under its
// guards. Modal over the program, it closes when another window of the
// program takes the activation.
class PostedPriceChangesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PostedPriceChangesDialog(QWidget *parent = nullptr);

    QLineEdit *const numberEdit;
    QListWidget *const numberList;
    QLabel *const dateLabel;
    QPushButton *const acceptButton;
    QPushButton *const deleteButton;

    // The main menu's "Izmjene cijena" under "Pregledi".
    static void showList();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadNumbers();
    void showDate();
    void openChosen();
    void deleteChosen();
    // The date of the posted change of the typed number; none when there
    // is no such change.
    std::optional<QString> postedDate() const;
};

} // namespace velto::stock
