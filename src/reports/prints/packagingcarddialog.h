#pragma once

#include "reports/limits/reportpicks.h"

#include <QDialog>

#include <functional>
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

// The kind of packaging and the period of its card.
struct PackagingCardChoice
{
    int sifra = 0;
    QString naziv;
    Razdoblje razdoblje;
};

// "Kartica ambalaže" (Form198): the user picks a kind of packaging, from
// the list or with the barcode scanner, and a period; "Prihvati" hands
// them on, with the period in the report limits, and the dialog closes
// once its card is made.
class PackagingCardDialog : public QDialog
{
    Q_OBJECT
public:
    // Makes the card of the choice; whether it was made.
    using Accept = std::function<bool(QWidget *dialog, const PackagingCardChoice &choice)>;

    explicit PackagingCardDialog(Accept accept = {}, QWidget *parent = nullptr);
    ~PackagingCardDialog() override;

    // The menu's "Rekapitulacija povratne ambalaže", modal.
    static void open(const Accept &accept);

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

    Accept m_accept;
    QSqlQueryModel *m_packaging;
    std::unique_ptr<db::Database> m_db;
    bool m_scanning = false;
};

} // namespace velto::reports
