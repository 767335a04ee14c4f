#pragma once

#include "reports/browser/browserkinds.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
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

namespace velto::reports {

// What the browser hands on, as the list window that opens it gives them:
// the areas that own the documents sit above it.
struct BrowserActions
{
    // "Prihvati": the document of that book (0 for a kind without books)
    // and number opened for correction; it tells the user itself of one
    // that is not there.
    std::function<void(int ira, int broj)> open;
    // "Briši": the posted invoice deleted in a transaction of its own; it
    // asks, refuses and tells of a failure itself, and returns in any case.
    std::function<void(int ira, int broj)> deleteInvoice;
};

// The document browser "Računi": the posted documents of one kind (Tip:
// "Računi", "Otpremnice", "Ponude", "Predračuni", "Primke", "Dopisi",
// "Međuskladišnice", "Situacije") of the working warehouse and year as
// rows of a grid, read a page at a time. Every opening makes a new one,
// which the list window of that kind fills and shows as a child window in
// its own place. The rows are narrowed to one partner ("Prikaži"), taken
// from another book of outgoing invoices, filtered by one condition
// (invoices only) and read again in the order of a clicked column header;
// the chosen document opens for correction ("Prihvati", a double click),
// and invoices are marked from the end of the list ("Izaberi") and deleted
// ("Briši"). The browser itself writes nothing.
class DocumentBrowserWindow : public QWidget
{
    Q_OBJECT
public:
    // The kind decides which controls show; it is fixed for the window's
    // life.
    explicit DocumentBrowserWindow(const QString &tip, QWidget *parent = nullptr);
    ~DocumentBrowserWindow() override;

    const QString &Tip() const { return m_tip; }

    // What the opener fills: the partners (the warehouses for transfers),
    // for the book kinds the books with `ira` chosen, the rows by number,
    // the filter's list of columns. Throws velto::Error.
    void fill(int ira = 0);
    void setActions(BrowserActions actions) { m_actions = std::move(actions); }
    // "Briši" and "Izaberi", which the invoice list shows only to a user
    // who may delete invoices.
    void setInvoiceDeletionShown(bool shown);

    // The names of the grid's columns, in column order.
    QStringList documentColumns() const;

    // The handlers; each tells the user of an error itself.
    void showPartner();
    void chooseBook();
    void applyFilter();
    void sortBy(int column);
    void openChosen();
    void deleteChosen();
    void markLast();

    kit::BoundCombo *const partnerCombo; // Data1's partners or warehouses
    kit::BoundCombo *const bookCombo; // Data3's books of outgoing invoices
    kit::BoundGrid *const grid; // Data2's rows
    QComboBox *const filterColumnCombo; // the columns the filter offers
    QComboBox *const filterOperatorCombo;
    QLineEdit *const filterValueEdit;
    QPushButton *const filterButton;
    QPushButton *const showButton;
    QPushButton *const acceptButton;
    QPushButton *const deleteButton;
    QPushButton *const markButton;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    db::Database &database();
    // The rows of the kind for the book chosen now, all partners.
    BrowserRows allRows(QStringList order = byNumber()) const;
    int chosenBook() const;
    // Replaces the rows shown, or throws and keeps them.
    void load(const BrowserRows &rows);
    void layColumnsOut();
    std::optional<int> numberOfRow(int row) const;

    const QString m_tip;
    const BrowserKind &m_kind;
    std::unique_ptr<db::Database> m_db;
    BrowserActions m_actions;
    QStringList m_invoiceOrder = byNumber(); // the invoices' order the filter keeps
    QSqlQueryModel *const m_partners;
    QSqlQueryModel *const m_books;
    kit::PagedRows *const m_rows;
    class Cells;
    Cells *const m_cells;
};

// The steps of a list window's "Tablično": the browser of the kind filled
// (with the list's book for the book kinds) and shown as a child window,
// then the list closed. On an error the list stays open and tells it; none
// is returned then.
DocumentBrowserWindow *showDocumentBrowser(QWidget *list, const QString &tip, BrowserActions actions, int ira = 0);

} // namespace velto::reports
