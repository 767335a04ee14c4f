#pragma once

#include "reports/shelf/labelkind.h"

#include <QDialog>

class QPushButton;

namespace velto::reports {

// "Deklaracije" (Form182): the menu of shelf labels and declarations. Each
// button closes it and hands over: the four document buttons first link
// the receiving notes or price changes of the working warehouse and year to
// their rows of the inventory book and then open the picker of a receiving
// note or a price change for the kind they print; "Izbor deklaracija za
// ispis" opens the label entry of single articles.
class DeclarationsMenu : public QDialog
{
    Q_OBJECT
public:
    explicit DeclarationsMenu(QWidget *parent = nullptr);

    // "Ispis deklaracija" of the main menu.
    static void showMenu();

    QPushButton *receivingNoteLabelsButton;
    QPushButton *priceChangeLabelsButton;
    QPushButton *singleArticlesButton;
    QPushButton *receivingNoteDeclarationsButton;
    QPushButton *priceChangeDeclarationsButton;

private:
    void openReceivingNotePicker(LabelKind kind);
    void openPriceChangePicker(LabelKind kind);
    void openLabelEntry();
};

} // namespace velto::reports
