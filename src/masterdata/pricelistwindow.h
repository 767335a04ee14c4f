#pragma once

#include <QVariant>
#include <QWidget>

#include <memory>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
class BoundGrid;
class PagedRows;
} // namespace velto::kit

namespace velto::masterdata {

// "Cjenici" ("Form126"): the partner price lists. The chosen list's fixed
// article prices and its group discounts are shown in two grids; a price
// or discount is added (or replaced) from the fields above its grid and
// deleted with its "Brisanje" or the Delete key. The list names are edited
// in the grid editor, and a whole list is copied under a new name.
class PriceListWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PriceListWindow(QWidget *parent = nullptr);
    ~PriceListWindow() override;

    kit::BoundCombo *const priceListCombo; // DBComboCjenik
    QPushButton *const editNamesButton; // CommandCjenik "..."
    QPushButton *const copyButton; // CommandKopiranje "Kopiranje"
    kit::BoundCombo *const articleCombo; // DBComboArtikal
    QLineEdit *const priceEdit; // TextCijena
    QLineEdit *const priceWithTaxEdit; // TextCijenaSPorezom
    kit::BoundCombo *const currencyCombo; // DBComboValuta
    QPushButton *const addPriceButton; // CommandCijenaDodaj "Dodaj"
    kit::BoundGrid *const pricesGrid; // DBGridCijene
    QPushButton *const deletePriceButton; // CommandCijeneBrisanje "Brisanje"
    kit::BoundCombo *const groupCombo; // DBComboGrupaArtikla
    QLineEdit *const discountEdit; // TextRabat
    QCheckBox *const currencyPricesCheck; // CheckCijenaValuta
    QPushButton *const addDiscountButton; // CommandRabatDodaj "Dodaj"
    kit::BoundGrid *const discountsGrid; // DBGridRabati
    QPushButton *const deleteDiscountButton; // CommandRabatiBrisanje "Brisanje"

    // The one price-list window, brought to the front when open.
    static void open();

private:
    void layOut();
    void loadCodeLists();
    // The list names as they are now; the choice stays.
    void reloadLists();
    void chooseList();
    void showPrices();
    void showDiscounts();
    void priceLeft();
    void priceWithTaxLeft();
    void addPrice();
    void addDiscount();
    void deletePrice(bool ask);
    void deleteDiscount(bool ask);
    void editNames();
    void copyList();
    // The code chosen in the combo; none after telling the user so and
    // putting the focus there.
    std::optional<int> requireChosen(kit::BoundCombo *combo, const QString &notChosen);
    std::optional<int> chosenList();

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const m_lists;
    kit::PagedRows *const m_articles;
    QSqlQueryModel *const m_currencies;
    QSqlQueryModel *const m_groups;
    QSqlQueryModel *const m_prices;
    QSqlQueryModel *const m_discounts;
    // The list whose rows the grids show: the one last chosen.
    std::optional<int> m_shownList;
};

} // namespace velto::masterdata
