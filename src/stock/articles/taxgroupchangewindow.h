#pragma once

#include <QDialog>

#include <memory>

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

// "Zapisnici o promjeni grupe poreza": the date, the tax group whose
// articles move and the group they move to; "Prihvati" makes the change
// with its record of every warehouse's stock and closes, "Odustani" closes
// with nothing written.
class TaxGroupChangeWindow : public QDialog
{
    Q_OBJECT
public:
    explicit TaxGroupChangeWindow(QWidget *parent = nullptr);
    ~TaxGroupChangeWindow() override;

    // The menu item "Knjiženje - Zapisnici o promjeni grupe poreza".
    static void showDialog();

    QLineEdit *const datumEdit; // Text1
    kit::BoundCombo *const staraGrupaCombo; // DBCombo1
    kit::BoundCombo *const novaGrupaCombo; // DBCombo2
    QPushButton *const acceptButton; // Command1 "Prihvati"
    QPushButton *const cancelButton; // Command2 "Odustani"

private:
    void prihvati();

    QSqlQueryModel *const m_stareGrupe;
    QSqlQueryModel *const m_noveGrupe;
    std::unique_ptr<db::Database> m_db;
};

} // namespace velto::stock
