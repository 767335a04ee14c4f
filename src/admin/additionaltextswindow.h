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

namespace velto::admin {

// "Dodatni tekstovi za račune": the texts that a sales document's header
// offers as its additional text, changed and added in place (each row
// written as it is left) but never deleted here.
class AdditionalTextsWindow : public QDialog
{
    Q_OBJECT
public:
    explicit AdditionalTextsWindow(QWidget *parent = nullptr);
    ~AdditionalTextsWindow() override;

    kit::BoundGrid *const grid;

private:
    std::unique_ptr<db::Database> m_db;
    QSqlTableModel *m_texts = nullptr;
};

} // namespace velto::admin
