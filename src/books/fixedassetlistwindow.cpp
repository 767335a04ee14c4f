/*
 * Shows the fixed assets in an editable grid and adds or deletes them through the functions of
 * fixedassets. The constructor opens a connection of its own, picks one of two tables and keeps
 * its name, so that reading, numbering rows added in the grid and deleting all go to the same
 * table. The rows are read anew after a saved entry or a deletion. If the connection cannot be
 * opened, the window stays up without rows and both buttons do nothing.
 */
#include "books/fixedassetlistwindow.h"

#include "books/fixedassetentrywindow.h"
#include "books/fixedassets.h"
#include "db/catalog.h"
#include "db/database.h"
#include "db/error.h"
#include "db/tablemodel.h"
#include "kit/boundcolumns.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QPushButton>
#include <QSqlError>
#include <QSqlRecord>

namespace velto::books {

FixedAssetListWindow::FixedAssetListWindow(QWidget *parent)
    : QWidget(parent)
    , grid(new kit::BoundGrid(this))
    , deleteButton(kit::button(this, "Command2", "Brisanje"))
    , newButton(kit::button(this, "Command1", "Upis"))
    , m_godina(state().GodinaKnjizenja)
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form111"));
    setWindowTitle(QStringLiteral("Popis dugotrajne imovine"));
    grid->setObjectName(QStringLiteral("DBGrid1"));
    (new kit::Proportions(this))
        ->place(grid, 0, 0, 1, 0.9)
        .place(deleteButton, 0.6, 0.94, 0.15)
        .place(newButton, 0.8, 0.94, 0.15);
    // The earlier list has the year and number of these.
    grid->setColumns({ kit::wholeColumn("Godina", "Godina"), kit::wholeColumn("Redni broj", "Rbr"),
        kit::nameColumn("Naziv stvari", "Naziv stvari ili prava"),
        kit::textColumn("Isprava broj/nadnevak", "Isprava broj / nadnevak"),
        kit::amountColumn("Nabavna vrijednost", "Nabavna vrijednost"),
        kit::amountColumn("Knjigovodstvena vrijednost", "Knjigovodstvena vrijednost"),
        kit::textColumn("Skupina", "Skupina"), kit::amountColumn("Stopa otpisa", "Stopa otpisa"),
        kit::amountColumn("Svota otpisa", "Svota otpisa"),
        kit::amountColumn("Knjigovodstvena vrijednost na kraju godine", "Knjigov. vr. na kraju godine") });
    // The row is checked before the question, so the Delete key asks nothing when no row is
    // current.
    kit::deleteKeyRuns(grid, [this] {
        if (grid->currentIndex().isValid() && kit::ask(this, QStringLiteral("Želite li obrisati stavku?")))
            deleteAsset();
    });
    grid->setAddingRows(true);
    connect(newButton, &QPushButton::clicked, this, &FixedAssetListWindow::addAsset);
    connect(deleteButton, &QPushButton::clicked, this, &FixedAssetListWindow::deleteAsset);
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        // Chosen once, when the window is made; a later change in the earlier list does not switch
        // the table under an open window.
        m_popis = stariPopisImaGodinu(*m_db, m_godina) ? stariPopisImovine() : popisImovine();
        // Every year, not only the one being posted.
        m_rows = new db::SelectedTableRows(
            this, m_db->connection(), QStringLiteral("1 = 1"), {}, QStringLiteral("GODINA, \"REDNI BROJ\""));
        m_rows->setTable(db::modelTableName(m_db->connection(), m_popis));
        // With this strategy QSqlTableModel writes a changed cell to the table at once, without a
        // separate save.
        m_rows->setEditStrategy(QSqlTableModel::OnFieldChange);
        // A row added below the last is of the year being posted under the
        // next number of the list shown, so that it can be written at once.
        connect(m_rows, &QSqlTableModel::primeInsert, this, [this](int, QSqlRecord &row) {
            // If 7 is the year's highest number, the added row starts with 8. Both fields are
            // marked as generated because QSqlTableModel puts only such fields into its INSERT;
            // without the mark the values would be left out.
            const QVariant values[] = { m_godina, noviRedniBrojPopisa(*m_db, m_popis, m_godina) };
            for (int i : { 0, 1 }) {
                const int column = row.indexOf(QLatin1String(i == 0 ? "GODINA" : "REDNI BROJ"));
                row.setValue(column, values[i]);
                row.setGenerated(column, true);
            }
        });
        // Read before the grid gets the model, so a failed read leaves the grid empty.
        readRows();
        grid->setModel(m_rows);
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// Members are destroyed before the QWidget base deletes its children, so m_db would go first if
// m_rows were left to its parent. When opening failed m_rows is null, and deleting null does
// nothing.
FixedAssetListWindow::~FixedAssetListWindow()
{
    // The rows go before the connection they were read on.
    delete m_rows;
}

void FixedAssetListWindow::open()
{
    kit::setStatusText(QStringLiteral(" Popis dugotrajne imovine - upis"));
    showSingleChildWindow(QStringLiteral("Form111"), [] { return new FixedAssetListWindow; });
}

void FixedAssetListWindow::readRows()
{
    // select() reports failure by its return value only; throwing lets the callers handle it
    // together with the other database errors.
    if (!m_rows->select())
        throw db::DbError(QStringLiteral("Popis dugotrajne imovine se ne može pročitati."), m_rows->lastError().text());
}

void FixedAssetListWindow::addAsset()
{
    if (!m_db)
        return;
    try {
        // The number and the row are always of the current list, whichever
        // list is shown.
        FixedAssetEntryWindow entry(*m_db, m_godina, NoviRedniBrojPDI(*m_db, m_godina), this);
        entry.exec();
        if (entry.isSaved())
            readRows();
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void FixedAssetListWindow::deleteAsset()
{
    const QModelIndex current = grid->currentIndex();
    if (!m_rows || !current.isValid())
        return;
    // The year is taken from the row and not from m_godina, since other years are listed too: with
    // 2024 being posted, a row of 2022 must be deleted as one of 2022.
    const auto value = [&](const char *column) {
        return m_rows->index(current.row(), kit::columnNamed(m_rows, QLatin1String(column))).data().toInt();
    };
    try {
        ObrisiStavkuPopisa(*m_db, m_popis, value("GODINA"), value("REDNI BROJ"));
        readRows();
    } catch (const Error &) {
        // A row another user holds stays as it is, unsaid.
    }
}

} // namespace velto::books
