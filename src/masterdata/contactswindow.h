#pragma once

#include <QWidget>

#include <memory>

class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::masterdata {

class KontaktiModel;
enum class IspisKontakata;

// "Kontakti": the contacts of the partner chosen in the combo, added
// through the new-contact dialog, changed and deleted in the grid, and
// printed for a period (of the partner, or of every partner while none is
// chosen). Every opening makes another window with no partner chosen.
class ContactsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ContactsWindow(QWidget *parent = nullptr);
    ~ContactsWindow() override;

    // The "Kontakti" button of the partner list: one more contacts window.
    static void open();

    kit::BoundCombo *const partnerCombo;
    kit::BoundGrid *const contactGrid;
    QPushButton *const printButton;
    QPushButton *const printSummaryButton;
    QPushButton *const deleteButton;
    QPushButton *const newButton;

    // The chosen partner's code as text; empty while the combo's text names
    // no partner.
    QString partnerSifra() const;

    void addContact();
    void deleteContact();
    void print(IspisKontakata vrsta);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showContacts();

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const partners;
    KontaktiModel *contacts = nullptr;
};

} // namespace velto::masterdata
