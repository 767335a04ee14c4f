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

namespace velto::production {

class PreparationWindow;

// "Upis složenog artikla": a composite article and the quantity to make,
// added to the window's lists at each "Prihvati"; the dialog stays open for
// the next one until "Odustani".
class PreparationProductDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PreparationProductDialog(PreparationWindow &window);
    ~PreparationProductDialog() override;

    kit::BoundCombo *const articleCombo; // DBCombo1
    QLineEdit *const quantityEdit; // Text1
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani"

private:
    void prihvati();

    PreparationWindow &m_window;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const m_articles;
};

} // namespace velto::production
