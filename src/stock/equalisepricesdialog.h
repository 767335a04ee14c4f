#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
}

namespace velto::stock {

class PriceChangeWindow;

// "Izjednačavanje cijena (kod FIFO na najveću cijenu) sa drugim
// skladištem": another warehouse and article groups; "Prihvati" adds a line
// for every lot of those groups whose price differs from the highest price
// of the article's lots with goods in the other warehouse.
class EqualisePricesDialog : public QDialog
{
    Q_OBJECT
public:
    explicit EqualisePricesDialog(PriceChangeWindow *window);

    kit::BoundCombo *const warehouseCombo;
    QListWidget *const groupList;
    QPushButton *const acceptButton;
    QPushButton *const cancelButton;

private:
    void accept() override;

    PriceChangeWindow *m_window;
    QSqlQueryModel *warehouseRows;
};

} // namespace velto::stock
