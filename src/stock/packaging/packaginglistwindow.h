#pragma once

#include <QWidget>

#include <memory>

class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundList;
}

namespace velto::stock {

// "Ambalaža": the code list of returnable packaging. The kinds by name,
// the chosen one's name, unit and price edited in place (each stored as its
// field is left), "Dodaj" for a new kind and "Izbriši" (or Backspace in
// the list) for one that nothing names any more.
class PackagingListWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PackagingListWindow(QWidget *parent = nullptr);
    ~PackagingListWindow() override;

    // "Osnovni podaci" / "Ambalaža" of the main menu; one window.
    static void open();

    kit::BoundList *const kindList; // List1
    QLineEdit *const nameEdit; // Text2
    QLineEdit *const unitEdit; // Text3
    QLineEdit *const priceEdit; // Text4
    QPushButton *const addButton; // Command1 "Dodaj"
    QPushButton *const deleteButton; // Command2 "Izbriši"

    void addKind();
    void deleteKind();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reload();
    void showChosen();
    void store(int field);

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const kinds;
    int m_sifra = 0; // the kind the fields show, 0 for none
};

} // namespace velto::stock
