#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velto::kit {
class BoundCombo;
}
namespace velto::stock {
class ArticlePick;
}

namespace velto::production {

class ReworkOrderWindow;

// "Upis": one consumed article of the rework order in the making, from one
// lot of the current warehouse (the lowest with stock offered), at the
// lot's purchase and selling price; the quantity is held to what the lot
// holds.
class ReworkConsumedDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ReworkConsumedDialog(ReworkOrderWindow &window);

    kit::BoundCombo *const groupCombo; // DBCombo2 "Grupa art. :"
    QPushButton *const newGroupButton; // Command4 "..."
    kit::BoundCombo *const articleCombo; // DBCombo1
    QPushButton *const newArticleButton; // Command3 "..."
    QComboBox *const lotCombo; // DBCombo4
    QLineEdit *const quantityEdit; // Text2
    QLabel *const unitLabel; // Label4
    QLabel *const stockLabel; // Label6
    QLabel *const purchasePriceLabel; // Label8
    QLabel *const sellingPriceLabel; // Label10
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"

    void prihvati();

private:
    void articleChosen();
    void lotChosen();
    void PrikaziStanjeICijene();
    void holdToLot(bool typed);

    ReworkOrderWindow &m_window;
    stock::ArticlePick *m_pick = nullptr;
    int IzabraniArtikal = 0;
    int IzabranaPrimka = 0;
    double m_kolicinaLota = 0;
};

} // namespace velto::production
