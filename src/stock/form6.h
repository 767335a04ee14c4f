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
class Form6 : public masterdata::EntryDialog
{
    Q_OBJECT
public:
    explicit Form6(QWidget *parent = nullptr);
    ~Form6() override;

    QLineEdit *const Text2; // name
    QLineEdit *const Text3; // unit
    kit::BoundCombo *const DBCombo1; // tax group
    QPushButton *const Command3; // "..."
    QLineEdit *const Text4; // price without tax
    QLineEdit *const Text1; // price with tax
    QLabel *const Label6;
    QLineEdit *const Text5; // duration in minutes

protected:
    bool store() override;

private:
    void novaGrupaPoreza();
    // The other price follows the one just left, at the chosen group's rate.
    void preracunaj(QLineEdit *izvor, QLineEdit *cilj, double (*racun)(double, double));

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const Data1;
};

} // namespace velto::stock
