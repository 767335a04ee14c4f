/*
 * Edits the table of further bank accounts in a grid that fills the whole window, over a
 * connection the window owns. The rows are read and the grid is set up in the constructor; if that
 * fails, the error is shown and the window has no rows to edit.
 */
#include "admin/bankaccountswindow.h"

#include "db/catalog.h"
#include "db/database.h"
#include "db/error.h"
#include "db/tablemodel.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "kit/windowplacing.h"
#include "state/programstate.h"

#include <QSqlError>
#include <QSqlTableModel>

namespace velto::admin {

BankAccountsWindow::BankAccountsWindow(QWidget *parent)
    : QDialog(parent)
    , grid(new kit::BoundGrid(this))
{
    kit::BusyCursor busy;
    kit::setStatusText(QStringLiteral(" Žiro računi"));
    setObjectName(QStringLiteral("Form72"));
    setWindowTitle(QStringLiteral("Žiro računi"));
    grid->setObjectName(QStringLiteral("DBGrid1"));
    kit::placeOnScreen(this, 0.2, 0.35, 0.6, 0.4);
    (new kit::Proportions(this))->place(grid, 0, 0, 1, 1);
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        m_accounts = new db::TableModel(this, m_db->connection());
        m_accounts->setTable(db::modelTableName(m_db->connection(), QStringLiteral("ZIRO_RACUNI")));
        // setSort() only notes the order, which select() then applies; it has to follow
        // setTable(), which resets it.
        m_accounts->setSort(0, Qt::AscendingOrder);
        // Written as each cell is left, so that warehouses and documents
        // opened meanwhile already offer the account.
        m_accounts->setEditStrategy(QSqlTableModel::OnFieldChange);
        // select() reports failure by its result, so it is turned into an exception for the catch
        // below.
        if (!m_accounts->select())
            throw db::DbError(QStringLiteral("Žiro računi se ne mogu pročitati."), m_accounts->lastError().text());
        grid->setColumns({kit::textColumn("ZIRO_RACUN", "Žiro račun")});
        grid->setModel(m_accounts);
        grid->setAddingRows(true);
        grid->setDeletingUnasked();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Members are destroyed before QObject deletes the window's children, so without this delete m_db
// would go first.
BankAccountsWindow::~BankAccountsWindow()
{
    // The rows go before the connection they were read on.
    delete m_accounts;
}

} // namespace velto::admin
