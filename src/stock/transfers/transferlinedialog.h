#pragma once

#include <QDialog>

#include <optional>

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
class TransferWindow;

// "Upis": one line of a transfer at a time. An article with goods in the
// source warehouse (by group, by typing its name or code, or by its
// barcode), its lot, the quantity (at most what the lot holds) and the
// price it will have in the target warehouse, without or with tax. The
// line goes into the transfer of the window, new or under correction.
class TransferLineDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TransferLineDialog(TransferWindow &transfer);
    ~TransferLineDialog() override;

    // "Prihvati".
    void prihvati();

private:
    void fillArticles();
    void articleChosen();
    void lotChosen();
    void quantityChanged();
    void priceLeft();
    void taxedPriceLeft();
    void barcodeEntered();
    std::optional<int> chosenArticle() const;

    TransferWindow &m_transfer;
    kit::BoundCombo *groupCombo;
    kit::BoundCombo *articleCombo;
    kit::BoundList *lotList;
    QLineEdit *quantityEdit;
    QLineEdit *priceEdit;
    QLineEdit *taxedPriceEdit;
    QPushButton *acceptButton;
    QSqlQueryModel *groupRows;
    kit::PagedRows *articleRows;
    kit::PagedRows *lotRows;
    ArticleNamingSwitch *m_naming = nullptr;
    double m_stopaPoreza = 0;
    std::optional<double> m_naZalihi; // the chosen lot's quantity on hand: the cap
};

} // namespace velto::stock
