#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
}

namespace velto::stock {

class Form5;

// "Upis": adds one article with its quantity per unit to the articles of
// the service current in the services window, which then shows it. A service lists an article once; a second is refused and the
// dialog stays open with its entries.
class Form197 : public QDialog
{
    Q_OBJECT
public:
    explicit Form197(Form5 &usluge);
    ~Form197() override;

    QLabel *const Label1;
    kit::BoundCombo *const DBCombo1; // the article
    QPushButton *const Command3; // "..." new article
    QLabel *const Label2;
    QLineEdit *const Text1; // quantity per unit of the service
    QPushButton *const Command1; // "Prihvati"
    QPushButton *const Command2; // "Odustani"

private:
    void readArticles();
    void noviArtikal();
    void prihvati();

    Form5 &m_usluge;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const Data1;
};

} // namespace velto::stock
