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
class NewContactDialog : public QDialog
{
    Q_OBJECT
public:
    NewContactDialog(int partner, QWidget *parent = nullptr);
    ~NewContactDialog() override;

    QLineEdit *const dateEdit;
    kit::BoundCombo *const typeCombo;
    QPushButton *const newTypeButton;
    QPlainTextEdit *const noteEdit;
    QPushButton *const acceptButton;
    QPushButton *const cancelButton;

private:
    void readTypes();
    // Replaces a date that is no date with today's, after saying so.
    void acceptContact();
    void editTypes();

    const int m_partner;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const types;
};

} // namespace velto::masterdata
