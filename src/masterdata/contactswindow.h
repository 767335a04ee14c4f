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
class Form118 : public QWidget
{
    Q_OBJECT
public:
    explicit Form118(QWidget *parent = nullptr);
    ~Form118() override;

    // The "Kontakti" button of the partner list: one more contacts window.
    static void Kontakti_Click();

    kit::BoundCombo *const DBCombo1;
    kit::BoundGrid *const DBGrid1;
    QPushButton *const Command3;
    QPushButton *const Command4;
    QPushButton *const Command2;
    QPushButton *const Command1;

    // The chosen partner's code as text; empty while the combo's text names
    // no partner.
    QString partnerSifra() const;

    void upis();
    void brisanje();
    void ispis(IspisKontakata ispis);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void prikaziKontakte();

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const Data1;
    KontaktiModel *Data2 = nullptr;
};

} // namespace velto::masterdata
