#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
}

namespace velto::stock {

class PriceChangeWindow;

// "Izbor artikala za upis u izmjenu cijena": the articles with goods on
// hand (all, or those of one tax group or one article group), all chosen
// at first; "Prihvati" adds a line for every lot of the chosen articles in
// the warehouse and year, its price raised or lowered by the percentage of
// its wholesale price, or of its purchase price when asked.
class PriceChangePercentageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PriceChangePercentageDialog(PriceChangeWindow *window);

    QListWidget *const articleList;
    kit::BoundCombo *const taxGroupCombo;
    kit::BoundCombo *const articleGroupCombo;
    QLineEdit *const percentageEdit;
    QCheckBox *const fromPurchasePrice;
    QPushButton *const acceptButton;
    QPushButton *const cancelButton;

private:
    // The list anew, every entry chosen; a failure is shown.
    void fillList(int filter, int grupa);
    void percentageLeft();
    void accept() override;

    PriceChangeWindow *m_window;
    QSqlQueryModel *taxGroupRows;
    QSqlQueryModel *articleGroupRows;
};

} // namespace velto::stock
