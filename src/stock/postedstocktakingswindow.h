#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace velto::stock {

// "Izbor inventure" (Form52): the posted stock-takings of the current
// warehouse and year by number, typed into the field over the list
// (digits only) or picked, with the chosen one's date. "Prihvati" opens it
// in a stock-taking window of its own; "Izbriši" deletes it with the lots
// given back. Modal over the program, it closes when another window of the
// program takes the activation.
class PostedStocktakingsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit PostedStocktakingsWindow(QWidget *parent = nullptr);

    // "Pregledi" / "Inventure" of the main menu.
    static void showList();

    QLineEdit *numberEdit;
    QListWidget *numberList;
    QLabel *dateLabel;
    QPushButton *acceptButton;
    QPushButton *deleteButton;

    void acceptChoice();
    void deleteChoice();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::optional<int> chosenNumber() const;
    void loadNumbers();
    void showDate();
};

} // namespace velto::stock
