#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QStandardItemModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
class PagedRows;
} // namespace velto::kit

namespace velto::stock {
class ArticleNamingSwitch;
}

namespace velto::purchasing {

// Where the lines of the dialog go, as the order window opens it.
struct PurchaseOrderLineTarget
{
    int skladiste = 0;
    int godina = 0;
    int brojNarudzbenice = 0; // the number the order window shows
    bool ispravak = false; // into the posted order, not its temporary lines
    bool samoRezervirani = false; // the list holds the articles reserved beyond their stock
};

// "Upis": one article line of a purchase order. The clerk picks the
// article from the list (all, a group's, or after "Rezervirano" those
// reserved for customers beyond their stock; Pause lists them by name or
// code first), or types or scans its barcode. Its unit, reserved quantity
// and stock are shown, and what is reserved beyond the stock is proposed
// as the quantity. "Prihvati" writes the line at once and tells the window,
// which shows its lines again; the dialog closes after it when the company
// wants it so.
class PurchaseOrderItemDialog : public QDialog
{
    Q_OBJECT
public:
    PurchaseOrderItemDialog(const PurchaseOrderLineTarget &target, QWidget *parent = nullptr);
    ~PurchaseOrderItemDialog() override;

    kit::BoundCombo *const groupCombo; // "Grupa art. :"
    QPushButton *const newGroupButton; // "..."
    kit::BoundCombo *const articleCombo; // "Artikal :"
    QPushButton *const newArticleButton; // "...", hidden among the reserved articles
    QLineEdit *const quantityEdit; // "Količina :"
    QLabel *const unitLabel;
    QLabel *const stockLabel; // "Stanje zaliha :"
    QLabel *const reservedLabel; // "Rezervirano :"
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani", also Esc

signals:
    // The article is among the order's lines: written now, or refused as
    // one entered before.
    void lineWritten();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placeControls();
    void readArticles();
    void readReservedArticles();
    void readGroups();
    void articlePicked();
    void articleLeft();
    void showStock(int artikal);
    void prihvati();
    void noviArtikal();
    void novaGrupa();

    const PurchaseOrderLineTarget m_target;
    std::unique_ptr<db::Database> m_db;
    kit::PagedRows *const articleRows;
    QStandardItemModel *const reservedRows;
    QSqlQueryModel *const groupRows;
    stock::ArticleNamingSwitch *m_naming = nullptr;
    int m_artikal = 0; // the article chosen, 0 for none
};

} // namespace velto::purchasing
