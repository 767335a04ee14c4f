#pragma once

#include <QWidget>

#include <memory>

class QPushButton;

namespace velto::db {
class Database;
}
namespace velto::kit {
class BoundGrid;
class BoundList;
class PagedRows;
} // namespace velto::kit

namespace velto::stock {

class AmbalazaArtiklaModel;

// "Ambalaža vezana uz artikle": every article by name and, for the one
// picked, the packaging that goes with each of its units. "Upis" ties
// another kind to it (NewArticlePackagingDialog), "Izbriši" takes the tie of the grid's row
// away at once; the grid changes quantities and the kinds' data in place.
class ArticlePackagingWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ArticlePackagingWindow(QWidget *parent = nullptr);
    ~ArticlePackagingWindow() override;

    // The article window's button "Ambalaža": the one window, brought to
    // the front when it is open.
    static void prikazi();

    kit::BoundList *const articleList;
    kit::BoundGrid *const packagingGrid;
    QPushButton *const deleteButton; // "Izbriši"
    QPushButton *const addButton; // "Upis"

    void izbrisi();
    void upis();

private:
    // The ties of the current article; a failure leaves the grid as it was.
    void prikaziAmbalazu();

    std::unique_ptr<db::Database> m_db;
    kit::PagedRows *const articleRows;
    AmbalazaArtiklaModel *const packagingRows;
};

} // namespace velto::stock
