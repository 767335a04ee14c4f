#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class PagedRows;
class BoundCombo;
class BoundList;
} // namespace velto::kit

namespace velto::stock {

class ArticleNamingSwitch;
class LotRemovalWindow;

// "Upis artikla": adds lines to the document open in its write-off, stock
// removal or supplier return window, one lot at a time. The article list
// can be narrowed to a group; a write-off's article can be read by a
// barcode scanner (Ctrl+B, the code, Enter). A write-off proposes no
// quantity: the clerk types it, held to what the lot has free. A return
// proposes the lot's goods on hand and is held to them.
class LotRemovalLineDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LotRemovalLineDialog(LotRemovalWindow &window);
    ~LotRemovalLineDialog() override;

    kit::BoundCombo *groupCombo;
    kit::BoundCombo *articleCombo;
    kit::BoundList *lotList;
    QLabel *priceLabel;
    QLabel *taxedPriceLabel;
    QLineEdit *quantityEdit;
    QPushButton *acceptButton;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readArticles();
    void readLots(bool ofArticle);
    void articleChosen();
    void showLot();
    void checkQuantity();
    void findBarcode();
    void accept() override;

    LotRemovalWindow &m_window;
    QSqlQueryModel *m_groups;
    kit::PagedRows *m_articles;
    kit::PagedRows *m_lots;
    // The article list's columns and order, switched by Pause.
    ArticleNamingSwitch *m_naming = nullptr;
    double m_limit = 0;
    bool m_readingBarcode = false;
};

} // namespace velto::stock
