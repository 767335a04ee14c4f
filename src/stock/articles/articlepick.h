#pragma once

#include <QObject>

#include <memory>

class QDialog;
class QPushButton;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
class PagedRows;
} // namespace velto::kit

namespace velto::stock {

// The article combo of a dialog that adds an article to a list: every
// article as the company's article display setting lists them, nothing
// chosen at first, and "..." beside it for a new article, after which the
// list is read again with the article chosen before still chosen. The
// dialog's connection to the company database is the pick's.
class ArticlePick : public QObject
{
    Q_OBJECT
public:
    ArticlePick(QDialog *dialog, kit::BoundCombo *combo, QPushButton *newArticleButton);
    ~ArticlePick() override;

    // Throws velto::Error when the database was not opened.
    db::Database &database();

private:
    void read();
    void newArticle();

    QDialog *const m_dialog;
    kit::BoundCombo *const m_combo;
    kit::PagedRows *const m_rows;
    std::unique_ptr<db::Database> m_db;
};

} // namespace velto::stock
