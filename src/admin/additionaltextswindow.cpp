/*
 * Edits one table of text rows in a grid, over a database connection that belongs to the window.
 * The constructor does all the work: it opens the connection, reads the rows and only then gives
 * them to the grid, so an error on the way is shown and leaves the grid without them.
 */
#include "admin/additionaltextswindow.h"

#include "db/catalog.h"
#include "db/database.h"
#include "db/error.h"
#include "db/tablemodel.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/captioned.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/windowplacing.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QHeaderView>
#include <QSqlError>
#include <QSqlTableModel>

namespace velto::admin {

AdditionalTextsWindow::AdditionalTextsWindow(QWidget *parent)
    : QDialog(parent)
    , grid(new kit::BoundGrid)
{
    kit::BusyCursor busy;
    const QString caption = QStringLiteral("Dodatni tekstovi za račune");
    setObjectName(QStringLiteral("Form71"));
    setWindowTitle(caption);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    kit::placeOnArea(this, clientArea(), 0.15, 0.3, 0.7, 0.8);
    (new kit::Proportions(this))->place(kit::captioned(this, caption, grid), 0.05, 0.05, 0.9, 0.9);
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        m_texts = new db::TableModel(this, m_db->connection());
        m_texts->setTable(db::modelTableName(m_db->connection(), QStringLiteral("DODATNI_TEKSTOVI_ZA_RACUNE")));
        m_texts->setEditStrategy(QSqlTableModel::OnRowChange);
        // A failed select() only returns false; throwing here sends it to the same message as a
        // connection that would not open.
        if (!m_texts->select())
            throw db::DbError(QStringLiteral("Dodatni tekstovi se ne mogu pročitati."), m_texts->lastError().text());
        grid->setModel(m_texts);
        // The one column, captioned as the texts are read.
        m_texts->setHeaderData(0, Qt::Horizontal, QStringLiteral("Tekst"));
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->setAddingRows(true);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// As a child of the window, m_texts would otherwise be deleted by QObject's destructor, after the
// member m_db. It is null if the database could not be opened, and the delete then does nothing.
AdditionalTextsWindow::~AdditionalTextsWindow()
{
    // The rows go before the connection they were read on.
    delete m_texts;
}

} // namespace velto::admin
