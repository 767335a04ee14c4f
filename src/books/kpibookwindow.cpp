/*
 * Shows one year's book of receipts and expenditures in a grid that writes edited cells straight
 * to the table, and starts the work on whole entries from its buttons. The window opens its own
 * database connection; the grid's model and the entry dialog both use it. Adding and changing go
 * through KpiEntryWindow, which does the saving, after which the rows are selected again to show
 * the result. If the connection could not be opened, m_db and m_rows stay null and the handlers
 * return without doing anything.
 */
#include "books/kpibookwindow.h"

#include "books/kpibook.h"
#include "books/kpientrywindow.h"
#include "core/cashtakings.h"
#include "core/numberformat.h"
#include "core/postingerror.h"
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

namespace velto::books {

namespace {

const QString byNumber = QStringLiteral("\"REDNI BROJ\"");
// The number breaks ties within a date, the same order RenumerirajKnjiguKPI counts in.
const QString byDate = QStringLiteral("\"NADNEVAK PRIMITKA / IZDATKA\", \"REDNI BROJ\"");

// The columns by their place in the book; the year and the entry type
// stay hidden.
QList<kit::GridColumn> bookColumns()
{
    QList<kit::GridColumn> columns { kit::wholeColumn("REDNI BROJ", "Redni broj"),
        kit::dateColumn("NADNEVAK PRIMITKA / IZDATKA", "Nadnevak"),
        kit::textColumn("BROJ TEMELJNICE", "Broj temeljnice"), kit::nameColumn("OPIS ISPRAVA", "Opis isprave") };
    // Captions go by the order of KpiIznos, as the loop below pairs the caption at i with the
    // column of amount i.
    const char *captions[] = { "Primici u gotovini", "Primici na žiro račun", "Primici u naravi", "PDV u primicima",
        "Ukupni primici", "Izdaci u gotovini", "Izdaci putem žiro računa", "Izdaci u naravi", "PDV u izdacima",
        "Izdaci iz čl. 33", "Ukupno dopušteni izdaci" };
    for (int i = 0; i < kpiIznosa; ++i) {
        const QByteArray name = kpiStupac(static_cast<KpiIznos>(i)).toUtf8();
        columns << kit::amountColumn(name.constData(), captions[i]);
    }
    return columns;
}

// The columns changed in place: the number, the date, the voucher and the
// description.
bool changedInPlace(const QString &column)
{
    // Case is ignored, so the columns are recognised however the model spells their names.
    for (const char *name : { "REDNI BROJ", "NADNEVAK PRIMITKA / IZDATKA", "BROJ TEMELJNICE", "OPIS ISPRAVA" })
        if (column.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool isDate(const QString &column)
{
    return column.compare(u"NADNEVAK PRIMITKA / IZDATKA", Qt::CaseInsensitive) == 0;
}

} // namespace

KpiBookWindow::KpiBookWindow(QWidget *parent)
    : QWidget(parent)
    , grid(new kit::BoundGrid(this))
    , renumberButton(kit::button(this, "Command4", "Renum.", "Kliknite ovdje za renumeraciju KPI"))
    , deleteButton(kit::button(this, "Command3", "Brisanje", "Kliknite ovdje za upis brisanje izabrane stavke u KPI"))
    , changeButton(kit::button(this, "Command2", "Promjena", "Kliknite ovdje za promjenu izabrane stavke u KPI"))
    , newButton(kit::button(this, "Command1", "Upis", "Kliknite ovdje za upis u KPI"))
    , m_godina(state().GodinaKnjizenja)
{
    kit::BusyCursor busy;
    setObjectName(QStringLiteral("Form90"));
    setWindowTitle(QStringLiteral("Knjiga primitaka i izdataka"));
    grid->setObjectName(QStringLiteral("DBGrid1"));
    (new kit::Proportions(this))
        ->place(grid, 0, 0, 1, 0.9)
        .place(renumberButton, 0.05, 0.94, 0.15)
        .place(deleteButton, 0.4, 0.94, 0.15)
        .place(changeButton, 0.6, 0.94, 0.15)
        .place(newButton, 0.8, 0.94, 0.15);
    grid->setColumns(bookColumns());
    grid->setDeleteQuestion(QStringLiteral("Želite li obrisati stavku?"));
    // Judges a cell before it is stored: amounts are refused here because the VAT and totals that
    // depend on them are worked out in the entry window, not in the grid.
    grid->setBeforeWrite([this](const QModelIndex &cell, const QString &typed) {
        const QString column = kit::columnName(m_rows, cell.column());
        if (!changedInPlace(column))
            throw Error(QStringLiteral("Mijenjati možete samo prva četiri stupca."));
        if (isDate(column) && !core::parseDate(typed).isValid())
            throw Error(QStringLiteral("Nije ispravno upisan datum."));
    });
    connect(grid, &kit::BoundGrid::headerClicked, this, &KpiBookWindow::sortBy);
    connect(newButton, &QPushButton::clicked, this, &KpiBookWindow::addEntry);
    connect(changeButton, &QPushButton::clicked, this, &KpiBookWindow::changeEntry);
    connect(deleteButton, &QPushButton::clicked, this, &KpiBookWindow::deleteEntry);
    connect(renumberButton, &QPushButton::clicked, this, &KpiBookWindow::renumber);
    // The grid gets its model last, after the first successful read. After a failure on the way it
    // has no current cell, so changing and deleting find nothing to work on.
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        m_rows = new db::SelectedTableRows(this, m_db->connection(), QStringLiteral("GODINA = ?"), { m_godina }, byNumber);
        m_rows->setTable(db::modelTableName(m_db->connection(), QStringLiteral("KNJIGA_PRIMITAKA_I_IZDATAKA_UPIS")));
        // Each edited cell goes to the database at once; there is no separate saving of a row.
        m_rows->setEditStrategy(QSqlTableModel::OnFieldChange);
        readRows();
        grid->setModel(m_rows);
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// The model is a child of the window, and children are deleted by the base class, after the
// members. Left to that, it would outlive m_db and the connection its query runs on.
KpiBookWindow::~KpiBookWindow()
{
    // The rows go before the connection they were read on.
    delete m_rows;
}

void KpiBookWindow::open()
{
    kit::setStatusText(QStringLiteral(" Knjiga primitaka i izdataka - upis"));
    showSingleChildWindow(QStringLiteral("Form90"), [] { return new KpiBookWindow; });
}

void KpiBookWindow::readRows()
{
    // Selecting again keeps the filter and the order last set on the model, so callers change the
    // order first and then read.
    if (!m_rows->select())
        throw db::DbError(QStringLiteral("Knjiga primitaka i izdataka se ne može pročitati."), m_rows->lastError().text());
}

void KpiBookWindow::sortBy(int column)
{
    if (!m_rows)
        return;
    const QString name = kit::columnName(m_rows, column);
    // The year is the same in every row shown and the entry type is hidden, so neither gives an
    // order worth reading for.
    if (name.compare(u"GODINA", Qt::CaseInsensitive) == 0 || name.compare(u"TIP_UPISA", Qt::CaseInsensitive) == 0)
        return;
    kit::BusyCursor busy;
    // A date sorts its entries by number.
    m_rows->setOrder(isDate(name) ? byDate : QLatin1Char('"') + name + QStringLiteral("\", \"REDNI BROJ\""));
    try {
        readRows();
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void KpiBookWindow::addEntry()
{
    if (!m_db)
        return;
    try {
        KpiEntryWindow entry(*m_db, m_godina, state().FormatBrojeva, this);
        // The number is a proposal: it is not reserved, and the book checks it again when the
        // entry is saved.
        entry.startNew(NoviRedniBrojKpi(*m_db, m_godina));
        entry.exec();
        entrySaved(entry.isSaved());
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void KpiBookWindow::changeEntry()
{
    if (!m_db)
        return;
    const QModelIndex current = grid->currentIndex();
    if (!current.isValid()) {
        kit::inform(this, QStringLiteral("Nije izabrana stavka za promjenu."));
        return;
    }
    try {
        // The number is read from the row's own column, found by name, whichever cell of the row
        // is current.
        const int redniBroj
            = m_rows->index(current.row(), kit::columnNamed(m_rows, QStringLiteral("REDNI BROJ"))).data().toInt();
        KpiEntryWindow entry(*m_db, m_godina, state().FormatBrojeva, this);
        // The entry is read afresh from the table, not taken from the grid, which may be older;
        // one deleted meanwhile throws and its window does not open.
        entry.startChange(StavkaKpiBroja(*m_db, m_godina, redniBroj));
        entry.exec();
        entrySaved(entry.isSaved());
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void KpiBookWindow::deleteEntry()
{
    const QModelIndex current = grid->currentIndex();
    if (!m_db || !current.isValid())
        return;
    try {
        // Deletes without asking; the question set in the constructor belongs to the grid's own
        // deletion.
        ObrisiStavkuKPI(*m_db, m_godina,
            m_rows->index(current.row(), kit::columnNamed(m_rows, QStringLiteral("REDNI BROJ"))).data().toInt());
        readRows();
    } catch (const Error &) {
        // An entry another user deleted or holds stays as it is, unsaid.
    }
}

void KpiBookWindow::renumber()
{
    if (!m_db)
        return;
    const ProgramState &s = state();
    // The two questions stand apart: refusing the first, or an error while the takings are booked,
    // still leads to the second. The takings come first so that entries booked by them are
    // numbered along with the rest.
    if (kit::ask(this, QStringLiteral("Želite li srediti maloprodajni promet u knjizi primitaka i izdataka kroz "
                                      "cijelu godinu ?"))) {
        try {
            kit::BusyCursor busy;
            core::KnjiziSveGotovinskePrometeUKpi(*m_db, m_godina, s.FormatBrojeva);
        } catch (const Error &e) {
            kit::showError(this, e);
        }
    }
    if (!kit::ask(this, QStringLiteral("Želite li renumerirati knjigu primitaka i izdataka po datumima ?")))
        return;
    try {
        {
            // The inner block ends the busy cursor before the message below waits for the user.
            kit::BusyCursor busy;
            RenumerirajKnjiguKPI(*m_db, m_godina);
            // By date is now also the order of the new numbers, so the grid shows 1, 2, 3
            // downwards.
            m_rows->setOrder(byDate);
            readRows();
        }
        kit::inform(this, QStringLiteral("Renumeracija napravljena uspješno."));
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void KpiBookWindow::entrySaved(bool saved)
{
    if (!saved)
        return;
    // Both callers hold this call in their try block, so a failed read is shown there and the
    // focus stays where it was.
    readRows();
    grid->setFocus();
}

} // namespace velto::books
