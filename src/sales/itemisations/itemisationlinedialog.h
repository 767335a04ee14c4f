#pragma once

#include <QDialog>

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
}

namespace velto::sales {

class ItemisationWindow;

// "Upis": one article line of a specifikacija. The articles with goods (or
// a shortfall) on a lot of the warehouse and year, narrowed by group and
// named as the company chose or, after Pause, by name or code first; the
// chosen article's lots; the price without and with tax, proposed from the
// lot; the quantity, held as it is typed to what the lot last shown has.
// "Prihvati" adds the line to the window's specifikacija, and the dialog
// closes after it when the company wants it so.
class ItemisationLineDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ItemisationLineDialog(ItemisationWindow &window);
    ~ItemisationLineDialog() override;

    kit::BoundCombo *const groupCombo; // dbcombo1
    kit::BoundCombo *const articleCombo; // DBCombo2
    kit::BoundList *const lotList; // DBList2
    QLineEdit *const priceEdit; // Text2 "Cijena"
    QLineEdit *const taxedPriceEdit; // Text3 "Cijena s por."
    QLineEdit *const quantityEdit; // Text1
    QPushButton *const acceptButton; // Command1 "Prihvati"

    void prihvati();

private:
    void fillArticles();
    void chooseArticle();
    void PrikaziPodatkeArtikla();
    void testQuantity();

    ItemisationWindow &m_window;
    QSqlQueryModel *const m_groups;
    kit::PagedRows *const m_articles;
    kit::PagedRows *const m_lots;
    stock::ArticleNamingSwitch *m_naming = nullptr;
    double m_stopa = 0; // the article's tax rate in percent
    double m_lotQuantity = 0;
    bool m_testing = false;
};

} // namespace velto::sales
