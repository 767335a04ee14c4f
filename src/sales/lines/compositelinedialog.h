#pragma once

#include "sales/lines/compositeline.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QSqlQueryModel;
class QStandardItemModel;
class QTableView;

namespace velto::db {
class Database;
}

namespace velto::kit {
class BoundCombo;
}

namespace velto::sales {

// What the dialog takes from the window that opened it: the sales
// document window (Form102) or the till (Form200).
struct CompositeLineOpener
{
    const char *objectName = nullptr;
    stock::DocumentLines document; // the opener's temporary lines
    LineContext context; // the components' lots and the starting sales condition
    int skladisteZaliha = 0; // where the components are held
    bool izZalihe = false; // an invoice or the till: only lots that hold a component give it
    bool showsValues = false; // the list shows its lots' purchase and selling values
    // The opener shows the lines written, of these articles.
    std::function<void(const QList<int> &components)> afterWriting;
};

// "Upis složenog artikla": a composite article chosen (by group if wished)
// and its quantity typed show its components, their purchase cost and the
// price they make; the clerk may delete and add components and type
// another price for the one sale. "Prihvati" writes one article line per
// component, held on its lot, all in one transaction.
class CompositeLineDialog : public QDialog
{
    Q_OBJECT
public:
    CompositeLineDialog(CompositeLineOpener opener, QWidget *parent);
    ~CompositeLineDialog() override;

    // The components of the one sale, which "Upis" adds to.
    const QList<SastavniDio> &sastavniDijelovi() const { return m_dijelovi; }
    void dodajSastavniDio(const SastavniDio &dio);

    kit::BoundCombo *const groupCombo; // DBCombo3
    kit::BoundCombo *const articleCombo; // DBCombo1
    kit::BoundCombo *const conditionCombo; // DBCombo2
    QLineEdit *const quantityEdit; // Text2
    QLineEdit *const purchasePriceEdit; // Text3
    QLineEdit *const priceEdit; // Text4
    QLabel *const currencyPriceLabel; // Label22
    QTableView *const componentGrid; // DataGrid1
    QPushButton *const deleteButton; // "Brisanje"
    QPushButton *const addButton; // "Upis"
    QPushButton *const acceptButton; // "Prihvati"
    QPushButton *const cancelButton; // "Odustani"

private:
    void load();
    void placeControls();
    void groupChosen();
    void articleChosen();
    void quantityChanged();
    // Rebuilds the components from the bill and works out the purchase
    // cost and the price for the quantity; a failure shows and zeroes.
    void recompute();
    void OsvjeziSlozeniArtikal(int artikal, double kolicina);
    void showComponents();
    // The price field takes the components' price; a failure is shown.
    void showComponentsPrice();
    void deleteComponent();
    void addComponent();
    void prihvati();
    ComponentStock componentStock() const;
    // Throws velto::Error when the load could not open the company.
    db::Database &database();

    CompositeLineOpener m_opener;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const m_groups;
    QSqlQueryModel *const m_articles;
    QSqlQueryModel *const m_conditions;
    QStandardItemModel *const m_components;
    QList<SastavniDio> m_dijelovi;
};

} // namespace velto::sales
