#pragma once

#include <QObject>
#include <QVariant>

#include <memory>

class QDialog;
class QPushButton;
class QSqlQueryModel;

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

    // "Grupa art. :" above it: the groups by name, none chosen; a group
    // chosen narrows the list to its articles, the article chosen kept;
    // "..." beside it adds a group, which is then offered.
    void narrowByGroup(kit::BoundCombo *groupCombo, QPushButton *newGroupButton);

private:
    void read();
    void readGroups();
    void newArticle();

    QDialog *const m_dialog;
    kit::BoundCombo *const m_combo;
    kit::PagedRows *const m_rows;
    std::unique_ptr<db::Database> m_db;
    kit::BoundCombo *m_groupCombo = nullptr;
    QSqlQueryModel *m_groups = nullptr;
    QVariant m_group; // the group the list is narrowed to; none: every article
};

} // namespace velto::stock
