#pragma once

#include "masterdata/entrydialog.h"

#include <memory>

class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
}

namespace velto::stock {

// "Upis nove usluge": one new service. Its openers (the service list and
// the service line of sales documents) read their services again after it.
class NewServiceDialog : public masterdata::EntryDialog
{
    Q_OBJECT
public:
    explicit NewServiceDialog(QWidget *parent = nullptr);
    ~NewServiceDialog() override;

    QLineEdit *const nameEdit;
    QLineEdit *const unitEdit;
    kit::BoundCombo *const taxGroupCombo;
    QPushButton *const newTaxGroupButton; // "..."
    QLineEdit *const priceEdit; // price without tax
    QLineEdit *const priceWithTaxEdit; // price with tax
    QLabel *const durationCaption;
    QLineEdit *const durationEdit; // duration in minutes

protected:
    bool store() override;

private:
    void novaGrupaPoreza();
    // The other price follows the one just left, at the chosen group's rate.
    void preracunaj(QLineEdit *izvor, QLineEdit *cilj, double (*racun)(double, double));

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const taxGroupRows;
};

} // namespace velto::stock
