#pragma once

#include <QDialog>

#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class PagedRows;
class BoundCombo;
}

namespace velto::stock {

class ArticleNamingSwitch;

class StocktakingWindow;

// "Upis" (Form128): the counted quantity of one lot of the count the
// stock-taking window holds. The article is picked from the articles with
// a lot in the warehouse and year (all, or one group's), or scanned: a
// barcode typed into the article field is looked up when the field is
// left. Enter walks article, lot, quantity and "Prihvati", so that a count
// goes on with a scanner and the keys alone. The window keeps one dialog
// while the count lasts; its lists are read when it is made.
class StocktakingLineDialog : public QDialog
{
    Q_OBJECT
public:
    // Throws velto::Error when the lists cannot be read.
    explicit StocktakingLineDialog(StocktakingWindow &window);
    ~StocktakingLineDialog() override;

    // Counting adds to what was counted (the window's count began at a
    // fixed quantity), else replaces it.
    bool PrikazStanjaNula = false;

    kit::BoundCombo *groupCombo;
    kit::BoundCombo *articleCombo;
    QListWidget *lotList;
    QLineEdit *quantityEdit;
    QPushButton *acceptButton;

    // "Prihvati".
    void acceptLine();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void readArticles(std::optional<int> grupa);
    void articleLeft();
    void chooseArticle(int sifra);
    void proposeQuantity();
    void focusArticle();

    StocktakingWindow &m_window;
    db::Database &m_db;
    kit::PagedRows *m_articles;
    QSqlQueryModel *m_groups;
    std::optional<int> m_article;
    ArticleNamingSwitch *m_naming = nullptr;
};

} // namespace velto::stock
