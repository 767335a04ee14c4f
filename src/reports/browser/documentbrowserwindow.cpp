/*
 * Shows the posted documents of one kind in a grid and reads them again whenever the user narrows
 * or reorders them. The handlers rely on fill(), which binds the combos and does the first load.
 * Each read of documents starts from allRows(), has a partner, a condition or an order added, and
 * goes through load() into m_rows; the grid sees those rows through Cells, which formats them and
 * keeps the raw values within reach. Document pages and lookups share the connection that
 * database() opens. Opening and deleting a document are handed to the callbacks in m_actions.
 */
#include "reports/browser/documentbrowserwindow.h"

#include "core/numberformat.h"
#include "db/croatian.h"
#include "db/database.h"
#include "db/error.h"
#include "db/values.h"
#include "kit/boundcombo.h"
#include "kit/boundgrid.h"
#include "kit/busycursor.h"
#include "kit/controls.h"
#include "kit/messages.h"
#include "kit/modelrows.h"
#include "kit/numberentry.h"
#include "kit/pagedrows.h"
#include "kit/proportions.h"
#include "state/childwindows.h"
#include "state/programstate.h"

#include <QComboBox>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQueryModel>

namespace velto::reports {

// The grid's cells as the user reads them: amounts in the company's number
// format and right-aligned, stored dates as dd.mm.yyyy.
class DocumentBrowserWindow::Cells : public QIdentityProxyModel
{
public:
    // Keeps a reference to the kind, not a copy, so the kind has to outlive this model.
    Cells(const BrowserKind &kind, QObject *parent)
        : QIdentityProxyModel(parent)
        , m_kind(kind)
    {
    }

    // After a header click delivery notes align their numbers right too.
    bool numbersRight = false;

    QVariant data(const QModelIndex &item, int role) const override
    {
        // A column beyond those the kind describes is treated as plain text, so an extra column in
        // the query is shown as it comes.
        const BrowserValue kind = item.column() < m_kind.columns.size() ? m_kind.columns.at(item.column()).value
                                                                         : BrowserValue::Text;
        if (role == Qt::TextAlignmentRole) {
            const bool right = kind == BrowserValue::Amount || (numbersRight && kind == BrowserValue::Whole);
            return QVariant::fromValue((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        const QVariant value = QIdentityProxyModel::data(item, role);
        // Roles other than display get the raw value, which numberOfRow() relies on when it asks
        // for Qt::EditRole. A null leaves here too, so an empty amount stays blank and is not
        // formatted as zero.
        if (role != Qt::DisplayRole || value.isNull())
            return value;
        if (kind == BrowserValue::Amount)
            return core::formatNumber(value.toDouble(), state().FormatBrojeva);
        // A stored text that does not parse as a date falls through and is shown unchanged.
        if (kind == BrowserValue::Date)
            if (const QDate date = db::dateFromIso(value); date.isValid())
                return core::formatDate(date);
        return value;
    }

    // The columns' names as the kind writes them; a server gives them in
    // small letters.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // The filter's column combo is filled from these names and hands them back as text to
        // filterCondition(), so the spelling has to be the kind's own and not the server's.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < m_kind.columns.size())
            return m_kind.columns.at(section).name;
        return QIdentityProxyModel::headerData(section, orientation, role);
    }

private:
    const BrowserKind &m_kind;
};

namespace {

// An unknown tip stops a build with assertions on; with them off the window falls back to the
// invoices, while Tip() still returns the text it was given.
const BrowserKind &kindOf(const QString &tip)
{
    const BrowserKind *kind = browserKind(tip);
    Q_ASSERT_X(kind, "DocumentBrowserWindow", "an unknown Tip");
    return kind ? *kind : *browserKind(QStringLiteral("Računi"));
}

// Gives the position of the column whose name matches exactly, or -1. The callers look up "Broj"
// and use the result directly, so a kind shown here needs a column of that name.
int columnOf(const BrowserKind &kind, const QString &name)
{
    for (int c = 0; c < kind.columns.size(); ++c)
        if (kind.columns.at(c).name == name)
            return c;
    return -1;
}

bool isInvoices(const BrowserKind &kind)
{
    return kind.tip == QStringLiteral("Računi");
}

} // namespace

// Builds the controls and connects them but reads nothing from the database; that waits for
// fill(). The models and controls are children of the window, and m_kind is set before m_cells,
// which takes a reference to it.
DocumentBrowserWindow::DocumentBrowserWindow(const QString &tip, QWidget *parent)
    : QWidget(parent)
    , partnerCombo(kit::boundCombo(this, "DBCombo1"))
    , bookCombo(kit::boundCombo(this, "DBCombo2", "Izaberite knjigu IRA"))
    , grid(new kit::BoundGrid(this))
    , filterColumnCombo(new QComboBox(this))
    , filterOperatorCombo(new QComboBox(this))
    , filterValueEdit(kit::lineEdit(this, "Text1"))
    , filterButton(kit::button(this, "Command3", "Filter"))
    , showButton(kit::button(this, "Command1", "Prikaži", "Kliknite ovdje za prikaz ponude izabranog partnera"))
    , acceptButton(kit::button(this, "Command2", "Prihvati", "Kliknite ovdje za otvaranje izabrane ponude"))
    , deleteButton(kit::button(this, "Command4", "Briši"))
    , markButton(kit::button(this, "Command5", "Izaberi"))
    , m_tip(tip)
    , m_kind(kindOf(tip))
    , m_partners(new QSqlQueryModel(this))
    , m_books(new QSqlQueryModel(this))
    , m_rows(new kit::PagedRows(this))
    , m_cells(new Cells(m_kind, this))
{
    setObjectName(QStringLiteral("Form112"));
    setWindowTitle(QStringLiteral("Računi"));
    partnerCombo->setToolTip(m_kind.partnerTip);
    // Routes the combo's key presses through eventFilter() below.
    partnerCombo->installEventFilter(this);
    m_cells->setSourceModel(m_rows);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setModel(m_cells);
    filterColumnCombo->setObjectName(QStringLiteral("Combo1"));
    filterOperatorCombo->setObjectName(QStringLiteral("Combo2"));
    filterOperatorCombo->addItems({ QStringLiteral("<"), QStringLiteral(">"), QStringLiteral("<="),
        QStringLiteral(">="), QStringLiteral("<>"), QStringLiteral("="), QStringLiteral("like") });

    // For a kind without books the combo is hidden and never bound, and chosenBook() answers 0
    // without looking at it.
    bookCombo->setVisible(m_kind.book);
    // Only invoices are filtered by a column.
    for (QWidget *w :
        std::initializer_list<QWidget *> { filterColumnCombo, filterOperatorCombo, filterValueEdit, filterButton })
        w->setVisible(isInvoices(m_kind));

    // Positions and sizes are shares of the window. Both layouts end the partner combo at 0.74,
    // just before the button at 0.76: with books 0.34 + 0.40, without them 0.02 + 0.72.
    auto *places = new kit::Proportions(this);
    if (m_kind.book)
        places->place(bookCombo, 0.02, 0.02, 0.30).place(partnerCombo, 0.34, 0.02, 0.40);
    else
        places->place(partnerCombo, 0.02, 0.02, 0.72);
    places->place(showButton, 0.76, 0.02, 0.10)
        .place(acceptButton, 0.88, 0.02, 0.10)
        .place(grid, 0, 0.15, 1, 0.75)
        .place(filterColumnCombo, 0.05, 0.92, 0.15)
        .place(filterOperatorCombo, 0.20, 0.92, 0.05)
        .place(filterValueEdit, 0.25, 0.92, 0.15)
        .place(filterButton, 0.43, 0.92, 0.10)
        .place(markButton, 0.76, 0.92, 0.10)
        .place(deleteButton, 0.88, 0.92, 0.10);

    connect(showButton, &QPushButton::clicked, this, &DocumentBrowserWindow::showPartner);
    // QComboBox sends activated for a choice made by the user and not for an index set in code, so
    // filling the combo does not start a second load.
    connect(bookCombo, &QComboBox::activated, this, &DocumentBrowserWindow::chooseBook);
    connect(filterButton, &QPushButton::clicked, this, &DocumentBrowserWindow::applyFilter);
    connect(grid, &kit::BoundGrid::headerClicked, this, &DocumentBrowserWindow::sortBy);
    connect(acceptButton, &QPushButton::clicked, this, &DocumentBrowserWindow::openChosen);
    // The clicked index is dropped; openChosen() reads the grid's current row, which the double
    // click has already moved there.
    connect(grid, &QAbstractItemView::doubleClicked, this, &DocumentBrowserWindow::openChosen);
    connect(deleteButton, &QPushButton::clicked, this, &DocumentBrowserWindow::deleteChosen);
    connect(markButton, &QPushButton::clicked, this, &DocumentBrowserWindow::markLast);
}

// The models are children of the window, and Qt deletes children in the base class destructor,
// after the member m_db is gone. Clearing them here releases their queries while the connection
// still exists.
DocumentBrowserWindow::~DocumentBrowserWindow()
{
    // The rows go before the connection they were read on.
    m_partners->clear();
    m_books->clear();
    m_rows->clear();
}

// Opens the connection on first use and keeps it, because m_rows fetches later pages over it as
// the user scrolls. A later change of PutanjaBaze does not reach a window that has already opened
// its connection.
db::Database &DocumentBrowserWindow::database()
{
    if (!m_db)
        m_db = std::make_unique<db::Database>(state().PutanjaBaze);
    return *m_db;
}

// The order of steps matters: the book is chosen before allRows(), which throws when a book kind
// has none, and the filter's columns are listed after load(), since their number comes from the
// rows read.
void DocumentBrowserWindow::fill(int ira)
{
    const QString list = m_kind.warehouses ? QStringLiteral("SKLADISTA") : QStringLiteral("PARTNERI");
    const QString byName = QStringLiteral("SELECT * FROM %1 ORDER BY ").arg(list) + db::croatianOrder(QStringLiteral("NAZIV"));
    kit::showRows(m_partners, database().select(byName), byName);
    partnerCombo->bind(m_partners, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
    // No partner is preselected, which matches the first load: it shows the documents of all
    // partners.
    partnerCombo->setCurrentIndex(-1);
    if (m_kind.book) {
        const QString books = QStringLiteral("SELECT * FROM KNJIGE_IRA ORDER BY ") + db::croatianOrder(QStringLiteral("NAZIV"));
        kit::showRows(m_books, database().select(books), books);
        bookCombo->bind(m_books, QStringLiteral("NAZIV"), QStringLiteral("SIFRA"));
        bookCombo->setBoundValue(ira);
    }
    m_invoiceOrder = byNumber();
    load(allRows());
    filterColumnCombo->clear();
    // The first filterFrom columns are not offered. With a value of 2, columns 0 and 1 are left
    // out and the list starts at column 2.
    filterColumnCombo->addItems(documentColumns().mid(m_kind.filterFrom));
}

// Changes only what is visible. For a kind other than invoices the handlers of both buttons return
// at once.
void DocumentBrowserWindow::setInvoiceDeletionShown(bool shown)
{
    deleteButton->setVisible(shown);
    markButton->setVisible(shown);
}

// Hidden columns are included, so a name's place in the list is its column number in the grid.
QStringList DocumentBrowserWindow::documentColumns() const
{
    QStringList names;
    for (int c = 0; c < m_cells->columnCount(); ++c)
        names << m_cells->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    return names;
}

// Throws when a book kind has no book chosen. As allRows() calls it, a read without a book ends
// before the query and the rows on screen stay.
int DocumentBrowserWindow::chosenBook() const
{
    if (!m_kind.book)
        return 0;
    const std::optional<int> book = bookCombo->boundCode();
    if (!book)
        throw Error(QStringLiteral("Nije izabrana knjiga IRA !"));
    return *book;
}

// Takes the warehouse and year from the program state at each call, so a read follows a change
// made while the window is open. Nothing of an earlier partner or condition is carried over: each
// read replaces the last restriction and does not add to it.
BrowserRows DocumentBrowserWindow::allRows(QStringList order) const
{
    const ProgramState &s = state();
    BrowserRows rows;
    rows.skladiste = s.SifraSkladista;
    rows.godina = s.GodinaKnjizenja;
    rows.ira = chosenBook();
    rows.order = std::move(order);
    return rows;
}

// A read that throws skips the layout. After a successful one the visibility is set again, which
// also picks up the present setting for purchase prices.
void DocumentBrowserWindow::load(const BrowserRows &rows)
{
    m_rows->read(database(), browserList(m_kind, rows));
    layColumnsOut();
}

void DocumentBrowserWindow::layColumnsOut()
{
    for (int c = 0; c < m_kind.columns.size(); ++c)
        grid->setColumnVisible(c, m_kind.columns.at(c).value != BrowserValue::Key);
    // Runs after the loop because it overrides what the loop set for this one column. A negative
    // purchaseColumn means the kind has none.
    if (m_kind.purchaseColumn >= 0)
        grid->setColumnVisible(m_kind.purchaseColumn, state().VidljiveNabavneCijene);
}

bool DocumentBrowserWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Enter in the partner combo goes on to "Prikaži" and types nothing.
    if (watched == partnerCombo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main key and Key_Enter the one on the number pad. Returning true keeps
        // the event from the combo.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            showButton->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Checks that the bound code still exists in its table before reading, so a missing choice gives a
// message and leaves the rows alone. The rows come back in number order, whatever header was
// clicked before.
void DocumentBrowserWindow::showPartner()
{
    try {
        const std::optional<int> code = partnerCombo->boundCode();
        const QString known = m_kind.warehouses ? QStringLiteral("SELECT 1 FROM SKLADISTA WHERE SIFRA = ?")
                                                : QStringLiteral("SELECT 1 FROM PARTNERI WHERE SIFRA = ?");
        if (!code || !database().scalar(known, { *code }).isValid()) {
            kit::inform(this,
                m_kind.warehouses ? QStringLiteral("Nije izabrano odredišno skladište !")
                                  : QStringLiteral("Nije izabran partner !"));
            partnerCombo->setFocus();
            return;
        }
        // Declared inside the try block, so it is destroyed before the catch block shows its
        // message.
        kit::BusyCursor busy;
        BrowserRows rows = allRows();
        rows.partner = code;
        load(rows);
        // The caption changes only after a successful load, so it does not name a partner whose
        // rows were not read. It reads like "Ponude : " followed by the partner's name.
        setWindowTitle(m_kind.tip + QStringLiteral(" : ") + partnerCombo->currentText());
        grid->setFocus();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Reads the whole of the newly chosen book by number, for all partners.
void DocumentBrowserWindow::chooseBook()
{
    if (!m_kind.book)
        return;
    try {
        kit::BusyCursor busy;
        load(allRows());
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void DocumentBrowserWindow::applyFilter()
{
    if (!isInvoices(m_kind))
        return;
    try {
        kit::BusyCursor busy;
        const auto condition = filterCondition(
            m_kind, filterColumnCombo->currentText(), filterOperatorCombo->currentText(), filterValueEdit->text());
        // Without a condition the grid keeps its rows and only the focus moves. With one, the
        // condition text and its value travel separately to the query, and the order is that of
        // the last header clicked.
        if (condition) {
            BrowserRows rows = allRows(m_invoiceOrder);
            rows.condition = condition->first;
            rows.values = { condition->second };
            load(rows);
        }
        grid->setFocus();
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Sorts by reading the list again in the new order, since the model holds only the pages fetched
// so far and could not order the rest. A column without an order of its own ignores the click.
void DocumentBrowserWindow::sortBy(int column)
{
    const BrowserOrder *order = orderOf(m_kind, column);
    if (!order)
        return;
    try {
        kit::BusyCursor busy;
        // Comes first so that a failed read leaves the caption, the remembered order and the
        // alignment as they were. The new list has no partner or condition.
        load(allRows(order->keys));
        setWindowTitle(order->caption);
        if (isInvoices(m_kind))
            m_invoiceOrder = order->keys;
        m_cells->numbersRight = m_kind.tip == QStringLiteral("Otpremnice");
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Grid rows and m_rows rows have the same numbers because Cells is an identity proxy. With no
// current row the grid gives -1, which ends here as no number.
std::optional<int> DocumentBrowserWindow::numberOfRow(int row) const
{
    if (row < 0 || row >= m_rows->rowCount())
        return std::nullopt;
    return m_rows->index(row, columnOf(m_kind, QStringLiteral("Broj"))).data(Qt::EditRole).toInt();
}

void DocumentBrowserWindow::openChosen()
{
    try {
        // Uses the current row and not the selection; after markLast() that is the row above the
        // marked ones.
        const std::optional<int> broj = numberOfRow(grid->currentIndex().row());
        // Thrown to be caught below, so this case is shown the same way as a database error.
        if (!broj)
            throw Error(QStringLiteral("Nije izabran dokument !"));
        const int ira = chosenBook();
        // The window may be used without actions set, and calling an empty std::function would
        // throw std::bad_function_call, which is not an Error.
        if (m_actions.open)
            m_actions.open(ira, *broj);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// Deletes the selected invoices one by one through the callback, then reads the list again. With
// nothing selected the question is still asked and only the reading follows.
void DocumentBrowserWindow::deleteChosen()
{
    if (!isInvoices(m_kind))
        return;
    if (!kit::ask(this, QStringLiteral("Želite li izbrisati račune!"), QStringLiteral("Brisanje računa")))
        return;
    try {
        const int ira = chosenBook();
        // The numbers are collected before the first deletion, so the loop no longer depends on
        // the grid or its selection.
        QList<int> numbers;
        for (const QModelIndex &row : grid->selectionModel()->selectedRows())
            if (const std::optional<int> broj = numberOfRow(row.row()))
                numbers << *broj;
        {
            kit::BusyCursor busy;
            for (const int broj : numbers)
                if (m_actions.deleteInvoice)
                    m_actions.deleteInvoice(ira, broj);
        }
        // Back in number order, and so is the filter's order and the caption.
        kit::BusyCursor busy;
        m_invoiceOrder = byNumber();
        load(allRows());
        // Needs the invoice kind to have an order for "Broj", as the result of orderOf() is used
        // without a test.
        setWindowTitle(orderOf(m_kind, columnOf(m_kind, QStringLiteral("Broj")))->caption);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

void DocumentBrowserWindow::markLast()
{
    if (!isInvoices(m_kind))
        return;
    const std::optional<QString> answer
        = kit::askNumber(this, QStringLiteral("Upišite koliko zadnjih računa želite označiti."));
    if (!answer)
        return;
    try {
        // A fraction is rounded to the nearest whole number: 2.6 marks three rows.
        const int n = qRound(core::requireNumber(*answer));
        {
            // The last rows are those of the whole list.
            kit::BusyCursor busy;
            while (m_rows->canFetchMore({}))
                m_rows->fetchMore({});
        }
        // Only now is this the length of the whole list; before the loop above it counted just the
        // pages fetched.
        const int count = m_rows->rowCount();
        if (n > count) {
            kit::inform(this,
                QStringLiteral("Upisali ste %1 šta je više od ukupnog broja računa (%2)").arg(n).arg(count));
            return;
        }
        QItemSelectionModel *selection = grid->selectionModel();
        // Adds to any rows already selected. With 10 rows and n = 3 it selects rows 9, 8 and 7;
        // with zero or less it selects none.
        for (int row = count - 1; row >= count - n; --row)
            selection->select(m_cells->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The row above the marked ones becomes current, row 6 in that example. When all rows are
        // marked this is -1 and the current row is left alone; NoUpdate moves it without changing
        // the selection.
        const int current = n > 0 ? count - n - 1 : count - 1;
        if (current >= 0)
            selection->setCurrentIndex(m_cells->index(current, 0), QItemSelectionModel::NoUpdate);
    } catch (const Error &error) {
        kit::showError(this, error);
    }
}

// The browser is filled before the list is closed, so an Error from the reading destroys the
// half-made window and leaves the list open to show the message. The caption given here replaces
// the constructor's.
DocumentBrowserWindow *showDocumentBrowser(QWidget *list, const QString &tip, BrowserActions actions, int ira)
{
    try {
        kit::BusyCursor busy;
        auto browser = std::make_unique<DocumentBrowserWindow>(tip);
        browser->setWindowTitle(tip);
        browser->fill(ira);
        browser->setActions(std::move(actions));
        list->close();
        showChildWindow(browser.get());
        // From here on the unique_ptr no longer deletes the window.
        return browser.release();
    } catch (const Error &error) {
        // The list stays open.
        kit::showError(list, error);
        return nullptr;
    }
}

} // namespace velto::reports
