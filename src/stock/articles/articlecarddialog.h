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
class PagedRows;
} // namespace velto::kit

namespace velto::stock {

// "Kartica artikla" (Form34): the article (every article, or one group's;
// Ctrl+B and Enter look a barcode up) and the period whose card is shown
// in a new preview window.
class ArticleCardDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ArticleCardDialog(QWidget *parent = nullptr);
    ~ArticleCardDialog() override;

    // "Izvještaji" / "Kartice artikala" of the main menu.
    static void showDialog();

    kit::BoundCombo *groupCombo;
    kit::BoundCombo *articleCombo;
    QLineEdit *fromEdit;
    QLineEdit *toEdit;
    QPushButton *acceptButton;
    QPushButton *cancelButton;

    // "Prihvati".
    void showCard();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readArticles(const QVariant &grupa);

    std::unique_ptr<db::Database> m_db;
    kit::PagedRows *m_articles;
    QSqlQueryModel *m_groups;
    bool m_readingBarcode = false;
};

} // namespace velto::stock
