/*
 * Runs a list whose subclass supplies the query, the count of sortable columns and the deletion,
 * while the connection, the reading and the telling of errors are handled here. A header click
 * goes to sortBy; the button and the Delete key go to deleteCurrent, which ends in sortBy again.
 * The base constructor reads nothing, since the functions it would need are pure virtual, so a
 * subclass calls sortBy itself once its grid is set up.
 */
#include "ledgers/partnerledgerlistwindow.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "state/programstate.h"

#include <QPushButton>
#include <QSqlQueryModel>
#include <QSqlRecord>

namespace velto::ledgers {

PartnerLedgerListWindow::PartnerLedgerListWindow(Partneri partneri, const char *deleteButtonName, QWidget *parent)
    : QWidget(parent)
    , partneri(partneri)
    , grid(new kit::BoundGrid(this))
    , deleteButton(kit::button(this, deleteButtonName, "Brisanje", "Kliknite ovdje za brisanje izabrane stavke"))
    , m_rows(new QSqlQueryModel(this))
{
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(grid, &kit::BoundGrid::headerClicked, this, &PartnerLedgerListWindow::sortBy);
    kit::deleteKeyRuns(grid, [this] { deleteCurrent(); });
    connect(deleteButton, &QPushButton::clicked, this, &PartnerLedgerListWindow::deleteCurrent);
    // If the database cannot be opened, the window is still built with m_db null; sortBy then
    // returns at once and deleteCurrent answers as if no row were marked.
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// The model is a child object, destroyed by the QObject base after the member m_db is gone, so its
// query has to be released here.
PartnerLedgerListWindow::~PartnerLedgerListWindow()
{
    // The rows go before the connection they were read on.
    m_rows->clear();
}

void PartnerLedgerListWindow::sortBy(int column)
{
    if (!m_db || column < 0 || column >= sortableColumns())
        return;
    try {
        kit::BusyCursor busy;
        kit::showRows(m_rows, rows(*m_db, column));
        // Set after the read, so a read that throws leaves the former column for the next reading.
        m_column = column;
        if (!grid->model())
            grid->setModel(m_rows);
        if (m_rows->rowCount() > 0)
            grid->setCurrentIndex(m_rows->index(0, 0));
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void PartnerLedgerListWindow::deleteCurrent()
{
    const QModelIndex current = grid->currentIndex();
    if (!m_db || !current.isValid()) {
        kit::inform(this, QStringLiteral("Nema označene stavke za brisanje."));
        return;
    }
    try {
        kit::BusyCursor busy;
        // The whole record is passed, including columns the grid does not show, such as the Sifra
        // of a payment.
        deleteRow(*m_db, m_rows->record(current.row()));
    } catch (const Error &e) {
        kit::showError(this, e);
    }
    // The list shows what is stored now, the row gone or, when it could
    // not go, still there.
    sortBy(m_column);
}

} // namespace velto::ledgers
