#pragma once

#include <QDialog>

#include <memory>
#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QStandardItemModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
class PagedRows;
} // namespace velto::kit

namespace velto::reports {

// "Upis" (Form113): labels collected article by article from the lots in
// stock of the working warehouse and year. The user picks an article
// (narrowed by its group), one of its lots, how many labels (at most the
// lot's quantity) and the prices; "Dodaj" appends the labels, "Ispis"
// prints all of them and closes the dialog. Opening it empties the labels
// collected before.
class LabelEntryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LabelEntryDialog(QWidget *parent = nullptr);
    ~LabelEntryDialog() override;

    kit::BoundCombo *groupCombo;
    kit::BoundCombo *articleCombo;
    QListWidget *lotList;
    QLineEdit *quantityEdit;
    QLineEdit *priceEdit;
    QLineEdit *retailPriceEdit;
    QPushButton *addButton;
    QPushButton *printButton;

    void chooseGroup();
    void chooseArticle();
    void showLot();
    void addLabels();
    void printLabels();

private:
    void loadArticles(std::optional<int> grupa);
    void loadLots(std::optional<int> artikl);
    void capQuantity();

    std::unique_ptr<db::Database> m_db;
    QStandardItemModel *m_groups;
    kit::PagedRows *m_articles;
    // The company's naming of articles: the list's columns and order.
    QString m_polja;
    QString m_raspored;
    // The chosen lot's quantity, the most labels it takes; none before a
    // lot is chosen.
    std::optional<double> m_lotQuantity;
};

} // namespace velto::reports
