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

namespace velto::reports {

// "Kartica ambalaže" (Form198): the user picks a kind of packaging, from
// the list or with the barcode scanner, and a period; its movements in the
// current warehouse and year open in a report window.
class PackagingCardDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PackagingCardDialog(QWidget *parent = nullptr);
    ~PackagingCardDialog() override;

    // The menu's "Rekapitulacija povratne ambalaže".
    static void openFromMenu();

    kit::BoundCombo *const packagingCombo;
    QLabel *const fromLabel;
    QLineEdit *const fromEdit;
    QLabel *const toLabel;
    QLineEdit *const toEdit;
    QPushButton *const acceptButton;
    QPushButton *const cancelButton;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Enter in the packaging list: after a scan, the packaging of the
    // scanned barcode is chosen.
    void packagingEntered();
    void prihvati();

    QSqlQueryModel *m_packaging;
    std::unique_ptr<db::Database> m_db;
    bool m_scanning = false;
};

} // namespace velto::reports
