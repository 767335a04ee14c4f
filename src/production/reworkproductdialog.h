#pragma once

#include <QDialog>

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

// "Upis": one product of the rework order in the making. By assignment it
// takes the value of the lines no product has taken yet, proposed per unit
// once the quantity is left; in averaging (`uprosjeci`) its purchase price
// is locked and every product shares the value of all lines.
class ReworkProductDialog : public QDialog
{
    Q_OBJECT
public:
    ReworkProductDialog(ReworkOrderWindow &window, bool uprosjeci);

    kit::BoundCombo *const groupCombo; // DBCombo2 "Grupa art. :"
    QPushButton *const newGroupButton; // Command4 "..."
    kit::BoundCombo *const articleCombo; // DBCombo1
    QPushButton *const newArticleButton; // Command3 "..."
    QLineEdit *const quantityEdit; // Text2
    QLineEdit *const purchasePriceEdit; // Text1
    QLineEdit *const sellingPriceEdit; // Text3
    QLabel *const stockLabel; // Label6
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"

    void prihvati();

private:
    void articleChosen();
    void leaveQuantity();

    ReworkOrderWindow &m_window;
    const bool RaspodijeliNabavnuVrijednost;
    stock::ArticlePick *m_pick = nullptr;
    double m_vrijednost = 0; // the purchase value the product takes
    int m_izabraniArtikal = 0;
};

} // namespace velto::production
