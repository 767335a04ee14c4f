/*
 * Shows one of two code lists in a read-only grid and reads it again in the order of a clicked
 * header. open builds the window and has sortBy make the first reading by column 0; the grid's
 * header signal calls the same method later. Each reading fills a model of its own, which replaces
 * the one shown only once it has succeeded. The connection is opened at the first reading and then
 * kept for the window's life.
 */
#include "masterdata/basedatatablewindow.h"

#include "db/database.h"
#include "db/error.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/statustext.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QVBoxLayout>

namespace velto::masterdata {

namespace {

// The first name of a column is its alias in baseDataStatement, the second the header shown. The
// order must follow partnerColumns and articleColumns, since sortBy passes the clicked index on: a
// click on "MJESTO", index 2, sorts by partnerColumns[2].
QList<kit::GridColumn> columnsOf(BaseDataTable table)
{
    if (table == BaseDataTable::Partneri)
        return {kit::nameColumn("NAZIV", "NAZIV"),     kit::textColumn("ADRESA", "ADRESA"),
                kit::textColumn("MJESTO", "MJESTO"),   kit::textColumn("TELEFON", "TELEFON"),
                kit::textColumn("MB_JMBG", "MB/JMBG"), kit::textColumn("OSTALO", "OSTALO")};
    return {kit::nameColumn("NAZIV", "NAZIV"),
            kit::textColumn("JM", "JM"),
            kit::textColumn("GRUPA_ARTIKLA", "GRUPA ARTIKLA"),
            kit::textColumn("GRUPA_POREZA", "GRUPA POREZA"),
            kit::quantityColumn("MINIMALNA_ZALIHA", "MINIMALNA ZALIHA"),
            kit::textColumn("SIFRA_ARTIKLA", "ŠIFRA")};
}

} // namespace

BaseDataTableWindow::BaseDataTableWindow(BaseDataTable table, QWidget *parent)
    : QWidget(parent)
    , table(table)
    , grid(new kit::BoundGrid(this))
    , m_rows(new QSqlQueryModel(this))
{
    setObjectName(QStringLiteral("Form70"));
    const bool partners = table == BaseDataTable::Partneri;
    setWindowTitle(partners ? QStringLiteral("Partneri tablično") : QStringLiteral("Artikli tablično"));
    setProperty("Tag", partners ? QStringLiteral("Partneri") : QStringLiteral("Artikli"));

    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setToolTip(QStringLiteral("Kliknite na naslov stupca za sortiranje"));
    QPalette cells = grid->palette();
    cells.setColor(QPalette::Base, QColor(255, 255, 192));
    cells.setColor(QPalette::Text, Qt::black);
    grid->setPalette(cells);
    grid->setColumns(columnsOf(table));
    connect(grid, &kit::BoundGrid::headerClicked, this, &BaseDataTableWindow::sortBy);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
}

BaseDataTableWindow::~BaseDataTableWindow()
{
    // The rows go before the connection they were read on.
    m_rows->clear();
}

bool BaseDataTableWindow::sortBy(int column)
{
    // No statement means no such column, which counts as nothing to do and not as a failure.
    const std::optional<QString> sql = baseDataStatement(table, column);
    if (!sql)
        return true;
    try {
        kit::BusyCursor busy;
        if (!m_db)
            m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        QSqlQuery rows = m_db->select(*sql);
        // A failed reading leaves the rows shown before it. Every row is
        // read at once, so that no open statement keeps the file from
        // other instances' writes while the window stays open.
        auto read = std::make_unique<QSqlQueryModel>(this);
        kit::showRows(read.get(), std::move(rows));
        QSqlQueryModel *shown = m_rows;
        m_rows = read.release();
        // The grid takes the new model before the old one is cleared and deleted, so that it is
        // never left on a model already gone.
        grid->setModel(m_rows);
        shown->clear();
        delete shown;
        return true;
    } catch (const Error &error) {
        kit::showError(this, error);
        return false;
    }
}

void BaseDataTableWindow::openPartners()
{
    open(BaseDataTable::Partneri);
}

void BaseDataTableWindow::openArticles()
{
    open(BaseDataTable::Artikli);
}

void BaseDataTableWindow::open(BaseDataTable table)
{
    kit::setStatusText(table == BaseDataTable::Partneri ? QStringLiteral(" Partneri tablično")
                                                        : QStringLiteral(" Artikli tablično"));
    // Owned here until the first reading succeeds: after a failure, which sortBy has told already,
    // the window is destroyed without having been shown.
    auto window = std::make_unique<BaseDataTableWindow>(table);
    if (!window->sortBy(0))
        return;
    showChildWindow(window.release());
}

} // namespace velto::masterdata
