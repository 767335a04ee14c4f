/*
 * Shows one kind of cash voucher in an editable grid and leaves the work on whole vouchers to the
 * cashvouchers functions and the entry window. The constructor opens the window's own connection,
 * selects the rows and only then gives them to the grid; if a step fails, the window stays without
 * rows. Cell edits go through the model, while adding and deleting go past it in SQL, so both are
 * followed by readRows.
 */
#include "books/cashbookwindow.h"

#include "books/cashvoucherwindow.h"
#include "db/catalog.h"
#include "db/database.h"
#include "db/error.h"
#include "db/tablemodel.h"
#include "db/values.h"
#include "kit/boundcolumns.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/proportions.h"
#include "kit/statustext.h"
#include "reports/prints/documentprints.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QPushButton>
#include <QSqlError>
#include <QSqlRecord>

namespace velto::books {

// The warehouse and year are copied from the program state once, so the window keeps to its
// vouchers when the state changes later.
CashBookWindow::CashBookWindow(VrstaBlagajne vrsta, QWidget *parent)
    : QWidget(parent)
    , grid(new kit::BoundGrid(this))
    , newButton(kit::button(this, "Command1", "Upis", "Kliknite ovdje za upis novog dokumenta"))
    , deleteButton(kit::button(this, "Command2", "Brisanje", "Kliknite ovdje za brisanje izabranog dokumenta"))
    , printButton(kit::button(this, "Command3", "Ispis", "Kliknite ovdje za ispis izabranog dokumenta"))
    , m_vrsta(vrsta)
    , m_skladiste(state().SifraSkladista)
    , m_godina(state().GodinaKnjizenja)
{
    kit::BusyCursor busy;
    const BlagajnaVrste &kind = blagajnaVrste(vrsta);
    setObjectName(QStringLiteral("Form108"));
    setWindowTitle(QLatin1String(kind.tag));
    grid->setObjectName(QStringLiteral("DBGrid1"));
    (new kit::Proportions(this))
        ->place(grid, 0, 0, 1, 0.85)
        .place(deleteButton, 0.55, 0.9, 0.1)
        .place(printButton, 0.7, 0.9, 0.1)
        .place(newButton, 0.85, 0.9, 0.1);
    // The words stay hidden, as do the warehouse and year.
    grid->setColumns({ kit::wholeColumn("BROJ", "Broj"), kit::dateColumn("Datum", "Datum"),
        kit::nameColumn(kind.partyColumn, kind.partyColumn), kit::textColumn("Za", "Za"),
        kit::amountColumn("Iznos", "Iznos") });
    // The Delete key deletes as "Brisanje" does, once the user agreed.
    kit::deleteKeyRuns(grid, [this] {
        // The number is looked for first, so without a current row nothing is asked.
        if (currentNumber() && kit::ask(this, QStringLiteral("Želite li obrisati stavku?")))
            deleteVoucher();
    });
    connect(newButton, &QPushButton::clicked, this, &CashBookWindow::addVoucher);
    connect(deleteButton, &QPushButton::clicked, this, &CashBookWindow::deleteVoucher);
    connect(printButton, &QPushButton::clicked, this, &CashBookWindow::printVoucher);
    try {
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
        m_rows = new db::SelectedTableRows(this, m_db->connection(), QStringLiteral("SKLADISTE = ? AND GODINA = ?"),
            { m_skladiste, m_godina }, QStringLiteral("BROJ"));
        m_rows->setTable(db::modelTableName(m_db->connection(), QLatin1String(kind.table)));
        // A changed cell is written as soon as its edit ends, and beforeUpdate below runs just
        // before that UPDATE.
        m_rows->setEditStrategy(QSqlTableModel::OnFieldChange);
        // Whatever cell changed, the row is written with the words of its
        // amount.
        connect(m_rows, &QSqlTableModel::beforeUpdate, this, [](int, QSqlRecord &row) {
            const int words = row.indexOf(QStringLiteral("Slovima"));
            try {
                // The words depend on the date as well as on the amount, so a changed Datum
                // rewrites them too: moved from 2022 to 2023, a voucher of a kuna or euro company
                // goes from words in kuna to words in euro.
                row.setValue(words,
                    slovimaBlagajne(row.value(row.indexOf(QStringLiteral("Iznos"))).toDouble(),
                        db::dateFromIso(row.value(row.indexOf(QStringLiteral("Datum")))), state().DomacaValuta));
                // Only columns marked as generated enter the UPDATE. When slovimaBlagajne throws,
                // this line is skipped and Slovima is left out of it.
                row.setGenerated(words, true);
            } catch (const Error &) {
                // An amount without words keeps the words it had.
            }
        });
        readRows();
        grid->setModel(m_rows);
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

// Left to its parent, the model would be deleted in the QWidget destructor, when the member m_db
// is already gone.
CashBookWindow::~CashBookWindow()
{
    // The rows go before the connection they were read on.
    delete m_rows;
}

void CashBookWindow::openReceipts()
{
    open(VrstaBlagajne::Uplatnice);
}

void CashBookWindow::openPayouts()
{
    open(VrstaBlagajne::Isplatnice);
}

void CashBookWindow::open(VrstaBlagajne vrsta)
{
    kit::setStatusText(QString::fromUtf8(blagajnaVrste(vrsta).statusText));
    showChildWindow(new CashBookWindow(vrsta));
}

void CashBookWindow::readRows()
{
    if (!m_rows->select())
        throw db::DbError(QStringLiteral("Blagajna se ne može pročitati."), m_rows->lastError().text());
}

std::optional<int> CashBookWindow::currentNumber() const
{
    const QModelIndex current = grid->currentIndex();
    // Either can be missing: m_rows is null when the connection could not be opened, and the index
    // is invalid when the grid is empty or got no model.
    if (!m_rows || !current.isValid())
        return std::nullopt;
    return m_rows->index(current.row(), kit::columnNamed(m_rows, QStringLiteral("BROJ"))).data().toInt();
}

void CashBookWindow::addVoucher()
{
    if (!m_db)
        return;
    try {
        // The entry window works on this window's connection. Its constructor already queries the
        // number to offer, so an error there lands in the catch below.
        CashVoucherWindow entry(*m_db, m_vrsta, m_skladiste, m_godina, this);
        entry.exec();
        // Read again however the entry closed: others may have added too.
        readRows();
    } catch (const Error &e) {
        kit::showError(this, e);
    }
}

void CashBookWindow::deleteVoucher()
{
    // Having a number also means that the constructor got as far as giving the grid its model, so
    // m_db is set and needs no check of its own.
    const std::optional<int> broj = currentNumber();
    if (!broj) {
        kit::inform(this, QStringLiteral("Nema označenog retka za brisanje."));
        return;
    }
    try {
        ObrisiBlagajnickiDokument(*m_db, m_vrsta, m_skladiste, m_godina, *broj);
        readRows();
    } catch (const Error &) {
        // A voucher another user holds stays as it is, unsaid.
    }
}

void CashBookWindow::printVoucher()
{
    const std::optional<int> broj = currentNumber();
    if (!broj) {
        kit::inform(this, QStringLiteral("Nema označenog retka za ispis."));
        return;
    }
    if (m_vrsta == VrstaBlagajne::Uplatnice)
        reports::IspisBlagajnickeUplatnice(m_skladiste, *broj, 0);
    else
        reports::IspisBlagajnickeIsplatnice(m_skladiste, *broj, 0);
}

} // namespace velto::books
