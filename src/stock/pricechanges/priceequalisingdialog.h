#pragma once

#include "stock/pricechanges/priceequalising.h"

#include <QDialog>

#include <memory>

class QListWidget;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
}

namespace velto::stock {

// "Izjednačavanje cijena (kod FIFO na najveću cijenu) sa drugim
// skladištem" ("Form125"), modal over the price change: the warehouse whose
// highest prices are taken and the article groups (all chosen at first).
// "Prihvati" writes the lines into the open price change and closes with
// QDialog::Accepted, so that the price change shows them; after a failure
// it stays open.
class PriceEqualisingDialog : public QDialog
{
    Q_OBJECT
public:
    PriceEqualisingDialog(const PriceChangeDraft &izmjena, QWidget *parent = nullptr);
    ~PriceEqualisingDialog() override;

    kit::BoundCombo *const warehouseCombo; // DBCombo1
    QListWidget *const groupList; // DBList1
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"

private:
    void prihvati();

    const PriceChangeDraft m_izmjena;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const m_warehouses;
};

} // namespace velto::stock
