#pragma once

#include <QWidget>

#include <memory>
#include <optional>

class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundCombo;
class BoundGrid;
} // namespace velto::kit

namespace velto::admin {

struct WordDocumentKey;

// "Word dokumenti": numbered documents for a partner made from the
// templates of their types, listed for the current warehouse and year,
// opened with the desktop's program and deleted with their files.
class WordDocumentsWindow : public QWidget
{
    Q_OBJECT
public:
    explicit WordDocumentsWindow(QWidget *parent = nullptr);
    ~WordDocumentsWindow() override;

    // The menu's "Word dokumenti": the one window, brought forward when open.
    static void showWindow();

    kit::BoundCombo *const partnerCombo; // DBCombo1
    QPushButton *const newPartnerButton; // Command1
    kit::BoundCombo *const typeCombo; // DBCombo2
    QPushButton *const typesButton; // Command2
    QPushButton *const templateButton; // Command5
    kit::BoundGrid *const documentGrid; // DBGrid1
    QPushButton *const deleteButton; // Command6
    QPushButton *const openButton; // Command3
    QPushButton *const newButton; // Command4

private:
    db::Database &database();
    void readPartners();
    void readTypes();
    void readDocuments();
    void addPartner();
    void editTypes();
    void makeDocument();
    void editTemplate();
    void openDocument();
    void deleteDocument();
    // The grid's current document; none (and the user told) without one.
    std::optional<WordDocumentKey> currentDocument();

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const m_partners;
    QSqlQueryModel *const m_types;
    QSqlQueryModel *const m_documents;
};

} // namespace velto::admin
