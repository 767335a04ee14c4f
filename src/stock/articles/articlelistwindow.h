#pragma once

#include "masterdata/codelistwindow.h"

#include <optional>

class QComboBox;

namespace velto::kit {
class BoundCombo;
class PagedRows;
} // namespace velto::kit

namespace velto::stock {

// "Artikli": the company's articles. The list on the left, all articles or
// one group's, is searched by the beginning of its text or by a scanned
// barcode; the fields on the right edit the current article in place and
// show its stock, the prices of its last lot and its last supplier in the
// current warehouse and year. An article that a bill of materials or a
// posted invoice uses is not deleted.
class ArticleListWindow : public masterdata::CodeListWindow
{
    Q_OBJECT
public:
    explicit ArticleListWindow(QWidget *parent = nullptr);
    ~ArticleListWindow() override;

    // List side.
    QLineEdit *const searchEdit;
    QPushButton *const findButton; // "Traži"
    QLabel *const countLabel;
    kit::BoundCombo *const groupFilterCombo;
    QPushButton *const allArticlesButton; // "Svi artikli"

    // Details.
    QLineEdit *const nameEdit; // NAZIV
    QLineEdit *const descriptionEdit; // OPIS
    QLineEdit *const barcodeEdit; // BARKOD
    QLineEdit *const unitEdit; // JED_M
    QLineEdit *const minimumStockEdit; // MIN_ZAL
    QLineEdit *const packageEdit; // PAKOVANJE
    QLineEdit *const noteEdit; // NAPOMENA
    QLineEdit *const dutyEdit; // CARINA%
    kit::BoundCombo *const groupCombo; // article group
    QPushButton *const newGroupButton;
    kit::BoundCombo *const taxGroupCombo;
    QPushButton *const newTaxGroupButton;
    QLineEdit *const priceEdit; // CIJENA_U_VALUTI, without tax
    QLineEdit *const priceWithTaxEdit; // the same with tax, never stored
    kit::BoundCombo *const currencyCombo; // currency
    QPushButton *const newCurrencyButton;
    QLabel *const lastSupplierLabel;
    QLabel *const stockLabel;
    QLabel *const reservedLabel;
    QLabel *const purchasePriceLabel;
    QLabel *const markupLabel;
    QLabel *const priceWithoutTaxLabel;
    QLabel *const priceWithTaxLabel;
    QCheckBox *const vehicleCheck; // "Vozilo"
    QPushButton *const vehicleDataButton; // "Podaci"
    QPushButton *const extraDataButton; // "Dodatni podaci"
    QPushButton *const findExtraDataButton; // "Traži dodatni podatak"
    QPushButton *const packagingButton; // "Ambalaža"

    // The menu item "Artikli": the one window of the list.
    static void open();

    // The articles listed, all or the chosen group's.
    void sviArtikli();
    void izborGrupe();
    // "Traži": the next article after the current one whose list text
    // begins like the search box.
    void traziDalje();

    bool barkodMod() const { return m_barkodMod; }

protected:
    kit::PagedList pagedList() const override;
    QVariant showEntryDialog() override;
    void deleteRow(db::Database &db, const QVariant &sifra) override;
    void rowChanged() override;
    void rowsChanged() override;
    void fieldLeft(QLineEdit *field) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // "Za ... : n art." for the articles listed: all, or one group's.
    void showCount();
    void placeControls();
    void orderFields();
    void applySettings();
    void readCodeLists();

    void trazi(const QString &typed);
    void enterUTrazilici();
    void ukljuciBarkodMod(bool fromList);
    // The SIFRA of the first article in list order (after the current one,
    // when asked) whose list text begins like the typed text, sought from
    // the list's index; invalid for none. Throws for a pattern that can
    // match nothing.
    QVariant firstMatch(const QString &typed, bool afterCurrent);
    // The count of the articles listed, all or the group's.
    void showCount(qlonglong izabrano);
    // All articles chosen to be listed, without reading them yet.
    void chooseAllArticles();

    // Details (form3details.cpp).
    void showDetails();
    void clearFigures();
    void barcodeLeft();
    void priceLeft();
    void priceWithTaxLeft();
    void groupLeft(kit::BoundCombo *combo, const char *column);
    void taxGroupLeft();
    std::optional<double> chosenRate();

    void vehicleClicked();
    void vehicleData();

    QSqlQueryModel *const m_grupe; // GRUPE_A, for both group combos
    QSqlQueryModel *const m_grupePoreza;
    QSqlQueryModel *const m_valute;
    QVariant m_grupa; // the group listed, none for all articles
    bool m_barkodMod = false;
    // The rows a search reads page by page, apart from those shown: the
    // list moves only to the article found.
    kit::PagedRows *const m_searchRows;
    bool m_searchRead = false; // m_searchRows read over the list shown
};

} // namespace velto::stock
