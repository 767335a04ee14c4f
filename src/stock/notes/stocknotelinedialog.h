#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}
namespace velto::kit {
class PagedRows;
class BoundCombo;
class BoundList;
} // namespace velto::kit

namespace velto::stock {

class ArticleNamingSwitch;

class StockNoteWindow;

// "Upis artikla": one line of an issue or return note. The articles that
// have goods (or a shortfall) on a lot of the warehouse and year, narrowed
// by group and named as the company chose or, after the Pause key, by name
// or by code first; the chosen article's lots by receiving-note number with
// the lot's quantity, wholesale price and price with tax; the quantity,
// tested as it is typed against the lot last shown. "Prihvati" adds the
// line to the window's open lines; the dialog closes after it when the
// company wants it so. The return dialog also finds an article by its
// barcode (Ctrl+B, the code, Enter).
class StockNoteLineDialog : public QDialog
{
    Q_OBJECT
public:
    explicit StockNoteLineDialog(StockNoteWindow &window);
    ~StockNoteLineDialog() override;

    kit::BoundCombo *const groupCombo; // DBCombo1
    kit::BoundCombo *const articleCombo; // DBCombo2
    kit::BoundList *const lotList; // DBList2
    QLabel *const priceLabel; // Label4
    QLabel *const taxedPriceLabel; // Label6
    QLabel *const lotQuantityLabel; // Label10
    QLineEdit *const quantityEdit; // Text1
    QPushButton *const acceptButton; // Command1 "Prihvati"

    void prihvati();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillArticles();
    void chooseArticle();
    void PrikaziStanjeLota();
    void testQuantity();
    void findByBarcode();

    StockNoteWindow &m_window;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const groups;
    kit::PagedRows *const articles;
    kit::PagedRows *const lots;
    ArticleNamingSwitch *m_naming = nullptr; // the article list's columns and order
    double m_lotQuantity = 0;
    bool m_testing = false;
    bool UnosBarkoda = false;
    QString m_barcode;
};

} // namespace velto::stock
