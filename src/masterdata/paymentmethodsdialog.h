#pragma once

#include <QDialog>

#include <memory>

class QSqlTableModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundGrid;
}

namespace velto::masterdata {

// "Načini plaćanja": the payment methods a sales document's header offers,
// edited in place. A changed or new row is written as the cursor leaves it;
// the Delete key takes the chosen rows at once. Documents keep the name as
// text, so nothing here touches them. The opener reads its own list of
// methods again once the modal dialog has closed.
class PaymentMethodsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PaymentMethodsDialog(QWidget *parent = nullptr);
    ~PaymentMethodsDialog() override;

    // Runs the dialog modally.
    static void open(QWidget *parent);

    kit::BoundGrid *const grid;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<db::Database> m_db;
    QSqlTableModel *m_rows = nullptr;
};

} // namespace velto::masterdata
