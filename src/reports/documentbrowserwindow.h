#pragma once

#include <QString>
#include <QVariantList>
#include <QWidget>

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
} // namespace velto::kit

namespace velto::reports {

// The document browser "Računi": the posted documents of one kind (Tip:
// "Računi", "Otpremnice", "Ponude", "Predračuni", "Primke", "Dopisi",
// "Međuskladišnice", "Situacije") of the working warehouse and year as
// rows of a grid. Every opening makes a new one, which the list window of
// that kind fills (caption, partner list, rows, the filter's column list,
// the alignment of the amount columns) before it shows it as a child
// window of its own; the browser writes nothing.
//
// It lives here, below the areas whose lists open it (stock, purchasing,
// sales, admin), so that each of them can reach it; what it does with a
// kind's own documents comes from the opener.
//
// For now it shows what its opener gives it. It is to grow into the
// browser that narrows the rows to the partner chosen ("Prikaži"), switches
// the book of invoices, filters invoices by one condition on one column
// (the filter row, shown for invoices only), sorts by a clicked column and
// opens, deletes and marks the chosen documents.
class DocumentBrowserWindow : public QWidget
{
    Q_OBJECT
public:
    // The kind decides which controls show; it is fixed for the window's
    // life.
    explicit DocumentBrowserWindow(const QString &tip, QWidget *parent = nullptr);
    ~DocumentBrowserWindow() override;

    const QString &Tip() const { return m_tip; }

    // The partner picker's rows (Data1): NAZIV shown, SIFRA bound. Read on
    // the browser's own connection to the open company; throws velto::Error.
    void setPartnerRows(const QString &sql, const QVariantList &values = {});
    // The grid's rows (Data2), which replace those shown; throws velto::Error
    // and then keeps the rows it had.
    void setDocumentRows(const QString &sql, const QVariantList &values = {});
    // The names of the grid's columns, in column order.
    QStringList documentColumns() const;
    // How a column's cells align (left unless set).
    void setColumnAlignment(int column, Qt::Alignment alignment);

    kit::BoundCombo *const partnerCombo; // Data1's partners
    kit::BoundGrid *const grid; // Data2's rows
    QComboBox *const filterColumnCombo; // the columns the filter offers
    QComboBox *const filterOperatorCombo;
    QLineEdit *const filterValueEdit;
    QPushButton *const filterButton;

private:
    db::Database &database();

    const QString m_tip;
    std::unique_ptr<db::Database> m_db;
    QSqlQueryModel *const m_partners;
    class DocumentRows;
    DocumentRows *const m_documents;
};

// The partner list most kinds give the browser's picker: every partner by
// name.
QString browserPartnerListSql();

} // namespace velto::reports
