#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace velto::production {

class ReworkOrderWindow;

// "Upis": one cost line of the rework order in the making, a described
// quantity at a purchase price; it touches no stock.
class ReworkCostDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ReworkCostDialog(ReworkOrderWindow &window);

    QLineEdit *const descriptionEdit; // Text1
    QLineEdit *const quantityEdit; // Text2
    QLineEdit *const priceEdit; // Text3
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"

    void prihvati();

private:
    ReworkOrderWindow &m_window;
};

} // namespace velto::production
