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

namespace velto::purchasing {

class ReceivingNoteWindow;

// "Upis ambalaže ( za evidentno praćenje )": one line of returnable
// packaging on the note of the receiving-note window that opened it, at
// the packaging's price. "Prihvati" refuses a missing packaging and a
// quantity of 0, writes the line, shows the window's lines and totals
// again, enables its posting and closes; "Odustani" writes nothing.
class PackagingEntryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PackagingEntryDialog(ReceivingNoteWindow &window);
    ~PackagingEntryDialog() override;

    kit::BoundCombo *const packagingCombo; // DBCombo1
    QLineEdit *const quantityEdit;         // Text2
    QLabel *const unitLabel;               // Label4
    QLabel *const priceLabel;              // Label6
    QPushButton *const acceptButton;       // Command1 "Prihvati"
    QPushButton *const cancelButton;       // Command2 "Odustani"

private:
    void showPackaging();
    void accept() override;

    ReceivingNoteWindow &m_window;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const packagings;
};

} // namespace velto::purchasing
