#pragma once

#include "masterdata/entrydialog.h"
#include "stock/articles/articles.h"

#include <memory>

class QSqlQueryModel;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
}

namespace velto::stock {

// "Upis novog artikla", opened modal by the article list and by the item
// entries of documents. A stored article is handed back in
// NoviArtikalNaziv and NoviArtikalSifra of the program state; a cancel
// leaves both as they were. Esc after something was typed asks first.
class NewArticleDialog : public masterdata::EntryDialog
{
    Q_OBJECT
public:
    explicit NewArticleDialog(QWidget *parent = nullptr);
    ~NewArticleDialog() override;

    QLineEdit *const nameEdit; // NAZIV
    QLineEdit *const descriptionEdit; // OPIS
    QLineEdit *const barcodeEdit; // BARKOD
    QLineEdit *const unitEdit; // JED_M
    QLineEdit *const minimumStockEdit; // MIN_ZAL
    QLineEdit *const packageEdit; // PAKOVANJE
    QLineEdit *const noteEdit; // NAPOMENA
    QLineEdit *const dutyEdit; // CARINA%
    kit::BoundCombo *const groupCombo; // GRUPA_A
    kit::BoundCombo *const taxGroupCombo; // GRUPA_P
    QLineEdit *const priceEdit; // CIJENA_U_VALUTI
    kit::BoundCombo *const currencyCombo; // VALUTA
    QPushButton *const newGroupButton; // "..." new article group
    QPushButton *const newTaxGroupButton; // "..." new tax group
    QPushButton *const newCurrencyButton; // "..." new currency

protected:
    bool store() override;

private:
    QPushButton *dots(const char *name, const char *tip);
    // The article as its fields hold it now.
    NoviArtikal entered() const;
    void readList(QSqlQueryModel *data, kit::BoundCombo *combo, const char *table);
    // Shows an entry dialog, then reads its list again; the choice stays.
    void addThrough(masterdata::EntryDialog &dialog, QSqlQueryModel *data, kit::BoundCombo *combo, const char *table);

    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const groupRows;
    QSqlQueryModel *const taxGroupRows;
    QSqlQueryModel *const currencyRows;
    NoviArtikal m_opened; // as the dialog opened
};

} // namespace velto::stock
