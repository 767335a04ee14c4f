#pragma once

#include <QDialog>

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
}

namespace velto::masterdata {

// "Upis kontakta": stores one new contact of the partner it was opened for,
// of type 1 and dated today unless the user says otherwise. "..." keeps the
// list of contact types.
class Form119 : public QDialog
{
    Q_OBJECT
public:
    Form119(int partner, QWidget *parent = nullptr);
    ~Form119() override;

    QLineEdit *const Text1;
    kit::BoundCombo *const DBCombo1;
    QPushButton *const Command3;
    QPlainTextEdit *const Text2;
    QPushButton *const Command1;
    QPushButton *const Command2;

private:
    void procitajTipove();
    // Replaces a date that is no date with today's, after saying so.
    void provjeriDatum();
    void prihvati();
    void tipoviUpisa();

    const int m_partner;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const Data1;
};

} // namespace velto::masterdata
