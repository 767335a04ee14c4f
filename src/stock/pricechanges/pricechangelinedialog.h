#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::kit {
class BoundCombo;
class BoundList;
class PagedRows;
}

namespace velto::stock {

class ArticleNamingSwitch;

class PriceChangeWindow;

// "Upis": one line of the price change open in the window, modal over it.
// An article with goods in the warehouse and year (narrowed to a group,
// or found by its barcode after Ctrl+B), one of its lots, the lot's price
// without and with tax, and the new price typed either way. "Prihvati"
// adds the line; the dialog closes after it or stays for the next one, as
// the company says.
class PriceChangeLineDialog : public QDialog
{
    Q_OBJECT
public:
    explicit PriceChangeLineDialog(PriceChangeWindow *window);
    ~PriceChangeLineDialog() override;

    kit::BoundCombo *const articleCombo;
    kit::BoundList *const lotList;
    QLineEdit *const newPriceEdit;
    QLineEdit *const newPriceWithTaxEdit;
    QPushButton *const acceptButton;
    kit::BoundCombo *const groupCombo;
    QLabel *const oldPriceLabel;
    QLabel *const oldPriceWithTaxLabel;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void readArticles();
    // The notes with goods, of the chosen article or all.
    void readLots(const QVariant &artikal);
    void articleChosen();
    void showOldPrice();
    void findByBarcode();
    void accept() override;

    PriceChangeWindow *m_window;
    kit::PagedRows *articleRows;
    kit::PagedRows *lotRows;
    QSqlQueryModel *groupRows;
    ArticleNamingSwitch *m_naming = nullptr; // the article list's columns and order
    double m_stopa = 0;
    // The lot's price as read, which the line keeps whole whatever the
    // label shows of it.
    std::optional<double> m_staraCijena;
    bool m_barcode = false;
};

} // namespace velto::stock
