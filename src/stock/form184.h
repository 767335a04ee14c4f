#pragma once

#include <QWidget>

#include <memory>

class QPushButton;
class QSqlQueryModel;
class QTableView;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundList;
}

namespace velto::stock {

class AmbalazaArtiklaModel;

// "Ambalaža vezana uz artikle": every article by name and, for the one
// picked, the packaging that goes with each of its units. "Upis" ties
// another kind to it (Form185), "Izbriši" takes the tie of the grid's row
// away at once; the grid changes quantities and the kinds' data in place.
class Form184 : public QWidget
{
    Q_OBJECT
public:
    explicit Form184(QWidget *parent = nullptr);
    ~Form184() override;

    // The article window's button "Ambalaža": the one window, brought to
    // the front when it is open.
    static void prikazi();

    kit::BoundList *const List1;
    QTableView *const DBGrid1;
    QPushButton *const Command3; // "Izbriši"
    QPushButton *const Command4; // "Upis"

    void izbrisi();
    void upis();

private:
    // The ties of the current article; a failure leaves the grid as it was.
    void prikaziAmbalazu();

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const Data1;
    AmbalazaArtiklaModel *const Data2;
};

} // namespace velto::stock
